/* The WGL ARB pixel-format entry points that a program fetches through wglGetProcAddress, for
   the back ends that run for real.

   wglGetExtensionsStringARB names WGL_ARB_extensions_string, WGL_ARB_pixel_format and
   WGL_ARB_multisample. wglChoosePixelFormatARB reads WGL_SAMPLE_BUFFERS_ARB and WGL_SAMPLES_ARB
   alone and finds the one format that the back end offers for that many samples per pixel (none
   asked: a plain format), or none. wglGetPixelFormatAttribivARB and wglGetPixelFormatAttribfvARB
   answer nothing and return FALSE.

   Unless a back end says otherwise, it offers two formats: a plain one and one with 4 samples
   per pixel, which serves every request of 1 to 4. */
#ifndef PLATFORM_WGL_ARB_H
#define PLATFORM_WGL_ARB_H

#include <windows.h>

namespace wgl_arb {

enum { PLAIN_FORMAT = 1, MULTISAMPLED_FORMAT = 2, SAMPLES = 4 };

/* The entry point of that name, or null for any other name. */
PROC entry_point(LPCSTR name);

/* What the back end offers: the format with `samples` per pixel (0 for a plain format), or 0
   when it has none. */
using format_offer = int (*)(int samples);
void set_format_offer(format_offer offer);

} // namespace wgl_arb

#endif
