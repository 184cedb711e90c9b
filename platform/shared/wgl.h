/* The WGL context layer: contexts and pixel formats as Windows keeps them, once for every back
   end that runs for real.

   It implements ChoosePixelFormat, SetPixelFormat, wglCreateContext, wglMakeCurrent,
   wglDeleteContext, wglGetProcAddress and SwapBuffers, and the WGL ARB entry points that
   wglGetProcAddress hands out, and keeps the rules:

     formats     numbered alike everywhere: format n has FORMAT_SAMPLES[n - 1] samples per pixel
                 (format 1 is plain); only those the back end offers exist. Every format is
                 double-buffered RGB(A) with 8 bits a channel (COLOR_BITS as Windows counts
                 them), and the depth and stencil bits below. ChoosePixelFormat gives format 1.
                 wglChoosePixelFormatARB lists the offered formats with at least the samples
                 asked, fewest first, and none where more colour, depth or stencil bits are
                 asked than formats have; it reads no other attribute. wglGetPixelFormatAttrib{i,f}vARB answer nothing (FALSE).
     windows     SetPixelFormat succeeds once per window, for an existing format.
     contexts    wglCreateContext needs a window with a format; a context is made current only
                 on a window of the format it was made for. A failed wglMakeCurrent leaves none
                 current, as on Windows. Deleting the current context leaves none current;
                 destroying the window of the current context leaves no window current.
     SwapBuffers presents only the window whose context is current.

   The back end gives what is its own through platform::this_back_end (back_end.h). */
#ifndef PLATFORM_WGL_H
#define PLATFORM_WGL_H

#include <windows.h>

namespace wgl {

inline constexpr int FORMAT_SAMPLES[] = {0, 2, 4, 8, 16};
inline constexpr int COLOR_BITS = 32, DEPTH_BITS = 24, STENCIL_BITS = 8;

/* The samples per pixel of a format, or -1 for a number that is no format. */
int samples_of(int format);

/* The window of the current context and the back end's own current context; null for none. */
HWND current_window();
void *current_context();

/* DestroyWindow's part: a window that goes is no longer current. */
void forget_window(HWND window);

} // namespace wgl

#endif
