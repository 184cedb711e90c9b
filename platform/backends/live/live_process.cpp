/* The clock, message boxes and the end of the process. */
#include "live.h"

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

namespace {

/* What the signal handler reads and writes: the number of windows shown, and the signal that
   asked them to close until the pump takes it. */
volatile sig_atomic_t windows_shown;
volatile sig_atomic_t end_request;

/* NOTE: only async-signal-safe calls here. */
void on_end_signal(int signal_number)
{
    if (windows_shown > 0) {
        end_request = signal_number;
        return;
    }
    signal(signal_number, SIG_DFL);
    raise(signal_number);
}

} // namespace

void live::listen_for_end_signals()
{
    for (int signal_number : {SIGINT, SIGTERM}) {
        struct sigaction action;
        if (sigaction(signal_number, nullptr, &action) != 0 || action.sa_handler != SIG_DFL)
            continue;
        /* NOTE: no SA_RESTART: a wait is interrupted. */
        action = {};
        action.sa_handler = on_end_signal;
        sigemptyset(&action.sa_mask);
        sigaction(signal_number, &action, nullptr);
    }
}

void live::set_windows_shown(int count)
{
    windows_shown = count;
}

bool live::end_requested()
{
    return end_request != 0;
}

int live::take_end_request()
{
    int signal_number = end_request;
    end_request = 0;
    return signal_number;
}

void live::end_by_signal(int signal_number)
{
    signal(signal_number, SIG_DFL);
    raise(signal_number);
    _exit(128 + signal_number); /* for a signal that the process blocks */
}

long long live::monotonic_ns()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

extern "C" {

/* Milliseconds since boot, wrapping as the platform's tick count does. */
DWORD WINAPI GetTickCount(void)
{
    return (DWORD)(live::monotonic_ns() / 1000000);
}

BOOL WINAPI QueryPerformanceFrequency(LARGE_INTEGER *frequency)
{
    frequency->QuadPart = 1000000000;
    return TRUE;
}

BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER *count)
{
    count->QuadPart = live::monotonic_ns();
    return TRUE;
}

void WINAPI Sleep(DWORD milliseconds)
{
    SDL_Delay(milliseconds);
}

/* NOTE: the text goes to standard error first: SDL's box needs a display and, on X, the
   server's core fonts (Debian's xfonts-base), and without them it shows nothing. */
int WINAPI MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT)
{
    fprintf(stderr, "%s: %s\n", caption, text);
    fflush(stderr);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr) != 0)
        fprintf(stderr, "(no message box: %s)\n", SDL_GetError());
    return IDOK;
}

/* SDL gives back the display mode, the cursor and the screen saver as it stops. */
void WINAPI ExitProcess(UINT status)
{
    SDL_Quit();
    fflush(NULL);
    exit((int)status);
}

} // extern "C"
