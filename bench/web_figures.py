"""The web figures of the benchmark table: web_figures.py BUILD_DIR EMULATION_DIR, where BUILD_DIR
is a built web build folder and EMULATION_DIR holds the demo's page as it was built on
Emscripten's legacy GL emulation, before the fixed-function layer took its place. Prints one
table row per figure, in the order | Figure | Baseline | Ratio | Target | Met |.

The download is what a browser fetches for the page, each file gzipped as a server would send
it. Frame rates are the animation frames that the program presented, counted in the page, in
headless Chromium on SwiftShader at the browser's 60 Hz, on a screen of one device pixel to the
CSS pixel and again on one of two, where the page draws its 640x480 frame at 1280x960. The demo
is timed over its whole sequence, the clear-and-present page over 10 seconds. The two demo
pages are timed one after the other, at each scale, so that what else the machine does weighs
on both alike.

NOTE: with the frame-rate limit lifted (--disable-frame-rate-limit --disable-gpu-vsync) the
page asks for frames faster than SwiftShader draws them, the GPU process falls behind and the
rate collapses to a few frames a second: no measure of what a frame costs.
"""
import gzip
import os
import sys
import time

SOURCE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "web"))
from chromium import Chromium, Server  # noqa: E402
from page_test import emulate_screen, exit_status, frames, open_page, wait_until  # noqa: E402

DOWNLOAD_TARGET = 400_000
with open(os.path.join(SOURCE_DIR, "data", "images.txt")) as listing:
    IMAGES = listing.read().split()
BASELINE_SECONDS = 10


def gzipped_size(folder, names):
    total = 0
    for name in names:
        with open(os.path.join(folder, name), "rb") as file:
            total += len(gzip.compress(file.read(), compresslevel=9))
    return total


def demo_rate(page, ratio):
    """Frames a second over the sequence, from the first frame to the end of the program, on a
    screen of `ratio` device pixels to the CSS pixel."""
    with Server(page) as server, Chromium() as browser:
        emulate_screen(browser, ratio)
        open_page(browser, server.url)
        first, started = frames(browser), time.monotonic()
        wait_until(lambda: exit_status(browser) is not None, 60, step=0.01)
        return (frames(browser) - first) / (time.monotonic() - started)


def baseline_rate(page, ratio):
    with Server(page) as server, Chromium() as browser:
        emulate_screen(browser, ratio)
        open_page(browser, server.url)
        time.sleep(1)
        first, started = frames(browser), time.monotonic()
        time.sleep(BASELINE_SECONDS)
        return (frames(browser) - first) / (time.monotonic() - started)


def row(*cells):
    print("| " + " | ".join(cells) + " |", flush=True)


def main(build, emulation):
    bin_dir = os.path.join(build, "bin")
    page = ["orvalune.html", "orvalune.js", "orvalune.wasm"]
    # NOTE: the emulation's commit named every page index.html.
    emulation_page = ["index.html", "orvalune.js", "orvalune.wasm"]
    download = gzipped_size(bin_dir, page + list(IMAGES))
    images = gzipped_size(bin_dir, IMAGES)
    row(f"Web download, gzipped: page, script, WebAssembly and images ({download / 1000:.1f} kB)",
        f"the three images alone ({images / 1000:.1f} kB)", f"{download / images:.2f}x",
        f"<= {DOWNLOAD_TARGET / 1000:.0f} kB", "yes" if download <= DOWNLOAD_TARGET else "no")
    layer_page = gzipped_size(bin_dir, page)
    old_page = gzipped_size(emulation, emulation_page)
    row(f"Web page without images, gzipped, on the fixed-function layer ({layer_page / 1000:.1f} kB)",
        f"on the legacy GL emulation ({old_page / 1000:.1f} kB)",
        f"{layer_page / old_page:.2f}x", "-", "-")

    clear_present = os.path.join(build, "bench", "clear_present", "clear_present.html")
    for ratio, drawn in ((1, ""), (2, " at device scale factor 2, drawn at 1280x960")):
        layer = demo_rate(os.path.join(bin_dir, page[0]), ratio)
        old = demo_rate(os.path.join(emulation, emulation_page[0]), ratio)
        row(f"Web frame rate over the sequence{drawn}, fixed-function layer over WebGL 2 "
            f"({layer:.1f} fps)", f"legacy GL emulation over WebGL 1 ({old:.1f} fps)",
            f"{layer / old:.2f}x", "> 1x", "yes" if layer > old else "no")
        baseline = baseline_rate(clear_present, ratio)
        row(f"Web frame rate over the sequence{drawn}, fixed-function layer ({layer:.1f} fps)",
            f"clear and present, same back end ({baseline:.0f} fps)", f"{layer / baseline:.2f}x",
            "-", "-")


if __name__ == "__main__":
    main(os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2]))
