"""The pages of the browser build in headless Chromium, end to end:

    page_test.py TEST PAGE SOURCE_DIR

where TEST is one of stills, sharp, full_screen_bars, full_run, escape, hide_and_show,
missing_data and no_webgl, for the demo's PAGE in the web build's output folder, picture, for
the demo's PAGE in any folder that holds it with its images (an unpacked release's index.html),
or input, for input_check's PAGE. Each test serves PAGE's folder on 127.0.0.1 and prints one
line per check.

Stills are taken on Chromium's virtual time, which stands still between the budgets that the
test grants: a frame drawn after the clock was moved to a sequence time shows exactly that time,
whatever the speed of the machine.
"""
import base64
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time

from chromium import Chromium, Server


def golden_stills():
    """The golden frames' sequence times in seconds: the list that the capture tests read too."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "golden", "frame_times.txt")
    with open(path) as times:
        return tuple(float(line) for line in times if line.strip())


GOLDEN_STILLS = golden_stills()
# Root-mean-square difference from a golden frame, from 0 to 1. SwiftShader and Mesa filter,
# blend and resolve samples a little differently: about 0.002 on the frames of the sequence.
STILL_TOLERANCE = 0.01
# A frame drawn larger and brought down to 640x480: 0.0058 from the golden frame at 22.5 s, both
# at device scale factor 2 (1280x960, halved by a box filter) and in a full screen of 1920x1080
# (1440x1080, by a Lanczos filter: a box of 2.25 pixels blurs, 0.0095).
DOWNSCALED_STILL_TOLERANCE = 0.01
# What a picture holds beyond one of half its size stretched as a browser stretches a canvas
# (detail() below). The frame at 22.5 s at device scale factor 2: 0.0115 drawn at 1280x960;
# 0.0084 drawn at 640x480 and stretched by the page, 0.0085 for the golden frame stretched
# bilinearly by 2. NOTE: the banner at 15.0 s, a texture magnified several times, is smooth at
# any size: 0.0033 drawn at 1280x960, 0.0029 stretched, too close to tell apart.
SHARP_DETAIL = 0.0100
CANVAS = "#display canvas:not([hidden])"

# NOTE: the program's first clock read is the demo's start tick (WinMain reads it before it opens
# the display), which the page does not show; this records it, counts the animation frames that
# the program waits for at each SwapBuffers, and keeps the media queries that the page makes.
PAGE_PROBE = """
window.probe = {frames: 0, start: null};
const readClock = performance.now.bind(performance);
performance.now = () => {
  const now = readClock();
  if (probe.start === null)
    probe.start = now;
  return now;
};
const requestFrame = requestAnimationFrame.bind(window);
requestAnimationFrame = callback => requestFrame(time => { probe.frames++; callback(time); });
window.mediaQueries = [];
const makeQuery = matchMedia.bind(window);
matchMedia = query => {
  const list = makeQuery(query);
  mediaQueries.push(list);
  return list;
};
"""

failed = False


def check(what, passed):
    global failed
    print(("ok: " if passed else "FAIL: ") + what, flush=True)
    failed |= not passed


def wait_until(condition, timeout, step=0.05):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(step)
    return False


def open_page(browser, url):
    """Loads the page in real time and returns once the program has shown its window."""
    browser.command("Page.addScriptToEvaluateOnNewDocument", source=PAGE_PROBE)
    browser.command("Page.navigate", url=url)
    if not wait_until(lambda: browser.evaluate(f"!!document.querySelector('{CANVAS}')"), 60):
        raise RuntimeError("the program showed no window within 60 s: "
                           + str(browser.evaluate("document.body.innerText")))


def exit_status(browser):
    return browser.evaluate("document.body?.dataset.exitStatus ?? null")


def frames(browser):
    return browser.evaluate("probe.frames")


def screenshot(browser, path, rect=None):
    """The program's canvas as the page shows it, or the page's rectangle (x, y, width, height) in
    CSS pixels; in device pixels, as the screen shows it."""
    x, y, width, height = rect or browser.evaluate(
        f"(r => [r.x, r.y, r.width, r.height])(document.querySelector('{CANVAS}').getBoundingClientRect())")
    shot = browser.command("Page.captureScreenshot", format="png",
                           clip={"x": x, "y": y, "width": width, "height": height, "scale": 1})
    with open(path, "wb") as file:
        file.write(base64.b64decode(shot["data"]))


def difference(path, reference):
    """ImageMagick's normalised root-mean-square difference of two pictures."""
    result = subprocess.run(["compare", "-metric", "RMSE", path, reference, "null:"],
                            capture_output=True, text=True)
    return float(result.stderr.split("(")[1].split(")")[0])


def resized(path, geometry, crop=None, kernel="box"):
    """The picture, or its crop (ImageMagick geometry), at the given size through the filter."""
    result = path + f".{crop or 'whole'}.{geometry}.png"
    subprocess.run(["convert", path, *(["-crop", crop, "+repage"] if crop else []), "-filter",
                    kernel, "-resize", geometry + "!", result], check=True)
    return result


def detail(path):
    """The RMSE between a picture and itself halved by a box filter and doubled again bilinearly:
    what it holds beyond a picture of half its size stretched as a browser stretches a canvas."""
    blurred = path + ".blurred.png"
    subprocess.run(["convert", path, "-scale", "50%", "-filter", "triangle", "-resize", "200%",
                    blurred], check=True)
    return difference(path, blurred)


def brightest(path, crop):
    """The highest red, green and blue values (0 to 255) in a crop of the picture."""
    result = subprocess.run(["convert", path, "-crop", crop, "+repage", "-format",
                             "%[fx:int(255*maxima.r)],%[fx:int(255*maxima.g)],%[fx:int(255*maxima.b)]",
                             "info:"], capture_output=True, text=True, check=True)
    return tuple(int(value) for value in result.stdout.split(","))


def colour_at(path, x, y):
    result = subprocess.run(["convert", path, "-format", f"%[fx:int(255*p{{{x},{y}}}.r)],"
                             f"%[fx:int(255*p{{{x},{y}}}.g)],%[fx:int(255*p{{{x},{y}}}.b)]", "info:"],
                            capture_output=True, text=True, check=True)
    return tuple(int(value) for value in result.stdout.split(","))


def near(colour, expected, slack=12):
    return all(abs(a - b) <= slack for a, b in zip(colour, expected))


def golden(source, still):
    return os.path.join(source, "tests", "golden", f"frame_{still:04.1f}s.png")


def freeze_at(browser, still):
    """Moves the virtual clock to `still` seconds into the sequence and waits for the frame drawn
    there. GetTickCount counts whole milliseconds, so the clock is set half-way into the one
    that the capture tool's frame of that time reads."""
    start = browser.evaluate("probe.start")
    target = math.floor(start) + still * 1000 + 0.5
    browser.command("Emulation.setVirtualTimePolicy", policy="advance",
                    budget=target - browser.evaluate("performance.now()"))
    browser.wait_for_event("Emulation.virtualTimeBudgetExpired")
    drawn = frames(browser)
    return wait_until(lambda: frames(browser) >= drawn + 2, 30)


def drawing_buffer(browser):
    """The size of the canvas's drawing buffer."""
    return tuple(browser.evaluate(f"(c => [c.width, c.height])(document.querySelector('{CANVAS}'))"))


def emulate_screen(browser, ratio, width=800, height=700):
    """A page of width x height CSS pixels on a screen of `ratio` device pixels to the CSS pixel."""
    browser.command("Emulation.setDeviceMetricsOverride", width=width, height=height,
                    deviceScaleFactor=ratio, mobile=False)


def move_to_screen(browser, ratio):
    """What the browser does when the page moves to a screen of another pixel ratio: its
    devicePixelRatio changes and its media queries on the resolution hear of it. NOTE: a headless
    browser changes the ratio but tells no media query, so the test tells them all."""
    emulate_screen(browser, ratio)
    browser.evaluate("mediaQueries.filter(query => query.media.includes('resolution'))"
                     ".forEach(query => query.dispatchEvent(new Event('change')))")


def reported_gl_errors(browser):
    """The WebGL errors that the browser wrote to the page's console."""
    return [text for text in browser.console_texts()
            if "INVALID_" in text or "GL ERROR" in text or "CONTEXT_LOST" in text]


def test_stills(page, source, work):
    with Server(page) as server, Chromium() as browser:
        open_page(browser, server.url)
        browser.command("Emulation.setVirtualTimePolicy", policy="pause")
        samples = browser.evaluate("GLctx.getParameter(GLctx.SAMPLES)")
        check(f"the context draws with 4 samples per pixel ({samples})", samples == 4)
        for still in GOLDEN_STILLS:
            path = os.path.join(work, f"still_{still}.png")
            if not freeze_at(browser, still):
                check(f"a frame is drawn at {still} s", False)
                continue
            screenshot(browser, path)
            rmse = difference(path, golden(source, still))
            check(f"the frame at {still} s is the golden frame (RMSE {rmse:.4f})",
                  rmse < STILL_TOLERANCE)
        errors = reported_gl_errors(browser)
        flag = browser.evaluate("GLctx.getError()")
        check(f"no GL errors ({'; '.join(errors[:3]) or 'none'}; glGetError {flag:#x})",
              not errors and flag == 0)
        check("the page says the demo is playing",
              "Playing" in browser.evaluate("document.getElementById('status').textContent"))


def test_sharp(page, source, work):
    """At device scale factor 2 the page shows the 640x480 frame on 1280x960 device pixels and
    draws it at that size; moved to a screen of ratio 1 and back, it follows."""
    with Server(page) as server, Chromium() as browser:
        emulate_screen(browser, 2)
        open_page(browser, server.url)
        browser.command("Emulation.setVirtualTimePolicy", policy="pause")
        if not freeze_at(browser, 22.5):
            check("a frame is drawn at 22.5 s", False)
            return
        size = drawing_buffer(browser)
        check(f"the canvas draws at 1280x960 ({size[0]}x{size[1]})", size == (1280, 960))
        path = os.path.join(work, "sharp.png")
        screenshot(browser, path)
        rmse = difference(resized(path, "640x480"), golden(source, 22.5))
        check(f"halved, the frame at 22.5 s is the golden frame (RMSE {rmse:.4f})",
              rmse < DOWNSCALED_STILL_TOLERANCE)
        sharpness = detail(path)
        check(f"it holds finer detail than a frame of 640x480 stretched ({sharpness:.4f})",
              sharpness > SHARP_DETAIL)

        move_to_screen(browser, 1)
        wait_until(lambda: drawing_buffer(browser) == (640, 480), 10)
        size = drawing_buffer(browser)
        check(f"on a screen of ratio 1 it draws at 640x480 ({size[0]}x{size[1]})", size == (640, 480))
        drawn = frames(browser)
        wait_until(lambda: frames(browser) >= drawn + 2, 10)
        path = os.path.join(work, "ratio_1.png")
        screenshot(browser, path)
        rmse = difference(path, golden(source, 22.5))
        check(f"the whole frame, the golden one (RMSE {rmse:.4f})", rmse < STILL_TOLERANCE)
        move_to_screen(browser, 2)
        followed = wait_until(lambda: drawing_buffer(browser) == (1280, 960), 10)
        check("back on a screen of ratio 2, it draws at 1280x960 again", followed)
        errors = reported_gl_errors(browser)
        check(f"no GL errors ({'; '.join(errors[:3]) or 'none'})", not errors)


def test_full_screen_bars(page, source, work):
    """In a full screen of 1920x1080 the frame is where fit_frame puts it, 1440x1080 at 240,0,
    drawn at that size, with black bars on both sides."""
    with Server(page) as server, Chromium(width=1920, height=1080) as browser:
        open_page(browser, server.url)
        press(browser, "f", "KeyF", 0x46)
        wait_until(lambda: canvas_rect(browser)[2] == 1440, 5)
        browser.command("Emulation.setVirtualTimePolicy", policy="pause")
        if not freeze_at(browser, 22.5):
            check("a frame is drawn at 22.5 s", False)
            return
        x, y, width, height = canvas_rect(browser)
        check(f"the canvas is where the frame fits ({width:g}x{height:g} at {x:g},{y:g})",
              (x, y, width, height) == (240, 0, 1440, 1080))
        size = drawing_buffer(browser)
        check(f"it draws at 1440x1080 ({size[0]}x{size[1]})", size == (1440, 1080))
        path = os.path.join(work, "full_screen.png")
        screenshot(browser, path, (0, 0, 1920, 1080))
        for side, crop in (("left", "240x1080+0+0"), ("right", "240x1080+1680+0")):
            colour = brightest(path, crop)
            check(f"the {side} bar is black (brightest {colour})", colour == (0, 0, 0))
        picture = resized(path, "640x480", "1440x1080+240+0", "lanczos")
        rmse = difference(picture, golden(source, 22.5))
        check(f"between them, the frame at 22.5 s is the golden frame (RMSE {rmse:.4f})",
              rmse < DOWNSCALED_STILL_TOLERANCE)


def test_full_run(page, source, work):
    with Server(page) as server, Chromium() as browser:
        open_page(browser, server.url)
        started = time.monotonic() - (browser.evaluate("performance.now()") -
                                      browser.evaluate("probe.start")) / 1000
        for still in (22.5, 37.5):
            time.sleep(max(0.0, started + still - time.monotonic()))
            path = os.path.join(work, f"real_time_{still}.png")
            screenshot(browser, path)
            rmse = difference(path, golden(source, still))
            check(f"at about {still} s the frame is the golden one (RMSE {rmse:.4f})",
                  rmse < STILL_TOLERANCE)
        ended = wait_until(lambda: exit_status(browser) is not None, started + 60 - time.monotonic())
        status = exit_status(browser)
        check(f"the whole sequence plays to its end (status {status})", ended and status == "1")
        text = browser.evaluate("document.getElementById('status').textContent")
        check(f"the page says so ({text})", "ended with status 1" in text)
        errors = reported_gl_errors(browser)
        check(f"no GL errors over the whole run ({'; '.join(errors[:3]) or 'none'})", not errors)


def key_event(browser, kind, key, code, key_code, modifiers=0, repeat=False):
    browser.command("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                    windowsVirtualKeyCode=key_code, nativeVirtualKeyCode=key_code,
                    modifiers=modifiers, autoRepeat=repeat)


def press(browser, key, code, key_code):
    for kind in ("keyDown", "keyUp"):
        key_event(browser, kind, key, code, key_code)


def test_escape(page, source, work):
    with Server(page) as server, Chromium() as browser:
        open_page(browser, server.url)
        wait_until(lambda: frames(browser) > 10, 10)
        pressed = time.monotonic()
        press(browser, "Escape", "Escape", 0x1B)
        ended = wait_until(lambda: exit_status(browser) is not None, 10)
        took = time.monotonic() - pressed
        status = exit_status(browser)
        check(f"Escape ends the run (status {status})", ended and status == "0")
        check(f"within a second of the key ({took:.2f} s)", took < 1)
        drawn = frames(browser)
        time.sleep(0.5)
        check("no frame is presented after the end", frames(browser) == drawn)


def set_page_hidden(browser, hidden):
    """What the browser does when the tab is put away or brought back, which a headless page
    never sees: the visibility state changes and the document hears of it."""
    state = "hidden" if hidden else "visible"
    browser.evaluate(f"""
        Object.defineProperty(document, 'hidden', {{value: {str(hidden).lower()}, configurable: true}});
        Object.defineProperty(document, 'visibilityState', {{value: '{state}', configurable: true}});
        document.dispatchEvent(new Event('visibilitychange'));""")


def test_hide_and_show(page, source, work):
    with Server(page) as server, Chromium() as browser:
        open_page(browser, server.url)
        wait_until(lambda: frames(browser) > 10, 10)
        set_page_hidden(browser, True)
        time.sleep(0.5)
        hidden_at = frames(browser)
        time.sleep(1)
        stopped = frames(browser) - hidden_at
        check(f"a hidden page presents no frames ({stopped} in a second)", stopped == 0)
        set_page_hidden(browser, False)
        resumed = wait_until(lambda: frames(browser) > hidden_at + 10, 10)
        check("shown again, it presents frames again", resumed)
        check("and is still playing", exit_status(browser) is None)


def test_missing_data(page, source, work):
    """Without the picture, the texture library's placeholder fills the screen at 22.5 s: 2x2
    texel squares of grey and magenta, each a quarter of the screen's width and height."""
    folder = os.path.join(work, "page")
    shutil.copytree(os.path.dirname(page), folder, ignore=shutil.ignore_patterns("redezevi.jpg"))
    with Server(os.path.join(folder, os.path.basename(page))) as server, Chromium() as browser:
        open_page(browser, server.url)
        browser.command("Emulation.setVirtualTimePolicy", policy="pause")
        path = os.path.join(work, "placeholder.png")
        check("a frame is drawn at 22.5 s", freeze_at(browser, 22.5))
        screenshot(browser, path)
        grey, magenta = colour_at(path, 80, 60), colour_at(path, 240, 60)
        check(f"the top left square is grey {grey}", near(grey, (128, 128, 128)))
        check(f"the one beside it is magenta {magenta}", near(magenta, (255, 0, 255)))
        check("the demo plays on", exit_status(browser) is None)


def test_picture(page, source, work):
    """The frame at 22.5 s, the picture over the whole screen: the page found its images."""
    with Server(page) as server, Chromium() as browser:
        open_page(browser, server.url)
        browser.command("Emulation.setVirtualTimePolicy", policy="pause")
        path = os.path.join(work, "picture.png")
        if not freeze_at(browser, 22.5):
            check("a frame is drawn at 22.5 s", False)
            return
        screenshot(browser, path)
        rmse = difference(path, golden(source, 22.5))
        check(f"the frame at 22.5 s is the golden frame (RMSE {rmse:.4f})", rmse < STILL_TOLERANCE)


def test_no_webgl(page, source, work):
    with Server(page) as server, Chromium(switches=["--disable-webgl"]) as browser:
        browser.command("Page.navigate", url=server.url)
        ended = wait_until(lambda: exit_status(browser) is not None, 60)
        status = exit_status(browser)
        check(f"without WebGL the demo ends (status {status})", ended and status == "0")
        message = browser.evaluate("document.getElementById('message').textContent")
        check(f"and the page shows why ({message})",
              message == "Error: QEV Error:: wglCreateContext failed")


def console_lines(browser, prefix):
    browser.evaluate("0")
    return [text for text in browser.console_texts() if text.startswith(prefix)]


def expect_line(browser, line, timeout=5):
    return wait_until(lambda: line in console_lines(browser, line.split()[0]), timeout)


def move_mouse(browser, x, y, buttons=0):
    browser.command("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y, buttons=buttons,
                    button="left" if buttons else "none")


ALT = 1  # the DevTools protocol's modifier flag

# Key events as the page gets them, (type, key, code, keyCode, modifiers, repeat), and the key
# messages that the program receives for them, as input_check prints them: MESSAGE CODE KEYDATA.
# A key's virtual-key code and scan code are those of its place (platform/shared/keys.h).
KEY_CASES = (
    ("a press and its release, which says that the key was down and is going up",
     [("keyDown", "a", "KeyA", 0x41, 0, False), ("keyUp", "a", "KeyA", 0x41, 0, False)],
     ["WM_KEYDOWN 65 001e0001", "WM_KEYUP 65 c01e0001"]),
    ("a held key's repeat says that the key was down",
     [("keyDown", "a", "KeyA", 0x41, 0, False), ("keyDown", "a", "KeyA", 0x41, 0, True),
      ("keyUp", "a", "KeyA", 0x41, 0, False)],
     ["WM_KEYDOWN 65 001e0001", "WM_KEYDOWN 65 401e0001", "WM_KEYUP 65 c01e0001"]),
    ("a key is the one at its place, whatever the layout types with it (Q on a French layout)",
     [("keyDown", "a", "KeyQ", 0x41, 0, False), ("keyUp", "a", "KeyQ", 0x41, 0, False)],
     ["WM_KEYDOWN 81 00100001", "WM_KEYUP 81 c0100001"]),
    ("a punctuation key has the platform's code, whatever the browser's (Firefox's ; is 59)",
     [("keyDown", ";", "Semicolon", 59, 0, False), ("keyUp", ";", "Semicolon", 59, 0, False)],
     ["WM_KEYDOWN 186 00270001", "WM_KEYUP 186 c0270001"]),
    ("the keypad's Enter is Enter, an extended key",
     [("keyDown", "Enter", "NumpadEnter", 0x0D, 0, False),
      ("keyUp", "Enter", "NumpadEnter", 0x0D, 0, False)],
     ["WM_KEYDOWN 13 011c0001", "WM_KEYUP 13 c11c0001"]),
    ("a key without a code keeps the browser's key code, and has no scan code",
     [("keyDown", "a", "", 0x41, 0, False), ("keyUp", "a", "", 0x41, 0, False)],
     ["WM_KEYDOWN 65 00000001", "WM_KEYUP 65 c0000001"]),
    ("F10 is a system key",
     [("keyDown", "F10", "F10", 0x79, 0, False), ("keyUp", "F10", "F10", 0x79, 0, False)],
     ["WM_SYSKEYDOWN 121 00440001", "WM_SYSKEYUP 121 c0440001"]),
    ("Alt, and Escape held with it, are system keys, with Alt held in their key data",
     [("keyDown", "Alt", "AltLeft", 0x12, ALT, False),
      ("keyDown", "Escape", "Escape", 0x1B, ALT, False),
      ("keyUp", "Escape", "Escape", 0x1B, ALT, False), ("keyUp", "Alt", "AltLeft", 0x12, 0, False)],
     ["WM_SYSKEYDOWN 18 20380001", "WM_SYSKEYDOWN 27 20010001", "WM_SYSKEYUP 27 e0010001",
      "WM_SYSKEYUP 18 c0380001"]),
)


def key_messages(browser):
    browser.evaluate("0")
    return [text for text in browser.console_texts()
            if text.split(" ")[0] in ("WM_KEYDOWN", "WM_KEYUP", "WM_SYSKEYDOWN", "WM_SYSKEYUP")]


def check_key_cases(browser):
    for what, events, expected in KEY_CASES:
        before = len(key_messages(browser))
        for event in events:
            key_event(browser, *event)
        wait_until(lambda: len(key_messages(browser)) >= before + len(expected), 5)
        received = key_messages(browser)[before:]
        check(f"{what} ({', '.join(received) or 'nothing'})", received == expected)
    check("Alt+Escape does not end the program: Escape ends it only as a key of its own",
          exit_status(browser) is None)


def canvas_rect(browser):
    return browser.evaluate(
        f"(r => [r.x, r.y, r.width, r.height])(document.querySelector('{CANVAS}').getBoundingClientRect())")


# input_check's page title, as tests/web/CMakeLists.txt gives it.
INPUT_CHECK_TITLE = r"""qev input check </script> 'quoted' "twice" \ &amp;"""


def test_input(page, source, work):
    """The page is 800x700; in full screen the 640x480 canvas is scaled by 1.25 to 800x600, then
    on a screen of ratio 2 drawn at 1600x1200."""
    with Server(page) as server, Chromium(width=800, height=700) as browser:
        open_page(browser, server.url)
        title = browser.evaluate("document.title")
        check(f"the page's title is the one it was given ({title})", title == INPUT_CHECK_TITLE)
        x, y, width, height = canvas_rect(browser)
        move_mouse(browser, x + 320, y + 240)
        check("a mouse move reaches the framework in frame pixels", expect_line(browser, "mouse 320 240 0"))
        # One at a time: the program sees only the last key message of a frame.
        key_event(browser, "keyDown", "a", "KeyA", 0x41)
        check("a key press reaches it with its virtual-key code", expect_line(browser, "key 65"))
        key_event(browser, "keyUp", "a", "KeyA", 0x41)
        check("and its release", expect_line(browser, "key -1"))
        check_key_cases(browser)

        press(browser, "f", "KeyF", 0x46)
        full_screen = wait_until(lambda: browser.evaluate(
            "document.fullscreenElement === document.getElementById('display')"), 5)
        check("F puts the display into full screen", full_screen)
        browser.evaluate("document.exitFullscreen()")
        wait_until(lambda: browser.evaluate("document.fullscreenElement === null"), 5)
        for kind in ("mousePressed", "mouseReleased"):
            browser.command("Input.dispatchMouseEvent", type=kind, x=x + 10, y=y + 10,
                            button="left", clickCount=1)
        full_screen = wait_until(lambda: browser.evaluate(
            "document.fullscreenElement === document.getElementById('display')"), 5)
        check("so does a click", full_screen)
        wait_until(lambda: canvas_rect(browser)[2] == 800, 5)
        x, y, width, height = canvas_rect(browser)
        check(f"the canvas is scaled to fit the screen ({width:g}x{height:g} at {x:g},{y:g})",
              (x, y, width, height) == (0, 50, 800, 600))
        move_mouse(browser, x + 600, y + 150, buttons=1)
        check("a move over the scaled canvas is in frame pixels, with the button held",
              expect_line(browser, f"mouse 480 120 {0x0001}"))
        move_to_screen(browser, 2)
        wait_until(lambda: drawing_buffer(browser) == (1600, 1200), 5)
        size = drawing_buffer(browser)
        check(f"on a screen of ratio 2 it draws at 1600x1200 ({size[0]}x{size[1]})",
              size == (1600, 1200))
        move_mouse(browser, x + 200, y + 450)
        check("a move there is in frame pixels", expect_line(browser, "mouse 160 360 0"))
        move_mouse(browser, x + width - 0.25, y + height - 0.25)
        check("the last device pixel is the frame's last pixel", expect_line(browser, "mouse 639 479 0"))

        press(browser, "Escape", "Escape", 0x1B)
        ended = wait_until(lambda: exit_status(browser) is not None, 5)
        check(f"Escape ends it (status {exit_status(browser)})", ended and exit_status(browser) == "0")
        text = browser.evaluate("document.getElementById('status').textContent")
        check(f"the page says so under its title ({text})",
              text == INPUT_CHECK_TITLE + " ended with status 0.")


TESTS = {name[len("test_"):]: test for name, test in globals().items() if name.startswith("test_")}

if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] not in TESTS:
        sys.exit(f"usage: page_test.py {'|'.join(TESTS)} PAGE SOURCE_DIR")
    work = tempfile.mkdtemp(prefix="orvalune-web-")
    try:
        TESTS[sys.argv[1]](os.path.realpath(sys.argv[2]), os.path.realpath(sys.argv[3]), work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(1 if failed else 0)
