#include "frame_fit.h"

#include <algorithm>

frame_rect fit_frame(int width, int height, int outer_width, int outer_height)
{
    double scale = std::min((double)outer_width / width, (double)outer_height / height);
    int fitted_width = (int)(width * scale), fitted_height = (int)(height * scale);
    return {(outer_width - fitted_width) / 2, (outer_height - fitted_height) / 2, fitted_width,
            fitted_height};
}

POINT frame_point(const frame_rect &shown, int width, int height, int x, int y)
{
    return {std::clamp((x - shown.x) * width / shown.width, 0, width - 1),
            std::clamp((y - shown.y) * height / shown.height, 0, height - 1)};
}
