"""What a program on the web back end prints, as it would print it in a console:

    page_lines.py PAGE SCALE SOURCE_DIR

serves PAGE (a program's page, as qev_web_page makes it) from its folder on 127.0.0.1, opens it in
headless Chromium on a screen of SCALE device pixels to the CSS pixel, waits for the program to end
and writes on standard output the lines that the program printed to its standard output, and
nothing else, so that they compare line by line with what the same program printed on Windows. A
program that has not ended within a minute, or that ended other than with status 0, still has its
lines written; why goes to standard error, and the exit status is 1.
"""
import os
import sys

TIME_LIMIT = 60

if len(sys.argv) != 4:
    sys.exit("usage: page_lines.py PAGE SCALE SOURCE_DIR")
sys.path.insert(0, os.path.join(os.path.realpath(sys.argv[3]), "tests", "web"))
from chromium import Chromium, Server  # noqa: E402
from page_test import emulate_screen, exit_status, wait_until  # noqa: E402


def printed_lines(browser):
    """What the program wrote to its standard output: Emscripten hands each line of it to
    console.log, and those of its standard error to console.warn."""
    return [" ".join(str(argument.get("value", "")) for argument in event["params"]["args"])
            for event in browser.events
            if event.get("method") == "Runtime.consoleAPICalled"
            and event["params"]["type"] == "log"]


def run(page, scale):
    """The program's lines, how it ended (page.html's word: its status, "abort", or None while
    it runs), the page's status line and its device pixel ratio."""
    with Server(page) as server, Chromium() as browser:
        emulate_screen(browser, scale)
        browser.command("Page.navigate", url=server.url)
        wait_until(lambda: exit_status(browser) is not None, TIME_LIMIT, step=0.1)
        # The answer to this comes after every console event that the page sent before it.
        status = exit_status(browser)
        return (printed_lines(browser), status,
                browser.evaluate("document.getElementById('status')?.textContent ?? ''"),
                browser.evaluate("devicePixelRatio"))


def main():
    scale = float(sys.argv[2])
    lines, status, page_status, ratio = run(os.path.realpath(sys.argv[1]), scale)
    for line in lines:
        print(line)
    sys.stdout.flush()
    if ratio != scale:
        sys.exit(f"page_lines.py: the page had device pixel ratio {ratio}, not {scale}")
    if status is None:
        sys.exit(f"page_lines.py: the program did not end within {TIME_LIMIT} s ({page_status})")
    if status != "0":
        sys.exit(f"page_lines.py: {page_status}")


main()
