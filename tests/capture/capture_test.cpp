/* The demo's real frames, drawn by Mesa on the offscreen back end at chosen sequence times:
   golden frames, and properties that hold at every time of a phase. */
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <math.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "offscreen.h"
#include "sequence_frames.h"
#include "stb_image.h"

namespace {

/* The demo draws its last frame at this time after its start, then closes (demo/c.h). */
const DWORD SEQUENCE_END_MS = 40000;

struct image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb; /* top row first */

    const unsigned char *at(int x, int y) const { return &rgb[((size_t)y * width + x) * 3]; }
};

/* One run of the demo, keeping the frames drawn at the given times, in ms after its start, at
   width x height (0 x 0: the demo's own size). */
std::map<DWORD, image> capture(std::vector<DWORD> times, int width = 0, int height = 0)
{
    std::sort(times.begin(), times.end());
    std::map<DWORD, image> frames;
    auto take = [&](size_t index, const frame_pixels::frame &frame) {
        image &kept = frames[times[index]];
        kept.width = frame.width;
        kept.height = frame.height;
        kept.rgb.resize(frame_pixels::rgb_size(frame));
        frame_pixels::to_top_down_rgb(frame, kept.rgb.data());
    };
    sequence_frames::outcome played = sequence_frames::play(times, take, width, height);
    EXPECT_FALSE(played.ended) << "the demo ended by itself, status " << played.status;
    EXPECT_EQ(played.taken, times.size()) << "frames missing";
    return frames;
}

image load(const std::string &path)
{
    image loaded;
    int channels;
    unsigned char *pixels = stbi_load(path.c_str(), &loaded.width, &loaded.height, &channels, 3);
    EXPECT_NE(pixels, nullptr) << path;
    if (pixels)
        loaded.rgb.assign(pixels, pixels + (size_t)loaded.width * loaded.height * 3);
    stbi_image_free(pixels);
    return loaded;
}

/* Times spread over [from, to) in uneven steps, so that no pattern of the timeline hides. */
std::vector<DWORD> sample_times(DWORD from, DWORD to, int count)
{
    std::vector<DWORD> times;
    for (int i = 0; i < count; ++i)
        times.push_back(from + (DWORD)((double)(to - from) * (i * 0.618034 - floor(i * 0.618034))));
    times.push_back(to - 1);
    return times;
}

class CaptureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        /* The demo reads its images from the working directory, as the product does. */
        ASSERT_EQ(chdir(ORVALUNE_DATA), 0);
        /* The device the golden frames were drawn on. */
        offscreen::use_software_device();
    }
};

/* A golden frame of tests/golden/frame_times.txt, which lists them by their time in seconds as
   their file names write it. */
struct golden_frame {
    DWORD clock;
    std::string file;
};

std::vector<golden_frame> golden_frames()
{
    std::vector<golden_frame> frames;
    std::ifstream list(ORVALUNE_GOLDEN "/frame_times.txt");
    for (std::string time; std::getline(list, time);)
        if (!time.empty())
            frames.push_back({(DWORD)llround(strtod(time.c_str(), nullptr) * 1000),
                              "frame_" + time + "s.png"});
    return frames;
}

/* No channel off by more than 2, and at most 0.1% of the pixels off at all: room for the
   rounding of another Mesa, none for a changed scene. */
TEST_F(CaptureTest, FramesMatchTheGoldenFrames)
{
    std::vector<golden_frame> golden = golden_frames();
    ASSERT_FALSE(golden.empty()) << "no times in " ORVALUNE_GOLDEN "/frame_times.txt";
    std::vector<DWORD> times;
    for (const golden_frame &row : golden)
        times.push_back(row.clock);
    std::map<DWORD, image> frames = capture(times);

    for (const golden_frame &row : golden) {
        SCOPED_TRACE(row.file);
        image expected = load(std::string(ORVALUNE_GOLDEN "/") + row.file);
        const image &actual = frames[row.clock];
        ASSERT_EQ(actual.width, expected.width);
        ASSERT_EQ(actual.height, expected.height);
        int worst = 0;
        size_t differing = 0;
        for (size_t i = 0; i < actual.rgb.size(); i += 3) {
            int pixel_worst = 0;
            for (int c = 0; c < 3; ++c)
                pixel_worst = std::max(pixel_worst, abs(actual.rgb[i + c] - expected.rgb[i + c]));
            worst = std::max(worst, pixel_worst);
            differing += pixel_worst != 0;
        }
        EXPECT_LE(worst, 2);
        EXPECT_LE(differing, actual.rgb.size() / 3 / 1000);
    }
}

TEST_F(CaptureTest, TheFrameIsDrawnWithTheFourSamplesThatTheFrameworkAskedFor)
{
    GLint samples = -1;
    auto take = [&](size_t, const frame_pixels::frame &) { glGetIntegerv(GL_SAMPLES, &samples); };
    sequence_frames::outcome played = sequence_frames::play({0}, take);
    EXPECT_EQ(played.taken, 1u);
    EXPECT_EQ(samples, 4);
}

/* The demo would draw on after the last frame wanted: the play ends it there, and deletes the
   context it drew with, as the end of its process would, so that no frame buffers outlive the
   play. A deleted context's handle is no context to delete again. */
TEST_F(CaptureTest, APlayLeavesNoContextOfTheProgram)
{
    HGLRC drawing = NULL;
    auto take = [&](size_t, const frame_pixels::frame &) { drawing = wglGetCurrentContext(); };
    sequence_frames::outcome played = sequence_frames::play({5000}, take);
    ASSERT_EQ(played.taken, 1u);
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_FALSE(wglDeleteContext(drawing)) << "the program's context outlived the play";
}

TEST_F(CaptureTest, TheCloudsCoverTheScreenInPhasesOneAndFour)
{
    std::vector<DWORD> times = sample_times(0, 10000, 12);
    std::vector<DWORD> phase_4 = sample_times(25000, 35000, 12);
    times.insert(times.end(), phase_4.begin(), phase_4.end());
    for (const auto &[clock, frame] : capture(times)) {
        size_t cleared = 0;
        for (size_t i = 0; i < frame.rgb.size(); i += 3)
            cleared += frame.rgb[i] == 0 && frame.rgb[i + 1] == 0 && frame.rgb[i + 2] == 0;
        EXPECT_EQ(cleared, 0u) << "at " << clock << " ms";
    }
}

TEST_F(CaptureTest, PhaseFiveIsBlack)
{
    for (const auto &[clock, frame] : capture(sample_times(35000, SEQUENCE_END_MS, 6)))
        for (size_t i = 0; i < frame.rgb.size(); ++i)
            ASSERT_EQ(frame.rgb[i], 0) << "at " << clock << " ms, byte " << i;
}

TEST_F(CaptureTest, PhaseThreeIsThePicture)
{
    std::map<DWORD, image> frames = capture(sample_times(20000, 25000, 5));
    const image &first = frames.begin()->second;
    for (const auto &[clock, frame] : frames)
        EXPECT_EQ(frame.rgb, first.rgb) << "at " << clock << " ms";

    /* Against the picture itself, sampled at each pixel's centre: mipmapped filtering of a
       resampled texture differs from it only slightly. */
    image picture = load(ORVALUNE_DATA "/redezevi.jpg");
    double total = 0;
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x) {
            const unsigned char *source = picture.at(x * picture.width / first.width,
                                                     y * picture.height / first.height);
            for (int c = 0; c < 3; ++c)
                total += abs(first.at(x, y)[c] - source[c]);
        }
    EXPECT_LT(total / first.rgb.size(), 4.0) << "mean difference per channel";
}

TEST_F(CaptureTest, WithoutItsImagesThePictureIsThePlaceholder)
{
    char empty[] = "/tmp/orvalune-no-data-XXXXXX";
    ASSERT_NE(mkdtemp(empty), nullptr);
    ASSERT_EQ(chdir(empty), 0);
    std::map<DWORD, image> frames = capture({22500});
    ASSERT_EQ(chdir(ORVALUNE_DATA), 0);
    rmdir(empty);

    /* Every pixel lies between the checkerboard's grey (128, 128, 128) and magenta
       (255, 0, 255), and both show. */
    const image &frame = frames[22500];
    size_t greyish = 0, magentaish = 0;
    for (size_t i = 0; i < frame.rgb.size(); i += 3) {
        int red = frame.rgb[i], green = frame.rgb[i + 1], blue = frame.rgb[i + 2];
        ASSERT_LE(abs(red - blue), 1) << "pixel " << i / 3;
        ASSERT_LE(abs(red + green - 256), 2) << "pixel " << i / 3;
        greyish += red < 140;
        magentaish += red > 240;
    }
    EXPECT_GT(greyish, frame.rgb.size() / 3 / 10);
    EXPECT_GT(magentaish, frame.rgb.size() / 3 / 10);
}

/* Where the banner's quad lands on a 640 x 480 screen: its corners through the scene's
   modelview and perspective, then the viewport. */
std::vector<std::pair<double, double>> banner_corners()
{
    const double pi = 3.14159265358979323846;
    double f = 1 / tan(45.0 / 2 * pi / 180), aspect = (double)(4.0f / 3.0f);
    double near = (double)0.1f, far = 100;
    double c = cos(30 * pi / 180), s = sin(30 * pi / 180);
    std::vector<std::pair<double, double>> corners;
    for (auto [x, y] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        /* Rotate about y, translate, then scale z. */
        double rx = c * x + s * 1, rz = -s * x + c * 1;
        double ex = rx - 0.3, ey = y, ez = (rz - 3) * 0.7;
        double clip_x = f / aspect * ex, clip_y = f * ey, clip_w = -ez;
        (void)near;
        (void)far;
        corners.push_back({(clip_x / clip_w + 1) / 2 * 640, (clip_y / clip_w + 1) / 2 * 480});
    }
    return corners;
}

/* Whether a point lies inside a convex quad, or within `margin` pixels of it. */
bool inside(const std::vector<std::pair<double, double>> &quad, double x, double y, double margin)
{
    for (size_t i = 0; i < quad.size(); ++i) {
        auto [ax, ay] = quad[i];
        auto [bx, by] = quad[(i + 1) % quad.size()];
        double length = hypot(bx - ax, by - ay);
        double side = ((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / length;
        if (side < -margin)
            return false;
    }
    return true;
}

TEST_F(CaptureTest, PhaseTwoLightsOnlyTheBanner)
{
    std::vector<std::pair<double, double>> quad = banner_corners();
    for (const auto &[clock, frame] : capture(sample_times(10000, 20000, 8))) {
        size_t lit = 0, stray = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const unsigned char *pixel = frame.at(x, y);
                if (pixel[0] || pixel[1] || pixel[2]) {
                    ++lit;
                    /* Rows run top-down here, window coordinates bottom-up. */
                    stray += !inside(quad, x + 0.5, frame.height - y - 0.5, 1.5);
                }
            }
        EXPECT_GT(lit, 0u) << "at " << clock << " ms";
        EXPECT_EQ(stray, 0u) << "at " << clock << " ms";
    }
}

/* The frame at half its size, each pixel the mean of a 2 x 2 block, unrounded. */
image halved(const image &frame)
{
    image half;
    half.width = frame.width / 2;
    half.height = frame.height / 2;
    half.rgb.resize((size_t)half.width * half.height * 3);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = frame.at(2 * x, 2 * y)[c] + frame.at(2 * x + 1, 2 * y)[c] +
                          frame.at(2 * x, 2 * y + 1)[c] + frame.at(2 * x + 1, 2 * y + 1)[c];
                half.rgb[((size_t)y * half.width + x) * 3 + c] = (unsigned char)((sum + 2) / 4);
            }
    return half;
}

/* The frame stretched to twice its size, as a picture shown larger is: bilinearly, each new
   pixel from the four old ones nearest its centre weighted 9:3:3:1, or each old pixel repeated
   over a 2 x 2 block. */
image doubled(const image &frame, bool bilinear)
{
    image twice;
    twice.width = frame.width * 2;
    twice.height = frame.height * 2;
    twice.rgb.resize((size_t)twice.width * twice.height * 3);
    for (int y = 0; y < twice.height; ++y)
        for (int x = 0; x < twice.width; ++x) {
            int near_x = x / 2, near_y = y / 2;
            int far_x = std::clamp(near_x + (x % 2 ? 1 : -1), 0, frame.width - 1);
            int far_y = std::clamp(near_y + (y % 2 ? 1 : -1), 0, frame.height - 1);
            for (int c = 0; c < 3; ++c) {
                int sum = 16 * frame.at(near_x, near_y)[c];
                if (bilinear)
                    sum = 9 * frame.at(near_x, near_y)[c] + 3 * frame.at(far_x, near_y)[c] +
                          3 * frame.at(near_x, far_y)[c] + frame.at(far_x, far_y)[c];
                twice.rgb[((size_t)y * twice.width + x) * 3 + c] = (unsigned char)((sum + 8) / 16);
            }
        }
    return twice;
}

/* The root mean square of the difference of two images of one size, 1 for full scale. */
double rms_difference(const image &a, const image &b)
{
    double sum = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i)
        sum += (a.rgb[i] - b.rgb[i]) * (a.rgb[i] - b.rgb[i]);
    return sqrt(sum / a.rgb.size()) / 255;
}

/* What the frame shows beyond what its half can: how far it is from its half stretched back. */
double detail_beyond_half(const image &frame)
{
    return rms_difference(frame, doubled(halved(frame), true));
}

/* The golden frames' times drawn at 1280 x 960, twice the demo's size: one run for the tests
   that need them. */
const std::map<DWORD, image> &golden_times_at_twice_the_size()
{
    static const std::map<DWORD, image> frames = [] {
        std::vector<DWORD> times;
        for (const golden_frame &row : golden_frames())
            times.push_back(row.clock);
        return capture(times, 1280, 960);
    }();
    return frames;
}

/* Measured: 0.55 at most (the picture, 22.5 s), under 0.2 where the clouds and the banner
   alone are; the same frames drawn one pixel to the side come to 0.9 to 1.1 but for the
   clouds'. */
TEST_F(CaptureTest, FramesDrawnAtTwiceTheSizeShrinkToTheGoldenFrames)
{
    const double MOST_MEAN_DIFFERENCE = 0.75;
    const std::map<DWORD, image> &frames = golden_times_at_twice_the_size();
    for (const golden_frame &row : golden_frames()) {
        SCOPED_TRACE(row.file);
        image expected = load(std::string(ORVALUNE_GOLDEN "/") + row.file);
        const image &drawn = frames.at(row.clock);
        ASSERT_EQ(drawn.width, 2 * expected.width);
        ASSERT_EQ(drawn.height, 2 * expected.height);
        image shrunk = halved(drawn);
        double total = 0;
        for (size_t i = 0; i < shrunk.rgb.size(); ++i)
            total += abs(shrunk.rgb[i] - expected.rgb[i]);
        EXPECT_LE(total / shrunk.rgb.size(), MOST_MEAN_DIFFERENCE) << "mean difference per channel";
    }
}

/* A frame drawn at 1280 x 960 has detail that the 640 x 480 frame stretched by 2 lacks, and
   none of the blocks of the frame repeated by 2. Measured on the frames with the banner's and
   the picture's edges (15 to 31 s): the drawn frame 1.38 to 1.42 times the stretched one's,
   0.39 to 0.63 times the repeated one's. The clouds alone are soft at any size. */
TEST_F(CaptureTest, FramesDrawnAtTwiceTheSizeAreSharperThanAFrameStretched)
{
    const std::map<DWORD, image> &frames = golden_times_at_twice_the_size();
    for (const golden_frame &row : golden_frames()) {
        if (row.clock < 15000 || row.clock > 31000)
            continue;
        SCOPED_TRACE(row.file);
        image golden = load(std::string(ORVALUNE_GOLDEN "/") + row.file);
        double drawn = detail_beyond_half(frames.at(row.clock));
        double stretched = detail_beyond_half(doubled(golden, true));
        double repeated = detail_beyond_half(doubled(golden, false));
        EXPECT_GT(drawn, 1.2 * stretched) << "drawn " << drawn << ", stretched " << stretched;
        EXPECT_LT(drawn, 0.8 * repeated) << "drawn " << drawn << ", repeated " << repeated;
    }
}

/* Where the demo's frame lands in an output of another shape, as the capture's --size asks. */
struct fitted_output {
    int width, height;
    int x, y, shown_width, shown_height; /* the frame's place, from the top left */
};

/* NOTE: 1023 rows leave 63 for the bars: 31 above and 32 below, so that a picture placed from
   the wrong edge shows. */
const fitted_output FITTED_OUTPUTS[] = {
    {1920, 1080, 240, 0, 1440, 1080}, /* bars left and right */
    {1280, 1023, 0, 31, 1280, 960},   /* bars above and below */
};

/* The bars are black, and between them is the frame drawn at the fitted size itself. 27.5 s:
   the clouds cover the screen, so that no pixel of the frame is black. */
TEST_F(CaptureTest, AnOutputOfAnotherShapeHoldsTheFrameBetweenBlackBars)
{
    const DWORD AT = 27500;
    for (const fitted_output &output : FITTED_OUTPUTS) {
        SCOPED_TRACE(std::to_string(output.width) + "x" + std::to_string(output.height));
        image frame = capture({AT}, output.width, output.height)[AT];
        image alone = capture({AT}, output.shown_width, output.shown_height)[AT];
        ASSERT_EQ(frame.width, output.width);
        ASSERT_EQ(frame.height, output.height);
        size_t lit_bar = 0, unlike = 0, pixels_of_bars = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                int in_x = x - output.x, in_y = y - output.y;
                const unsigned char *pixel = frame.at(x, y);
                if (in_x < 0 || in_y < 0 || in_x >= output.shown_width || in_y >= output.shown_height) {
                    ++pixels_of_bars;
                    lit_bar += pixel[0] || pixel[1] || pixel[2];
                } else {
                    unlike += !std::equal(pixel, pixel + 3, alone.at(in_x, in_y));
                }
            }
        EXPECT_EQ(pixels_of_bars, (size_t)output.width * output.height -
                                      (size_t)output.shown_width * output.shown_height);
        EXPECT_EQ(lit_bar, 0u) << "pixels of the bars not black";
        EXPECT_EQ(unlike, 0u) << "pixels of the frame unlike it drawn at its fitted size";
    }
}

} // namespace
