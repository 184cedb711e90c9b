/* A frame shown on an area of another size: scaled to fit, centred, with black bars where the
   shapes differ, and points of the area taken back to the frame's pixels.

       frame_rect shown = fit_frame(640, 480, 1920, 1080);    // {240, 0, 1440, 1080}
       POINT p = frame_point(shown, 640, 480, 1919, 1079);    // {639, 479}
*/
#ifndef PLATFORM_FRAME_FIT_H
#define PLATFORM_FRAME_FIT_H

#include <windows.h>

struct frame_rect {
    int x, y, width, height;
};

/* Where a width x height frame goes on an outer_width x outer_height area. */
frame_rect fit_frame(int width, int height, int outer_width, int outer_height);

/* The frame pixel under point (x, y) of the area; a point on a bar or beyond the area goes to
   the nearest pixel of the frame. */
POINT frame_point(const frame_rect &shown, int width, int height, int x, int y);

#endif
