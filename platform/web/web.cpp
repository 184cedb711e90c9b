/* Display mode, canvases, contexts and presentation, the clock and the process. */
#include "web.h"

#include <EGL/egl.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <stdio.h>

#include "wgl_arb.h"

namespace {

using web::canvas_of;
using web::canvas_window;

struct web_state {
    int cursor_count;       /* ShowCursor's: the cursor is hidden over the display below 0 */
    EGLDisplay display;
    EGLSurface surface;
    HGLRC context;          /* the emulation keeps one context at a time */
    HWND context_window;    /* the window whose canvas the context draws on */
    HGLRC current;
};

web_state state;

EM_JS(void, make_canvas, (const char *id, int width, int height), {
    var canvas = document.createElement('canvas');
    canvas.id = UTF8ToString(id);
    canvas.width = width;
    canvas.height = height;
    canvas.hidden = true;
    Module.display.appendChild(canvas);
});

EM_JS(void, remove_canvas, (const char *id), {
    var canvas = document.getElementById(UTF8ToString(id));
    if (canvas)
        canvas.remove();
});

EM_JS(void, show_canvas, (const char *id), {
    document.getElementById(UTF8ToString(id)).hidden = false;
});

/* NOTE: Emscripten's EGL makes its context on Module.canvas, whatever surface it is given. */
EM_JS(void, select_canvas, (const char *id), {
    Module.canvas = document.getElementById(UTF8ToString(id));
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

int id_of(HWND window)
{
    return (int)(uintptr_t)window;
}

/* The canvas's element id: its selector without the '#'. */
const char *element_id(const canvas_window *canvas)
{
    return canvas->selector + 1;
}

void forget_window(desktop::window &window)
{
    web::stop_listening(window);
    canvas_window *canvas = canvas_of(&window);
    if (!canvas)
        return;
    remove_canvas(element_id(canvas));
    delete canvas;
}

/* No native events to pump: the page's handlers post input as it comes. */
struct hook_installer {
    hook_installer() { desktop::set_hooks({nullptr, forget_window}); }
} installer;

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

} // namespace

web::canvas_window *web::canvas_of(const desktop::window *window)
{
    return window ? (canvas_window *)window->native : nullptr;
}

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

int WINAPI ShowCursor(BOOL show)
{
    state.cursor_count += show ? 1 : -1;
    set_cursor_hidden(state.cursor_count < 0);
    return state.cursor_count;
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
    show_canvas(element_id(canvas));
    return was_shown;
}

int WINAPI MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT)
{
    show_message(caption ? caption : "Error", text ? text : "");
    return IDOK;
}

int WINAPI ChoosePixelFormat(HDC, const PIXELFORMATDESCRIPTOR *) { return wgl_arb::PLAIN_FORMAT; }

/* The window's canvas is made here, once its format is known. */
BOOL WINAPI SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR *)
{
    desktop::window *window = desktop::find(dc);
    if (!window || window->native ||
        (format != wgl_arb::PLAIN_FORMAT && format != wgl_arb::MULTISAMPLED_FORMAT))
        return FALSE;
    canvas_window *canvas = new canvas_window{format, false, {}};
    snprintf(canvas->selector, sizeof canvas->selector, "#window-%d", id_of(window->handle));
    window->native = canvas;
    make_canvas(element_id(canvas), window->width, window->height);
    web::listen_to_canvas(*window);
    return TRUE;
}

/* Null when the browser has no WebGL, or while another context exists. */
HGLRC WINAPI wglCreateContext(HDC dc)
{
    desktop::window *window = desktop::find(dc);
    canvas_window *canvas = canvas_of(window);
    if (!canvas || state.context || !initialise_egl())
        return NULL;
    EGLint samples = canvas->format == wgl_arb::MULTISAMPLED_FORMAT ? wgl_arb::SAMPLES : 0;
    const EGLint config_attributes[] = {EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                                        EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8,
                                        EGL_SAMPLE_BUFFERS, samples ? 1 : 0, EGL_SAMPLES, samples,
                                        EGL_NONE};
    const EGLint context_attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    if (!eglChooseConfig(state.display, config_attributes, &config, 1, &count) || count < 1)
        return NULL;
    select_canvas(element_id(canvas));
    EGLContext context = eglCreateContext(state.display, config, EGL_NO_CONTEXT, context_attributes);
    if (context == EGL_NO_CONTEXT)
        return NULL;
    state.surface = eglCreateWindowSurface(state.display, config, 0, nullptr);
    state.context = (HGLRC)context;
    state.context_window = window->handle;
    return state.context;
}

/* A context draws only on the canvas it was made on. */
BOOL WINAPI wglMakeCurrent(HDC dc, HGLRC context)
{
    if (!context) {
        state.current = NULL;
        return eglMakeCurrent(state.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    if (context != state.context || (HWND)dc != state.context_window ||
        !eglMakeCurrent(state.display, state.surface, state.surface, (EGLContext)context))
        return FALSE;
    state.current = context;
    return TRUE;
}

BOOL WINAPI wglDeleteContext(HGLRC context)
{
    if (!context || context != state.context)
        return FALSE;
    if (state.current == context)
        wglMakeCurrent(NULL, NULL);
    eglDestroyContext(state.display, (EGLContext)context);
    state.context = NULL;
    state.context_window = nullptr;
    return TRUE;
}

PROC WINAPI wglGetProcAddress(LPCSTR name)
{
    return wgl_arb::entry_point(name);
}

/* The browser shows a WebGL frame once the program gives control back. */
BOOL WINAPI SwapBuffers(HDC dc)
{
    if (!state.current || (HWND)dc != state.context_window)
        return FALSE;
    wait_for_animation_frame();
    return TRUE;
}

} // extern "C"

/* The program's start, as the platform's run-time start-up has it: WinMain's result is the
   exit status. */
int main()
{
    web::listen_to_page();
    ExitProcess((UINT)WinMain(GetModuleHandleA(NULL), NULL, (LPSTR) "", SW_SHOW));
}
