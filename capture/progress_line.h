/* The capture's progress: frames done of all, the rate so far and the time left at that rate,
   on one line of a terminal that each report rewrites.

       fputs(progress_line(done, total, monotonic_seconds() - started).c_str(), stderr);

   prints "\r120/2400 frames, 40.0 frames/s, 0:57 left "; the report of the last frame ends the
   line. */
#ifndef PROGRESS_LINE_H
#define PROGRESS_LINE_H

#include <stddef.h>

#include <string>

/* The line after `done` of `total` frames in `elapsed` seconds: the time left rounded to whole
   seconds, as minutes and seconds; 0.0 frames/s and 0:00 left while no time has passed or no
   frame is done. */
std::string progress_line(size_t done, size_t total, double elapsed);

/* The line of a capture that goes on until the program ends, with no total to go by: frames
   done and the rate so far ("\r120 frames, 40.0 frames/s "), which no report ends. */
std::string progress_line(size_t done, double elapsed);

#endif
