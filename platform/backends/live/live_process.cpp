/* The clock, message boxes and the end of the process. */
#include "live.h"

#include <stdio.h>
#include <stdlib.h>
#include <time.h>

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
