/*
 * Converts bottom-up RGBA texels into packed top-down RGB rows, copying three of every four bytes.
 */
#include "frame_pixels.h"

#include <string.h>

size_t frame_pixels::rgb_size(const frame &drawn)
{
    return (size_t)drawn.width * drawn.height * 3;
}

void frame_pixels::to_top_down_rgb(const frame &drawn, unsigned char *rgb)
{
    for (int y = 0; y < drawn.height; ++y) {
        // Output row y reads input row height-1-y, flipping the image.
        const unsigned char *in = drawn.rgba + (size_t)(drawn.height - 1 - y) * drawn.width * 4;
        unsigned char *out = rgb + (size_t)y * drawn.width * 3;
        for (int x = 0; x < drawn.width; ++x, in += 4, out += 3)
            memcpy(out, in, 3);
    }
}
