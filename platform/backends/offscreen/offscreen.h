/* The offscreen back end: the platform as a capture sees it.

   The system's OpenGL (a compatibility profile) and GLU through EGL, on a GPU's device where
   the machine has one and on Mesa's software device otherwise, with no display. Window and
   display calls succeed and remember what they were asked; wglChoosePixelFormatARB offers a
   plain format and one with 4 samples per pixel, and a context draws into a framebuffer object
   of the window's format. Each SwapBuffers resolves the frame, reads it and hands it to the
   frame sink.

   Frames come out at the window's size, or at the output size set: the window's frame is then
   drawn at the size that fits the output, centred, with black bars where the shapes differ;
   the program sees its frame all the same (drawing.h).

   GetTickCount and QueryPerformanceCounter follow a virtual clock that stands still between
   frames and moves only at a SwapBuffers, to whatever tick the sink asked for the next frame. */
#ifndef PLATFORM_OFFSCREEN_H
#define PLATFORM_OFFSCREEN_H

#include <windows.h>

#include <functional>

namespace offscreen {

struct frame {
    const unsigned char *rgba;  /* width x height texels, bottom row first, as GL reads them */
    int width, height;
    DWORD tick;                 /* what GetTickCount read while it was drawn */
};

/* Receives each presented frame and returns the tick at which the next one is drawn. Without
   a sink the clock advances 17 ms a frame. */
using frame_sink = std::function<DWORD(const frame &)>;
void set_frame_sink(frame_sink sink);

/* While a frame sink is set, the program's ExitProcess ends its run, not the process: it throws
   this, for whoever set the sink to catch around WinMain and to say what the run made. The
   program's windows and contexts are left as they were. Without a sink, ExitProcess ends the
   process with the status. */
struct process_exit {
    UINT status;
};

/* The size of the frames handed to the sink from the next context made current on: 0 x 0 (the
   default) for the window's own size. */
void set_output_size(int width, int height);

/* Draws on Mesa's software device even where there is a GPU, as the frames that captures are
   compared with were drawn: asked before the program's first context. */
void use_software_device();

/* The OpenGL renderer that the last context drew with ("llvmpipe (LLVM 15.0.6, 256 bits)"),
   empty before a context was first made current. */
const char *renderer();

/* The display mode that the program last set, or 0 x 0 x 0 while the desktop's is in force. */
struct display_mode {
    DWORD width, height, bits;
};
display_mode current_display_mode();

} // namespace offscreen

#endif
