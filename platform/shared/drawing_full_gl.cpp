/* The calls of window pixels that desktop OpenGL has and WebGL lacks, translated as drawing.h
   says, for the back ends on desktop OpenGL. */
#include "drawing.h"

extern "C" {
// Declarations of the OpenGL entry points past the wrappers: with the linker's --wrap, the
// program's calls of these names reach the __wrap_ functions below, and __real_ reaches OpenGL
// itself.
void __real_glGetIntegerv(GLenum name, GLint *values);
void __real_glPushAttrib(GLbitfield mask);
void __real_glPopAttrib(void);
void __real_glGetDoublev(GLenum name, GLdouble *values);
void __real_glCopyPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum type);
void __real_glCopyTexImage1D(GLenum target, GLint level, GLenum internal_format, GLint x, GLint y,
                             GLsizei width, GLint border);
void __real_glCopyTexSubImage1D(GLenum target, GLint level, GLint xoffset, GLint x, GLint y,
                                GLsizei width);

void __wrap_glGetDoublev(GLenum name, GLdouble *values)
{
    // drawing::answer gets the first say on the query; only when it returns false does the query
    // reach OpenGL unchanged.
    if (!drawing::answer(name, values))
        __real_glGetDoublev(name, values);
}

// Read through the real call, so the wrapped glGetIntegerv is not consulted for the depth of
// OpenGL's own attribute stack.
static GLint attribute_depth()
{
    GLint depth = 0;
    __real_glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
    return depth;
}

void __wrap_glPushAttrib(GLbitfield mask)
{
    // The depth is compared across the real push, so the boxes are pushed only when OpenGL pushed.
    // A push on a full stack leaves the depth as it was, and the two stacks stay in step.
    GLint depth = attribute_depth();
    __real_glPushAttrib(mask);
    if (attribute_depth() > depth)
        drawing::push_boxes(mask);
}

void __wrap_glPopAttrib(void)
{
    // Likewise a pop that OpenGL refuses on an empty stack leaves the depth unchanged and pops no
    // boxes.
    GLint depth = attribute_depth();
    __real_glPopAttrib();
    if (attribute_depth() < depth)
        drawing::pop_boxes();
}

void __wrap_glCopyPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum type)
{
    // The frame_read object is constructed before the real copy and destroyed after it, so what it
    // does spans the read of window pixels.
    drawing::frame_read read;
    __real_glCopyPixels(x, y, width, height, type);
}

void __wrap_glCopyTexImage1D(GLenum target, GLint level, GLenum internal_format, GLint x, GLint y,
                             GLsizei width, GLint border)
{
    drawing::frame_read read;
    __real_glCopyTexImage1D(target, level, internal_format, x, y, width, border);
}

void __wrap_glCopyTexSubImage1D(GLenum target, GLint level, GLint xoffset, GLint x, GLint y,
                                GLsizei width)
{
    drawing::frame_read read;
    __real_glCopyTexSubImage1D(target, level, xoffset, x, y, width);
}

} // extern "C"
