#include "recorded_gl.h"

#include "back_end.h"

#include <GL/gl.h>

box viewport, scissor;
std::vector<std::string> reads;
bool back_end_binds_frame;
const int DRIVER_VALUE = 7;

namespace {

bool frame_bound;

void record(const char *call)
{
    reads.push_back(std::string(call) + (frame_bound ? ": frame" : ": bound"));
}

bool begin_frame_read(void *, int, int)
{
    frame_bound = back_end_binds_frame;
    return back_end_binds_frame;
}

void end_frame_read(void *)
{
    frame_bound = false;
}

} // namespace

/* Only the reads are the drawing layer's concern. */
const platform::back_end platform::this_back_end = {
    .pump = nullptr,
    .show_window = nullptr,
    .raise_window = nullptr,
    .focus_window = nullptr,
    .forget_window = nullptr,
    .show_cursor = nullptr,
    .offers_samples = nullptr,
    .set_pixel_format = nullptr,
    .create_context = nullptr,
    .make_current = nullptr,
    .drawing_size = nullptr,
    .begin_frame_read = begin_frame_read,
    .end_frame_read = end_frame_read,
    .present = nullptr,
    .delete_context = nullptr,
    .get_proc_address = nullptr,
};

extern "C" {
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) { viewport = {x, y, width, height}; }
void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) { scissor = {x, y, width, height}; }
void glGetIntegerv(GLenum, GLint *values) { values[0] = DRIVER_VALUE; }
void glGetFloatv(GLenum, GLfloat *values) { values[0] = DRIVER_VALUE; }
void glGetDoublev(GLenum, GLdouble *values) { values[0] = DRIVER_VALUE; }
void glGetBooleanv(GLenum, GLboolean *values) { values[0] = GL_FALSE; }
void glReadPixels(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, GLvoid *) { record("glReadPixels"); }
void glCopyPixels(GLint, GLint, GLsizei, GLsizei, GLenum) { record("glCopyPixels"); }
void glCopyTexImage1D(GLenum, GLint, GLenum, GLint, GLint, GLsizei, GLint) { record("glCopyTexImage1D"); }
void glCopyTexImage2D(GLenum, GLint, GLenum, GLint, GLint, GLsizei, GLsizei, GLint) { record("glCopyTexImage2D"); }
void glCopyTexSubImage1D(GLenum, GLint, GLint, GLint, GLint, GLsizei) { record("glCopyTexSubImage1D"); }
void glCopyTexSubImage2D(GLenum, GLint, GLint, GLint, GLint, GLint, GLsizei, GLsizei) { record("glCopyTexSubImage2D"); }
}
