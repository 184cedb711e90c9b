/* ziz on the recording back end: what each load uploads, level by level, as the driver would
   read it. The image fixtures and their patterns come from tests/fixtures/make_fixtures.sh. */
#include <gtest/gtest.h>

#include <stdint.h>

#include <ostream>
#include <string>
#include <vector>

#include "recording.h"
#include "ziz.h"

namespace {

using texels_t = std::vector<unsigned char>;

// Each test begins with a cleared recording, so no texture record or bound texture carries over
// from an earlier test.
class ZizTest : public ::testing::Test {
protected:
    void SetUp() override { recording::reset(); }
};

// ZIZ_FIXTURES is a path macro that the build defines for the fixture folder.
std::string fixture(const char *name) { return std::string(ZIZ_FIXTURES "/") + name; }

// On an unknown handle, records a non-fatal failure and returns a static empty record, so the
// caller's level-count ASSERT stops the test instead of dereferencing null.
const recording::texture_record &texture_of(int handle)
{
    static const recording::texture_record none{};
    const recording::texture_record *texture = recording::gl_texture((GLuint)handle);
    EXPECT_NE(texture, nullptr) << "no texture " << handle;
    return texture ? *texture : none;
}

/* A test name from a fixture's file name: its stem. */
std::string stem(const char *file)
{
    // Everything before the first dot: "grey_alpha8.png" gives "grey_alpha8", a name gtest
    // accepts.
    std::string name = file;
    return name.substr(0, name.find('.'));
}

/* The fixtures' sample pattern, as make_fixtures.sh writes it. */
int value(int i, int y) { return (37 * i + 3 * y + 11) % 256; }

// The sample layouts of the fixtures: one, two, three or four samples a texel.
enum kind_t { GREY, GREY_ALPHA, RGB, RGBA };

/* The texels that a fixture decodes to, 8 bits a sample; `depth` below 8 keeps the low bits of
   each value, scaled to the full range. */
texels_t pattern(kind_t kind, int width, int height, int depth)
{
    texels_t texels;
    auto sample = [&](int v) {
        // E.g. depth 2: levels 3, so v = 85 keeps 85 % 4 = 1 and gives 1 × 255 / 3 = 85. For
        // depths 8 and 16, levels is 255 and v passes unchanged, so the 16-bit fixtures decode to
        // the same 8-bit values.
        int levels = depth < 8 ? (1 << depth) - 1 : 255;
        texels.push_back((unsigned char)(v % (levels + 1) * 255 / levels));
    };
    for (int i = 0; i < width * height; ++i) {
        int y = i / width;
        sample(value(i, y));
        if (kind == GREY_ALPHA)
            texels.push_back((unsigned char)(255 - 16 * i));
        if (kind == RGB || kind == RGBA) {
            // Green and blue use the same pattern 5 and 10 texels further on, in the same row y.
            sample(value(i + 5, y));
            sample(value(i + 10, y));
        }
        if (kind == RGBA)
            texels.push_back((unsigned char)(255 - 16 * i));
    }
    return texels;
}

struct png_case {
    const char *file;
    kind_t kind;
    int size, depth;
    GLenum format;
};

void PrintTo(const png_case &c, std::ostream *os) { *os << c.file; }

class ZizPngTest : public ZizTest, public ::testing::WithParamInterface<png_case> {};

// With flags 0, a PNG yields exactly one level of unsigned bytes, its upload format equals its
// internal format, and the new texture is left bound.
TEST_P(ZizPngTest, DecodesToTheFixturePixelsAsLevelZeroOnly)
{
    const png_case &c = GetParam();
    int handle = TEX_Load(fixture(c.file).c_str(), 0);

    EXPECT_EQ(recording::gl_bound_texture(), (GLuint)handle);
    const recording::texture_record &texture = texture_of(handle);
    ASSERT_EQ(texture.levels.size(), 1u);
    const recording::texture_level &level = texture.levels[0];
    EXPECT_EQ(level.width, c.size);
    EXPECT_EQ(level.height, c.size);
    EXPECT_EQ(level.format, c.format);
    EXPECT_EQ(level.internal_format, (GLint)c.format);
    EXPECT_EQ(level.type, (GLenum)GL_UNSIGNED_BYTE);
    EXPECT_EQ(level.texels, pattern(c.kind, c.size, c.size, c.depth));
}

// palette.png decodes to plain RGB, the 16-bit files decode to 8-bit samples, and the interlaced
// rgb8_adam7.png is 8x8.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ZizPngTest,
    ::testing::Values(png_case{"grey1.png", GREY, 4, 1, GL_LUMINANCE},
                      png_case{"grey2.png", GREY, 4, 2, GL_LUMINANCE},
                      png_case{"grey4.png", GREY, 4, 4, GL_LUMINANCE},
                      png_case{"grey8.png", GREY, 4, 8, GL_LUMINANCE},
                      png_case{"grey16.png", GREY, 4, 16, GL_LUMINANCE},
                      png_case{"grey_alpha8.png", GREY_ALPHA, 4, 8, GL_LUMINANCE_ALPHA},
                      png_case{"rgb8.png", RGB, 4, 8, GL_RGB},
                      png_case{"rgb16.png", RGB, 4, 16, GL_RGB},
                      png_case{"rgba8.png", RGBA, 4, 8, GL_RGBA},
                      png_case{"rgba16.png", RGBA, 4, 16, GL_RGBA},
                      png_case{"palette.png", RGB, 4, 8, GL_RGB},
                      png_case{"rgb8_adam7.png", RGB, 8, 8, GL_RGB}),
    [](const ::testing::TestParamInfo<png_case> &info) { return stem(info.param.file); });

// Every third texel (i % 3 == 0) has alpha 0 and the others 255 with the RGB pattern's colours;
// the colour of the clear texels is not checked.
TEST_F(ZizTest, PaletteWithTransparencyGivesRgbaWithTheClearTexelsClear)
{
    const recording::texture_record &texture = texture_of(TEX_Load(fixture("palette_trns.png").c_str(), 0));
    ASSERT_EQ(texture.levels.size(), 1u);
    const recording::texture_level &level = texture.levels[0];
    ASSERT_EQ(level.format, (GLenum)GL_RGBA);
    ASSERT_EQ(level.texels.size(), 4u * 4 * 4);
    texels_t rgb = pattern(RGB, 4, 4, 8);
    for (int i = 0; i < 16; ++i) {
        bool clear = i % 3 == 0;
        EXPECT_EQ(level.texels[i * 4 + 3], clear ? 0 : 255) << "texel " << i;
        for (int c = 0; c < 3 && !clear; ++c)
            EXPECT_EQ(level.texels[i * 4 + c], rgb[i * 3 + c]) << "texel " << i << " sample " << c;
    }
}

class ZizJpegTest : public ZizTest, public ::testing::WithParamInterface<const char *> {};

// JPEG is lossy, so each sample only has to be within 10 of its quadrant's colour.
TEST_P(ZizJpegTest, DecodesTheFourQuadrantsCloseToTheirColours)
{
    const recording::texture_record &texture = texture_of(TEX_Load(fixture(GetParam()).c_str(), 0));
    ASSERT_EQ(texture.levels.size(), 1u);
    const recording::texture_level &level = texture.levels[0];
    ASSERT_EQ(level.width, 16);
    ASSERT_EQ(level.height, 16);
    ASSERT_EQ(level.format, (GLenum)GL_RGB);
    ASSERT_EQ(level.texels.size(), 16u * 16 * 3);
    const int colours[4][3] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {128, 128, 128}};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            for (int c = 0; c < 3; ++c) {
                // Quadrant index (y / 8) × 2 + x / 8: top left, top right, bottom left, bottom
                // right.
                int expected = colours[(y / 8) * 2 + x / 8][c];
                EXPECT_NEAR(level.texels[(y * 16 + x) * 3 + c], expected, 10)
                    << "x " << x << " y " << y << " sample " << c;
            }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ZizJpegTest, ::testing::Values("baseline.jpg", "progressive.jpg"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return stem(info.param); });

// The source size and the expected size of each level; each side halves on its own and stops at 1,
// e.g. 8x2, 4x1, 2x1, 1x1.
struct chain_case {
    int width, height;
    std::vector<std::pair<int, int>> sizes;
};

void PrintTo(const chain_case &c, std::ostream *os) { *os << c.width << "x" << c.height; }

class ZizChainTest : public ZizTest, public ::testing::WithParamInterface<chain_case> {};

TEST_P(ZizChainTest, MipmapsGoDownToOneByOneWithTrilinearDefaults)
{
    const chain_case &c = GetParam();
    // Every texel is 77, so any average is 77 and each level can be compared with a uniform
    // buffer.
    texels_t texels(c.width * c.height * 4, 77);
    const recording::texture_record &texture =
        texture_of(TEX_New(c.width, c.height, 32, texels.data(), TEX_MIPMAPS));

    ASSERT_EQ(texture.levels.size(), c.sizes.size());
    for (size_t i = 0; i < c.sizes.size(); ++i) {
        const recording::texture_level &level = texture.levels[i];
        EXPECT_EQ(std::make_pair(level.width, level.height), c.sizes[i]) << "level " << i;
        EXPECT_EQ(level.format, (GLenum)GL_RGBA) << "level " << i;
        EXPECT_EQ(level.texels, texels_t(level.width * level.height * 4, 77)) << "level " << i;
    }
    // The mipmap flag sets the trilinear minification filter; magnification stays linear.
    EXPECT_EQ(texture.parameters.at(GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(texture.parameters.at(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ZizChainTest,
    ::testing::Values(chain_case{8, 2, {{8, 2}, {4, 1}, {2, 1}, {1, 1}}},
                      chain_case{1, 4, {{1, 4}, {1, 2}, {1, 1}}},
                      chain_case{4, 4, {{4, 4}, {2, 2}, {1, 1}}},
                      chain_case{1, 1, {{1, 1}}}),
    [](const ::testing::TestParamInfo<chain_case> &info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST_F(ZizTest, WithoutTheFlagOnlyLevelZeroWithLinearFilters)
{
    texels_t texels(8 * 2 * 4, 77);
    const recording::texture_record &texture = texture_of(TEX_New(8, 2, 32, texels.data(), 0));
    EXPECT_EQ(texture.levels.size(), 1u);
    EXPECT_EQ(texture.parameters.at(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(texture.parameters.at(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
}

// The 4x4 rgb8.png gives levels of 4, 2 and 1, with level 0 the decoded pattern unchanged.
TEST_F(ZizTest, LoadWithTheFlagUploadsTheChain)
{
    const recording::texture_record &texture = texture_of(TEX_Load(fixture("rgb8.png").c_str(), TEX_MIPMAPS));
    ASSERT_EQ(texture.levels.size(), 3u);
    EXPECT_EQ(texture.levels[0].texels, pattern(RGB, 4, 4, 8));
    EXPECT_EQ(texture.levels[2].width, 1);
    EXPECT_EQ(texture.levels[2].height, 1);
}

TEST_F(ZizTest, BoxFilterAveragesTwoByTwoAndTwoAlongASideOfOne)
{
    const texels_t wide = {10, 20, 30, 40, 50, 60, 70, 80,  //
                           30, 40, 50, 60, 70, 80, 90, 100};
    const recording::texture_record &grey = texture_of(TEX_New(8, 2, 8, wide.data(), TEX_MIPMAPS));
    ASSERT_EQ(grey.levels.size(), 4u);
    // 2x2 blocks of the 8x2 image: (10 + 20 + 30 + 40) / 4 = 25, then 45, 65, 85; the 4x1 level
    // then averages pairs: (25 + 45) / 2 = 35, and (35 + 75) / 2 = 55.
    EXPECT_EQ(grey.levels[1].texels, (texels_t{25, 45, 65, 85}));
    EXPECT_EQ(grey.levels[2].texels, (texels_t{35, 75}));
    EXPECT_EQ(grey.levels[3].texels, (texels_t{55}));

    const texels_t tall = {10, 30, 50, 70};
    const recording::texture_record &column = texture_of(TEX_New(1, 4, 8, tall.data(), TEX_MIPMAPS));
    ASSERT_EQ(column.levels.size(), 3u);
    // A 1x4 column averages vertical pairs: (10 + 30) / 2 = 20, (50 + 70) / 2 = 60, then 40.
    EXPECT_EQ(column.levels[1].texels, (texels_t{20, 60}));
    EXPECT_EQ(column.levels[2].texels, (texels_t{40}));

    const texels_t square = {0, 100, 200, 255, 4, 104, 204, 251,  //
                             8, 108, 208, 247, 12, 112, 212, 243};
    const recording::texture_record &rgba = texture_of(TEX_New(2, 2, 32, square.data(), TEX_MIPMAPS));
    ASSERT_EQ(rgba.levels.size(), 2u);
    // Each channel of a 2x2 RGBA image is averaged on its own: red (0 + 4 + 8 + 12) / 4 = 6, alpha
    // (255 + 251 + 247 + 243) / 4 = 249.
    EXPECT_EQ(rgba.levels[1].texels, (texels_t{6, 106, 206, 249}));
}

/* Rows wide enough for the filter's vector runs, with texels that differ in every channel and
   column, and a row of one: each texel of level 1 is the rounded mean of its 2x2 block. */
TEST_F(ZizTest, BoxFilterOnWideRowsMatchesTheMeanOfEachBlock)
{
    struct box_case {
        int width, height, bits;
    };
    // Widths of 64 to 256 texels, at 8 and 32 bits, including rows of one.
    for (box_case c : {box_case{64, 4, 32}, box_case{128, 2, 8}, box_case{64, 1, 32}, box_case{256, 1, 8}}) {
        int channels = c.bits / 8;
        texels_t texels((size_t)c.width * c.height * channels);
        for (size_t i = 0; i < texels.size(); ++i)
            texels[i] = (unsigned char)(i * 37 + i / 7);
        const recording::texture_record &texture =
            texture_of(TEX_New(c.width, c.height, c.bits, texels.data(), TEX_MIPMAPS));
        ASSERT_GE(texture.levels.size(), 2u);
        // A row of one halves only the width; dy 0 then makes block[dy] the same row, so the sum
        // (a + b + a + b + 2) / 4 is the rounded mean of the pair.
        int half_width = c.width / 2, half_height = c.height > 1 ? c.height / 2 : 1;
        size_t row = (size_t)c.width * channels, dy = c.height > 1 ? row : 0;
        texels_t expected;
        for (int y = 0; y < half_height; ++y)
            for (int x = 0; x < half_width; ++x)
                for (int k = 0; k < channels; ++k) {
                    // The first sample of channel k in the 2x2 block whose top left texel sits at
                    // row 2y, column 2x.
                    const unsigned char *block = &texels[2 * y * row + 2 * x * channels + k];
                    // Adding 2 before dividing by 4 rounds to the nearest, e.g. a block sum of 102
                    // gives 26, not 25.
                    expected.push_back((unsigned char)((block[0] + block[channels] + block[dy] +
                                                        block[dy + channels] + 2) / 4));
                }
        EXPECT_EQ(texture.levels[1].texels, expected) << c.width << "x" << c.height << " bits " << c.bits;
    }
}

// The source size, the maximum texture size the recorded driver reports, and the expected
// power-of-two sides.
struct resize_case {
    int width, height, max_size, pot_width, pot_height;
};

void PrintTo(const resize_case &c, std::ostream *os)
{
    *os << c.width << "x" << c.height << " under " << c.max_size;
}

class ZizResizeTest : public ZizTest, public ::testing::WithParamInterface<resize_case> {};

TEST_P(ZizResizeTest, SidesGoToTheNearestPowerOfTwoThatFits)
{
    const resize_case &c = GetParam();
    // Sets the maximum texture size that the recorded driver reports to TEX_New.
    recording::set_max_texture_size(c.max_size);
    texels_t texels(c.width * c.height * 3);
    for (size_t i = 0; i < texels.size(); i += 3) {
        texels[i] = 10;
        texels[i + 1] = 20;
        texels[i + 2] = 30;
    }
    // A uniform colour resamples to that same colour at any size, so level 0 can be compared
    // exactly.
    const recording::texture_record &texture = texture_of(TEX_New(c.width, c.height, 24, texels.data(), 0));
    ASSERT_EQ(texture.levels.size(), 1u);
    const recording::texture_level &level = texture.levels[0];
    EXPECT_EQ(level.width, c.pot_width);
    EXPECT_EQ(level.height, c.pot_height);
    texels_t uniform(c.pot_width * c.pot_height * 3);
    for (size_t i = 0; i < uniform.size(); i += 3) {
        uniform[i] = 10;
        uniform[i + 1] = 20;
        uniform[i + 2] = 30;
    }
    EXPECT_EQ(level.texels, uniform);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZizResizeTest,
                         ::testing::Values(resize_case{5, 3, 2048, 4, 4},   // down, and up on a tie
                                           resize_case{7, 6, 2048, 8, 8},   // up
                                           resize_case{12, 1, 2048, 16, 1}, // tie: the larger
                                           resize_case{6, 6, 6, 4, 4},      // larger exceeds the limit
                                           resize_case{8, 8, 8, 8, 8},      // sides at the limit
                                           resize_case{7, 6, 8, 8, 8}),     // up to the limit
                         [](const ::testing::TestParamInfo<resize_case> &info) {
                             const resize_case &c = info.param;
                             return std::to_string(c.width) + "x" + std::to_string(c.height) + "_max" +
                                    std::to_string(c.max_size);
                         });

// Five texels become four; the values between are not pinned, only that the ends stay near 0 and
// 240 and the order stays increasing.
TEST_F(ZizTest, ResamplingKeepsARampsEndsAndOrder)
{
    const texels_t ramp = {0, 60, 120, 180, 240};
    const recording::texture_record &texture = texture_of(TEX_New(5, 1, 8, ramp.data(), 0));
    ASSERT_EQ(texture.levels.size(), 1u);
    const texels_t &texels = texture.levels[0].texels;
    ASSERT_EQ(texels.size(), 4u);
    EXPECT_LT(texels[0], 30);
    EXPECT_GT(texels[3], 210);
    EXPECT_LT(texels[0], texels[1]);
    EXPECT_LT(texels[1], texels[2]);
    EXPECT_LT(texels[2], texels[3]);
}

// rgb_5x3.png rounds to 4x4, 5 down and 3 up on a tie, and its chain has levels 4, 2 and 1.
TEST_F(ZizTest, LoadResamplesAnImageThatIsNotAPowerOfTwo)
{
    const recording::texture_record &texture = texture_of(TEX_Load(fixture("rgb_5x3.png").c_str(), TEX_MIPMAPS));
    ASSERT_EQ(texture.levels.size(), 3u);
    EXPECT_EQ(texture.levels[0].width, 4);
    EXPECT_EQ(texture.levels[0].height, 4);
}

// Bits per texel and the format that depth uploads as.
struct depth_case {
    int bits;
    GLenum format;
};

void PrintTo(const depth_case &c, std::ostream *os) { *os << c.bits << " bits"; }

class ZizNewTest : public ZizTest, public ::testing::WithParamInterface<depth_case> {};

TEST_P(ZizNewTest, UploadsACopyAndLeavesTheCallersTexelsAlone)
{
    const depth_case &c = GetParam();
    texels_t texels(4 * 4 * c.bits / 8);
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = (unsigned char)(i * 13 + 1);
    const texels_t original = texels;

    int handle = TEX_New(4, 4, c.bits, texels.data(), TEX_MIPMAPS);
    // Zeroing the buffer after the call then shows level 0 was recorded from a copy, not read from
    // the caller's memory later.
    EXPECT_EQ(texels, original) << "the chain was built in the caller's buffer";
    texels.assign(texels.size(), 0);

    EXPECT_EQ(recording::gl_bound_texture(), (GLuint)handle);
    const recording::texture_record &texture = texture_of(handle);
    ASSERT_EQ(texture.levels.size(), 3u);
    EXPECT_EQ(texture.levels[0].format, c.format);
    EXPECT_EQ(texture.levels[0].internal_format, (GLint)c.format);
    EXPECT_EQ(texture.levels[0].texels, original);
}

INSTANTIATE_TEST_SUITE_P(Depths, ZizNewTest,
                         ::testing::Values(depth_case{8, GL_LUMINANCE}, depth_case{24, GL_RGB},
                                           depth_case{32, GL_RGBA}),
                         [](const ::testing::TestParamInfo<depth_case> &info) {
                             return "bits" + std::to_string(info.param.bits);
                         });

// Rows of 6 and 3 bytes are not multiples of 4, OpenGL's default unpack alignment; texels that
// arrive unchanged show the upload does not assume 4-byte row padding.
TEST_F(ZizTest, RowsThatAreNotMultiplesOfFourBytesArriveUnskewed)
{
    const texels_t two_by_two = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(texture_of(TEX_New(2, 2, 24, two_by_two.data(), 0)).levels.at(0).texels, two_by_two);
    const texels_t one_by_two = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(texture_of(TEX_New(1, 2, 24, one_by_two.data(), 0)).levels.at(0).texels, one_by_two);
}

/* The placeholder: an 8x8 grey and magenta checkerboard of 2x2 squares, with its whole chain. */
void expect_placeholder(int handle)
{
    // The first six bytes are two grey texels and the next six two magenta ones, the first row of
    // two 2x2 squares; the chain runs 8, 4, 2, 1.
    EXPECT_EQ(recording::gl_bound_texture(), (GLuint)handle);
    const recording::texture_record &texture = texture_of(handle);
    ASSERT_EQ(texture.levels.size(), 4u);
    const recording::texture_level &level = texture.levels[0];
    ASSERT_EQ(level.width, 8);
    ASSERT_EQ(level.height, 8);
    ASSERT_EQ(level.format, (GLenum)GL_RGB);
    EXPECT_EQ(texels_t(level.texels.begin(), level.texels.begin() + 6), (texels_t{128, 128, 128, 128, 128, 128}));
    EXPECT_EQ(texels_t(level.texels.begin() + 6, level.texels.begin() + 12), (texels_t{255, 0, 255, 255, 0, 255}));
    EXPECT_EQ(texture.levels[3].width, 1);
    EXPECT_EQ(texture.levels[3].height, 1);
}

// A fixture file (empty means the fixture folder itself), the driver's maximum size, and the
// reason expected after "path: ".
struct bad_file_case {
    const char *file;
    int max_size;
    const char *reason;
};

void PrintTo(const bad_file_case &c, std::ostream *os) { *os << c.reason; }

class ZizBadFileTest : public ZizTest, public ::testing::WithParamInterface<bad_file_case> {};

TEST_P(ZizBadFileTest, GivesThePlaceholderAndSaysWhy)
{
    const bad_file_case &c = GetParam();
    recording::set_max_texture_size(c.max_size);
    // The folder path opens but cannot be read as a file, which gives the "cannot read file" case.
    std::string path = c.file[0] ? fixture(c.file) : std::string(ZIZ_FIXTURES);

    expect_placeholder(TEX_Load(path.c_str(), 0));
    // TEX_FailureReason starts with the path that was passed.
    EXPECT_EQ(std::string(TEX_FailureReason()), path + ": " + c.reason);
}

// The last case loads a valid image under a maximum of 2, so the size limit alone refuses it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ZizBadFileTest,
    ::testing::Values(bad_file_case{"missing.png", 2048, "cannot open file"},
                      bad_file_case{"", 2048, "cannot read file"}, /* the fixtures folder */
                      bad_file_case{"not_an_image.txt", 2048, "not a PNG or JPEG image"},
                      bad_file_case{"empty.png", 2048, "not a PNG or JPEG image"},
                      bad_file_case{"signature_only.png", 2048, "corrupt or truncated image (chunk past the end)"},
                      bad_file_case{"start_marker_only.jpg", 2048, "corrupt image header, or image too large"},
                      bad_file_case{"corrupt_zlib.png", 2048, "corrupt or truncated image (bad zlib header)"},
                      bad_file_case{"truncated.png", 2048, "corrupt or truncated image (chunk past the end)"},
                      bad_file_case{"huge_header.png", 2048, "corrupt image header, or image too large"},
                      bad_file_case{"wide_header.png", 2048, "image too large (20000x20000, maximum 2048)"},
                      bad_file_case{"rgb8.png", 2, "image too large (4x4, maximum 2)"}),
    [](const ::testing::TestParamInfo<bad_file_case> &info) {
        const bad_file_case &c = info.param;
        std::string name = c.file[0] ? stem(c.file) : "folder";
        // Cases with a non-default limit get a _max suffix, keeping rgb8 and rgb8_max2 apart.
        return c.max_size == 2048 ? name : name + "_max" + std::to_string(c.max_size);
    });

// A later successful load leaves the reason from the earlier failure.
TEST_F(ZizTest, ASuccessfulLoadKeepsTheLastFailureReason)
{
    TEX_Load(fixture("missing.png").c_str(), 0);
    std::string reason = TEX_FailureReason();
    TEX_Load(fixture("rgb8.png").c_str(), 0);
    EXPECT_EQ(TEX_FailureReason(), reason);
}

// Arguments for TEX_New; data false passes a null texel pointer.
struct bad_new_case {
    int width, height, bits;
    bool data;
    const char *reason;
};

void PrintTo(const bad_new_case &c, std::ostream *os) { *os << c.reason; }

class ZizBadNewTest : public ZizTest, public ::testing::WithParamInterface<bad_new_case> {};

TEST_P(ZizBadNewTest, GivesThePlaceholderAndSaysWhy)
{
    const bad_new_case &c = GetParam();
    const unsigned char texels[4] = {1, 2, 3, 4};
    expect_placeholder(TEX_New(c.width, c.height, c.bits, c.data ? texels : nullptr, TEX_MIPMAPS));
    // Reasons from TEX_New have no path and start with "TEX_New:".
    EXPECT_EQ(std::string(TEX_FailureReason()), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ZizBadNewTest,
    ::testing::Values(bad_new_case{0, 1, 32, true, "TEX_New: size 0x1 outside 1 to 2048"},
                      bad_new_case{1, -1, 32, true, "TEX_New: size 1x-1 outside 1 to 2048"},
                      bad_new_case{4096, 1, 8, true, "TEX_New: size 4096x1 outside 1 to 2048"},
                      bad_new_case{1, 1, 16, true, "TEX_New: 16 bits per texel, not 8, 24 or 32"},
                      bad_new_case{1, 1, 32, false, "TEX_New: no texels"}),
    [](const ::testing::TestParamInfo<bad_new_case> &info) {
        const bad_new_case &c = info.param;
        std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + "_bits" +
                           std::to_string(c.bits) + (c.data ? "" : "_no_data");
        // gtest names may not contain '-', so 1x-1 becomes 1xm1.
        for (char &letter : name)
            letter = letter == '-' ? 'm' : letter;
        return name;
    });

// TEX_New leaves the newest texture bound, so first must be bound again before setting filter and
// wrap; second keeps its default linear filter.
TEST_F(ZizTest, FilterAndWrapActOnTheBoundTexture)
{
    const unsigned char texel[4] = {1, 2, 3, 4};
    int first = TEX_New(1, 1, 32, texel, 0);
    int second = TEX_New(1, 1, 32, texel, 0);

    EXPECT_EQ(TEX_Bind(first), 1);
    EXPECT_EQ(recording::gl_bound_texture(), (GLuint)first);
    EXPECT_EQ(TEX_SetFilter(GL_NEAREST, GL_NEAREST), 1);
    EXPECT_EQ(TEX_SetWrap(GL_CLAMP, GL_REPEAT), 1);

    const recording::texture_record &changed = texture_of(first);
    EXPECT_EQ(changed.parameters.at(GL_TEXTURE_MIN_FILTER), GL_NEAREST);
    EXPECT_EQ(changed.parameters.at(GL_TEXTURE_MAG_FILTER), GL_NEAREST);
    EXPECT_EQ(changed.parameters.at(GL_TEXTURE_WRAP_S), GL_CLAMP);
    EXPECT_EQ(changed.parameters.at(GL_TEXTURE_WRAP_T), GL_REPEAT);
    EXPECT_EQ(texture_of(second).parameters.at(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
}

} // namespace

namespace {

/* FNV-1a: a stored digest of what a file decodes to, as stb's own tests keep. */
uint32_t digest(const texels_t &texels)
{
    // 32-bit FNV-1a: XOR in each byte, then multiply; uint32_t arithmetic wraps modulo 2^32.
    uint32_t hash = 2166136261u;
    for (unsigned char texel : texels)
        hash = (hash ^ texel) * 16777619u;
    return hash;
}

// Expected level 0 size, format and digest for one of the demos' images.
struct data_case {
    const char *file;
    int width, height;  /* level 0, after rounding to powers of two */
    GLenum format;
    uint32_t level_0;
};

void PrintTo(const data_case &c, std::ostream *os) { *os << c.file; }

class ZizDataTest : public ZizTest, public ::testing::WithParamInterface<data_case> {};

TEST_P(ZizDataTest, TheDemosImagesDecodeToTheirPixelsWithACompleteChain)
{
    const data_case &c = GetParam();
    // ZIZ_DATA is a path macro that the build defines for the demos' data folder.
    std::string path = std::string(ZIZ_DATA "/") + c.file;
    const recording::texture_record &texture = texture_of(TEX_Load(path.c_str(), TEX_MIPMAPS));

    ASSERT_FALSE(texture.levels.empty());
    const recording::texture_level &level = texture.levels[0];
    EXPECT_EQ(level.width, c.width);
    EXPECT_EQ(level.height, c.height);
    EXPECT_EQ(level.format, c.format);
    // On a mismatch, the actual digest is printed in hex to compare with the stored one.
    EXPECT_EQ(digest(level.texels), c.level_0) << std::hex << digest(level.texels);
    // A complete chain ends at 1x1, e.g. 2048x256 halves down through 1024x128 … 8x1 … to 1x1.
    EXPECT_EQ(texture.levels.back().width, 1);
    EXPECT_EQ(texture.levels.back().height, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ZizDataTest,
    ::testing::Values(data_case{"clouds.png", 256, 256, GL_RGB, 0x9e0ce52b},
                      data_case{"pelk.png", 2048, 256, GL_RGBA, 0x33042324},
                      data_case{"redezevi.jpg", 512, 512, GL_RGB, 0xdfaa2209}),
    [](const ::testing::TestParamInfo<data_case> &info) { return stem(info.param.file); });

TEST_F(ZizTest, TheBannerIsTransparentAroundItsShapes)
{
    std::string path = std::string(ZIZ_DATA "/pelk.png");
    const recording::texture_record &texture = texture_of(TEX_Load(path.c_str(), 0));
    ASSERT_EQ(texture.levels.size(), 1u);
    int clear = 0, opaque = 0;
    const texels_t &texels = texture.levels[0].texels;
    // Starting at 3 and stepping by 4 reads the alpha of each RGBA texel.
    for (size_t i = 3; i < texels.size(); i += 4) {
        clear += texels[i] == 0;
        opaque += texels[i] == 255;
    }
    /* Most of the background carries a soft glow; beyond it the strip is fully clear. */
    EXPECT_GT(clear, (int)texels.size() / 4 / 100);
    // texels.size() / 4 is the texel count: at least 1% must be fully clear and at least 10% fully
    // opaque.
    EXPECT_GT(opaque, (int)texels.size() / 4 / 10);
}

} // namespace
