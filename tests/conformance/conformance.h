/* What the conformance programs share. Each program is a Windows program that prints what it
   observes, one fact a line, on standard output; built for Windows and run there, its lines are
   the reference that every other back end must print alike.

   A fact holds only what OpenGL fixes: colours are read where the frame is flat, away from the
   edges where a resolve or a scaled read may mix neighbours (OpenGL leaves their exact colours
   to the driver). */
#ifndef CONFORMANCE_H
#define CONFORMANCE_H

#include <windows.h>
#include <GL/gl.h>

#include "qev.h"

#ifndef GL_TEXTURE1_ARB
#define GL_TEXTURE0_ARB 0x84C0
#define GL_TEXTURE1_ARB 0x84C1
#define GL_ACTIVE_TEXTURE_ARB 0x84E0
#endif
#ifndef GL_BLEND_COLOR_EXT
#define GL_BLEND_COLOR_EXT 0x8005
#endif

/* One line of standard output, written at once. */
void fact(const char *format, ...);

/* Opens qev or ends the program, saying why. */
void open_display(int width, int height, int flags);

/* The colour of the frame's pixel (x, y), bottom row 0, as "r g b"; the text stays until eight
   more are made. */
const char *pixel_at(int x, int y);

/* The same, of a pixel of rows read into memory (RGBA, width pixels a row, bottom row first). */
const char *pixel_in(const unsigned char *rows, int width, int x, int y);

/* Clears the four quarters of a width x height frame to red (bottom left), green (bottom
   right), blue (top left) and white (top right), and leaves the scissor test off. */
void clear_quarters(int width, int height);

/* Draws the bound 2D texture, its texels sampled as they are, over the frame's rectangle from
   (left, bottom) to (right, top). */
void draw_texture(int frame_width, int frame_height, int left, int bottom, int right, int top);

/* glGetError's name of the pending error, "none" for none. */
const char *gl_error();

#endif
