#include "sequence_frames.h"

#include "offscreen.h"

sequence_frames::outcome sequence_frames::play(const std::vector<DWORD> &times,
                                                const frame_taker &take, int width, int height)
{
    offscreen::set_output_size(width, height);
    size_t next = 0;
    /* The clock stands still until the first SwapBuffers: this is the demo's start tick. */
    DWORD start = GetTickCount();
    offscreen::set_frame_sink([&](const offscreen::frame &frame) -> DWORD {
        if (next < times.size() && frame.tick - start == times[next]) {
            take(next, {frame.rgba, frame.width, frame.height});
            ++next;
        }
        return start + (next < times.size() ? times[next] : SEQUENCE_END_MS);
    });
    outcome played = {0, false, 0};
    try {
        played.status = WinMain(nullptr, nullptr, (LPSTR) "", 0);
    } catch (const offscreen::process_exit &end) {
        played = {(int)end.status, true, 0};
    }
    offscreen::set_frame_sink(nullptr);
    offscreen::set_output_size(0, 0);
    played.taken = next;
    return played;
}
