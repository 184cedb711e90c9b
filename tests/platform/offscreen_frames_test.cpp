/* The offscreen back end's frames: each presented frame is the whole of what was drawn, even
   with the program's scissor test left on over part of it; without a frame sink the clock moves
   17 ms a frame. */
#include <windows.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "offscreen.h"

#define WGL_SAMPLE_BUFFERS_ARB 0x2041
#define WGL_SAMPLES_ARB 0x2042

namespace {

LRESULT CALLBACK no_messages(HWND, UINT, WPARAM, LPARAM) { return 0; }

using choose_format_function = BOOL(WINAPI *)(HDC, const int *, const FLOAT *, UINT, int *, UINT *);

const int WIDTH = 64, HEIGHT = 48;

void clear(float red, float green, float blue)
{
    glClearColor(red, green, blue, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

TEST(OffscreenFrames, ScissorLeftOnStillPresentsTheWholeFrame)
{
    WNDCLASSA window_class = {};
    window_class.lpfnWndProc = no_messages;
    window_class.lpszClassName = "offscreen frames";
    ASSERT_NE(RegisterClassA(&window_class), 0);
    HDC dc = GetDC(CreateWindowExA(0, window_class.lpszClassName, "", 0, 0, 0, WIDTH, HEIGHT,
                                   NULL, NULL, NULL, NULL));
    auto choose = (choose_format_function)(void (*)(void))wglGetProcAddress("wglChoosePixelFormatARB");
    const int attributes[] = {WGL_SAMPLE_BUFFERS_ARB, 1, WGL_SAMPLES_ARB, 4, 0};
    int format = 0;
    UINT count = 0;
    ASSERT_TRUE(choose(dc, attributes, nullptr, 1, &format, &count) && count == 1);
    PIXELFORMATDESCRIPTOR descriptor = {};
    ASSERT_TRUE(SetPixelFormat(dc, format, &descriptor));
    HGLRC context = wglCreateContext(dc);
    ASSERT_TRUE(wglMakeCurrent(dc, context));

    std::vector<unsigned char> last;
    offscreen::set_frame_sink([&](const offscreen::frame &frame) {
        last.assign(frame.rgba, frame.rgba + frame.width * frame.height * 4);
        return frame.tick + 17;
    });
    clear(0, 0, 1);
    ASSERT_TRUE(SwapBuffers(dc));
    /* Green everywhere, then red in the left half alone, the scissor test left on. */
    clear(0, 1, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, WIDTH / 2, HEIGHT);
    clear(1, 0, 0);
    ASSERT_TRUE(SwapBuffers(dc));
    offscreen::set_frame_sink(nullptr);

    auto pixel = [&](int x, int y) {
        const unsigned char *p = &last[(y * WIDTH + x) * 4];
        return std::vector<int>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(pixel(1, HEIGHT / 2), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(pixel(WIDTH - 2, HEIGHT / 2), (std::vector<int>{0, 255, 0})) << "not last frame's blue";
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST)) << "the program's scissor test is put back";

    wglMakeCurrent(NULL, NULL);
    wglDeleteContext(context);
}

TEST(OffscreenFrames, WithoutASinkTheClockMovesSeventeenMillisecondsAFrame)
{
    WNDCLASSA window_class = {};
    window_class.lpfnWndProc = no_messages;
    window_class.lpszClassName = "offscreen clock";
    ASSERT_NE(RegisterClassA(&window_class), 0);
    HDC dc = GetDC(CreateWindowExA(0, window_class.lpszClassName, "", 0, 0, 0, WIDTH, HEIGHT,
                                   NULL, NULL, NULL, NULL));
    PIXELFORMATDESCRIPTOR descriptor = {};
    ASSERT_TRUE(SetPixelFormat(dc, 1, &descriptor));
    HGLRC context = wglCreateContext(dc);
    ASSERT_TRUE(wglMakeCurrent(dc, context));
    offscreen::set_frame_sink(nullptr);

    DWORD start = GetTickCount();
    EXPECT_EQ(GetTickCount(), start) << "the clock stands still between frames";
    for (DWORD frame = 1; frame <= 3; ++frame) {
        ASSERT_TRUE(SwapBuffers(dc));
        EXPECT_EQ(GetTickCount(), start + 17 * frame);
        LARGE_INTEGER counter;
        QueryPerformanceCounter(&counter);
        EXPECT_EQ(counter.QuadPart, (LONGLONG)(start + 17 * frame) * 1000) << "microseconds";
    }

    wglMakeCurrent(NULL, NULL);
    wglDeleteContext(context);
}

} // namespace
