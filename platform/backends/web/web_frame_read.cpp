/* The frame as the program's reads see it.

   NOTE: the canvas cannot be read as the program's frame directly: it draws at the size at which
   the page shows it, and its drawing buffer has no alpha, so that WebGL refuses
   glCopyTexImage2D into GL_RGBA, which Windows copies with alpha 1. The drawing buffer is
   resolved whole into a renderbuffer of its size and format (RGB: a multisampled blit takes no
   other) and read from there (the read gives alpha 1),
   scaled on the CPU as a mean of the pixels each frame pixel covers (a blit would take one of
   them), and uploaded into a texture of the frame's size and format RGBA, which the reads then
   see through a framebuffer. The back end's calls are WebGL's own, past the program's OpenGL.

   NOTE: Chromium, reading the multisampled drawing buffer itself, now and then showed that
   frame as no more than what was drawn before the read: the blit leaves the drawing buffer to
   the compositor alone. */
#include "web.h"

#include <algorithm>
#include <vector>

#include "es.h"

namespace {

struct frame_read_state {
    std::vector<unsigned char> drawn, frame;   /* RGBA, bottom row first */
    std::vector<unsigned> across;              /* the drawn rows scaled across, not yet down */
    std::vector<double> down;                  /* one frame row's sums down */
};

frame_read_state state;

/* The whole drawing buffer, into state.drawn; the pack alignment and the scissor test are left
   as they were, the copy's resolved framebuffer bound for reading. */
void read_drawing(web::frame_copy &copy, int width, int height)
{
    if (!copy.resolved) {
        es::GenFramebuffers(1, &copy.resolved);
        es::GenRenderbuffers(1, &copy.renderbuffer);
    }
    es::BindFramebuffer(GL_DRAW_FRAMEBUFFER, copy.resolved);
    if (copy.drawing_width != width || copy.drawing_height != height) {
        es::BindRenderbuffer(GL_RENDERBUFFER, copy.renderbuffer);
        es::RenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width, height);
        es::FramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                    copy.renderbuffer);
        copy.drawing_width = width;
        copy.drawing_height = height;
    }
    GLboolean scissor = GL_FALSE;
    es::GetBooleanv(GL_SCISSOR_TEST, &scissor);
    es::Disable(GL_SCISSOR_TEST);
    es::BlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (scissor)
        es::Enable(GL_SCISSOR_TEST);
    es::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    es::BindFramebuffer(GL_READ_FRAMEBUFFER, copy.resolved);
    GLint alignment = 0;
    es::GetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    es::PixelStorei(GL_PACK_ALIGNMENT, 1);
    state.drawn.resize((size_t)width * height * 4);
    es::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, state.drawn.data());
    es::PixelStorei(GL_PACK_ALIGNMENT, alignment);
}

/* One source pixel's part in a pixel of the result. */
struct tap {
    int source;
    unsigned weight;
};

/* The taps of each pixel of the result along one axis. Source pixel s spans [s * to, (s + 1) *
   to) and result pixel d spans [d * from, (d + 1) * from), in units of 1 / (from * to) of the
   axis: each weight is the whole number of units that they share, and a result pixel's weights
   add up to `from`. */
std::vector<std::vector<tap>> taps_along(int from, int to)
{
    std::vector<std::vector<tap>> taps(to);
    for (int d = 0; d < to; ++d) {
        long long begin = (long long)d * from, end = begin + from;
        for (int s = (int)(begin / to); s < from && (long long)s * to < end; ++s) {
            long long shared =
                std::min(end, (long long)(s + 1) * to) - std::max(begin, (long long)s * to);
            taps[d].push_back({s, (unsigned)shared});
        }
    }
    return taps;
}

/* state.drawn, scaled into state.frame. Each pixel of the frame is the mean of the part of the
   drawing that it covers, each drawn pixel weighted by how much of it is covered: at a whole
   ratio, the plain mean of the pixels it was drawn as. The sums are whole numbers, exact in a
   double, rounded once at the end. */
void scale_drawing(int drawing_width, int drawing_height, int frame_width, int frame_height)
{
    std::vector<std::vector<tap>> across = taps_along(drawing_width, frame_width);
    std::vector<std::vector<tap>> down = taps_along(drawing_height, frame_height);
    size_t drawing_row = (size_t)drawing_width * 4, frame_row = (size_t)frame_width * 4;
    state.across.resize(frame_row * drawing_height);
    for (int y = 0; y < drawing_height; ++y) {
        const unsigned char *from = &state.drawn[y * drawing_row];
        unsigned *to = &state.across[y * frame_row];
        for (int x = 0; x < frame_width; ++x, to += 4) {
            to[0] = to[1] = to[2] = to[3] = 0;
            for (const tap &tap : across[x])
                for (int channel = 0; channel < 4; ++channel)
                    to[channel] += tap.weight * from[tap.source * 4 + channel];
        }
    }
    double part = 1.0 / ((double)drawing_width * drawing_height);
    state.down.resize(frame_row);
    state.frame.resize(frame_row * frame_height);
    for (int y = 0; y < frame_height; ++y) {
        std::fill(state.down.begin(), state.down.end(), 0);
        for (const tap &tap : down[y]) {
            const unsigned *from = &state.across[tap.source * frame_row];
            for (size_t i = 0; i < frame_row; ++i)
                state.down[i] += (double)tap.weight * from[i];
        }
        unsigned char *to = &state.frame[y * frame_row];
        for (size_t i = 0; i < frame_row; ++i)
            to[i] = (unsigned char)(state.down[i] * part + 0.5);
    }
}

/* The copy's texture takes the frame's pixels, at a new size when the frame has one; the active
   unit's texture binding and the unpack alignment are left as they were. */
void upload(web::frame_copy &copy, const std::vector<unsigned char> &frame, int width, int height)
{
    GLint texture = 0, alignment = 0;
    es::GetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    es::GetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    es::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!copy.texture)
        es::GenTextures(1, &copy.texture);
    es::BindTexture(GL_TEXTURE_2D, copy.texture);
    if (copy.width != width || copy.height != height) {
        es::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     frame.data());
        copy.width = width;
        copy.height = height;
    } else {
        es::TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                        frame.data());
    }
    es::BindTexture(GL_TEXTURE_2D, (GLuint)texture);
    es::PixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

} // namespace

bool web::begin_frame_read(frame_copy &copy, int drawing_width, int drawing_height,
                           int frame_width, int frame_height)
{
    read_drawing(copy, drawing_width, drawing_height);
    if (drawing_width == frame_width && drawing_height == frame_height) {
        upload(copy, state.drawn, frame_width, frame_height);
    } else {
        scale_drawing(drawing_width, drawing_height, frame_width, frame_height);
        upload(copy, state.frame, frame_width, frame_height);
    }
    if (!copy.framebuffer) {
        es::GenFramebuffers(1, &copy.framebuffer);
        es::BindFramebuffer(GL_READ_FRAMEBUFFER, copy.framebuffer);
        es::FramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                 copy.texture, 0);
    } else {
        es::BindFramebuffer(GL_READ_FRAMEBUFFER, copy.framebuffer);
    }
    if (es::CheckFramebufferStatus(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        es::BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        return false;
    }
    return true;
}

void web::end_frame_read()
{
    es::BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}
