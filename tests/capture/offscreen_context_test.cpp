/* The offscreen back end's contexts as Windows keeps them: a context deleted while current is
   no longer current, so a later swap has nothing to show instead of reading a destroyed one. */
#include <windows.h>

#include <gtest/gtest.h>

namespace {

LRESULT CALLBACK no_messages(HWND, UINT, WPARAM, LPARAM) { return 0; }

TEST(OffscreenContext, DeletedWhileCurrentLeavesNothingToSwap)
{
    WNDCLASSA window_class = {};
    window_class.lpfnWndProc = no_messages;
    window_class.lpszClassName = "offscreen context test";
    ASSERT_NE(RegisterClassA(&window_class), 0);
    HWND window = CreateWindowExA(0, window_class.lpszClassName, "", 0, 0, 0, 64, 48, NULL, NULL,
                                  NULL, NULL);
    HDC dc = GetDC(window);
    PIXELFORMATDESCRIPTOR format = {};
    ASSERT_TRUE(SetPixelFormat(dc, ChoosePixelFormat(dc, &format), &format));
    HGLRC context = wglCreateContext(dc);
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(wglMakeCurrent(dc, context));
    EXPECT_TRUE(SwapBuffers(dc));

    ASSERT_TRUE(wglDeleteContext(context));
    EXPECT_FALSE(SwapBuffers(dc));
    EXPECT_FALSE(wglMakeCurrent(dc, context));
}

}
