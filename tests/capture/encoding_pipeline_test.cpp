/* The encoding pipeline on small made-up frames: every frame written once, in order, as its own
   encoding, however the threads finish, with a bounded number of frames held. */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "encoding_pipeline.h"

namespace {

const int WIDTH = 4, HEIGHT = 2;
const size_t FRAMES = 40;

/* Frame `index` as the back end reads it, bottom row first: its bottom row (index, 0, 0), its
   top row (index, 1, 1). */
void draw(size_t index, std::vector<unsigned char> &rgba)
{
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            unsigned char *texel = &rgba[((size_t)y * WIDTH + x) * 4];
            texel[0] = (unsigned char)index;
            texel[1] = texel[2] = (unsigned char)y;
            texel[3] = 255;
        }
}

/* The same frame, top-down RGB. */
std::vector<unsigned char> top_down_rgb(size_t index)
{
    std::vector<unsigned char> rgb;
    for (int y = HEIGHT - 1; y >= 0; --y)
        for (int x = 0; x < WIDTH; ++x)
            rgb.insert(rgb.end(), {(unsigned char)index, (unsigned char)y, (unsigned char)y});
    return rgb;
}

/* Every fourth frame takes longest, so that later ones finish encoding first. The size goes
   after the pixels: the step is handed the right one. */
void slow_and_fast_encoding(const std::vector<unsigned char> &rgb, int width, int height,
                            std::vector<unsigned char> &encoded)
{
    if (rgb[0] % 4 == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    encoded = rgb;
    encoded.insert(encoded.end(), {(unsigned char)width, (unsigned char)height});
}

struct pipeline_case {
    const char *name;
    int threads;
    bool encoding; /* false: the top-down RGB itself is written */
};

void PrintTo(const pipeline_case &row, std::ostream *out) { *out << row.name; }

class EncodingPipeline : public ::testing::TestWithParam<pipeline_case> {};

TEST_P(EncodingPipeline, WritesEachFrameOnceInOrderHoldingFewAtATime)
{
    const pipeline_case &row = GetParam();
    std::atomic<size_t> submitted{0};
    std::vector<size_t> order;
    std::vector<std::vector<unsigned char>> written(FRAMES);
    size_t most_held = 0;
    auto write = [&](size_t index, const std::vector<unsigned char> &bytes) {
        order.push_back(index);
        written[index] = bytes;
        most_held = std::max(most_held, submitted - index);
        /* A slow writer: unbounded, the drawing would run far ahead of it. */
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    };
    encoding_pipeline pipeline(row.threads, row.encoding ? slow_and_fast_encoding : nullptr, write);

    /* One buffer drawn over for every frame, as the back end's own. */
    std::vector<unsigned char> rgba((size_t)WIDTH * HEIGHT * 4);
    for (size_t index = 0; index < FRAMES; ++index) {
        draw(index, rgba);
        pipeline.submit({rgba.data(), WIDTH, HEIGHT});
        ++submitted;
    }
    pipeline.finish();

    std::vector<size_t> expected_order(FRAMES);
    for (size_t index = 0; index < FRAMES; ++index)
        expected_order[index] = index;
    EXPECT_EQ(order, expected_order);
    for (size_t index = 0; index < FRAMES; ++index) {
        std::vector<unsigned char> expected = top_down_rgb(index);
        if (row.encoding)
            expected.insert(expected.end(), {WIDTH, HEIGHT});
        EXPECT_EQ(written[index], expected) << "frame " << index;
    }
    EXPECT_LE(most_held, pipeline.capacity());
    EXPECT_GT(most_held, 1u) << "the drawing waited for each write";
}

const pipeline_case CASES[] = {
    {"one_thread", 1, true},
    {"three_threads", 3, true},
    {"raw_frames_on_two_threads", 2, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, EncodingPipeline, ::testing::ValuesIn(CASES),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
