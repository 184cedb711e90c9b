/* The contact sheet: chosen frames of a program at half size in a grid, each with its label
   written in a strip below it.

       contact_sheet sheet(sheet_entries(this_program));
       for (size_t i = 0; i < sheet.entries.size(); ++i)
           sheet.add((int)i, rgb, 640, 480);   // the frame at sheet.entries[i].seconds
       encode_png(sheet.image.data(), sheet.width, sheet.height, png);

   Each frame shrinks by a 2x2 mean, rounded half up; the text is white on the dark grey of the
   sheet, in stb_easy_font's letters. */
#ifndef CONTACT_SHEET_H
#define CONTACT_SHEET_H

#include <string>
#include <utility>
#include <vector>

#include "program_facts.h"

/* One frame of the contact sheet: when, and the label under it. */
struct sheet_entry {
    double seconds;
    std::string label;
};

inline constexpr int SHEET_COLUMNS = 4;
/* The frames of the sheet of a program that names none: the middles of as many equal parts of
   its length. */
inline constexpr int SPREAD_FRAMES = 8;

/* The sheet of `program`, in its order: the frames its sheet names, each labelled with its time
   to one decimal, two spaces and what it shows ("5.0 s  clouds"); where it names none,
   SPREAD_FRAMES spread evenly over its length, each at a whole tenth of a second, labelled
   with the time alone ("2.5 s"); none for a program with neither a sheet nor a length. */
std::vector<sheet_entry> sheet_entries(const program_facts &program);

struct contact_sheet {
    static const int LABEL = 28;     /* the height of the strip under each frame */
    std::vector<sheet_entry> entries; /* its frames, left to right and then down */
    int cell_width = 0, cell_height = 0, width = 0, height = 0;
    std::vector<unsigned char> image; /* RGB, top row first; empty until the first frame */

    explicit contact_sheet(std::vector<sheet_entry> frames) : entries(std::move(frames)) {}

    /* Puts the frame of entries[index], top-down RGB, in its cell, left to right and then
       down, and its label in the strip under it, cut at the cell's edge. The first frame sets
       the size of the cells; every later one has the same size. */
    void add(int index, const std::vector<unsigned char> &rgb, int frame_width, int frame_height);
};

/* Draws `text` in white into an RGB image of width x height, top row first, from (x, y) on,
   each unit of the font `scale` pixels square. What falls outside the image is left out. */
void draw_text(std::vector<unsigned char> &rgb, int width, int height, int x, int y, const char *text,
               int scale);

#endif
