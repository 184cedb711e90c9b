/* The recording back end: the platform as a test sees it.

   Every platform call is appended to a log as one line, "Name(arg, ...)", with what a pointer
   argument points to written out as it stood at the time of the call. Handles are written by
   name, null as 0, strings quoted, flags and styles in hex.

   A call returns its natural result unless the test scripted another for it; hooks run a test's
   action inside a chosen call. The natural results that tests rely on:

     handles          one "hinstance", "hicon" and "hcursor"; windows, device contexts and
                      rendering contexts numbered in creation order: "hwnd1", "hdc1", "hglrc1"...
     RegisterClassA   an atom; a second registration of a name fails, and GetLastError then
                      says ERROR_CLASS_ALREADY_EXISTS
     AdjustWindowRectEx  a style with WS_CAPTION grows the rectangle by 3 on the left, right and
                      bottom and 26 at the top (caption and frame); other styles leave it as is
     ChoosePixelFormat   format 7
     wglChoosePixelFormatARB  the nth call finds one format, 10 + n; scripted MATCHES_NOTHING,
                      it succeeds with a count of 0, the usual answer of drivers
     SetPixelFormat   refuses format 0
     ShowCursor       the display count, from 0
     wglGetProcAddress  the four WGL ARB entry points, which log their calls too
     GetTickCount, QueryPerformanceCounter/Frequency  what set_tick_count, set_counter and
                      set_frequency last gave (0, 0 and 1000000 after a reset)
     _assert          the runtime's report, logged and written to standard error; it returns,
                      as the report of a GUI program does after "Ignore"

   Posted messages wait in a queue that PeekMessageA drains for the given window and message
   range, first in, first out, and DispatchMessageA hands to the procedure of the window's
   class, as the shared layer of the real back ends does (platform/shared/desktop.h). ShowWindow
   activates a hidden window and DestroyWindow deactivates a shown one by sending WM_ACTIVATE
   straight to its procedure, as the platform does. ExitProcess throws process_exit, so the test
   sees the status and the log.

   Where it scripts what the real back ends do not: TranslateMessage posts WM_CHAR for every
   key-down, the key's code as its character, so that a test meets a message posted while the
   framework drains the queue (the real back ends post no character messages: no program on
   them reads characters); and no message arrives unless a test posts or sends it.

   The texture library's stand-in is in ziz_recording.h. */
#ifndef PLATFORM_RECORDING_H
#define PLATFORM_RECORDING_H

#include <windows.h>
#include <GL/gl.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace recording {

struct process_exit {
    UINT status;
};

/* Back to a new process's platform: empty log and queue, no scripts, hooks, classes, windows or
   textures, tick count and counter 0 at frequency 1000000, screen saver active. */
void reset();

/* Empties the log; everything else stays. */
void reset_log();

const std::vector<std::string> &calls();
/* The log lines of one function, in order. */
std::vector<std::string> calls_of(const char *function);

/* The nth call (from 1) of the function returns result; nth 0 scripts every call. Pointer
   outputs are not written by a call scripted to fail. */
void script(const char *function, int nth, intptr_t result);
/* For wglChoosePixelFormatARB: success, a count of 0, and a format number written all the same,
   so that only the count tells. */
const intptr_t MATCHES_NOTHING = -1;
/* Runs action inside the nth call of the function (0: every call), after it is logged. */
void on_call(const char *function, int nth, std::function<void()> action);

void post(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT send(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

/* The value that the next QueryPerformanceCounter reports, and the frequency. */
void set_counter(long long count);
void set_frequency(long long frequency);

/* The screen-saver setting as SystemParametersInfoA leaves it. */
BOOL screen_saver_active();
void set_screen_saver_active(BOOL active);

/* OpenGL and GLU calls are logged as well, enumerants by their names ("GL_TEXTURE_2D"), and
   the back end keeps the little state that tests ask about: enabled capabilities, the matrix
   mode, the bound texture, and each texture's parameters and levels as uploaded. */
struct texture_level {
    int width, height;
    GLint internal_format;
    GLenum format, type;
    std::vector<unsigned char> texels; /* rows packed as read under the unpack alignment */
};

struct texture_record {
    std::vector<texture_level> levels;
    std::map<GLenum, GLint> parameters;
};

bool gl_enabled(GLenum capability);
GLenum gl_matrix_mode();
GLuint gl_bound_texture();
/* A texture made by glGenTextures, or null. */
const texture_record *gl_texture(GLuint name);
/* What GL_MAX_TEXTURE_SIZE reports (2048 after a reset). */
void set_max_texture_size(GLint size);

/* The value a GetTickCount call reports. */
void set_tick_count(DWORD milliseconds);

} // namespace recording

#endif
