/* orvalune-capture: the demo's real WinMain on the offscreen back end, frame by frame at any
   rate, whatever the speed of the machine. Stills, numbered frames, a video through ffmpeg, or
   a contact sheet. */
#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "capture_failure.h"
#include "command_line.h"
#include "contact_sheet.h"
#include "encoding_pipeline.h"
#include "ffmpeg_process.h"
#include "png_encoding.h"
#include "progress_line.h"
#include "sequence_frames.h"

using namespace command_line;

namespace {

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

void write_png(const std::string &path, int width, int height, const std::vector<unsigned char> &rgb)
{
    std::vector<unsigned char> png;
    if (!encode_png(rgb.data(), width, height, png))
        exit_with_error("%s: cannot encode the image", path.c_str());
    if (!write_file(path, png))
        exit_with_error("%s: cannot write the image: %s", path.c_str(), strerror(errno));
}

double monotonic_seconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

/* A demo that ends before the last frame wanted, by ExitProcess (as when it cannot open its
   display) or by returning, fails the capture; `kept` says what is written all the same. */
void fail_unless_all_taken(const sequence_frames::outcome &played, size_t wanted,
                           const std::string &kept = "")
{
    if (played.taken == wanted)
        return;
    if (played.exited)
        exit_with_error("the program ended early, by ExitProcess(%d), after %zu of %zu frames%s",
                        played.status, played.taken, wanted, kept.c_str());
    exit_with_error("the sequence ended after %zu of %zu frames%s", played.taken, wanted,
                    kept.c_str());
}

/* What an unfinished sequence leaves: the frames written in order, never a video cut short. */
std::string sequence_kept(const options &chosen, size_t taken)
{
    if (chosen.mode == VIDEO)
        return "; no video made";
    if (taken == 0)
        return "";
    char kept[64];
    snprintf(kept, sizeof kept, "; frame_00000.png to frame_%05zu.png written", taken - 1);
    return kept;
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
    fail_unless_all_taken(sequence_frames::play(times, take, chosen.width, chosen.height),
                          times.size());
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
    ffmpeg_process video;
    auto write = [&](size_t index, const std::vector<unsigned char> &bytes) {
        if (chosen.mode == VIDEO) {
            video.write(bytes);
        } else {
            char name[32];
            snprintf(name, sizeof name, "/frame_%05zu.png", index);
            if (!write_file(out + name, bytes))
                exit_with_error("%s%s: cannot write the image: %s", out.c_str(), name,
                                strerror(errno));
        }
        if (progress)
            fputs(progress_line(index + 1, times.size(), monotonic_seconds() - started).c_str(),
                  stderr);
    };
    /* Video goes to ffmpeg as raw RGB: turning the frame top-down is all the encoding here. */
    encoding_pipeline pipeline(chosen.threads, chosen.memory,
                               chosen.mode == VIDEO ? nullptr : encode_frame_png, write);
    auto take = [&](size_t index, const frame_pixels::frame &frame) {
        if (chosen.mode == VIDEO && index == 0)
            video.start(out, frame.width, frame.height, chosen.fps);
        pipeline.submit(frame);
    };
    sequence_frames::outcome played = sequence_frames::play(times, take, chosen.width, chosen.height);
    pipeline.finish();
    if (played.taken < times.size())
        video.abandon();
    fail_unless_all_taken(played, times.size(), sequence_kept(chosen, played.taken));
    if (chosen.mode == VIDEO)
        video.finish();
}

/* Each path of the command line is of the kind its mode writes, and writable, before anything
   is drawn. */
void require_output(const options &chosen, const std::string &out)
{
    if (chosen.mode != FRAMES) {
        command_line::require_file_place(out);
        return;
    }
    if (mkdir(out.c_str(), 0777) != 0 && errno != EEXIST)
        exit_with_error("%s: cannot make the folder: %s", out.c_str(), strerror(errno));
    command_line::require_writable_folder(out);
}

} // namespace

int main(int argc, char **argv)
{
    options chosen = command_line::parse(argc, argv);
    /* Before the capture moves into the data folder. */
    std::string out = command_line::absolute(chosen.out);
    std::vector<DWORD> times = schedule(chosen);
    /* The span is checked in seconds; its frames fall on whole ms, and a span shorter than a
       frame's time can hold none. */
    if (times.empty())
        exit_with_error("--from %g --to %g: no frame in the span at %d frames/s", chosen.from,
                        chosen.to, chosen.fps);
    require_output(chosen, out);
    if (chosen.mode == VIDEO)
        ffmpeg_process::require_installed();
    std::string data = chosen.data.empty() ? command_line::program_folder() : chosen.data;
    if (chdir(data.c_str()) != 0)
        exit_with_error("--data %s: %s", data.c_str(), strerror(errno));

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
