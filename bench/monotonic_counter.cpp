/* The performance counter over CLOCK_MONOTONIC, in nanoseconds, for the timer benchmark. In a
   source of its own, so that the baseline calls it out of line just as qev_timer_read does. */
#include <time.h>
#include <windows.h>

extern "C" {

BOOL WINAPI QueryPerformanceFrequency(LARGE_INTEGER *frequency)
{
    frequency->QuadPart = 1000000000;
    return TRUE;
}

BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER *count)
{
    struct timespec now;
    if (clock_gettime(CLOCK_MONOTONIC, &now) != 0)
        return FALSE;
    count->QuadPart = (LONGLONG)now.tv_sec * 1000000000 + now.tv_nsec;
    return TRUE;
}

} // extern "C"
