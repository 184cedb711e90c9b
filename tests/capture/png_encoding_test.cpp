/* The capture's PNG files, read back by libpng, the format's reference decoder, which checks
   every chunk's CRC and the zlib stream's Adler-32: the same pixels, whatever the image's size
   and whatever the thread or the frames encoded before. */
#include <gtest/gtest.h>
#include <png.h>

#include <thread>
#include <vector>

#include "png_encoding.h"

namespace {

struct image {
    int width, height;
    std::vector<unsigned char> rgb; /* top row first */
};

/* Noise with flat runs and smooth ramps between, so that the compression finds both matches
   and literals. */
image made_up(int width, int height)
{
    image made = {width, height, std::vector<unsigned char>((size_t)width * height * 3)};
    unsigned state = (unsigned)(width * 7919 + height);
    for (size_t i = 0; i < made.rgb.size(); ++i) {
        state = state * 1103515245u + 12345u;
        size_t pixel = i / 3;
        made.rgb[i] = pixel % 64 < 16 ? (unsigned char)(state >> 24)
                      : pixel % 64 < 40 ? (unsigned char)(pixel % (size_t)width)
                                        : (unsigned char)(i % 3 * 90);
    }
    return made;
}

struct decoded {
    bool clean; /* read without an error or a warning */
    image read;
};

decoded decode(const std::vector<unsigned char> &png)
{
    png_image header = {};
    header.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&header, png.data(), png.size()))
        return {false, {}};
    header.format = PNG_FORMAT_RGB;
    image read = {(int)header.width, (int)header.height,
                  std::vector<unsigned char>(PNG_IMAGE_SIZE(header))};
    bool finished = png_image_finish_read(&header, nullptr, read.rgb.data(), 0, nullptr);
    bool clean = finished && header.warning_or_error == 0;
    png_image_free(&header);
    return {clean, read};
}

std::vector<unsigned char> encoded(const image &source)
{
    std::vector<unsigned char> png;
    EXPECT_TRUE(encode_png(source.rgb.data(), source.width, source.height, png));
    return png;
}

TEST(PngEncoding, LibpngReadsBackTheSamePixels)
{
    const int SIZES[][2] = {{1, 1}, {7, 5}, {640, 480}, {1920, 1080}, {3, 2000}};
    for (const auto &size : SIZES) {
        SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]));
        image source = made_up(size[0], size[1]);
        decoded back = decode(encoded(source));
        EXPECT_TRUE(back.clean);
        EXPECT_EQ(back.read.width, source.width);
        EXPECT_EQ(back.read.height, source.height);
        EXPECT_TRUE(back.read.rgb == source.rgb) << "pixels differ";
    }
}

/* The reader above does check what it is given: one byte changed in the header's CRC, in the
   image data's CRC or in the stream's Adler-32 (the last four bytes of the image data, before
   its CRC and the 12 bytes of the end chunk) and the file is refused or read with a warning. */
TEST(PngEncoding, TheReaderRefusesAWrongCrcOrAdler32)
{
    std::vector<unsigned char> png = encoded(made_up(64, 48));
    ASSERT_TRUE(decode(png).clean);
    const size_t HEADER_CRC = 8 + 8 + 13, END_CHUNK = 12;
    for (size_t at : {HEADER_CRC, png.size() - END_CHUNK - 4, png.size() - END_CHUNK - 8}) {
        std::vector<unsigned char> broken = png;
        broken[at] ^= 1;
        EXPECT_FALSE(decode(broken).clean) << "byte " << at << " changed";
    }
}

/* An encoding thread keeps its buffers between frames: a small frame after a large one, and
   frames on other threads at once, come out as they do alone. */
TEST(PngEncoding, TheBytesDependOnThePixelsAlone)
{
    image large = made_up(1920, 1080), small = made_up(320, 240);
    std::vector<unsigned char> alone;
    std::thread([&] { alone = encoded(small); }).join();

    std::vector<unsigned char> after_large, on_threads[3];
    encoded(large);
    after_large = encoded(small);
    std::vector<std::thread> threads;
    for (std::vector<unsigned char> &png : on_threads)
        threads.emplace_back([&] {
            encoded(large);
            png = encoded(small);
        });
    for (std::thread &thread : threads)
        thread.join();

    EXPECT_TRUE(after_large == alone);
    for (const std::vector<unsigned char> &png : on_threads)
        EXPECT_TRUE(png == alone);
}

} // namespace
