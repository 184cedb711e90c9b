/* The offscreen back end's frames: each presented frame is the whole of what was drawn, even
   with the program's scissor test left on over part of it; the program reads its frame at its
   own size, whatever size it is drawn at; what it draws after rendering to a texture of its own
   is in the frame; its pixel-store state is its own across a swap, and the frame whole whatever
   it is; without a frame sink the clock moves 17 ms a frame. And the device it draws on: a GPU
   before Mesa's software device, that one alone when asked for, the next one when a device does
   not start, and the renderer named; the driver's entry points, none for a name that no OpenGL
   has. */
#include <windows.h>

#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include "egl_devices.h"
#include "offscreen.h"

#include <algorithm>
#include <string>
#include <vector>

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

/* A window of a class of its own, with that format, and a context made for it. */
HDC window_with_context(const char *class_name, int width, int height, int format, HGLRC *context)
{
    WNDCLASSA window_class = {};
    window_class.lpfnWndProc = no_messages;
    window_class.lpszClassName = class_name;
    EXPECT_NE(RegisterClassA(&window_class), 0);
    HDC dc = GetDC(CreateWindowExA(0, class_name, "", 0, 0, 0, width, height, NULL, NULL, NULL, NULL));
    PIXELFORMATDESCRIPTOR descriptor = {};
    EXPECT_TRUE(SetPixelFormat(dc, format, &descriptor));
    *context = wglCreateContext(dc);
    EXPECT_NE(*context, nullptr);
    return dc;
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

/* Drawn at twice its size with 4 samples, the frame reads back as the program drew it: its own
   pixels, at its own size, frame after frame. */
TEST(OffscreenFrames, ReadsSeeTheFrameAtItsOwnSize)
{
    HGLRC context;
    HDC dc = window_with_context("offscreen reads", WIDTH, HEIGHT, 3, &context);
    offscreen::set_output_size(WIDTH * 2, HEIGHT * 2);
    ASSERT_TRUE(wglMakeCurrent(dc, context));
    offscreen::set_output_size(0, 0);

    for (float blue : {0.0f, 1.0f}) {
        clear(0, 0, blue);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, WIDTH / 2, HEIGHT);
        clear(1, 0, blue);
        glDisable(GL_SCISSOR_TEST);
        std::vector<unsigned char> rows(WIDTH * HEIGHT * 4);
        glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
        auto pixel = [&](int x, int y) {
            const unsigned char *p = &rows[(y * WIDTH + x) * 4];
            return std::vector<int>{p[0], p[1], p[2]};
        };
        int b = (int)(blue * 255);
        EXPECT_EQ(pixel(0, 0), (std::vector<int>{255, 0, b}));
        EXPECT_EQ(pixel(WIDTH / 2 - 1, HEIGHT - 1), (std::vector<int>{255, 0, b}));
        EXPECT_EQ(pixel(WIDTH / 2, 0), (std::vector<int>{0, 0, b}));
        EXPECT_EQ(pixel(WIDTH - 1, HEIGHT - 1), (std::vector<int>{0, 0, b}));
        ASSERT_TRUE(SwapBuffers(dc));
    }

    wglMakeCurrent(NULL, NULL);
    wglDeleteContext(context);
}

template <typename function> function entry_point(const char *name)
{
    return (function)(void (*)(void))wglGetProcAddress(name);
}

/* A 16x16 texture rendered through a framebuffer of the program's own, its left half red over
   green in a viewport of the texture's size, then drawn over the left half of the window's frame
   on blue: the frame, drawn at twice its size with 4 samples, and its reads show all three. */
TEST(OffscreenFrames, WhatIsDrawnAfterRenderingToATextureIsInTheFrame)
{
    HGLRC context;
    HDC dc = window_with_context("offscreen render to texture", WIDTH, HEIGHT, 3, &context);
    offscreen::set_output_size(WIDTH * 2, HEIGHT * 2);
    ASSERT_TRUE(wglMakeCurrent(dc, context));
    offscreen::set_output_size(0, 0);
    std::vector<unsigned char> last;
    offscreen::set_frame_sink([&](const offscreen::frame &frame) {
        last.assign(frame.rgba, frame.rgba + frame.width * frame.height * 4);
        return frame.tick + 17;
    });

    auto generate = entry_point<PFNGLGENFRAMEBUFFERSEXTPROC>("glGenFramebuffersEXT");
    auto bind = entry_point<PFNGLBINDFRAMEBUFFEREXTPROC>("glBindFramebufferEXT");
    auto attach = entry_point<PFNGLFRAMEBUFFERTEXTURE2DEXTPROC>("glFramebufferTexture2DEXT");
    ASSERT_TRUE(generate && bind && attach);
    GLuint texture, framebuffer;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    generate(1, &framebuffer);
    bind(GL_FRAMEBUFFER_EXT, framebuffer);
    attach(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, texture, 0);
    glViewport(0, 0, 8, 16);
    clear(0, 1, 0);
    glColor3f(1, 0, 0);
    glRectf(-1, -1, 1, 1);

    bind(GL_FRAMEBUFFER_EXT, 0);
    GLint bound = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &bound);
    EXPECT_EQ(bound, 0);
    glViewport(0, 0, WIDTH, HEIGHT);
    clear(0, 0, 1);
    glEnable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0), glVertex2f(-1, -1);
    glTexCoord2f(1, 0), glVertex2f(0, -1);
    glTexCoord2f(1, 1), glVertex2f(0, 1);
    glTexCoord2f(0, 1), glVertex2f(-1, 1);
    glEnd();
    glDisable(GL_TEXTURE_2D);

    const struct {
        int x;
        std::vector<int> colour;
    } expected[] = {{WIDTH / 8, {255, 0, 0}}, {WIDTH * 3 / 8, {0, 255, 0}}, {WIDTH * 3 / 4, {0, 0, 255}}};
    for (const auto &column : expected) {
        unsigned char read[4] = {};
        glReadPixels(column.x, HEIGHT / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, read);
        EXPECT_EQ((std::vector<int>{read[0], read[1], read[2]}), column.colour) << "read at " << column.x;
    }
    ASSERT_TRUE(SwapBuffers(dc));
    offscreen::set_frame_sink(nullptr);
    for (const auto &column : expected) {
        const unsigned char *p = &last[(HEIGHT * WIDTH * 2 + column.x * 2) * 4];
        EXPECT_EQ((std::vector<int>{p[0], p[1], p[2]}), column.colour) << "presented at " << column.x;
    }

    wglMakeCurrent(NULL, NULL);
    wglDeleteContext(context);
}

/* The back end reads each frame with pixel-store state of its own. A program that set none
   finds OpenGL's after a swap: rows of its reads start at 4-byte boundaries, so a row of three
   RGB pixels is followed by 3 bytes it leaves alone. One that set its own for the rows it reads,
   a row length and skips, then a pack buffer, finds them kept, and its frames whole. */
TEST(OffscreenFrames, ThePixelStoreIsTheProgramsAcrossASwap)
{
    HGLRC context;
    HDC dc = window_with_context("offscreen pixel store", WIDTH, HEIGHT, 3, &context);
    ASSERT_TRUE(wglMakeCurrent(dc, context));
    std::vector<unsigned char> last;
    offscreen::set_frame_sink([&](const offscreen::frame &frame) {
        last.assign(frame.rgba, frame.rgba + frame.width * frame.height * 4);
        return frame.tick + 17;
    });
    auto presents_whole = [&](float red, float green, float blue) {
        clear(red, green, blue);
        ASSERT_TRUE(SwapBuffers(dc));
        ASSERT_EQ(last.size(), (size_t)WIDTH * HEIGHT * 4);
        std::vector<int> colour = {(int)(red * 255), (int)(green * 255), (int)(blue * 255)};
        const unsigned char *top = &last[((HEIGHT - 1) * WIDTH + WIDTH - 1) * 4];
        EXPECT_EQ((std::vector<int>{last[0], last[1], last[2]}), colour);
        EXPECT_EQ((std::vector<int>{top[0], top[1], top[2]}), colour);
    };

    clear(0, 1, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, WIDTH, 1);
    clear(1, 0, 0);
    glDisable(GL_SCISSOR_TEST);
    ASSERT_TRUE(SwapBuffers(dc));
    GLint alignment = 0;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4);
    std::vector<unsigned char> rows(24, 7);
    glReadPixels(0, 0, 3, 2, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    EXPECT_EQ(rows, (std::vector<unsigned char>{255, 0, 0, 255, 0, 0, 255, 0, 0, 7, 7, 7,
                                                0, 255, 0, 0, 255, 0, 0, 255, 0, 7, 7, 7}));

    const struct {
        GLenum name;
        GLint value;
    } own[] = {{GL_PACK_ALIGNMENT, 8}, {GL_PACK_ROW_LENGTH, WIDTH * 2},
               {GL_PACK_SKIP_PIXELS, 3}, {GL_PACK_SKIP_ROWS, 5}};
    for (const auto &parameter : own)
        glPixelStorei(parameter.name, parameter.value);
    presents_whole(0, 0, 1);
    for (const auto &parameter : own) {
        GLint value = 0;
        glGetIntegerv(parameter.name, &value);
        EXPECT_EQ(value, parameter.value) << std::hex << parameter.name;
    }

    auto generate = entry_point<PFNGLGENBUFFERSPROC>("glGenBuffers");
    auto bind = entry_point<PFNGLBINDBUFFERPROC>("glBindBuffer");
    auto store = entry_point<PFNGLBUFFERDATAPROC>("glBufferData");
    ASSERT_TRUE(generate && bind && store);
    GLuint buffer = 0;
    generate(1, &buffer);
    bind(GL_PIXEL_PACK_BUFFER, buffer);
    store(GL_PIXEL_PACK_BUFFER, 16, nullptr, GL_STREAM_READ);
    presents_whole(1, 1, 0);
    GLint bound = 0;
    glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &bound);
    EXPECT_EQ(bound, (GLint)buffer);
    offscreen::set_frame_sink(nullptr);

    wglMakeCurrent(NULL, NULL);
    wglDeleteContext(context);
}

/* NOTE: no renderbuffer is that wide, where Mesa's own buffer is. */
TEST(OffscreenFrames, AContextWithoutItsFramebufferIsNotMadeCurrent)
{
    HGLRC context;
    HDC dc = window_with_context("offscreen too wide", 16385, 1, 3, &context);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(wglMakeCurrent(dc, context));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "wglMakeCurrent: no 4-sample framebuffer of 16385x1\n");
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    wglDeleteContext(context);
}

TEST(OffscreenFrames, WithoutASinkTheClockMovesSeventeenMillisecondsAFrame)
{
    HGLRC context;
    HDC dc = window_with_context("offscreen clock", WIDTH, HEIGHT, 1, &context);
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

const char *const GPU = "EGL_EXT_device_drm EGL_EXT_device_drm_render_node";
const char *const SOFTWARE = "EGL_MESA_device_software EGL_EXT_device_drm_render_node";

TEST(OffscreenDevices, GpusComeBeforeTheSoftwareDeviceWhichAloneIsTakenWhenAskedFor)
{
    const struct {
        std::vector<const char *> extensions;
        std::vector<int> any, software;
    } cases[] = {
        {{SOFTWARE}, {0}, {0}},
        {{SOFTWARE, GPU, GPU}, {1, 2, 0}, {0}},
        {{GPU}, {0}, {}},
        /* A device that says nothing of itself, and a longer name that starts with the software
           device's, are GPUs. */
        {{nullptr, "EGL_MESA_device_software_2", SOFTWARE}, {0, 1, 2}, {2}},
        {{}, {}, {}},
    };
    for (const auto &device : cases) {
        EXPECT_EQ(devices_in_order(device.extensions, false), device.any);
        EXPECT_EQ(devices_in_order(device.extensions, true), device.software);
    }
}

/* A device is Mesa's software device when its list names that extension as a whole word, in
   any place; a name that merely starts or ends with it is another's. */
TEST(OffscreenDevices, TheSoftwareDeviceIsKnownByItsWholeNameAnywhereInTheList)
{
    const struct {
        const char *extensions;
        bool software;
    } cases[] = {
        {"EGL_MESA_device_software", true},
        {"EGL_EXT_device_drm EGL_MESA_device_software", true},
        {"EGL_EXT_device_drm_render_node EGL_MESA_device_software", true},
        {"EGL_EXT_device_drm EGL_MESA_device_software EGL_EXT_device_drm_render_node", true},
        {"EGL_MESA_device_software_2 EGL_MESA_device_software", true},
        {"EGL_EXT_device_drm EGL_MESA_device_software_2", false},
        {"EGL_EXT_device_drm XEGL_MESA_device_software", false},
        {"EGL_MESA_device_softwar", false},
        {"", false},
    };
    for (const auto &device : cases)
        EXPECT_EQ(devices_in_order({device.extensions}, true).size(), device.software ? 1u : 0u)
            << device.extensions;
}

/* A device whose display cannot make the back end's contexts gives way to the next one, in the
   order the devices are preferred; the first that starts is taken, and none after it is tried. */
TEST(OffscreenDevices, ADeviceThatDoesNotStartGivesWayToTheNext)
{
    const std::vector<const char *> extensions = {SOFTWARE, GPU, GPU, SOFTWARE};
    const struct {
        std::vector<int> starting;
        bool software_only;
        std::vector<int> tried;
        int started;
    } cases[] = {
        {{2, 0, 3}, false, {1, 2}, 2},
        {{0, 3}, false, {1, 2, 0}, 0},
        {{3}, false, {1, 2, 0, 3}, 3},
        {{}, false, {1, 2, 0, 3}, -1},
        {{1, 3}, true, {0, 3}, 3},
        {{1, 2}, true, {0, 3}, -1},
    };
    for (const auto &row : cases) {
        std::vector<int> tried;
        int started = first_device_started(extensions, row.software_only, [&](int device) {
            tried.push_back(device);
            return std::find(row.starting.begin(), row.starting.end(), device) != row.starting.end();
        });
        EXPECT_EQ(tried, row.tried);
        EXPECT_EQ(started, row.started);
    }
}

TEST(OffscreenDevices, TheSoftwareDeviceAskedForDrawsAndIsNamed)
{
    EXPECT_STREQ(offscreen::renderer(), "") << "before a context was current";
    offscreen::use_software_device();
    HGLRC context;
    HDC dc = window_with_context("offscreen software", WIDTH, HEIGHT, 1, &context);
    ASSERT_TRUE(wglMakeCurrent(dc, context));
    std::string renderer = offscreen::renderer();
    EXPECT_EQ(renderer, (const char *)glGetString(GL_RENDERER));
    EXPECT_TRUE(renderer.find("llvmpipe") == 0 || renderer.find("softpipe") == 0) << renderer;

    std::vector<unsigned char> last;
    offscreen::set_frame_sink([&](const offscreen::frame &frame) {
        last.assign(frame.rgba, frame.rgba + 4);
        return frame.tick + 17;
    });
    clear(0, 1, 0);
    ASSERT_TRUE(SwapBuffers(dc));
    offscreen::set_frame_sink(nullptr);
    EXPECT_EQ(last, (std::vector<unsigned char>{0, 255, 0, 255}));

    wglMakeCurrent(NULL, NULL);
    wglDeleteContext(context);
}

TEST(OffscreenDevices, EntryPointsAreTheDriversAndNoneForANameNoOpenGLHas)
{
    HGLRC context;
    HDC dc = window_with_context("offscreen entry points", WIDTH, HEIGHT, 1, &context);
    ASSERT_TRUE(wglMakeCurrent(dc, context));
    for (const char *name : {"glActiveTextureARB", "glBlendColorEXT", "glGenFramebuffers"})
        EXPECT_NE(wglGetProcAddress(name), nullptr) << name;
    for (const char *name : {"glNoSuchFunctionARB", "glActiveTextureARBX", "glactiveTexture"})
        EXPECT_EQ(wglGetProcAddress(name), nullptr) << name;

    using active_texture_function = void(APIENTRY *)(GLenum);
    auto active_texture = (active_texture_function)(void (*)(void))wglGetProcAddress("glActiveTextureARB");
    active_texture(GL_TEXTURE1);
    GLint unit = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    EXPECT_EQ(unit, GL_TEXTURE1);

    wglMakeCurrent(NULL, NULL);
    wglDeleteContext(context);
}

} // namespace
