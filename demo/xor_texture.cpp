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
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            data[y * width + x] = (unsigned char)((x ^ y) & 255);
    return TEX_New(width, height, 8, data, TEX_MIPMAPS);
}
