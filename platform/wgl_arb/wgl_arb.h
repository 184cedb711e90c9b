/* The WGL ARB pixel-format entry points that a program fetches through wglGetProcAddress, for
   back ends that offer two pixel formats: a plain one and one with 4 samples per pixel.

   wglGetExtensionsStringARB names WGL_ARB_extensions_string, WGL_ARB_pixel_format and
   WGL_ARB_multisample. wglChoosePixelFormatARB offers the multisampled format for a request of
   WGL_SAMPLE_BUFFERS_ARB with 1 to 4 WGL_SAMPLES_ARB, nothing for more samples, and the plain
   format otherwise; the other attributes are not read. wglGetPixelFormatAttribivARB and
   wglGetPixelFormatAttribfvARB answer nothing and return FALSE. */
#ifndef PLATFORM_WGL_ARB_H
#define PLATFORM_WGL_ARB_H

#include <windows.h>

namespace wgl_arb {

enum { PLAIN_FORMAT = 1, MULTISAMPLED_FORMAT = 2, SAMPLES = 4 };

/* The entry point of that name, or null for any other name. */
PROC entry_point(LPCSTR name);

} // namespace wgl_arb

#endif
