/* orvalune_bench_draw: the ceiling of the capture's speed, the demo's whole sequence drawn at
   60 frames per second on the offscreen back end and each frame dropped as it is read back.
   Prints the frames drawn and the seconds they took. A loop of its own over the back end, not
   the capture's: nothing but drawing is timed. */
#include <math.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>

#include "offscreen.h"
#include "sequence_frames.h"

static double monotonic_seconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

int main()
{
    const double FPS = 60;
    if (chdir(ORVALUNE_DATA) != 0) {
        perror(ORVALUNE_DATA);
        return 1;
    }
    long drawn = 0;
    DWORD start = GetTickCount();
    offscreen::set_frame_sink([&](const offscreen::frame &) -> DWORD {
        ++drawn;
        return start + (DWORD)llround(drawn * 1000 / FPS);
    });
    double started = monotonic_seconds();
    int status = WinMain(nullptr, nullptr, (LPSTR) "", 0);
    double took = monotonic_seconds() - started;
    printf("%ld %.3f\n", drawn, took);
    return status == 1 && drawn > (long)(sequence_frames::SEQUENCE_END_MS / 1000 * FPS) ? 0 : 1;
}
