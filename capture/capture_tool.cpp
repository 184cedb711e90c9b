/* <program>-capture: a program's real WinMain on the offscreen back end, frame by frame at any
   rate, whatever the speed of the machine. Stills, numbered frames, a video through ffmpeg, or
   a contact sheet. What is the program's own (its name, length, sheet and data files) comes
   from the facts linked beside it (program_facts.h). */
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
#include "offscreen.h"
#include "png_encoding.h"
#include "program_facts.h"
#include "progress_line.h"
#include "sequence_frames.h"

using namespace command_line;

namespace {

/* A time in ms after the start tick, rounded to whole ms, as the program's tick count reads. */
DWORD ms(double seconds)
{
    return (DWORD)llround(seconds * 1000);
}

/* The frames wanted: how many, and when. */
struct schedule {
    size_t count;
    sequence_frames::frame_clock time_of;
};

DWORD span_time(const options &chosen, size_t index)
{
    return ms(chosen.from + (double)index / chosen.fps);
}

/* The frames of the span before --to, counted from an estimate rather than one by one: a
   program of no fixed length may be given a span of days. */
size_t frames_in_span(const options &chosen)
{
    DWORD end = ms(chosen.to);
    size_t count = (size_t)((chosen.to - chosen.from) * chosen.fps);
    while (count > 0 && span_time(chosen, count - 1) >= end)
        --count;
    while (span_time(chosen, count) < end)
        ++count;
    return count;
}

schedule schedule_of(const options &chosen, const std::vector<sheet_entry> &sheet)
{
    if (chosen.mode == FRAMES || chosen.mode == VIDEO)
        return {frames_in_span(chosen),
                [&chosen](size_t index) { return span_time(chosen, index); }};
    std::vector<DWORD> times;
    if (chosen.mode == STILL)
        times.push_back(ms(chosen.still));
    for (size_t i = 0; chosen.mode == SHEET && i < sheet.size(); ++i) {
        /* The program is played once, forward. */
        double earliest = i > 0 ? sheet[i - 1].seconds : 0;
        if (!(sheet[i].seconds >= earliest && sheet[i].seconds <= latest_seconds()))
            exit_with_error("the program's sheet: %s: a time from %.15g to %.15g",
                            sheet[i].label.c_str(), earliest, latest_seconds());
        times.push_back(ms(sheet[i].seconds));
    }
    return {times.size(), [times](size_t index) { return times[index]; }};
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

/* How the program ended by itself: "by ExitProcess(7)" or "returning 0". */
std::string ending(const sequence_frames::outcome &played)
{
    char words[64];
    snprintf(words, sizeof words, played.exited ? "by ExitProcess(%d)" : "returning %d",
             played.status);
    return words;
}

/* Whether the run made what was asked: every frame wanted, or for numbered frames and video
   that go on until the program ends, at least one before it did. */
bool complete(const options &chosen, const sequence_frames::outcome &played)
{
    return !played.ended || (chosen.to_the_end && played.taken > 0);
}

/* A program that ends before the last frame wanted, by ExitProcess (as when it cannot open its
   display) or by returning, fails an incomplete capture; `kept` says what is written all the
   same. */
void fail_unless_complete(const options &chosen, const sequence_frames::outcome &played,
                          size_t wanted, const std::string &kept = "")
{
    if (complete(chosen, played))
        return;
    if (chosen.to_the_end)
        exit_with_error("the program ended, %s, before its first frame", ending(played).c_str());
    exit_with_error("the program ended early, %s, after %zu of %zu frames%s",
                    ending(played).c_str(), played.taken, wanted, kept.c_str());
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
size_t capture_image(const options &chosen, const std::string &out, const schedule &wanted,
                     const std::vector<sheet_entry> &entries)
{
    std::vector<unsigned char> rgb;
    contact_sheet sheet(entries);
    auto take = [&](size_t index, const frame_pixels::frame &frame) {
        rgb.resize(frame_pixels::rgb_size(frame));
        frame_pixels::to_top_down_rgb(frame, rgb.data());
        if (chosen.mode == STILL)
            write_png(out, frame.width, frame.height, rgb);
        else
            sheet.add((int)index, rgb, frame.width, frame.height);
    };
    sequence_frames::outcome played =
        sequence_frames::play(wanted.count, wanted.time_of, take, chosen.width, chosen.height);
    fail_unless_complete(chosen, played, wanted.count);
    if (chosen.mode == SHEET)
        write_png(out, sheet.width, sheet.height, sheet.image);
    return played.taken;
}

void encode_frame_png(const std::vector<unsigned char> &rgb, int width, int height,
                      std::vector<unsigned char> &png)
{
    if (!encode_png(rgb.data(), width, height, png))
        exit_with_error("cannot encode a frame as PNG");
}

/* Numbered frames or a video: drawn on this thread while earlier frames are encoded and
   written on others. */
size_t capture_sequence(const options &chosen, const std::string &out, const schedule &wanted,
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
        double elapsed = monotonic_seconds() - started;
        if (progress)
            fputs((chosen.to_the_end ? progress_line(index + 1, elapsed)
                                     : progress_line(index + 1, wanted.count, elapsed))
                      .c_str(),
                  stderr);
    };
    /* Video goes to ffmpeg as raw RGB: turning the frame top-down is all the encoding here. */
    encoding_pipeline pipeline(chosen.threads, chosen.memory,
                               chosen.mode == VIDEO ? nullptr : encode_frame_png, write);
    auto take = [&](size_t index, const frame_pixels::frame &frame) {
        if (index == 0 && chosen.width == 0) {
            std::string size = "the program's size, " + std::to_string(frame.width) + "x" +
                               std::to_string(frame.height);
            require_frame_size(chosen, frame.width, frame.height, size.c_str());
        }
        if (chosen.mode == VIDEO && index == 0)
            video.start(out, frame.width, frame.height, chosen.fps);
        pipeline.submit(frame);
    };
    sequence_frames::outcome played =
        sequence_frames::play(wanted.count, wanted.time_of, take, chosen.width, chosen.height);
    pipeline.finish();
    /* Without a last frame known, no report ended the line. */
    if (progress && chosen.to_the_end && played.taken > 0)
        fputs("\n", stderr);
    if (!complete(chosen, played))
        video.abandon();
    fail_unless_complete(chosen, played, wanted.count, sequence_kept(chosen, played.taken));
    if (chosen.mode == VIDEO)
        video.finish();
    return played.taken;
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
    std::vector<sheet_entry> sheet = sheet_entries(this_program);
    if (chosen.mode == SHEET && sheet.empty())
        exit_with_error("--sheet: the program names no frames for a contact sheet and has no "
                        "fixed length to spread them over");
    schedule wanted = schedule_of(chosen, sheet);
    /* The span is checked in seconds; its frames fall on whole ms, and a span shorter than a
       frame's time can hold none. */
    if (wanted.count == 0)
        exit_with_error("--from %.15g --to %.15g: no frame in the span at %d frames/s",
                        chosen.from, chosen.to, chosen.fps);
    require_output(chosen, out);
    if (chosen.mode == VIDEO)
        ffmpeg_process::require_installed();
    std::string data = chosen.data.empty() ? command_line::program_folder() : chosen.data;
    if (chdir(data.c_str()) != 0)
        exit_with_error("--data %s: %s", data.c_str(), strerror(errno));

    if (chosen.software)
        offscreen::use_software_device();
    double started = monotonic_seconds();
    size_t taken = chosen.mode == STILL || chosen.mode == SHEET
                       ? capture_image(chosen, out, wanted, sheet)
                       : capture_sequence(chosen, out, wanted, started);
    double took = monotonic_seconds() - started;
    if (chosen.mode != STILL)
        printf("%zu frames in %.1f s (%.1f frames/s)\nDrawn with %s\n", taken, took,
               taken / took, offscreen::renderer());
    return 0;
}
