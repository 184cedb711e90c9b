/* The progress line: frames done, the rate so far and the time left at that rate. */
#include <gtest/gtest.h>

#include "progress_line.h"

namespace {

struct progress_case {
    size_t done, total;
    double elapsed;
    const char *line;
};

void PrintTo(const progress_case &row, std::ostream *out)
{
    *out << row.done << " of " << row.total << " in " << row.elapsed << " s";
}

const progress_case CASES[] = {
    /* Nothing to go by yet: no rate and no time left, and no division by zero. */
    {0, 90, 0.0, "\r0/90 frames, 0.0 frames/s, 0:00 left "},
    {0, 90, 2.0, "\r0/90 frames, 0.0 frames/s, 0:00 left "},
    {5, 90, 0.0, "\r5/90 frames, 0.0 frames/s, 0:00 left "},
    {30, 90, 10.0, "\r30/90 frames, 3.0 frames/s, 0:20 left "},
    {100, 1000, 10.0, "\r100/1000 frames, 10.0 frames/s, 1:30 left "},
    /* The time left is rounded to the nearest second, not cut: 0.86 s and 59.5 s. */
    {7, 10, 2.0, "\r7/10 frames, 3.5 frames/s, 0:01 left "},
    {1, 120, 0.5, "\r1/120 frames, 2.0 frames/s, 1:00 left "},
    /* Minutes go on past the hour. */
    {1, 7201, 1.0, "\r1/7201 frames, 1.0 frames/s, 120:00 left "},
    /* The last frame ends the line. */
    {90, 90, 12.0, "\r90/90 frames, 7.5 frames/s, 0:00 left \n"},
};

class ProgressLine : public ::testing::TestWithParam<progress_case> {};

TEST_P(ProgressLine, ShowsTheRateAndTheTimeLeft)
{
    const progress_case &row = GetParam();
    EXPECT_EQ(progress_line(row.done, row.total, row.elapsed), row.line);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressLine, ::testing::ValuesIn(CASES));

/* Until the program ends there is no total: frames and rate alone, and no report ends the
   line. */
TEST(ProgressLineToTheEnd, ShowsTheFramesAndTheRate)
{
    EXPECT_EQ(progress_line(0, 0.0), "\r0 frames, 0.0 frames/s ");
    EXPECT_EQ(progress_line(5, 0.0), "\r5 frames, 0.0 frames/s ");
    EXPECT_EQ(progress_line(120, 3.0), "\r120 frames, 40.0 frames/s ");
}

} // namespace
