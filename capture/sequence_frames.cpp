#include "sequence_frames.h"

#include "offscreen.h"

namespace {

/* Thrown by the sink once the last frame wanted is taken, to end a program that would draw on:
   one with no fixed length never closes by itself. */
struct frames_taken {};

/* What the end of the program's process would free: the context it was drawing with, and with
   it the frame's buffers, which a run that ends the program no other way would otherwise keep
   for as long as the caller lives. */
void delete_context_left()
{
    HGLRC left = wglGetCurrentContext();
    if (!left)
        return;
    wglMakeCurrent(NULL, NULL);
    wglDeleteContext(left);
}

} // namespace

sequence_frames::outcome sequence_frames::play(size_t count, const frame_clock &time_of,
                                                const frame_taker &take, int width, int height)
{
    offscreen::set_output_size(width, height);
    size_t next = 0;
    /* The clock stands still until the first SwapBuffers: this is the program's start tick. */
    DWORD start = GetTickCount();
    offscreen::set_frame_sink([&](const offscreen::frame &frame) -> DWORD {
        if (next < count && frame.tick - start == time_of(next)) {
            take(next, {frame.rgba, frame.width, frame.height});
            ++next;
        }
        if (next == count)
            throw frames_taken{};
        return start + time_of(next);
    });
    outcome played = {false, false, 0, 0};
    try {
        played.status = WinMain(nullptr, nullptr, (LPSTR) "", 0);
        played.ended = true;
    } catch (const offscreen::process_exit &end) {
        played = {true, true, (int)end.status, 0};
        delete_context_left();
    } catch (const frames_taken &) {
        delete_context_left();
    }
    offscreen::set_frame_sink(nullptr);
    offscreen::set_output_size(0, 0);
    played.taken = next;
    return played;
}

sequence_frames::outcome sequence_frames::play(const std::vector<DWORD> &times,
                                                const frame_taker &take, int width, int height)
{
    return play(times.size(), [&](size_t index) { return times[index]; }, take, width, height);
}
