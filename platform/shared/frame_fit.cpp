#include "frame_fit.h"

#include <math.h>

#include <algorithm>

/* NOTE: the fitted sides are rounded to the nearest pixel, as the scale is not exact in binary:
   640x480 in 1920x999 is 2.08125 times as large, and 480 times that falls just short of 999. */
frame_rect fit_frame(int width, int height, int outer_width, int outer_height)
{
    double scale = std::min((double)outer_width / width, (double)outer_height / height);
    int fitted_width = std::min((int)lround(width * scale), outer_width);
    int fitted_height = std::min((int)lround(height * scale), outer_height);
    return {(outer_width - fitted_width) / 2, (outer_height - fitted_height) / 2, fitted_width,
            fitted_height};
}

POINT frame_point(const frame_rect &shown, int width, int height, int x, int y)
{
    return {std::clamp((x - shown.x) * width / shown.width, 0, width - 1),
            std::clamp((y - shown.y) * height / shown.height, 0, height - 1)};
}
