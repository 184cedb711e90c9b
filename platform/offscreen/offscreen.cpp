#include "offscreen.h"

#include "desktop.h"
#include "resolved_framebuffer.h"
#include "wgl_arb.h"

#include <GL/osmesa.h>
#include <stdio.h>
#include <stdlib.h>

#include <map>
#include <vector>

namespace {

/* Pixel formats on offer: one plain, one with 4 samples per pixel. */
using wgl_arb::PLAIN_FORMAT;
using wgl_arb::MULTISAMPLED_FORMAT;
using wgl_arb::SAMPLES;

/* NOTE: the clock starts away from zero, as a machine's tick count does, so that nothing can
   pass by taking a tick of 0 for the start. */
const DWORD FIRST_TICK = 0x10000;

/* What this back end hangs on a desktop window. */
struct window_record {
    int format;
    std::vector<unsigned char> colour; /* OSMesa's own buffer, unused while multisampling */
};

struct context_record {
    OSMesaContext mesa;
    resolved_framebuffer samples; /* a multisampled window's; its drawn framebuffer 0 otherwise */
};

struct offscreen_state {
    std::map<HGLRC, context_record> contexts;
    HGLRC current = nullptr;
    HWND current_window = nullptr;
    offscreen::display_mode mode = {0, 0, 0};
    offscreen::frame_sink sink;
    DWORD tick = FIRST_TICK;
    std::vector<unsigned char> frame;
};

offscreen_state state;

/* The desktop window of a device context, with this back end's record made on first use. */
desktop::window *window_of(HDC dc)
{
    desktop::window *window = desktop::find(dc);
    if (window && !window->native)
        window->native = new window_record{0, {}};
    return window;
}

window_record &record_of(const desktop::window &window)
{
    return *(window_record *)window.native;
}

void forget_window(desktop::window &window)
{
    if (state.current_window == window.handle)
        state.current_window = nullptr;
    delete (window_record *)window.native;
}

/* No native events to pump: the program is the only source of messages. */
struct hook_installer {
    hook_installer() { desktop::set_hooks({nullptr, forget_window}); }
} installer;

} // namespace

void offscreen::set_frame_sink(frame_sink sink)
{
    state.sink = std::move(sink);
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
    fflush(NULL);
    exit((int)status);
}

LONG WINAPI ChangeDisplaySettingsA(DEVMODEA *mode, DWORD)
{
    state.mode = mode ? offscreen::display_mode{mode->dmPelsWidth, mode->dmPelsHeight, mode->dmBitsPerPel}
                      : offscreen::display_mode{0, 0, 0};
    return DISP_CHANGE_SUCCESSFUL;
}

int WINAPI ShowCursor(BOOL show) { return show ? 0 : -1; }

BOOL WINAPI SystemParametersInfoA(UINT action, UINT, PVOID data, UINT)
{
    if (action == SPI_GETSCREENSAVEACTIVE)
        *(BOOL *)data = FALSE;
    return TRUE;
}

BOOL WINAPI ShowWindow(HWND, int) { return FALSE; }
BOOL WINAPI SetForegroundWindow(HWND) { return TRUE; }
HWND WINAPI SetFocus(HWND) { return NULL; }
BOOL WINAPI WaitMessage(void) { return TRUE; }

int WINAPI MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT)
{
    fprintf(stderr, "%s: %s\n", caption, text);
    return 1;
}

int WINAPI ChoosePixelFormat(HDC, const PIXELFORMATDESCRIPTOR *) { return PLAIN_FORMAT; }

BOOL WINAPI SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR *)
{
    desktop::window *window = window_of(dc);
    if (!window || record_of(*window).format || (format != PLAIN_FORMAT && format != MULTISAMPLED_FORMAT))
        return FALSE;
    record_of(*window).format = format;
    return TRUE;
}

HGLRC WINAPI wglCreateContext(HDC dc)
{
    desktop::window *window = window_of(dc);
    if (!window || !record_of(*window).format)
        return NULL;
    const int attributes[] = {OSMESA_FORMAT, OSMESA_RGBA, OSMESA_DEPTH_BITS, 24,
                              OSMESA_STENCIL_BITS, 8, OSMESA_PROFILE, OSMESA_COMPAT_PROFILE, 0};
    OSMesaContext mesa = OSMesaCreateContextAttribs(attributes, NULL);
    if (!mesa)
        return NULL;
    HGLRC context = (HGLRC)desktop::new_handle();
    state.contexts[context] = {mesa, {}};
    return context;
}

BOOL WINAPI wglMakeCurrent(HDC dc, HGLRC handle)
{
    state.current = nullptr;
    state.current_window = nullptr;
    if (!handle)
        return OSMesaMakeCurrent(NULL, NULL, 0, 0, 0);
    desktop::window *window = window_of(dc);
    auto found = state.contexts.find(handle);
    if (!window || found == state.contexts.end())
        return FALSE;
    context_record &context = found->second;
    window_record &record = record_of(*window);
    record.colour.resize((size_t)window->width * window->height * 4);
    if (!OSMesaMakeCurrent(context.mesa, record.colour.data(), GL_UNSIGNED_BYTE, window->width,
                           window->height))
        return FALSE;
    /* NOTE: OSMesa reads rows top-down unless told otherwise; GL's bottom-up order is kept. */
    OSMesaPixelStore(OSMESA_Y_UP, 1);
    if (record.format == MULTISAMPLED_FORMAT && !context.samples.drawn &&
        !make_resolved_framebuffer(context.samples, window->width, window->height, SAMPLES)) {
        fprintf(stderr, "offscreen: no %d-sample framebuffer of %dx%d\n", SAMPLES, window->width,
                window->height);
        exit(3);
    }
    state.current = handle;
    state.current_window = (HWND)dc;
    return TRUE;
}

BOOL WINAPI wglDeleteContext(HGLRC handle)
{
    auto found = state.contexts.find(handle);
    if (found == state.contexts.end())
        return FALSE;
    OSMesaDestroyContext(found->second.mesa);
    state.contexts.erase(found);
    if (state.current == handle)
        state.current = nullptr;
    return TRUE;
}

PROC WINAPI wglGetProcAddress(LPCSTR name)
{
    return wgl_arb::entry_point(name);
}

/* Resolves the samples, reads the frame and hands it on; the program's drawing then goes on
   into the multisampled framebuffer. */
BOOL WINAPI SwapBuffers(HDC dc)
{
    desktop::window *window = window_of(dc);
    if (!window || !state.current || state.current_window != (HWND)dc)
        return FALSE;
    const context_record &context = state.contexts[state.current];
    int width = window->width, height = window->height;
    state.frame.resize((size_t)width * height * 4);
    if (context.samples.drawn)
        resolve_frame(context.samples);
    GLint alignment;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, state.frame.data());
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    if (context.samples.drawn)
        glBindFramebuffer(GL_FRAMEBUFFER, context.samples.drawn);

    offscreen::frame presented = {state.frame.data(), width, height, state.tick};
    state.tick = state.sink ? state.sink(presented) : state.tick + 17;
    return TRUE;
}

} // extern "C"
