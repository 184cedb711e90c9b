/*
 * Tests qev's eight timer slots on a recording performance counter whose frequency and count each
 * test sets. Starting a slot queries the frequency, stores it for all slots, then stores the
 * slot's start count and scale; reading gives (count − start) / frequency × scale and leaves the
 * slot as it was. The tests cover restarts, a failure of each query, a counter wrapping past its
 * top, and slot numbers outside 0 to 7.
 */
#include <limits.h>
#include <math.h>
#include <stdint.h>

#include "qev_fixture.h"

using recording::set_counter;

namespace {

class QevTimer : public QevTest {
protected:
    void SetUp() override
    {
        QevTest::SetUp();
        // At 1000 counts a second, 250 counts are 0.25 seconds.
        recording::set_frequency(1000);
    }
};

struct scale_case {
    int scale;
    // The reading is 0.25 × scale: scale 1000 gives 250.0, and scale −1000 gives −250.0.
    double reading;   /* after 250 counts at 1000 counts per second */
};

void PrintTo(const scale_case &row, std::ostream *out) { *out << "scale " << row.scale; }

class QevTimerScale : public QevTimer, public ::testing::WithParamInterface<scale_case> {};

TEST_P(QevTimerScale, ReadsElapsedSecondsTimesTheScale)
{
    set_counter(5000);
    ASSERT_EQ(qev_timer_start(3, GetParam().scale), 1);
    set_counter(5250);
    EXPECT_DOUBLE_EQ(qev_timer_read(3), GetParam().reading);
    // A second read gives the same value, so reading does not restart the slot.
    EXPECT_DOUBLE_EQ(qev_timer_read(3), GetParam().reading) << "reading restarted the slot";
}

INSTANTIATE_TEST_SUITE_P(Scales, QevTimerScale,
                         ::testing::Values(scale_case{1, 0.25}, scale_case{1000, 250.0},
                                           scale_case{1000000, 250000.0}, scale_case{0, 0.0},
                                           scale_case{-1000, -250.0}));

// Before any start, reading gives NaN; once slot 1's start has stored the frequency, slots 0 and
// 7, never started, read 0.0.
TEST_F(QevTimer, ReadingBeforeAnyStartIsNaNAndANeverStartedSlotThenReadsZero)
{
    set_counter(100);
    EXPECT_TRUE(isnan(qev_timer_read(0)));
    ASSERT_EQ(qev_timer_start(1, 1000), 1);
    set_counter(900);
    EXPECT_EQ(qev_timer_read(0), 0.0);
    EXPECT_EQ(qev_timer_read(7), 0.0);
}

TEST_F(QevTimer, RestartReplacesStartAndScaleAndLeavesOtherSlots)
{
    set_counter(100);
    qev_timer_start(0, 1000);
    qev_timer_start(1, 1000);
    set_counter(400);
    recording::set_frequency(2000);
    ASSERT_EQ(qev_timer_start(0, 1), 1);
    set_counter(500);
    // Slot 0 restarted at count 400 with scale 1 and frequency 2000: (500 − 400) / 2000 × 1 =
    // 0.05.
    EXPECT_DOUBLE_EQ(qev_timer_read(0), 0.05);
    /* Slot 1 keeps its start and scale; the frequency of the latest start serves it. */
    EXPECT_DOUBLE_EQ(qev_timer_read(1), 200.0);
}

// The second frequency query fails, so start returns 0 and frequency, start count and scale all
// stay: (600 − 100) / 1000 × 1000 = 500.
TEST_F(QevTimer, FailedFrequencyQueryChangesNothing)
{
    set_counter(100);
    qev_timer_start(2, 1000);
    recording::script("QueryPerformanceFrequency", 2, 0);
    set_counter(300);
    EXPECT_EQ(qev_timer_start(2, 1), 0);
    EXPECT_EQ(qev_state.timer_frequency, 1000.0);
    set_counter(600);
    EXPECT_DOUBLE_EQ(qev_timer_read(2), 500.0);
}

// The frequency is stored before the counter query fails: it becomes 4000, while slot 2's scale
// stays 1000.
TEST_F(QevTimer, FailedCounterQueryHasStoredTheFrequencyAndKeepsTheScale)
{
    set_counter(100);
    qev_timer_start(2, 1000);
    recording::set_frequency(4000);
    recording::script("QueryPerformanceCounter", 2, 0);
    EXPECT_EQ(qev_timer_start(2, 1), 0);
    EXPECT_EQ(qev_state.timer_frequency, 4000.0);
    EXPECT_EQ(qev_state.timer_scale[2], 1000.0);
}

// The start is 100 counts below the top and the reading 150 past the bottom, so the wrapped
// difference is 250 counts: 250 / 1000 × 1000 = 250.
TEST_F(QevTimer, CounterWrappingPastTheTopStillGivesTheElapsedTime)
{
    set_counter(INT64_MAX - 99);
    qev_timer_start(0, 1000);
    set_counter(INT64_MIN + 150);
    EXPECT_DOUBLE_EQ(qev_timer_read(0), 250.0);
}

// A failed counter query reads 0.0 and leaves the slot, so the next read still gives (900 − 100) /
// 1000 × 1000 = 800.
TEST_F(QevTimer, ACounterThatCannotBeReadReadsAsNoTimeElapsed)
{
    set_counter(100);
    ASSERT_EQ(qev_timer_start(4, 1000), 1);
    set_counter(900);
    recording::script("QueryPerformanceCounter", 2, 0);
    EXPECT_EQ(qev_timer_read(4), 0.0);
    EXPECT_DOUBLE_EQ(qev_timer_read(4), 800.0) << "the failed reading changed the slot";
}

// Slot 0 to 7 each start with scale 1000 + slot; refused starts return 0, refused reads give 0.0,
// and neither the frequency (still 1000 though 2000 is now offered) nor any slot changes. INT_MIN
// and INT_MAX probe sign and overflow in the range check.
TEST_F(QevTimer, SlotsOutsideZeroToSevenAreRefusedAndTouchNoSlot)
{
    set_counter(100);
    for (int slot = 0; slot < 8; ++slot)
        ASSERT_EQ(qev_timer_start(slot, 1000 + slot), 1);
    recording::set_frequency(2000);
    set_counter(300);

    for (int slot : {-1, -2, 8, 9, INT_MIN, INT_MAX}) {
        EXPECT_EQ(qev_timer_start(slot, 5), 0) << "slot " << slot;
        EXPECT_EQ(qev_timer_read(slot), 0.0) << "slot " << slot;
    }

    EXPECT_EQ(qev_state.timer_frequency, 1000.0);
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(qev_state.timer_start_count[slot].QuadPart, 100) << "slot " << slot;
        EXPECT_EQ(qev_state.timer_scale[slot], 1000.0 + slot) << "slot " << slot;
    }
}

} // namespace
