/* The native player's frame pacing, apart from any display so that it can be tested with a
   clock of its own.

   Where the driver cannot wait for the display's refresh, a swap returns at once and the
   program would present as fast as it draws; the player then sleeps so that frames follow each
   other at the refresh rate of the mode shown. A swap that took a good part of a frame waited
   for the display already, and the frame gets no extra sleep.

       frame_pacer pacer = {frame_period_ns(mode.refresh_rate), 0};
       long long started = clock_ns();
       swap();
       sleep_ns(pace_after_swap(pacer, started, clock_ns()));
*/
#ifndef LIVE_FRAME_PACING_H
#define LIVE_FRAME_PACING_H

struct frame_pacer {
    long long period_ns;     /* of the display mode shown */
    long long next_frame_ns; /* the earliest time of the next frame; 0 before the first */
};

/* The time between two refreshes at `refresh_rate` Hz; a rate of 0 or less (a display that
   does not say) counts as 60 Hz. */
long long frame_period_ns(int refresh_rate);

/* How long to sleep after a swap that began and ended at these times, and the pacer moved on
   to the next frame. */
long long pace_after_swap(frame_pacer &pacer, long long swap_started_ns, long long swap_ended_ns);

#endif
