/* The web back end: the Win32 and WGL subset on a page in a browser, for a program compiled with
   Emscripten to WebAssembly.

   The page's `display` element (Module.display) stands for the screen: a display mode sets its
   size, a window with a pixel format is a canvas in it, hidden until shown, and a context is a
   WebGL 2 context on that canvas, made through EGL; the multisampled format asks it for
   antialiasing, which browsers give with 4 samples. The program's OpenGL is the fixed-function
   layer (fixed_function.h), started afresh on each context, which draws with WebGL; the
   program's gl names and wglGetProcAddress are the layer's. The program runs under ASYNCIFY:
   SwapBuffers waits for the browser's next animation frame, WaitMessage for the next input,
   Sleep for its time, and the page stays live meanwhile.

   The canvas draws at the size at which the page shows it, in device pixels: the page
   (page.html's fitCanvas) shows it at its frame's size, or at the largest size that the full
   screen holds with black bars, and keeps that size in device pixels; the drawing buffer takes
   it when the canvas is made and then as each frame begins, and the shared layer scales the
   program's viewport and scissor box to it (drawing.h). The program's reads of window pixels
   (glReadPixels, glCopyTexImage2D, glCopyTexSubImage2D) see its frame at the frame's size, with
   alpha 1, as on Windows: web_frame_read.cpp.

   Input from the page becomes posted messages of the desktop queue: key presses and releases
   to the window with the focus (WM_KEYDOWN and WM_KEYUP with the virtual-key code and Windows'
   scan code of the key's place, as the event's code names it in keys.h; WM_SYSKEYDOWN and
   WM_SYSKEYUP with Alt or for F10),
   mouse moves over a window's canvas to that window, in the window's pixels however large the
   page shows it, and the page being hidden or shown again to the foreground window as its
   minimising and restoring activation.

   MessageBoxA hands its caption and text to the page's Module.showMessage and returns at once;
   ExitProcess, and the return from WinMain, stop the program and call the page's Module.onExit
   with the status. The clock is the page's performance clock.

   web.cpp holds the display, the canvases, the contexts and the process; web_input.cpp the
   page's input and who receives it; web_frame_read.cpp the frame as reads see it. Below: what
   they share. */
#ifndef PLATFORM_WEB_H
#define PLATFORM_WEB_H

#include <windows.h>
#include <GL/gl.h>

#include "desktop.h"

namespace web {

/* What hangs on a desktop window once SetPixelFormat has made its canvas. */
struct canvas_window {
    char selector[32]; /* "#window-N": html5.h finds the canvas by it, the page's scripts by
                          the element id that follows the '#' */
};

/* The canvas of a window; null for no window, or one without a pixel format. */
canvas_window *canvas_of(const desktop::window *window);

/* The page's keys and its visibility become messages from now on: once, before WinMain. */
void listen_to_page();

/* Mouse moves over the window's canvas become its messages: once its canvas is made. */
void listen_to_canvas(const desktop::window &window);

/* A window that is going receives no more input: its canvas is no longer heard. */
void stop_listening(const desktop::window &window);

/* The frame as the program's reads see it: a texture of the frame's size on a framebuffer of
   the back end's own, made in the context that reads through it. */
struct frame_copy {
    GLuint framebuffer, texture; /* 0 until the first read */
    int width, height;
    GLuint resolved, renderbuffer;      /* the drawing buffer resolved, at its size */
    int drawing_width, drawing_height;  /* 0 until the first read */
};

/* Fills the copy with the canvas's drawing buffer (drawing_width x drawing_height), scaled to
   frame_width x frame_height, and binds it for reading (the canvas stays bound for drawing, as
   glCopyPixels draws what it reads); false, with the program's framebuffer
   still bound, while that is one of its own, and false where the copy cannot be made. The
   program's texture binding and pixel storage are left as they were. */
bool begin_frame_read(frame_copy &copy, int drawing_width, int drawing_height, int frame_width,
                      int frame_height);

/* Binds the canvas's drawing buffer for reading again. */
void end_frame_read();

} // namespace web

#endif
