/* ffmpeg as a process of its own, reading the capture's frames as raw RGB on its standard
   input and making a video of them.

       ffmpeg_process video;
       video.start("/tmp/sequence.mp4", 640, 480, 60);   // at the first frame
       video.write(rgb);                                  // each frame, top-down RGB, in order
       video.finish("/tmp/sequence.mp4");

   ffmpeg is found on PATH and started without a shell, so that no file name can change what
   runs. Each failure ends the capture with its reason (capture_failure.h): ffmpeg missing or
   not started, ffmpeg gone before the last frame, or its failing status at the end. */
#ifndef FFMPEG_PROCESS_H
#define FFMPEG_PROCESS_H

#include <stdio.h>
#include <sys/types.h>

#include <string>
#include <vector>

struct ffmpeg_process {
    pid_t pid = 0;
    FILE *input = nullptr;

    /* Starts ffmpeg on a video of width x height frames, `fps` a second, into `path`,
       replacing any file there. */
    void start(const std::string &path, int width, int height, int fps);

    /* Hands ffmpeg the next frame: width x height x 3 bytes. */
    void write(const std::vector<unsigned char> &rgb);

    /* Closes ffmpeg's input and waits for it to finish the video at `path`. */
    void finish(const std::string &path);
};

#endif
