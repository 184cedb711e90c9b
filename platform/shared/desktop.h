/* The desktop: window bookkeeping that every back end with real windows shares.

   It implements the Win32 calls that are the same wherever the program runs for real: window
   classes (RegisterClassA, with ERROR_CLASS_ALREADY_EXISTS from GetLastError for a name that is
   taken), windows and their device contexts (CreateWindowExA, GetDC, ReleaseDC, DestroyWindow,
   AdjustWindowRectEx, ShowWindow, SetForegroundWindow, SetFocus), the posted-message queue (PeekMessageA, TranslateMessage,
   DispatchMessageA, DefWindowProcA), ShowCursor's display count, and the module, icon and
   cursor handles. What a window looks like, the display, the clock and OpenGL are the back
   end's.

   A window is only a record here: CreateWindowExA keeps its class's procedure, its title, style
   and size, and the back end makes whatever native window it needs later (when the pixel format is known)
   and hangs it on the record's `native` slot. A window's device context is the window's own
   handle value.

   Usage, in a back end (whose record, back_end.h, names both functions):

       void pump_events() { ... desktop::post(window, WM_KEYDOWN, key, 1); ... }
       void forget_window(desktop::window &window) { delete (my_window *)window.native; }

   The queue is first in, first out. PeekMessageA calls the back end's pump first, so that
   native events become messages before the queue is read; a message sent with desktop::send
   reaches the window's procedure at once, as Windows delivers the messages it sends (activation, close
   requests) and queues those of input. */
#ifndef PLATFORM_DESKTOP_H
#define PLATFORM_DESKTOP_H

#include <windows.h>

#include <string>

namespace desktop {

struct window {
    HWND handle;
    WNDPROC procedure;  /* its class's, when it was made */
    std::string title;
    DWORD style;
    int width, height;  /* of the client area: CreateWindowExA's size, as windows have no frame */
    int format;         /* its pixel format, 0 until SetPixelFormat */
    bool visible;       /* ShowWindow's */
    void *native;       /* the back end's, null until it sets it */
};

/* The record of a live window, by the window or its device context; null for any other value. */
window *find(HWND handle);
window *find(HDC dc);

/* The window that SetFocus and SetForegroundWindow last gave the keyboard and the foreground;
   null for none, or once it is destroyed. */
HWND focus();
HWND foreground();

/* A value that no other handle of the process has, for what a back end hands out itself. */
void *new_handle();

/* post queues a message for PeekMessageA. send calls the window's procedure now and returns
   its result, or 0 when there is no such window. Both ignore a window that was destroyed. */
void post(HWND handle, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT send(HWND handle, UINT message, WPARAM wparam, LPARAM lparam);

/* Posts a key press or release of virtual-key `code` as Windows words it: WM_SYSKEYDOWN and
   WM_SYSKEYUP for Alt, F10 and any key held with Alt, WM_KEYDOWN and WM_KEYUP otherwise; the
   key data carries a repeat count of 1, the scan code (bits 16 to 23: Windows' set-1 code, 0
   where it is not known), whether the key is an extended one (bit 24), whether Alt is held
   (bit 29), whether the key was down before (bit 30: a held key's repeat, and every release)
   and the transition (bit 31: a release). A key's codes are those of keys.h. */
struct key_event {
    WPARAM code;
    bool down, repeat, alt_held;
    int scan_code;
    bool extended = false;
};
void post_key(HWND handle, const key_event &key);

} // namespace desktop

#endif
