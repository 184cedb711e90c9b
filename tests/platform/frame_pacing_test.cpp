/* The native player's frame pacing on a clock of the test's own: frames that the display
   already paced get no sleep, others are kept to the rate of the mode shown. */
#include <gtest/gtest.h>

#include "frame_pacing.h"

namespace {

const long long MS = 1000000;

TEST(FramePacing, PeriodIsThatOfTheRateGiven)
{
    EXPECT_EQ(frame_period_ns(75), 13333333);
    EXPECT_EQ(frame_period_ns(60), 16666666);
    EXPECT_EQ(frame_period_ns(0), 16666666) << "a display that does not say its rate";
}

/* A frame that takes `draw_ns` to draw and `swap_ns` to swap, over `frames` frames: the times
   at which each swap ended plus its sleep, that is when the next frame starts drawing. */
std::vector<long long> frame_starts(frame_pacer pacer, long long draw_ns, long long swap_ns, int frames)
{
    std::vector<long long> starts;
    long long now = 1000 * MS;
    for (int i = 0; i < frames; ++i) {
        now += draw_ns;
        long long started = now;
        now += swap_ns;
        now += pace_after_swap(pacer, started, now);
        starts.push_back(now);
    }
    return starts;
}

TEST(FramePacing, SwapsThatDoNotWaitAreKeptToTheModesRate)
{
    frame_pacer pacer = {frame_period_ns(75), 0};
    std::vector<long long> starts = frame_starts(pacer, 2 * MS, 0, 6);
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_EQ(starts[i] - starts[i - 1], frame_period_ns(75)) << "frame " << i;
}

/* Even where the pacer was told another rate: the display's pace is the one that counts. */
TEST(FramePacing, ASwapThatWaitedForTheDisplayGetsNoSleep)
{
    frame_pacer pacer = {frame_period_ns(60), 0};
    long long start = 1000 * MS;
    for (int i = 0; i < 4; ++i) {
        /* a display at 75 Hz, the swap waiting out most of each frame */
        long long swap_started = start + 2 * MS, swap_ended = start + frame_period_ns(75);
        EXPECT_EQ(pace_after_swap(pacer, swap_started, swap_ended), 0) << "frame " << i;
        start = swap_ended;
    }
}

TEST(FramePacing, AFrameAlreadyLateGetsNoSleep)
{
    frame_pacer pacer = {frame_period_ns(60), 0};
    std::vector<long long> starts = frame_starts(pacer, 30 * MS, 0, 4);
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_EQ(starts[i] - starts[i - 1], 30 * MS) << "frame " << i;
}

} // namespace
