/* The page's input as the window messages of the program's window procedure, and who
   receives it. */
#include "web.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

// Where key and activation messages go; both are null at start, set through SetFocus and
// SetForegroundWindow, and cleared by stop_listening.
struct input_state {
    HWND focus;      /* receives the keys */
    HWND foreground; /* receives the activation */
};

input_state state;

// Suspends the program until wake_program resolves the promise that is left in Module.wakeProgram.
EM_ASYNC_JS(void, wait_for_input, (), {
    await new Promise(resolve => { Module.wakeProgram = resolve; });
});

// Clears the hook before calling it, so a second post before the next wait does nothing, and a
// post with no waiter is harmless.
EM_JS(void, wake_program, (), {
    var wake = Module.wakeProgram;
    Module.wakeProgram = null;
    if (wake)
        wake();
});

// Every posted message also wakes a WaitMessage that is blocked in wait_for_input.
void post(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    desktop::post(window, message, wparam, lparam);
    wake_program();
}

/* lParam as the platform's: a repeat count of 1, and for a release the bits that say the key
   was down and is going up. */
EM_BOOL on_key(int type, const EmscriptenKeyboardEvent *event, void *)
{
    // The DOM keyCode passes as wParam; 0xC0000001 sets bits 30 and 31 with a repeat count of 1.
    if (type == EMSCRIPTEN_EVENT_KEYDOWN)
        post(state.focus, WM_KEYDOWN, event->keyCode, 1);
    else
        post(state.focus, WM_KEYUP, event->keyCode, (LPARAM)0xC0000001u);
    // EM_FALSE leaves the browser its default handling of the event.
    return EM_FALSE;
}

/* Position in the canvas's own pixels, as the page may show it larger or smaller. */
EM_BOOL on_mouse_move(int, const EmscriptenMouseEvent *event, void *user_data)
{
    HWND handle = (HWND)user_data;
    desktop::window *window = desktop::find(handle);
    double css_width, css_height;
    // Events for a window that is gone, or for a canvas of zero size, are dropped, which also
    // keeps the divisions below off zero.
    if (!window || emscripten_get_element_css_size(web::canvas_of(window)->selector, &css_width,
                                                   &css_height) != EMSCRIPTEN_RESULT_SUCCESS ||
        css_width <= 0 || css_height <= 0)
        return EM_FALSE;
    // For example, a canvas 640 pixels wide shown 320 CSS pixels wide turns targetX 100 into x
    // 200.
    int x = (int)(event->targetX * window->width / css_width);
    int y = (int)(event->targetY * window->height / css_height);
    // The DOM button bits 1, 2 and 4 mean left, right and middle.
    WPARAM buttons = (event->buttons & 1 ? MK_LBUTTON : 0) | (event->buttons & 2 ? MK_RBUTTON : 0) |
                     (event->buttons & 4 ? MK_MBUTTON : 0) | (event->shiftKey ? MK_SHIFT : 0) |
                     (event->ctrlKey ? MK_CONTROL : 0);
    post(handle, WM_MOUSEMOVE, buttons, MAKELPARAM(x, y));
    return EM_FALSE;
}

EM_BOOL on_visibility_change(int, const EmscriptenVisibilityChangeEvent *event, void *)
{
    // A high word of 1 reads as minimised in qev_window_proc, so a hidden page stops buffer swaps.
    post(state.foreground, WM_ACTIVATE,
         event->hidden ? MAKEWPARAM(WA_INACTIVE, 1) : MAKEWPARAM(WA_ACTIVE, 0), 0);
    return EM_FALSE;
}

} // namespace

void web::listen_to_page()
{
    // Keys are heard on the whole document, whichever element of the page has the focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, on_key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, on_key);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, on_visibility_change);
}

void web::listen_to_canvas(const desktop::window &window)
{
    // The handle rides as user data, and on_mouse_move looks the window up again at each event.
    emscripten_set_mousemove_callback(canvas_of(&window)->selector, window.handle, EM_FALSE,
                                      on_mouse_move);
}

void web::stop_listening(const desktop::window &window)
{
    if (state.focus == window.handle)
        state.focus = nullptr;
    if (state.foreground == window.handle)
        state.foreground = nullptr;
    if (canvas_window *canvas = canvas_of(&window))
        emscripten_set_mousemove_callback(canvas->selector, nullptr, EM_FALSE, nullptr);
}

extern "C" {

BOOL WINAPI SetForegroundWindow(HWND window)
{
    if (!desktop::find(window))
        return FALSE;
    state.foreground = window;
    return TRUE;
}

HWND WINAPI SetFocus(HWND window)
{
    HWND previous = state.focus;
    // An unknown handle clears the focus; the previous focus is returned either way.
    state.focus = desktop::find(window) ? window : nullptr;
    return previous;
}

BOOL WINAPI WaitMessage(void)
{
    MSG message;
    // Peeks without removing, and waits again after any wake that leaves the queue empty.
    while (!PeekMessageA(&message, NULL, 0, 0, 0))
        wait_for_input();
    return TRUE;
}

} // extern "C"
