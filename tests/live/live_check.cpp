/* The framework on the live back end, as the end-to-end tests drive it (tests/live/live.sh).

   live_check present: opens full screen at 640x480, prints "samples N" (GL_SAMPLES of the
   context), then presents green frames and prints each key message as it comes, as
   "MESSAGE CODE KEYDATA" (KEYDATA in hexadecimal, as the web's input_check prints them), and a
   line for each change of input that the framework reports: "key N" (qev_last_key),
   "mouse X Y BUTTONS" (qev_get_mouse). A key-down of W waits in qev_wait_key_release and prints
   "released" after it. Escape or a close request ends the process with status 0 through the
   framework's close handling; after 30 s it gives up with status 2.

   live_check edge: opens full screen at 640x480 and presents, in frame pixels, white on black
   with a near-vertical edge from x = 300 at the bottom to x = 340 at the top, until Escape or
   30 s. Drawn at the display's own size, the edge is as sharp there as the samples make it.

   live_check minimise: opens windowed, then feeds the window a minimise and, 300 ms later from
   another thread, a restore, as SDL reports them (a window manager would; an Xvfb has none).
   Prints "ok: ..." or "FAIL: ..." per check and exits with the number of failures.

   live_check sleep: opens windowed, feeds the window a minimise, prints "minimised" and waits
   in qev_present (WaitMessage) until a close request ends it with status 0, or 30 s. */
#include <GL/gl.h>
#include <SDL.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

#include <thread>

#include "qev.h"

namespace {

const char TITLE[] = "live check";
int failures;

void check(bool ok, const char *what, double value)
{
    printf("%s: %s (%.0f)\n", ok ? "ok" : "FAIL", what, value);
    failures += !ok;
}

double seconds(clockid_t clock)
{
    timespec now;
    clock_gettime(clock, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

const char *key_message_name(UINT message)
{
    switch (message) {
    case WM_KEYDOWN:
        return "WM_KEYDOWN";
    case WM_KEYUP:
        return "WM_KEYUP";
    case WM_SYSKEYDOWN:
        return "WM_SYSKEYDOWN";
    case WM_SYSKEYUP:
        return "WM_SYSKEYUP";
    }
    return nullptr;
}

/* The messages that came while the last frame was shown, each handed on to the framework. */
void print_and_dispatch_messages()
{
    MSG message;
    while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
        if (const char *name = key_message_name(message.message)) {
            printf("%s %u %08x\n", name, (unsigned)message.wParam, (unsigned)(DWORD)message.lParam);
            fflush(stdout);
        }
        DispatchMessageA(&message);
    }
}

void present_green()
{
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    qev_present();
}

void push_window_event(Uint32 window_id, Uint8 what)
{
    SDL_Event event;
    memset(&event, 0, sizeof event);
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window_id;
    event.window.event = what;
    SDL_PushEvent(&event);
}

int present_and_report()
{
    GLint samples = -1;
    glGetIntegerv(GL_SAMPLES, &samples);
    printf("samples %d\n", samples);
    fflush(stdout);
    int last_key = 0, x = -1, y = -1, buttons = -1;
    DWORD start = GetTickCount();
    while (GetTickCount() - start < 30000) {
        present_green();
        print_and_dispatch_messages();
        int key = qev_last_key(), new_x, new_y, new_buttons;
        qev_get_mouse(&new_x, &new_y, &new_buttons);
        if (key != last_key)
            printf("key %d\n", key);
        if (new_x != x || new_y != y || new_buttons != buttons)
            printf("mouse %d %d %d\n", new_x, new_y, new_buttons);
        if (key == 'W' && last_key != 'W') {
            fflush(stdout);
            printf("released %d\n", qev_wait_key_release('W'));
        }
        last_key = key;
        x = new_x, y = new_y, buttons = new_buttons;
        fflush(stdout);
    }
    return 2;
}

int present_edge()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 640, 0, 480, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glViewport(0, 0, 640, 480);
    printf("edge\n");
    fflush(stdout);
    DWORD start = GetTickCount();
    while (GetTickCount() - start < 30000) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3f(1, 1, 1);
        glBegin(GL_QUADS);
        glVertex2f(0, 0);
        glVertex2f(300, 0);
        glVertex2f(340, 480);
        glVertex2f(0, 480);
        glEnd();
        qev_present();
    }
    return 2;
}

/* A minimised window waits in qev_present without using the processor, and presents again
   once restored. */
int minimise_and_restore()
{
    Uint32 window_id = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    present_green();
    push_window_event(window_id, SDL_WINDOWEVENT_MINIMIZED);
    std::thread restorer([&] {
        SDL_Delay(300);
        push_window_event(window_id, SDL_WINDOWEVENT_RESTORED);
    });
    double wall = seconds(CLOCK_MONOTONIC), cpu = seconds(CLOCK_PROCESS_CPUTIME_ID);
    present_green();
    double waited = seconds(CLOCK_MONOTONIC) - wall, used = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu;
    restorer.join();
    check(waited >= 0.25, "minimised, qev_present waits for the restore (ms)", waited * 1000);
    check(used < 0.1, "while it waits it uses next to no processor time (ms)", used * 1000);

    wall = seconds(CLOCK_MONOTONIC);
    present_green();
    present_green();
    waited = seconds(CLOCK_MONOTONIC) - wall;
    check(waited < 0.2, "restored, frames are presented again (ms for two)", waited * 1000);
    qev_close();
    return failures;
}

/* Minimised, qev_present waits for a message; a close request ends the process. */
int sleep_minimised()
{
    push_window_event(SDL_GetWindowID(SDL_GL_GetCurrentWindow()), SDL_WINDOWEVENT_MINIMIZED);
    present_green();
    printf("minimised\n");
    fflush(stdout);
    DWORD start = GetTickCount();
    while (GetTickCount() - start < 30000)
        present_green();
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "present";
    bool windowed = !strcmp(mode, "minimise") || !strcmp(mode, "sleep");
    if (!qev_open(640, 480, TITLE, windowed ? 0 : QEV_FULLSCREEN)) {
        printf("FAIL: %s\n", qev_error_text());
        return 3;
    }
    if (!strcmp(mode, "minimise"))
        return minimise_and_restore();
    if (!strcmp(mode, "sleep"))
        return sleep_minimised();
    return !strcmp(mode, "edge") ? present_edge() : present_and_report();
}
