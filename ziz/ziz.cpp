/* ziz: PNG and JPEG files, or texels in memory, made into OpenGL 1.1 textures with a mipmap
   chain built on the CPU. */
#include "ziz.h"
#include "ziz_memory.h"

#include <GL/gl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* NOTE: ziz reads the file itself, so that a file it cannot open and bytes that are no image
   give different reasons; stb only ever sees memory. */
#define STBI_NO_STDIO
/* NOTE: stb's JPEG decoder reads the Huffman tables that a scan names even when no DHT marker
   defined them, so from memory it never wrote; zeroed memory makes such a table decode as
   garbage, within bounds, instead of indexing with whatever the heap held. */
#define STBI_MALLOC(size) calloc(1, size)
#define STBI_REALLOC(block, size) realloc(block, size)
#define STBI_FREE(block) free(block)
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

static struct {
    char failure_reason[512]; /* empty until a load falls back to the placeholder */
} ziz;

static int max_texture_size(void)
{
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

/* The power of two nearest to `side`: the larger on a tie, so that no detail is lost, unless it
   exceeds `limit`. The resampling ratio so stays within 2 either way, where bilinear sampling
   still reads every source texel. */
static int power_of_two_near(int side, int limit)
{
    long long lower = 1;
    while (lower * 2 <= side)
        lower *= 2;
    long long upper = lower * 2;
    if (lower == side || upper > limit || upper - side > side - lower)
        return (int)lower;
    return (int)upper;
}

/* Whether an image can be decoded and uploaded: each side within the GL limit, and the texels at
   `channels` bytes each, before and after rounding to powers of two, countable in a size_t. */
static bool fits(int width, int height, int channels, int limit)
{
    if (width < 1 || height < 1 || width > limit || height > limit)
        return false;
    int pot_width = power_of_two_near(width, limit);
    int pot_height = power_of_two_near(height, limit);
    size_t widest = (size_t)(width > pot_width ? width : pot_width);
    size_t tallest = (size_t)(height > pot_height ? height : pot_height);
    return widest <= SIZE_MAX / (size_t)channels / tallest;
}

/* Bilinear resampling with texel centres aligned, clamped at the edges. */
static void resample(const unsigned char *source, int width, int height, unsigned char *target,
                     int target_width, int target_height, int channels)
{
    float scale_x = (float)width / (float)target_width;
    float scale_y = (float)height / (float)target_height;
    for (int y = 0; y < target_height; ++y) {
        float sy = ((float)y + 0.5f) * scale_y - 0.5f;
        sy = sy < 0 ? 0 : sy > (float)(height - 1) ? (float)(height - 1) : sy;
        int y0 = (int)sy;
        int y1 = y0 + 1 < height ? y0 + 1 : y0;
        float fy = sy - (float)y0;
        const unsigned char *row0 = source + (size_t)y0 * width * channels;
        const unsigned char *row1 = source + (size_t)y1 * width * channels;
        for (int x = 0; x < target_width; ++x) {
            float sx = ((float)x + 0.5f) * scale_x - 0.5f;
            sx = sx < 0 ? 0 : sx > (float)(width - 1) ? (float)(width - 1) : sx;
            int x0 = (int)sx;
            int x1 = x0 + 1 < width ? x0 + 1 : x0;
            float fx = sx - (float)x0;
            for (int c = 0; c < channels; ++c) {
                float top = row0[x0 * channels + c] + (row0[x1 * channels + c] - row0[x0 * channels + c]) * fx;
                float bottom = row1[x0 * channels + c] + (row1[x1 * channels + c] - row1[x0 * channels + c]) * fx;
                *target++ = (unsigned char)(top + (bottom - top) * fy + 0.5f);
            }
        }
    }
}

/* One step down the chain with a 2x2 box filter, in place: every source texel of an output
   texel lies at or after it, so nothing is overwritten before it is read. A side of 1 stays 1,
   and the filter then averages the two texels along the other side. */
static void halve(unsigned char *texels, int width, int height, int channels)
{
    int half_width = width > 1 ? width / 2 : 1;
    int half_height = height > 1 ? height / 2 : 1;
    size_t row = (size_t)width * channels;
    size_t dx = width > 1 ? channels : 0;
    size_t dy = height > 1 ? row : 0;
    unsigned char *out = texels;
    for (int y = 0; y < half_height; ++y) {
        const unsigned char *in = texels + 2 * (size_t)y * row;
        for (int x = 0; x < half_width; ++x, in += 2 * channels)
            for (int c = 0; c < channels; ++c)
                *out++ = (unsigned char)((in[c] + in[c + dx] + in[c + dy] + in[c + dx + dy] + 2) / 4);
    }
}

/* Uploads tightly packed texels, resampled to powers of two, as a new texture, with its chain
   when `flag` asks for it. Returns the texture name, or 0 when scratch memory ran out. */
static int make_texture(const unsigned char *texels, int width, int height, int channels, int flag,
                        int limit)
{
    static const GLenum formats[] = {GL_LUMINANCE, GL_LUMINANCE_ALPHA, GL_RGB, GL_RGBA};
    bool mipmaps = (flag & TEX_MIPMAPS) != 0;
    int pot_width = power_of_two_near(width, limit);
    int pot_height = power_of_two_near(height, limit);
    bool resize = pot_width != width || pot_height != height;
    unsigned char *scratch = NULL;
    if (resize || mipmaps) {
        scratch = (unsigned char *)malloc((size_t)pot_width * pot_height * channels);
        if (!scratch)
            return 0;
        if (resize)
            resample(texels, width, height, scratch, pot_width, pot_height, channels);
        else
            memcpy(scratch, texels, (size_t)width * height * channels);
        texels = scratch;
    }

    GLenum format = formats[channels - 1];
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    /* NOTE: rows are tightly packed; under the default alignment of 4 every row whose length
       is not a multiple of 4 bytes (odd-width RGB, the narrow levels of the chain) would skew. */
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, (GLint)format, pot_width, pot_height, 0, format,
                 GL_UNSIGNED_BYTE, texels);
    for (int level = 1; mipmaps && (pot_width > 1 || pot_height > 1); ++level) {
        halve(scratch, pot_width, pot_height, channels);
        pot_width = pot_width > 1 ? pot_width / 2 : 1;
        pot_height = pot_height > 1 ? pot_height / 2 : 1;
        glTexImage2D(GL_TEXTURE_2D, level, (GLint)format, pot_width, pot_height, 0, format,
                     GL_UNSIGNED_BYTE, scratch);
    }
    free(scratch);
    return (int)name;
}

/* A new 8x8 checkerboard of grey and magenta 2x2 squares with its complete chain. */
static int make_placeholder(void)
{
    unsigned char texels[8 * 8 * 3];
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            unsigned char *texel = texels + (y * 8 + x) * 3;
            bool magenta = (x / 2 + y / 2) % 2 != 0;
            texel[0] = magenta ? 255 : 128;
            texel[1] = magenta ? 0 : 128;
            texel[2] = magenta ? 255 : 128;
        }
    return make_texture(texels, 8, 8, 3, TEX_MIPMAPS, 8);
}

/* Keeps the reason and returns the placeholder in its stead. */
static int fail(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(ziz.failure_reason, sizeof ziz.failure_reason, format, arguments);
    va_end(arguments);
    return make_placeholder();
}

/* The whole of an open file, in a buffer for free(). Null, with `why` set, when it cannot be
   read or holds more than stb decodes (INT_MAX bytes); reading in pieces, rather than trusting
   the size a seek reports, serves pipes and directories too. */
static unsigned char *read_file(FILE *file, size_t *size, const char **why)
{
    unsigned char *bytes = NULL;
    size_t capacity = 0;
    *size = 0;
    for (;;) {
        if (*size == capacity) {
            if (capacity > (size_t)INT_MAX) {
                *why = "file too large";
                break;
            }
            capacity = capacity ? capacity * 2 : 64 * 1024;
            unsigned char *grown = (unsigned char *)realloc(bytes, capacity);
            if (!grown) {
                *why = "out of memory";
                break;
            }
            bytes = grown;
        }
        size_t got = fread(bytes + *size, 1, capacity - *size, file);
        *size += got;
        if (got == 0) {
            if (!ferror(file))
                return bytes;
            *why = "cannot read file";
            break;
        }
    }
    free(bytes);
    return NULL;
}

/* Whether every PNG chunk up to IEND lies within the bytes. NOTE: stb trusts the length of an
   IDAT chunk and reserves memory for it before reading, so one corrupt length could claim
   gigabytes for a file of a hundred bytes. */
static bool png_chunks_fit(const unsigned char *bytes, size_t size)
{
    const size_t header = 8, frame = 12; /* signature; chunk length, type and CRC */
    for (size_t at = header; size - at >= frame;) {
        size_t length = (size_t)bytes[at] << 24 | (size_t)bytes[at + 1] << 16 |
                        (size_t)bytes[at + 2] << 8 | bytes[at + 3];
        if (length > size - at - frame)
            return false;
        if (memcmp(bytes + at + 4, "IEND", 4) == 0)
            return true;
        at += frame + length;
    }
    return false;
}

int ziz_load_memory(const unsigned char *bytes, size_t size, const char *name, int flag)
{
    static const unsigned char png_signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    bool png = size >= sizeof png_signature && memcmp(bytes, png_signature, sizeof png_signature) == 0;
    bool jpeg = size >= 2 && bytes[0] == 0xff && bytes[1] == 0xd8;
    if (!png && !jpeg)
        return fail("%s: not a PNG or JPEG image", name);
    if (size > (size_t)INT_MAX)
        return fail("%s: file too large", name);
    if (png && !png_chunks_fit(bytes, size))
        return fail("%s: corrupt or truncated image (chunk past the end)", name);

    /* NOTE: stb's own reason for a header it rejects is lost (it says "unknown image type"
       whatever the cause), and it rejects sides beyond 2^24 or 2^30 bytes as corrupt. */
    int width, height, channels;
    if (!stbi_info_from_memory(bytes, (int)size, &width, &height, &channels))
        return fail("%s: corrupt image header, or image too large", name);
    int limit = max_texture_size();
    if (!fits(width, height, 4, limit))
        return fail("%s: image too large (%dx%d, maximum %d)", name, width, height, limit);

    unsigned char *texels = stbi_load_from_memory(bytes, (int)size, &width, &height, &channels, 0);
    if (!texels)
        return fail("%s: corrupt or truncated image (%s)", name, stbi_failure_reason());
    int handle = make_texture(texels, width, height, channels, flag, limit);
    stbi_image_free(texels);
    return handle ? handle : fail("%s: out of memory", name);
}

int TEX_Load(const char *file_name, int flag)
{
    if (!file_name)
        return fail("(no file name): cannot open file");
    FILE *file = fopen(file_name, "rb");
    if (!file)
        return fail("%s: cannot open file", file_name);
    size_t size;
    const char *why = NULL;
    unsigned char *bytes = read_file(file, &size, &why);
    fclose(file);
    if (!bytes)
        return fail("%s: %s", file_name, why);
    int handle = ziz_load_memory(bytes, size, file_name, flag);
    free(bytes);
    return handle;
}

int TEX_New(int width, int height, int bits, const void *data, int flag)
{
    if (bits != 8 && bits != 24 && bits != 32)
        return fail("TEX_New: %d bits per texel, not 8, 24 or 32", bits);
    if (!data)
        return fail("TEX_New: no texels");
    int limit = max_texture_size();
    if (!fits(width, height, 4, limit))
        return fail("TEX_New: size %dx%d outside 1 to %d", width, height, limit);
    int handle = make_texture((const unsigned char *)data, width, height, bits / 8, flag, limit);
    return handle ? handle : fail("TEX_New: out of memory");
}

int TEX_Bind(int handle)
{
    glBindTexture(GL_TEXTURE_2D, (GLuint)handle);
    return 1;
}

int TEX_SetFilter(int min_filter, int mag_filter)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min_filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag_filter);
    return 1;
}

int TEX_SetWrap(int wrap_s, int wrap_t)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap_s);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap_t);
    return 1;
}

const char *TEX_FailureReason(void)
{
    return ziz.failure_reason;
}
