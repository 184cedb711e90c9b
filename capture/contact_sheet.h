/* The contact sheet: chosen frames of the sequence at half size in a grid, each with its time
   and scene written in a strip below it.

       contact_sheet sheet;
       for (size_t i = 0; i < std::size(SHEET_FRAMES); ++i)
           sheet.add((int)i, rgb, 640, 480);   // the frame at SHEET_FRAMES[i].seconds
       encode_png(sheet.image.data(), sheet.width, sheet.height, png);

   Each frame shrinks by a 2x2 mean, rounded half up; the text is white on the dark grey of the
   sheet, in stb_easy_font's letters. */
#ifndef CONTACT_SHEET_H
#define CONTACT_SHEET_H

#include <vector>

/* One frame of the contact sheet: when, and what it shows. */
struct sheet_entry {
    double seconds;
    const char *label;
};

inline constexpr sheet_entry SHEET_FRAMES[] = {
    {5, "5.0 s  clouds"},      {15, "15.0 s  banner"},    {22.5, "22.5 s  picture"},
    {26, "26.0 s  all three"}, {28.5, "28.5 s  all three"}, {31, "31.0 s  all three"},
    {33.5, "33.5 s  all three"}, {37.5, "37.5 s  black"},
};
inline constexpr int SHEET_COLUMNS = 4;

struct contact_sheet {
    static const int LABEL = 28; /* the height of the strip under each frame */
    int cell_width = 0, cell_height = 0, width = 0, height = 0;
    std::vector<unsigned char> image; /* RGB, top row first; empty until the first frame */

    /* Puts the frame of SHEET_FRAMES[index], top-down RGB, in its cell, left to right and
       then down, and its label in the strip under it. The first frame sets the size of the
       cells; every later one has the same size. */
    void add(int index, const std::vector<unsigned char> &rgb, int frame_width, int frame_height);
};

/* Draws `text` in white into an RGB image of width x height, top row first, from (x, y) on,
   each unit of the font `scale` pixels square. What falls outside the image is left out. */
void draw_text(std::vector<unsigned char> &rgb, int width, int height, int x, int y, const char *text,
               int scale);

#endif
