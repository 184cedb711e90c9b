/* Contexts and windows as a program of its own makes them beside qev's: OpenGL entry points past
   1.1, closing and opening again in one process, a window and its context given back in either
   order, and what ShowWindow answers. */
#include "conformance.h"

#include <initializer_list>

// Reports only whether wglGetProcAddress returned a non-null pointer.
static const char *found(const char *name)
{
    return wglGetProcAddress(name) ? "found" : "not found";
}

static void entry_points()
{
    // A name no driver exports is included, so the "not found" answer is recorded too.
    for (const char *name : {"glActiveTextureARB", "glGenBuffersARB", "glBlendColorEXT",
                             "glNoSuchFunctionARB"})
        fact("wglGetProcAddress(\"%s\"): %s", name, found(name));

    using active_texture_function = void(APIENTRY *)(GLenum);
    using blend_colour_function = void(APIENTRY *)(GLclampf, GLclampf, GLclampf, GLclampf);
    // The cast goes through a plain function pointer type to turn the returned PROC into this
    // exact signature.
    auto active_texture = (active_texture_function)(void (*)(void))wglGetProcAddress("glActiveTextureARB");
    auto blend_colour = (blend_colour_function)(void (*)(void))wglGetProcAddress("glBlendColorEXT");
    // If either entry point is missing, the two state facts are not printed. Their absence shows
    // up against the reference.
    if (!active_texture || !blend_colour)
        return;
    active_texture(GL_TEXTURE1_ARB);
    GLint unit = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &unit);
    // Subtracting GL_TEXTURE0_ARB gives the unit number: 0x84C1 - 0x84C0 = 1.
    fact("glActiveTextureARB(GL_TEXTURE1_ARB), then GL_ACTIVE_TEXTURE_ARB: texture %d",
         unit - GL_TEXTURE0_ARB);
    // Unit 0 is made active again, so later texture calls act where they did before.
    active_texture(GL_TEXTURE0_ARB);
    blend_colour(0.25f, 0.5f, 0.75f, 1);
    GLfloat colour[4] = {};
    glGetFloatv(GL_BLEND_COLOR_EXT, colour);
    // Two decimals make the expected line "0.25 0.50 0.75 1.00" regardless of the float type the
    // driver keeps.
    fact("glBlendColorEXT, then GL_BLEND_COLOR: %.2f %.2f %.2f %.2f", colour[0], colour[1],
         colour[2], colour[3]);
}

/* A window with a context of its own, current, and cleared to blue; the program's own window
   class, as any Win32 program has. */
static LRESULT CALLBACK own_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProcA(window, message, wparam, lparam);
}

static HWND own_window(HGLRC *context)
{
    // The class is registered once per process. own_window is called twice, and registering the
    // same class name again would fail.
    static bool registered;
    if (!registered) {
        WNDCLASSA window_class = {};
        window_class.lpfnWndProc = own_procedure;
        window_class.hInstance = GetModuleHandleA(NULL);
        window_class.lpszClassName = "own window";
        registered = RegisterClassA(&window_class) != 0;
    }
    HWND window = CreateWindowExA(0, "own window", "own window", WS_POPUP, 0, 0, 160, 120, NULL,
                                  NULL, GetModuleHandleA(NULL), NULL);
    // ShowWindow answers whether the window was visible before the call. A WS_POPUP window without
    // WS_VISIBLE starts hidden, and the second call sees it shown.
    fact("ShowWindow of a new window: %s", ShowWindow(window, SW_SHOW) ? "was visible" : "was hidden");
    fact("ShowWindow again: %s", ShowWindow(window, SW_SHOW) ? "was visible" : "was hidden");
    HDC dc = GetDC(window);
    PIXELFORMATDESCRIPTOR descriptor = {};
    descriptor.nSize = sizeof descriptor;
    descriptor.nVersion = 1;
    descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    descriptor.iPixelType = PFD_TYPE_RGBA;
    descriptor.cColorBits = 32;
    descriptor.cDepthBits = 24;
    // The results here go unchecked; a failure shows in the facts that follow.
    SetPixelFormat(dc, ChoosePixelFormat(dc, &descriptor), &descriptor);
    *context = wglCreateContext(dc);
    fact("wglMakeCurrent on the own window: %d", wglMakeCurrent(dc, *context));
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // (80, 60) is the centre of the 160x120 window.
    fact("the own window cleared to blue: %s", pixel_at(80, 60));
    GLint box[4] = {};
    glGetIntegerv(GL_VIEWPORT, box);
    // The viewport is the window's size when the context is first made current.
    fact("the own window's viewport: %d %d %d %d", box[0], box[1], box[2], box[3]);
    return window;
}

static void reopened(int width, int height, int flags)
{
    // Opening qev again after qev_close, in the same process.
    open_display(width, height, flags);
    GLint box[4] = {};
    glGetIntegerv(GL_VIEWPORT, box);
    fact("viewport: %d %d %d %d", box[0], box[1], box[2], box[3]);
    clear_quarters(width, height);
    // The pixels read are the centres of the bottom-left and top-right quarters. At 320x240 these
    // are (80, 60), red, and (240, 180), white.
    fact("its quarters: %s; %s", pixel_at(width / 4, height / 4), pixel_at(width * 3 / 4, height * 3 / 4));
    qev_present();
    fact("qev_close: %d", qev_close());
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    fact("wglGetProcAddress(\"glActiveTextureARB\") with no context current: %s",
         found("glActiveTextureARB"));
    open_display(640, 480, QEV_FULLSCREEN);
    entry_points();
    clear_quarters(640, 480);
    qev_present();
    fact("qev_close: %d", qev_close());
    reopened(320, 240, 0);
    reopened(640, 480, QEV_FULLSCREEN);

    HGLRC context;
    HWND window = own_window(&context);
    // The window is destroyed while its context is still current.
    fact("the window destroyed first: %d", DestroyWindow(window));
    fact("then its context deleted: %d", wglDeleteContext(context));
    window = own_window(&context);
    // This time the context is released before it is deleted, the other order of giving them back.
    wglMakeCurrent(NULL, NULL);
    fact("the context deleted first: %d", wglDeleteContext(context));
    fact("then its window destroyed: %d", DestroyWindow(window));

    // Checks that qev still opens after the program's own windows and contexts are gone.
    reopened(640, 480, QEV_FULLSCREEN);
    // Marks that the program ran to the end, so cut-short output can be told apart.
    fact("end");
    return 0;
}
