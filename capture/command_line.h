/* The capture's command line: what to capture, at which times, and where it goes; and the
   paths it names, checked before anything is drawn.

       command_line::options chosen = command_line::parse(argc, argv);
       std::string out = command_line::absolute(chosen.out);
       command_line::require_file_place(out);           // a still, a sheet or a video
       std::string data = chosen.data.empty() ? command_line::program_folder() : chosen.data;

   A request that cannot be met ends the program with status 2 and its reason, followed by the
   usage where the request was not understood (capture_failure.h); --help prints the usage and
   ends the program with status 0. */
#ifndef COMMAND_LINE_H
#define COMMAND_LINE_H

#include <string>

namespace command_line {

enum capture_mode { NO_MODE, STILL, FRAMES, VIDEO, SHEET };

struct options {
    capture_mode mode;
    double still, from, to; /* seconds after the start: the still, and the span of FRAMES and VIDEO */
    bool to_the_end;        /* FRAMES or VIDEO of a program of no fixed length without --to: until
                               it ends, `to` the latest time */
    int fps, threads;
    int width, height; /* the frames' size; 0 x 0 for the program's own */
    size_t memory;     /* bytes that the frames held for encoding may take */
    std::string out;  /* the still or sheet file, the frames' folder or the video file */
    std::string data; /* empty: the program's folder */
    bool software;    /* drawn on Mesa's software device even where there is a GPU */
};

/* The latest time that may be asked for, in seconds: the program's length (this_program,
   program_facts.h), or for a program of no fixed length 1000000, well before its tick count's
   milliseconds wrap (after 49.7 days) whatever its start tick. */
double latest_seconds();

/* The options of argv, with the defaults of those not given: every time from 0 to
   latest_seconds(), --from before --to for numbered frames and video, exactly one mode, and
   frames of the size asked that can be made (require_frame_size). */
options parse(int argc, char **argv);

/* Ends the program, saying why, unless frames of width x height can be made as `chosen` asks:
   an even size for a video, and room in --memory for one frame of numbered frames or video.
   `size` names the size in the reason ("--size 1921x1080"). */
void require_frame_size(const options &chosen, int width, int height, const char *size);

/* `path` from the root, read against the current folder unless it starts there. */
std::string absolute(const std::string &path);

/* The folder part of `path`: "." when it has none, "/" for a file in the root. */
std::string folder_of(const std::string &path);

/* Ends the program, saying why, unless `folder` is a folder that this program may write in:
   missing, not a folder, or closed to it. */
void require_writable_folder(const std::string &folder);

/* Ends the program, saying why, unless a file can be written at `path`: in a folder that this
   program may write in, and not itself a folder. */
void require_file_place(const std::string &path);

/* The folder of this program, where the build puts the data files; "." when it cannot tell. */
std::string program_folder();

} // namespace command_line

#endif
