/* The demo's frame loop allocates nothing. Every call of malloc, calloc and realloc from the
   statically linked code (the demo, the framework, the texture library) goes through the
   counters below: the link wraps those names. NOTE: operator new is left alone: the product is
   written without it, and Mesa's shader compiler, which allocates the first time it meets a
   new combination of state, would reach a wrapped one through the string code that this
   program instantiates. */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include "offscreen.h"

static long allocations;

extern "C" {
void *__real_malloc(size_t size);
void *__real_calloc(size_t count, size_t size);
void *__real_realloc(void *block, size_t size);

void *__wrap_malloc(size_t size)
{
    ++allocations;
    return __real_malloc(size);
}

void *__wrap_calloc(size_t count, size_t size)
{
    ++allocations;
    return __real_calloc(count, size);
}

void *__wrap_realloc(void *block, size_t size)
{
    ++allocations;
    return __real_realloc(block, size);
}
}

namespace {

/* The demo draws its last frame at this time after its start, then closes (demo/c.h). */
const DWORD SEQUENCE_END_MS = 40000;

TEST(FrameAllocation, NoFrameOfAnyPhaseAllocates)
{
    ASSERT_EQ(chdir(ORVALUNE_DATA), 0);
    const std::vector<DWORD> times = {0, 1000, 9999, 10000, 15000, 20000, 22500,
                                      25000, 30000, 34999, 35000, 39999,
                                      SEQUENCE_END_MS};
    std::vector<long> per_frame;
    per_frame.reserve(times.size());
    long before_start = allocations, at_frame = 0;
    size_t next = 0;
    DWORD start = GetTickCount();
    offscreen::set_frame_sink([&](const offscreen::frame &) -> DWORD {
        if (next > 0)
            per_frame.push_back(allocations - at_frame);
        ++next;
        at_frame = allocations;
        return start + times[next < times.size() ? next : times.size() - 1];
    });

    EXPECT_EQ(WinMain(nullptr, nullptr, (LPSTR) "", 0), 1);
    offscreen::set_frame_sink(nullptr);

    EXPECT_GT(at_frame, before_start) << "the loads allocate: the counters must have seen them";
    ASSERT_EQ(per_frame.size(), times.size() - 1);
    for (size_t i = 0; i < per_frame.size(); ++i)
        EXPECT_EQ(per_frame[i], 0) << "the frame at " << times[i + 1] << " ms";
}

} // namespace
