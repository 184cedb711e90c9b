/* The OpenGL calls that take or give window pixels, or sizes in them, which drawing.cpp wraps
   (drawing.h says how), one line each: X(name, parameters). The linker's --wrap list
   (CMakeLists.txt reads the names from here) and the declarations of the calls past the
   wrappers are made from it. */
#ifndef PLATFORM_WINDOW_PIXEL_CALLS_H
#define PLATFORM_WINDOW_PIXEL_CALLS_H

/* An X-macro: each user defines X(name, parameters) and expands the list once. For example, X
   defined as void __real_##name parameters; turns the first line into the declaration of
   __real_glViewport. The parameters keep their parentheses, so one macro argument carries a whole
   list, commas and all, and glPopAttrib's (void) fits the same shape. There are eighteen calls. A
   name added here joins the --wrap list, so a __wrap_ definition for it must exist or the link
   fails. drawing_full_gl.cpp defines the wrappers of glGetDoublev, glPushAttrib, glPopAttrib,
   glCopyPixels and the two 1D copies. */
#define WINDOW_PIXEL_CALLS(X)                                                                      \
    X(glViewport, (GLint x, GLint y, GLsizei width, GLsizei height))                               \
    X(glScissor, (GLint x, GLint y, GLsizei width, GLsizei height))                                \
    X(glPointSize, (GLfloat size))                                                                 \
    X(glLineWidth, (GLfloat width))                                                                \
    X(glPixelZoom, (GLfloat x_factor, GLfloat y_factor))                                           \
    X(glBitmap, (GLsizei width, GLsizei height, GLfloat x_origin, GLfloat y_origin,               \
                 GLfloat x_move, GLfloat y_move, const GLubyte *bitmap))                           \
    X(glGetIntegerv, (GLenum name, GLint *values))                                                 \
    X(glGetFloatv, (GLenum name, GLfloat *values))                                                 \
    X(glGetDoublev, (GLenum name, GLdouble *values))                                               \
    X(glGetBooleanv, (GLenum name, GLboolean *values))                                             \
    X(glPushAttrib, (GLbitfield mask))                                                             \
    X(glPopAttrib, (void))                                                                         \
    X(glReadPixels, (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,  \
                     GLvoid *pixels))                                                              \
    X(glCopyPixels, (GLint x, GLint y, GLsizei width, GLsizei height, GLenum type))                \
    X(glCopyTexImage1D, (GLenum target, GLint level, GLenum internal_format, GLint x, GLint y,     \
                         GLsizei width, GLint border))                                             \
    X(glCopyTexSubImage1D, (GLenum target, GLint level, GLint x_offset, GLint x, GLint y,          \
                            GLsizei width))                                                        \
    X(glCopyTexImage2D, (GLenum target, GLint level, GLenum internal_format, GLint x, GLint y,     \
                         GLsizei width, GLsizei height, GLint border))                             \
    X(glCopyTexSubImage2D, (GLenum target, GLint level, GLint x_offset, GLint y_offset, GLint x,   \
                            GLint y, GLsizei width, GLsizei height))

#endif
