/* The XOR texture generator. */
#undef NDEBUG /* a failed allocation stops the program in every build type */
#include <assert.h>
#include <stdlib.h>

#include "c.h"
#include "ziz.h"

int make_xor_texture(int width, int height)
{
    unsigned char *data = (unsigned char *)malloc(width * height);
    assert(data != NULL);
    /* Byte-wide arithmetic, as only the low 8 bits of x and y reach a texel. Each row goes
       in a part of whole 16-texel runs and a tail: a trip count known to be a multiple of the
       vector width is what lets the compiler vectorise the loop at -O2. */
    int run_texels = width & ~15;
    unsigned char *row = data;
    for (int y = 0; y < height; ++y, row += width) {
        unsigned char low_y = (unsigned char)y;
        unsigned char low_x = 0;
        int x = 0;
        for (; x < run_texels; ++x, ++low_x)
            row[x] = (unsigned char)(low_x ^ low_y);
        for (; x < width; ++x, ++low_x)
            row[x] = (unsigned char)(low_x ^ low_y);
    }
    return TEX_New(width, height, 8, data, TEX_MIPMAPS);
}
