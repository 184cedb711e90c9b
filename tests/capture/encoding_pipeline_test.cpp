/* The encoding pipeline on small made-up frames: every frame written once, in order, as its own
   encoding, however the threads finish, with a bounded number of frames held; and the frames
   it would hold of sizes too large to draw here, within its budget. */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "encoding_pipeline.h"

namespace {

const int WIDTH = 4, HEIGHT = 2;
const size_t FRAMES = 40;
const size_t GIB = (size_t)1 << 30;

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
    bool encoding;      /* false: the top-down RGB itself is written */
    size_t budget_frames; /* the budget in frames of WIDTH x HEIGHT; 0: a budget that holds plenty */
    size_t capacity;      /* the frames held at most: two for each thread and two, within budget */
};

void PrintTo(const pipeline_case &row, std::ostream *out) { *out << row.name; }

class EncodingPipeline : public ::testing::TestWithParam<pipeline_case> {};

TEST_P(EncodingPipeline, WritesEachFrameOnceInOrderHoldingFewAtATime)
{
    const pipeline_case &row = GetParam();
    size_t frame_bytes = encoding_pipeline::frame_bytes(WIDTH, HEIGHT, row.encoding);
    size_t budget = row.budget_frames ? row.budget_frames * frame_bytes : GIB;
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
    /* Each encoding thread keeps working memory the size of a frame: no more of them may
       encode than there are frames held. */
    std::mutex encoders_lock;
    std::set<std::thread::id> encoders;
    auto encode = [&](const std::vector<unsigned char> &rgb, int width, int height,
                      std::vector<unsigned char> &encoded) {
        {
            std::lock_guard<std::mutex> held(encoders_lock);
            encoders.insert(std::this_thread::get_id());
        }
        slow_and_fast_encoding(rgb, width, height, encoded);
    };
    encoding_pipeline pipeline(row.threads, budget,
                               row.encoding ? encoding_pipeline::encode_step(encode) : nullptr,
                               write);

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
    EXPECT_EQ(pipeline.capacity(), row.capacity);
    EXPECT_LE(most_held, pipeline.capacity());
    EXPECT_LE(pipeline.capacity() * frame_bytes, budget);
    EXPECT_LE(encoders.size(), pipeline.capacity());
    EXPECT_LE(encoders.size(), (size_t)row.threads);
    if (pipeline.capacity() > 1) {
        EXPECT_GT(most_held, 1u) << "the drawing waited for each write";
    }
}

const pipeline_case CASES[] = {
    {"one_thread", 1, true, 0, 4},
    {"three_threads", 3, true, 0, 8},
    {"raw_frames_on_two_threads", 2, false, 0, 6},
    {"three_threads_in_a_budget_of_two_frames", 3, true, 2, 2},
    {"four_threads_in_a_budget_of_one_frame", 4, true, 1, 1},
    {"raw_frames_in_a_budget_of_three_frames", 4, false, 3, 3},
};

INSTANTIATE_TEST_SUITE_P(Cases, EncodingPipeline, ::testing::ValuesIn(CASES),
                         [](const auto &info) { return std::string(info.param.name); });

/* The frames held at sizes that are not drawn here: enough for every thread where the budget
   allows, and never more than the budget holds, however many threads. Without the budget, 64
   threads would hold 130 frames, about 130 GiB of 8192 x 8192. */
TEST(EncodingPipelineBudget, FramesInFlightFollowTheFrameSize)
{
    const struct {
        int width, height, threads;
        bool encoding;
        size_t budget, expected;
    } rows[] = {
        {640, 480, 8, true, 2 * GIB, 18},     /* small frames: two for each thread, and two */
        {640, 480, 64, true, 2 * GIB, 130},
        {1920, 1080, 64, true, 2 * GIB, 62},  /* 32.7 MiB a frame */
        {1920, 1080, 64, false, 2 * GIB, 130}, /* raw RGB: 13.8 MiB a frame */
        {8192, 8192, 1, true, 2 * GIB, 1},    /* 1028 MiB a frame */
        {8192, 8192, 64, true, 2 * GIB, 1},
        {8192, 8192, 64, false, 2 * GIB, 4},  /* 448 MiB a frame */
        {8192, 8192, 64, true, 4 * GIB, 3},
        {8192, 8192, 64, true, GIB, 1},       /* below one frame: the frame is still taken */
    };
    for (const auto &row : rows) {
        size_t bytes = encoding_pipeline::frame_bytes(row.width, row.height, row.encoding);
        size_t held = encoding_pipeline::frames_in_flight(row.threads, row.budget, bytes);
        SCOPED_TRACE(testing::Message() << row.width << "x" << row.height << ", " << row.threads
                                        << " threads, " << (row.budget >> 20) << " MiB");
        EXPECT_EQ(held, row.expected);
        if (bytes <= row.budget) {
            EXPECT_LE(held * bytes, row.budget);
        }
    }
}

} // namespace
