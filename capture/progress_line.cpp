/*
 * Builds progress lines starting with a carriage return, so each overwrites the last on the
 * terminal.
 */
#include "progress_line.h"

#include <math.h>
#include <stdio.h>

std::string progress_line(size_t done, size_t total, double elapsed)
{
    double rate = elapsed > 0 ? done / elapsed : 0.0;
    // Remaining frames over the rate: 300 left at 60 frames/s is 5 s, shown 0:05.
    long left = rate > 0 ? lround((total - done) / rate) : 0;
    char line[128];
    snprintf(line, sizeof line, "\r%zu/%zu frames, %.1f frames/s, %ld:%02ld left %s", done, total,
             rate, left / 60, left % 60, done == total ? "\n" : "");
    return line;
}

std::string progress_line(size_t done, double elapsed)
{
    char line[64];
    snprintf(line, sizeof line, "\r%zu frames, %.1f frames/s ", done,
             elapsed > 0 ? done / elapsed : 0.0);
    return line;
}
