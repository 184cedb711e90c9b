#include "offscreen.h"

#include "back_end.h"
#include "egl_devices.h"
#include "frame_fit.h"
#include "gl_functions.h"
#include "resolved_framebuffer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

/* NOTE: the frame read for the sink is the back end's own: not the program's glReadPixels,
   which reads the frame as the program drew it. */
extern "C" void __real_glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                                    GLenum type, GLvoid *pixels);

namespace {

/* NOTE: the clock starts away from zero, as a machine's tick count does, so that nothing can
   pass by taking a tick of 0 for the start. */
const DWORD FIRST_TICK = 0x10000;

/* The one multisampled format on offer besides the plain one. */
const int SAMPLES = 4;

struct context_record {
    EGLContext egl;
    int samples;
    resolved_framebuffer drawn; /* where the program draws: there is no window to draw on */
    bool started;               /* made current once */
    int output_width, output_height;
    frame_rect shown;           /* where the drawing goes in the output */
};

struct offscreen_state {
    offscreen::display_mode mode = {0, 0, 0};
    offscreen::frame_sink sink;
    DWORD tick = FIRST_TICK;
    int output_width, output_height; /* 0: the window's */
    std::vector<unsigned char> drawing, frame;
    bool frame_has_bars; /* painted, and only the drawing's rows written since */
    bool software;       /* Mesa's software device asked for */
    EGLDisplay display = EGL_NO_DISPLAY;
    std::string renderer;
};

offscreen_state state;

/* EGL's devices in the order it lists them, and each one's extension string. */
struct device_list {
    std::vector<EGLDeviceEXT> devices;
    std::vector<const char *> extensions;
};

device_list list_devices()
{
    auto query_devices = (PFNEGLQUERYDEVICESEXTPROC)eglGetProcAddress("eglQueryDevicesEXT");
    auto query_string = (PFNEGLQUERYDEVICESTRINGEXTPROC)eglGetProcAddress("eglQueryDeviceStringEXT");
    EGLint count = 0;
    if (!query_devices || !query_string || !query_devices(0, nullptr, &count))
        return {};
    device_list listed = {std::vector<EGLDeviceEXT>(count), {}};
    query_devices(count, listed.devices.data(), &count);
    for (EGLDeviceEXT device : listed.devices)
        listed.extensions.push_back(query_string(device, EGL_EXTENSIONS));
    return listed;
}

/* OpenGL's compatibility profile, which keeps the fixed-function calls of a Windows program. */
const EGLint CONTEXT_ATTRIBUTES[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                     EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};

/* NOTE: a device's display can start and still not make the back end's contexts: made with no
   configuration, current on no surface, of OpenGL's compatibility profile (a driver may offer
   OpenGL ES alone). A display that cannot is ended, for the next device to be tried. */
bool start_display(EGLDisplay display)
{
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return false;
    const char *extensions = eglQueryString(display, EGL_EXTENSIONS);
    EGLContext context = EGL_NO_CONTEXT;
    if (has_extension(extensions, "EGL_KHR_no_config_context") &&
        has_extension(extensions, "EGL_KHR_surfaceless_context") && eglBindAPI(EGL_OPENGL_API))
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, CONTEXT_ATTRIBUTES);
    if (context == EGL_NO_CONTEXT) {
        eglTerminate(display);
        return false;
    }
    eglDestroyContext(display, context);
    return true;
}

/* The display of the first device that makes the back end's contexts, once for the process:
   contexts come and go, the device stays. */
bool open_display()
{
    if (state.display != EGL_NO_DISPLAY)
        return true;
    auto platform_display =
        (PFNEGLGETPLATFORMDISPLAYEXTPROC)eglGetProcAddress("eglGetPlatformDisplayEXT");
    device_list listed = platform_display ? list_devices() : device_list{};
    auto start = [&](int device) {
        EGLDisplay display =
            platform_display(EGL_PLATFORM_DEVICE_EXT, listed.devices[device], nullptr);
        if (start_display(display))
            state.display = display;
        return state.display != EGL_NO_DISPLAY;
    };
    if (first_device_started(listed.extensions, state.software, start) >= 0)
        return true;
    fprintf(stderr, "wglCreateContext: no %sEGL device to draw with\n",
            state.software ? "software " : "");
    return false;
}

/* The first time a context is current: the size it draws at, and what it draws into. Without
   that framebuffer the context cannot be made current. */
bool start_drawing(context_record &context, const desktop::window &window)
{
    context.output_width = state.output_width ? state.output_width : window.width;
    context.output_height = state.output_height ? state.output_height : window.height;
    context.shown = fit_frame(window.width, window.height, context.output_width, context.output_height);
    if (!make_resolved_framebuffer(context.drawn, context.shown.width, context.shown.height,
                                   context.samples)) {
        fprintf(stderr, "wglMakeCurrent: no %d-sample framebuffer of %dx%d\n", context.samples,
                context.shown.width, context.shown.height);
        context.drawn = {};
        return false;
    }
    state.renderer = (const char *)glGetString(GL_RENDERER);
    context.started = true;
    return true;
}

bool offers_samples(int samples)
{
    return samples == 0 || samples == SAMPLES;
}

/* A context on no surface: the program draws into framebuffers of the back end's own. */
void *create_context(desktop::window &, int samples)
{
    if (!open_display() || !eglBindAPI(EGL_OPENGL_API))
        return nullptr;
    EGLContext egl =
        eglCreateContext(state.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, CONTEXT_ATTRIBUTES);
    return egl != EGL_NO_CONTEXT ? new context_record{egl, samples, {}, false, 0, 0, {}} : nullptr;
}

bool make_none_current()
{
    return state.display == EGL_NO_DISPLAY ||
           eglMakeCurrent(state.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool make_current(desktop::window *window, void *native)
{
    if (!window)
        return make_none_current();
    context_record &context = *(context_record *)native;
    if (!eglMakeCurrent(state.display, EGL_NO_SURFACE, EGL_NO_SURFACE, context.egl))
        return false;
    if (!context.started && !start_drawing(context, *window)) {
        make_none_current();
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, context.drawn.drawn);
    return true;
}

/* How the back end's read packs the frame: tightly, from its first pixel. */
const struct {
    GLenum name;
    GLint value;
} FRAME_PACKING[] = {
    {GL_PACK_ALIGNMENT, 1}, {GL_PACK_ROW_LENGTH, 0}, {GL_PACK_SKIP_PIXELS, 0}, {GL_PACK_SKIP_ROWS, 0},
};

/* NOTE: the program's pixel-store state and pack buffer are its own, set for its own reads: a
   row length or skips would take the back end's read past the end of the frame, a pack buffer
   would take it away from it. They are set aside and put back as they were. */
void read_frame(int width, int height, unsigned char *rgba)
{
    GLint program[std::size(FRAME_PACKING)], pack_buffer = 0;
    for (size_t i = 0; i < std::size(FRAME_PACKING); ++i) {
        glGetIntegerv(FRAME_PACKING[i].name, &program[i]);
        glPixelStorei(FRAME_PACKING[i].name, FRAME_PACKING[i].value);
    }
    glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &pack_buffer);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    __real_glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, pack_buffer);
    for (size_t i = 0; i < std::size(FRAME_PACKING); ++i)
        glPixelStorei(FRAME_PACKING[i].name, program[i]);
}

/* The drawing, read bottom row first, placed in a frame of the output's size with black bars.
   The bars are painted once, when the frame takes that size: only the drawing's rows change. */
void compose_frame(const context_record &context)
{
    const frame_rect &shown = context.shown;
    size_t row = (size_t)shown.width * 4, output_row = (size_t)context.output_width * 4;
    if (!state.frame_has_bars || state.frame.size() != output_row * context.output_height) {
        state.frame.assign(output_row * context.output_height, 0);
        for (size_t i = 3; i < state.frame.size(); i += 4)
            state.frame[i] = 255;
        state.frame_has_bars = true;
    }
    int bottom = context.output_height - shown.height - shown.y;
    for (int y = 0; y < shown.height; ++y)
        std::copy_n(&state.drawing[y * row], row, &state.frame[(bottom + y) * output_row + shown.x * 4]);
}

/* Resolves the samples, reads the frame and hands it on; the program's drawing then goes on
   into its framebuffer. */
bool present(desktop::window &, void *native)
{
    const context_record &context = *(const context_record *)native;
    const frame_rect &shown = context.shown;
    bool whole = shown.width == context.output_width && shown.height == context.output_height;
    std::vector<unsigned char> &read = whole ? state.frame : state.drawing;
    state.frame_has_bars &= !whole;
    read.resize((size_t)shown.width * shown.height * 4);
    resolve_frame(context.drawn);
    read_frame(shown.width, shown.height, read.data());
    glBindFramebuffer(GL_FRAMEBUFFER, context.drawn.drawn);
    if (!whole)
        compose_frame(context);

    offscreen::frame presented = {state.frame.data(), context.output_width, context.output_height,
                                  state.tick};
    state.tick = state.sink ? state.sink(presented) : state.tick + 17;
    return true;
}

void delete_context(void *native)
{
    context_record *context = (context_record *)native;
    eglDestroyContext(state.display, context->egl);
    delete context;
}

unsigned window_framebuffer(void *native)
{
    return ((const context_record *)native)->drawn.drawn;
}

void drawing_size(void *native, int *width, int *height)
{
    const context_record &context = *(const context_record *)native;
    *width = context.shown.width;
    *height = context.shown.height;
}

bool begin_read(void *native, int frame_width, int frame_height)
{
    return begin_frame_read(((context_record *)native)->drawn, frame_width, frame_height);
}

void end_read(void *native)
{
    end_frame_read(((context_record *)native)->drawn);
}

void *get_proc_address(const char *name)
{
    return gl_function_exists(name) ? (void *)eglGetProcAddress(name) : nullptr;
}

} // namespace

/* No native events to pump, and nothing shown: the program is the only source of messages. */
const platform::back_end platform::this_back_end = {
    .pump = nullptr,
    .show_window = nullptr,
    .raise_window = nullptr,
    .focus_window = nullptr,
    .forget_window = nullptr,
    .show_cursor = nullptr,
    .offers_samples = offers_samples,
    .set_pixel_format = nullptr,
    .create_context = create_context,
    .make_current = make_current,
    .window_framebuffer = window_framebuffer,
    .drawing_size = drawing_size,
    .begin_frame_read = begin_read,
    .end_frame_read = end_read,
    .present = present,
    .delete_context = delete_context,
    .get_proc_address = get_proc_address,
};

void offscreen::set_frame_sink(frame_sink sink)
{
    state.sink = std::move(sink);
}

void offscreen::set_output_size(int width, int height)
{
    state.output_width = width;
    state.output_height = height;
}

void offscreen::use_software_device()
{
    state.software = true;
}

const char *offscreen::renderer()
{
    return state.renderer.c_str();
}

offscreen::display_mode offscreen::current_display_mode()
{
    return state.mode;
}

extern "C" {

DWORD WINAPI GetTickCount(void) { return state.tick; }
void WINAPI Sleep(DWORD) {}

BOOL WINAPI QueryPerformanceFrequency(LARGE_INTEGER *frequency)
{
    frequency->QuadPart = 1000000;
    return TRUE;
}

BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER *count)
{
    count->QuadPart = (LONGLONG)state.tick * 1000;
    return TRUE;
}

void WINAPI ExitProcess(UINT status)
{
    if (state.sink)
        throw offscreen::process_exit{status};
    fflush(NULL);
    exit((int)status);
}

LONG WINAPI ChangeDisplaySettingsA(DEVMODEA *mode, DWORD)
{
    state.mode = mode ? offscreen::display_mode{mode->dmPelsWidth, mode->dmPelsHeight, mode->dmBitsPerPel}
                      : offscreen::display_mode{0, 0, 0};
    return DISP_CHANGE_SUCCESSFUL;
}

BOOL WINAPI SystemParametersInfoA(UINT action, UINT, PVOID data, UINT)
{
    if (action == SPI_GETSCREENSAVEACTIVE)
        *(BOOL *)data = FALSE;
    return TRUE;
}

BOOL WINAPI WaitMessage(void) { return TRUE; }

int WINAPI MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT)
{
    fprintf(stderr, "%s: %s\n", caption, text);
    return 1;
}

} // extern "C"
