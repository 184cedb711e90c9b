/* The web back end: the Win32 and WGL subset on a page in a browser, for a program compiled with
   Emscripten to WebAssembly.

   The page's `display` element (Module.display) stands for the screen: a display mode sets its
   size, a window with a pixel format is a canvas in it, hidden until shown, and a context is a
   WebGL 1 context on that canvas, made through EGL so that the legacy GL emulation serves the
   fixed-function calls; the multisampled format asks it for antialiasing, which browsers give
   with 4 samples. The program runs under ASYNCIFY: SwapBuffers waits for the browser's next
   animation frame, WaitMessage for the next input, Sleep for its time, and the page stays live
   meanwhile.

   Input from the page becomes posted messages of the desktop queue: key presses and releases
   (the browser's key codes are the platform's virtual-key codes) to the window with the focus,
   mouse moves over a window's canvas to that window, in canvas pixels however the page scales
   it, and the page being hidden or shown again to the foreground window as its minimising and
   restoring activation.

   MessageBoxA hands its caption and text to the page's Module.showMessage and returns at once;
   ExitProcess, and the return from WinMain, stop the program and call the page's Module.onExit
   with the status. The clock is the page's performance clock. */
#include <windows.h>

#include <EGL/egl.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <stdio.h>

#include "back_end.h"

namespace {

/* Browsers give WebGL's antialiasing with this many samples. */
const int SAMPLES = 4;

/* What this back end hangs on a desktop window: the canvas is made with the pixel format. */
struct canvas_window {
    bool shown;
    char selector[32]; /* "#window-N", the canvas's element as html5.h finds it */
};

struct web_state {
    HWND focus;             /* receives the keys */
    HWND foreground;        /* receives the activation */
    EGLDisplay display;
    bool context_made;      /* the emulation keeps one context at a time */
};

/* A WebGL context and the canvas it draws on. */
struct context_record {
    EGLContext egl;
    EGLSurface surface;
    HWND window;
};

web_state state;

EM_JS(void, make_canvas, (int id, int width, int height), {
    var canvas = document.createElement('canvas');
    canvas.id = 'window-' + id;
    canvas.width = width;
    canvas.height = height;
    canvas.hidden = true;
    Module.display.appendChild(canvas);
});

EM_JS(void, remove_canvas, (int id), {
    var canvas = document.getElementById('window-' + id);
    if (canvas)
        canvas.remove();
});

EM_JS(void, show_canvas, (int id), {
    document.getElementById('window-' + id).hidden = false;
});

/* NOTE: Emscripten's EGL makes its context on Module.canvas, whatever surface it is given. */
EM_JS(void, select_canvas, (int id), {
    Module.canvas = document.getElementById('window-' + id);
});

EM_JS(void, set_display_size, (int width, int height), {
    Module.display.style.width = width ? width + 'px' : "";
    Module.display.style.height = height ? height + 'px' : "";
});

EM_JS(void, set_cursor_hidden, (int hidden), {
    Module.display.style.cursor = hidden ? 'none' : "";
});

EM_JS(void, show_message, (const char *caption, const char *text), {
    Module.showMessage(UTF8ToString(caption), UTF8ToString(text));
});

EM_ASYNC_JS(void, wait_for_animation_frame, (), {
    await new Promise(resolve => requestAnimationFrame(resolve));
});

EM_ASYNC_JS(void, wait_for_input, (), {
    await new Promise(resolve => { Module.wakeProgram = resolve; });
});

EM_JS(void, wake_program, (), {
    var wake = Module.wakeProgram;
    Module.wakeProgram = null;
    if (wake)
        wake();
});

int id_of(HWND window)
{
    return (int)(uintptr_t)window;
}

canvas_window *canvas_of(const desktop::window *window)
{
    return window ? (canvas_window *)window->native : nullptr;
}

void post(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    desktop::post(window, message, wparam, lparam);
    wake_program();
}

/* lParam as the platform's: a repeat count of 1, and for a release the bits that say the key
   was down and is going up. */
EM_BOOL on_key(int type, const EmscriptenKeyboardEvent *event, void *)
{
    if (type == EMSCRIPTEN_EVENT_KEYDOWN)
        post(state.focus, WM_KEYDOWN, event->keyCode, 1);
    else
        post(state.focus, WM_KEYUP, event->keyCode, (LPARAM)0xC0000001u);
    return EM_FALSE;
}

/* Position in the canvas's own pixels, as the page may show it larger or smaller. */
EM_BOOL on_mouse_move(int, const EmscriptenMouseEvent *event, void *user_data)
{
    HWND handle = (HWND)user_data;
    desktop::window *window = desktop::find(handle);
    double css_width, css_height;
    if (!window || emscripten_get_element_css_size(canvas_of(window)->selector, &css_width,
                                                   &css_height) != EMSCRIPTEN_RESULT_SUCCESS ||
        css_width <= 0 || css_height <= 0)
        return EM_FALSE;
    int x = (int)(event->targetX * window->width / css_width);
    int y = (int)(event->targetY * window->height / css_height);
    WPARAM buttons = (event->buttons & 1 ? MK_LBUTTON : 0) | (event->buttons & 2 ? MK_RBUTTON : 0) |
                     (event->buttons & 4 ? MK_MBUTTON : 0) | (event->shiftKey ? MK_SHIFT : 0) |
                     (event->ctrlKey ? MK_CONTROL : 0);
    post(handle, WM_MOUSEMOVE, buttons, MAKELPARAM(x, y));
    return EM_FALSE;
}

EM_BOOL on_visibility_change(int, const EmscriptenVisibilityChangeEvent *event, void *)
{
    post(state.foreground, WM_ACTIVATE,
         event->hidden ? MAKEWPARAM(WA_INACTIVE, 1) : MAKEWPARAM(WA_ACTIVE, 0), 0);
    return EM_FALSE;
}

void listen_to_page()
{
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, on_key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, on_key);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, on_visibility_change);
}

void forget_window(desktop::window &window)
{
    if (state.focus == window.handle)
        state.focus = nullptr;
    if (state.foreground == window.handle)
        state.foreground = nullptr;
    canvas_window *canvas = canvas_of(&window);
    if (!canvas)
        return;
    emscripten_set_mousemove_callback(canvas->selector, nullptr, EM_FALSE, nullptr);
    remove_canvas(id_of(window.handle));
    delete canvas;
}

void show_cursor(bool shown)
{
    set_cursor_hidden(!shown);
}

bool offers_samples(int samples)
{
    return samples == 0 || samples == SAMPLES;
}

/* The window's canvas is made here, once its format is known. */
bool make_canvas_window(desktop::window &window, int)
{
    canvas_window *canvas = new canvas_window{false, {}};
    snprintf(canvas->selector, sizeof canvas->selector, "#window-%d", id_of(window.handle));
    window.native = canvas;
    make_canvas(id_of(window.handle), window.width, window.height);
    emscripten_set_mousemove_callback(canvas->selector, window.handle, EM_FALSE, on_mouse_move);
    return true;
}

bool initialise_egl()
{
    if (state.display)
        return true;
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return false;
    state.display = display;
    return true;
}

/* Null when the browser has no WebGL, or while another context exists. NOTE: a context whose
   surface cannot be made would draw nowhere: it is no context. */
void *create_context(desktop::window &window, int samples)
{
    if (state.context_made || !initialise_egl())
        return nullptr;
    const EGLint config_attributes[] = {EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                                        EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8,
                                        EGL_SAMPLE_BUFFERS, samples ? 1 : 0, EGL_SAMPLES, samples,
                                        EGL_NONE};
    const EGLint context_attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    if (!eglChooseConfig(state.display, config_attributes, &config, 1, &count) || count < 1)
        return nullptr;
    select_canvas(id_of(window.handle));
    EGLContext context = eglCreateContext(state.display, config, EGL_NO_CONTEXT, context_attributes);
    if (context == EGL_NO_CONTEXT)
        return nullptr;
    EGLSurface surface = eglCreateWindowSurface(state.display, config, 0, nullptr);
    if (surface == EGL_NO_SURFACE) {
        eglDestroyContext(state.display, context);
        return nullptr;
    }
    state.context_made = true;
    return new context_record{context, surface, window.handle};
}

/* A context draws only on the canvas it was made on. */
bool make_current(desktop::window *window, void *native)
{
    if (!window)
        return eglMakeCurrent(state.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    const context_record &context = *(const context_record *)native;
    return window->handle == context.window &&
           eglMakeCurrent(state.display, context.surface, context.surface, context.egl);
}

/* The browser shows a WebGL frame once the program gives control back. */
bool present(desktop::window &, void *)
{
    wait_for_animation_frame();
    return true;
}

void delete_context(void *native)
{
    context_record *context = (context_record *)native;
    eglDestroySurface(state.display, context->surface);
    eglDestroyContext(state.display, context->egl);
    state.context_made = false;
    delete context;
}

} // namespace

/* No native events to pump: the page's handlers post input as it comes. */
const platform::back_end platform::this_back_end = {
    nullptr, forget_window, show_cursor,
    offers_samples, make_canvas_window, create_context, make_current, present, delete_context,
};

extern "C" {

DWORD WINAPI GetTickCount(void)
{
    return (DWORD)(unsigned long long)emscripten_get_now();
}

BOOL WINAPI QueryPerformanceFrequency(LARGE_INTEGER *frequency)
{
    frequency->QuadPart = 1000000;
    return TRUE;
}

BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER *count)
{
    count->QuadPart = (LONGLONG)(emscripten_get_now() * 1000);
    return TRUE;
}

void WINAPI Sleep(DWORD milliseconds)
{
    emscripten_sleep(milliseconds);
}

void WINAPI ExitProcess(UINT status)
{
    emscripten_html5_remove_all_event_listeners();
    emscripten_force_exit((int)status);
}

LONG WINAPI ChangeDisplaySettingsA(DEVMODEA *mode, DWORD)
{
    if (mode)
        set_display_size((int)mode->dmPelsWidth, (int)mode->dmPelsHeight);
    else
        set_display_size(0, 0);
    return DISP_CHANGE_SUCCESSFUL;
}

BOOL WINAPI SystemParametersInfoA(UINT action, UINT, PVOID data, UINT)
{
    if (action == SPI_GETSCREENSAVEACTIVE)
        *(BOOL *)data = FALSE;
    return TRUE;
}

/* Returns whether the window was visible before, as on the platform. */
BOOL WINAPI ShowWindow(HWND handle, int)
{
    canvas_window *canvas = canvas_of(desktop::find(handle));
    if (!canvas)
        return FALSE;
    bool was_shown = canvas->shown;
    canvas->shown = true;
    show_canvas(id_of(handle));
    return was_shown;
}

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
    state.focus = desktop::find(window) ? window : nullptr;
    return previous;
}

BOOL WINAPI WaitMessage(void)
{
    MSG message;
    while (!PeekMessageA(&message, NULL, 0, 0, 0))
        wait_for_input();
    return TRUE;
}

int WINAPI MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT)
{
    show_message(caption ? caption : "Error", text ? text : "");
    return IDOK;
}

} // extern "C"

/* The program's start, as the platform's run-time start-up has it: WinMain's result is the
   exit status. */
int main()
{
    listen_to_page();
    ExitProcess((UINT)WinMain(GetModuleHandleA(NULL), NULL, (LPSTR) "", SW_SHOW));
}
