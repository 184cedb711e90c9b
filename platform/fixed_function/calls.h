/* The OpenGL 1.x calls that the fixed-function layer defines, one line each:
   X(result type, name without its gl prefix, parameters, arguments). Every list of them (the
   layer's declarations, the page's gl names, wglGetProcAddress's table, the tests' tables of
   the layer and of desktop OpenGL) is made from this one. */
#ifndef FIXED_FUNCTION_CALLS_H
#define FIXED_FUNCTION_CALLS_H

#define FIXED_FUNCTION_CALLS(X)                                                                    \
    X(void, Begin, (GLenum mode), (mode))                                                          \
    X(void, End, (void), ())                                                                       \
    X(void, Vertex2f, (GLfloat x, GLfloat y), (x, y))                                              \
    X(void, Vertex2i, (GLint x, GLint y), (x, y))                                                  \
    X(void, Vertex3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                \
    X(void, Vertex2fv, (const GLfloat *v), (v))                                                    \
    X(void, Vertex3fv, (const GLfloat *v), (v))                                                    \
    X(void, Color3f, (GLfloat red, GLfloat green, GLfloat blue), (red, green, blue))              \
    X(void, Color4f, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha),                    \
      (red, green, blue, alpha))                                                                   \
    X(void, Color3fv, (const GLfloat *v), (v))                                                     \
    X(void, Color4fv, (const GLfloat *v), (v))                                                     \
    X(void, Color3ub, (GLubyte red, GLubyte green, GLubyte blue), (red, green, blue))             \
    X(void, Color4ub, (GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha),                   \
      (red, green, blue, alpha))                                                                   \
    X(void, Color3ubv, (const GLubyte *v), (v))                                                    \
    X(void, TexCoord2f, (GLfloat s, GLfloat t), (s, t))                                            \
    X(void, Normal3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                \
    X(void, Rectf, (GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2), (x1, y1, x2, y2))             \
    X(void, MatrixMode, (GLenum mode), (mode))                                                     \
    X(void, LoadIdentity, (void), ())                                                              \
    X(void, LoadMatrixf, (const GLfloat *m), (m))                                                  \
    X(void, MultMatrixf, (const GLfloat *m), (m))                                                  \
    X(void, Ortho, (GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble near_z, \
                    GLdouble far_z),                                                               \
      (left, right, bottom, top, near_z, far_z))                                                   \
    X(void, Frustum, (GLdouble left, GLdouble right, GLdouble bottom, GLdouble top,               \
                      GLdouble near_z, GLdouble far_z),                                            \
      (left, right, bottom, top, near_z, far_z))                                                   \
    X(void, Translatef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                              \
    X(void, Rotatef, (GLfloat angle, GLfloat x, GLfloat y, GLfloat z), (angle, x, y, z))           \
    X(void, Scalef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                  \
    X(void, PushMatrix, (void), ())                                                                \
    X(void, PopMatrix, (void), ())                                                                 \
    X(void, Enable, (GLenum capability), (capability))                                             \
    X(void, Disable, (GLenum capability), (capability))                                            \
    X(GLboolean, IsEnabled, (GLenum capability), (capability))                                     \
    X(void, ShadeModel, (GLenum mode), (mode))                                                     \
    X(void, AlphaFunc, (GLenum function, GLclampf reference), (function, reference))              \
    X(void, BlendFunc, (GLenum source, GLenum destination), (source, destination))                 \
    X(void, DepthFunc, (GLenum function), (function))                                              \
    X(void, DepthMask, (GLboolean flag), (flag))                                                   \
    X(void, ColorMask, (GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha),          \
      (red, green, blue, alpha))                                                                   \
    X(void, Viewport, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))    \
    X(void, Scissor, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))     \
    X(void, ClearColor, (GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha),             \
      (red, green, blue, alpha))                                                                   \
    X(void, ClearDepth, (GLclampd depth), (depth))                                                 \
    X(void, Clear, (GLbitfield mask), (mask))                                                      \
    X(void, GenTextures, (GLsizei count, GLuint *textures), (count, textures))                     \
    X(void, DeleteTextures, (GLsizei count, const GLuint *textures), (count, textures))            \
    X(void, BindTexture, (GLenum target, GLuint texture), (target, texture))                       \
    X(void, TexParameteri, (GLenum target, GLenum name, GLint value), (target, name, value))       \
    X(void, TexImage2D, (GLenum target, GLint level, GLint internal_format, GLsizei width,         \
                         GLsizei height, GLint border, GLenum format, GLenum type,                 \
                         const GLvoid *pixels),                                                    \
      (target, level, internal_format, width, height, border, format, type, pixels))               \
    X(void, TexEnvi, (GLenum target, GLenum name, GLint value), (target, name, value))             \
    X(void, TexEnvfv, (GLenum target, GLenum name, const GLfloat *values), (target, name, values)) \
    X(void, PixelStorei, (GLenum name, GLint value), (name, value))                               \
    X(void, ReadPixels, (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,           \
                         GLenum type, GLvoid *pixels),                                             \
      (x, y, width, height, format, type, pixels))                                                 \
    X(void, StencilFunc, (GLenum function, GLint reference, GLuint mask),                          \
      (function, reference, mask))                                                                 \
    X(void, StencilOp, (GLenum fail, GLenum depth_fail, GLenum pass), (fail, depth_fail, pass))    \
    X(void, StencilMask, (GLuint mask), (mask))                                                    \
    X(void, ClearStencil, (GLint value), (value))                                                  \
    X(void, GetIntegerv, (GLenum name, GLint *values), (name, values))                             \
    X(void, GetFloatv, (GLenum name, GLfloat *values), (name, values))                             \
    X(void, GetDoublev, (GLenum name, GLdouble *values), (name, values))                           \
    X(void, GetBooleanv, (GLenum name, GLboolean *values), (name, values))                         \
    X(GLenum, GetError, (void), ())                                                                \
    X(void, Flush, (void), ())                                                                     \
    X(void, Finish, (void), ())

#endif
