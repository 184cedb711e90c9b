/*
 * Emulates the WGL context layer over a back end. Contexts are records in a map, keyed by handles
 * from desktop::new_handle; each holds the back end's native context, the format of the window it
 * was made for and its drawing state. wglMakeCurrent and SwapBuffers both pass through
 * follow_drawing_size, which starts a context's drawing the first time it is made current and
 * rescales it when the drawing buffer changes size. The current context and window are shared
 * state, cleared by make_none_current whenever the back end's context is released.
 */
#include "wgl.h"

#include "back_end.h"
#include "drawing.h"

#include <string.h>

#include <iterator>
#include <map>

// Attribute names of the ARB pixel format and multisample extensions, defined here for the list
// that choose_pixel_format reads.
#define WGL_COLOR_BITS_ARB 0x2014
#define WGL_DEPTH_BITS_ARB 0x2022
#define WGL_STENCIL_BITS_ARB 0x2023
#define WGL_SAMPLE_BUFFERS_ARB 0x2041
#define WGL_SAMPLES_ARB 0x2042

namespace {

struct context_record {
    void *native;
    int format;                     /* of the window it was made for */
    // False in a new record; follow_drawing_size sets it the first time the context is made
    // current.
    bool started;                   /* made current once */
    drawing::frame_drawing drawing; /* its frame on its drawing buffer */
};

struct wgl_state {
    std::map<HGLRC, context_record> contexts;
    HGLRC current;
    HWND current_window;
};

wgl_state state;

const platform::back_end &back_end = platform::this_back_end;

// Five formats with the present table: format 1 has 0 samples, and format 5 has 16.
const int FORMAT_COUNT = (int)std::size(wgl::FORMAT_SAMPLES);

bool offered(int format)
{
    // For a number out of range, samples_of gives -1 and the check stops there, without asking the
    // back end.
    return wgl::samples_of(format) >= 0 && back_end.offers_samples(wgl::samples_of(format));
}

void make_none_current()
{
    state.current = nullptr;
    state.current_window = nullptr;
    drawing::select(nullptr);
}

/* The back end's current context is the caller's again, or none. */
void restore_current()
{
    desktop::window *window = desktop::find(state.current_window);
    // If the saved window has gone, or the back end will not make the saved context current again,
    // nothing is left current on either side.
    if (!window || !back_end.make_current(window, state.contexts[state.current].native)) {
        back_end.make_current(nullptr, nullptr);
        make_none_current();
    }
}

/* The context now current follows its drawing buffer: started at its first make-current, its
   boxes given again when the buffer has changed size. The back end has bound the window: the
   program's own framebuffers are bound again. */
void follow_drawing_size(context_record &context, const desktop::window &window)
{
    int width, height;
    // The drawing size is read from the back end each time, while window.width and height stay the
    // program's frame.
    back_end.drawing_size(context.native, &width, &height);
    if (!context.started) {
        // Back ends without window_framebuffer give 0, the default framebuffer.
        unsigned framebuffer =
            back_end.window_framebuffer ? back_end.window_framebuffer(context.native) : 0;
        drawing::start(context.drawing, context.native, framebuffer, window.width, window.height,
                       width, height);
        context.started = true;
        return;
    }
    // select comes before resize, so the resize applies to this context's drawing. For example, a
    // context started at 640x480 on 1280x960 whose buffer is now 1920x1440 is resized; an
    // unchanged size only rebinds.
    drawing::select(&context.drawing);
    if (width != context.drawing.width || height != context.drawing.height)
        drawing::resize(width, height);
    drawing::bind_program_framebuffers();
}

const char *WINAPI get_extensions_string(HDC)
{
    // The extension names under which programs look up the ARB entries that wglGetProcAddress
    // hands out.
    return "WGL_ARB_extensions_string WGL_ARB_pixel_format WGL_ARB_multisample";
}

BOOL WINAPI get_pixel_format_attributes(HDC, int, int, UINT, const int *, void *)
{
    // Every parameter is ignored, and every query fails.
    return FALSE;
}

/* Whether every format has at least the bits asked of that attribute. */
bool bits_offered(int attribute, int bits)
{
    // Attributes not in this list pass whatever bits they ask. For example, WGL_DEPTH_BITS_ARB 32
    // fails against 24, so choose_pixel_format then lists no format.
    static const struct {
        int attribute, bits;
    } format_bits[] = {
        {WGL_COLOR_BITS_ARB, wgl::COLOR_BITS},
        {WGL_DEPTH_BITS_ARB, wgl::DEPTH_BITS},
        {WGL_STENCIL_BITS_ARB, wgl::STENCIL_BITS},
    };
    for (const auto &kept : format_bits)
        if (kept.attribute == attribute)
            return bits <= kept.bits;
    return true;
}

BOOL WINAPI choose_pixel_format(HDC, const int *int_attributes, const FLOAT *, UINT max_formats,
                                int *formats, UINT *count)
{
    int sample_buffers = 0, samples = 0;
    bool bits = true;
    // Attributes come in name-value pairs ended by a zero name; a null list asks nothing, so every
    // offered format is listed.
    for (int i = 0; int_attributes && int_attributes[i]; i += 2) {
        if (int_attributes[i] == WGL_SAMPLE_BUFFERS_ARB)
            sample_buffers = int_attributes[i + 1];
        if (int_attributes[i] == WGL_SAMPLES_ARB)
            samples = int_attributes[i + 1];
        bits &= bits_offered(int_attributes[i], int_attributes[i + 1]);
    }
    // WGL_SAMPLES_ARB counts only when WGL_SAMPLE_BUFFERS_ARB is nonzero: samples 4 on its own
    // asks for 0, and format 1 comes first.
    int wanted = sample_buffers ? samples : 0;
    *count = 0;
    // Formats are visited in ascending number, so the list runs fewest samples first. With sample
    // buffers 1 and samples 4, and every format offered, it gives 3, 4, 5, cut to max_formats. An
    // empty list still returns TRUE.
    for (int format = 1; bits && format <= FORMAT_COUNT && *count < max_formats; ++format)
        if (wgl::samples_of(format) >= wanted && offered(format))
            formats[(*count)++] = format;
    return TRUE;
}

} // namespace

int wgl::samples_of(int format)
{
    // Numbers are 1-based: format 3 gives FORMAT_SAMPLES[2], which is 4, while 0 and 6 give -1.
    return format >= 1 && format <= FORMAT_COUNT ? FORMAT_SAMPLES[format - 1] : -1;
}

HWND wgl::current_window()
{
    return state.current_window;
}

void *wgl::current_context()
{
    // state.current is only ever set to a handle already in the map, so the lookup finds its
    // record.
    return state.current ? state.contexts[state.current].native : nullptr;
}

/* NOTE: the context is released before its window goes, as GLFW and SDL do above their
   drivers: no back end has to keep a context current on a window it no longer has. */
void wgl::forget_window(HWND window)
{
    // Only the current window matters; a window with no current context needs nothing here.
    if (state.current_window == window) {
        back_end.make_current(nullptr, nullptr);
        make_none_current();
    }
}

extern "C" {

int WINAPI ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR *)
{
    // Any window gets format 1, the plain one, whatever the descriptor asks; a device context of
    // no known window gets 0.
    return desktop::find(dc) ? 1 : 0;
}

BOOL WINAPI SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR *)
{
    desktop::window *window = desktop::find(dc);
    // A window's format is set once, so a second call fails even with the same number; a format
    // that is not offered fails before the back end is asked.
    if (!window || window->format || !offered(format))
        return FALSE;
    // set_pixel_format is optional in a back end; without it, the format is only recorded.
    if (back_end.set_pixel_format && !back_end.set_pixel_format(*window, wgl::samples_of(format)))
        return FALSE;
    window->format = format;
    return TRUE;
}

HGLRC WINAPI wglCreateContext(HDC dc)
{
    desktop::window *window = desktop::find(dc);
    if (!window || !window->format)
        return NULL;
    void *native = back_end.create_context(*window, wgl::samples_of(window->format));
    // create_context may leave the back end's own context current, so the caller's is put back
    // before anything else, even when creation failed.
    restore_current();
    if (!native)
        return NULL;
    // The handle comes from desktop::new_handle, so the program never holds the back end's native
    // pointer.
    HGLRC handle = (HGLRC)desktop::new_handle();
    // Not started yet; the first wglMakeCurrent starts its drawing.
    state.contexts[handle] = {native, window->format, false, {}};
    return handle;
}

BOOL WINAPI wglMakeCurrent(HDC dc, HGLRC handle)
{
    // The current context is dropped before any check, so each failure below leaves none current.
    // A null handle only releases the back end's context.
    make_none_current();
    if (!handle)
        return back_end.make_current(nullptr, nullptr);
    desktop::window *window = desktop::find(dc);
    auto found = state.contexts.find(handle);
    // A context is refused on a window of another format, and also when the back end will not make
    // it current.
    if (!window || found == state.contexts.end() || window->format != found->second.format ||
        !back_end.make_current(window, found->second.native))
        return FALSE;
    state.current = handle;
    state.current_window = window->handle;
    follow_drawing_size(found->second, *window);
    return TRUE;
}

BOOL WINAPI wglDeleteContext(HGLRC handle)
{
    auto found = state.contexts.find(handle);
    if (found == state.contexts.end())
        return FALSE;
    // A current context is released first, so the back end never deletes one that is still
    // current.
    if (state.current == handle) {
        back_end.make_current(nullptr, nullptr);
        make_none_current();
    }
    back_end.delete_context(found->second.native);
    state.contexts.erase(found);
    return TRUE;
}

PROC WINAPI wglGetProcAddress(LPCSTR name)
{
    static const struct {
        const char *name;
        void (*entry)(void);
    } entries[] = {
        {"wglGetExtensionsStringARB", (void (*)(void))get_extensions_string},
        {"wglGetPixelFormatAttribivARB", (void (*)(void))get_pixel_format_attributes},
        {"wglGetPixelFormatAttribfvARB", (void (*)(void))get_pixel_format_attributes},
        {"wglChoosePixelFormatARB", (void (*)(void))choose_pixel_format},
    };
    for (const auto &entry : entries)
        if (strcmp(entry.name, name) == 0)
            return (PROC)entry.entry;
    // Names outside the ARB list go to the back end only while a context is current, and
    // drawing::entry_point decides what is handed out for the back end's address; with none
    // current, the result is NULL.
    return state.current ? (PROC)drawing::entry_point(name, back_end.get_proc_address(name)) : NULL;
}

HGLRC WINAPI wglGetCurrentContext(void)
{
    return state.current;
}

HDC WINAPI wglGetCurrentDC(void)
{
    // The current window's handle is given as its device context, the same value that
    // desktop::find(dc) accepts.
    return (HDC)state.current_window;
}

BOOL WINAPI SwapBuffers(HDC dc)
{
    desktop::window *window = desktop::find(dc);
    if (!window || !state.current || state.current_window != window->handle)
        return FALSE;
    context_record &context = state.contexts[state.current];
    // The window is bound for the back end's present; if the present fails, the program's
    // framebuffers are bound again so its drawing carries on where it was.
    drawing::bind_window();
    if (!back_end.present(*window, context.native)) {
        drawing::bind_program_framebuffers();
        return FALSE;
    }
    // After a present the drawing buffer may have a new size; following it also binds the
    // program's framebuffers again.
    follow_drawing_size(context, *window);
    return TRUE;
}

} // extern "C"
