/* stb_image built as ziz builds it, behind one exported function: the baseline of ziz.dll's
   size. */
#include <stdlib.h>

#define STBI_NO_STDIO
#define STBI_MALLOC(size) calloc(1, size)
#define STBI_REALLOC(block, size) realloc(block, size)
#define STBI_FREE(block) free(block)
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

/* Decodes an image from memory and returns its width, or 0 when it is no image. */
extern "C" __declspec(dllexport) int decode_width(const unsigned char *bytes, int length)
{
    int width = 0, height = 0, channels = 0;
    stbi_uc *pixels = stbi_load_from_memory(bytes, length, &width, &height, &channels, 0);
    if (!pixels)
        return 0;
    stbi_image_free(pixels);
    return width;
}
