/* Display mode, canvases, contexts and presentation, the clock and the process. */
#include "web.h"

#include <EGL/egl.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <stdio.h>
#include <string.h>

#include "back_end.h"
#include "es.h"
#include "fixed_function.h"
#include "frame_fit.h"

namespace {

using web::canvas_of;
using web::canvas_window;

/* Browsers give WebGL's antialiasing with this many samples. */
const int SAMPLES = 4;

struct web_state {
    EGLDisplay display;
    bool context_made;      /* the layer keeps one context at a time */
};

/* A WebGL context and the canvas it draws on. */
struct context_record {
    EGLContext egl;
    EGLSurface surface;
    HWND window;
    bool started;         /* the layer has been started on it */
    web::frame_copy read; /* the frame as the program's reads see it */
};

web_state state;

/* The page lays the canvas out for its frame's size and says at which size it shows it, which
   its drawing buffer takes. */
EM_JS(void, make_canvas, (const char *id, int width, int height, int hidden), {
    var canvas = document.createElement('canvas');
    canvas.id = UTF8ToString(id);
    canvas.dataset.frameWidth = width;
    canvas.dataset.frameHeight = height;
    canvas.hidden = !!hidden;
    Module.display.appendChild(canvas);
    Module.fitCanvas(canvas);
    canvas.width = canvas.drawingSize[0];
    canvas.height = canvas.drawingSize[1];
});

/* Gives the canvas's drawing buffer the size in device pixels at which the page shows it (the
   page's fitCanvas keeps it in canvas.drawingSize). NOTE: setting a canvas's size clears it,
   even to the size it has. */
EM_JS(void, follow_shown_size, (const char *id), {
    var canvas = document.getElementById(UTF8ToString(id));
    var size = canvas.drawingSize;
    if (canvas.width != size[0] || canvas.height != size[1]) {
        canvas.width = size[0];
        canvas.height = size[1];
    }
});

EM_JS(void, remove_canvas, (const char *id), {
    var canvas = document.getElementById(UTF8ToString(id));
    if (canvas)
        canvas.remove();
});

EM_JS(void, set_canvas_hidden, (const char *id, int hidden), {
    document.getElementById(UTF8ToString(id)).hidden = !!hidden;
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

/* A window shows as its canvas, once it has one. */
void show_window(desktop::window &window, bool shown)
{
    if (const canvas_window *canvas = canvas_of(&window))
        set_canvas_hidden(element_id(canvas), !shown);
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

/* The window's canvas is made here, once its format is known; a window shown before then
   shows it at once. */
bool make_canvas_window(desktop::window &window, int)
{
    canvas_window *canvas = new canvas_window{};
    snprintf(canvas->selector, sizeof canvas->selector, "#window-%d", id_of(window.handle));
    window.native = canvas;
    make_canvas(element_id(canvas), window.width, window.height, !window.visible);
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
    const EGLint context_attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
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
    return new context_record{context, surface, window.handle, false, {}};
}

/* WebGL's own calls, which the layer draws with, under the names by which the browser's library
   gives them: their OpenGL names are the layer's on the page. NOTE: only these, so that the page
   carries only the WebGL calls that the layer makes. */
extern "C" {
#define WEBGL_DECLARE(type, name, parameters) type emscripten_gl##name parameters;
ES_CALLS(WEBGL_DECLARE)
#undef WEBGL_DECLARE
}

void *webgl_call(const char *name)
{
#define WEBGL_NAMED(type, call, parameters)                                                        \
    if (!strcmp(name, "gl" #call))                                                                 \
        return (void *)&emscripten_gl##call;
    ES_CALLS(WEBGL_NAMED)
#undef WEBGL_NAMED
    return nullptr;
}

/* A context draws only on the canvas it was made on; the layer starts afresh on each new
   context, the one context there is. */
bool make_current(desktop::window *window, void *native)
{
    if (!window)
        return eglMakeCurrent(state.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    context_record &context = *(context_record *)native;
    if (window->handle != context.window ||
        !eglMakeCurrent(state.display, context.surface, context.surface, context.egl))
        return false;
    if (!context.started)
        context.started = fixed_function::start(webgl_call);
    return context.started;
}

/* The size of the drawing buffer of the context's canvas, asked only while the context is
   current: its window is live. */
void drawing_size(void *native, int *width, int *height)
{
    const context_record &context = *(const context_record *)native;
    emscripten_get_canvas_element_size(canvas_of(desktop::find(context.window))->selector, width,
                                       height);
}

bool begin_read(void *native, int frame_width, int frame_height)
{
    context_record &context = *(context_record *)native;
    int width, height;
    drawing_size(native, &width, &height);
    return web::begin_frame_read(context.read, width, height, frame_width, frame_height);
}

void end_read(void *)
{
    web::end_frame_read();
}

/* The browser shows a WebGL frame once the program gives control back. NOTE: the drawing buffer
   takes a new size only here, where the next frame begins, so that no frame is drawn half at one
   size and half at another; setting its size clears it, and the frame is drawn whole before the
   browser shows it. */
bool present(desktop::window &window, void *)
{
    wait_for_animation_frame();
    follow_shown_size(element_id(canvas_of(&window)));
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

void *get_proc_address(const char *name)
{
    return (void *)fixed_function::entry_point(name);
}

} // namespace

/* No native events to pump: the page's handlers post input as it comes. Raising a window and
   giving it the keyboard have nothing native to do: the page is the one window there is, and its
   keys are heard on the whole document. */
const platform::back_end platform::this_back_end = {
    .pump = nullptr,
    .show_window = show_window,
    .raise_window = nullptr,
    .focus_window = nullptr,
    .forget_window = forget_window,
    .show_cursor = show_cursor,
    .offers_samples = offers_samples,
    .set_pixel_format = make_canvas_window,
    .create_context = create_context,
    .make_current = make_current,
    .window_framebuffer = nullptr,
    .drawing_size = drawing_size,
    .begin_frame_read = begin_read,
    .end_frame_read = end_read,
    .present = present,
    .delete_context = delete_context,
    .get_proc_address = get_proc_address,
};

web::canvas_window *web::canvas_of(const desktop::window *window)
{
    return window ? (canvas_window *)window->native : nullptr;
}

extern "C" {

/* The size at which the page's full screen shows a frame (page.html's fitCanvas): the fit of
   every back end. */
EMSCRIPTEN_KEEPALIVE int web_fitted_width(int width, int height, int outer_width, int outer_height)
{
    return fit_frame(width, height, outer_width, outer_height).width;
}

EMSCRIPTEN_KEEPALIVE int web_fitted_height(int width, int height, int outer_width, int outer_height)
{
    return fit_frame(width, height, outer_width, outer_height).height;
}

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

int WINAPI MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT)
{
    show_message(caption ? caption : "Error", text ? text : "");
    return IDOK;
}

} // extern "C"
