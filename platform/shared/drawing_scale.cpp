#include "drawing_scale.h"

extern "C" {
void __real_glViewport(GLint x, GLint y, GLsizei width, GLsizei height);
void __real_glScissor(GLint x, GLint y, GLsizei width, GLsizei height);
}

namespace {

struct box {
    GLint x, y;
    GLsizei width, height;
};

struct scale_state {
    int frame_width = 1, frame_height = 1, drawing_width = 1, drawing_height = 1;
    box viewport, scissor; /* the program's, in frame pixels */
};

scale_state state;

/* A coordinate of the frame on the drawing buffer. NOTE: each edge is scaled on its own, so
   that boxes that meet in the frame meet in the drawing too. */
GLint scaled(GLint coordinate, int frame_size, int drawing_size)
{
    long long product = (long long)coordinate * drawing_size;
    return (GLint)(product >= 0 ? product / frame_size : -((-product + frame_size - 1) / frame_size));
}

box on_drawing(const box &frame)
{
    GLint left = scaled(frame.x, state.frame_width, state.drawing_width);
    GLint bottom = scaled(frame.y, state.frame_height, state.drawing_height);
    GLint right = scaled(frame.x + frame.width, state.frame_width, state.drawing_width);
    GLint top = scaled(frame.y + frame.height, state.frame_height, state.drawing_height);
    return {left, bottom, right - left, top - bottom};
}

using box_call = void (*)(GLint x, GLint y, GLsizei width, GLsizei height);

void apply(const box &frame, box_call real)
{
    box drawn = on_drawing(frame);
    real(drawn.x, drawn.y, drawn.width, drawn.height);
}

/* Negative sizes are passed on unscaled, for OpenGL to refuse as it would. */
void take(box &kept, box_call real, GLint x, GLint y, GLsizei width, GLsizei height)
{
    if (width < 0 || height < 0) {
        real(x, y, width, height);
        return;
    }
    kept = {x, y, width, height};
    apply(kept, real);
}

} // namespace

void drawing_scale::start(int frame_width, int frame_height, int drawing_width, int drawing_height)
{
    state.frame_width = frame_width;
    state.frame_height = frame_height;
    state.viewport = state.scissor = {0, 0, frame_width, frame_height};
    resize(drawing_width, drawing_height);
}

void drawing_scale::resize(int drawing_width, int drawing_height)
{
    state.drawing_width = drawing_width;
    state.drawing_height = drawing_height;
    apply(state.viewport, __real_glViewport);
    apply(state.scissor, __real_glScissor);
}

extern "C" {

void __wrap_glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    take(state.viewport, __real_glViewport, x, y, width, height);
}

void __wrap_glScissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    take(state.scissor, __real_glScissor, x, y, width, height);
}

} // extern "C"
