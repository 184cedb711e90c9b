// make_images: draws the demo's three pictures and writes them into the folder given as argument.
//
//   make_images data
//
// writes data/clouds.png, data/pelk.png and data/redezevi.jpg. The output is the same, byte for byte,
// on every run: nothing depends on the clock, and the only pseudo-random numbers come from a fixed
// integer hash. The committed files are compared against a fresh run by the build's tests, so a
// change here needs a regeneration and a fresh look at the pictures.

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_PERLIN_IMPLEMENTATION
// NOTE: stb_image_write's tables leave fields to zero-initialisation, which -Wextra reports when the
// header is not taken from a system include folder.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#include <stb_perlin.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Vec2 {
    float x, y;
};

struct Rgb {
    float r, g, b;
};

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float smoothstep(float edge0, float edge1, float v)
{
    float t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

Rgb mix(Rgb a, Rgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

unsigned char to_byte(float v) { return static_cast<unsigned char>(std::lround(clamp01(v) * 255.0f)); }

void put_rgb(std::vector<unsigned char>& pixels, std::size_t at, Rgb c)
{
    pixels[at + 0] = to_byte(c.r);
    pixels[at + 1] = to_byte(c.g);
    pixels[at + 2] = to_byte(c.b);
}

// A fixed integer hash instead of rand(), whose sequence differs between C libraries.
unsigned hash(unsigned v)
{
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return v;
}

float hash01(unsigned v) { return static_cast<float>(hash(v) & 0xffffffU) / 16777216.0f; }

bool write_png(const std::string& path, int w, int h, int comp, const std::vector<unsigned char>& pixels)
{
    return stbi_write_png(path.c_str(), w, h, comp, pixels.data(), w * comp) != 0;
}

// ---------------------------------------------------------------------------------------------------
// clouds.png: tiled 10x10 under a moving tint, so every octave of the noise must repeat exactly
// across the picture's edges; stb_perlin's wrap arguments make each octave periodic.

constexpr int clouds_size = 256;
constexpr int clouds_cells = 4;  // noise lattice cells across the picture at the lowest octave
constexpr int clouds_octaves = 5;

float cloud_density(float x, float y)
{
    float sum = 0.0f;
    float amplitude = 1.0f;
    float norm = 0.0f;
    int cells = clouds_cells;
    for (int octave = 0; octave < clouds_octaves; ++octave) {
        float scale = static_cast<float>(cells) / clouds_size;
        sum += amplitude * stb_perlin_noise3(x * scale, y * scale, 0.5f + octave * 7.0f, cells, cells, 0);
        norm += amplitude;
        amplitude *= 0.5f;
        cells *= 2;
    }
    return sum / norm;
}

bool make_clouds(const std::string& dir)
{
    const int n = clouds_size;
    std::vector<float> density(static_cast<std::size_t>(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            density[static_cast<std::size_t>(y) * n + x] = smoothstep(-0.15f, 0.45f, cloud_density(x, y));

    const Rgb sky_high = {0.36f, 0.58f, 0.90f};
    const Rgb sky_low = {0.55f, 0.75f, 0.96f};
    const Rgb cloud_lit = {1.00f, 1.00f, 1.00f};
    const Rgb cloud_shade = {0.74f, 0.80f, 0.90f};
    std::vector<unsigned char> pixels(static_cast<std::size_t>(n) * n * 3);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float d = density[static_cast<std::size_t>(y) * n + x];
            // Light comes from the upper left: a cloud is shaded where it is thicker towards the light.
            // The neighbour is read with wrapped indices so the shading repeats like the density.
            int lx = (x - 3 + n) % n;
            int ly = (y - 3 + n) % n;
            float toward_light = density[static_cast<std::size_t>(ly) * n + lx];
            float shade = clamp01((toward_light - d) * 2.5f + 0.5f);
            Rgb sky = mix(sky_high, sky_low, 0.5f + 0.5f * cloud_density(x + 97.0f, y + 41.0f));
            Rgb cloud = mix(cloud_shade, cloud_lit, 1.0f - shade * 0.8f);
            put_rgb(pixels, (static_cast<std::size_t>(y) * n + x) * 3, mix(sky, cloud, d));
        }
    }
    return write_png(dir + "/clouds.png", n, n, 3, pixels);
}

// ---------------------------------------------------------------------------------------------------
// pelk.png: a band of lettering, scrolled with GL_REPEAT, so it is drawn on a horizontally periodic
// plane: every distance is measured to the nearest repeat of a shape.
//
// The file is stored upside down (its first row is the bottom of the letters): the scroller maps
// texture t = 0, the file's first row, to the bottom edge of its quad.

constexpr int pelk_width = 2048;
constexpr int pelk_height = 256;
constexpr float glyph_unit = 18.0f;     // pixels per glyph design unit; glyphs are 5 x 8 units
constexpr float stroke_radius = 0.68f;  // in glyph units
constexpr float outline_px = 3.5f;
constexpr float glow_px = 14.0f;

struct Segment {
    Vec2 a, b;
};

// Glyph strokes on a 5 x 8 grid, y up; corners are chamfered for a machined look.
constexpr float gl = 0.8f, gr = 4.2f, gb = 0.8f, gt = 7.2f, gm = 4.0f, gc = 1.2f, gx = 2.5f;

using Polyline = std::vector<Vec2>;

std::vector<Polyline> glyph_strokes(char letter)
{
    switch (letter) {
    case 'O':
        return {{{gl + gc, gb}, {gr - gc, gb}, {gr, gb + gc}, {gr, gt - gc}, {gr - gc, gt}, {gl + gc, gt},
                 {gl, gt - gc}, {gl, gb + gc}, {gl + gc, gb}}};
    case 'R':
        return {{{gl, gb}, {gl, gt}, {gr - gc, gt}, {gr, gt - gc}, {gr, gm + gc}, {gr - gc, gm}, {gl, gm}},
                {{gr - gc - 0.4f, gm}, {gr, gb}}};
    case 'V':
        return {{{gl, gt}, {gl, gm}, {gx, gb}, {gr, gm}, {gr, gt}}};
    case 'A':
        return {{{gl, gb}, {gl, gt - gc}, {gl + gc, gt}, {gr - gc, gt}, {gr, gt - gc}, {gr, gb}},
                {{gl, gm}, {gr, gm}}};
    case 'L':
        return {{{gl, gt}, {gl, gb}, {gr, gb}}};
    case 'U':
        return {{{gl, gt}, {gl, gb + gc}, {gl + gc, gb}, {gr - gc, gb}, {gr, gb + gc}, {gr, gt}}};
    case 'N':
        return {{{gl, gb}, {gl, gt}, {gr, gb}, {gr, gt}}};
    case 'E':
        return {{{gr, gt}, {gl, gt}, {gl, gb}, {gr, gb}}, {{gl, gm}, {gr - 0.6f, gm}}};
    default:
        return {};
    }
}

float segment_distance(Vec2 p, Segment s)
{
    float dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    float px = p.x - s.a.x, py = p.y - s.a.y;
    float len2 = dx * dx + dy * dy;
    float t = len2 > 0.0f ? clamp01((px * dx + py * dy) / len2) : 0.0f;
    float ex = px - dx * t, ey = py - dy * t;
    return std::sqrt(ex * ex + ey * ey);
}

// Signed distance to a rhombus with half-diagonals b, in closed form.
float rhombus_distance(Vec2 p, Vec2 b)
{
    p = {std::fabs(p.x), std::fabs(p.y)};
    float h = std::clamp(((b.x - 2.0f * p.x) * b.x - (b.y - 2.0f * p.y) * b.y) / (b.x * b.x + b.y * b.y), -1.0f, 1.0f);
    float qx = p.x - 0.5f * b.x * (1.0f - h), qy = p.y - 0.5f * b.y * (1.0f + h);
    float d = std::sqrt(qx * qx + qy * qy);
    return p.x * b.y + p.y * b.x - b.x * b.y < 0.0f ? -d : d;
}

struct Banner {
    std::vector<Segment> segments;  // in pixels, y up from the band's bottom edge
    std::vector<Vec2> stars;        // centres of the ornaments, in pixels
};

Banner layout_banner()
{
    // Two runs of the name with an ornament after each; the ornament ends the run, so the join at the
    // picture's edge falls between a star and the first letter, like every other join.
    const std::string run = "ORVALUNE*ORVALUNE*";
    const float cell = static_cast<float>(pelk_width) / run.size();
    const float glyph_bottom = (pelk_height - 8.0f * glyph_unit) * 0.5f;
    Banner banner;
    for (std::size_t i = 0; i < run.size(); ++i) {
        float cell_left = cell * i;
        if (run[i] == '*') {
            banner.stars.push_back({cell_left + cell * 0.5f, pelk_height * 0.5f});
            continue;
        }
        float left = cell_left + (cell - 5.0f * glyph_unit) * 0.5f;
        for (const Polyline& line : glyph_strokes(run[i]))
            for (std::size_t k = 1; k < line.size(); ++k)
                banner.segments.push_back({{left + line[k - 1].x * glyph_unit, glyph_bottom + line[k - 1].y * glyph_unit},
                                           {left + line[k].x * glyph_unit, glyph_bottom + line[k].y * glyph_unit}});
    }
    return banner;
}

// The repeat of x nearest to `centre` on the horizontally periodic band.
float nearest_repeat(float x, float centre)
{
    return x - pelk_width * std::round((x - centre) / pelk_width);
}

float banner_distance(const Banner& banner, Vec2 p)
{
    float d = 1e9f;
    const float stroke_px = stroke_radius * glyph_unit;
    for (const Segment& s : banner.segments) {
        Vec2 q = {nearest_repeat(p.x, (s.a.x + s.b.x) * 0.5f), p.y};
        d = std::min(d, segment_distance(q, s) - stroke_px);
    }
    for (Vec2 c : banner.stars) {
        Vec2 q = {nearest_repeat(p.x, c.x) - c.x, p.y - c.y};
        float star = std::min(rhombus_distance(q, {20.0f, 62.0f}), rhombus_distance(q, {40.0f, 14.0f}));
        float beads = std::min(std::hypot(q.x, q.y - 86.0f), std::hypot(q.x, q.y + 86.0f)) - 8.0f;
        d = std::min({d, star, beads});
    }
    // Rails above and below the lettering, which repeat trivially.
    d = std::min(d, std::fabs(p.y - 22.0f) - 3.0f);
    d = std::min(d, std::fabs(p.y - (pelk_height - 22.0f)) - 3.0f);
    return d;
}

bool make_pelk(const std::string& dir)
{
    const Banner banner = layout_banner();
    const Rgb fill_top = {1.00f, 0.93f, 0.55f};
    const Rgb fill_middle = {1.00f, 0.55f, 0.20f};
    const Rgb fill_bottom = {0.90f, 0.18f, 0.55f};
    const Rgb outline = {0.14f, 0.05f, 0.28f};
    const Rgb glow = {0.55f, 0.30f, 1.00f};
    std::vector<unsigned char> pixels(static_cast<std::size_t>(pelk_width) * pelk_height * 4);
    for (int row = 0; row < pelk_height; ++row) {
        float y = row + 0.5f;  // row 0 is the bottom of the band: see the note above
        float v = clamp01((y - 40.0f) / (pelk_height - 80.0f));
        Rgb fill = v > 0.5f ? mix(fill_middle, fill_top, (v - 0.5f) * 2.0f) : mix(fill_bottom, fill_middle, v * 2.0f);
        for (int x = 0; x < pelk_width; ++x) {
            float d = banner_distance(banner, {x + 0.5f, y});
            float body = clamp01(0.5f - d);
            float shape = clamp01(0.5f - (d - outline_px));
            Rgb ink = mix(outline, fill, body);
            float halo = d > outline_px ? 0.5f * std::exp(-(d - outline_px) / (glow_px * 0.35f)) : 0.0f;
            if (halo < 1.0f / 255.0f)
                halo = 0.0f;
            float alpha = shape + halo * (1.0f - shape);
            // Fully transparent pixels keep the glow colour, so filtering towards them does not
            // darken the edges.
            Rgb colour = alpha > 0.0f ? mix(glow, ink, shape / alpha) : glow;
            std::size_t at = (static_cast<std::size_t>(row) * pelk_width + x) * 4;
            put_rgb(pixels, at, colour);
            pixels[at + 3] = to_byte(alpha);
        }
    }
    return write_png(dir + "/pelk.png", pelk_width, pelk_height, 4, pixels);
}

// ---------------------------------------------------------------------------------------------------
// redezevi.jpg: a full-screen picture of a striped sun over mountains and a glowing grid floor. It is
// compared with screenshots by mean difference, so it is built from large smooth areas and few
// thin details.

constexpr int scene_width = 640;
constexpr int scene_height = 480;
constexpr float horizon = 300.0f;
constexpr float sun_x = 320.0f, sun_y = 200.0f, sun_radius = 130.0f;

float ridge(float x, float base, const float (*peaks)[3], int count)
{
    float h = 0.0f;
    for (int i = 0; i < count; ++i)
        h = std::max(h, peaks[i][1] - std::fabs(x - peaks[i][0]) * peaks[i][2]);
    return base - h - 4.0f * std::sin(x * 0.09f) - 2.5f * std::sin(x * 0.23f + 1.0f);
}

Rgb sky_colour(float y)
{
    const Rgb top = {0.05f, 0.02f, 0.16f};
    const Rgb middle = {0.36f, 0.08f, 0.42f};
    const Rgb low = {0.98f, 0.42f, 0.45f};
    float t = y / horizon;
    return t < 0.6f ? mix(top, middle, t / 0.6f) : mix(middle, low, (t - 0.6f) / 0.4f);
}

Rgb sun_over(Rgb under, float x, float y)
{
    float r = std::hypot(x - sun_x, y - sun_y);
    Rgb glow = {1.0f, 0.45f, 0.55f};
    under = mix(under, glow, 0.45f * std::exp(-std::max(0.0f, r - sun_radius) / 40.0f));
    float disc = clamp01(sun_radius - r + 0.5f);
    // Stripes thicken towards the bottom of the disc; each gap is antialiased on both edges.
    float below = (y - (sun_y - 10.0f)) / (sun_radius + 10.0f);
    if (below > 0.0f) {
        float band = 22.0f;
        float phase = std::fmod(y - (sun_y - 10.0f), band);
        float gap = 2.0f + below * 10.0f;
        float cut = clamp01(std::min(phase, gap - phase) + 0.5f);
        if (phase < gap + 1.0f)
            disc *= 1.0f - cut;
    }
    Rgb sun = mix(Rgb{1.0f, 0.93f, 0.40f}, Rgb{1.0f, 0.25f, 0.55f}, clamp01((y - (sun_y - sun_radius)) / (2.0f * sun_radius)));
    return mix(under, sun, disc);
}

Rgb floor_colour(float x, float y)
{
    float depth = y - horizon;  // pixels below the horizon, > 0
    const float camera = 60.0f;
    float z = camera * 300.0f / depth;           // distance along the floor
    float world_x = (x - scene_width * 0.5f) * z / 300.0f;
    float cell = 40.0f;
    // Line widths are set in screen pixels through the derivative of the world coordinates.
    float dx_per_px = z / 300.0f;
    float dz_per_px = z / depth;
    float fx = std::fabs(world_x / cell - std::round(world_x / cell)) * cell / dx_per_px;
    float fz = std::fabs(z / cell - std::round(z / cell)) * cell / dz_per_px;
    float line = std::max(clamp01(1.6f - fx), clamp01(1.6f - fz));
    float halo = std::max(std::exp(-fx / 4.0f), std::exp(-fz / 4.0f)) * 0.35f;
    // Far lines crowd together; fade them into a haze at the horizon instead of letting them alias.
    float near = smoothstep(2.0f, 60.0f, depth);
    Rgb ground = mix(Rgb{0.30f, 0.05f, 0.32f}, Rgb{0.04f, 0.01f, 0.10f}, smoothstep(0.0f, 120.0f, depth));
    Rgb neon = {1.0f, 0.30f, 0.85f};
    Rgb c = mix(ground, neon, (line * 0.9f + halo) * near);
    return mix(c, Rgb{0.85f, 0.35f, 0.50f}, 0.6f * std::exp(-depth / 10.0f));
}

bool make_redezevi(const std::string& dir)
{
    static const float far_peaks[][3] = {{40, 70, 0.8f}, {150, 95, 0.9f}, {255, 60, 0.7f}, {430, 85, 0.85f},
                                         {540, 110, 0.9f}, {640, 75, 0.7f}};
    static const float near_peaks[][3] = {{0, 90, 0.9f}, {95, 55, 0.8f}, {190, 30, 0.6f}, {470, 35, 0.6f},
                                          {560, 70, 0.8f}, {650, 100, 1.0f}};
    std::vector<unsigned char> pixels(static_cast<std::size_t>(scene_width) * scene_height * 3);
    for (int row = 0; row < scene_height; ++row) {
        for (int col = 0; col < scene_width; ++col) {
            float x = col + 0.5f, y = row + 0.5f;
            Rgb c;
            if (y < horizon) {
                c = sky_colour(y);
                unsigned id = static_cast<unsigned>(row / 6 * 1000 + col / 6);
                if (y < horizon - 110.0f && hash01(id) < 0.012f) {
                    float sx = (col / 6) * 6 + 3.0f, sy = (row / 6) * 6 + 3.0f;
                    float twinkle = 0.5f + 0.5f * hash01(id * 7u + 3u);
                    c = mix(c, Rgb{1, 1, 1}, twinkle * std::exp(-((x - sx) * (x - sx) + (y - sy) * (y - sy)) / 1.5f));
                }
                c = sun_over(c, x, y);
                float far_top = ridge(x, horizon, far_peaks, 6);
                float far = clamp01(y - far_top + 0.5f);
                Rgb far_rock = mix(Rgb{0.55f, 0.16f, 0.50f}, Rgb{0.30f, 0.06f, 0.36f}, clamp01((y - far_top) / 40.0f));
                c = mix(c, far_rock, far * 0.92f);
                float near_top = ridge(x, horizon + 2.0f, near_peaks, 6) + 20.0f;
                float near = clamp01(y - near_top + 0.5f);
                Rgb rim = {0.95f, 0.35f, 0.70f};
                Rgb near_rock = mix(rim, Rgb{0.08f, 0.02f, 0.15f}, clamp01((y - near_top) / 4.0f));
                c = mix(c, near_rock, near);
            } else {
                c = floor_colour(x, y);
            }
            put_rgb(pixels, (static_cast<std::size_t>(row) * scene_width + col) * 3, c);
        }
    }
    return stbi_write_jpg((dir + "/redezevi.jpg").c_str(), scene_width, scene_height, 3, pixels.data(), 90) != 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = make_clouds(dir) && make_pelk(dir) && make_redezevi(dir);
    if (!ok) {
        std::fprintf(stderr, "make_images: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
