/*
 * Keeps window classes, windows and a posted-message queue as plain records, and calls the back
 * end's hooks only where something native must change. Every handle comes from one counter, so a
 * device context can be the window's own handle. Messages reach a procedure at once through send,
 * or in arrival order through the queue that PeekMessageA reads after the back end's pump.
 * DestroyWindow unwinds a window from wgl, focus, the back end and the queue before its record
 * goes.
 */
#include "desktop.h"

#include "back_end.h"
#include "wgl.h"

#include <deque>
#include <map>
#include <string>

namespace {

/* Registered classes are numbered from here up, as on the platform. */
const WORD FIRST_CLASS_ATOM = 0xC000;

struct desktop_state {
    std::map<std::string, WNDPROC> classes;
    std::map<HWND, desktop::window> windows;
    std::deque<MSG> queue;
    uintptr_t next_handle = 0x1000;
    DWORD last_error = 0;
    int cursor_count = 0; /* ShowCursor's: the cursor shows from 0 up */
    // Zero as globals, so no window has focus or foreground until SetFocus or SetForegroundWindow
    // names one.
    HWND focus, foreground;
};

desktop_state state;

// Bound by the linker to the one record the back end defines.
const platform::back_end &back_end = platform::this_back_end;

/* Whether a queued message passes PeekMessageA's window and range filters. */
bool wanted(const MSG &message, HWND window, UINT first, UINT last)
{
    if (window && message.hwnd != window)
        return false;
    // Both bounds 0 take every message; otherwise the range is inclusive, so first 0x100 and last
    // 0x100 take WM_KEYDOWN alone.
    return (first == 0 && last == 0) || (message.message >= first && message.message <= last);
}

} // namespace

desktop::window *desktop::find(HWND handle)
{
    auto found = state.windows.find(handle);
    return found != state.windows.end() ? &found->second : nullptr;
}

desktop::window *desktop::find(HDC dc)
{
    return find((HWND)dc);
}

HWND desktop::focus()
{
    return state.focus;
}

HWND desktop::foreground()
{
    return state.foreground;
}

void *desktop::new_handle()
{
    // Windows, contexts, icons and cursors all count up from 0x1000, so no two of them share a
    // value.
    return (void *)state.next_handle++;
}

void desktop::post(HWND handle, UINT message, WPARAM wparam, LPARAM lparam)
{
    // A message for an unknown or destroyed window is dropped, not queued.
    if (find(handle))
        state.queue.push_back({handle, message, wparam, lparam, 0, {0, 0}});
}

void desktop::post_key(HWND handle, const key_event &key)
{
    bool system = key.alt_held || key.code == VK_MENU || key.code == VK_F10;
    UINT message = system ? (key.down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (key.down ? WM_KEYDOWN : WM_KEYUP);
    // The scan code fills the low byte of the key data's high word. An Alt-held press with scan
    // code 0x3E gives WM_SYSKEYDOWN with flags 0x3E | KF_ALTDOWN = 0x203E and repeat count 1.
    WORD flags = (WORD)(key.scan_code & 0xFF);
    if (key.extended)
        flags |= KF_EXTENDED;
    if (key.alt_held)
        flags |= KF_ALTDOWN;
    // A release always carries KF_REPEAT, since the key was down before it.
    if (key.repeat || !key.down)
        flags |= KF_REPEAT;
    if (!key.down)
        flags |= KF_UP;
    post(handle, message, key.code, MAKELPARAM(1, flags));
}

LRESULT desktop::send(HWND handle, UINT message, WPARAM wparam, LPARAM lparam)
{
    window *target = find(handle);
    return target ? target->procedure(handle, message, wparam, lparam) : 0;
}

extern "C" {

HMODULE WINAPI GetModuleHandleA(LPCSTR) { return (HMODULE)&state; }
DWORD WINAPI GetLastError(void) { return state.last_error; }
HICON WINAPI LoadIconA(HINSTANCE, LPCSTR) { return (HICON)desktop::new_handle(); }
HCURSOR WINAPI LoadCursorA(HINSTANCE, LPCSTR) { return (HCURSOR)desktop::new_handle(); }

WORD WINAPI RegisterClassA(const WNDCLASSA *window_class)
{
    if (!state.classes.emplace(window_class->lpszClassName, window_class->lpfnWndProc).second) {
        state.last_error = ERROR_CLASS_ALREADY_EXISTS;
        return 0;
    }
    // The atom follows the map's size after insertion: the first class gets 0xC000, the second
    // 0xC001. A refused duplicate leaves the size unchanged.
    return (WORD)(FIRST_CLASS_ATOM + state.classes.size() - 1);
}

/* No frame: window and client area are the same. */
BOOL WINAPI AdjustWindowRectEx(RECT *, DWORD, BOOL, DWORD) { return TRUE; }

HWND WINAPI CreateWindowExA(DWORD, LPCSTR class_name, LPCSTR title, DWORD style, int, int,
                            int width, int height, HWND, HMENU, HINSTANCE, LPVOID)
{
    auto found = state.classes.find(class_name);
    if (found == state.classes.end())
        return NULL;
    HWND handle = (HWND)desktop::new_handle();
    // Position is ignored; the window starts with no pixel format, hidden and with no native
    // record.
    state.windows[handle] = {handle, found->second, title ? title : "", style, width, height, 0, false, nullptr};
    return handle;
}

HDC WINAPI GetDC(HWND window) { return desktop::find(window) ? (HDC)window : NULL; }
// Returns 1 only when the device context is that window's own handle.
int WINAPI ReleaseDC(HWND window, HDC dc) { return desktop::find(window) && (HWND)dc == window; }

BOOL WINAPI DestroyWindow(HWND handle)
{
    desktop::window *window = desktop::find(handle);
    if (!window)
        return FALSE;
    // wgl hears first, and the record is erased last because the back end's hook gets it by
    // reference. Dropping queued messages keeps PeekMessageA from returning a dead handle.
    wgl::forget_window(handle);
    if (state.focus == handle)
        state.focus = nullptr;
    if (state.foreground == handle)
        state.foreground = nullptr;
    if (back_end.forget_window)
        back_end.forget_window(*window);
    std::erase_if(state.queue, [&](const MSG &message) { return message.hwnd == handle; });
    state.windows.erase(handle);
    return TRUE;
}

/* Returns whether the window was visible before, as Windows does. */
BOOL WINAPI ShowWindow(HWND handle, int command)
{
    desktop::window *window = desktop::find(handle);
    if (!window)
        return FALSE;
    bool was_visible = window->visible;
    // Every command but SW_HIDE shows the window; the back end hears only of a change.
    window->visible = command != SW_HIDE;
    if (window->visible != was_visible && back_end.show_window)
        back_end.show_window(*window, window->visible);
    return was_visible;
}

BOOL WINAPI SetForegroundWindow(HWND handle)
{
    desktop::window *window = desktop::find(handle);
    if (!window)
        return FALSE;
    state.foreground = handle;
    if (back_end.raise_window)
        back_end.raise_window(*window);
    return TRUE;
}

/* Returns the window that had the keyboard before, as Windows does. */
HWND WINAPI SetFocus(HWND handle)
{
    desktop::window *window = desktop::find(handle);
    HWND previous = state.focus;
    // An unknown handle clears the focus and still returns the window that had it.
    state.focus = window ? handle : nullptr;
    if (window && back_end.focus_window)
        back_end.focus_window(*window);
    return previous;
}

BOOL WINAPI PeekMessageA(MSG *message, HWND window, UINT first, UINT last, UINT remove)
{
    if (back_end.pump)
        back_end.pump();
    for (auto queued = state.queue.begin(); queued != state.queue.end(); ++queued)
        if (wanted(*queued, window, first, last)) {
            *message = *queued;
            // The first match in queue order is returned; without PM_REMOVE it stays queued for
            // the next peek.
            if (remove & PM_REMOVE)
                state.queue.erase(queued);
            return TRUE;
        }
    return FALSE;
}

int WINAPI ShowCursor(BOOL show)
{
    int was = state.cursor_count;
    state.cursor_count += show ? 1 : -1;
    // The back end hears only when the count crosses zero: from 0, one FALSE gives -1 and hides
    // the cursor, a second gives -2 and does nothing.
    if (back_end.show_cursor && (was < 0) != (state.cursor_count < 0))
        back_end.show_cursor(state.cursor_count >= 0);
    return state.cursor_count;
}

/* Character messages are nobody's concern here: nothing is translated. */
BOOL WINAPI TranslateMessage(const MSG *) { return FALSE; }

LRESULT WINAPI DispatchMessageA(const MSG *message)
{
    return desktop::send(message->hwnd, message->message, message->wParam, message->lParam);
}

LRESULT WINAPI DefWindowProcA(HWND, UINT, WPARAM, LPARAM) { return 0; }

} // extern "C"
