/* The OpenGL ES 3.0 calls that the layer draws with, reached through pointers that start()
   loads: on the page WebGL 2's, natively those of the ES context that the tests make. The
   names of one list: X(result type, name without its gl prefix, parameters). */
#ifndef FIXED_FUNCTION_ES_H
#define FIXED_FUNCTION_ES_H

#include <GL/gl.h>

// The X-macro list of ES calls: each entry is X(result type, name, parameter list). The parameter
// list sits in its own parentheses so that its commas stay inside one macro argument, and
// ES_DECLARE below pastes it straight after the pointer's name. The list takes three arguments and
// no argument list, so a macro written for FIXED_FUNCTION_CALLS, which takes four, cannot be
// passed to it. Each line but the last ends in a backslash, so a new entry after Viewport needs
// one added there. Parameter names are never used by ES_DECLARE's expansion; they only document
// the call.
#define ES_CALLS(X)                                                                                \
    X(void, ActiveTexture, (GLenum texture))                                                       \
    X(void, AttachShader, (GLuint program, GLuint shader))                                         \
    X(void, BindAttribLocation, (GLuint program, GLuint index, const GLchar *name))                \
    X(void, BindBuffer, (GLenum target, GLuint buffer))                                            \
    X(void, BindFramebuffer, (GLenum target, GLuint framebuffer))                                  \
    X(void, BindRenderbuffer, (GLenum target, GLuint renderbuffer))                                \
    X(void, BindTexture, (GLenum target, GLuint texture))                                          \
    X(void, BindVertexArray, (GLuint array))                                                       \
    X(void, BlendColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha))                 \
    X(void, BlitFramebuffer, (GLint x0, GLint y0, GLint x1, GLint y1, GLint to_x0, GLint to_y0,     \
                              GLint to_x1, GLint to_y1, GLbitfield mask, GLenum filter))           \
    X(void, BlendEquationSeparate, (GLenum rgb, GLenum alpha))                                     \
    X(void, BlendFuncSeparate, (GLenum source_rgb, GLenum destination_rgb, GLenum source_alpha,    \
                                GLenum destination_alpha))                                         \
    X(void, BeginQuery, (GLenum target, GLuint query))                                             \
    X(void, BufferData, (GLenum target, GLsizeiptr size, const void *data, GLenum usage))          \
    X(GLenum, CheckFramebufferStatus, (GLenum target))                                             \
    X(void, Clear, (GLbitfield mask))                                                              \
    X(void, ClearColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha))                 \
    X(void, ClearDepthf, (GLfloat depth))                                                          \
    X(void, ColorMask, (GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha))          \
    X(void, CompileShader, (GLuint shader))                                                        \
    X(GLuint, CreateProgram, (void))                                                               \
    X(GLuint, CreateShader, (GLenum type))                                                         \
    X(void, DeleteFramebuffers, (GLsizei count, const GLuint *framebuffers))                       \
    X(void, DeleteRenderbuffers, (GLsizei count, const GLuint *renderbuffers))                     \
    X(void, DeleteProgram, (GLuint program))                                                       \
    X(void, CullFace, (GLenum mode))                                                               \
    X(void, DeleteShader, (GLuint shader))                                                         \
    X(void, DeleteTextures, (GLsizei count, const GLuint *textures))                               \
    X(void, DepthFunc, (GLenum function))                                                          \
    X(void, DepthRangef, (GLfloat near_z, GLfloat far_z))                                          \
    X(void, DrawBuffers, (GLsizei count, const GLenum *buffers))                                   \
    X(void, DepthMask, (GLboolean flag))                                                           \
    X(void, DetachShader, (GLuint program, GLuint shader))                                         \
    X(void, Disable, (GLenum capability))                                                          \
    X(void, DisableVertexAttribArray, (GLuint index))                                              \
    X(void, DrawElements, (GLenum mode, GLsizei count, GLenum type, const void *indices))          \
    X(void, Enable, (GLenum capability))                                                           \
    X(void, EnableVertexAttribArray, (GLuint index))                                               \
    X(void, Finish, (void))                                                                        \
    X(void, Flush, (void))                                                                         \
    X(void, FramebufferRenderbuffer, (GLenum target, GLenum attachment, GLenum renderbuffer_target, \
                                      GLuint renderbuffer))                                        \
    X(void, FramebufferTexture2D, (GLenum target, GLenum attachment, GLenum texture_target,        \
                                   GLuint texture, GLint level))                                   \
    X(void, FrontFace, (GLenum mode))                                                              \
    X(void, GenBuffers, (GLsizei count, GLuint *buffers))                                          \
    X(void, GenFramebuffers, (GLsizei count, GLuint *framebuffers))                                \
    X(void, GenRenderbuffers, (GLsizei count, GLuint *renderbuffers))                              \
    X(void, GenTextures, (GLsizei count, GLuint *textures))                                        \
    X(void, GenVertexArrays, (GLsizei count, GLuint *arrays))                                      \
    X(void, GenerateMipmap, (GLenum target))                                                       \
    X(void, GetActiveAttrib, (GLuint program, GLuint index, GLsizei size, GLsizei *length,         \
                              GLint *count, GLenum *type, GLchar *name))                           \
    X(void, GetActiveUniform, (GLuint program, GLuint index, GLsizei size, GLsizei *length,        \
                               GLint *count, GLenum *type, GLchar *name))                          \
    X(void, GetAttachedShaders, (GLuint program, GLsizei size, GLsizei *count, GLuint *shaders))   \
    X(GLint, GetAttribLocation, (GLuint program, const GLchar *name))                              \
    X(GLenum, GetError, (void))                                                                    \
    X(void, GetBooleanv, (GLenum name, GLboolean *values))                                         \
    X(void, GetFloatv, (GLenum name, GLfloat *values))                                             \
    X(void, GetIntegerv, (GLenum name, GLint *values))                                             \
    X(void, GetFramebufferAttachmentParameteriv, (GLenum target, GLenum attachment, GLenum name,   \
                                                  GLint *value))                                   \
    X(void, GetRenderbufferParameteriv, (GLenum target, GLenum name, GLint *value))                \
    X(void, GetProgramiv, (GLuint program, GLenum name, GLint *value))                             \
    X(void, GetProgramInfoLog, (GLuint program, GLsizei size, GLsizei *length, GLchar *log))      \
    X(void, GetShaderInfoLog, (GLuint shader, GLsizei size, GLsizei *length, GLchar *log))         \
    X(void, GetShaderiv, (GLuint shader, GLenum name, GLint *value))                               \
    X(void, GetUniformfv, (GLuint program, GLint location, GLfloat *values))                       \
    X(void, GetUniformiv, (GLuint program, GLint location, GLint *values))                         \
    X(GLint, GetUniformLocation, (GLuint program, const GLchar *name))                             \
    X(void, Hint, (GLenum target, GLenum mode))                                                    \
    X(GLboolean, IsFramebuffer, (GLuint framebuffer))                                              \
    X(GLboolean, IsProgram, (GLuint program))                                                      \
    X(GLboolean, IsRenderbuffer, (GLuint renderbuffer))                                            \
    X(GLboolean, IsShader, (GLuint shader))                                                        \
    X(void, LinkProgram, (GLuint program))                                                         \
    X(void, PixelStorei, (GLenum name, GLint value))                                               \
    X(void, PolygonOffset, (GLfloat factor, GLfloat units))                                        \
    X(void, ReadBuffer, (GLenum buffer))                                                           \
    X(void, ReadPixels, (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,           \
                         GLenum type, void *pixels))                                               \
    X(void, RenderbufferStorage, (GLenum target, GLenum format, GLsizei width, GLsizei height))    \
    X(void, RenderbufferStorageMultisample, (GLenum target, GLsizei samples, GLenum format,        \
                                             GLsizei width, GLsizei height))                       \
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
    X(void, SampleCoverage, (GLfloat value, GLboolean invert))                                     \
    X(void, StencilFuncSeparate, (GLenum face, GLenum function, GLint reference, GLuint mask))      \
    X(void, StencilOpSeparate, (GLenum face, GLenum fail, GLenum depth_fail, GLenum pass))         \
    X(void, StencilMaskSeparate, (GLenum face, GLuint mask))                                       \
    X(void, UniformMatrix2x3fv, (GLint location, GLsizei count, GLboolean transpose,               \
                                 const GLfloat *values))                                           \
    X(void, UniformMatrix2x4fv, (GLint location, GLsizei count, GLboolean transpose,               \
                                 const GLfloat *values))                                           \
    X(void, UniformMatrix3x2fv, (GLint location, GLsizei count, GLboolean transpose,               \
                                 const GLfloat *values))                                           \
    X(void, UniformMatrix3x4fv, (GLint location, GLsizei count, GLboolean transpose,               \
                                 const GLfloat *values))                                           \
    X(void, UniformMatrix4x2fv, (GLint location, GLsizei count, GLboolean transpose,               \
                                 const GLfloat *values))                                           \
    X(void, UniformMatrix4x3fv, (GLint location, GLsizei count, GLboolean transpose,               \
                                 const GLfloat *values))                                           \
    X(void, GenQueries, (GLsizei count, GLuint *queries))                                          \
    X(void, DeleteQueries, (GLsizei count, const GLuint *queries))                                 \
    X(GLboolean, IsQuery, (GLuint query))                                                          \
    X(void, EndQuery, (GLenum target))                                                             \
    X(void, GetQueryObjectuiv, (GLuint query, GLenum name, GLuint *value))                         \
    X(void, Uniform1f, (GLint location, GLfloat value))                                            \
    X(void, Uniform1fv, (GLint location, GLsizei count, const GLfloat *values))                    \
    X(void, Uniform1i, (GLint location, GLint value))                                              \
    X(void, Uniform1iv, (GLint location, GLsizei count, const GLint *values))                      \
    X(void, Uniform2f, (GLint location, GLfloat v0, GLfloat v1))                                   \
    X(void, Uniform2fv, (GLint location, GLsizei count, const GLfloat *values))                    \
    X(void, Uniform2i, (GLint location, GLint v0, GLint v1))                                       \
    X(void, Uniform2iv, (GLint location, GLsizei count, const GLint *values))                      \
    X(void, Uniform3f, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2))                       \
    X(void, Uniform3fv, (GLint location, GLsizei count, const GLfloat *values))                    \
    X(void, Uniform3i, (GLint location, GLint v0, GLint v1, GLint v2))                             \
    X(void, Uniform3iv, (GLint location, GLsizei count, const GLint *values))                      \
    X(void, Uniform4f, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3))           \
    X(void, Uniform4fv, (GLint location, GLsizei count, const GLfloat *values))                    \
    X(void, Uniform4i, (GLint location, GLint v0, GLint v1, GLint v2, GLint v3))                   \
    X(void, Uniform4iv, (GLint location, GLsizei count, const GLint *values))                      \
    X(void, UniformMatrix2fv, (GLint location, GLsizei count, GLboolean transpose,                 \
                               const GLfloat *values))                                             \
    X(void, UniformMatrix3fv, (GLint location, GLsizei count, GLboolean transpose,                 \
                               const GLfloat *values))                                             \
    X(void, UniformMatrix4fv, (GLint location, GLsizei count, GLboolean transpose,                 \
                               const GLfloat *values))                                             \
    X(void, UseProgram, (GLuint program))                                                          \
    X(void, ValidateProgram, (GLuint program))                                                     \
    X(void, VertexAttribPointer, (GLuint index, GLint size, GLenum type, GLboolean normalized,     \
                                  GLsizei stride, const void *offset))                             \
    X(void, Viewport, (GLint x, GLint y, GLsizei width, GLsizei height))

namespace es {

// Turns one entry into the declaration of a pointer to a function with OpenGL's calling
// convention. For example, X(void, Flush, (void)) becomes extern void(APIENTRY *Flush)(void);.
// X(GLenum, GetError, (void)) becomes extern GLenum(APIENTRY *GetError)(void);. Each pointer is
// declared extern here, so a program that reads or sets it must also define it exactly once. The
// parentheses around APIENTRY *name are needed: without them the result type would bind to a
// pointer and the entry would declare a function instead.
#define ES_DECLARE(type, name, parameters) extern type(APIENTRY *name) parameters;
// The expansion happens inside namespace es, so es::ActiveTexture, es::GetError and the rest are
// pointers apart from the layer's own calls of the same names in fixed_function. Layer code that
// means ES's call must write es::. The ES_DECLARE macro is undefined right after this line, so it
// cannot clash with a macro of that name elsewhere.
ES_CALLS(ES_DECLARE)
#undef ES_DECLARE

/* Loads every pointer; false when any is missing. */
bool load(void *(*get_proc_address)(const char *name));

} // namespace es

#endif
