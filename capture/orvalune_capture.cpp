/* orvalune-capture: the demo's real WinMain on the offscreen back end, frame by frame at any
   rate, whatever the speed of the machine. Stills, numbered frames, a video through ffmpeg, or
   a contact sheet. */
#include <errno.h>
#include <limits.h>
#include <math.h>
#include <signal.h>
#include <spawn.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "encoding_pipeline.h"
#include "png_encoding.h"
#include "sequence_frames.h"
#include "stb_easy_font.h"

extern char **environ;

namespace {

const double SEQUENCE_SECONDS = sequence_frames::SEQUENCE_END_MS / 1000.0;

const char USAGE[] =
    "usage: orvalune-capture [--data DIR] MODE\n"
    "modes:\n"
    "  --still SECONDS --out FILE.png        the frame at that time after the start\n"
    "  [--fps N] [--from S] [--to S] --out DIR\n"
    "                                        numbered PNG frames, DIR/frame_00000.png on\n"
    "  [--fps N] [--from S] [--to S] --video FILE.mp4\n"
    "                                        a video, encoded by ffmpeg\n"
    "  --sheet FILE.png                      a contact sheet of the sequence\n"
    "Times are seconds from 0 to 40; --fps defaults to 60, --from to 0, --to to 40.\n"
    "--threads N encodes frames and video on N threads beside the drawing (by default one a\n"
    "core); the files are the same whatever the number.\n"
    "--data names the folder holding clouds.png, pelk.png and redezevi.jpg (by default the\n"
    "folder of this program); missing files show as the texture library's placeholder.\n";

enum capture_mode { NO_MODE, STILL, FRAMES, VIDEO, SHEET };

struct options {
    capture_mode mode = NO_MODE;
    double still = -1, from = 0, to = SEQUENCE_SECONDS;
    int fps = 60;
    int threads = (int)std::max(1u, std::thread::hardware_concurrency());
    std::string out, data;
};

/* One frame of the contact sheet: when, and what it shows. */
struct sheet_entry {
    double seconds;
    const char *label;
};

const sheet_entry SHEET_FRAMES[] = {
    {5, "5.0 s  clouds"},      {15, "15.0 s  banner"},    {22.5, "22.5 s  picture"},
    {26, "26.0 s  all three"}, {28.5, "28.5 s  all three"}, {31, "31.0 s  all three"},
    {33.5, "33.5 s  all three"}, {37.5, "37.5 s  black"},
};
const int SHEET_COLUMNS = 4;

[[noreturn]] void exit_with_error(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    fprintf(stderr, "orvalune-capture: ");
    vfprintf(stderr, format, arguments);
    fprintf(stderr, "\n");
    va_end(arguments);
    /* NOTE: an encoding or writing thread may fail while the drawing thread is inside Mesa:
       no exit handlers may run under it. */
    fflush(NULL);
    _exit(2);
}

double seconds_argument(const char *name, const char *text)
{
    char *end;
    errno = 0;
    double value = strtod(text, &end);
    if (errno || end == text || *end || !(value >= 0 && value <= SEQUENCE_SECONDS))
        exit_with_error("%s %s: a time in seconds from 0 to %g", name, text, SEQUENCE_SECONDS);
    return value;
}

void set_mode(options &chosen, capture_mode mode)
{
    if (chosen.mode != NO_MODE && chosen.mode != mode)
        exit_with_error("choose one of --still, --out DIR, --video and --sheet\n%s", USAGE);
    chosen.mode = mode;
}

options parse(int argc, char **argv)
{
    options chosen;
    bool out_given = false;
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            fputs(USAGE, stdout);
            exit(0);
        }
        if (i + 1 >= argc)
            exit_with_error("%s needs a value\n%s", argv[i], USAGE);
        const char *value = argv[++i];
        if (name == "--still") {
            set_mode(chosen, STILL);
            chosen.still = seconds_argument("--still", value);
        } else if (name == "--fps") {
            char *end;
            long fps = strtol(value, &end, 10);
            if (end == value || *end || fps < 1 || fps > 1000)
                exit_with_error("--fps %s: frames per second from 1 to 1000", value);
            chosen.fps = (int)fps;
        } else if (name == "--threads") {
            char *end;
            long threads = strtol(value, &end, 10);
            if (end == value || *end || threads < 1 || threads > 64)
                exit_with_error("--threads %s: from 1 to 64", value);
            chosen.threads = (int)threads;
        } else if (name == "--from") {
            chosen.from = seconds_argument("--from", value);
        } else if (name == "--to") {
            chosen.to = seconds_argument("--to", value);
        } else if (name == "--out") {
            chosen.out = value;
            out_given = true;
        } else if (name == "--video") {
            set_mode(chosen, VIDEO);
            chosen.out = value;
        } else if (name == "--sheet") {
            set_mode(chosen, SHEET);
            chosen.out = value;
        } else if (name == "--data") {
            chosen.data = value;
        } else {
            exit_with_error("unknown option %s\n%s", argv[i - 1], USAGE);
        }
    }
    if (chosen.mode == NO_MODE && out_given)
        chosen.mode = FRAMES;
    if (chosen.mode == STILL && !out_given)
        exit_with_error("--still needs --out FILE.png");
    if (chosen.mode == NO_MODE || chosen.out.empty())
        exit_with_error("nothing to capture\n%s", USAGE);
    if ((chosen.mode == VIDEO || chosen.mode == SHEET) && out_given)
        exit_with_error("--out goes with --still or alone (numbered frames)\n%s", USAGE);
    if ((chosen.mode == FRAMES || chosen.mode == VIDEO) && !(chosen.from < chosen.to))
        exit_with_error("--from %g is not before --to %g", chosen.from, chosen.to);
    return chosen;
}

/* The time, in ms after the start tick, of each frame wanted: rounded to whole ms, as the demo's
   tick count reads. */
std::vector<DWORD> schedule(const options &chosen)
{
    std::vector<DWORD> times;
    auto ms = [](double seconds) { return (DWORD)llround(seconds * 1000); };
    if (chosen.mode == STILL) {
        times.push_back(ms(chosen.still));
    } else if (chosen.mode == SHEET) {
        for (const sheet_entry &entry : SHEET_FRAMES)
            times.push_back(ms(entry.seconds));
    } else {
        for (long k = 0;; ++k) {
            DWORD time = ms(chosen.from + (double)k / chosen.fps);
            if (time >= ms(chosen.to))
                break;
            times.push_back(time);
        }
    }
    return times;
}

/* An absolute path for `path`, whose folder must exist, taken before the capture moves into
   the data folder. */
std::string absolute(const std::string &path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    char here[PATH_MAX];
    if (!getcwd(here, sizeof here))
        exit_with_error("cannot tell the current folder: %s", strerror(errno));
    return std::string(here) + "/" + path;
}

std::string folder_of(const std::string &path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

void require_writable_folder(const std::string &folder)
{
    struct stat info;
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        exit_with_error("%s: no such folder", folder.c_str());
    if (access(folder.c_str(), W_OK) != 0)
        exit_with_error("%s: cannot write there", folder.c_str());
}

/* The folder of this program, where the build puts the data files. */
std::string program_folder()
{
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    path[length] = 0;
    return folder_of(path);
}

void write_png(const std::string &path, int width, int height, const std::vector<unsigned char> &rgb)
{
    std::vector<unsigned char> png;
    if (!encode_png(rgb.data(), width, height, png) || !write_file(path, png))
        exit_with_error("%s: cannot write the image", path.c_str());
}

bool on_path(const char *program)
{
    const char *path = getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (access(((folder.empty() ? "." : folder) + "/" + program).c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

/* ffmpeg reading raw RGB frames on its standard input. Started without a shell, so that no
   file name can change what runs. x264's ultrafast preset: on the demo's frames it keeps the
   quality of the veryfast one at the same rate factor (SSIM 0.988 against the frames), with
   files about 2.5 times as large and under half its time, which the drawing needs on a
   machine of few cores (bench/NOTES.md). */
struct encoder {
    pid_t pid = 0;
    FILE *input = nullptr;

    void start(const std::string &path, int width, int height, int fps)
    {
        if (!on_path("ffmpeg"))
            exit_with_error("ffmpeg is missing: install it with 'apt-get install ffmpeg', or capture "
                 "numbered frames with --out DIR");
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0)
            exit_with_error("cannot start ffmpeg: %s", strerror(errno));
        std::string size = std::to_string(width) + "x" + std::to_string(height);
        std::string rate = std::to_string(fps);
        const char *argv[] = {"ffmpeg", "-loglevel", "error", "-y", "-f", "rawvideo",
                              "-pix_fmt", "rgb24", "-s", size.c_str(), "-r", rate.c_str(),
                              "-i", "-", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                              "-movflags", "+faststart", path.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
        int error = posix_spawnp(&pid, "ffmpeg", &actions, nullptr, (char **)argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipe_ends[0]);
        if (error)
            exit_with_error("cannot start ffmpeg: %s", strerror(error));
        input = fdopen(pipe_ends[1], "wb");
        /* NOTE: an ffmpeg that dies would otherwise end this program silently at the next
           write, with SIGPIPE; ignored, the write fails and says so. */
        signal(SIGPIPE, SIG_IGN);
    }

    void write(const std::vector<unsigned char> &rgb)
    {
        if (fwrite(rgb.data(), 1, rgb.size(), input) != rgb.size())
            exit_with_error("ffmpeg stopped taking frames");
    }

    void finish(const std::string &path)
    {
        fclose(input);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            exit_with_error("ffmpeg could not make %s", path.c_str());
    }
};

/* Text drawn into an RGB image with stb_easy_font's quads, each `scale` pixels a unit. */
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

/* Frames at half size in a grid, each with its time and scene written below it. */
struct contact_sheet {
    static const int LABEL = 28;
    int cell_width = 0, cell_height = 0, width = 0, height = 0;
    std::vector<unsigned char> image;

    void add(int index, const std::vector<unsigned char> &rgb, int frame_width, int frame_height)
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
};

double monotonic_seconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

/* Frames done of all, the rate so far and the time left at that rate, on one line that keeps
   being rewritten. */
void show_progress(size_t done, size_t total, double started)
{
    double elapsed = monotonic_seconds() - started;
    double rate = elapsed > 0 ? done / elapsed : 0.0;
    long left = rate > 0 ? lround((total - done) / rate) : 0;
    fprintf(stderr, "\r%zu/%zu frames, %.1f frames/s, %ld:%02ld left ", done, total, rate, left / 60,
            left % 60);
    if (done == total)
        fprintf(stderr, "\n");
}

void fail_unless_all_taken(const sequence_frames::outcome &played, size_t wanted)
{
    if (played.taken < wanted)
        exit_with_error("the sequence ended after %zu of %zu frames", played.taken, wanted);
}

/* A still or the contact sheet: one image from a few frames, made on this thread. */
void capture_image(const options &chosen, const std::string &out, const std::vector<DWORD> &times)
{
    std::vector<unsigned char> rgb;
    contact_sheet sheet;
    auto take = [&](size_t index, const frame_pixels::frame &frame) {
        rgb.resize(frame_pixels::rgb_size(frame));
        frame_pixels::to_top_down_rgb(frame, rgb.data());
        if (chosen.mode == STILL)
            write_png(out, frame.width, frame.height, rgb);
        else
            sheet.add((int)index, rgb, frame.width, frame.height);
    };
    fail_unless_all_taken(sequence_frames::play(times, take), times.size());
    if (chosen.mode == SHEET)
        write_png(out, sheet.width, sheet.height, sheet.image);
}

void encode_frame_png(const std::vector<unsigned char> &rgb, int width, int height,
                      std::vector<unsigned char> &png)
{
    if (!encode_png(rgb.data(), width, height, png))
        exit_with_error("cannot encode a frame as PNG");
}

/* Numbered frames or a video: drawn on this thread while earlier frames are encoded and
   written on others. */
void capture_sequence(const options &chosen, const std::string &out, const std::vector<DWORD> &times,
                      double started)
{
    bool progress = isatty(STDERR_FILENO);
    encoder video;
    auto write = [&](size_t index, const std::vector<unsigned char> &bytes) {
        if (chosen.mode == VIDEO) {
            video.write(bytes);
        } else {
            char name[32];
            snprintf(name, sizeof name, "/frame_%05zu.png", index);
            if (!write_file(out + name, bytes))
                exit_with_error("%s%s: cannot write the image", out.c_str(), name);
        }
        if (progress)
            show_progress(index + 1, times.size(), started);
    };
    /* Video goes to ffmpeg as raw RGB: turning the frame top-down is all the encoding here. */
    encoding_pipeline pipeline(chosen.threads, chosen.mode == VIDEO ? nullptr : encode_frame_png,
                               write);
    auto take = [&](size_t index, const frame_pixels::frame &frame) {
        if (chosen.mode == VIDEO && index == 0)
            video.start(out, frame.width, frame.height, chosen.fps);
        pipeline.submit(frame);
    };
    sequence_frames::outcome played = sequence_frames::play(times, take);
    pipeline.finish();
    fail_unless_all_taken(played, times.size());
    if (chosen.mode == VIDEO)
        video.finish(out);
}

} // namespace

int main(int argc, char **argv)
{
    options chosen = parse(argc, argv);
    std::string out = absolute(chosen.out);
    if (chosen.mode == FRAMES) {
        mkdir(out.c_str(), 0777);
        require_writable_folder(out);
    } else {
        require_writable_folder(folder_of(out));
    }
    std::string data = chosen.data.empty() ? program_folder() : chosen.data;
    if (chdir(data.c_str()) != 0)
        exit_with_error("--data %s: %s", data.c_str(), strerror(errno));

    std::vector<DWORD> times = schedule(chosen);
    double started = monotonic_seconds();
    if (chosen.mode == STILL || chosen.mode == SHEET)
        capture_image(chosen, out, times);
    else
        capture_sequence(chosen, out, times, started);
    double took = monotonic_seconds() - started;
    if (chosen.mode != STILL)
        printf("%zu frames in %.1f s (%.1f frames/s)\n", times.size(), took, times.size() / took);
    return 0;
}
