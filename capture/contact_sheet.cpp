#include "contact_sheet.h"

#include <string.h>

#include <iterator>

#include "stb_easy_font.h"

void contact_sheet::add(int index, const std::vector<unsigned char> &rgb, int frame_width,
                        int frame_height)
{
    if (image.empty()) {
        cell_width = frame_width / 2;
        cell_height = frame_height / 2 + LABEL;
        int rows = (int)((std::size(SHEET_FRAMES) + SHEET_COLUMNS - 1) / SHEET_COLUMNS);
        width = cell_width * SHEET_COLUMNS;
        height = cell_height * rows;
        image.assign((size_t)width * height * 3, 24);
    }
    int left = index % SHEET_COLUMNS * cell_width, top = index / SHEET_COLUMNS * cell_height;
    for (int y = 0; y < frame_height / 2; ++y)
        for (int x = 0; x < frame_width / 2; ++x)
            for (int c = 0; c < 3; ++c) {
                const unsigned char *in = &rgb[((size_t)(2 * y) * frame_width + 2 * x) * 3 + c];
                size_t row = (size_t)frame_width * 3;
                image[((size_t)(top + y) * width + left + x) * 3 + c] =
                    (unsigned char)((in[0] + in[3] + in[row] + in[row + 3] + 2) / 4);
            }
    draw_text(image, width, height, left + 8, top + frame_height / 2 + 6, SHEET_FRAMES[index].label, 2);
}

/* Fills each of stb_easy_font's quads, given by its first and third corners. */
void draw_text(std::vector<unsigned char> &rgb, int width, int height, int x, int y, const char *text,
               int scale)
{
    static char quads[64 * 1024];
    int count = stb_easy_font_print(0, 0, (char *)text, nullptr, quads, sizeof quads);
    for (int q = 0; q < count; ++q) {
        const float *corner = (const float *)(quads + q * 4 * 16);
        const float *opposite = (const float *)(quads + (q * 4 + 2) * 16);
        for (int py = y + (int)corner[1] * scale; py < y + (int)opposite[1] * scale; ++py)
            for (int px = x + (int)corner[0] * scale; px < x + (int)opposite[0] * scale; ++px)
                if (px >= 0 && py >= 0 && px < width && py < height)
                    memset(&rgb[((size_t)py * width + px) * 3], 255, 3);
    }
}
