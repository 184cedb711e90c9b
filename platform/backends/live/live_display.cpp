/* Display mode, native windows, pixel formats, contexts and presentation. */
#include "live.h"
#include "back_end.h"
#include "frame_fit.h"
#include "frame_pacing.h"
#include "gl_functions.h"
#include "resolved_framebuffer.h"
#include "wgl.h"

#include <stdio.h>
#include <time.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

struct context_record {
    SDL_GLContext gl;
    resolved_framebuffer scaled; /* a scaled window's: the program draws into it */
    frame_rect shown;            /* where the frame is drawn on the window, at what size */
};

struct display_state {
    bool video_tried, video;
    bool mode_held;            /* from ChangeDisplaySettingsA(mode) to ChangeDisplaySettingsA(NULL) */
    bool mode_scaled;          /* the display has no such mode, or its own is kept */
    bool desktop_mode_kept;    /* the player's choice: no mode is ever switched to */
    bool mode_switch_failed;   /* the display did not switch once: it is not asked again */
    SDL_DisplayMode mode;      /* the display's own, when it has it */
    int desktop_refresh_rate;  /* 0 where the display does not say */
    std::map<int, bool> samples_offered; /* whether the driver has formats with that many */
    std::vector<HWND> shown;   /* the windows shown, in the order they were shown */
    frame_pacer pacer;
};

display_state state;

live::native_window *native_of(const desktop::window *window)
{
    return window ? (live::native_window *)window->native : nullptr;
}

/* Kept for the signal handler too, after the window shows and before it hides (live.h). */
void set_shown(HWND handle, bool shown)
{
    std::erase(state.shown, handle);
    if (shown)
        state.shown.push_back(handle);
    live::set_windows_shown((int)state.shown.size());
}

void forget_window(desktop::window &window)
{
    live::native_window *native = native_of(&window);
    if (native)
        SDL_DestroyWindow(native->sdl);
    set_shown(window.handle, false);
    delete native;
}

/* Whether the display offers width x height, into `mode` when it does. NOTE: X displays keep
   24 bits of colour in 32-bit pixels, which is what Windows calls 32 bits per pixel, so only
   the size is compared. */
bool find_display_mode(DWORD width, DWORD height, SDL_DisplayMode *mode)
{
    for (int i = 0; i < SDL_GetNumDisplayModes(0); ++i) {
        SDL_DisplayMode offered;
        if (SDL_GetDisplayMode(0, i, &offered) == 0 && offered.w == (int)width &&
            offered.h == (int)height) {
            *mode = offered;
            return true;
        }
    }
    return false;
}

/* The attributes of the next native window and context: those of the pixel formats on offer. */
void set_gl_attributes(int samples)
{
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
}

int current_samples()
{
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    return samples;
}

/* Whether the driver has a format with `samples` samples: SDL makes a window only on a format
   that has at least as many, and wglCreateContext checks the number the context really has.
   NOTE: a window alone, as a context more would cost a tenth of a second on a software driver. */
bool driver_has_samples(int samples)
{
    auto found = state.samples_offered.find(samples);
    if (found != state.samples_offered.end())
        return found->second;
    set_gl_attributes(samples);
    SDL_Window *probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (probe)
        SDL_DestroyWindow(probe);
    state.samples_offered[samples] = probe != nullptr;
    return probe != nullptr;
}

/* A plain format always; one with samples where the driver has it, which needs the display up
   to ask. */
bool offers_samples(int samples)
{
    return samples == 0 || (live::video_ready() && driver_has_samples(samples));
}

/* Resolves the frame, drawn at the size that fits the window, onto the window's own
   framebuffer, with black bars. NOTE:
   the bars are cleared with the program's scissor test and clear colour set aside and put
   back, so that its state is as it left it. */
void present_scaled(const context_record &context)
{
    const frame_rect &shown = context.shown;
    resolve_frame(context.scaled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);

    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, shown.width, shown.height, shown.x, shown.y, shown.x + shown.width,
                      shown.y + shown.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
}

void sleep_ns(long long wait)
{
    timespec pause = {(time_t)(wait / 1000000000), (long)(wait % 1000000000)};
    nanosleep(&pause, nullptr);
}

/* No events before SDL's video has started: there is nothing to ask for them. */
void pump_events()
{
    if (state.video)
        live::pump_events();
}

void show_cursor(bool shown)
{
    if (state.video)
        SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

/* The native window is made here, hidden, as its samples must be known before it exists. */
bool make_native_window(desktop::window &window, int samples)
{
    if (!live::video_ready())
        return false;
    bool full_screen = state.mode_held && (window.style & WS_POPUP);
    /* NOTE: without a window manager nothing places or sizes a full-screen window, so it is
       made where and as large as it will be; SDL would wait for a move or resize afterwards
       that nothing answers. */
    SDL_Rect bounds = {SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, window.width, window.height};
    SDL_Rect display;
    if (full_screen && SDL_GetDisplayBounds(0, &display) != 0) {
        fprintf(stderr, "SetPixelFormat: the display's bounds are unknown (%s): the window is "
                        "shown at its own size\n", SDL_GetError());
        full_screen = false;
    }
    bool scaled = full_screen && state.mode_scaled;
    if (full_screen) {
        bounds.x = display.x;
        bounds.y = display.y;
        if (scaled)
            bounds.w = display.w, bounds.h = display.h;
    }
    /* NOTE: nothing can be scaled onto a multisampled framebuffer: a scaled window's samples
       are in the framebuffer that the program draws into. */
    set_gl_attributes(scaled ? 0 : samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (!(window.style & WS_CAPTION))
        flags |= SDL_WINDOW_BORDERLESS;
    SDL_Window *sdl = SDL_CreateWindow(window.title.c_str(), bounds.x, bounds.y, bounds.w,
                                       bounds.h, flags);
    if (!sdl) {
        fprintf(stderr, "SetPixelFormat: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetWindowData(sdl, "desktop", window.handle);
    window.native = new live::native_window{sdl, full_screen, scaled};
    return true;
}

void *create_context(desktop::window &window, int samples)
{
    live::native_window *native = native_of(&window);
    set_gl_attributes(native->scaled ? 0 : samples);
    SDL_GLContext gl = SDL_GL_CreateContext(native->sdl);
    if (!gl) {
        fprintf(stderr, "wglCreateContext: %s\n", SDL_GetError());
        return nullptr;
    }
    context_record context = {gl, {}, {0, 0, window.width, window.height}};
    if (native->scaled) {
        int outer_width, outer_height;
        SDL_GL_GetDrawableSize(native->sdl, &outer_width, &outer_height);
        context.shown = fit_frame(window.width, window.height, outer_width, outer_height);
    }
    const char *failure = nullptr;
    if (native->scaled && !make_resolved_framebuffer(context.scaled, context.shown.width,
                                                     context.shown.height, samples))
        failure = "no framebuffer with that many samples to draw the frame in";
    else if (current_samples() != samples)
        failure = "the driver gave another number of samples";
    if (failure) {
        fprintf(stderr, "wglCreateContext: %d samples: %s (%d)\n", samples, failure,
                current_samples());
        SDL_GL_DeleteContext(gl);
        return nullptr;
    }
    return new context_record(context);
}

bool make_current(desktop::window *window, void *native_context)
{
    if (!window)
        return SDL_GL_MakeCurrent(nullptr, nullptr) == 0;
    live::native_window *native = native_of(window);
    context_record &context = *(context_record *)native_context;
    if (!native || SDL_GL_MakeCurrent(native->sdl, context.gl) != 0)
        return false;
    /* Where the driver cannot wait for the display, SwapBuffers paces itself all the same. */
    SDL_GL_SetSwapInterval(1);
    if (native->scaled)
        glBindFramebuffer(GL_FRAMEBUFFER, context.scaled.drawn);
    return true;
}

unsigned window_framebuffer(void *native_context)
{
    return ((const context_record *)native_context)->scaled.drawn;
}

void drawing_size(void *native_context, int *width, int *height)
{
    const context_record &context = *(const context_record *)native_context;
    *width = context.shown.width;
    *height = context.shown.height;
}

bool begin_read(void *native_context, int frame_width, int frame_height)
{
    return begin_frame_read(((context_record *)native_context)->scaled, frame_width, frame_height);
}

void end_read(void *native_context)
{
    end_frame_read(((context_record *)native_context)->scaled);
}

bool present(desktop::window &window, void *native_context)
{
    live::native_window *native = native_of(&window);
    const context_record &context = *(const context_record *)native_context;
    if (native->scaled)
        present_scaled(context);
    long long started = live::monotonic_ns();
    SDL_GL_SwapWindow(native->sdl);
    sleep_ns(pace_after_swap(state.pacer, started, live::monotonic_ns()));
    if (native->scaled)
        glBindFramebuffer(GL_FRAMEBUFFER, context.scaled.drawn);
    return true;
}

void delete_context(void *native_context)
{
    context_record *context = (context_record *)native_context;
    SDL_GL_DeleteContext(context->gl);
    delete context;
}

/* Shows a full-screen window at the mode held, and paces frames to its rate. NOTE: SDL
   switches the display only as a hidden window shows, and says nothing of a failure then: the
   display's mode is looked at afterwards. Where it did not switch, the window is shown at its
   own size and the display is not asked again (live.h). */
void show_full_screen(live::native_window &native)
{
    if (native.scaled) {
        /* Made as large as the display, it covers it even without full screen. */
        if (SDL_SetWindowFullscreen(native.sdl, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            fprintf(stderr, "ShowWindow: no full screen (%s)\n", SDL_GetError());
        SDL_ShowWindow(native.sdl);
        return;
    }
    std::string failure;
    if (SDL_SetWindowDisplayMode(native.sdl, &state.mode) != 0 ||
        SDL_SetWindowFullscreen(native.sdl, SDL_WINDOW_FULLSCREEN) != 0)
        failure = SDL_GetError();
    SDL_ShowWindow(native.sdl);
    SDL_DisplayMode current;
    if (failure.empty() && SDL_GetCurrentDisplayMode(0, &current) != 0)
        failure = SDL_GetError();
    else if (failure.empty() && (current.w != state.mode.w || current.h != state.mode.h))
        failure = "the display is at " + std::to_string(current.w) + "x" +
                  std::to_string(current.h);
    if (failure.empty()) {
        state.pacer.period_ns = frame_period_ns(state.mode.refresh_rate);
        return;
    }
    fprintf(stderr, "ShowWindow: the display did not switch to %dx%d (%s): the window is shown "
                    "at its own size\n", state.mode.w, state.mode.h, failure.c_str());
    SDL_SetWindowFullscreen(native.sdl, 0);
    native.full_screen = false;
    state.mode_switch_failed = true;
    state.mode_scaled = true;
}

/* A WS_POPUP window shown while the program holds a display mode covers the display. NOTE: the
   window counts as shown from before it shows until after it hides, while the display may be
   at its mode (live.h: the end of the process). */
void show_window(desktop::window &window, bool shown)
{
    live::native_window *native = native_of(&window);
    if (!native)
        return;
    if (!shown) {
        SDL_HideWindow(native->sdl);
        set_shown(window.handle, false);
        return;
    }
    set_shown(window.handle, true);
    if (state.mode_held && native->full_screen)
        show_full_screen(*native);
    else
        SDL_ShowWindow(native->sdl);
}

void raise_window(desktop::window &window)
{
    if (live::native_window *native = native_of(&window))
        SDL_RaiseWindow(native->sdl);
}

/* NOTE: without a window manager nothing gives a new window the keyboard; it is asked for. */
void focus_window(desktop::window &window)
{
    if (live::native_window *native = native_of(&window))
        SDL_SetWindowInputFocus(native->sdl);
}

void *get_proc_address(const char *name)
{
    return gl_function_exists(name) ? SDL_GL_GetProcAddress(name) : nullptr;
}

} // namespace

const platform::back_end platform::this_back_end = {
    .pump = pump_events,
    .show_window = show_window,
    .raise_window = raise_window,
    .focus_window = focus_window,
    .forget_window = forget_window,
    .show_cursor = show_cursor,
    .offers_samples = offers_samples,
    .set_pixel_format = make_native_window,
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

bool live::video_ready()
{
    if (state.video_tried)
        return state.video;
    state.video_tried = true;
    /* NOTE: SDL switches the screen saver off when its video starts; it stays as the user has
       it until the program asks. The last window's close button is a close request like any
       other, not the end of the process. Without a display SDL would fall back on drivers that
       show nothing (offscreen, dummy), and the demo would play unseen: only those that show
       are tried, unless SDL_VIDEODRIVER names another. */
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    /* NOTE: SDL's own handlers of SIGINT and SIGTERM would only queue an event, which nothing
       reads while no window is shown; the back end's own take their place (live.h). */
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    state.video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!state.video) {
        fprintf(stderr, "No display: %s\n", SDL_GetError());
        return false;
    }
    live::listen_for_end_signals();
    SDL_DisplayMode desktop_mode;
    if (SDL_GetDesktopDisplayMode(0, &desktop_mode) == 0)
        state.desktop_refresh_rate = desktop_mode.refresh_rate;
    state.pacer.period_ns = frame_period_ns(state.desktop_refresh_rate);
    return true;
}

void live::keep_desktop_mode()
{
    state.desktop_mode_kept = true;
}

desktop::window *live::window_of(Uint32 sdl_window_id)
{
    SDL_Window *sdl = SDL_GetWindowFromID(sdl_window_id);
    return sdl ? desktop::find((HWND)SDL_GetWindowData(sdl, "desktop")) : nullptr;
}

desktop::window *live::shown_window()
{
    return state.shown.empty() ? nullptr : desktop::find(state.shown.back());
}

std::vector<HWND> live::shown_windows()
{
    return state.shown;
}

POINT live::client_point(const desktop::window &window, int x, int y)
{
    live::native_window *native = native_of(&window);
    if (!native || !native->scaled)
        return {x, y};
    int outer_width, outer_height;
    SDL_GetWindowSize(native->sdl, &outer_width, &outer_height);
    frame_rect shown = fit_frame(window.width, window.height, outer_width, outer_height);
    return frame_point(shown, window.width, window.height, x, y);
}

extern "C" {

LONG WINAPI ChangeDisplaySettingsA(DEVMODEA *mode, DWORD)
{
    if (!mode) {
        state.mode_held = false;
        state.pacer.period_ns = frame_period_ns(state.desktop_refresh_rate);
        return DISP_CHANGE_SUCCESSFUL;
    }
    if (!live::video_ready())
        return DISP_CHANGE_FAILED;
    state.mode_held = true;
    state.mode_scaled = state.desktop_mode_kept || state.mode_switch_failed ||
                        !find_display_mode(mode->dmPelsWidth, mode->dmPelsHeight, &state.mode);
    return DISP_CHANGE_SUCCESSFUL;
}

BOOL WINAPI SystemParametersInfoA(UINT action, UINT param, PVOID data, UINT)
{
    if (action == SPI_GETSCREENSAVEACTIVE)
        *(BOOL *)data = !state.video || SDL_IsScreenSaverEnabled();
    else if (action == SPI_SETSCREENSAVEACTIVE && state.video)
        param ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    return TRUE;
}

} // extern "C"
