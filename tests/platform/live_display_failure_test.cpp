/* The live back end where the display's calls fail: SDL's calls are wrapped by the linker
   (--wrap, tests/platform/CMakeLists.txt) so that a test makes one fail. Each test runs in a
   process of its own (gtest_filter), as a refused mode is remembered for the process.

   Where the display's bounds are unknown, the full-screen window is a window at its own size;
   where the display does not switch to the mode, the window is shown at its own size, and a
   later hold is drawn scaled at the desktop's mode (live.h). */
#include <windows.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop.h"
#include "live.h"

namespace {

bool bounds_fail, full_screen_fails, display_stays;

} // namespace

extern "C" {

int __real_SDL_GetDisplayBounds(int display, SDL_Rect *rect);
int __real_SDL_SetWindowFullscreen(SDL_Window *window, Uint32 flags);
int __real_SDL_GetCurrentDisplayMode(int display, SDL_DisplayMode *mode);

/* Failing, it leaves what an uninitialised rectangle might hold. */
int __wrap_SDL_GetDisplayBounds(int display, SDL_Rect *rect)
{
    if (!bounds_fail)
        return __real_SDL_GetDisplayBounds(display, rect);
    *rect = {-77777, -77777, -5, -5};
    return SDL_SetError("the test has no bounds");
}

int __wrap_SDL_SetWindowFullscreen(SDL_Window *window, Uint32 flags)
{
    if (full_screen_fails && flags == SDL_WINDOW_FULLSCREEN)
        return SDL_SetError("the test refuses the mode");
    return __real_SDL_SetWindowFullscreen(window, flags);
}

/* The display as it is before a switch: another size than any the test asks. */
int __wrap_SDL_GetCurrentDisplayMode(int display, SDL_DisplayMode *mode)
{
    int result = __real_SDL_GetCurrentDisplayMode(display, mode);
    if (display_stays && result == 0)
        mode->w = 1234;
    return result;
}

} // extern "C"

namespace {

LRESULT CALLBACK no_messages(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProcA(window, message, wparam, lparam);
}

void hold_mode()
{
    DEVMODEA mode = {};
    mode.dmPelsWidth = 640;
    mode.dmPelsHeight = 480;
    mode.dmBitsPerPel = 32;
    ASSERT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
}

/* A WS_POPUP window of 640x480 with a plain format, made while the mode is held. */
HWND full_screen_window()
{
    static bool registered;
    if (!registered) {
        WNDCLASSA window_class = {};
        window_class.lpfnWndProc = no_messages;
        window_class.lpszClassName = "display failures";
        registered = RegisterClassA(&window_class) != 0;
    }
    HWND window = CreateWindowExA(0, "display failures", "display failures", WS_POPUP, 0, 0, 640,
                                  480, NULL, NULL, NULL, NULL);
    PIXELFORMATDESCRIPTOR descriptor = {};
    EXPECT_TRUE(SetPixelFormat(GetDC(window), 1, &descriptor));
    return window;
}

live::native_window *native(HWND window)
{
    desktop::window *record = desktop::find(window);
    return record ? (live::native_window *)record->native : nullptr;
}

TEST(LiveDisplayFailures, WithoutTheDisplaysBoundsTheWindowIsShownAtItsOwnSize)
{
    hold_mode();
    bounds_fail = true;
    HWND window = full_screen_window();
    live::native_window *made = native(window);
    ASSERT_NE(made, nullptr);
    int width, height;
    SDL_GetWindowSize(made->sdl, &width, &height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    ShowWindow(window, SW_SHOW);
    EXPECT_EQ(SDL_GetWindowFlags(made->sdl) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_NE(SDL_GetWindowFlags(made->sdl) & SDL_WINDOW_SHOWN, 0u);
    DestroyWindow(window);
    ChangeDisplaySettingsA(NULL, 0);
}

/* The window shown at its own size; the next hold is drawn scaled, full screen at the
   desktop's mode. */
void expect_refused_mode_kept_away()
{
    hold_mode();
    HWND window = full_screen_window();
    live::native_window *made = native(window);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->scaled);
    ShowWindow(window, SW_SHOW);
    EXPECT_EQ(SDL_GetWindowFlags(made->sdl) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_NE(SDL_GetWindowFlags(made->sdl) & SDL_WINDOW_SHOWN, 0u);
    DestroyWindow(window);
    ChangeDisplaySettingsA(NULL, 0);

    hold_mode();
    window = full_screen_window();
    made = native(window);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->scaled) << "a later hold is drawn scaled";
    ShowWindow(window, SW_SHOW);
    EXPECT_EQ(SDL_GetWindowFlags(made->sdl) & SDL_WINDOW_FULLSCREEN_DESKTOP,
              (Uint32)SDL_WINDOW_FULLSCREEN_DESKTOP);
    DestroyWindow(window);
    ChangeDisplaySettingsA(NULL, 0);
}

TEST(LiveDisplayFailures, AModeThatSdlRefusesIsNotAskedForAgain)
{
    full_screen_fails = true;
    expect_refused_mode_kept_away();
}

TEST(LiveDisplayFailures, AModeThatTheDisplayDoesNotTakeIsNotAskedForAgain)
{
    display_stays = true;
    expect_refused_mode_kept_away();
}

} // namespace
