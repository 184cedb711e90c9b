// make_icon: draws the program's icon and writes it as orvalune.ico into the folder given as argument.
//
//   make_icon resources
//
// The file holds one icon image, 32x32 pixels in 16 colours: a classic icon resource (a bitmap info
// header, a 16-entry palette, the 4-bit colour bitmap, then the 1-bit transparency mask, both
// bottom-up), written byte by byte in little-endian order so it builds without any Windows header.
// The output is the same on every run; the build's tests compare it with the committed file.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Icon file and bitmap header values, under their Windows names.
constexpr std::uint16_t ICON_RESOURCE_TYPE = 1;  // ICONDIR.idType for icons (2 is cursors)
constexpr std::uint32_t ICONDIR_SIZE = 6;
constexpr std::uint32_t ICONDIRENTRY_SIZE = 16;
constexpr std::uint32_t BITMAPINFOHEADER_SIZE = 40;
constexpr std::uint32_t BI_RGB = 0;

constexpr int icon_size = 32;
constexpr int colour_count = 16;
constexpr int bits_per_pixel = 4;
constexpr std::uint32_t palette_bytes = colour_count * 4;
constexpr std::uint32_t xor_row_bytes = (icon_size * bits_per_pixel + 31) / 32 * 4;
constexpr std::uint32_t and_row_bytes = (icon_size + 31) / 32 * 4;
constexpr std::uint32_t xor_bytes = xor_row_bytes * icon_size;
constexpr std::uint32_t and_bytes = and_row_bytes * icon_size;

struct Colour {
    std::uint8_t r, g, b;
};

enum Ink : std::uint8_t {
    CLEAR,  // black: transparent pixels must have colour 0, or the screen shows through inverted
    NIGHT,
    NAVY,
    DEEP_BLUE,
    BLUE,
    VIOLET,
    MAGENTA,
    PINK,
    DARK_GOLD,
    ORANGE,
    GOLD,
    YELLOW,
    PALE,
    WHITE,
    GREY,
    SKY,
};

constexpr Colour palette[colour_count] = {
    {0, 0, 0},       {16, 16, 56},    {28, 30, 92},    {44, 52, 140},
    {70, 84, 190},   {120, 70, 200},  {200, 60, 160},  {240, 120, 170},
    {170, 100, 30},  {230, 140, 40},  {250, 190, 60},  {255, 230, 110},
    {255, 248, 200}, {255, 255, 255}, {128, 128, 128}, {150, 180, 240},
};

struct Picture {
    Ink ink[icon_size][icon_size];         // [row][column], row 0 at the top
    bool transparent[icon_size][icon_size];
};

// A crescent moon on a night disc with a violet rim and two stars; outside the disc is transparent.
Picture draw()
{
    Picture p{};
    for (int row = 0; row < icon_size; ++row) {
        for (int col = 0; col < icon_size; ++col) {
            double x = col + 0.5, y = row + 0.5;
            double r = std::hypot(x - 16.0, y - 16.0);
            if (r > 15.6) {
                p.ink[row][col] = CLEAR;
                p.transparent[row][col] = true;
                continue;
            }
            Ink ink = r > 14.2 ? VIOLET : r > 12.0 ? NIGHT : r > 7.0 ? NAVY : DEEP_BLUE;
            double lit = std::hypot(x - 13.5, y - 16.5);
            double shadow = std::hypot(x - 18.5, y - 13.0);
            if (lit < 10.5 && shadow > 8.8) {
                // Brighter towards the lit outer edge, warmer towards the shadowed inner edge.
                double depth = shadow - 8.8;
                ink = depth < 1.2 ? ORANGE : depth < 2.8 ? GOLD : lit > 9.0 ? PALE : YELLOW;
                if (lit > 9.6 && y > 22.0)
                    ink = DARK_GOLD;
            }
            p.ink[row][col] = ink;
        }
    }
    // A four-pointed star in the crescent's hollow and a lone pixel star above it.
    const int star_row = 18, star_col = 22;
    p.ink[star_row][star_col] = WHITE;
    for (int d : {-1, 1}) {
        p.ink[star_row + d][star_col] = SKY;
        p.ink[star_row][star_col + d] = SKY;
    }
    p.ink[star_row + 2][star_col] = BLUE;
    p.ink[star_row - 2][star_col] = BLUE;
    p.ink[star_row][star_col + 2] = BLUE;
    p.ink[star_row][star_col - 2] = BLUE;
    p.ink[9][24] = PALE;
    p.ink[12][27] = PINK;
    p.ink[25][21] = MAGENTA;
    return p;
}

void put_u8(std::vector<std::uint8_t>& out, std::uint32_t v) { out.push_back(static_cast<std::uint8_t>(v)); }

void put_u16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put_u8(out, v & 0xff);
    put_u8(out, (v >> 8) & 0xff);
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put_u16(out, v & 0xffff);
    put_u16(out, (v >> 16) & 0xffff);
}

std::vector<std::uint8_t> encode(const Picture& p)
{
    const std::uint32_t image_bytes = BITMAPINFOHEADER_SIZE + palette_bytes + xor_bytes + and_bytes;
    std::vector<std::uint8_t> out;

    // ICONDIR
    put_u16(out, 0);
    put_u16(out, ICON_RESOURCE_TYPE);
    put_u16(out, 1);
    // ICONDIRENTRY
    put_u8(out, icon_size);
    put_u8(out, icon_size);
    put_u8(out, colour_count);
    put_u8(out, 0);
    put_u16(out, 1);  // planes
    put_u16(out, bits_per_pixel);
    put_u32(out, image_bytes);
    put_u32(out, ICONDIR_SIZE + ICONDIRENTRY_SIZE);
    // BITMAPINFOHEADER: the height counts the colour bitmap and the mask together.
    put_u32(out, BITMAPINFOHEADER_SIZE);
    put_u32(out, icon_size);
    put_u32(out, icon_size * 2);
    put_u16(out, 1);
    put_u16(out, bits_per_pixel);
    put_u32(out, BI_RGB);
    put_u32(out, xor_bytes + and_bytes);
    put_u32(out, 0);
    put_u32(out, 0);
    put_u32(out, colour_count);
    put_u32(out, 0);
    // RGBQUAD palette, stored blue first.
    for (const Colour& c : palette) {
        put_u8(out, c.b);
        put_u8(out, c.g);
        put_u8(out, c.r);
        put_u8(out, 0);
    }
    // Colour bitmap, bottom row first, the left pixel in the high nibble.
    for (int row = icon_size - 1; row >= 0; --row) {
        for (int col = 0; col < icon_size; col += 2)
            put_u8(out, static_cast<std::uint32_t>(p.ink[row][col] << 4 | p.ink[row][col + 1]));
        for (std::uint32_t pad = icon_size * bits_per_pixel / 8; pad < xor_row_bytes; ++pad)
            put_u8(out, 0);
    }
    // Mask, bottom row first, the left pixel in the high bit; a set bit keeps the screen.
    for (int row = icon_size - 1; row >= 0; --row) {
        for (std::uint32_t byte = 0; byte < and_row_bytes; ++byte) {
            std::uint32_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                int col = static_cast<int>(byte) * 8 + bit;
                if (col < icon_size && p.transparent[row][col])
                    bits |= 0x80u >> bit;
            }
            put_u8(out, bits);
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string path = std::string(argv[1]) + "/orvalune.ico";
    const std::vector<std::uint8_t> bytes = encode(draw());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (file)
        ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
