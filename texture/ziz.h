/* ziz: OpenGL 1.1 textures from PNG and JPEG files, or from texels in memory.

   Every operation works on the thread whose OpenGL context is current, and acts on the
   GL_TEXTURE_2D target of that context.

       int clouds = TEX_Load("clouds.png", 1);     // mipmapped, ready for trilinear filtering
       TEX_Bind(clouds);
       TEX_SetFilter(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
       TEX_SetWrap(GL_REPEAT, GL_REPEAT);

   A handle is the OpenGL texture name, valid for the life of the context; textures are never
   released. Loading never fails outright: a file that is missing, unreadable, not an image,
   corrupt, truncated or too large gives the handle of a visible placeholder (an 8x8 grey and
   magenta checkerboard with a complete mipmap chain, made anew for each failure), and
   TEX_FailureReason says why.

   A new texture is left bound, with GL_LINEAR_MIPMAP_LINEAR (with its chain) or GL_LINEAR (without)
   minification, GL_LINEAR magnification and the default wrap. Texels go up row 0 first, as the
   image stores them top-down, so t = 0 is the image's top row. Uploads set GL_UNPACK_ALIGNMENT
   to 1 and leave it so; the texture environment is left alone. */
#ifndef ZIZ_H
#define ZIZ_H

#if defined(_WIN32) && defined(ZIZ_BUILDING_DLL)
#define ZIZ_API __declspec(dllexport)
#elif defined(_WIN32)
#define ZIZ_API __declspec(dllimport)
#else
#define ZIZ_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Flag bit: build the complete mipmap chain, down to 1x1, with a 2x2 box filter. */
#define TEX_MIPMAPS 1

/* Decodes a PNG (any colour type and bit depth, palette, 16-bit, interlaced) or JPEG (baseline
   or progressive) file and uploads it as an RGB or RGBA texture, or as luminance (with alpha)
   for grey images; 16-bit samples keep their high byte. Sides that are not powers of two are
   resampled bilinearly to the nearest powers of two first, as OpenGL 1.1 requires: the larger
   on a tie (3 -> 4, 6 -> 8, 5 -> 4), the smaller when the larger exceeds GL_MAX_TEXTURE_SIZE.
   A side beyond GL_MAX_TEXTURE_SIZE is refused before anything is decoded. With TEX_MIPMAPS in
   `flag` every level of the chain is uploaded; without it, level 0 only. Leaves the new texture
   bound. Returns its handle, or the placeholder's handle when the file cannot be used. */
ZIZ_API int TEX_Load(const char *file_name, int flag);

/* Makes a texture from `width` x `height` tightly packed texels, rows first to last: `bits` 8
   is one luminance byte per texel, 24 RGB, 32 RGBA. The texels are copied: the caller keeps
   its buffer, which is never written. Sides are resampled and `flag` applies as for TEX_Load.
   Returns the handle, or the placeholder's handle for a size, depth or buffer that cannot be
   used. */
ZIZ_API int TEX_New(int width, int height, int bits, const void *data, int flag);

/* Makes the texture current on GL_TEXTURE_2D. Returns 1. */
ZIZ_API int TEX_Bind(int handle);

/* Set the minification and magnification filters, and the wrap modes in s and t, of the bound
   texture. Return 1. */
ZIZ_API int TEX_SetFilter(int min_filter, int mag_filter);
ZIZ_API int TEX_SetWrap(int wrap_s, int wrap_t);

/* Why the last TEX_Load or TEX_New that fell back to the placeholder did so, such as
   "clouds.png: cannot open file"; empty while none has. A successful load leaves it as it was,
   as stbi_failure_reason does. The text stays valid until the next load. */
ZIZ_API const char *TEX_FailureReason(void);

#ifdef __cplusplus
}
#endif

#endif
