#include "png_encoding.h"

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <memory>

namespace {

const unsigned char SIGNATURE[] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
const unsigned char BIT_DEPTH = 8, COLOUR_TYPE_RGB = 2, FILTER_UP = 2;

/* What an encoding thread keeps from frame to frame, so that its large buffers are not made
   anew for each frame: the filtered rows, the compressed stream, and igzip's own working
   memory. */
struct encoder_scratch {
    std::vector<unsigned char> filtered, compressed, level_buffer;
    std::unique_ptr<isal_zstream> stream = std::make_unique<isal_zstream>();
};

thread_local encoder_scratch scratch;

/* Each row led by its filter type, Up: every byte less the one above it, the top row as it
   is. */
void filter_rows(const unsigned char *rgb, int width, int height, unsigned char *filtered)
{
    size_t row = (size_t)width * 3;
    for (int y = 0; y < height; ++y) {
        const unsigned char *line = rgb + y * row;
        unsigned char *out = filtered + y * (row + 1);
        *out++ = FILTER_UP;
        if (y == 0) {
            memcpy(out, line, row);
            continue;
        }
        const unsigned char *above = line - row;
        for (size_t i = 0; i < row; ++i)
            out[i] = (unsigned char)(line[i] - above[i]);
    }
}

/* The filtered rows as one zlib stream (header and Adler-32 included) at the start of
   scratch.compressed: its size, or 0 when igzip fails. */
size_t compress(const std::vector<unsigned char> &filtered)
{
    size_t size = filtered.size();
    /* NOTE: incompressible data comes out in stored blocks, 5 bytes each 65 535; the rest is
       room for the stream's header, trailer and block headers. The buffer only ever grows, so
       that frames of one size do not fill it anew each time. */
    size_t room = size + size / 65535 * 5 + 1024;
    if (scratch.compressed.size() < room)
        scratch.compressed.resize(room);
    /* NOTE: igzip finds matches through the hash table in this buffer and does not clear it
       for a stateless stream: the last frame's entries would make this frame's bytes depend on
       which frame the thread encoded before. */
    scratch.level_buffer.assign(ISAL_DEF_LVL1_DEFAULT, 0);
    isal_zstream &stream = *scratch.stream;
    isal_deflate_stateless_init(&stream);
    stream.level = 1;
    stream.level_buf = scratch.level_buffer.data();
    stream.level_buf_size = (uint32_t)scratch.level_buffer.size();
    stream.gzip_flag = IGZIP_ZLIB;
    stream.end_of_stream = 1;
    stream.next_in = (uint8_t *)filtered.data();
    stream.avail_in = (uint32_t)size;
    stream.next_out = scratch.compressed.data();
    stream.avail_out = (uint32_t)scratch.compressed.size();
    return isal_deflate_stateless(&stream) == COMP_OK ? stream.total_out : 0;
}

/* PNG's numbers are four bytes, most significant first. */
void store_word(unsigned char *at, uint32_t word)
{
    at[0] = (unsigned char)(word >> 24);
    at[1] = (unsigned char)(word >> 16);
    at[2] = (unsigned char)(word >> 8);
    at[3] = (unsigned char)word;
}

void append_word(std::vector<unsigned char> &png, uint32_t word)
{
    unsigned char bytes[4];
    store_word(bytes, word);
    png.insert(png.end(), bytes, bytes + 4);
}

/* A chunk: its length, type and data, and the CRC-32 of type and data. */
void append_chunk(std::vector<unsigned char> &png, const char *type, const unsigned char *data,
                  size_t size)
{
    append_word(png, (uint32_t)size);
    size_t typed = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data, data + size);
    append_word(png, crc32_gzip_refl(0, &png[typed], (uint64_t)(size + 4)));
}

} // namespace

bool encode_png(const unsigned char *rgb, int width, int height, std::vector<unsigned char> &png)
{
    scratch.filtered.resize(((size_t)width * 3 + 1) * height);
    filter_rows(rgb, width, height, scratch.filtered.data());
    size_t compressed_size = compress(scratch.filtered);
    if (!compressed_size)
        return false;

    /* Compression method 0 and filter method 0, the only ones, and no interlace. */
    unsigned char header[13] = {};
    store_word(header, (uint32_t)width);
    store_word(header + 4, (uint32_t)height);
    header[8] = BIT_DEPTH;
    header[9] = COLOUR_TYPE_RGB;
    png.assign(SIGNATURE, SIGNATURE + sizeof SIGNATURE);
    append_chunk(png, "IHDR", header, sizeof header);
    append_chunk(png, "IDAT", scratch.compressed.data(), compressed_size);
    append_chunk(png, "IEND", nullptr, 0);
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
