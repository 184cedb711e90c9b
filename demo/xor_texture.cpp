/* The XOR texture generator. */
#undef NDEBUG /* a failed allocation stops the program in every build type */
#include <windows.h>
#include <assert.h>
#include <limits.h>
#include <stdlib.h>

#include "c.h"
#include "ziz.h"

/* The status the C runtime's own abort ends a program with. */
#define ASSERTION_EXIT_STATUS 3

/* The buffer's size, or 0 for sides that no buffer can hold: those get no texel. */
static int texel_count(int width, int height)
{
    if (width <= 0 || height <= 0 || width > INT_MAX / height)
        return 0;
    return width * height;
}

int make_xor_texture(int width, int height)
{
    int count = texel_count(width, height);
    unsigned char *data = (unsigned char *)malloc(count);
    assert(data != NULL);
    /* NOTE: in a GUI program the runtime's report is a dialog that offers to go on; the fill
       below would write through the null pointer, so the program stops whatever it did. */
    if (!data)
        ExitProcess(ASSERTION_EXIT_STATUS);
    /* Byte-wide arithmetic, as only the low 8 bits of x and y reach a texel. Each row goes
       in a part of whole 16-texel runs and a tail: a trip count known to be a multiple of the
       vector width is what lets the compiler vectorise the loop at -O2. */
    int rows = count ? height : 0;
    int run_texels = width & ~15;
    unsigned char *row = data;
    for (int y = 0; y < rows; ++y, row += width) {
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
