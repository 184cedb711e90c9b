/*
 * Keeps every registered class, window and queued message in one process-wide state and answers
 * the program's Windows calls from it. CreateWindowExA takes its procedure from the named class.
 * Messages are queued only for windows that exist. PeekMessageA first lets the back end's pump
 * hook add input, then scans the queue in order, and DispatchMessageA hands a message to its
 * window's procedure through send. A window's device context is its own handle.
 */
#include "desktop.h"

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
    // Windows, icons and cursors all draw from this one counter and nothing lowers it, so no two
    // handles are ever equal.
    uintptr_t next_handle = 0x1000;
    DWORD last_error = 0;
};

desktop_state state;
/* Constant-initialised, so that a back end may set them during static initialisation. */
constinit desktop::hooks back_end_hooks = {nullptr, nullptr};

/* Whether a queued message passes PeekMessageA's window and range filters. */
bool wanted(const MSG &message, HWND window, UINT first, UINT last)
{
    // A null window takes messages for every window.
    if (window && message.hwnd != window)
        return false;
    // Both bounds zero means any message; otherwise the range is inclusive, so first = last =
    // WM_MOUSEMOVE passes only that message.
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

void *desktop::new_handle()
{
    return (void *)state.next_handle++;
}

void desktop::post(HWND handle, UINT message, WPARAM wparam, LPARAM lparam)
{
    // A message for an unknown or destroyed window is dropped silently.
    if (find(handle))
        state.queue.push_back({handle, message, wparam, lparam, 0, {0, 0}});
}

LRESULT desktop::send(HWND handle, UINT message, WPARAM wparam, LPARAM lparam)
{
    window *target = find(handle);
    // Sending to an unknown handle calls nothing and yields 0.
    return target ? target->procedure(handle, message, wparam, lparam) : 0;
}

void desktop::set_hooks(const hooks &back_end)
{
    back_end_hooks = back_end;
}

extern "C" {

// The module handle is the state's address: not null, and the same on every call.
HMODULE WINAPI GetModuleHandleA(LPCSTR) { return (HMODULE)&state; }
DWORD WINAPI GetLastError(void) { return state.last_error; }
HICON WINAPI LoadIconA(HINSTANCE, LPCSTR) { return (HICON)desktop::new_handle(); }
HCURSOR WINAPI LoadCursorA(HINSTANCE, LPCSTR) { return (HCURSOR)desktop::new_handle(); }

WORD WINAPI RegisterClassA(const WNDCLASSA *window_class)
{
    // emplace leaves an existing name's procedure in place and reports false, which is the failure
    // case.
    if (!state.classes.emplace(window_class->lpszClassName, window_class->lpfnWndProc).second) {
        state.last_error = ERROR_CLASS_ALREADY_EXISTS;
        return 0;
    }
    // The atom follows the count of classes, so the third class registered gets FIRST_CLASS_ATOM +
    // 2.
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
    // The position is ignored, and a null title is kept as an empty string.
    state.windows[handle] = {handle, found->second, title ? title : "", style, width, height, nullptr};
    return handle;
}

HDC WINAPI GetDC(HWND window) { return desktop::find(window) ? (HDC)window : NULL; }
int WINAPI ReleaseDC(HWND window, HDC dc) { return desktop::find(window) && (HWND)dc == window; }

BOOL WINAPI DestroyWindow(HWND handle)
{
    desktop::window *window = desktop::find(handle);
    if (!window)
        return FALSE;
    // The hook runs before the erase, while the window can still be found.
    if (back_end_hooks.destroying)
        back_end_hooks.destroying(*window);
    // Dropping its queued messages keeps a later dispatch from reaching a handle that no longer
    // exists.
    std::erase_if(state.queue, [&](const MSG &message) { return message.hwnd == handle; });
    state.windows.erase(handle);
    return TRUE;
}

BOOL WINAPI PeekMessageA(MSG *message, HWND window, UINT first, UINT last, UINT remove)
{
    if (back_end_hooks.pump)
        back_end_hooks.pump();
    for (auto queued = state.queue.begin(); queued != state.queue.end(); ++queued)
        if (wanted(*queued, window, first, last)) {
            *message = *queued;
            // Returning right after erase means the invalidated iterator is never used; without
            // PM_REMOVE the message stays and the next peek returns it again.
            if (remove & PM_REMOVE)
                state.queue.erase(queued);
            return TRUE;
        }
    return FALSE;
}

/* Character messages are nobody's concern here: nothing is translated. */
BOOL WINAPI TranslateMessage(const MSG *) { return FALSE; }

LRESULT WINAPI DispatchMessageA(const MSG *message)
{
    return desktop::send(message->hwnd, message->message, message->wParam, message->lParam);
}

LRESULT WINAPI DefWindowProcA(HWND, UINT, WPARAM, LPARAM) { return 0; }

} // extern "C"
