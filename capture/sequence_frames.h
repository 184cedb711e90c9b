/* A program's frames at chosen times: one run of its real WinMain on the offscreen back end,
   with the clock moved straight to each time wanted.

       std::vector<DWORD> times = {5000, 22500};         // ms after the start, ascending
       std::vector<unsigned char> rgb;
       sequence_frames::play(times, [&](size_t index, const frame_pixels::frame &frame) {
           rgb.resize(frame_pixels::rgb_size(frame));
           frame_pixels::to_top_down_rgb(frame, rgb.data());
           ...                                            // the frame at times[index]
       });
       sequence_frames::play(times, take, 1920, 1080);   // the same frames at 1920x1080
       sequence_frames::play(600, [](size_t k) { return (DWORD)(k * 1000 / 60); }, take);

   The WinMain played is whichever the program linked beside this module brings. It reads its
   files from the working directory, as the program does. */
#ifndef SEQUENCE_FRAMES_H
#define SEQUENCE_FRAMES_H

#include <windows.h>

#include <functional>
#include <vector>

#include "frame_pixels.h"

namespace sequence_frames {

/* Called with each frame wanted, in order: the frame's texels last only for the call, during
   which the program's GL context is current. */
using frame_taker = std::function<void(size_t index, const frame_pixels::frame &frame)>;

/* The time of frame `index`, in ms after the start: never earlier than the frame before. */
using frame_clock = std::function<DWORD(size_t index)>;

struct outcome {
    bool ended;   /* the program ended by itself before the last frame wanted */
    bool exited;  /* ... by ExitProcess (as when it cannot open its display), not by returning */
    int status;   /* what WinMain returned or ExitProcess was given, when it ended */
    size_t taken; /* frames handed to the taker: all of them unless it ended */
};

/* Plays the program once, for `count` frames at the times `time_of` gives. The program draws
   its first frame at the start and each later one at the time of the next frame still to
   come; once the last is taken the run is over, whether or not the program would go on. A
   program that does not return (the run over, or its ExitProcess) is left where it stood, as
   a process that ends is: its windows as they were, but the context it was drawing with
      deleted, so that runs one after another in a process do not keep their frames' buffers.
   Its frames come out at width x height, the program's fitted to it with black bars
   (offscreen.h), or at its own size for 0 x 0. Leaves the back end without a sink, at the
   program's own size. */
outcome play(size_t count, const frame_clock &time_of, const frame_taker &take, int width = 0,
             int height = 0);

/* The frames at `times`, ms after the start, ascending. */
outcome play(const std::vector<DWORD> &times, const frame_taker &take, int width = 0,
             int height = 0);

} // namespace sequence_frames

#endif
