/* High-resolution timers over the platform's performance counter. */
#include "qev.h"
#include "qev_state.h"

int qev_timer_start(int slot, int scale)
{
    LARGE_INTEGER frequency;
    if (!QueryPerformanceFrequency(&frequency))
        return 0;
    /* Stored at every start, not cached: the latest start's frequency serves every slot. */
    qev_state.timer_frequency = (double)frequency.QuadPart;
    if (!QueryPerformanceCounter(&qev_state.timer_start_count[slot]))
        return 0;
    qev_state.timer_scale[slot] = scale;
    return 1;
}

double qev_timer_read(int slot)
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    /* Two's-complement difference: a counter that wraps still gives the elapsed counts. */
    long long elapsed = (long long)((unsigned long long)now.QuadPart -
                                    (unsigned long long)qev_state.timer_start_count[slot].QuadPart);
    return (double)elapsed * qev_state.timer_scale[slot] / qev_state.timer_frequency;
}
