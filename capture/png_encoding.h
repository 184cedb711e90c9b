/* The capture's PNG files: RGB images encoded by libpng into memory.

   Frames are written many a second, so the encoding is set for speed: zlib's fastest level
   and the Up filter on every row, which on the demo's frames is about six times as fast as
   stb_image_write's default and makes files a tenth smaller (bench/NOTES.md has the figures).
   The bytes depend on the pixels alone, never on the thread or the moment. */
#ifndef PNG_ENCODING_H
#define PNG_ENCODING_H

#include <string>
#include <vector>

/* Replaces `png` with the PNG file of a width x height RGB image, top row first. False, with
   `png` unspecified, only when libpng reports an error (out of memory). */
bool encode_png(const unsigned char *rgb, int width, int height, std::vector<unsigned char> &png);

/* Writes `bytes` to a new file at `path`, replacing any; false when it cannot. */
bool write_file(const std::string &path, const std::vector<unsigned char> &bytes);

#endif
