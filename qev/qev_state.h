/* The framework's one state record, shared by its sources. Not part of the interface. */
#ifndef QEV_STATE_H
#define QEV_STATE_H

#include <windows.h>

/* WGL_ARB_pixel_format and WGL_ARB_multisample attributes. */
#define WGL_DOUBLE_BUFFER_ARB     0x2011
#define WGL_ACCELERATION_ARB      0x2003
#define WGL_FULL_ACCELERATION_ARB 0x2027
#define WGL_COLOR_BITS_ARB        0x2014
#define WGL_DEPTH_BITS_ARB        0x2022
#define WGL_STENCIL_BITS_ARB      0x2023
#define WGL_SAMPLE_BUFFERS_ARB    0x2041
#define WGL_SAMPLES_ARB           0x2042

typedef const char *(WINAPI *PFNWGLGETEXTENSIONSSTRINGARBPROC)(HDC dc);
typedef BOOL (WINAPI *PFNWGLGETPIXELFORMATATTRIBIVARBPROC)(HDC dc, int format, int layer, UINT count,
                                                           const int *attributes, int *values);
typedef BOOL (WINAPI *PFNWGLGETPIXELFORMATATTRIBFVARBPROC)(HDC dc, int format, int layer, UINT count,
                                                           const int *attributes, FLOAT *values);
typedef BOOL (WINAPI *PFNWGLCHOOSEPIXELFORMATARBPROC)(HDC dc, const int *int_attributes,
                                                      const FLOAT *float_attributes, UINT max_formats,
                                                      int *formats, UINT *format_count);

#define QEV_TIMER_SLOTS 8

struct qev_state_t {
    /* display */
    HWND window;
    HDC device_context;
    HGLRC render_context;
    HINSTANCE instance;
    int fullscreen;                    /* flags & QEV_FULLSCREEN of the last open */
    char error_text[128];
    int screen_saver_off;              /* 1 while the open has the screen saver switched off */
    BOOL screen_saver_was_active;      /* the setting found before switching it off */
    PFNWGLGETEXTENSIONSSTRINGARBPROC wglGetExtensionsStringARB;
    PFNWGLGETPIXELFORMATATTRIBIVARBPROC wglGetPixelFormatAttribivARB;
    PFNWGLGETPIXELFORMATATTRIBFVARBPROC wglGetPixelFormatAttribfvARB;
    PFNWGLCHOOSEPIXELFORMATARBPROC wglChoosePixelFormatARB;

    /* input */
    int presenting = 1;                /* 0 while the window is minimised */
    int keys[256];                     /* 1 while down, by the low 8 bits of the key code */
    int last_key;                      /* last key-down code, -1 after a key-up */
    int mouse_x;
    int mouse_y;
    int mouse_buttons;                 /* wParam of the last WM_MOUSEMOVE */
    void (*close_callback)(int);

    /* timers */
    double timer_frequency;            /* counts per second, from the latest start */
    LARGE_INTEGER timer_start_count[QEV_TIMER_SLOTS];
    double timer_scale[QEV_TIMER_SLOTS];
};

extern qev_state_t qev_state;

#endif
