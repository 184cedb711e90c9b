/* ffmpeg as a process of its own, reading the capture's frames as raw RGB on its standard
   input and making a video of them.

       ffmpeg_process::require_installed();              // before anything is drawn
       ffmpeg_process video;
       video.start("/tmp/sequence.mp4", 640, 480, 60);   // at the first frame
       video.write(rgb);                                  // each frame, top-down RGB, in order
       video.finish();

   ffmpeg is found on PATH and started without a shell, so that no file name can change what
   runs. It writes the video under a name of its own beside the one asked for, the word
   "partial" before the extension (/tmp/sequence.partial.mp4), and the video takes the name
   asked for only once ffmpeg has made it whole: a file at that name is never a video cut
   short. Each failure ends the capture with its reason (capture_failure.h), ffmpeg reaped and
   the partial video removed: ffmpeg missing or not started, ffmpeg gone before the last frame,
   or its failing status at the end, with the last lines it wrote on its standard error. */
#ifndef FFMPEG_PROCESS_H
#define FFMPEG_PROCESS_H

#include <stdio.h>
#include <sys/types.h>

#include <string>
#include <vector>

struct ffmpeg_process {
    pid_t pid = 0;
    FILE *input = nullptr;
    FILE *errors = nullptr; /* ffmpeg's standard error, kept for the report of a failure */
    std::string path, partial_path;

    /* Ends the capture, saying how to get ffmpeg, unless PATH holds a program of that name. */
    static void require_installed();

    /* Starts ffmpeg on a video of width x height frames, `fps` a second, for `path`. */
    void start(const std::string &path, int width, int height, int fps);

    /* Hands ffmpeg the next frame: width x height x 3 bytes. */
    void write(const std::vector<unsigned char> &rgb);

    /* Closes ffmpeg's input, waits for it to finish the video and gives the video its name,
       replacing any file there. */
    void finish();

    /* Stops ffmpeg, if started, and removes its partial video: for a capture that fails. */
    void abandon();
};

#endif
