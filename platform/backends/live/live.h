/* The live back end: the platform as a viewer on Linux sees it.

   A real window, OpenGL context, input and clock on SDL2 with the system's OpenGL (Mesa). The
   window bookkeeping and the message queue are the desktop module's; this back end makes the
   native windows and turns their events into the messages of the framework's window procedure.

   Display. ChangeDisplaySettingsA fails only without a display. A mode that the display offers
   is taken by the next WS_POPUP window shown while the program holds it (full screen), and
   given back when that window goes, at ChangeDisplaySettingsA(NULL) as the window closes, or at
   ExitProcess. Where the display has no such mode, or the player keeps the desktop's mode, the
   window covers the display at the desktop's mode instead, and the frame is drawn at the size
   that fits it, centred, with black bars; the program sees its frame all the same (drawing.h),
   and mouse positions in the frame's pixels.

   Windows and pixel formats. CreateWindowExA only records the window: the native window is made
   hidden at SetPixelFormat, when its samples are known, and shown by ShowWindow. Every format
   is double-buffered RGBA with depth and stencil; those with samples are offered where the
   driver has them. wglCreateContext makes a compatibility-profile context and refuses one
   whose GL_SAMPLES differ from its format's. SwapBuffers waits for the display's refresh
   where the driver can; where it cannot, frames are paced to the refresh rate of the mode
   shown (frame_pacing.h).

   Display calls that fail. Where the display's bounds cannot be had, a full-screen window is
   made and shown as a window at its own size. Where the display does not switch to the mode
   held (SDL refuses the full-screen window or its mode, or the display's mode is another once
   the window shows), the window is shown at its own size at the display's origin, the display
   keeps its mode, and every later hold is drawn scaled at the desktop's mode. Each says why on
   standard error; the program sees its frame all the same.

   Messages. Keys (WM_KEYDOWN and WM_KEYUP with virtual-key codes, WM_SYSKEYDOWN and
   WM_SYSKEYUP with Alt or for F10) and mouse moves (client coordinates, MK_ button flags) are
   posted; close requests and activation (WM_ACTIVATE, high word non-zero while minimised) are
   sent. WaitMessage sleeps until the next event. A key is known by its place, SDL's scan code,
   and worded as keys.h has it: the virtual-key code of that place on the US layout, and
   Windows' scan code and extended flag in the key data.

   The end of the process. A window's close button asks it to close. SIGINT (Ctrl-C) and
   SIGTERM, from the moment SDL's video starts, ask each window shown to close, at the next
   PeekMessageA or within a tenth of a second of WaitMessage, as Windows asks a program's
   windows when it is told to end; while no window is shown (before the first shows, between
   windows, while a message box shows without one) they end the process at once, as the
   signal's own action does: nothing of the display is held then. Before SDL's video starts the
   signals have their own action; a signal that the process was started ignoring stays ignored.

   The rest. GetTickCount and QueryPerformanceCounter read the monotonic clock. The screen saver
   is left alone until the program switches it off, and given back at ExitProcess. MessageBoxA
   writes its caption and text to standard error and then shows a box, when it can. ExitProcess
   gives the display back before the process ends.

   The program's entry is WinMain, called by live_main.cpp's main, which ends the process with
   its result. Below: what the back end's own files share. */
#ifndef PLATFORM_LIVE_H
#define PLATFORM_LIVE_H

#include <SDL.h>
#include <windows.h>

#include "desktop.h"
#include "keys.h"

#include <vector>

namespace live {

/* What hangs on a desktop window once SetPixelFormat has made its native window. */
struct native_window {
    SDL_Window *sdl;
    bool full_screen; /* a WS_POPUP window made while a mode was held, on a display of known bounds */
    bool scaled;      /* full screen at the desktop's mode, the frame scaled to fit */
};

/* From now on no display mode is switched to: full-screen windows are drawn at the size that
   fits the desktop's own mode. */
void keep_desktop_mode();

/* SDL's video, started on first use; false, with the reason on standard error, without a
   display. */
bool video_ready();

/* The window of an SDL window; the window that ShowWindow last showed, of those still shown,
   null for none; every window shown, in the order they were shown. */
desktop::window *window_of(Uint32 sdl_window_id);
desktop::window *shown_window();
std::vector<HWND> shown_windows();

/* A point of the native window in the client area's coordinates. */
POINT client_point(const desktop::window &window, int x, int y);

/* Turns the pending SDL events into messages: the desktop's pump hook. */
void pump_events();

/* The key at the place of an SDL scan code; null for a key that keys.h does not have. */
const keys::key *key_of(SDL_Scancode scancode);

/* SIGINT and SIGTERM from now on, unless the process ignores them: while `count` windows are
   shown (set_windows_shown) a signal is an end request that the pump takes; while none is, the
   signal ends the process. */
void listen_for_end_signals();
void set_windows_shown(int count);
bool end_requested();
int take_end_request(); /* the signal, 0 for none; the request is taken */
/* Ends the process as the signal's own action does. */
[[noreturn]] void end_by_signal(int signal_number);

/* The monotonic clock, in nanoseconds. */
long long monotonic_ns();

} // namespace live

#endif
