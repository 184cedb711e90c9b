/* Frames drawn on one thread, encoded on several and written in their order on one more, so
   that drawing goes on while earlier frames are encoded and written.

       encoding_pipeline pipeline(threads, encode_png_step, write_file_step);
       sequence_frames::play(times, [&](size_t, const frame_pixels::frame &frame) {
           pipeline.submit(frame);
       });
       pipeline.finish();

   At most capacity() frames are held at once: submit() waits while that many are drawn and
   not yet written, so memory stays flat over any length of capture. */
#ifndef ENCODING_PIPELINE_H
#define ENCODING_PIPELINE_H

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "frame_pixels.h"

class encoding_pipeline {
public:
    /* Turns a frame, top-down RGB, into the bytes written for it. Runs on several threads at
       once, each call with its own buffers. */
    using encode_step = std::function<void(const std::vector<unsigned char> &rgb, int width,
                                           int height, std::vector<unsigned char> &encoded)>;
    /* Writes frame `index` as encoded: called on one thread, frame after frame in the order
       they were submitted. */
    using write_step = std::function<void(size_t index, const std::vector<unsigned char> &bytes)>;

    /* Starts `threads` encoding threads (at least 1) and the writing one. Without an encode
       step the frame's top-down RGB itself is written. */
    encoding_pipeline(int threads, encode_step encode, write_step write);
    /* Finishes, as finish() does, if it was not called. */
    ~encoding_pipeline();

    encoding_pipeline(const encoding_pipeline &) = delete;
    encoding_pipeline &operator=(const encoding_pipeline &) = delete;

    /* Takes a copy of the frame, as the next in order, once a place is free. */
    void submit(const frame_pixels::frame &frame);

    /* Returns once every frame submitted is written, with the threads ended. */
    void finish();

    /* How many frames are held at most. */
    size_t capacity() const { return slots.size(); }

private:
    enum slot_stage { FREE, DRAWN, ENCODING, ENCODED };
    struct slot {
        slot_stage stage = FREE;
        int width = 0, height = 0;
        std::vector<unsigned char> rgba, rgb, encoded;
    };

    void encode_frames();
    void write_frames();
    slot &slot_of(size_t index) { return slots[index % slots.size()]; }

    encode_step encode;
    write_step write;
    std::vector<slot> slots;
    std::mutex lock;
    std::condition_variable changed;
    size_t submitted = 0, next_to_encode = 0, next_to_write = 0;
    bool closed = false;
    std::vector<std::thread> threads;
};

#endif
