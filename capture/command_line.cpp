/*
 * Turns argv into a checked options record and gives the path helpers that the capture runs before
 * it draws anything. parse starts from defaults(), reads the arguments in order, and fixes the
 * mode through set_mode. It then checks how the options combine, and the frame size through
 * require_frame_size, which asks encoding_pipeline::frame_bytes for the room one frame takes.
 * Every time is bounded by latest_seconds(), read from this_program. Each failure ends the program
 * through exit_with_error, with usage() added where the request was not understood.
 */
#include "command_line.h"

#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "capture_failure.h"
#include "encoding_pipeline.h"
#include "program_facts.h"

using namespace command_line;

/* The sides of --size. Below the smallest, the frame fitted to a narrow output could have no
   pixels at all (640x480 in 1 x 1 rounds to 1 x 0); beyond the largest, a side outgrows what
   OpenGL drivers commonly draw into and what memory holds for the frames in flight. */
static const int SMALLEST_SIDE = 16, LARGEST_SIDE = 8192;

/* --memory, in MiB. The least holds eleven PNG frames of 640x480 (5.7 MiB each); by default
   the largest PNG frame fits (1028 MiB), and at 1920x1080 (33 MiB a frame) enough frames to
   keep 30 threads busy. */
static const long LEAST_MEMORY = 64, DEFAULT_MEMORY = 2048, MOST_MEMORY = 1 << 20;
// Shifting by 20 turns MiB into bytes: 64 << 20 = 67108864.
static const int MIB_SHIFT = 20;

/* The latest time of a program of no fixed length (latest_seconds). */
static const double LATEST_SECONDS = 1000000;

/* The usage's paragraphs are filled to this width. */
static const size_t USAGE_COLUMNS = 90;

// Printed as it stands, not filled, because its columns are laid out by hand.
static const char MODES[] =
    "modes:\n"
    "  --still SECONDS --out FILE.png        the frame at that time after the start\n"
    "  [--fps N] [--from S] [--to S] --out DIR\n"
    "                                        numbered PNG frames, DIR/frame_00000.png on\n"
    "  [--fps N] [--from S] [--to S] --video FILE.mp4\n"
    "                                        a video, encoded by ffmpeg\n"
    "  --sheet FILE.png                      a contact sheet of the program\n";

double command_line::latest_seconds()
{
    // A positive length is a program of fixed length; zero or less means none, and the limit falls
    // back to 1000000 seconds.
    return this_program.seconds > 0 ? this_program.seconds : LATEST_SECONDS;
}

/* The paragraph's words in lines of at most USAGE_COLUMNS characters. */
static std::string filled(const std::string &paragraph)
{
    std::string text, line;
    size_t begin = 0;
    while (begin < paragraph.size()) {
        // find gives npos after the last space, and min caps it at the size, so the last word runs
        // to the end and begin = end + 1 ends the loop.
        size_t end = std::min(paragraph.find(' ', begin), paragraph.size());
        std::string word = paragraph.substr(begin, end - begin);
        // A word opens a new line only when the current line already holds something, so a word
        // longer than the width stands alone, unbroken. Example: a line of 85 characters, plus a
        // space and a 5-letter word, makes 91 > 90, so the line is flushed.
        if (!line.empty() && line.size() + 1 + word.size() > USAGE_COLUMNS) {
            text += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        begin = end + 1;
    }
    // The last line is always ended, so an empty paragraph gives just "\n".
    return text + line + "\n";
}

/* "clouds.png, pelk.png and redezevi.jpg" */
static std::string data_files()
{
    std::string names;
    for (size_t i = 0; i < this_program.data_size; ++i)
        names += std::string(i == 0 ? "" : i + 1 < this_program.data_size ? ", " : " and ") +
                 this_program.data[i];
    return names;
}

static std::string usage()
{
    char times[256];
    if (this_program.seconds > 0)
        snprintf(times, sizeof times,
                 "Times are seconds from 0 to %.15g; --fps defaults to 60, --from to 0, --to to "
                 "%.15g.",
                 this_program.seconds, this_program.seconds);
    else
        snprintf(times, sizeof times,
                 "Times are seconds from 0 to %.15g; --fps defaults to 60, --from to 0. Without "
                 "--to, numbered frames and video go on until the program ends by itself.",
                 LATEST_SECONDS);
    std::string data = this_program.data_size > 0
                           ? "--data names the folder holding " + data_files()
                           : "--data names the folder that the program reads its files from";
    data += " (by default the folder of this program): the program's working folder.";
    return std::string("usage: ") + this_program.name + "-capture [--data DIR] MODE\n" + MODES +
           filled(times) +
           filled("--size WIDTHxHEIGHT draws the frames at that size (by default the program's "
                  "own), each side from 16 to 8192: the program's frame is fitted to it, centred, "
                  "with black bars where the shapes differ. A video needs an even width and "
                  "height. The sheet shows its frames at half the size: --size 1280x960 makes its "
                  "cells 640x480.") +
           filled("--software draws on Mesa's software device even where the machine has a GPU, "
                  "as the frames that captures are checked against were drawn (by default a GPU "
                  "draws where there is one).") +
           filled("--threads N encodes frames and video on N threads beside the drawing (by "
                  "default one a core); the files are the same whatever the number.") +
           filled("--memory MIB keeps the frames waiting to be encoded and written within MIB MiB "
                  "(by default 2048, from 64): as many are held as fit, so threads beyond them add "
                  "nothing. A PNG frame of 8192x8192 takes 1028 MiB, a video frame 448 MiB; a "
                  "frame that does not fit is refused. The drawing itself takes memory beside it.") +
           filled(data);
}

static options defaults()
{
    options chosen;
    chosen.mode = NO_MODE;
    // -1 is used only while no --still is given; outside STILL the value is not read here.
    chosen.still = -1;
    chosen.from = 0;
    // For a program of fixed length, --to defaults to its end; otherwise to the limit, which
    // to_the_end later marks.
    chosen.to = latest_seconds();
    chosen.fps = 60;
    // hardware_concurrency() may answer 0 when it cannot tell, so at least one thread is kept.
    chosen.threads = (int)std::max(1u, std::thread::hardware_concurrency());
    chosen.width = chosen.height = 0;
    chosen.memory = (size_t)DEFAULT_MEMORY << MIB_SHIFT;
    chosen.software = false;
    return chosen;
}

static double seconds_argument(const char *name, const char *text)
{
    char *end;
    errno = 0;
    double value = strtod(text, &end);
    // errno catches out-of-range values such as "1e999", end == text catches no digits, and *end
    // catches trailing text. The negated range test also refuses "nan", since every comparison
    // with NaN is false.
    if (errno || end == text || *end || !(value >= 0 && value <= latest_seconds()))
        exit_with_error("%s %s: a time in seconds from 0 to %.15g", name, text, latest_seconds());
    return value;
}

static void size_argument(const char *text, options &chosen)
{
    char *end;
    long width = strtol(text, &end, 10), height = 0;
    // strtol alone would accept a leading space or sign; requiring a digit first and right after
    // 'x' refuses "-16x16" and "640x". For "640x480", width is 640, end stops at 'x', and height
    // is 480.
    bool parsed = isdigit((unsigned char)text[0]) && *end == 'x' && isdigit((unsigned char)end[1]);
    if (parsed)
        height = strtol(end + 1, &end, 10);
    // The range test also keeps both sides within int before the casts below.
    if (!parsed || *end || width < SMALLEST_SIDE || width > LARGEST_SIDE ||
        height < SMALLEST_SIDE || height > LARGEST_SIDE)
        exit_with_error("--size %s: WIDTHxHEIGHT, each side from %d to %d", text, SMALLEST_SIDE,
                        LARGEST_SIDE);
    chosen.width = (int)width;
    chosen.height = (int)height;
}

static void set_mode(options &chosen, capture_mode mode)
{
    // Giving the same mode twice is allowed; the later value replaces the earlier one.
    if (chosen.mode != NO_MODE && chosen.mode != mode)
        exit_with_error("choose one of --still, --out DIR, --video and --sheet\n%s",
                        usage().c_str());
    chosen.mode = mode;
}

options command_line::parse(int argc, char **argv)
{
    options chosen = defaults();
    bool out_given = false, to_given = false;
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        // Options are read in order, so an earlier bad option ends the program before a later
        // --help is seen.
        if (name == "--help" || name == "-h") {
            fputs(usage().c_str(), stdout);
            exit(0);
        }
        // The only option without a value.
        if (name == "--software") {
            chosen.software = true;
            continue;
        }
        // Every other name, known or not, takes the next argument as its value, so an unknown
        // option at the end is reported as needing a value.
        if (i + 1 >= argc)
            exit_with_error("%s needs a value\n%s", argv[i], usage().c_str());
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
        } else if (name == "--memory") {
            char *end;
            long memory = strtol(value, &end, 10);
            if (end == value || *end || memory < LEAST_MEMORY || memory > MOST_MEMORY)
                exit_with_error("--memory %s: MiB from %ld to %ld", value, LEAST_MEMORY, MOST_MEMORY);
            chosen.memory = (size_t)memory << MIB_SHIFT;
        } else if (name == "--size") {
            size_argument(value, chosen);
        } else if (name == "--from") {
            chosen.from = seconds_argument("--from", value);
        } else if (name == "--to") {
            chosen.to = seconds_argument("--to", value);
            to_given = true;
        } else if (name == "--out") {
            // --out sets no mode of its own; the mode follows after the loop, so it may come
            // before or after --still.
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
            // i has already moved on to the value, so the name is argv[i - 1].
            exit_with_error("unknown option %s\n%s", argv[i - 1], usage().c_str());
        }
    }
    // --out without --still, --video or --sheet means numbered frames.
    if (chosen.mode == NO_MODE && out_given)
        chosen.mode = FRAMES;
    // Set only when no --to was given for a program of no fixed length; `to` then stays at the
    // limit.
    chosen.to_the_end = (chosen.mode == FRAMES || chosen.mode == VIDEO) && !to_given &&
                        this_program.seconds <= 0;
    if (chosen.mode == STILL && !out_given)
        exit_with_error("--still needs --out FILE.png");
    // Also catches an empty value given to --video or --sheet.
    if (chosen.mode == NO_MODE || chosen.out.empty())
        exit_with_error("nothing to capture\n%s", usage().c_str());
    // --video and --sheet carry their own output, so an --out beside them is refused.
    if ((chosen.mode == VIDEO || chosen.mode == SHEET) && out_given)
        exit_with_error("--out goes with --still or alone (numbered frames)\n%s", usage().c_str());
    // Equal times are refused too: --from 5 --to 5. For STILL and SHEET, from and to are not
    // checked here.
    if ((chosen.mode == FRAMES || chosen.mode == VIDEO) && !(chosen.from < chosen.to))
        exit_with_error("--from %.15g is not before --to %.15g", chosen.from, chosen.to);
    if (chosen.width > 0) {
        std::string size = "--size " + std::to_string(chosen.width) + "x" +
                           std::to_string(chosen.height);
        // The size is rebuilt from the parsed numbers, so "--size 0640x480" is reported as "--size
        // 640x480".
        require_frame_size(chosen, chosen.width, chosen.height, size.c_str());
    }
    return chosen;
}

void command_line::require_frame_size(const options &chosen, int width, int height,
                                      const char *size)
{
    /* NOTE: x264's yuv420p keeps one colour sample for each 2x2 block of pixels. */
    if (chosen.mode == VIDEO && (width % 2 || height % 2))
        exit_with_error("%s: a video needs an even width and height", size);
    // The encoding room is counted only for numbered frames. Example for 640x480: 4*307200 +
    // 921600 = 2150400, plus 3*921600 + 14400 + 1048576 = 3827776, gives 5978176 bytes.
    size_t frame = encoding_pipeline::frame_bytes(width, height, chosen.mode == FRAMES);
    // Only numbered frames and video are held in the pipeline's budget; a still and a sheet are
    // not checked against --memory.
    if ((chosen.mode == FRAMES || chosen.mode == VIDEO) && frame > chosen.memory)
        exit_with_error("--memory %zu: a frame of %dx%d takes %zu MiB", chosen.memory >> MIB_SHIFT,
                        width, height, (frame + (1 << MIB_SHIFT) - 1) >> MIB_SHIFT);
}

std::string command_line::absolute(const std::string &path)
{
    // An empty path becomes the current folder followed by "/".
    if (!path.empty() && path[0] == '/')
        return path;
    char here[PATH_MAX];
    // getcwd fails, for instance, when the current folder's path does not fit in PATH_MAX; the
    // program then ends.
    if (!getcwd(here, sizeof here))
        exit_with_error("cannot tell the current folder: %s", strerror(errno));
    return std::string(here) + "/" + path;
}

std::string command_line::folder_of(const std::string &path)
{
    size_t slash = path.rfind('/');
    // "a.png" gives ".", "/a.png" gives "/", "out/a.png" gives "out", and "out/" gives "out".
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

void command_line::require_writable_folder(const std::string &folder)
{
    struct stat info;
    // stat follows symbolic links, so a link to a folder counts as a folder.
    if (stat(folder.c_str(), &info) != 0)
        exit_with_error("%s: no such folder", folder.c_str());
    if (!S_ISDIR(info.st_mode))
        exit_with_error("%s: not a folder", folder.c_str());
    /* NOTE: access() answers from the permission bits, which a read-only mount or a
       privileged user passes without being able to write: a file made and removed answers. */
    std::string probe = folder + "/." + this_program.name + "-capture-XXXXXX";
    // mkstemp replaces the XXXXXX in the string's own buffer; the leading dot hides the probe, and
    // it is closed and removed at once.
    int file = mkstemp(&probe[0]);
    if (file < 0)
        exit_with_error("%s: cannot write there: %s", folder.c_str(), strerror(errno));
    close(file);
    unlink(probe.c_str());
}

void command_line::require_file_place(const std::string &path)
{
    struct stat info;
    // A file that does not exist yet is accepted; only an existing folder is refused before its
    // folder is probed.
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        exit_with_error("%s: a folder, not a file", path.c_str());
    require_writable_folder(folder_of(path));
}

std::string command_line::program_folder()
{
    char path[PATH_MAX];
    // readlink does not end the text with a zero, so one byte is kept for the one written below.
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    path[length] = 0;
    return folder_of(path);
}
