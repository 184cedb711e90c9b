/* What the parts of the recording back end share: its state and the logging of a call. */
#ifndef PLATFORM_RECORDING_INTERNAL_H
#define PLATFORM_RECORDING_INTERNAL_H

#include "recording.h"

#include <deque>
#include <map>
#include <set>

namespace recording {

struct window_record {
    WNDPROC procedure;
    bool shown;
};

struct scripted_result {
    int nth;
    intptr_t result;
};

struct hook {
    int nth;
    std::function<void()> action;
};

/* What one call learnt from the script: its ordinal and, if scripted, its result. */
struct call_record {
    int nth;
    bool scripted;
    intptr_t result;
};

struct platform_state {
    std::vector<std::string> log;
    std::map<std::string, int> counts;
    std::map<std::string, std::vector<scripted_result>> scripts;
    std::map<std::string, std::vector<hook>> hooks;
    std::map<const void *, std::string> handle_names;
    std::map<std::string, int> handles_made;
    uintptr_t next_handle = 0x1000;
    std::map<std::string, WNDPROC> classes;
    std::map<HWND, window_record> windows;
    std::deque<MSG> queue;
    DWORD last_error = 0;
    DWORD tick_count = 0;
    long long counter = 0;
    long long frequency = 1000000;
    BOOL screen_saver_active = TRUE;
    int cursor_count = 0;

    std::set<GLenum> enabled;
    GLenum matrix_mode = GL_MODELVIEW;
    GLuint bound_texture = 0;
    GLuint next_texture = 1;
    std::map<GLuint, texture_record> textures;
    GLint unpack_alignment = 4;
    GLint max_texture_size = 2048;
};

extern platform_state state;

std::string format(const char *text, ...) __attribute__((format(printf, 1, 2)));
/* A handle by the name the back end gave it, null as 0. */
std::string name(const void *handle);

/* A text in quotes, an integer resource identifier as #n, null as 0. */
std::string quoted(const char *text);

/* A new handle named kind1, kind2, ...; with numbered false, one fixed handle per kind. */
void *make_handle(const std::string &kind, bool numbered = true);

/* An OpenGL enumerant by its name, such as "GL_TEXTURE_2D", or in hex. */
std::string gl_enum_name(GLenum value);

/* Logs the call "function(args)", counts it, and runs the hooks set for it. */
call_record begin(const char *function, const std::string &args);

template <typename T> T result(const call_record &call, T natural)
{
    return call.scripted ? (T)call.result : natural;
}

} // namespace recording

#endif
