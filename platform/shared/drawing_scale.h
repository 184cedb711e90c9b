/* The program's frame drawn at another size. The program keeps its frame (the window's client
   area, 640x480 for the demo) and gives glViewport and glScissor in its pixels; the back end
   draws into a buffer of another size (a display without the frame's mode, a HiDPI canvas, a
   capture at a chosen size) and these two calls reach OpenGL scaled to it. Every other call is
   as the program made it: a program that reads pixels back (glReadPixels, glCopyTexImage2D,
   glGetIntegerv(GL_VIEWPORT)) reads the drawing buffer's pixels.

   The program's calls reach the wrappers through the linker (--wrap=glViewport and
   --wrap=glScissor, which platform_drawing_scale adds to every program it links); the product's
   sources do not change.

       drawing_scale::start(640, 480, 1280, 960); // a context made current the first time
       glViewport(0, 0, 640, 480);                // reaches OpenGL as (0, 0, 1280, 960)
       drawing_scale::resize(1920, 1440);         // the drawing buffer changed: (0, 0, 1920, 1440)

   It keeps one context's boxes: the program's contexts are current one at a time, and each
   starts when it is first made current. */
#ifndef PLATFORM_DRAWING_SCALE_H
#define PLATFORM_DRAWING_SCALE_H

#include <GL/gl.h>

namespace drawing_scale {

/* A new context draws its frame of frame_width x frame_height at drawing_width x
   drawing_height: its viewport and scissor box are the whole frame, as a new context's are. */
void start(int frame_width, int frame_height, int drawing_width, int drawing_height);

/* The current context's drawing buffer has a new size: the program's viewport and scissor box
   are given again at the new scale. */
void resize(int drawing_width, int drawing_height);

} // namespace drawing_scale

extern "C" {
void __wrap_glViewport(GLint x, GLint y, GLsizei width, GLsizei height);
void __wrap_glScissor(GLint x, GLint y, GLsizei width, GLsizei height);
}

#endif
