#include "png_encoding.h"

#include <png.h>
#include <setjmp.h>
#include <stdio.h>
#include <zlib.h>

static void append_to_buffer(png_structp png, png_bytep data, size_t length)
{
    auto *buffer = (std::vector<unsigned char> *)png_get_io_ptr(png);
    buffer->insert(buffer->end(), data, data + length);
}

static void flush_nothing(png_structp) {}

bool encode_png(const unsigned char *rgb, int width, int height, std::vector<unsigned char> &png)
{
    png.clear();
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!writer)
        return false;
    png_infop info = png_create_info_struct(writer);
    /* NOTE: libpng reports errors by longjmp: nothing between here and the end has a
       destructor to skip. */
    if (!info || setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        return false;
    }
    png_set_write_fn(writer, &png, append_to_buffer, flush_nothing);
    png_set_compression_level(writer, Z_BEST_SPEED);
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(writer, info, (png_uint_32)width, (png_uint_32)height, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(writer, info);
    for (int y = 0; y < height; ++y)
        png_write_row(writer, rgb + (size_t)y * width * 3);
    png_write_end(writer, info);
    png_destroy_write_struct(&writer, &info);
    return true;
}

bool write_file(const std::string &path, const std::vector<unsigned char> &bytes)
{
    FILE *file = fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return fclose(file) == 0 && written;
}
