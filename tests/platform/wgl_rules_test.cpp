/* The rules that the shared layer keeps for every back end that runs for real, tested on each
   back end linked in: formats, windows, contexts and presentation as Windows has them, in any
   order that Windows allows. */
#include <windows.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "desktop.h"
#include "wgl.h"

// Attribute names from the WGL_ARB_pixel_format and WGL_ARB_multisample extensions, passed to
// wglChoosePixelFormatARB as name and value pairs that end at 0.
#define WGL_COLOR_BITS_ARB 0x2014
#define WGL_DEPTH_BITS_ARB 0x2022
#define WGL_STENCIL_BITS_ARB 0x2023
#define WGL_SAMPLE_BUFFERS_ARB 0x2041
#define WGL_SAMPLES_ARB 0x2042

namespace {

// Answers 0 to every message without handling any.
LRESULT CALLBACK no_messages(HWND, UINT, WPARAM, LPARAM) { return 0; }

using choose_format_function = BOOL(WINAPI *)(HDC, const int *, const FLOAT *, UINT, int *, UINT *);

// Each test's windows and contexts are collected here and released in TearDown. A test that
// deletes or destroys one itself clears the list, so TearDown doesn't do it a second time.
class WglRules : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Registered once per suite, before any test creates a window of CLASS_NAME.
        WNDCLASSA window_class = {};
        window_class.lpfnWndProc = no_messages;
        window_class.lpszClassName = CLASS_NAME;
        RegisterClassA(&window_class);
    }

    void TearDown() override
    {
        // Nothing is left current before the contexts are deleted and the windows destroyed, so
        // the next test starts with no context current.
        wglMakeCurrent(NULL, NULL);
        for (HGLRC context : contexts)
            wglDeleteContext(context);
        for (HWND window : windows)
            DestroyWindow(window);
    }

    HDC new_window()
    {
        // Every window is 64 by 48, whose centre 32, 24 is the pixel expect_clears_to reads. Style
        // 0 lacks WS_VISIBLE, so the window starts hidden, and WindowCallsAnswerWhatWasBefore
        // relies on that when its first ShowWindow answers false.
        HWND window = CreateWindowExA(0, CLASS_NAME, "", 0, 0, 0, 64, 48, NULL, NULL, NULL, NULL);
        windows.push_back(window);
        // The tests cast this DC to HWND and compare it with the current window, so they use the
        // DC and the window handle as the same value.
        return GetDC(window);
    }

    /* The first format that wglChoosePixelFormatARB lists for that many samples, 0 for none. */
    static int arb_format(HDC dc, int samples)
    {
        // wglGetProcAddress returns a generic PROC; the cast through a plain function pointer type
        // converts it to the real signature.
        auto choose = (choose_format_function)(void (*)(void))wglGetProcAddress("wglChoosePixelFormatARB");
        // For example, samples 4 gives {SAMPLE_BUFFERS, 1, SAMPLES, 4, 0}; samples 0 asks for no
        // sample buffer and 0 samples.
        const int attributes[] = {WGL_SAMPLE_BUFFERS_ARB, samples > 0, WGL_SAMPLES_ARB, samples, 0};
        int format = 0;
        UINT count = 0;
        // At most one format is asked for; when none matches, count stays 0 and 0 is returned
        // whatever format holds.
        EXPECT_TRUE(choose(dc, attributes, nullptr, 1, &format, &count));
        return count ? format : 0;
    }

    /* A window of that format with a context made for it, current. */
    HDC current_window_of_format(int format, HGLRC *context)
    {
        HDC dc = new_window();
        PIXELFORMATDESCRIPTOR descriptor = {};
        // EXPECT is used rather than ASSERT, because gtest's ASSERT macros compile only in
        // functions returning void, and this one returns the DC.
        EXPECT_TRUE(SetPixelFormat(dc, format, &descriptor));
        *context = wglCreateContext(dc);
        EXPECT_NE(*context, nullptr);
        // Recorded before wglMakeCurrent, so TearDown deletes the context even if making it
        // current fails.
        contexts.push_back(*context);
        EXPECT_TRUE(wglMakeCurrent(dc, *context));
        return dc;
    }

    static constexpr const char *CLASS_NAME = "wgl rules";
    std::vector<HWND> windows;
    std::vector<HGLRC> contexts;
};

TEST_F(WglRules, FormatsAreNumberedAlikeInWhateverOrderTheyAreAsked)
{
    HDC dc = new_window();
    PIXELFORMATDESCRIPTOR descriptor = {};
    /* Asked before any window has a format, as Windows allows. */
    EXPECT_EQ(arb_format(dc, 4), 3);
    // No format has 3 samples, and the expected answer is format 3, which has 4: a request is met
    // by the first format with at least that many.
    EXPECT_EQ(arb_format(dc, 3), 3);
    EXPECT_EQ(arb_format(dc, 0), 1);
    // 64 is more than any format has, so none is listed and arb_format gives 0.
    EXPECT_EQ(arb_format(dc, 64), 0);
    // The older ChoosePixelFormat, given an empty descriptor, is expected to pick format 1, the
    // one without samples.
    EXPECT_EQ(ChoosePixelFormat(dc, &descriptor), 1);
    // Indexed by format number: formats 1 to 5 have 0, 2, 4, 8 and 16 samples, while 0 and 6,
    // outside that range, give -1.
    const int samples_by_format[] = {-1, 0, 2, 4, 8, 16, -1};
    for (int format = 0; format < (int)std::size(samples_by_format); ++format)
        EXPECT_EQ(wgl::samples_of(format), samples_by_format[format]) << "format " << format;
}

TEST_F(WglRules, TheFourSampleFormatDrawsWithFourSamples)
{
    HGLRC context;
    current_window_of_format(arb_format(new_window(), 4), &context);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    EXPECT_EQ(samples, 4);
}

/* What a 3D program asks of its format, as Windows programs do, and what it then draws with. */
TEST_F(WglRules, FormatsHaveTheirColourDepthAndStencilBits)
{
    auto choose = (choose_format_function)(void (*)(void))wglGetProcAddress("wglChoosePixelFormatARB");
    HDC dc = new_window();
    const struct {
        int colour, depth, stencil, format;
    } asked[] = {{32, 24, 8, 3}, {24, 16, 0, 3}, {32, 32, 8, 0}, {32, 24, 16, 0}, {48, 24, 8, 0}};
    for (const auto &bits : asked) {
        const int attributes[] = {WGL_COLOR_BITS_ARB, bits.colour, WGL_DEPTH_BITS_ARB, bits.depth,
                                  WGL_STENCIL_BITS_ARB, bits.stencil, WGL_SAMPLE_BUFFERS_ARB, 1,
                                  WGL_SAMPLES_ARB, 4, 0};
        int format = 0;
        UINT count = 0;
        EXPECT_TRUE(choose(dc, attributes, nullptr, 1, &format, &count));
        EXPECT_EQ(count ? format : 0, bits.format) << bits.colour << "/" << bits.depth << "/" << bits.stencil;
    }

    // Both the sample-free format and the 4-sample one draw with 8 bits per colour channel, 24
    // depth bits and 8 stencil bits.
    for (int samples : {0, 4}) {
        HGLRC context;
        current_window_of_format(arb_format(new_window(), samples), &context);
        const struct {
            GLenum name;
            GLint bits;
        } drawn[] = {{GL_RED_BITS, 8}, {GL_GREEN_BITS, 8}, {GL_BLUE_BITS, 8}, {GL_DEPTH_BITS, 24},
                     {GL_STENCIL_BITS, 8}};
        for (const auto &buffer : drawn) {
            GLint bits = -1;
            glGetIntegerv(buffer.name, &bits);
            EXPECT_EQ(bits, buffer.bits) << "samples " << samples << ", name 0x" << std::hex << buffer.name;
        }
    }
}

TEST_F(WglRules, AWindowTakesOneExistingFormatOnce)
{
    PIXELFORMATDESCRIPTOR descriptor = {};
    // Format 0, a negative format and one beyond the table's count are each refused, each on a
    // fresh window that has no format yet.
    for (int format : {0, -1, (int)std::size(wgl::FORMAT_SAMPLES) + 1})
        EXPECT_FALSE(SetPixelFormat(new_window(), format, &descriptor)) << "format " << format;
    HDC dc = new_window();
    EXPECT_EQ(wglCreateContext(dc), nullptr) << "a context before the window has a format";
    EXPECT_TRUE(SetPixelFormat(dc, 1, &descriptor));
    // Once a window has a format, setting one again fails, even with the same number.
    EXPECT_FALSE(SetPixelFormat(dc, 1, &descriptor));
    EXPECT_FALSE(SetPixelFormat(dc, 3, &descriptor));
    // An address at which no window was created is refused as a handle.
    EXPECT_FALSE(SetPixelFormat((HDC)&descriptor, 1, &descriptor)) << "no such window";
}

TEST_F(WglRules, SwapBuffersPresentsOnlyTheWindowOfTheCurrentContext)
{
    HDC other = new_window();
    PIXELFORMATDESCRIPTOR descriptor = {};
    ASSERT_TRUE(SetPixelFormat(other, 1, &descriptor));
    EXPECT_FALSE(SwapBuffers(other)) << "no context current";

    HGLRC context;
    HDC dc = current_window_of_format(1, &context);
    EXPECT_TRUE(SwapBuffers(dc));
    // With a context current on dc, the other window still cannot present.
    EXPECT_FALSE(SwapBuffers(other));

    EXPECT_TRUE(wglMakeCurrent(NULL, NULL));
    // After the release, even the window that was presenting refuses to swap.
    EXPECT_FALSE(SwapBuffers(dc));
}

TEST_F(WglRules, AContextIsMadeCurrentOnlyOnAWindowOfItsFormat)
{
    HGLRC context;
    HDC dc = current_window_of_format(arb_format(new_window(), 4), &context);
    HDC plain = new_window();
    PIXELFORMATDESCRIPTOR descriptor = {};
    ASSERT_TRUE(SetPixelFormat(plain, 1, &descriptor));
    // plain has format 1 while the context was made for the 4-sample format, so making it current
    // there fails.
    EXPECT_FALSE(wglMakeCurrent(plain, context));
    EXPECT_FALSE(SwapBuffers(dc)) << "a failed wglMakeCurrent leaves none current";
    // Making it current on its own window again restores presentation.
    EXPECT_TRUE(wglMakeCurrent(dc, context));
    EXPECT_TRUE(SwapBuffers(dc));
}

TEST_F(WglRules, DeletingTheCurrentContextLeavesNoneCurrent)
{
    HGLRC context;
    HDC dc = current_window_of_format(1, &context);
    ASSERT_TRUE(wglDeleteContext(context));
    // The context is already deleted, so the list is cleared to keep TearDown from deleting it
    // again.
    contexts.clear();
    EXPECT_EQ(wgl::current_context(), nullptr);
    EXPECT_FALSE(SwapBuffers(dc));
    // The deleted handle is refused both for making current and for a second delete.
    EXPECT_FALSE(wglMakeCurrent(dc, context));
    EXPECT_FALSE(wglDeleteContext(context));
}

TEST_F(WglRules, DestroyingTheWindowOfTheCurrentContextLeavesNoWindowCurrent)
{
    HGLRC context;
    HDC dc = current_window_of_format(1, &context);
    ASSERT_EQ(wgl::current_window(), (HWND)dc);
    ASSERT_TRUE(DestroyWindow((HWND)dc));
    // The window is already destroyed, so TearDown must not destroy it again.
    windows.clear();
    EXPECT_EQ(wgl::current_window(), nullptr);
    EXPECT_FALSE(SwapBuffers(dc));
}

/* What the window of the current context shows at its centre, after a clear to that colour. */
static void expect_clears_to(float red, float green, float blue, const char *why)
{
    glClearColor(red, green, blue, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    // 32, 24 is the centre of the 64 by 48 window that new_window makes.
    glReadPixels(32, 24, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // Channel values of 0 or 1 give products of 0 and 255, which compare exactly with the byte
    // read; 0.5 would give 127.5, which no byte equals.
    EXPECT_EQ(pixel[0], red * 255) << why;
    EXPECT_EQ(pixel[1], green * 255) << why;
    EXPECT_EQ(pixel[2], blue * 255) << why;
}

TEST_F(WglRules, CreatingAContextLeavesTheCallersCurrent)
{
    HGLRC first;
    HDC dc = current_window_of_format(arb_format(new_window(), 4), &first);
    HDC other = new_window();
    PIXELFORMATDESCRIPTOR descriptor = {};
    ASSERT_TRUE(SetPixelFormat(other, 1, &descriptor));
    // The second context is for a window of another format; creating it must leave first and its
    // DC current.
    HGLRC second = wglCreateContext(other);
    ASSERT_NE(second, nullptr);
    contexts.push_back(second);
    EXPECT_EQ(wglGetCurrentContext(), first);
    EXPECT_EQ(wglGetCurrentDC(), dc);
    expect_clears_to(0, 1, 0, "the first context draws on its window");

    ASSERT_TRUE(wglMakeCurrent(NULL, NULL));
    HDC third_window = new_window();
    ASSERT_TRUE(SetPixelFormat(third_window, 1, &descriptor));
    // With none current, creating a third context must not make the new one current.
    HGLRC third = wglCreateContext(third_window);
    contexts.push_back(third);
    EXPECT_EQ(wglGetCurrentContext(), nullptr) << "none was current, and none is";
    EXPECT_TRUE(wglMakeCurrent(dc, first));
    // Red after the earlier green means a pass can't come from a pixel left over from the first
    // clear.
    expect_clears_to(1, 0, 0, "the first context again");
}

TEST_F(WglRules, DestroyingTheWindowOfTheCurrentContextReleasesTheContext)
{
    HGLRC context;
    HDC dc = current_window_of_format(arb_format(new_window(), 4), &context);
    // Destroying the window releases its current context without deleting it; the handle still
    // deletes successfully below.
    ASSERT_TRUE(DestroyWindow((HWND)dc));
    windows.clear();
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(wgl::current_context(), nullptr);
    /* Nothing is current to draw into the window's buffers, which are gone. */
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_TRUE(wglDeleteContext(context));
    contexts.clear();
}

TEST_F(WglRules, TheArbEntryPointsAlwaysAndTheDriversWhileAContextIsCurrent)
{
    // These four are offered with no context current at all; wglSwapIntervalEXT is not offered.
    for (const char *name : {"wglGetExtensionsStringARB", "wglGetPixelFormatAttribivARB",
                             "wglGetPixelFormatAttribfvARB", "wglChoosePixelFormatARB"})
        EXPECT_NE(wglGetProcAddress(name), nullptr) << name;
    EXPECT_EQ(wglGetProcAddress("wglSwapIntervalEXT"), nullptr);
    EXPECT_EQ(wglGetProcAddress("glActiveTextureARB"), nullptr) << "no context current";

    HGLRC context;
    current_window_of_format(1, &context);
    using active_texture_function = void(APIENTRY *)(GLenum);
    auto active_texture = (active_texture_function)(void (*)(void))wglGetProcAddress("glActiveTextureARB");
    ASSERT_NE(active_texture, nullptr);
    // Setting texture unit 1 through the returned pointer and reading it back with glGetIntegerv
    // shows the pointer reaches the driver that glGetIntegerv queries.
    active_texture(GL_TEXTURE1_ARB);
    GLint unit = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &unit);
    EXPECT_EQ(unit, GL_TEXTURE1_ARB) << "the driver's own function";
    // Unknown names of either family still give null while a context is current.
    EXPECT_EQ(wglGetProcAddress("glNoSuchFunctionARB"), nullptr);
    EXPECT_EQ(wglGetProcAddress("wglNoSuchFunction"), nullptr);
}

/* ShowWindow says whether the window was visible before; SetFocus which window had the
   keyboard; a destroyed window has neither. */
TEST_F(WglRules, WindowCallsAnswerWhatWasBefore)
{
    HDC dc = new_window();
    PIXELFORMATDESCRIPTOR descriptor = {};
    ASSERT_TRUE(SetPixelFormat(dc, 1, &descriptor));
    HWND window = (HWND)dc;
    EXPECT_FALSE(ShowWindow(window, SW_SHOW));
    EXPECT_TRUE(ShowWindow(window, SW_SHOW));
    EXPECT_TRUE(ShowWindow(window, SW_HIDE));
    EXPECT_FALSE(ShowWindow(window, SW_HIDE));
    EXPECT_FALSE(ShowWindow((HWND)&descriptor, SW_SHOW)) << "no such window";

    // Clearing the focus first means the next SetFocus answers null, since no window had the
    // keyboard.
    SetFocus(NULL);
    EXPECT_EQ(SetFocus(window), nullptr);
    EXPECT_EQ(SetFocus(window), window);
    // SetForegroundWindow answers only success: true for the window, false for a handle that is no
    // window.
    EXPECT_TRUE(SetForegroundWindow(window));
    EXPECT_FALSE(SetForegroundWindow((HWND)&descriptor));
    ASSERT_TRUE(DestroyWindow(window));
    windows.clear();
    EXPECT_EQ(SetFocus(NULL), nullptr) << "the destroyed window had the keyboard";
}

/* The display count as Windows keeps it: the cursor shows from 0 up. */
TEST(DesktopRules, ShowCursorCountsFromZero)
{
    // Each call answers the count after its own change: hiding twice from 0 gives -1 then -2, and
    // showing twice returns to 0.
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_EQ(ShowCursor(FALSE), -2);
    EXPECT_EQ(ShowCursor(TRUE), -1);
    EXPECT_EQ(ShowCursor(TRUE), 0);
}

/* Keys as Windows words them, whatever native event they came from. */
TEST(DesktopRules, KeysCarryTheirSystemMessageAndKeyData)
{
    // A plain TEST rather than the WglRules fixture, so SetUpTestSuite doesn't run for it and it
    // registers its own class.
    WNDCLASSA window_class = {};
    window_class.lpfnWndProc = no_messages;
    window_class.lpszClassName = "key rules";
    RegisterClassA(&window_class);
    HWND window = CreateWindowExA(0, "key rules", "", 0, 0, 0, 64, 48, NULL, NULL, NULL, NULL);
    // The expected lParam follows Windows' key data layout: repeat count 1 in the low word, the
    // scan code in bits 16 to 23 (30 is 0x1E), bit 24 for an extended key, bit 29 for Alt held,
    // bit 30 when the key was already down and bit 31 on release. So the second case, which
    // differs from the first only in its third field, gains 0x40000000, and key-up 'A' sets bits
    // 31 and 30, giving 0xC01E0001. F10 and Alt itself arrive as system key messages without bit
    // 29.
    const struct {
        desktop::key_event key;
        UINT message;
        LPARAM data;
    } cases[] = {
        {{'A', true, false, false, 30}, WM_KEYDOWN, 0x001E0001},
        {{'A', true, true, false, 30}, WM_KEYDOWN, 0x401E0001},
        {{'A', false, false, false, 30}, WM_KEYUP, (LPARAM)0xC01E0001u},
        {{VK_ESCAPE, true, false, true, 1}, WM_SYSKEYDOWN, 0x20010001},
        {{VK_ESCAPE, false, false, true, 1}, WM_SYSKEYUP, (LPARAM)0xE0010001u},
        {{VK_F10, true, false, false, 68}, WM_SYSKEYDOWN, 0x00440001},
        {{VK_MENU, true, false, false, 56}, WM_SYSKEYDOWN, 0x00380001},
        /* Extended keys: the keypad's Enter, right Alt. */
        {{VK_RETURN, true, false, false, 0x1C, true}, WM_KEYDOWN, 0x011C0001},
        {{VK_RETURN, false, false, false, 0x1C, true}, WM_KEYUP, (LPARAM)0xC11C0001u},
        {{VK_MENU, true, false, false, 0x38, true}, WM_SYSKEYDOWN, 0x01380001},
    };
    for (const auto &c : cases) {
        desktop::post_key(window, c.key);
        MSG message;
        // PM_REMOVE takes each posted message off the queue, so the next case finds its own
        // message first.
        ASSERT_TRUE(PeekMessageA(&message, window, 0, 0, PM_REMOVE));
        EXPECT_EQ(message.message, c.message) << "key " << c.key.code;
        EXPECT_EQ(message.wParam, c.key.code);
        // Only the low 32 bits are compared, so the expectation doesn't depend on how a 64-bit
        // LPARAM's high bits are filled when bit 31 is set.
        EXPECT_EQ((DWORD)message.lParam, (DWORD)c.data) << "key " << c.key.code;
    }
    DestroyWindow(window);
}

} // namespace
