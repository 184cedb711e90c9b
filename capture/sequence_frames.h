/* The demo's frames at chosen times of its sequence: one run of its real WinMain on the
   offscreen back end, with the clock moved straight to each time wanted.

       std::vector<DWORD> times = {5000, 22500};         // ms after the start, ascending
       std::vector<unsigned char> rgb;
       sequence_frames::play(times, [&](size_t index, const frame_pixels::frame &frame) {
           rgb.resize(frame_pixels::rgb_size(frame));
           frame_pixels::to_top_down_rgb(frame, rgb.data());
           ...                                            // the frame at times[index]
       });
       sequence_frames::play(times, take, 1920, 1080);   // the same frames at 1920x1080

   The demo reads its images from the working directory, as the product does. */
#ifndef SEQUENCE_FRAMES_H
#define SEQUENCE_FRAMES_H

#include <windows.h>

#include <functional>
#include <vector>

#include "frame_pixels.h"

namespace sequence_frames {

/* The demo draws its last frame at this time after its start, then closes. */
const DWORD SEQUENCE_END_MS = 40000;

/* Called with each frame wanted, in the order of `times`: the frame's texels last only for the
   call, during which the demo's GL context is current. */
using frame_taker = std::function<void(size_t index, const frame_pixels::frame &frame)>;

struct outcome {
    int status;   /* what WinMain returned, 1 after the whole sequence, or what ExitProcess was given */
    bool exited;  /* the demo ended by ExitProcess, as it does when it cannot open its display */
    size_t taken; /* frames handed to the taker: fewer than asked when the demo stopped early */
};

/* Plays the sequence once. The demo draws its first frame at the start and each later one at
   the next of `times` (ms after the start, ascending, none after SEQUENCE_END_MS) still to
   come; after the last, the clock moves to the end and the demo closes. Its frames come out
   at width x height, the demo's fitted to it with black bars (offscreen.h), or at the demo's
   own size for 0 x 0. An ExitProcess of the demo ends the play, not the process (offscreen.h).
   Leaves the back end without a sink, at the demo's own size. */
outcome play(const std::vector<DWORD> &times, const frame_taker &take, int width = 0,
             int height = 0);

} // namespace sequence_frames

#endif
