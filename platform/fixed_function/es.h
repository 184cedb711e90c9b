/* The OpenGL ES 3.0 calls that the layer draws with, reached through pointers that start()
   loads: on the page WebGL 2's, natively those of the ES context that the tests make. The
   names of one list: X(result type, name without its gl prefix, parameters). */
#ifndef FIXED_FUNCTION_ES_H
#define FIXED_FUNCTION_ES_H

#include <GL/gl.h>

#define ES_CALLS(X)                                                                                \
    X(void, ActiveTexture, (GLenum texture))                                                       \
    X(void, AttachShader, (GLuint program, GLuint shader))                                         \
    X(void, BindBuffer, (GLenum target, GLuint buffer))                                            \
    X(void, BindTexture, (GLenum target, GLuint texture))                                          \
    X(void, BindVertexArray, (GLuint array))                                                       \
    X(void, BlendColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha))                 \
    X(void, BlendFunc, (GLenum source, GLenum destination))                                        \
    X(void, BufferData, (GLenum target, GLsizeiptr size, const void *data, GLenum usage))          \
    X(void, Clear, (GLbitfield mask))                                                              \
    X(void, ClearColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha))                 \
    X(void, ClearDepthf, (GLfloat depth))                                                          \
    X(void, ColorMask, (GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha))          \
    X(void, CompileShader, (GLuint shader))                                                        \
    X(GLuint, CreateProgram, (void))                                                               \
    X(GLuint, CreateShader, (GLenum type))                                                         \
    X(void, CullFace, (GLenum mode))                                                               \
    X(void, DeleteShader, (GLuint shader))                                                         \
    X(void, DeleteTextures, (GLsizei count, const GLuint *textures))                               \
    X(void, DepthFunc, (GLenum function))                                                          \
    X(void, DepthMask, (GLboolean flag))                                                           \
    X(void, Disable, (GLenum capability))                                                          \
    X(void, DrawElements, (GLenum mode, GLsizei count, GLenum type, const void *indices))          \
    X(void, Enable, (GLenum capability))                                                           \
    X(void, EnableVertexAttribArray, (GLuint index))                                               \
    X(void, Finish, (void))                                                                        \
    X(void, Flush, (void))                                                                         \
    X(void, FrontFace, (GLenum mode))                                                              \
    X(void, GenBuffers, (GLsizei count, GLuint *buffers))                                          \
    X(void, GenTextures, (GLsizei count, GLuint *textures))                                        \
    X(void, GenVertexArrays, (GLsizei count, GLuint *arrays))                                      \
    X(void, GenerateMipmap, (GLenum target))                                                       \
    X(GLenum, GetError, (void))                                                                    \
    X(void, GetBooleanv, (GLenum name, GLboolean *values))                                         \
    X(void, GetFloatv, (GLenum name, GLfloat *values))                                             \
    X(void, GetIntegerv, (GLenum name, GLint *values))                                             \
    X(void, GetProgramiv, (GLuint program, GLenum name, GLint *value))                             \
    X(void, GetProgramInfoLog, (GLuint program, GLsizei size, GLsizei *length, GLchar *log))      \
    X(GLint, GetUniformLocation, (GLuint program, const GLchar *name))                             \
    X(void, LinkProgram, (GLuint program))                                                         \
    X(void, PixelStorei, (GLenum name, GLint value))                                               \
    X(void, PolygonOffset, (GLfloat factor, GLfloat units))                                        \
    X(void, ReadPixels, (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,           \
                         GLenum type, void *pixels))                                               \
    X(void, Scissor, (GLint x, GLint y, GLsizei width, GLsizei height))                            \
    X(void, StencilFunc, (GLenum function, GLint reference, GLuint mask))                          \
    X(void, StencilMask, (GLuint mask))                                                            \
    X(void, StencilOp, (GLenum fail, GLenum depth_fail, GLenum pass))                              \
    X(void, ClearStencil, (GLint value))                                                           \
    X(void, ShaderSource, (GLuint shader, GLsizei count, const GLchar *const *text,                \
                           const GLint *length))                                                   \
    X(void, TexImage2D, (GLenum target, GLint level, GLint internal_format, GLsizei width,         \
                         GLsizei height, GLint border, GLenum format, GLenum type,                 \
                         const void *pixels))                                                      \
    X(void, TexParameteri, (GLenum target, GLenum name, GLint value))                              \
    X(void, TexSubImage2D, (GLenum target, GLint level, GLint x, GLint y, GLsizei width,           \
                            GLsizei height, GLenum format, GLenum type, const void *pixels))       \
    X(void, Uniform1f, (GLint location, GLfloat value))                                            \
    X(void, Uniform1i, (GLint location, GLint value))                                              \
    X(void, Uniform4fv, (GLint location, GLsizei count, const GLfloat *values))                    \
    X(void, UniformMatrix4fv, (GLint location, GLsizei count, GLboolean transpose,                 \
                               const GLfloat *values))                                             \
    X(void, UseProgram, (GLuint program))                                                          \
    X(void, VertexAttribPointer, (GLuint index, GLint size, GLenum type, GLboolean normalized,     \
                                  GLsizei stride, const void *offset))                             \
    X(void, Viewport, (GLint x, GLint y, GLsizei width, GLsizei height))

namespace es {

#define ES_DECLARE(type, name, parameters) extern type(APIENTRY *name) parameters;
ES_CALLS(ES_DECLARE)
#undef ES_DECLARE

/* Loads every pointer; false when any is missing. */
bool load(void *(*get_proc_address)(const char *name));

} // namespace es

#endif
