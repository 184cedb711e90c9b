/* Checks the framework on a real Win32 platform with OpenGL.

   Without arguments it runs the checks in turn, prints one line per check ("ok: ..." or
   "FAIL: ...") and exits with the number of failed checks. It needs a 640x480 screen: one of
   the checks opens full screen at that size.

   With the argument "wait" it opens a windowed display, prints "presenting", and presents
   frames until Escape or a close request ends the process through the framework's close
   handling (status 0); after 30 seconds it gives up with status 2. */
#include <windows.h>
#include <GL/gl.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "qev.h"

#ifndef GL_SAMPLE_BUFFERS
#define GL_SAMPLE_BUFFERS 0x80A8
#define GL_SAMPLES 0x80A9
#endif

static const char TITLE[] = "qev check";
static int failures;

static void check(bool ok, const char *what, ...)
{
    va_list args;
    va_start(args, what);
    printf("%s: ", ok ? "ok" : "FAIL");
    vprintf(what, args);
    printf("\n");
    va_end(args);
    fflush(stdout);
    failures += !ok;
}

static GLint gl_integer(GLenum name)
{
    GLint value = -1;
    glGetIntegerv(name, &value);
    return value;
}

/* Clears the back buffer to green and presents it: the screen must then show green at the
   client area's centre. NOTE: the screen, not the front buffer: Mesa's software renderer keeps
   no front buffer of a double-buffered window to read back. */
static void check_present(const char *mode, HWND window, int width, int height)
{
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    check(qev_present() == 1, "%s: qev_present returns 1", mode);
    POINT centre = {width / 2, height / 2};
    ClientToScreen(window, &centre);
    HDC screen = GetDC(NULL);
    COLORREF shown = GetPixel(screen, centre.x, centre.y);
    ReleaseDC(NULL, screen);
    check(shown == RGB(0, 255, 0), "%s: the swap shows the frame (%d %d %d)", mode,
          GetRValue(shown), GetGValue(shown), GetBValue(shown));
}

static void check_display(const char *mode, int width, int height, int flags)
{
    if (!qev_open(width, height, TITLE, flags)) {
        check(false, "%s %dx%d: qev_open: %s", mode, width, height, qev_error_text());
        return;
    }
    check(true, "%s %dx%d: qev_open", mode, width, height);
    check(wglGetCurrentContext() != NULL, "%s: a context is current", mode);

    HWND window = FindWindowA(TITLE, TITLE);
    RECT client = {0, 0, 0, 0};
    GetClientRect(window, &client);
    check(client.right == width && client.bottom == height, "%s: client area %ldx%ld", mode,
          client.right, client.bottom);
    if (flags & QEV_FULLSCREEN) {
        int screen_width = GetSystemMetrics(SM_CXSCREEN), screen_height = GetSystemMetrics(SM_CYSCREEN);
        check(screen_width == width && screen_height == height, "%s: screen %dx%d", mode,
              screen_width, screen_height);
        RECT frame = {-1, -1, -1, -1};
        GetWindowRect(window, &frame);
        check(frame.left == 0 && frame.top == 0, "%s: window at %ld,%ld", mode, frame.left, frame.top);
    }
    GLint sample_buffers = gl_integer(GL_SAMPLE_BUFFERS), samples = gl_integer(GL_SAMPLES);
    check(sample_buffers == 1 && samples == 4, "%s: GL_SAMPLE_BUFFERS %d, GL_SAMPLES %d", mode,
          sample_buffers, samples);
    GLint depth = gl_integer(GL_DEPTH_BITS), stencil = gl_integer(GL_STENCIL_BITS);
    GLint double_buffered = gl_integer(GL_DOUBLEBUFFER);
    check(depth >= 24 && stencil == 8 && double_buffered,
          "%s: GL_DEPTH_BITS %d, GL_STENCIL_BITS %d, GL_DOUBLEBUFFER %d", mode, depth, stencil,
          double_buffered);
    check_present(mode, window, width, height);

    check(qev_close() == 1, "%s: qev_close returns 1", mode);
    check(wglGetCurrentContext() == NULL && !IsWindow(window), "%s: closed: no context, no window", mode);
}

static void check_timers(void)
{
    int started = qev_timer_start(0, 1000) && qev_timer_start(1, 1000000);
    check(started, "timers start");
    Sleep(50);
    double milliseconds = qev_timer_read(0), microseconds = qev_timer_read(1);
    check(milliseconds >= 30 && milliseconds <= 70, "Sleep(50) reads %.3f ms", milliseconds);
    check(microseconds >= 30000 && microseconds <= 70000, "Sleep(50) reads %.0f us", microseconds);
}

static int present_until_closed(void)
{
    if (!qev_open(320, 240, TITLE, 0)) {
        printf("FAIL: %s\n", qev_error_text());
        return 3;
    }
    printf("presenting\n");
    fflush(stdout);
    DWORD start = GetTickCount();
    while (GetTickCount() - start < 30000) {
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        qev_present();
    }
    qev_close();
    return 2;
}

int main(int argc, char **argv)
{
    if (argc > 1 && strcmp(argv[1], "wait") == 0)
        return present_until_closed();

    check_display("windowed", 320, 240, 0);
    /* The same title again: the class of the first open serves the second. */
    check_display("fullscreen", 640, 480, QEV_FULLSCREEN);
    check_timers();
    return failures;
}
