/* Display opening and closing: window class, display mode, window, pixel format, context. */
#undef NDEBUG /* a missing WGL entry point stops the program in every build type */
#include <assert.h>
#include <string.h>

#include "qev.h"
#include "qev_state.h"

#define QEV_ICON 102
#define ATTRIBUTE_SLOTS 32
/* The status the C runtime's own abort ends a program with. */
#define ASSERTION_EXIT_STATUS 3

/* String copies rather than snprintf: with MinGW-w64 the printf family alone is larger than the
   rest of the program. The steps are this file's own short names, well inside the buffer. */
static int report_failure(const char *step)
{
    strcpy(qev_state.error_text, "QEV Error:: ");
    strcat(qev_state.error_text, step);
    strcat(qev_state.error_text, " failed");
    return 0;
}

static int register_window_class(const char *title)
{
    WNDCLASSA window_class;
    memset(&window_class, 0, sizeof window_class);
    window_class.style = CS_VREDRAW | CS_HREDRAW | CS_OWNDC;
    window_class.lpfnWndProc = qev_window_proc;
    window_class.hInstance = qev_state.instance;
    window_class.hIcon = LoadIconA(qev_state.instance, MAKEINTRESOURCEA(QEV_ICON));
    window_class.hCursor = LoadCursorA(NULL, IDC_ARROW);
    window_class.lpszClassName = title;
    /* NOTE: the class outlives qev_close, so a second open in the process finds it registered
       and uses it as it stands. */
    return RegisterClassA(&window_class) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

/* The window of one pass: display mode, cursor, window and its device context. */
static int build_window(int width, int height, const char *title)
{
    DWORD style, ex_style;
    if (qev_state.fullscreen) {
        DEVMODEA mode;
        memset(&mode, 0, sizeof mode);
        mode.dmSize = sizeof mode;
        mode.dmPelsWidth = width;
        mode.dmPelsHeight = height;
        mode.dmBitsPerPel = 32;
        mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
        if (ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL)
            return report_failure("ChangeDisplaySettings");
        ShowCursor(FALSE);
        style = WS_POPUP;
        ex_style = WS_EX_APPWINDOW;
    } else {
        style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
        ex_style = WS_EX_APPWINDOW | WS_EX_WINDOWEDGE;
    }

    RECT rect = {0, 0, width, height};
    AdjustWindowRectEx(&rect, style, FALSE, ex_style);
    qev_state.window = CreateWindowExA(ex_style, title, title,
                                       style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                       CW_USEDEFAULT, CW_USEDEFAULT,
                                       rect.right - rect.left, rect.bottom - rect.top,
                                       NULL, NULL, qev_state.instance, NULL);
    if (!qev_state.window)
        return report_failure("CreateWindowEx");

    qev_state.device_context = GetDC(qev_state.window);
    if (!qev_state.device_context)
        return report_failure("GetDC");
    return 1;
}

static int make_context_current(int format, const PIXELFORMATDESCRIPTOR *descriptor)
{
    if (!SetPixelFormat(qev_state.device_context, format, descriptor))
        return report_failure("SetPixelFormat");
    qev_state.render_context = wglCreateContext(qev_state.device_context);
    if (!qev_state.render_context)
        return report_failure("wglCreateContext");
    if (!wglMakeCurrent(qev_state.device_context, qev_state.render_context))
        return report_failure("wglMakeCurrent");
    return 1;
}

/* The local takes the entry point's own name so that the assertion report reads
   "wglChoosePixelFormatARB != NULL". NOTE: in a GUI program the runtime's report is a dialog
   that offers to go on; nothing can run on without the entry point, so the program stops after
   the report whatever the report did, with the status the runtime's own abort gives. */
#define LOAD_WGL_ENTRY_POINT(name)                                                    \
    do {                                                                              \
        auto name = (decltype(qev_state.name))(void (*)(void))wglGetProcAddress(#name); \
        qev_state.name = name;                                                        \
        assert(name != NULL);                                                         \
        if (!name)                                                                    \
            ExitProcess(ASSERTION_EXIT_STATUS);                                        \
    } while (0)

static void qev_load_wgl_extensions(void)
{
    LOAD_WGL_ENTRY_POINT(wglGetExtensionsStringARB);
    LOAD_WGL_ENTRY_POINT(wglGetPixelFormatAttribivARB);
    LOAD_WGL_ENTRY_POINT(wglGetPixelFormatAttribfvARB);
    LOAD_WGL_ENTRY_POINT(wglChoosePixelFormatARB);
}

/* A format replaces the chosen one only when the driver reports a match: a driver that matches
   nothing may leave its output untouched. */
static void choose_format(const int *int_attributes, const FLOAT *float_attributes, int *format)
{
    int found = 0;
    UINT count = 0;
    if (qev_state.wglChoosePixelFormatARB(qev_state.device_context, int_attributes,
                                          float_attributes, 1, &found, &count) && count > 0)
        *format = found;
}

static void switch_screen_saver_off(void)
{
    BOOL active = TRUE;
    SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0);
    qev_state.screen_saver_was_active = active;
    qev_state.screen_saver_off = 1;
    /* No update flags: the user profile is not written and nothing is broadcast. */
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, FALSE, NULL, 0);
}

/* A classic pixel format on a hidden window, only to reach the WGL entry points. */
static int open_first_pass(int width, int height, const char *title,
                           const PIXELFORMATDESCRIPTOR *descriptor)
{
    if (!build_window(width, height, title))
        return 0;
    int format = ChoosePixelFormat(qev_state.device_context, descriptor);
    if (!format)
        return report_failure("ChoosePixelFormat");
    if (!make_context_current(format, descriptor))
        return 0;
    qev_load_wgl_extensions();
    qev_close();
    return 1;
}

/* A window's pixel format can be set only once, so the multisampled format needs a new window.
   The entry points fetched by the first pass serve without a current context. NOTE: both lists
   name the back buffer, depth and stencil: left out, they are not wanted, and drivers (Wine's
   among them) answer a single-buffered format without depth first. The bits are minimums here,
   where the descriptor's are wishes: its 32 depth bits give 24, and asked here they match
   nothing. */
static int open_second_pass(int width, int height, const char *title,
                            const PIXELFORMATDESCRIPTOR *descriptor)
{
    int int_attributes[ATTRIBUTE_SLOTS] = {
        WGL_DOUBLE_BUFFER_ARB, 1, WGL_ACCELERATION_ARB, WGL_FULL_ACCELERATION_ARB,
        WGL_COLOR_BITS_ARB, 32, WGL_DEPTH_BITS_ARB, 24, WGL_STENCIL_BITS_ARB, 8,
    };
    const int sample_pairs = 10; /* where the samples go, after the buffers */
    FLOAT float_attributes[ATTRIBUTE_SLOTS] = {0};
    int format = 0; /* matching nothing leaves 0, which SetPixelFormat refuses */

    if (!build_window(width, height, title))
        return 0;
    choose_format(int_attributes, float_attributes, &format);
    int_attributes[sample_pairs] = WGL_SAMPLE_BUFFERS_ARB;
    int_attributes[sample_pairs + 1] = 1;
    int_attributes[sample_pairs + 2] = WGL_SAMPLES_ARB;
    int_attributes[sample_pairs + 3] = 4;
    choose_format(int_attributes, float_attributes, &format);
    if (!make_context_current(format, descriptor))
        return 0;

    switch_screen_saver_off();
    ShowWindow(qev_state.window, SW_SHOW);
    SetForegroundWindow(qev_state.window);
    SetFocus(qev_state.window);
    return 1;
}

int qev_open(int width, int height, const char *title, int flags)
{
    PIXELFORMATDESCRIPTOR descriptor;
    memset(&descriptor, 0, sizeof descriptor);
    descriptor.nSize = sizeof descriptor;
    descriptor.nVersion = 1;
    descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    descriptor.iPixelType = PFD_TYPE_RGBA;
    descriptor.cColorBits = 32;
    descriptor.cDepthBits = 32;
    descriptor.cStencilBits = 8;

    qev_state.fullscreen = flags & QEV_FULLSCREEN;
    qev_state.instance = GetModuleHandleA(NULL);
    if (!register_window_class(title))
        return report_failure("RegisterClass");
    if (!open_first_pass(width, height, title, &descriptor) ||
        !open_second_pass(width, height, title, &descriptor))
        return 0;
    memset(qev_state.keys, 0, sizeof qev_state.keys);
    return 1;
}

int qev_close(void)
{
    if (qev_state.fullscreen) {
        ChangeDisplaySettingsA(NULL, 0);
        ShowCursor(TRUE);
    }
    if (qev_state.render_context) {
        wglMakeCurrent(NULL, NULL);
        wglDeleteContext(qev_state.render_context);
        qev_state.render_context = NULL;
    }
    if (qev_state.device_context) {
        ReleaseDC(qev_state.window, qev_state.device_context);
        qev_state.device_context = NULL;
    }
    if (qev_state.window) {
        DestroyWindow(qev_state.window);
        qev_state.window = NULL;
    }
    if (qev_state.screen_saver_off) {
        SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, qev_state.screen_saver_was_active, NULL, 0);
        qev_state.screen_saver_off = 0;
    }
    return 1;
}

const char *qev_error_text(void)
{
    return qev_state.error_text;
}
