#include "drawing.h"

#include "back_end.h"

#include <limits.h>

#include <algorithm>

extern "C" {
void __real_glViewport(GLint x, GLint y, GLsizei width, GLsizei height);
void __real_glScissor(GLint x, GLint y, GLsizei width, GLsizei height);
void __real_glGetIntegerv(GLenum name, GLint *values);
void __real_glGetFloatv(GLenum name, GLfloat *values);
void __real_glGetBooleanv(GLenum name, GLboolean *values);
void __real_glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                         GLenum type, GLvoid *pixels);
void __real_glCopyTexImage2D(GLenum target, GLint level, GLenum internal_format, GLint x, GLint y,
                             GLsizei width, GLsizei height, GLint border);
void __real_glCopyTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x,
                                GLint y, GLsizei width, GLsizei height);
}

namespace {

using drawing::box;
using drawing::frame_drawing;

frame_drawing *current;

/* floor(coordinate * drawing_size / frame_size), within OpenGL's integers. */
long long scaled(long long coordinate, int frame_size, int drawing_size)
{
    long long product = coordinate * drawing_size;
    long long quotient = product / frame_size;
    return quotient * frame_size > product ? quotient - 1 : quotient;
}

GLint clamped(long long value)
{
    return (GLint)std::clamp<long long>(value, INT_MIN, INT_MAX);
}

using box_call = void (*)(GLint x, GLint y, GLsizei width, GLsizei height);

void apply(const frame_drawing &drawing, const box &frame, box_call real)
{
    box drawn = on_drawing(drawing, frame);
    real(drawn.x, drawn.y, drawn.width, drawn.height);
}

/* The program's box is kept as given and reaches OpenGL scaled. Negative sizes are passed on
   unscaled and not kept, for OpenGL to refuse as it would. */
void take(box frame_drawing::*kept, box_call real, GLint x, GLint y, GLsizei width, GLsizei height)
{
    if (!current || width < 0 || height < 0) {
        real(x, y, width, height);
        return;
    }
    current->*kept = {x, y, width, height};
    apply(*current, current->*kept, real);
}

} // namespace

void drawing::start(frame_drawing &drawing, void *context, int frame_width, int frame_height,
                    int drawing_width, int drawing_height)
{
    drawing.context = context;
    drawing.frame_width = std::max(frame_width, 1);
    drawing.frame_height = std::max(frame_height, 1);
    drawing.viewport = drawing.scissor = {0, 0, frame_width, frame_height};
    select(&drawing);
    resize(drawing_width, drawing_height);
}

void drawing::select(frame_drawing *drawing)
{
    current = drawing;
}

drawing::frame_drawing *drawing::selected()
{
    return current;
}

void drawing::resize(int drawing_width, int drawing_height)
{
    current->width = drawing_width;
    current->height = drawing_height;
    apply(*current, current->viewport, __real_glViewport);
    apply(*current, current->scissor, __real_glScissor);
}

/* NOTE: each edge is scaled on its own, so that boxes that meet in the frame meet in the
   drawing too. */
box drawing::on_drawing(const frame_drawing &drawing, const box &frame)
{
    long long left = scaled(frame.x, drawing.frame_width, drawing.width);
    long long bottom = scaled(frame.y, drawing.frame_height, drawing.height);
    long long right = scaled((long long)frame.x + frame.width, drawing.frame_width, drawing.width);
    long long top = scaled((long long)frame.y + frame.height, drawing.frame_height, drawing.height);
    GLint x = clamped(left), y = clamped(bottom);
    return {x, y, clamped((long long)clamped(right) - x), clamped((long long)clamped(top) - y)};
}

const box *drawing::program_box(GLenum name)
{
    if (!current)
        return nullptr;
    if (name == GL_VIEWPORT)
        return &current->viewport;
    if (name == GL_SCISSOR_BOX)
        return &current->scissor;
    return nullptr;
}

drawing::frame_read::frame_read() : drawing(current)
{
    const platform::back_end &back_end = platform::this_back_end;
    if (drawing && !(back_end.begin_frame_read &&
                     back_end.begin_frame_read(drawing->context, drawing->frame_width,
                                               drawing->frame_height)))
        drawing = nullptr;
}

drawing::frame_read::~frame_read()
{
    if (drawing)
        platform::this_back_end.end_frame_read(drawing->context);
}

extern "C" {

void __wrap_glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    take(&frame_drawing::viewport, __real_glViewport, x, y, width, height);
}

void __wrap_glScissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    take(&frame_drawing::scissor, __real_glScissor, x, y, width, height);
}

void __wrap_glGetIntegerv(GLenum name, GLint *values)
{
    if (!drawing::answer_box(name, values))
        __real_glGetIntegerv(name, values);
}

void __wrap_glGetFloatv(GLenum name, GLfloat *values)
{
    if (!drawing::answer_box(name, values))
        __real_glGetFloatv(name, values);
}

void __wrap_glGetBooleanv(GLenum name, GLboolean *values)
{
    GLint box[4];
    if (!drawing::answer_box(name, box)) {
        __real_glGetBooleanv(name, values);
        return;
    }
    for (int i = 0; i < 4; ++i)
        values[i] = box[i] != 0;
}

void __wrap_glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                         GLenum type, GLvoid *pixels)
{
    drawing::frame_read read;
    __real_glReadPixels(x, y, width, height, format, type, pixels);
}

void __wrap_glCopyTexImage2D(GLenum target, GLint level, GLenum internal_format, GLint x, GLint y,
                             GLsizei width, GLsizei height, GLint border)
{
    drawing::frame_read read;
    __real_glCopyTexImage2D(target, level, internal_format, x, y, width, height, border);
}

void __wrap_glCopyTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x,
                                GLint y, GLsizei width, GLsizei height)
{
    drawing::frame_read read;
    __real_glCopyTexSubImage2D(target, level, xoffset, yoffset, x, y, width, height);
}

} // extern "C"
