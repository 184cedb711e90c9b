/* The contact sheet from small made-up frames: each frame at half size in its own cell, its
   label in the strip under it; the sheet's frames as a program's facts give them; and the text
   drawing itself, letter by letter. */
#include <gtest/gtest.h>
#include <stdio.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "contact_sheet.h"

namespace {

/* A sheet of seven frames: the last row is not full, and one label is too long for its cell. */
const program_scene SCENES[] = {
    {0, "start"}, {1.25, "one"}, {2.5, "two"}, {2.5, "again"}, {9.95, "last but two"},
    {12, "eleven"}, {37.5, "black"},
};
const program_facts WITH_A_SHEET = {"sheet", 40, SCENES, std::size(SCENES), nullptr, 0};
const std::vector<sheet_entry> ENTRIES = sheet_entries(WITH_A_SHEET);

/* Wide enough for the longest label at the sheet's scale, and otherwise small. */
const int FRAME_WIDTH = 400, FRAME_HEIGHT = 12;
const int CELL_WIDTH = FRAME_WIDTH / 2, PICTURE_HEIGHT = FRAME_HEIGHT / 2;
const int FRAMES = (int)std::size(SCENES);
const unsigned char BACKGROUND = 24, WHITE = 255;

/* The blue of a block of 2x2 pixels: its base, and what its bottom-right pixel has more. */
struct block {
    int base, extra;
};

block blue_of(int block_x, int block_y)
{
    return {(block_x + block_y) % 100 + 10, (block_x + 2 * block_y) % 4};
}

unsigned char red_of(int index)
{
    return (unsigned char)(10 + 20 * index);
}

unsigned char green_of(int block_x, int block_y)
{
    return (unsigned char)((block_x * 3 + block_y * 5) % 200);
}

/* Frame `index`, top-down RGB, in blocks of 2x2 pixels: red names the frame, green the block's
   place, and the blocks' blue means have every remainder from 0 to 3 quarters somewhere. No
   value is the white of the text. */
std::vector<unsigned char> made_up_frame(int index)
{
    std::vector<unsigned char> rgb;
    for (int y = 0; y < FRAME_HEIGHT; ++y)
        for (int x = 0; x < FRAME_WIDTH; ++x) {
            block blue = blue_of(x / 2, y / 2);
            int extra = x % 2 == 1 && y % 2 == 1 ? blue.extra : 0;
            rgb.insert(rgb.end(), {red_of(index), green_of(x / 2, y / 2),
                                   (unsigned char)(blue.base + extra)});
        }
    return rgb;
}

contact_sheet sheet_of_made_up_frames()
{
    contact_sheet sheet(ENTRIES);
    /* Last first: the index places a frame, not the order of the calls. */
    for (int index = FRAMES - 1; index >= 0; --index)
        sheet.add(index, made_up_frame(index), FRAME_WIDTH, FRAME_HEIGHT);
    return sheet;
}

std::vector<unsigned char> pixel(const contact_sheet &sheet, int x, int y)
{
    const unsigned char *at = &sheet.image[((size_t)y * sheet.width + x) * 3];
    return {at[0], at[1], at[2]};
}

TEST(ContactSheet, EachFrameIsInItsCellAtHalfSize)
{
    contact_sheet sheet = sheet_of_made_up_frames();
    const int rows = (FRAMES + SHEET_COLUMNS - 1) / SHEET_COLUMNS;
    ASSERT_EQ(sheet.width, CELL_WIDTH * SHEET_COLUMNS);
    ASSERT_EQ(sheet.height, (PICTURE_HEIGHT + contact_sheet::LABEL) * rows);
    ASSERT_EQ(sheet.image.size(), (size_t)sheet.width * sheet.height * 3);

    for (int index = 0; index < FRAMES; ++index) {
        int left = index % SHEET_COLUMNS * CELL_WIDTH;
        int top = index / SHEET_COLUMNS * (PICTURE_HEIGHT + contact_sheet::LABEL);
        for (int y = 0; y < PICTURE_HEIGHT; ++y)
            for (int x = 0; x < CELL_WIDTH; ++x) {
                /* The mean of the block's four pixels, rounded half up. */
                block blue = blue_of(x, y);
                std::vector<unsigned char> expected = {red_of(index), green_of(x, y),
                                                       (unsigned char)(blue.base + (blue.extra >= 2))};
                ASSERT_EQ(pixel(sheet, left + x, top + y), expected)
                    << "frame " << index << ", cell pixel " << x << ", " << y;
            }
    }
}

/* The strip under one frame as it should be: the sheet's grey, and the label at the sheet's
   place and scale. */
std::vector<unsigned char> expected_strip(const char *label)
{
    std::vector<unsigned char> strip((size_t)CELL_WIDTH * contact_sheet::LABEL * 3, BACKGROUND);
    draw_text(strip, CELL_WIDTH, contact_sheet::LABEL, 8, 6, label, 2);
    return strip;
}

TEST(ContactSheet, EachLabelIsWrittenInTheStripUnderItsFrame)
{
    contact_sheet sheet = sheet_of_made_up_frames();
    for (int index = 0; index < FRAMES; ++index) {
        const char *label = ENTRIES[index].label.c_str();
        SCOPED_TRACE(label);
        int left = index % SHEET_COLUMNS * CELL_WIDTH;
        int strip_top = index / SHEET_COLUMNS * (PICTURE_HEIGHT + contact_sheet::LABEL) + PICTURE_HEIGHT;
        std::vector<unsigned char> strip;
        for (int y = 0; y < contact_sheet::LABEL; ++y)
            for (int x = 0; x < CELL_WIDTH; ++x) {
                std::vector<unsigned char> at = pixel(sheet, left + x, strip_top + y);
                strip.insert(strip.end(), at.begin(), at.end());
            }
        size_t white = std::count(strip.begin(), strip.end(), WHITE);
        EXPECT_GT(white, 3u * 100) << "a hundred pixels of text at least";
        EXPECT_EQ(strip, expected_strip(label));
    }
}

/* A program's facts and the sheet they give: its times and labels, in its order. */
struct entries_case {
    const char *name;
    program_facts program;
    std::vector<std::pair<double, std::string>> entries;
};

void PrintTo(const entries_case &row, std::ostream *out) { *out << row.name; }

const program_scene ONE_SCENE[] = {{3, "title"}};

const entries_case ENTRIES_CASES[] = {
    {"named_frames",
     WITH_A_SHEET,
     {{0, "0.0 s  start"}, {1.25, "1.2 s  one"}, {2.5, "2.5 s  two"}, {2.5, "2.5 s  again"},
      {9.95, "9.9 s  last but two"}, {12, "12.0 s  eleven"}, {37.5, "37.5 s  black"}}},
    /* A program of no fixed length may name its frames. */
    {"named_frames_without_a_length",
     {"open", 0, ONE_SCENE, 1, nullptr, 0},
     {{3, "3.0 s  title"}}},
    /* The middles of eight equal parts, down to a tenth. */
    {"spread_over_40_s",
     {"long", 40, nullptr, 0, nullptr, 0},
     {{2.5, "2.5 s"}, {7.5, "7.5 s"}, {12.5, "12.5 s"}, {17.5, "17.5 s"}, {22.5, "22.5 s"},
      {27.5, "27.5 s"}, {32.5, "32.5 s"}, {37.5, "37.5 s"}}},
    {"spread_over_10_s",
     {"short", 10, nullptr, 0, nullptr, 0},
     {{0.6, "0.6 s"}, {1.8, "1.8 s"}, {3.1, "3.1 s"}, {4.3, "4.3 s"}, {5.6, "5.6 s"},
      {6.8, "6.8 s"}, {8.1, "8.1 s"}, {9.3, "9.3 s"}}},
    {"neither_frames_nor_a_length", {"open", 0, nullptr, 0, nullptr, 0}, {}},
};

class SheetEntries : public ::testing::TestWithParam<entries_case> {};

TEST_P(SheetEntries, ComeFromTheProgramsFacts)
{
    const entries_case &row = GetParam();
    std::vector<std::pair<double, std::string>> entries;
    for (const sheet_entry &entry : sheet_entries(row.program))
        entries.push_back({entry.seconds, entry.label});
    EXPECT_EQ(entries, row.entries);
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetEntries, ::testing::ValuesIn(ENTRIES_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

/* Text drawn into a small image; the picture is the image as expected, '#' for white and '.'
   for untouched black, and sets its size. */
struct text_case {
    const char *name;
    const char *text;
    int x, y, scale;
    std::vector<std::string> picture;
};

void PrintTo(const text_case &row, std::ostream *out) { *out << row.name; }

/* Rows of the buffer beyond the image's height, which the drawing must leave alone. */
const int GUARD_ROWS = 4;

std::vector<std::string> drawn(const text_case &row)
{
    int width = (int)row.picture[0].size(), height = (int)row.picture.size();
    std::vector<unsigned char> rgb((size_t)width * (height + GUARD_ROWS) * 3, 0);
    draw_text(rgb, width, height, row.x, row.y, row.text, row.scale);
    std::vector<std::string> picture(height + GUARD_ROWS, std::string(width, '?'));
    for (int y = 0; y < height + GUARD_ROWS; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char *at = &rgb[((size_t)y * width + x) * 3];
            if (at[0] == 0 && at[1] == 0 && at[2] == 0)
                picture[y][x] = '.';
            else if (at[0] == WHITE && at[1] == WHITE && at[2] == WHITE)
                picture[y][x] = '#';
        }
    return picture;
}

const text_case TEXT_CASES[] = {
    {"letter", "L", 1, 1, 1,
     {"......",
      ".#....",
      ".#....",
      ".#....",
      ".#....",
      ".#....",
      ".#....",
      ".####.",
      "......"}},
    {"two_letters", "T-", 0, 0, 1,
     {"#####.......",
      "..#.........",
      "..#.........",
      "..#....####.",
      "..#.........",
      "..#.........",
      "..#.........",
      "............"}},
    {"scaled_L", "L", 0, 0, 2,
     {"##......",
      "##......",
      "##......",
      "##......",
      "##......",
      "##......",
      "##......",
      "##......",
      "##......",
      "##......",
      "##......",
      "##......",
      "########",
      "########",
      "........"}},
    {"scaled_T", "T", 1, 0, 2,
     {".##########.",
      ".##########.",
      ".....##.....",
      ".....##.....",
      ".....##.....",
      ".....##.....",
      ".....##.....",
      ".....##.....",
      ".....##.....",
      ".....##.....",
      ".....##.....",
      ".....##.....",
      ".....##.....",
      ".....##.....",
      "............"}},
    /* Cut at each edge, with nothing wrapped round to the next row or written past the last. */
    {"cut_at_the_left_and_top", "L", -1, -2, 1,
     {"....",
      "....",
      "....",
      "....",
      "###.",
      "...."}},
    {"cut_at_the_top", "T", 0, -1, 1,
     {"..#..",
      "..#..",
      "..#..",
      "..#..",
      "..#..",
      "..#..",
      "....."}},
    {"cut_at_the_right", "L", 2, 0, 1,
     {"..#..",
      "..#..",
      "..#..",
      "..#..",
      "..#..",
      "..#..",
      "..###",
      "....."}},
    {"cut_at_the_bottom", "L", 0, 3, 1,
     {".....",
      ".....",
      ".....",
      "#....",
      "#....",
      "#...."}},
};

class TextDrawing : public ::testing::TestWithParam<text_case> {};

TEST_P(TextDrawing, FillsTheFontsQuadsScaledAndCutToTheImage)
{
    const text_case &row = GetParam();
    std::vector<std::string> expected = row.picture;
    expected.insert(expected.end(), GUARD_ROWS, std::string(row.picture[0].size(), '.'));
    EXPECT_EQ(drawn(row), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextDrawing, ::testing::ValuesIn(TEXT_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
