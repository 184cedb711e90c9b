/* wglCreateContext while another context is current, and each context's own frame: a window of
   the program's own beside qev's full-screen one, each with its context. */
#include "conformance.h"

// Every message goes to DefWindowProcA; the program's window needs no handling of its own.
static LRESULT CALLBACK own_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProcA(window, message, wparam, lparam);
}

// Kept at file scope so that WinMain can destroy the window at the end.
static HWND own;

// Registers a class, shows a 160x120 popup at the screen origin and gives its DC a double-buffered
// 32-bit RGBA pixel format, which wglCreateContext needs. The DC is returned still held, because
// wglMakeCurrent uses it twice later.
static HDC own_window()
{
    WNDCLASSA window_class = {};
    window_class.lpfnWndProc = own_procedure;
    window_class.hInstance = GetModuleHandleA(NULL);
    window_class.lpszClassName = "own window";
    RegisterClassA(&window_class);
    // The class name has to match the lpszClassName registered just above.
    own = CreateWindowExA(0, "own window", "own window", WS_POPUP, 0, 0, 160, 120, NULL, NULL,
                          GetModuleHandleA(NULL), NULL);
    ShowWindow(own, SW_SHOW);
    HDC dc = GetDC(own);
    PIXELFORMATDESCRIPTOR descriptor = {};
    descriptor.nSize = sizeof descriptor;
    descriptor.nVersion = 1;
    descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    descriptor.iPixelType = PFD_TYPE_RGBA;
    descriptor.cColorBits = 32;
    SetPixelFormat(dc, ChoosePixelFormat(dc, &descriptor), &descriptor);
    return dc;
}

// Reports the viewport of whichever context is current when it is called.
static void viewport(const char *which)
{
    GLint box[4] = {};
    glGetIntegerv(GL_VIEWPORT, box);
    fact("%s viewport: %d %d %d %d", which, box[0], box[1], box[2], box[3]);
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    open_display(640, 480, QEV_FULLSCREEN);
    // Saved so that qev's context can be made current again after the switch to the program's own
    // context.
    HGLRC qev_context = wglGetCurrentContext();
    HDC qev_dc = wglGetCurrentDC();
    // A distinctive viewport, so the readback after switching back shows whether qev's context
    // kept its state.
    glViewport(10, 20, 300, 200);

    HDC dc = own_window();
    HGLRC context = wglCreateContext(dc);
    fact("wglCreateContext while qev's is current: %s", context ? "made" : "failed");
    // Creating a context must not change which context is current; the comparison uses the handle
    // saved before.
    fact("the current context after it: %s", wglGetCurrentContext() == qev_context ? "qev's" : "another");
    // This clear goes to qev's frame, because qev's context is still the current one.
    clear_quarters(640, 480);
    fact("qev's frame, cleared after it: %s; %s", pixel_at(160, 120), pixel_at(480, 360));

    fact("wglMakeCurrent on the own window: %d", wglMakeCurrent(dc, context));
    viewport("the own context's");
    // Set to something else so that the readback after returning to this context shows whether it
    // kept its own state.
    glViewport(1, 2, 30, 40);
    glClearColor(0, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // (80, 60) is the centre of the 160x120 window.
    fact("the own window cleared to cyan: %s", pixel_at(80, 60));

    fact("wglMakeCurrent on qev's window again: %d", wglMakeCurrent(qev_dc, qev_context));
    viewport("qev's context's");
    // These are the two quarters not read before the switch, so all four have now been checked.
    fact("qev's frame is as it was: %s; %s", pixel_at(480, 120), pixel_at(160, 360));
    glViewport(0, 0, 640, 480);
    qev_present();

    wglMakeCurrent(dc, context);
    viewport("the own context's, again");
    // The context is released from the thread before it is deleted, and the window is destroyed
    // only after its context is gone.
    wglMakeCurrent(NULL, NULL);
    wglDeleteContext(context);
    DestroyWindow(own);
    fact("qev_close: %d", qev_close());
    fact("end");
    return 0;
}
