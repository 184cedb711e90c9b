#include "frame_pacing.h"

namespace {

const int DEFAULT_REFRESH_RATE = 60;

} // namespace

long long frame_period_ns(int refresh_rate)
{
    return 1000000000LL / (refresh_rate > 0 ? refresh_rate : DEFAULT_REFRESH_RATE);
}

/* NOTE: a swap that waits for the display takes anything from nothing to a whole period,
   depending on when it was called; half a period is taken as proof that it waited. One that
   returned sooner after a long frame needs no sleep either: its frame is already late. */
long long pace_after_swap(frame_pacer &pacer, long long swap_started_ns, long long swap_ended_ns)
{
    long long wait = 0;
    if (swap_ended_ns - swap_started_ns < pacer.period_ns / 2 && pacer.next_frame_ns > swap_ended_ns)
        wait = pacer.next_frame_ns - swap_ended_ns;
    pacer.next_frame_ns = swap_ended_ns + wait + pacer.period_ns;
    return wait;
}
