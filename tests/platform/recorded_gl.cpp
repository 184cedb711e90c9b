/*
 * Stands in for the OpenGL driver and a window back end, so that the drawing layer's test runs
 * without either. Each GL entry point defined here stores its last arguments in the globals the
 * header exports. Calls that read window pixels are instead appended to reads, tagged by the
 * frame_bound flag that begin_frame_read sets and end_frame_read clears. The back end table hands
 * the layer these hooks. make_current (given a window) and present bind WINDOW_FRAMEBUFFER to both
 * targets, and get_proc_address hands out the bind and delete functions that track drawn_into and
 * read_from.
 */
#include "recorded_gl.h"

#include "back_end.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <string.h>

box viewport, scissor;
float point_size, line_width;
std::array<float, 2> zoom;
std::vector<float> window_position;
recorded_bitmap bitmap;
int unpack_alignment = 4;
std::vector<std::string> reads;
bool back_end_binds_frame;
const int DRIVER_VALUE = 7;
unsigned drawn_into, read_from;
// Being nonzero, it differs from the 0 that delete_framebuffers leaves bound.
const unsigned WINDOW_FRAMEBUFFER = 90;
int drawing_width = 640, drawing_height = 480;
std::array<unsigned, 2> bound_at_present;

namespace {

// True only between a begin_frame_read that bound the frame and the next end_frame_read; record
// reads it to tag each read.
bool frame_bound;
// Only its address is used, as the one non-null handle every created context shares.
int context_made;
// Counts glPushAttrib calls against glPopAttrib, kept between 0 and MOST_ATTRIBUTE_DEPTH.
int attribute_depth;
const int MOST_ATTRIBUTE_DEPTH = 2;

void record(const char *call)
{
    // For example, glReadPixels issued between a binding begin_frame_read and end_frame_read is
    // logged as "glReadPixels: frame".
    reads.push_back(std::string(call) + (frame_bound ? ": frame" : ": bound"));
}

void bind_window()
{
    // Sets both the draw and the read binding, as glBindFramebuffer(GL_FRAMEBUFFER, ...) would.
    drawn_into = read_from = WINDOW_FRAMEBUFFER;
}

bool offers_samples(int samples)
{
    // Only a request for no multisampling is accepted; every count above 0 is refused.
    return samples == 0;
}

void *create_context(desktop::window &, int)
{
    return &context_made;
}

bool make_current(desktop::window *window, void *)
{
    // A null window (releasing the context) leaves both bindings as they were.
    if (window)
        bind_window();
    return true;
}

unsigned window_framebuffer(void *)
{
    return WINDOW_FRAMEBUFFER;
}

void drawing_size(void *, int *width, int *height)
{
    *width = drawing_width;
    *height = drawing_height;
}

bool begin_frame_read(void *, int, int)
{
    // Only the flag moves; drawn_into and read_from keep whatever the layer had bound.
    frame_bound = back_end_binds_frame;
    return back_end_binds_frame;
}

void end_frame_read(void *)
{
    frame_bound = false;
}

bool present(desktop::window &, void *)
{
    // The pair is captured before bind_window overwrites both bindings with WINDOW_FRAMEBUFFER, so
    // the test sees what the layer had bound at the moment of presenting.
    bound_at_present = {drawn_into, read_from};
    bind_window();
    return true;
}

void delete_context(void *) {}

void APIENTRY bind_framebuffer(GLenum target, GLuint framebuffer)
{
    // GL_FRAMEBUFFER sets both bindings; GL_DRAW_FRAMEBUFFER and GL_READ_FRAMEBUFFER each set only
    // their own.
    if (target == GL_FRAMEBUFFER || target == GL_DRAW_FRAMEBUFFER)
        drawn_into = framebuffer;
    if (target == GL_FRAMEBUFFER || target == GL_READ_FRAMEBUFFER)
        read_from = framebuffer;
}

/* As OpenGL does: a bound framebuffer that goes leaves 0 bound in its place. */
void APIENTRY delete_framebuffers(GLsizei count, const GLuint *framebuffers)
{
    // Each name is checked against both bindings, so a name bound to both clears both. Names not
    // bound are ignored, and a count of 0 changes nothing.
    for (GLsizei i = 0; i < count; ++i) {
        if (framebuffers[i] == drawn_into)
            drawn_into = 0;
        if (framebuffers[i] == read_from)
            read_from = 0;
    }
}

void APIENTRY window_pos_2(GLfloat x, GLfloat y)
{
    // Two elements here against three from window_pos_3 let a test tell which form reached OpenGL.
    window_position = {x, y};
}

void APIENTRY window_pos_3(GLfloat x, GLfloat y, GLfloat z)
{
    window_position = {x, y, z};
}

/* The driver's glLineWidth, which the layer hands out its own wrapper for. */
void APIENTRY driver_line_width(GLfloat) {}

/* Each form is the driver's; the layer calls only glWindowPos2f and glWindowPos3f. */
void *get_proc_address(const char *name)
{
    if (!strcmp(name, "glLineWidth"))
        return (void *)driver_line_width;
    // A match on the first 12 characters sends every name starting "glWindowPos2", whatever its
    // suffix, to the two-float function; the 3 forms are handled the same way.
    if (!strncmp(name, "glWindowPos2", 12))
        return (void *)window_pos_2;
    if (!strncmp(name, "glWindowPos3", 12))
        return (void *)window_pos_3;
    if (!strcmp(name, "glBindFramebuffer") || !strcmp(name, "glBindFramebufferEXT"))
        return (void *)bind_framebuffer;
    if (!strcmp(name, "glDeleteFramebuffers") || !strcmp(name, "glDeleteFramebuffersEXT"))
        return (void *)delete_framebuffers;
    // Every other name gets nullptr.
    return nullptr;
}

} // namespace

// Entries left nullptr are hooks this back end does not supply.
const platform::back_end platform::this_back_end = {
    .pump = nullptr,
    .show_window = nullptr,
    .raise_window = nullptr,
    .focus_window = nullptr,
    .forget_window = nullptr,
    .show_cursor = nullptr,
    .offers_samples = offers_samples,
    .set_pixel_format = nullptr,
    .create_context = create_context,
    .make_current = make_current,
    .window_framebuffer = window_framebuffer,
    .drawing_size = drawing_size,
    .begin_frame_read = begin_frame_read,
    .end_frame_read = end_frame_read,
    .present = present,
    .delete_context = delete_context,
    .get_proc_address = get_proc_address,
};

extern "C" {
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) { viewport = {x, y, width, height}; }
void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) { scissor = {x, y, width, height}; }
void glPointSize(GLfloat size) { point_size = size; }
void glLineWidth(GLfloat width) { line_width = width; }
void glPixelZoom(GLfloat x_factor, GLfloat y_factor) { zoom = {x_factor, y_factor}; }
void glBitmap(GLsizei width, GLsizei height, GLfloat x_origin, GLfloat y_origin, GLfloat x_move,
              GLfloat y_move, const GLubyte *bits)
{
    // The braces empty rows before this call's rows are appended.
    bitmap = {width, height, x_origin, y_origin, x_move, y_move, {}};
    // Worked example: width 10 gives (10+7)/8 = 2 bytes per row. At alignment 4 that rounds up to
    // (2+3)/4*4 = 4, and width 33 gives 5 bytes, rounded to 8.
    size_t stride = ((size_t)width + 7) / 8;
    stride = (stride + unpack_alignment - 1) / unpack_alignment * unpack_alignment;
    // A null bits records the size alone, with no rows.
    for (GLsizei y = 0; bits && y < height; ++y) {
        std::string row;
        for (GLsizei x = 0; x < width; ++x)
            row += bits[y * stride + x / 8] >> (7 - x % 8) & 1 ? '#' : '.';
        bitmap.rows.push_back(row);
    }
}
void glGetIntegerv(GLenum name, GLint *values)
{
    // Only the first element is written, so a query that returns several values, such as
    // GL_VIEWPORT, gets one.
    values[0] = name == GL_ATTRIB_STACK_DEPTH  ? attribute_depth
                : name == GL_UNPACK_ALIGNMENT ? unpack_alignment
                                              : DRIVER_VALUE;
}
// The comparison adds 1 only below 2, so a third push leaves the depth at 2; likewise a pop at 0
// leaves it at 0.
void glPushAttrib(GLbitfield) { attribute_depth += attribute_depth < MOST_ATTRIBUTE_DEPTH; }
void glPopAttrib(void) { attribute_depth -= attribute_depth > 0; }
void glGetFloatv(GLenum, GLfloat *values) { values[0] = DRIVER_VALUE; }
void glGetDoublev(GLenum, GLdouble *values) { values[0] = DRIVER_VALUE; }
void glGetBooleanv(GLenum, GLboolean *values) { values[0] = GL_FALSE; }
// Each pixel-reading call logs its name with the frame tag and reads nothing.
void glReadPixels(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, GLvoid *) { record("glReadPixels"); }
void glCopyPixels(GLint, GLint, GLsizei, GLsizei, GLenum) { record("glCopyPixels"); }
void glCopyTexImage1D(GLenum, GLint, GLenum, GLint, GLint, GLsizei, GLint) { record("glCopyTexImage1D"); }
void glCopyTexImage2D(GLenum, GLint, GLenum, GLint, GLint, GLsizei, GLsizei, GLint) { record("glCopyTexImage2D"); }
void glCopyTexSubImage1D(GLenum, GLint, GLint, GLint, GLint, GLsizei) { record("glCopyTexSubImage1D"); }
void glCopyTexSubImage2D(GLenum, GLint, GLint, GLint, GLint, GLint, GLsizei, GLsizei) { record("glCopyTexSubImage2D"); }
}
