/* The page's input as the window messages of the program's window procedure, and who
   receives it. */
#include "web.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <math.h>

#include "frame_fit.h"
#include "keys.h"

namespace {

EM_ASYNC_JS(void, wait_for_input, (), {
    await new Promise(resolve => { Module.wakeProgram = resolve; });
});

EM_JS(void, wake_program, (), {
    var wake = Module.wakeProgram;
    Module.wakeProgram = null;
    if (wake)
        wake();
});

void post(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    desktop::post(window, message, wparam, lparam);
    wake_program();
}

/* A key event as Windows words it: by its code, which names the key's place the same way in
   every browser, as keys.h has it (the virtual-key code of that place on the US layout, and
   Windows' scan code). A key whose code keys.h does not know has the browser's key code, which
   for most keys is the platform's, and no scan code.
   NOTE: a letter key is named by its place (code "KeyQ" is Q on a French layout too), where
   Windows would name it by the layout's letter: browsers' key codes for letters differ between
   layouts and browsers, and a program's keys stay where it put them. The native player names
   keys by their place too. */
EM_BOOL on_key(int type, const EmscriptenKeyboardEvent *event, void *)
{
    const keys::key *known = keys::by_code(event->code);
    desktop::key_event key = {known ? known->virtual_key : (WPARAM)event->keyCode,
                              type == EMSCRIPTEN_EVENT_KEYDOWN, event->repeat != 0,
                              event->altKey != 0, known ? known->scan_code : 0,
                              known && known->extended};
    if (!key.code)
        return EM_FALSE;
    desktop::post_key(desktop::focus(), key);
    wake_program();
    return EM_FALSE;
}

/* Position in the window's frame pixels, however large the page shows the canvas: the event
   gives it in CSS pixels, taken here to the device pixels that the page shows the frame on. */
EM_BOOL on_mouse_move(int, const EmscriptenMouseEvent *event, void *user_data)
{
    HWND handle = (HWND)user_data;
    desktop::window *window = desktop::find(handle);
    double css_width, css_height;
    if (!window || emscripten_get_element_css_size(web::canvas_of(window)->selector, &css_width,
                                                   &css_height) != EMSCRIPTEN_RESULT_SUCCESS ||
        css_width <= 0 || css_height <= 0)
        return EM_FALSE;
    double ratio = emscripten_get_device_pixel_ratio();
    frame_rect shown = {0, 0, (int)lround(css_width * ratio), (int)lround(css_height * ratio)};
    POINT point = frame_point(shown, window->width, window->height, (int)(event->targetX * ratio),
                              (int)(event->targetY * ratio));
    WPARAM buttons = (event->buttons & 1 ? MK_LBUTTON : 0) | (event->buttons & 2 ? MK_RBUTTON : 0) |
                     (event->buttons & 4 ? MK_MBUTTON : 0) | (event->shiftKey ? MK_SHIFT : 0) |
                     (event->ctrlKey ? MK_CONTROL : 0);
    post(handle, WM_MOUSEMOVE, buttons, MAKELPARAM(point.x, point.y));
    return EM_FALSE;
}

EM_BOOL on_visibility_change(int, const EmscriptenVisibilityChangeEvent *event, void *)
{
    post(desktop::foreground(), WM_ACTIVATE,
         event->hidden ? MAKEWPARAM(WA_INACTIVE, 1) : MAKEWPARAM(WA_ACTIVE, 0), 0);
    return EM_FALSE;
}

} // namespace

void web::listen_to_page()
{
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, on_key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, on_key);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, on_visibility_change);
}

void web::listen_to_canvas(const desktop::window &window)
{
    emscripten_set_mousemove_callback(canvas_of(&window)->selector, window.handle, EM_FALSE,
                                      on_mouse_move);
}

void web::stop_listening(const desktop::window &window)
{
    if (canvas_window *canvas = canvas_of(&window))
        emscripten_set_mousemove_callback(canvas->selector, nullptr, EM_FALSE, nullptr);
}

extern "C" {

BOOL WINAPI WaitMessage(void)
{
    MSG message;
    while (!PeekMessageA(&message, NULL, 0, 0, 0))
        wait_for_input();
    return TRUE;
}

} // extern "C"
