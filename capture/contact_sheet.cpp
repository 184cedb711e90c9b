#include "contact_sheet.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "stb_easy_font.h"

/* The dark grey of the sheet, under the text and between frames of uneven size. */
static const unsigned char BACKGROUND = 24;

static std::string time_label(double seconds)
{
    char label[32];
    snprintf(label, sizeof label, "%.1f s", seconds);
    return label;
}

std::vector<sheet_entry> sheet_entries(const program_facts &program)
{
    std::vector<sheet_entry> entries;
    for (size_t i = 0; i < program.sheet_size; ++i) {
        const program_scene &scene = program.sheet[i];
        entries.push_back({scene.seconds, time_label(scene.seconds) + "  " + scene.label});
    }
    if (!entries.empty() || program.seconds <= 0)
        return entries;
    /* Down to a tenth, so that the label tells the time exactly and stays within the length. */
    for (int i = 0; i < SPREAD_FRAMES; ++i) {
        double seconds = floor((i + 0.5) * program.seconds / SPREAD_FRAMES * 10) / 10;
        entries.push_back({seconds, time_label(seconds)});
    }
    return entries;
}

void contact_sheet::add(int index, const std::vector<unsigned char> &rgb, int frame_width,
                        int frame_height)
{
    if (image.empty()) {
        cell_width = frame_width / 2;
        cell_height = frame_height / 2 + LABEL;
        int rows = (int)((entries.size() + SHEET_COLUMNS - 1) / SHEET_COLUMNS);
        width = cell_width * SHEET_COLUMNS;
        height = cell_height * rows;
        image.assign((size_t)width * height * 3, BACKGROUND);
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
    /* Drawn on a strip of its own, so that a label too long for its cell is cut at the cell's
       edge rather than written into the next. */
    std::vector<unsigned char> strip((size_t)cell_width * LABEL * 3, BACKGROUND);
    draw_text(strip, cell_width, LABEL, 8, 6, entries[index].label.c_str(), 2);
    for (int y = 0; y < LABEL; ++y)
        std::copy_n(&strip[(size_t)y * cell_width * 3], (size_t)cell_width * 3,
                    &image[((size_t)(top + frame_height / 2 + y) * width + left) * 3]);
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
