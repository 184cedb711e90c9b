#include "sequence_frames.h"

#include <string.h>

sequence_frames::outcome sequence_frames::play(const std::vector<DWORD> &times,
                                                const frame_taker &take)
{
    size_t next = 0;
    /* The clock stands still until the first SwapBuffers: this is the demo's start tick. */
    DWORD start = GetTickCount();
    offscreen::set_frame_sink([&](const offscreen::frame &frame) -> DWORD {
        if (next < times.size() && frame.tick - start == times[next]) {
            take(next, frame);
            ++next;
        }
        return start + (next < times.size() ? times[next] : SEQUENCE_END_MS);
    });
    int status = WinMain(nullptr, nullptr, (LPSTR) "", 0);
    offscreen::set_frame_sink(nullptr);
    return {status, next};
}

size_t sequence_frames::rgb_size(const offscreen::frame &frame)
{
    return (size_t)frame.width * frame.height * 3;
}

void sequence_frames::to_top_down_rgb(const offscreen::frame &frame, unsigned char *rgb)
{
    for (int y = 0; y < frame.height; ++y) {
        const unsigned char *in = frame.rgba + (size_t)(frame.height - 1 - y) * frame.width * 4;
        unsigned char *out = rgb + (size_t)y * frame.width * 3;
        for (int x = 0; x < frame.width; ++x, in += 4, out += 3)
            memcpy(out, in, 3);
    }
}
