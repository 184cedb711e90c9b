/* The capture's PNG files: RGB images encoded into memory.

       std::vector<unsigned char> png;
       encode_png(rgb, 1920, 1080, png);   // RGB rows, top row first
       write_file("frame.png", png);

   Frames are written many a second, so the encoding is set for speed: the Up filter on every
   row, and one zlib stream made by ISA-L's igzip at its level 1, which on the demo's frames is
   about four times as fast as libpng at zlib's fastest level and makes files a few percent
   smaller (bench/NOTES.md has the figures). The bytes depend on the pixels alone, never on the
   thread or the moment. NOTE: igzip's SSE, AVX2 and AVX-512 code all make the same bytes;
   its plain C code, which a processor without SSE4.2 or of another architecture runs, makes
   other bytes of the same pixels. */
#ifndef PNG_ENCODING_H
#define PNG_ENCODING_H

#include <string>
#include <vector>

/* Replaces `png` with the PNG file of a width x height RGB image, top row first: the header,
   one IDAT chunk and the end. False, with `png` unspecified, only when the compression
   fails. */
bool encode_png(const unsigned char *rgb, int width, int height, std::vector<unsigned char> &png);

/* Writes `bytes` to a new file at `path`, replacing any; false when it cannot. */
bool write_file(const std::string &path, const std::vector<unsigned char> &bytes);

#endif
