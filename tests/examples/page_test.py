"""The examples' pages in headless Chromium, end to end:

    page_test.py EXAMPLE TEST PAGE SOURCE_DIR

where EXAMPLE is sketch or readback, PAGE its page, and TEST one of stills (the frames at the
golden frames' times, on Chromium's virtual time, are the golden frames) and input (what the
example does with the mouse and keys). The browser, the page's probe and the
checks are tests/web/page_test.py's.
"""
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
import page_test as page  # noqa: E402
from chromium import Chromium, Server  # noqa: E402

check = page.check


def golden_folder(source, example):
    return os.path.join(source, "tests", "golden", "examples", example)


def golden_stills(source, example):
    """The golden frames' times in seconds, as their file names write them (02.0 is
    frame_02.0s.png): the list that the build's golden_example_frames target reads too."""
    with open(os.path.join(golden_folder(source, example), "frame_times.txt")) as times:
        return [line.strip() for line in times if line.strip()]


def canvas_point(browser, x, y):
    """The page's point of the frame's pixel (x, y), from the top left: its centre."""
    left, top, _, _ = page.canvas_rect(browser)
    return left + x + 0.5, top + y + 0.5


def next_frames(browser, count=3):
    drawn = page.frames(browser)
    return page.wait_until(lambda: page.frames(browser) >= drawn + count, 10)


def readback_drawn(path):
    """Whether a shot of the readback example shows its whole frame: the swatch's dark panel."""
    return page.colour_at(path, 470, 372) == (38, 38, 38)


# What a shot of each example must show to be of a whole frame.
WHOLE_FRAME = {"sketch": lambda path: True, "readback": readback_drawn}


def shot(browser, example, path):
    """Whether the canvas shows a whole frame. NOTE: a page that read its canvas back straight
    from the drawing buffer was seen showing no more than its clear in 4 to 6 of 40 shots: the
    viewer's compositor takes the same frame, so one shot must do."""
    page.screenshot(browser, path)
    return WHOLE_FRAME[example](path)


def test_stills(example, page_file, source, work):
    with Server(page_file) as server, Chromium(width=1024, height=800) as browser:
        page.open_page(browser, server.url)
        browser.command("Emulation.setVirtualTimePolicy", policy="pause")
        for still in golden_stills(source, example):
            path = os.path.join(work, f"still_{still}.png")
            if not page.freeze_at(browser, float(still)):
                check(f"a frame is drawn at {still} s", False)
                continue
            check(f"the page shows the whole frame at {still} s", shot(browser, example, path))
            rmse = page.difference(path, os.path.join(golden_folder(source, example), f"frame_{still}s.png"))
            check(f"the frame at {still} s is the golden frame (RMSE {rmse:.4f})", rmse < page.STILL_TOLERANCE)
        errors = page.reported_gl_errors(browser)
        check(f"no GL errors ({'; '.join(errors[:3]) or 'none'})", not errors)


# The sketch's colours (examples/sketch/sketch.cpp) as 8-bit values, and where its question's
# green box is.
PAPER = (245, 242, 230)
INK = (26, 26, 31)
RED = (217, 38, 38)
QUESTION_YES = (51, 179, 51)
QUESTION_YES_AT = (335, 300)


def press(browser, key, code, key_code):
    """A key held for a fifth of a second, some frames: the examples read keys once a frame.
    NOTE: held, a key that the sketch acts on stops its frames until the release."""
    page.key_event(browser, "keyDown", key, code, key_code)
    time.sleep(0.2)
    page.key_event(browser, "keyUp", key, code, key_code)
    next_frames(browser)


def drag(browser, y, x0, x1):
    """A stroke along row y with the left button held, frame by frame, then a move without it.
    NOTE: only moves, no press: a click on the page asks for full screen."""
    for x in range(x0, x1 + 1, 20):
        page.move_mouse(browser, *canvas_point(browser, x, y), buttons=1)
        next_frames(browser, 2)
    page.move_mouse(browser, *canvas_point(browser, x1, y + 20))
    next_frames(browser)


def sketch_colour(browser, work, name, x, y):
    path = os.path.join(work, name + ".png")
    page.screenshot(browser, path)
    return page.colour_at(path, x, y)


def test_sketch_input(page_file, work):
    with Server(page_file) as server, Chromium(width=1024, height=800) as browser:
        page.open_page(browser, server.url)
        next_frames(browser)
        drag(browser, 540, 80, 200)
        colour = sketch_colour(browser, work, "ink", 130, 540)
        check(f"a drag with the left button draws in ink {colour}", page.near(colour, INK, 3))
        press(browser, "2", "Digit2", 0x32)
        drag(browser, 570, 80, 200)
        colour = sketch_colour(browser, work, "red", 130, 570)
        check(f"after key 2 the pen draws red {colour}", page.near(colour, RED, 3))
        page.key_event(browser, "keyDown", "3", "Digit3", 0x33)
        time.sleep(0.2)
        held_at = page.frames(browser)
        time.sleep(0.5)
        stopped = page.frames(browser) - held_at
        check(f"while key 3 is held the program waits for its release ({stopped} frames in half a second)",
              stopped == 0)
        page.key_event(browser, "keyUp", "3", "Digit3", 0x33)
        check("released, it draws frames again", next_frames(browser))
        x, y = canvas_point(browser, 400, 520)
        for kind in ("mousePressed", "mouseReleased"):
            browser.command("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                            buttons=1 if kind == "mousePressed" else 0, clickCount=1)
        full_screen = page.wait_until(lambda: browser.evaluate("document.fullscreenElement !== null"), 1)
        check("a click in the window is the program's: no full screen", not full_screen)
        press(browser, "f", "KeyF", 0x46)
        full_screen = page.wait_until(lambda: browser.evaluate("document.fullscreenElement !== null"), 1)
        check("nor is the F key", not full_screen)
        press(browser, "c", "KeyC", 0x43)
        colour = sketch_colour(browser, work, "cleared", 130, 540)
        check(f"C clears the page {colour}", page.near(colour, PAPER, 3))

        press(browser, "Escape", "Escape", 0x1B)
        status = page.exit_status(browser)
        check(f"Escape does not end the program (status {status})", status is None)
        if status is not None:
            return
        colour = sketch_colour(browser, work, "asked", *QUESTION_YES_AT)
        check(f"it asks whether to quit {colour}", page.near(colour, QUESTION_YES, 3))
        press(browser, "n", "KeyN", 0x4E)
        colour = sketch_colour(browser, work, "answered_no", *QUESTION_YES_AT)
        check(f"N takes the question away {colour}", page.near(colour, PAPER, 3))
        press(browser, "Escape", "Escape", 0x1B)
        press(browser, "y", "KeyY", 0x59)
        ended = page.wait_until(lambda: page.exit_status(browser) is not None, 5)
        status = page.exit_status(browser)
        check(f"asked again, Y ends the program (status {status})", ended and status == "0")


# Where the readback example shows the colour that it read.
SWATCH = (584, 420)


def test_readback_input(page_file, work):
    """At times fixed on the virtual clock, the swatch shows the frame's colour under the
    pointer, wherever it is."""
    with Server(page_file) as server, Chromium(width=1024, height=800) as browser:
        page.open_page(browser, server.url)
        browser.command("Emulation.setVirtualTimePolicy", policy="pause")
        under_pointer = []
        for x, y, still in ((420, 140, 3.25), (230, 330, 3.5), (600, 100, 3.75)):
            page.move_mouse(browser, *canvas_point(browser, x, y))
            if not page.freeze_at(browser, still):
                check(f"a frame is drawn at {still} s", False)
                return
            path = os.path.join(work, f"at_{x}_{y}.png")
            check(f"the page shows the whole frame at {still} s", shot(browser, "readback", path))
            under, swatch = page.colour_at(path, x, y), page.colour_at(path, *SWATCH)
            check(f"with the pointer at {x},{y} the swatch {swatch} is the colour under it {under}",
                  page.near(swatch, under, 1))
            under_pointer.append(under)
        check(f"the colours under the pointer differ {under_pointer}", len(set(under_pointer)) == 3)


def test_input(example, page_file, source, work):
    {"sketch": test_sketch_input, "readback": test_readback_input}[example](page_file, work)


TESTS = {"stills": test_stills, "input": test_input}

if __name__ == "__main__":
    if len(sys.argv) != 5 or sys.argv[2] not in TESTS:
        sys.exit(f"usage: page_test.py sketch|readback {'|'.join(TESTS)} PAGE SOURCE_DIR")
    work = tempfile.mkdtemp(prefix="orvalune-example-")
    try:
        TESTS[sys.argv[2]](sys.argv[1], os.path.realpath(sys.argv[3]), os.path.realpath(sys.argv[4]), work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(1 if page.failed else 0)
