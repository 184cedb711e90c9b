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

/* SSE2 is part of every x86-64 processor; elsewhere the box filter is plain C alone. */
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ZIZ_SSE2 1
#else
#define ZIZ_SSE2 0
#endif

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

/* Where a target column samples the source: the offsets of its two source texels in a row and
   the weight of the right one. */
struct column_sample {
    size_t left, right;
    float weight;
};

/* Bilinear resampling with texel centres aligned, clamped at the edges. The columns' samples are
   worked out once rather than on every row, with the same float arithmetic, so the texels are
   the same to the bit. False when memory for them ran out. */
static bool resample(const unsigned char *source, int width, int height, unsigned char *target,
                     int target_width, int target_height, int channels)
{
    column_sample *columns = (column_sample *)malloc((size_t)target_width * sizeof *columns);
    if (!columns)
        return false;
    float scale_x = (float)width / (float)target_width;
    float scale_y = (float)height / (float)target_height;
    for (int x = 0; x < target_width; ++x) {
        float sx = ((float)x + 0.5f) * scale_x - 0.5f;
        sx = sx < 0 ? 0 : sx > (float)(width - 1) ? (float)(width - 1) : sx;
        int x0 = (int)sx;
        int x1 = x0 + 1 < width ? x0 + 1 : x0;
        columns[x] = {(size_t)x0 * channels, (size_t)x1 * channels, sx - (float)x0};
    }
    for (int y = 0; y < target_height; ++y) {
        float sy = ((float)y + 0.5f) * scale_y - 0.5f;
        sy = sy < 0 ? 0 : sy > (float)(height - 1) ? (float)(height - 1) : sy;
        int y0 = (int)sy;
        int y1 = y0 + 1 < height ? y0 + 1 : y0;
        float fy = sy - (float)y0;
        const unsigned char *row0 = source + (size_t)y0 * width * channels;
        const unsigned char *row1 = source + (size_t)y1 * width * channels;
        for (int x = 0; x < target_width; ++x) {
            const unsigned char *top_left = row0 + columns[x].left, *top_right = row0 + columns[x].right;
            const unsigned char *bottom_left = row1 + columns[x].left, *bottom_right = row1 + columns[x].right;
            float fx = columns[x].weight;
            for (int c = 0; c < channels; ++c) {
                float top = top_left[c] + (top_right[c] - top_left[c]) * fx;
                float bottom = bottom_left[c] + (bottom_right[c] - bottom_left[c]) * fx;
                *target++ = (unsigned char)(top + (bottom - top) * fy + 0.5f);
            }
        }
    }
    free(columns);
    return true;
}

#if ZIZ_SSE2
/* The box filter on whole runs of 16 output bytes, 4 RGBA texels, of one output row: the sums
   are formed in 16-bit lanes, so the result is the scalar filter's to the bit. Returns the
   number of output texels done; the caller finishes the row. */
static int halve_rgba_runs(const unsigned char *top, const unsigned char *bottom, unsigned char *out,
                           int half_width)
{
    const __m128i zero = _mm_setzero_si128(), two = _mm_set1_epi16(2);
    int runs = half_width / 4;
    for (int run = 0; run < runs; ++run, top += 32, bottom += 32, out += 16) {
        __m128i sums[4];
        for (int half = 0; half < 2; ++half) {
            __m128i upper = _mm_loadu_si128((const __m128i *)(top + 16 * half));
            __m128i lower = _mm_loadu_si128((const __m128i *)(bottom + 16 * half));
            sums[2 * half] = _mm_add_epi16(_mm_unpacklo_epi8(upper, zero), _mm_unpacklo_epi8(lower, zero));
            sums[2 * half + 1] = _mm_add_epi16(_mm_unpackhi_epi8(upper, zero), _mm_unpackhi_epi8(lower, zero));
        }
        /* Each sum holds two texels' columns; the pairs to add sit in alternate 64-bit halves. */
        __m128i left = _mm_add_epi16(_mm_unpacklo_epi64(sums[0], sums[1]), _mm_unpackhi_epi64(sums[0], sums[1]));
        __m128i right = _mm_add_epi16(_mm_unpacklo_epi64(sums[2], sums[3]), _mm_unpackhi_epi64(sums[2], sums[3]));
        left = _mm_srli_epi16(_mm_add_epi16(left, two), 2);
        right = _mm_srli_epi16(_mm_add_epi16(right, two), 2);
        _mm_storeu_si128((__m128i *)out, _mm_packus_epi16(left, right));
    }
    return runs * 4;
}

/* The same for luminance: 16 output texels a run, each the sum of a byte pair in two rows. */
static int halve_luminance_runs(const unsigned char *top, const unsigned char *bottom, unsigned char *out,
                                int half_width)
{
    const __m128i low_bytes = _mm_set1_epi16(0xff), two = _mm_set1_epi16(2);
    int runs = half_width / 16;
    for (int run = 0; run < runs; ++run, top += 32, bottom += 32, out += 16) {
        __m128i halves[2];
        for (int half = 0; half < 2; ++half) {
            __m128i upper = _mm_loadu_si128((const __m128i *)(top + 16 * half));
            __m128i lower = _mm_loadu_si128((const __m128i *)(bottom + 16 * half));
            __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_and_si128(upper, low_bytes), _mm_srli_epi16(upper, 8)),
                                        _mm_add_epi16(_mm_and_si128(lower, low_bytes), _mm_srli_epi16(lower, 8)));
            halves[half] = _mm_srli_epi16(_mm_add_epi16(sum, two), 2);
        }
        _mm_storeu_si128((__m128i *)out, _mm_packus_epi16(halves[0], halves[1]));
    }
    return runs * 16;
}
#endif

/* One step down the chain with a 2x2 box filter, from `in` to `out`, which may be the same
   buffer: every source texel of an output texel lies at or after it, and each run is read
   before it is written, so nothing is overwritten before it is read. A side of 1 stays 1, and
   the filter then averages the two texels along the other side. */
static void halve(const unsigned char *in, unsigned char *out, int width, int height, int channels)
{
    int half_width = width > 1 ? width / 2 : 1;
    int half_height = height > 1 ? height / 2 : 1;
    size_t row = (size_t)width * channels;
    size_t dx = width > 1 ? channels : 0;
    size_t dy = height > 1 ? row : 0;
    for (int y = 0; y < half_height; ++y) {
        const unsigned char *top = in + 2 * (size_t)y * row;
        const unsigned char *bottom = top + dy;
        int x = 0;
#if ZIZ_SSE2
        if (dx && channels == 4)
            x = halve_rgba_runs(top, bottom, out, half_width);
        else if (dx && channels == 1)
            x = halve_luminance_runs(top, bottom, out, half_width);
#endif
        top += 2 * (size_t)x * channels;
        bottom += 2 * (size_t)x * channels;
        out += (size_t)x * channels;
        for (; x < half_width; ++x, top += 2 * channels, bottom += 2 * channels)
            for (int c = 0; c < channels; ++c)
                *out++ = (unsigned char)((top[c] + top[c + dx] + bottom[c] + bottom[c + dx] + 2) / 4);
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
    /* Without resampling, level 0 goes up from the caller's texels and the scratch holds
       level 1 on, a quarter of the size. */
    unsigned char *scratch = NULL;
    if (resize || mipmaps) {
        size_t held_width = resize || pot_width == 1 ? pot_width : pot_width / 2;
        size_t held_height = resize || pot_height == 1 ? pot_height : pot_height / 2;
        scratch = (unsigned char *)malloc(held_width * held_height * channels);
        if (!scratch)
            return 0;
        if (resize) {
            if (!resample(texels, width, height, scratch, pot_width, pot_height, channels)) {
                free(scratch);
                return 0;
            }
            texels = scratch;
        }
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
        halve(level == 1 ? texels : scratch, scratch, pot_width, pot_height, channels);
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
static int placeholder_because(const char *format, ...)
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
        return placeholder_because("%s: not a PNG or JPEG image", name);
    if (size > (size_t)INT_MAX)
        return placeholder_because("%s: file too large", name);
    if (png && !png_chunks_fit(bytes, size))
        return placeholder_because("%s: corrupt or truncated image (chunk past the end)", name);

    /* NOTE: stb's own reason for a header it rejects is lost (it says "unknown image type"
       whatever the cause), and it rejects sides beyond 2^24 or 2^30 bytes as corrupt. */
    int width, height, channels;
    if (!stbi_info_from_memory(bytes, (int)size, &width, &height, &channels))
        return placeholder_because("%s: corrupt image header, or image too large", name);
    int limit = max_texture_size();
    if (!fits(width, height, 4, limit))
        return placeholder_because("%s: image too large (%dx%d, maximum %d)", name, width, height, limit);

    unsigned char *texels = stbi_load_from_memory(bytes, (int)size, &width, &height, &channels, 0);
    if (!texels)
        return placeholder_because("%s: corrupt or truncated image (%s)", name, stbi_failure_reason());
    int handle = make_texture(texels, width, height, channels, flag, limit);
    stbi_image_free(texels);
    return handle ? handle : placeholder_because("%s: out of memory", name);
}

int TEX_Load(const char *file_name, int flag)
{
    if (!file_name)
        return placeholder_because("(no file name): cannot open file");
    FILE *file = fopen(file_name, "rb");
    if (!file)
        return placeholder_because("%s: cannot open file", file_name);
    size_t size;
    const char *why = NULL;
    unsigned char *bytes = read_file(file, &size, &why);
    fclose(file);
    if (!bytes)
        return placeholder_because("%s: %s", file_name, why);
    int handle = ziz_load_memory(bytes, size, file_name, flag);
    free(bytes);
    return handle;
}

int TEX_New(int width, int height, int bits, const void *data, int flag)
{
    if (bits != 8 && bits != 24 && bits != 32)
        return placeholder_because("TEX_New: %d bits per texel, not 8, 24 or 32", bits);
    if (!data)
        return placeholder_because("TEX_New: no texels");
    int limit = max_texture_size();
    if (!fits(width, height, 4, limit))
        return placeholder_because("TEX_New: size %dx%d outside 1 to %d", width, height, limit);
    int handle = make_texture((const unsigned char *)data, width, height, bits / 8, flag, limit);
    return handle ? handle : placeholder_because("TEX_New: out of memory");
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
