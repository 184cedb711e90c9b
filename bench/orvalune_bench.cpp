/* orvalune_bench: the texture library and the demo's frames on the offscreen back end, each
   against a baseline measured in the same run.

   Run as it is, a Google Benchmark program with the usual --benchmark_ options. With --table it
   runs every benchmark, then the two helper programs beside it (the XOR fill and the timer
   read, which need a link of their own), and prints one markdown row per figure. */
#include <GL/gl.h>
#include <GL/glu.h>
#include <benchmark/benchmark.h>
#include <limits.h>
#include <png.h>
#include <setjmp.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <map>
#include <string>
#include <vector>

#include "c.h"
#include "offscreen.h"
#include "png_encoding.h"
#include "qev.h"
#include "sequence_frames.h"
#include "table_reporter.h"
#include "ziz.h"

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

extern char **environ;

namespace {

/* The demo's images, named in data/images.txt, as the build passes them: a list of strings. */
const char *const IMAGES[] = {DEMO_IMAGE_NAMES};

const int MIP_SIDE = 1024;

/* A frame well inside each phase of the sequence, in milliseconds from the start; the last is
   the black phase, which only clears and presents. */
struct phase {
    const char *name;
    DWORD at;
};
const phase PHASES[] = {
    {"1: clouds", 5000}, {"2: banner", 15000}, {"3: picture", 22500}, {"4: all three", 30000},
};
const phase BLACK_PHASE = {"5: black", 37500};
/* The demo draws its last frame at this time, then closes (demo/c.h). */
const DWORD SEQUENCE_END_MS = 40000;

/* The helper programs, found beside this one. */
const char *const HELPERS[] = {"orvalune_bench_xor", "orvalune_bench_timer"};

/* A current OpenGL context on the offscreen back end for as long as it lives. */
class gl_context {
public:
    explicit gl_context(benchmark::State &state)
    {
        if (!qev_open(64, 64, "orvalune bench", 0))
            state.SkipWithError(qev_error_text());
    }
    ~gl_context() { qev_close(); }
};

std::string data_path(const char *image)
{
    return std::string(ORVALUNE_DATA) + "/" + image;
}

/* Decode, resample, mip chain and upload; the texture is deleted again so that memory stays
   flat, as the baseline frees its pixels. */
void texture_load(benchmark::State &state, const char *image)
{
    gl_context context(state);
    std::string path = data_path(image);
    GLuint first = (GLuint)TEX_Load(path.c_str(), TEX_MIPMAPS);
    glDeleteTextures(1, &first);
    if (TEX_FailureReason()[0] != '\0')
        state.SkipWithError(TEX_FailureReason());
    for (auto _ : state) {
        GLuint texture = (GLuint)TEX_Load(path.c_str(), TEX_MIPMAPS);
        glDeleteTextures(1, &texture);
    }
}

void stb_decode(benchmark::State &state, const char *image)
{
    std::string path = data_path(image);
    int width, height, channels;
    unsigned char *first = stbi_load(path.c_str(), &width, &height, &channels, 0);
    if (!first)
        state.SkipWithError(stbi_failure_reason());
    stbi_image_free(first);
    for (auto _ : state) {
        unsigned char *texels = stbi_load(path.c_str(), &width, &height, &channels, 0);
        benchmark::DoNotOptimize(texels);
        stbi_image_free(texels);
    }
}

/* RGBA texels with detail at every scale, so that no level of the chain is uniform. */
const std::vector<unsigned char> &mip_source()
{
    static std::vector<unsigned char> texels = [] {
        std::vector<unsigned char> made((size_t)MIP_SIDE * MIP_SIDE * 4);
        unsigned state = 12345;
        for (unsigned char &texel : made) {
            state = state * 1103515245u + 12345u;
            texel = (unsigned char)(state >> 24);
        }
        return made;
    }();
    return texels;
}

void library_mip_chain(benchmark::State &state)
{
    gl_context context(state);
    const std::vector<unsigned char> &texels = mip_source();
    for (auto _ : state) {
        GLuint texture = (GLuint)TEX_New(MIP_SIDE, MIP_SIDE, 32, texels.data(), TEX_MIPMAPS);
        glDeleteTextures(1, &texture);
    }
}

void glu_mip_chain(benchmark::State &state)
{
    gl_context context(state);
    const std::vector<unsigned char> &texels = mip_source();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (auto _ : state) {
        GLuint texture;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, MIP_SIDE, MIP_SIDE, GL_RGBA, GL_UNSIGNED_BYTE,
                          texels.data());
        glDeleteTextures(1, &texture);
    }
}

/* The demo's own WinMain, held at one time of the sequence: every presented frame after the
   first is one iteration. Once the benchmark has enough, the clock jumps to the end and the
   demo closes as it would after 40 seconds. */
void demo_frame(benchmark::State &state, DWORD at)
{
    if (chdir(ORVALUNE_DATA) != 0) {
        state.SkipWithError("cannot enter the data folder");
        return;
    }
    DWORD start = GetTickCount();
    bool running = true;
    offscreen::set_frame_sink([&](const offscreen::frame &) -> DWORD {
        running = running && state.KeepRunning();
        return start + (running ? at : SEQUENCE_END_MS);
    });
    WinMain(nullptr, nullptr, (LPSTR) "", 0);
    offscreen::set_frame_sink(nullptr);
}

/* A qev program that clears and presents each frame, at the frame's own size or drawn at twice
   it, and reads one pixel of each frame back when asked: the read costs a resolve of the frame
   (and at twice the size, its scaling to the frame's). */
void frame_read(benchmark::State &state, bool read, int scale)
{
    offscreen::set_output_size(640 * scale, 480 * scale);
    if (!qev_open(640, 480, "frame read", 0)) {
        state.SkipWithError(qev_error_text());
        return;
    }
    unsigned char pixel[4];
    for (auto _ : state) {
        glClearColor(0, 0.5f, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (read)
            glReadPixels(320, 240, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        qev_present();
    }
    qev_close();
    offscreen::set_output_size(0, 0);
}

std::string frame_read_name(bool read, int scale)
{
    return std::string(read ? "frame_read/" : "frame_no_read/") + std::to_string(scale);
}

std::string load_name(const char *image)
{
    return std::string("TEX_Load/") + image;
}

std::string stb_name(const char *image)
{
    return std::string("stbi_load/") + image;
}

std::string frame_name(const phase &p)
{
    return std::string("demo_frame/") + p.name;
}

/* A frame of each phase, top-down RGB, as the capture hands them to its PNG encoder. */
struct rgb_frame {
    int width, height;
    std::vector<unsigned char> rgb;
};

/* The sizes at which the PNG encoders are compared: the demo's own, and the capture's
   --size 1920x1080, the frame drawn at 1440x1080 between black bars. */
struct frame_size {
    const char *name;
    int width, height;
};
const frame_size FRAME_SIZES[] = {{"640x480", 640, 480}, {"1920x1080", 1920, 1080}};

/* The phases' frames at one of FRAME_SIZES, drawn once. */
const std::vector<rgb_frame> &phase_frames(const frame_size &size)
{
    static std::map<std::string, std::vector<rgb_frame>> drawn_at;
    auto found = drawn_at.find(size.name);
    if (found != drawn_at.end())
        return found->second;
    std::vector<rgb_frame> &drawn = drawn_at[size.name];
    std::vector<DWORD> times;
    for (const phase &p : PHASES)
        times.push_back(p.at);
    times.push_back(BLACK_PHASE.at);
    if (chdir(ORVALUNE_DATA) != 0)
        return drawn;
    auto take = [&](size_t, const frame_pixels::frame &frame) {
        drawn.push_back({frame.width, frame.height,
                         std::vector<unsigned char>(frame_pixels::rgb_size(frame))});
        frame_pixels::to_top_down_rgb(frame, drawn.back().rgb.data());
    };
    sequence_frames::play(times, take, size.width, size.height);
    return drawn;
}

void append_to_buffer(void *buffer, void *data, int length)
{
    auto *bytes = (std::vector<unsigned char> *)buffer;
    bytes->insert(bytes->end(), (unsigned char *)data, (unsigned char *)data + length);
}

void append_to_libpng_buffer(png_structp png, png_bytep data, size_t length)
{
    append_to_buffer(png_get_io_ptr(png), data, (int)length);
}

void flush_nothing(png_structp) {}

using png_encoder = void (*)(const rgb_frame &, std::vector<unsigned char> &);

void capture_png(const rgb_frame &frame, std::vector<unsigned char> &png)
{
    encode_png(frame.rgb.data(), frame.width, frame.height, png);
}

/* The capture's encoder before igzip: libpng at zlib's fastest level, the Up filter on every
   row. */
void libpng_fastest(const rgb_frame &frame, std::vector<unsigned char> &png)
{
    png.clear();
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    if (setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        return;
    }
    png_set_write_fn(writer, &png, append_to_libpng_buffer, flush_nothing);
    png_set_compression_level(writer, Z_BEST_SPEED);
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(writer, info, (png_uint_32)frame.width, (png_uint_32)frame.height, 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(writer, info);
    for (int y = 0; y < frame.height; ++y)
        png_write_row(writer, &frame.rgb[(size_t)y * frame.width * 3]);
    png_write_end(writer, info);
    png_destroy_write_struct(&writer, &info);
}

void stb_png(const rgb_frame &frame, std::vector<unsigned char> &png)
{
    png.clear();
    stbi_write_png_to_func(append_to_buffer, &png, frame.width, frame.height, 3, frame.rgb.data(),
                           frame.width * 3);
}

/* Every phase's frame encoded once an iteration. */
void png_encoding(benchmark::State &state, png_encoder encode, const frame_size &size)
{
    const std::vector<rgb_frame> &frames = phase_frames(size);
    if (frames.size() != std::size(PHASES) + 1)
        state.SkipWithError("the demo's frames could not be drawn");
    std::vector<unsigned char> png;
    for (auto _ : state)
        for (const rgb_frame &frame : frames) {
            encode(frame, png);
            benchmark::DoNotOptimize(png.data());
        }
}

/* The average size of a frame's file: one encoding of each phase's frame. */
double kib_a_frame(png_encoder encode, const frame_size &size)
{
    size_t bytes = 0;
    std::vector<unsigned char> png;
    for (const rgb_frame &frame : phase_frames(size)) {
        encode(frame, png);
        bytes += png.size();
    }
    return bytes / 1024.0 / phase_frames(size).size();
}

std::string png_name(const char *encoder, const frame_size &size)
{
    return std::string("png/") + encoder + "/" + size.name;
}

/* Registered figure by figure, each next to its baseline, so that they run close in time. */
void register_benchmarks()
{
    for (const char *image : IMAGES) {
        benchmark::RegisterBenchmark(load_name(image).c_str(), texture_load, image)->UseRealTime();
        benchmark::RegisterBenchmark(stb_name(image).c_str(), stb_decode, image)->UseRealTime();
    }
    benchmark::RegisterBenchmark("TEX_New/1024x1024 RGBA mipmaps", library_mip_chain)->UseRealTime();
    benchmark::RegisterBenchmark("gluBuild2DMipmaps/1024x1024 RGBA", glu_mip_chain)->UseRealTime();
    benchmark::RegisterBenchmark(frame_name(BLACK_PHASE).c_str(), demo_frame, BLACK_PHASE.at)
        ->UseRealTime();
    for (const phase &p : PHASES)
        benchmark::RegisterBenchmark(frame_name(p).c_str(), demo_frame, p.at)->UseRealTime();
    for (int scale : {1, 2})
        for (bool read : {true, false})
            benchmark::RegisterBenchmark(frame_read_name(read, scale).c_str(), frame_read, read,
                                         scale)->UseRealTime();
    for (const frame_size &size : FRAME_SIZES) {
        benchmark::RegisterBenchmark(png_name("capture", size).c_str(), png_encoding, capture_png,
                                     size)->UseRealTime();
        benchmark::RegisterBenchmark(png_name("libpng", size).c_str(), png_encoding,
                                     libpng_fastest, size)->UseRealTime();
    }
    benchmark::RegisterBenchmark(png_name("stb_image_write", FRAME_SIZES[0]).c_str(), png_encoding,
                                 stb_png, FRAME_SIZES[0])->UseRealTime();
}

/* The folder of this program, where the build puts the helpers. */
std::string program_folder()
{
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    path[length] = '\0';
    char *slash = strrchr(path, '/');
    if (slash)
        *slash = '\0';
    return path;
}

/* Runs a helper's --table on this program's standard output; false when it did not succeed. */
bool run_helper(const std::string &program)
{
    fflush(stdout);
    char table_option[] = "--table";
    char *arguments[] = {(char *)program.c_str(), table_option, nullptr};
    pid_t child;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        fprintf(stderr, "cannot run %s\n", program.c_str());
        return false;
    }
    int status;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int print_table(char *program)
{
    table::fastest_runs fastest;
    table::run_rounds(fastest, program, 5, 3, 0.1);

    for (const char *image : IMAGES) {
        std::string figure = std::string("TEX_Load ") + image + " (decode, mip chain, upload)";
        table::print_row(figure.c_str(), "stb_image decode alone",
                         fastest.of(load_name(image)) / fastest.of(stb_name(image)), 1.35);
    }
    table::print_row("TEX_New 1024x1024 RGBA, mip chain built and all levels uploaded",
                     "gluBuild2DMipmaps, same pixels, all levels uploaded",
                     fastest.of("TEX_New/1024x1024 RGBA mipmaps") /
                         fastest.of("gluBuild2DMipmaps/1024x1024 RGBA"),
                     0.33);
    double black = fastest.of(frame_name(BLACK_PHASE));
    for (const phase &p : PHASES) {
        std::string figure = std::string("Demo frame, phase ") + p.name + " (640x480, 4x multisampled)";
        table::print_row(figure.c_str(), "clear-and-swap frame (phase 5)",
                         fastest.of(frame_name(p)) / black, 2);
    }
    for (int scale : {1, 2})
        printf("| A frame that reads one pixel back, drawn at %dx%d for a 640x480 frame, 4x "
               "multisampled (offscreen) | the same frame without the read | %.2fx | report only "
               "| - |\n",
               640 * scale, 480 * scale,
               fastest.of(frame_read_name(true, scale)) / fastest.of(frame_read_name(false, scale)));
    /* Report only: what counts is the capture's speed, which scripts/bench measures whole. */
    for (const frame_size &size : FRAME_SIZES)
        printf("| PNG encoding of a frame of each phase at %s: igzip level 1, Up filter (%.0f KiB "
               "a frame) | libpng, zlib level 1, Up filter (%.0f KiB a frame) | %.2fx | report "
               "only | - |\n",
               size.name, kib_a_frame(capture_png, size), kib_a_frame(libpng_fastest, size),
               fastest.of(png_name("capture", size)) / fastest.of(png_name("libpng", size)));
    printf("| PNG encoding of a frame of each phase at 640x480: igzip level 1, Up filter | "
           "stb_image_write, its defaults (%.0f KiB a frame) | %.2fx | report only | - |\n",
           kib_a_frame(stb_png, FRAME_SIZES[0]),
           fastest.of(png_name("capture", FRAME_SIZES[0])) /
               fastest.of(png_name("stb_image_write", FRAME_SIZES[0])));

    bool helpers_ran = true;
    for (const char *helper : HELPERS)
        helpers_ran = run_helper(program_folder() + "/" + helper) && helpers_ran;
    return helpers_ran ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    bool table_wanted = table::take_table_option(&argc, argv);
    register_benchmarks();
    if (table_wanted)
        return print_table(argv[0]);
    return table::run_as_benchmark(argc, argv);
}
