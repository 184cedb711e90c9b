/* Frames drawn on one thread, encoded on several and written in their order on one more, so
   that drawing goes on while earlier frames are encoded and written.

       encoding_pipeline pipeline(threads, budget, encode_png_step, write_file_step);
       sequence_frames::play(times, [&](size_t, const frame_pixels::frame &frame) {
           pipeline.submit(frame);
       });
       pipeline.finish();

   At most capacity() frames are held at once: submit() waits while that many are drawn and
   not yet written, so memory stays flat over any length of capture. The capacity follows the
   frames' size: as many frames as `budget` bytes hold, each costing frame_bytes(), at least
   one, and no more than the threads can keep busy. Only as many encoding threads run as
   there are frames to hold, since each keeps working memory the size of a frame. */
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

    /* Up to `threads` encoding threads (at least 1) and the writing one, started with the first
       frame, whose size sets the capacity: the frames of one pipeline share their size.
       Without an encode step the frame's top-down RGB itself is written. */
    encoding_pipeline(int threads, size_t budget, encode_step encode, write_step write);
    /* Finishes, as finish() does, if it was not called. */
    ~encoding_pipeline();

    encoding_pipeline(const encoding_pipeline &) = delete;
    encoding_pipeline &operator=(const encoding_pipeline &) = delete;

    /* Takes a copy of the frame, as the next in order, once a place is free. */
    void submit(const frame_pixels::frame &frame);

    /* Returns once every frame submitted is written, with the threads ended. */
    void finish();

    /* How many frames are held at most: 0 until the first frame is submitted. */
    size_t capacity() const { return slots.size(); }

    /* The bytes that one frame in flight of width x height may take: its copy as drawn, its
       top-down RGB and, with an encode step, three times the RGB more with some room, for the
       step's output and its working memory (for PNG: the filtered rows and the compressed
       stream, which is a little larger than its input when nothing compresses). */
    static size_t frame_bytes(int width, int height, bool encoding);

    /* How many frames of frame_bytes() each the pipeline holds within `budget` with `threads`
       encoding threads: never fewer than one, however small the budget, so a caller who
       wants every frame within the budget checks frame_bytes() against it first. */
    static size_t frames_in_flight(int threads, size_t budget, size_t frame_bytes);

private:
    enum slot_stage { FREE, DRAWN, ENCODING, ENCODED };
    struct slot {
        slot_stage stage = FREE;
        int width = 0, height = 0;
        std::vector<unsigned char> rgba, rgb, encoded;
    };

    void start(const frame_pixels::frame &first);
    void encode_frames();
    void write_frames();
    slot &slot_of(size_t index) { return slots[index % slots.size()]; }

    int thread_limit;
    size_t budget;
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
