#include "encoding_pipeline.h"

#include <algorithm>

encoding_pipeline::encoding_pipeline(int thread_count, size_t budget, encode_step encode,
                                     write_step write)
    : thread_limit(std::max(thread_count, 1)), budget(budget), encode(std::move(encode)),
      write(std::move(write))
{
}

size_t encoding_pipeline::frame_bytes(int width, int height, bool encoding)
{
    size_t pixels = (size_t)width * height, rgb = 3 * pixels;
    /* The room covers a row's filter byte, igzip's stored-block headers and its working
       memory (about 300 KiB at level 1), and the PNG's chunks. */
    size_t encoding_bytes = 3 * rgb + rgb / 64 + ((size_t)1 << 20);
    return 4 * pixels + rgb + (encoding ? encoding_bytes : 0);
}

size_t encoding_pipeline::frames_in_flight(int threads, size_t budget, size_t frame_bytes)
{
    /* Each encoding thread one frame at work and one waiting, one frame being written and one
       being drawn: enough to keep every thread busy while the drawing runs ahead. */
    size_t busy = 2 * (size_t)std::max(threads, 1) + 2;
    return std::max<size_t>(1, std::min(busy, budget / std::max<size_t>(frame_bytes, 1)));
}

/* Sizes the slots for frames like the first and starts the threads: an encoding thread beyond
   the frames held would never have one to encode, yet could keep a frame's working memory. */
void encoding_pipeline::start(const frame_pixels::frame &first)
{
    size_t bytes = frame_bytes(first.width, first.height, encode != nullptr);
    slots.resize(frames_in_flight(thread_limit, budget, bytes));
    size_t encoders = std::min(slots.size(), (size_t)thread_limit);
    for (size_t i = 0; i < encoders; ++i)
        threads.emplace_back(&encoding_pipeline::encode_frames, this);
    threads.emplace_back(&encoding_pipeline::write_frames, this);
}

encoding_pipeline::~encoding_pipeline()
{
    finish();
}

void encoding_pipeline::submit(const frame_pixels::frame &frame)
{
    if (slots.empty())
        start(frame);
    std::unique_lock<std::mutex> held(lock);
    slot &next = slot_of(submitted);
    changed.wait(held, [&] { return next.stage == FREE; });
    /* A free slot beyond the last submitted one is no other thread's: it is filled unlocked. */
    held.unlock();
    next.width = frame.width;
    next.height = frame.height;
    next.rgba.assign(frame.rgba, frame.rgba + (size_t)frame.width * frame.height * 4);
    held.lock();
    next.stage = DRAWN;
    ++submitted;
    changed.notify_all();
}

void encoding_pipeline::finish()
{
    {
        std::lock_guard<std::mutex> held(lock);
        closed = true;
        changed.notify_all();
    }
    for (std::thread &thread : threads)
        thread.join();
    threads.clear();
}

/* Takes the oldest drawn frame, turns it top-down and encodes it, until the pipeline is
   closed and every frame taken. */
void encoding_pipeline::encode_frames()
{
    std::unique_lock<std::mutex> held(lock);
    for (;;) {
        changed.wait(held, [&] { return next_to_encode < submitted || closed; });
        if (next_to_encode == submitted)
            return;
        slot &taken = slot_of(next_to_encode++);
        taken.stage = ENCODING;
        held.unlock();
        frame_pixels::frame drawn = {taken.rgba.data(), taken.width, taken.height};
        taken.rgb.resize(frame_pixels::rgb_size(drawn));
        frame_pixels::to_top_down_rgb(drawn, taken.rgb.data());
        if (encode)
            encode(taken.rgb, taken.width, taken.height, taken.encoded);
        held.lock();
        taken.stage = ENCODED;
        changed.notify_all();
    }
}

/* Writes the frames in order as each one's encoding is done, then frees its slot. */
void encoding_pipeline::write_frames()
{
    std::unique_lock<std::mutex> held(lock);
    for (;;) {
        changed.wait(held, [&] {
            return slot_of(next_to_write).stage == ENCODED || (closed && next_to_write == submitted);
        });
        if (next_to_write == submitted)
            return;
        slot &done = slot_of(next_to_write);
        held.unlock();
        write(next_to_write, encode ? done.encoded : done.rgb);
        held.lock();
        done.stage = FREE;
        ++next_to_write;
        changed.notify_all();
    }
}
