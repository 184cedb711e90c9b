/* qev: a small display framework for OpenGL programs on Windows.

   One window with an OpenGL rendering context on it, full screen or windowed; the framework's
   side of the window messages (keys, mouse, activation, close requests); presentation of the
   finished frame; eight high-resolution stopwatches. Everything runs on the thread that calls
   qev_open, which owns the window and has the context current. There is no message loop and no
   thread of its own: messages are handled while qev_present or qev_wait_key_release runs.

   Usage:

       if (!qev_open(640, 480, "my program", QEV_FULLSCREEN)) {
           MessageBoxA(NULL, qev_error_text(), "Error", MB_OK);
           ExitProcess(0);
       }
       while (running) {
           ... draw with OpenGL ...
           qev_present();              // Escape or a close request ends the process here
       }
       qev_close();

   Operations return 1 for success and 0 for failure; those that cannot fail return 1 all the
   same. Only opening the display can fail, and it says why in qev_error_text. */
#ifndef QEV_H
#define QEV_H

#include <windows.h>

/* The one bit of qev_open's flags that is read: full screen at width x height, 32 bits per
   pixel. Without it the window is a fixed frame with caption, system menu and minimise box. */
#define QEV_FULLSCREEN 2

/* Display opening and closing.

   qev_open builds the window and its context in two passes: a first, hidden window with a
   classic pixel format fetches the WGL ARB entry points and is torn down again; the window that
   stays gets a double-buffered format chosen through wglChoosePixelFormatARB with 32 colour, 24
   depth and 8 stencil bits, and 4 samples per pixel when the driver has them. On success the
   window is shown, in the foreground and focused, its context is current on the calling
   thread, the screen saver is off, full screen hides the cursor, and every key is up. `title`
   is both the window class name and the window title; a class registered by an earlier call in
   the process serves again, so open, close, open works.

   On failure the result is 0 and qev_error_text names the step, such as
   "QEV Error:: GetDC failed". A failing open releases nothing: call qev_close to give back what
   it made. A driver without the WGL ARB pixel-format entry points stops the program with an
   assertion report naming the missing entry point, and exit status 3 whatever the report did.

   qev_close gives back the display mode (full screen) and the cursor, the rendering context,
   the device context and the window, and puts the screen-saver setting back as qev_open found
   it. It is safe with nothing open and returns 1. The window class stays registered.

   qev_error_text returns the text of the last failure of qev_open: the same buffer at every
   call, empty until an open has failed. */
int qev_open(int width, int height, const char *title, int flags);
int qev_close(void);
const char *qev_error_text(void);

/* Messages, input and presentation.

   qev_present ends a frame: it dispatches every pending message of the window, then swaps the
   buffers. While the window is minimised it blocks until the next message arrives instead, and
   does not swap. Returns 1.

   Escape (a key-down with code 0x1B) and a close request take the close handling: with a close
   callback set, the callback is called with 0 and nothing else happens; without one, the display
   is closed and the process ends with exit status 0 from inside the message dispatch, so the
   call that dispatched it never returns.

   qev_wait_key_release(key) returns 0 at once when the key (its low 8 bits) is up. Otherwise it
   dispatches messages and sleeps 1 ms at a time until the window receives the key's release,
   then returns 1.

   qev_last_key returns the code (0 to 255) of the last key-down, -1 after a key-up, 0 before any
   key message. System keys (F10, Alt combinations) are not recorded.

   qev_get_mouse writes the position of the last mouse move over the client area (0 to 65535 on
   each axis) and the button and modifier flags of that move; null pointers are skipped. Pressing
   a button without moving changes nothing until the next move.

   qev_set_close_callback replaces the default close handling; null brings it back.

   qev_window_proc is the window procedure of the framework's class, for the platform to call. */
int qev_present(void);
int qev_wait_key_release(int key);
int qev_last_key(void);
void qev_get_mouse(int *x, int *y, int *buttons);
void qev_set_close_callback(void (*callback)(int));
LRESULT WINAPI qev_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

/* High-resolution timers: eight stopwatches, slots 0 to 7, independent of the display.

   qev_timer_start(slot, scale) starts or restarts a slot; it returns 0 when the platform has no
   performance counter or the counter could not be read. qev_timer_read(slot) returns the seconds
   since the slot's last start multiplied by its scale: scale 1 reads seconds, 1000 milliseconds,
   1000000 microseconds. Reading does not restart the slot. A slot that was never started reads
   0.0 once any slot has started, and NaN before any start; a counter that cannot be read
   reads as no time elapsed. Outside slots 0 to 7, qev_timer_start returns 0 and changes nothing,
   and qev_timer_read returns 0.0. */
int qev_timer_start(int slot, int scale);
double qev_timer_read(int slot);

#endif
