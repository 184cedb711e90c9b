/* High-resolution timers over the platform's performance counter. */
#include "qev.h"
#include "qev_state.h"

static int is_slot(int slot)
{
    return slot >= 0 && slot < QEV_TIMER_SLOTS;
}

int qev_timer_start(int slot, int scale)
{
    if (!is_slot(slot))
        return 0;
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
    if (!is_slot(slot))
        return 0.0;
    LARGE_INTEGER now;
    /* A counter that cannot be read reads as no time elapsed, not as whatever the stack held. */
    if (!QueryPerformanceCounter(&now))
        now = qev_state.timer_start_count[slot];
    /* Two's-complement difference: a counter that wraps still gives the elapsed counts. */
    long long elapsed = (long long)((unsigned long long)now.QuadPart -
                                    (unsigned long long)qev_state.timer_start_count[slot].QuadPart);
    return (double)elapsed * qev_state.timer_scale[slot] / qev_state.timer_frequency;
}
