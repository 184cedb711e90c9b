/* Display mode, canvases, contexts and presentation, the clock and the process. */
#include "web.h"

#include <EGL/egl.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <stdio.h>

#include "back_end.h"
#include "drawing_scale.h"

namespace {

using web::canvas_of;
using web::canvas_window;

/* Browsers give WebGL's antialiasing with this many samples. */
const int SAMPLES = 4;

struct web_state {
    EGLDisplay display;
    bool context_made;      /* the emulation keeps one context at a time */
};

/* A WebGL context and the canvas it draws on. */
struct context_record {
    EGLContext egl;
    EGLSurface surface;
    HWND window;
    bool started; /* made current once, which starts its drawing scale */
};

web_state state;

/* The page lays the canvas out for its frame's size and says at which size it shows it. */
EM_JS(void, make_canvas, (const char *id, int width, int height), {
    var canvas = document.createElement('canvas');
    canvas.id = UTF8ToString(id);
    canvas.dataset.frameWidth = width;
    canvas.dataset.frameHeight = height;
    canvas.width = width;
    canvas.height = height;
    canvas.hidden = true;
    Module.display.appendChild(canvas);
    Module.fitCanvas(canvas);
});

/* Gives the canvas's drawing buffer the size in device pixels at which the page shows it (the
   page's fitCanvas keeps it in canvas.drawingSize); returns whether that changed it. */
EM_JS(int, follow_shown_size, (const char *id), {
    var canvas = document.getElementById(UTF8ToString(id));
    var size = canvas.drawingSize;
    if (canvas.width == size[0] && canvas.height == size[1])
        return 0;
    canvas.width = size[0];
    canvas.height = size[1];
    return 1;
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

/* The size of the canvas's drawing buffer. */
void drawing_size(const canvas_window *canvas, int *width, int *height)
{
    emscripten_get_canvas_element_size(canvas->selector, width, height);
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
    make_canvas(element_id(canvas), window.width, window.height);
    web::listen_to_canvas(window);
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
    select_canvas(element_id(canvas_of(&window)));
    EGLContext context = eglCreateContext(state.display, config, EGL_NO_CONTEXT, context_attributes);
    if (context == EGL_NO_CONTEXT)
        return nullptr;
    EGLSurface surface = eglCreateWindowSurface(state.display, config, 0, nullptr);
    if (surface == EGL_NO_SURFACE) {
        eglDestroyContext(state.display, context);
        return nullptr;
    }
    state.context_made = true;
    return new context_record{context, surface, window.handle, false};
}

/* A context draws only on the canvas it was made on. */
bool make_current(desktop::window *window, void *native)
{
    if (!window)
        return eglMakeCurrent(state.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    context_record &context = *(context_record *)native;
    if (window->handle != context.window ||
        !eglMakeCurrent(state.display, context.surface, context.surface, context.egl))
        return false;
    if (!context.started) {
        const canvas_window *canvas = canvas_of(window);
        int width, height;
        follow_shown_size(element_id(canvas));
        drawing_size(canvas, &width, &height);
        drawing_scale::start(window->width, window->height, width, height);
        context.started = true;
    }
    return true;
}

/* The browser shows a WebGL frame once the program gives control back. NOTE: the drawing buffer
   takes a new size only here, where the next frame begins, so that no frame is drawn half at one
   size and half at another; setting its size clears it, and the frame is drawn whole before the
   browser shows it. */
bool present(desktop::window &window, void *)
{
    wait_for_animation_frame();
    const canvas_window *canvas = canvas_of(&window);
    if (follow_shown_size(element_id(canvas))) {
        int width, height;
        drawing_size(canvas, &width, &height);
        drawing_scale::resize(width, height);
    }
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

} // extern "C"
