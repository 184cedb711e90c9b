/* orvalune_bench_draw [WIDTHxHEIGHT [FPS]]: the ceiling of the capture's speed, the demo's
   whole sequence drawn at 60 frames per second (or FPS) on the offscreen back end, at the
   demo's own size or at the one given as the capture's --size draws it, and each frame dropped
   as it is read back.
   Prints the frames drawn and the seconds they took. A loop of its own over the back end, not
   the capture's: nothing but drawing is timed. */
#include <math.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>

#include "offscreen.h"

/* The demo's whole sequence, in seconds (demo/c.h). */
static const long SEQUENCE_SECONDS = 40;

static double monotonic_seconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

int main(int argc, char **argv)
{
    double fps = 60;
    int width = 0, height = 0;
    if ((argc > 1 && sscanf(argv[1], "%dx%d", &width, &height) != 2) ||
        (argc > 2 && !(sscanf(argv[2], "%lf", &fps) == 1 && fps > 0))) {
        fprintf(stderr, "usage: %s [WIDTHxHEIGHT [FPS]]\n", argv[0]);
        return 1;
    }
    if (chdir(ORVALUNE_DATA) != 0) {
        perror(ORVALUNE_DATA);
        return 1;
    }
    offscreen::set_output_size(width, height);
    long drawn = 0;
    DWORD start = GetTickCount();
    offscreen::set_frame_sink([&](const offscreen::frame &) -> DWORD {
        ++drawn;
        return start + (DWORD)llround(drawn * 1000 / fps);
    });
    double started = monotonic_seconds();
    int status = WinMain(nullptr, nullptr, (LPSTR) "", 0);
    double took = monotonic_seconds() - started;
    printf("%ld %.3f\n", drawn, took);
    return status == 1 && drawn > (long)(SEQUENCE_SECONDS * fps) ? 0 : 1;
}
