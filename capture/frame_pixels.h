/* A drawn frame's texels, as OpenGL reads them, and the RGB rows that image files and video
   encoders take.

       frame_pixels::frame drawn = {texels, width, height};  // RGBA, bottom row first
       std::vector<unsigned char> rgb(frame_pixels::rgb_size(drawn));
       frame_pixels::to_top_down_rgb(drawn, rgb.data());      // RGB, top row first

   Plain memory only: no OpenGL, no back end. */
#ifndef FRAME_PIXELS_H
#define FRAME_PIXELS_H

#include <stddef.h>

namespace frame_pixels {

struct frame {
    const unsigned char *rgba; /* width x height texels, bottom row first */
    int width, height;
};

/* Bytes of the frame as RGB, three a pixel. */
size_t rgb_size(const frame &drawn);

/* The frame as RGB, top row first, into `rgb`, which holds rgb_size(drawn) bytes. The alpha
   channel is dropped. */
void to_top_down_rgb(const frame &drawn, unsigned char *rgb);

} // namespace frame_pixels

#endif
