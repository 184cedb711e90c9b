/* The page's input as the window messages of the program's window procedure, and who
   receives it. */
#include "web.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "frame_fit.h"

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

/* Keys by their code, where the virtual-key code is not the code's own letter or digit. The
   punctuation keys are those of the US layout, which the codes are named after. */
const struct {
    const char *code;
    WPARAM key;
} VIRTUAL_KEYS[] = {
    {"Backspace", VK_BACK},          {"Tab", VK_TAB},               {"Enter", VK_RETURN},
    {"NumpadEnter", VK_RETURN},      {"ShiftLeft", VK_SHIFT},       {"ShiftRight", VK_SHIFT},
    {"ControlLeft", VK_CONTROL},     {"ControlRight", VK_CONTROL},  {"AltLeft", VK_MENU},
    {"AltRight", VK_MENU},           {"Pause", VK_PAUSE},           {"CapsLock", VK_CAPITAL},
    {"Escape", VK_ESCAPE},           {"Space", VK_SPACE},           {"PageUp", VK_PRIOR},
    {"PageDown", VK_NEXT},           {"End", VK_END},               {"Home", VK_HOME},
    {"ArrowLeft", VK_LEFT},          {"ArrowUp", VK_UP},            {"ArrowRight", VK_RIGHT},
    {"ArrowDown", VK_DOWN},          {"Insert", VK_INSERT},         {"Delete", VK_DELETE},
    {"NumpadMultiply", VK_MULTIPLY}, {"NumpadAdd", VK_ADD},         {"NumpadSubtract", VK_SUBTRACT},
    {"NumpadDecimal", VK_DECIMAL},   {"NumpadDivide", VK_DIVIDE},   {"Semicolon", VK_OEM_1},
    {"Equal", VK_OEM_PLUS},          {"Comma", VK_OEM_COMMA},       {"Minus", VK_OEM_MINUS},
    {"Period", VK_OEM_PERIOD},       {"Slash", VK_OEM_2},           {"Backquote", VK_OEM_3},
    {"BracketLeft", VK_OEM_4},       {"Backslash", VK_OEM_5},       {"BracketRight", VK_OEM_6},
    {"Quote", VK_OEM_7},             {"IntlBackslash", VK_OEM_102},
};

/* The character that follows the prefix in a code of one more character from low to high
   ("KeyQ", "Digit1"); 0 for any other code. */
char suffix(const char *code, const char *prefix, char low, char high)
{
    size_t length = strlen(prefix);
    if (strncmp(code, prefix, length) || code[length] < low || code[length] > high ||
        code[length + 1])
        return 0;
    return code[length];
}

/* 1 to 12 for "F1" to "F12", 0 for any other code. */
int function_key_number(const char *code)
{
    if (code[0] != 'F' || code[1] < '1' || code[1] > '9')
        return 0;
    char *end;
    long number = strtol(code + 1, &end, 10);
    return !*end && number <= 12 ? (int)number : 0;
}

/* The virtual-key code of a key code, 0 for a code that is not known here. */
WPARAM virtual_key_of_code(const char *code)
{
    if (char letter = suffix(code, "Key", 'A', 'Z'))
        return (WPARAM)letter;
    if (char digit = suffix(code, "Digit", '0', '9'))
        return (WPARAM)digit;
    if (char digit = suffix(code, "Numpad", '0', '9'))
        return VK_NUMPAD0 + (digit - '0');
    if (int number = function_key_number(code))
        return VK_F1 + (number - 1);
    for (const auto &entry : VIRTUAL_KEYS)
        if (!strcmp(entry.code, code))
            return entry.key;
    return 0;
}

/* The virtual-key code of a key event: by its code, which names the key the same way in every
   browser, and otherwise by the browser's key code, which for most keys is the platform's.
   NOTE: a letter key is named by its place (code "KeyQ" is Q on a French layout too), where
   Windows would name it by the layout's letter: browsers' key codes for letters differ between
   layouts and browsers, and a program's keys stay where it put them. */
WPARAM virtual_key(const EmscriptenKeyboardEvent &event)
{
    WPARAM key = virtual_key_of_code(event.code);
    return key ? key : event.keyCode;
}

/* No scan code in the key data: the page does not give one. */
EM_BOOL on_key(int type, const EmscriptenKeyboardEvent *event, void *)
{
    WPARAM key = virtual_key(*event);
    if (!key)
        return EM_FALSE;
    desktop::post_key(desktop::focus(), {key, type == EMSCRIPTEN_EVENT_KEYDOWN,
                                         event->repeat != 0, event->altKey != 0, 0});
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
