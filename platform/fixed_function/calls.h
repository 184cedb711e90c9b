/* The OpenGL 1.x calls that the fixed-function layer defines, one line each:
   X(result type, name without its gl prefix, parameters, arguments). Every list of them (the
   layer's declarations, the page's gl names, wglGetProcAddress's table, the tests' tables of
   the layer and of desktop OpenGL) is made from this one. */
#ifndef FIXED_FUNCTION_CALLS_H
#define FIXED_FUNCTION_CALLS_H

/* The calls that give a vertex, its colour, normal and texture coordinates, and the raster
   position, in each of OpenGL's forms: a count of values and a type, each letter of the name
   (glVertex3s, glColor4ub), and the same through a pointer to the values (glVertex3sv). The
   list is F(X, name, count, letter, type) for each, which FIXED_FUNCTION_FORM turns into the
   two lines X of the list of calls; forms.cpp makes their definitions from it alike. Those of
   a texture unit's coordinates and of a generic attribute take the unit or the attribute's
   index first: FIXED_FUNCTION_LED_FORMS, for FIXED_FUNCTION_LED_FORM. */
#define FIXED_FUNCTION_FORMS(F, X)                                                                 \
    FIXED_FUNCTION_SIFD(F, X, Vertex, 2) FIXED_FUNCTION_SIFD(F, X, Vertex, 3)                      \
    FIXED_FUNCTION_SIFD(F, X, Vertex, 4)                                                           \
    FIXED_FUNCTION_SIFD(F, X, Color, 3) FIXED_FUNCTION_BUUU(F, X, Color, 3)                        \
    FIXED_FUNCTION_SIFD(F, X, Color, 4) FIXED_FUNCTION_BUUU(F, X, Color, 4)                        \
    FIXED_FUNCTION_SIFD(F, X, Normal, 3) F(X, Normal, 3, b, GLbyte)                                \
    FIXED_FUNCTION_SIFD(F, X, TexCoord, 1) FIXED_FUNCTION_SIFD(F, X, TexCoord, 2)                  \
    FIXED_FUNCTION_SIFD(F, X, TexCoord, 3) FIXED_FUNCTION_SIFD(F, X, TexCoord, 4)                  \
    FIXED_FUNCTION_SIFD(F, X, RasterPos, 2) FIXED_FUNCTION_SIFD(F, X, RasterPos, 3)                \
    FIXED_FUNCTION_SIFD(F, X, RasterPos, 4)                                                       \
    FIXED_FUNCTION_SIFD(F, X, WindowPos, 2) FIXED_FUNCTION_SIFD(F, X, WindowPos, 3)
/* Passed FIXED_FUNCTION_LED_FORM, MultiTexCoord makes 16 entries (counts 1 to 4, types s, i, f, d)
   and VertexAttrib makes 12 (s, f, d only). That is 28 entries in all; each makes two lines of X,
   so 56 calls. */
#define FIXED_FUNCTION_LED_FORMS(F, X)                                                             \
    FIXED_FUNCTION_SIFD(F, X, MultiTexCoord, 1) FIXED_FUNCTION_SIFD(F, X, MultiTexCoord, 2)        \
    FIXED_FUNCTION_SIFD(F, X, MultiTexCoord, 3) FIXED_FUNCTION_SIFD(F, X, MultiTexCoord, 4)        \
    FIXED_FUNCTION_SFD(F, X, VertexAttrib, 1) FIXED_FUNCTION_SFD(F, X, VertexAttrib, 2)            \
    FIXED_FUNCTION_SFD(F, X, VertexAttrib, 3) FIXED_FUNCTION_SFD(F, X, VertexAttrib, 4)
/* The types that every such call takes, and those that colours take besides. */
#define FIXED_FUNCTION_SIFD(F, X, name, count)                                                     \
    F(X, name, count, s, GLshort) F(X, name, count, i, GLint) F(X, name, count, f, GLfloat)        \
    F(X, name, count, d, GLdouble)
/* The secondary colour's forms, which the layer takes and does nothing with. */
#define FIXED_FUNCTION_SECONDARY_COLOURS(F, X)                                                     \
    FIXED_FUNCTION_SIFD(F, X, SecondaryColor, 3) FIXED_FUNCTION_BUUU(F, X, SecondaryColor, 3)
/* The three types without GLint. In this header only VertexAttrib's forms use it, so no
   VertexAttrib1i or its like is made here. */
#define FIXED_FUNCTION_SFD(F, X, name, count)                                                      \
    F(X, name, count, s, GLshort) F(X, name, count, f, GLfloat) F(X, name, count, d, GLdouble)
/* Byte, unsigned byte, unsigned short and unsigned int. Beside FIXED_FUNCTION_SIFD they give
   Color3 and Color4 eight types each (b, s, i, f, d, ub, us, ui), so 16 calls per count once each
   F makes its two X lines. */
#define FIXED_FUNCTION_BUUU(F, X, name, count)                                                     \
    F(X, name, count, b, GLbyte) F(X, name, count, ub, GLubyte) F(X, name, count, us, GLushort)    \
    F(X, name, count, ui, GLuint)

/* Token pasting builds both names from one entry. F(X, Vertex, 3, f, GLfloat) becomes X(void,
   Vertex3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z)) and X(void, Vertex3fv, (const GLfloat
   *v), (v)). The count also picks FIXED_FUNCTION_PARAMETERS_ and FIXED_FUNCTION_ARGUMENTS_ by
   pasting, so it must be 1 to 4, the counts that have macros below. */
#define FIXED_FUNCTION_FORM(X, name, count, letter, type)                                          \
    X(void, name##count##letter, FIXED_FUNCTION_PARAMETERS_##count(type),                          \
      (FIXED_FUNCTION_ARGUMENTS_##count))                                                          \
    X(void, name##count##letter##v, (const type *v), (v))
/* Each makes its own parenthesised list, so X receives it as one macro argument whose commas sit
   inside parentheses. The names x, y, z and w are the ones the matching FIXED_FUNCTION_ARGUMENTS_
   line forwards. */
#define FIXED_FUNCTION_PARAMETERS_1(type) (type x)
#define FIXED_FUNCTION_PARAMETERS_2(type) (type x, type y)
#define FIXED_FUNCTION_PARAMETERS_3(type) (type x, type y, type z)
#define FIXED_FUNCTION_PARAMETERS_4(type) (type x, type y, type z, type w)
/* Left bare, without parentheses, so FIXED_FUNCTION_FORM can wrap them alone and
   FIXED_FUNCTION_LED_FORM can put the lead argument before them inside the same parentheses: in
   MultiTexCoord2s, FIXED_FUNCTION_ARGUMENTS_2 gives (unit, x, y). */
#define FIXED_FUNCTION_ARGUMENTS_1 x
#define FIXED_FUNCTION_ARGUMENTS_2 x, y
#define FIXED_FUNCTION_ARGUMENTS_3 x, y, z
#define FIXED_FUNCTION_ARGUMENTS_4 x, y, z, w

/* Works as FIXED_FUNCTION_FORM does, with the lead parameter and argument pasted from the name.
   F(X, VertexAttrib, 3, s, GLshort) becomes X(void, VertexAttrib3s, (GLuint index, GLshort x,
   GLshort y, GLshort z), (index, x, y, z)) and X(void, VertexAttrib3sv, (GLuint index, const
   GLshort *v), (index, v)). A name works here only if it has both a FIXED_FUNCTION_LEAD_ and a
   FIXED_FUNCTION_LEAD_ARGUMENT_ macro, and only MultiTexCoord and VertexAttrib have them. */
#define FIXED_FUNCTION_LED_FORM(X, name, count, letter, type)                                      \
    X(void, name##count##letter,                                                                   \
      FIXED_FUNCTION_LED_PARAMETERS_##count(FIXED_FUNCTION_LEAD_##name, type),                     \
      (FIXED_FUNCTION_LEAD_ARGUMENT_##name, FIXED_FUNCTION_ARGUMENTS_##count))                     \
    X(void, name##count##letter##v, (FIXED_FUNCTION_LEAD_##name, const type *v),                   \
      (FIXED_FUNCTION_LEAD_ARGUMENT_##name, v))
/* The unit is a GLenum, the same kind of value ActiveTexture takes, such as GL_TEXTURE0 + 1. */
#define FIXED_FUNCTION_LEAD_MultiTexCoord GLenum unit
/* A generic attribute's index is a plain GLuint, the same type VertexAttribPointer and
   EnableVertexAttribArray take in the list below. */
#define FIXED_FUNCTION_LEAD_VertexAttrib GLuint index
/* Each argument name must equal the parameter name in the matching FIXED_FUNCTION_LEAD_ above,
   since the argument list made from it forwards by name. */
#define FIXED_FUNCTION_LEAD_ARGUMENT_MultiTexCoord unit
#define FIXED_FUNCTION_LEAD_ARGUMENT_VertexAttrib index
/* The lead comes in as a whole parameter declaration, such as GLenum unit, and goes first, before
   the count's values. */
#define FIXED_FUNCTION_LED_PARAMETERS_1(lead, type) (lead, type x)
#define FIXED_FUNCTION_LED_PARAMETERS_2(lead, type) (lead, type x, type y)
#define FIXED_FUNCTION_LED_PARAMETERS_3(lead, type) (lead, type x, type y, type z)
#define FIXED_FUNCTION_LED_PARAMETERS_4(lead, type) (lead, type x, type y, type z, type w)

/* A generic attribute's four values through a pointer to other types, as they are or mapped as
   colours are (N), and four unsigned bytes mapped so. */
#define FIXED_FUNCTION_ATTRIBUTE_VECTORS(A, X)                                                     \
    A(X, 4bv, GLbyte, false) A(X, 4iv, GLint, false) A(X, 4ubv, GLubyte, false)                    \
    A(X, 4usv, GLushort, false) A(X, 4uiv, GLuint, false) A(X, 4Nbv, GLbyte, true)                 \
    A(X, 4Nsv, GLshort, true) A(X, 4Niv, GLint, true) A(X, 4Nubv, GLubyte, true)                   \
    A(X, 4Nusv, GLushort, true) A(X, 4Nuiv, GLuint, true)
/* form already holds the count, the N and the v, so VertexAttrib##form turns 4Nubv into
   VertexAttrib4Nubv. normalised is true for each form with N in it; the line made here takes only
   form and type from the entry. */
#define FIXED_FUNCTION_ATTRIBUTE_VECTOR(X, form, type, normalised)                                 \
    X(void, VertexAttrib##form, (GLuint index, const type *v), (index, v))

/* OpenGL 2.1's matrices of other shapes than square ones. */
#define FIXED_FUNCTION_UNIFORM_MATRIX(X, shape)                                                    \
    X(void, UniformMatrix##shape##fv, (GLint location, GLsizei count, GLboolean transpose,         \
                                       const GLfloat *values),                                     \
      (location, count, transpose, values))

/* glRect's forms alike, R(X, letter, type): two corners, or pointers to them. */
#define FIXED_FUNCTION_RECTS(R, X)                                                                 \
    R(X, s, GLshort) R(X, i, GLint) R(X, f, GLfloat) R(X, d, GLdouble)
/* Four types with two lines each give eight calls: Rectf(x1, y1, x2, y2) and Rectfv(v1, v2), and
   the same for s, i and d. */
#define FIXED_FUNCTION_RECT(X, letter, type)                                                       \
    X(void, Rect##letter, (type x1, type y1, type x2, type y2), (x1, y1, x2, y2))                  \
    X(void, Rect##letter##v, (const type *v1, const type *v2), (v1, v2))

#define FIXED_FUNCTION_CALLS(X)                                                                    \
    X(void, Begin, (GLenum mode), (mode))                                                          \
    X(void, End, (void), ())                                                                       \
    FIXED_FUNCTION_FORMS(FIXED_FUNCTION_FORM, X)                                                   \
    FIXED_FUNCTION_LED_FORMS(FIXED_FUNCTION_LED_FORM, X)                                           \
    FIXED_FUNCTION_ATTRIBUTE_VECTORS(FIXED_FUNCTION_ATTRIBUTE_VECTOR, X)                           \
    X(void, VertexAttrib4Nub, (GLuint index, GLubyte x, GLubyte y, GLubyte z, GLubyte w),          \
      (index, x, y, z, w))                                                                         \
    FIXED_FUNCTION_RECTS(FIXED_FUNCTION_RECT, X)                                                   \
    /* Lights, materials, fog. */                                                                  \
    X(void, Lightfv, (GLenum light, GLenum name, const GLfloat *values), (light, name, values))    \
    X(void, Lightf, (GLenum light, GLenum name, GLfloat value), (light, name, value))              \
    X(void, Lighti, (GLenum light, GLenum name, GLint value), (light, name, value))                \
    X(void, Materialfv, (GLenum face, GLenum name, const GLfloat *values), (face, name, values))   \
    X(void, Materialf, (GLenum face, GLenum name, GLfloat value), (face, name, value))             \
    X(void, ColorMaterial, (GLenum face, GLenum mode), (face, mode))                               \
    X(void, LightModelfv, (GLenum name, const GLfloat *values), (name, values))                    \
    X(void, LightModeli, (GLenum name, GLint value), (name, value))                                \
    X(void, Fogf, (GLenum name, GLfloat value), (name, value))                                     \
    X(void, Fogi, (GLenum name, GLint value), (name, value))                                       \
    X(void, Fogfv, (GLenum name, const GLfloat *values), (name, values))                           \
    X(void, Lightiv, (GLenum light, GLenum name, const GLint *values), (light, name, values))      \
    X(void, Materiali, (GLenum face, GLenum name, GLint value), (face, name, value))               \
    X(void, Materialiv, (GLenum face, GLenum name, const GLint *values), (face, name, values))     \
    X(void, LightModelf, (GLenum name, GLfloat value), (name, value))                              \
    X(void, LightModeliv, (GLenum name, const GLint *values), (name, values))                      \
    X(void, Fogiv, (GLenum name, const GLint *values), (name, values))                             \
    X(void, GetLightfv, (GLenum light, GLenum name, GLfloat *values), (light, name, values))       \
    X(void, GetLightiv, (GLenum light, GLenum name, GLint *values), (light, name, values))         \
    X(void, GetMaterialfv, (GLenum face, GLenum name, GLfloat *values), (face, name, values))      \
    X(void, GetMaterialiv, (GLenum face, GLenum name, GLint *values), (face, name, values))        \
    /* Rasterisation: points, wide lines, polygon modes and offset, faces, user clip planes. */   \
    X(void, PointSize, (GLfloat size), (size))                                                     \
    X(void, LineWidth, (GLfloat width), (width))                                                   \
    X(void, PolygonMode, (GLenum face, GLenum mode), (face, mode))                                 \
    X(void, PolygonOffset, (GLfloat factor, GLfloat units), (factor, units))                       \
    X(void, CullFace, (GLenum mode), (mode))                                                       \
    X(void, FrontFace, (GLenum mode), (mode))                                                      \
    X(void, ClipPlane, (GLenum plane, const GLdouble *equation), (plane, equation))                \
    X(void, GetClipPlane, (GLenum plane, GLdouble *equation), (plane, equation))                   \
    X(void, MatrixMode, (GLenum mode), (mode))                                                     \
    X(void, LoadIdentity, (void), ())                                                              \
    X(void, LoadMatrixf, (const GLfloat *m), (m))                                                  \
    X(void, MultMatrixf, (const GLfloat *m), (m))                                                  \
    X(void, LoadTransposeMatrixf, (const GLfloat *m), (m))                                         \
    X(void, LoadTransposeMatrixd, (const GLdouble *m), (m))                                        \
    X(void, MultTransposeMatrixf, (const GLfloat *m), (m))                                         \
    X(void, MultTransposeMatrixd, (const GLdouble *m), (m))                                        \
    X(void, Ortho, (GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble near_z, \
                    GLdouble far_z),                                                               \
      (left, right, bottom, top, near_z, far_z))                                                   \
    X(void, Frustum, (GLdouble left, GLdouble right, GLdouble bottom, GLdouble top,               \
                      GLdouble near_z, GLdouble far_z),                                            \
      (left, right, bottom, top, near_z, far_z))                                                   \
    X(void, Translatef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                              \
    X(void, Rotatef, (GLfloat angle, GLfloat x, GLfloat y, GLfloat z), (angle, x, y, z))           \
    X(void, Scalef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                  \
    X(void, LoadMatrixd, (const GLdouble *m), (m))                                                 \
    X(void, MultMatrixd, (const GLdouble *m), (m))                                                 \
    X(void, Translated, (GLdouble x, GLdouble y, GLdouble z), (x, y, z))                           \
    X(void, Rotated, (GLdouble angle, GLdouble x, GLdouble y, GLdouble z), (angle, x, y, z))       \
    X(void, Scaled, (GLdouble x, GLdouble y, GLdouble z), (x, y, z))                               \
    X(void, PushMatrix, (void), ())                                                                \
    X(void, PopMatrix, (void), ())                                                                 \
    X(void, Enable, (GLenum capability), (capability))                                             \
    X(void, Disable, (GLenum capability), (capability))                                            \
    X(GLboolean, IsEnabled, (GLenum capability), (capability))                                     \
    X(void, ShadeModel, (GLenum mode), (mode))                                                     \
    X(void, AlphaFunc, (GLenum function, GLclampf reference), (function, reference))              \
    X(void, BlendFunc, (GLenum source, GLenum destination), (source, destination))                 \
    X(void, BlendColor, (GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha),             \
      (red, green, blue, alpha))                                                                   \
    X(void, BlendFuncSeparate, (GLenum source_rgb, GLenum destination_rgb, GLenum source_alpha,    \
                                GLenum destination_alpha),                                         \
      (source_rgb, destination_rgb, source_alpha, destination_alpha))                              \
    X(void, BlendEquation, (GLenum equation), (equation))                                          \
    X(void, BlendEquationSeparate, (GLenum rgb, GLenum alpha), (rgb, alpha))                       \
    X(void, SampleCoverage, (GLclampf value, GLboolean invert), (value, invert))                   \
    X(void, DepthFunc, (GLenum function), (function))                                              \
    X(void, DepthMask, (GLboolean flag), (flag))                                                   \
    X(void, ColorMask, (GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha),          \
      (red, green, blue, alpha))                                                                   \
    X(void, Viewport, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))    \
    X(void, Scissor, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))     \
    X(void, DepthRange, (GLclampd near_z, GLclampd far_z), (near_z, far_z))                        \
    X(void, DrawBuffer, (GLenum mode), (mode))                                                     \
    X(void, ReadBuffer, (GLenum mode), (mode))                                                     \
    X(void, ClearColor, (GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha),             \
      (red, green, blue, alpha))                                                                   \
    X(void, ClearDepth, (GLclampd depth), (depth))                                                 \
    X(void, Clear, (GLbitfield mask), (mask))                                                      \
    X(void, GenTextures, (GLsizei count, GLuint *textures), (count, textures))                     \
    X(void, DeleteTextures, (GLsizei count, const GLuint *textures), (count, textures))            \
    X(void, BindTexture, (GLenum target, GLuint texture), (target, texture))                       \
    X(void, TexParameteri, (GLenum target, GLenum name, GLint value), (target, name, value))       \
    X(void, TexParameterf, (GLenum target, GLenum name, GLfloat value), (target, name, value))     \
    X(void, TexParameterfv, (GLenum target, GLenum name, const GLfloat *values),                   \
      (target, name, values))                                                                      \
    X(void, TexParameteriv, (GLenum target, GLenum name, const GLint *values),                     \
      (target, name, values))                                                                      \
    X(void, GetTexParameterfv, (GLenum target, GLenum name, GLfloat *values),                      \
      (target, name, values))                                                                      \
    X(void, GetTexParameteriv, (GLenum target, GLenum name, GLint *values),                        \
      (target, name, values))                                                                      \
    X(void, GetTexLevelParameterfv, (GLenum target, GLint level, GLenum name, GLfloat *value),     \
      (target, level, name, value))                                                                \
    X(void, GetTexLevelParameteriv, (GLenum target, GLint level, GLenum name, GLint *value),       \
      (target, level, name, value))                                                                \
    X(GLboolean, IsTexture, (GLuint texture), (texture))                                           \
    X(GLboolean, AreTexturesResident, (GLsizei count, const GLuint *textures,                      \
                                       GLboolean *residences),                                     \
      (count, textures, residences))                                                               \
    X(void, PrioritizeTextures, (GLsizei count, const GLuint *textures,                            \
                                 const GLclampf *priorities),                                      \
      (count, textures, priorities))                                                               \
    X(void, GetTexImage, (GLenum target, GLint level, GLenum format, GLenum type,                  \
                          GLvoid *pixels),                                                         \
      (target, level, format, type, pixels))                                                       \
    X(void, TexImage2D, (GLenum target, GLint level, GLint internal_format, GLsizei width,         \
                         GLsizei height, GLint border, GLenum format, GLenum type,                 \
                         const GLvoid *pixels),                                                    \
      (target, level, internal_format, width, height, border, format, type, pixels))               \
    X(void, TexSubImage2D, (GLenum target, GLint level, GLint x, GLint y, GLsizei width,           \
                            GLsizei height, GLenum format, GLenum type, const GLvoid *pixels),     \
      (target, level, x, y, width, height, format, type, pixels))                                  \
    X(void, CopyTexImage2D, (GLenum target, GLint level, GLenum internal_format, GLint x, GLint y, \
                             GLsizei width, GLsizei height, GLint border),                         \
      (target, level, internal_format, x, y, width, height, border))                               \
    X(void, CopyTexSubImage2D, (GLenum target, GLint level, GLint x_offset, GLint y_offset,        \
                                GLint x, GLint y, GLsizei width, GLsizei height),                  \
      (target, level, x_offset, y_offset, x, y, width, height))                                    \
    /* 1D textures, which the layer keeps as 2D textures one texel high. */                        \
    X(void, TexImage1D, (GLenum target, GLint level, GLint internal_format, GLsizei width,         \
                         GLint border, GLenum format, GLenum type, const GLvoid *pixels),          \
      (target, level, internal_format, width, border, format, type, pixels))                       \
    X(void, TexSubImage1D, (GLenum target, GLint level, GLint x, GLsizei width, GLenum format,     \
                            GLenum type, const GLvoid *pixels),                                    \
      (target, level, x, width, format, type, pixels))                                             \
    X(void, CopyTexImage1D, (GLenum target, GLint level, GLenum internal_format, GLint x, GLint y, \
                             GLsizei width, GLint border),                                         \
      (target, level, internal_format, x, y, width, border))                                       \
    X(void, CopyTexSubImage1D, (GLenum target, GLint level, GLint x_offset, GLint x, GLint y,      \
                                GLsizei width),                                                    \
      (target, level, x_offset, x, y, width))                                                      \
    X(void, ActiveTexture, (GLenum unit), (unit))                                                  \
    X(void, ClientActiveTexture, (GLenum unit), (unit))                                            \
    X(void, TexEnvi, (GLenum target, GLenum name, GLint value), (target, name, value))             \
    X(void, TexEnvf, (GLenum target, GLenum name, GLfloat value), (target, name, value))           \
    X(void, TexEnvfv, (GLenum target, GLenum name, const GLfloat *values), (target, name, values)) \
    X(void, TexGeni, (GLenum coordinate, GLenum name, GLint value), (coordinate, name, value))     \
    X(void, TexGenf, (GLenum coordinate, GLenum name, GLfloat value), (coordinate, name, value))   \
    X(void, TexGenfv, (GLenum coordinate, GLenum name, const GLfloat *values),                     \
      (coordinate, name, values))                                                                  \
    X(void, TexEnviv, (GLenum target, GLenum name, const GLint *values), (target, name, values))   \
    X(void, TexGend, (GLenum coordinate, GLenum name, GLdouble value), (coordinate, name, value))  \
    X(void, TexGendv, (GLenum coordinate, GLenum name, const GLdouble *values),                    \
      (coordinate, name, values))                                                                  \
    X(void, TexGeniv, (GLenum coordinate, GLenum name, const GLint *values),                       \
      (coordinate, name, values))                                                                  \
    X(void, GetTexEnvfv, (GLenum target, GLenum name, GLfloat *values), (target, name, values))    \
    X(void, GetTexEnviv, (GLenum target, GLenum name, GLint *values), (target, name, values))      \
    X(void, GetTexGenfv, (GLenum coordinate, GLenum name, GLfloat *values),                        \
      (coordinate, name, values))                                                                  \
    X(void, GetTexGendv, (GLenum coordinate, GLenum name, GLdouble *values),                       \
      (coordinate, name, values))                                                                  \
    X(void, GetTexGeniv, (GLenum coordinate, GLenum name, GLint *values),                          \
      (coordinate, name, values))                                                                  \
    X(void, PixelStorei, (GLenum name, GLint value), (name, value))                               \
    X(void, PixelStoref, (GLenum name, GLfloat value), (name, value))                              \
    X(void, ReadPixels, (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,           \
                         GLenum type, GLvoid *pixels),                                             \
      (x, y, width, height, format, type, pixels))                                                 \
    X(void, PixelZoom, (GLfloat x_factor, GLfloat y_factor), (x_factor, y_factor))                \
    X(void, DrawPixels, (GLsizei width, GLsizei height, GLenum format, GLenum type,                \
                         const GLvoid *pixels),                                                    \
      (width, height, format, type, pixels))                                                       \
    X(void, Bitmap, (GLsizei width, GLsizei height, GLfloat x_origin, GLfloat y_origin,            \
                     GLfloat x_move, GLfloat y_move, const GLubyte *bitmap),                       \
      (width, height, x_origin, y_origin, x_move, y_move, bitmap))                                 \
    X(void, CopyPixels, (GLint x, GLint y, GLsizei width, GLsizei height, GLenum type),            \
      (x, y, width, height, type))                                                                 \
    /* Framebuffer and renderbuffer objects, as ES has them. */                                  \
    X(void, GenFramebuffers, (GLsizei count, GLuint *framebuffers), (count, framebuffers))         \
    X(void, DeleteFramebuffers, (GLsizei count, const GLuint *framebuffers),                       \
      (count, framebuffers))                                                                       \
    X(void, BindFramebuffer, (GLenum target, GLuint framebuffer), (target, framebuffer))           \
    X(void, FramebufferTexture2D, (GLenum target, GLenum attachment, GLenum texture_target,        \
                                   GLuint texture, GLint level),                                   \
      (target, attachment, texture_target, texture, level))                                        \
    X(void, FramebufferRenderbuffer, (GLenum target, GLenum attachment,                            \
                                      GLenum renderbuffer_target, GLuint renderbuffer),            \
      (target, attachment, renderbuffer_target, renderbuffer))                                     \
    X(GLenum, CheckFramebufferStatus, (GLenum target), (target))                                   \
    X(void, FramebufferTexture1D, (GLenum target, GLenum attachment, GLenum texture_target,        \
                                   GLuint texture, GLint level),                                   \
      (target, attachment, texture_target, texture, level))                                        \
    X(void, FramebufferTexture3D, (GLenum target, GLenum attachment, GLenum texture_target,        \
                                   GLuint texture, GLint level, GLint layer),                      \
      (target, attachment, texture_target, texture, level, layer))                                 \
    X(void, FramebufferTextureLayer, (GLenum target, GLenum attachment, GLuint texture,            \
                                      GLint level, GLint layer),                                   \
      (target, attachment, texture, level, layer))                                                 \
    X(GLboolean, IsFramebuffer, (GLuint framebuffer), (framebuffer))                               \
    X(void, GetFramebufferAttachmentParameteriv, (GLenum target, GLenum attachment, GLenum name,   \
                                                  GLint *value),                                   \
      (target, attachment, name, value))                                                           \
    X(void, BlitFramebuffer, (GLint x0, GLint y0, GLint x1, GLint y1, GLint to_x0, GLint to_y0,    \
                              GLint to_x1, GLint to_y1, GLbitfield mask, GLenum filter),           \
      (x0, y0, x1, y1, to_x0, to_y0, to_x1, to_y1, mask, filter))                                  \
    X(void, RenderbufferStorageMultisample, (GLenum target, GLsizei samples, GLenum format,        \
                                             GLsizei width, GLsizei height),                       \
      (target, samples, format, width, height))                                                    \
    X(GLboolean, IsRenderbuffer, (GLuint renderbuffer), (renderbuffer))                            \
    X(void, GetRenderbufferParameteriv, (GLenum target, GLenum name, GLint *value),                \
      (target, name, value))                                                                       \
    X(void, GenerateMipmap, (GLenum target), (target))                                             \
    X(void, GenRenderbuffers, (GLsizei count, GLuint *renderbuffers), (count, renderbuffers))      \
    X(void, DeleteRenderbuffers, (GLsizei count, const GLuint *renderbuffers),                     \
      (count, renderbuffers))                                                                      \
    X(void, BindRenderbuffer, (GLenum target, GLuint renderbuffer), (target, renderbuffer))        \
    X(void, RenderbufferStorage, (GLenum target, GLenum format, GLsizei width, GLsizei height),    \
      (target, format, width, height))                                                             \
    /* What the layer says it is, and what it does with hints. */                                  \
    X(const GLubyte *, GetString, (GLenum name), (name))                                           \
    X(void, Hint, (GLenum target, GLenum mode), (target, mode))                                    \
    X(void, StencilFunc, (GLenum function, GLint reference, GLuint mask),                          \
      (function, reference, mask))                                                                 \
    X(void, StencilOp, (GLenum fail, GLenum depth_fail, GLenum pass), (fail, depth_fail, pass))    \
    X(void, StencilMask, (GLuint mask), (mask))                                                    \
    X(void, ClearStencil, (GLint value), (value))                                                  \
    X(void, StencilFuncSeparate, (GLenum face, GLenum function, GLint reference, GLuint mask),     \
      (face, function, reference, mask))                                                           \
    X(void, StencilOpSeparate, (GLenum face, GLenum fail, GLenum depth_fail, GLenum pass),         \
      (face, fail, depth_fail, pass))                                                              \
    X(void, StencilMaskSeparate, (GLenum face, GLuint mask), (face, mask))                         \
    X(void, DrawBuffers, (GLsizei count, const GLenum *buffers), (count, buffers))                 \
    X(void, GenQueries, (GLsizei count, GLuint *queries), (count, queries))                        \
    X(void, DeleteQueries, (GLsizei count, const GLuint *queries), (count, queries))               \
    X(GLboolean, IsQuery, (GLuint query), (query))                                                 \
    X(void, BeginQuery, (GLenum target, GLuint query), (target, query))                            \
    X(void, EndQuery, (GLenum target), (target))                                                   \
    X(void, GetQueryiv, (GLenum target, GLenum name, GLint *value), (target, name, value))         \
    X(void, GetQueryObjectiv, (GLuint query, GLenum name, GLint *value), (query, name, value))     \
    X(void, GetQueryObjectuiv, (GLuint query, GLenum name, GLuint *value), (query, name, value))   \
    X(void, GetIntegerv, (GLenum name, GLint *values), (name, values))                             \
    X(void, GetFloatv, (GLenum name, GLfloat *values), (name, values))                             \
    X(void, GetDoublev, (GLenum name, GLdouble *values), (name, values))                           \
    X(void, GetBooleanv, (GLenum name, GLboolean *values), (name, values))                         \
    X(void, VertexPointer, (GLint size, GLenum type, GLsizei stride, const GLvoid *pointer),       \
      (size, type, stride, pointer))                                                               \
    X(void, ColorPointer, (GLint size, GLenum type, GLsizei stride, const GLvoid *pointer),        \
      (size, type, stride, pointer))                                                               \
    X(void, TexCoordPointer, (GLint size, GLenum type, GLsizei stride, const GLvoid *pointer),     \
      (size, type, stride, pointer))                                                               \
    X(void, NormalPointer, (GLenum type, GLsizei stride, const GLvoid *pointer),                   \
      (type, stride, pointer))                                                                     \
    X(void, EnableClientState, (GLenum array), (array))                                            \
    X(void, GetPointerv, (GLenum name, GLvoid **pointer), (name, pointer))                         \
    X(void, InterleavedArrays, (GLenum format, GLsizei stride, const GLvoid *pointer),             \
      (format, stride, pointer))                                                                   \
    X(void, DisableClientState, (GLenum array), (array))                                           \
    X(void, ArrayElement, (GLint index), (index))                                                  \
    X(void, DrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count))           \
    X(void, DrawElements, (GLenum mode, GLsizei count, GLenum type, const GLvoid *indices),        \
      (mode, count, type, indices))                                                                \
    X(void, DrawRangeElements, (GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type,  \
                                const GLvoid *indices),                                            \
      (mode, start, end, count, type, indices))                                                    \
    X(void, MultiDrawArrays, (GLenum mode, const GLint *first, const GLsizei *count,               \
                              GLsizei draws),                                                      \
      (mode, first, count, draws))                                                                 \
    X(void, MultiDrawElements, (GLenum mode, const GLsizei *count, GLenum type,                    \
                                const GLvoid *const *indices, GLsizei draws),                      \
      (mode, count, type, indices, draws))                                                         \
    X(void, GenBuffers, (GLsizei count, GLuint *buffers), (count, buffers))                        \
    X(void, DeleteBuffers, (GLsizei count, const GLuint *buffers), (count, buffers))               \
    X(void, BindBuffer, (GLenum target, GLuint buffer), (target, buffer))                          \
    X(void, BufferData, (GLenum target, GLsizeiptr size, const GLvoid *data, GLenum usage),        \
      (target, size, data, usage))                                                                 \
    X(void, BufferSubData, (GLenum target, GLintptr offset, GLsizeiptr size, const GLvoid *data),  \
      (target, offset, size, data))                                                                \
    X(GLboolean, IsBuffer, (GLuint buffer), (buffer))                                              \
    X(void, GetBufferSubData, (GLenum target, GLintptr offset, GLsizeiptr size, GLvoid *data),     \
      (target, offset, size, data))                                                                \
    X(GLvoid *, MapBuffer, (GLenum target, GLenum access), (target, access))                       \
    X(GLboolean, UnmapBuffer, (GLenum target), (target))                                           \
    X(void, GetBufferParameteriv, (GLenum target, GLenum name, GLint *value),                      \
      (target, name, value))                                                                       \
    X(void, GetBufferPointerv, (GLenum target, GLenum name, GLvoid **pointer),                     \
      (target, name, pointer))                                                                     \
    /* OpenGL 2.0's shaders, programs, uniforms and generic vertex attributes. */                  \
    X(GLuint, CreateShader, (GLenum type), (type))                                                 \
    X(void, ShaderSource, (GLuint shader, GLsizei count, const GLchar *const *text,                \
                           const GLint *length),                                                   \
      (shader, count, text, length))                                                               \
    X(void, CompileShader, (GLuint shader), (shader))                                              \
    X(void, GetShaderiv, (GLuint shader, GLenum name, GLint *value), (shader, name, value))        \
    X(void, GetShaderInfoLog, (GLuint shader, GLsizei size, GLsizei *length, GLchar *log),         \
      (shader, size, length, log))                                                                 \
    X(void, GetShaderSource, (GLuint shader, GLsizei size, GLsizei *length, GLchar *source),       \
      (shader, size, length, source))                                                              \
    X(void, DeleteShader, (GLuint shader), (shader))                                               \
    X(GLuint, CreateProgram, (void), ())                                                           \
    X(void, AttachShader, (GLuint program, GLuint shader), (program, shader))                      \
    X(void, DetachShader, (GLuint program, GLuint shader), (program, shader))                      \
    X(void, LinkProgram, (GLuint program), (program))                                              \
    X(void, GetProgramiv, (GLuint program, GLenum name, GLint *value), (program, name, value))     \
    X(void, GetProgramInfoLog, (GLuint program, GLsizei size, GLsizei *length, GLchar *log),       \
      (program, size, length, log))                                                                \
    X(void, UseProgram, (GLuint program), (program))                                               \
    X(void, DeleteProgram, (GLuint program), (program))                                            \
    X(void, ValidateProgram, (GLuint program), (program))                                          \
    X(GLboolean, IsShader, (GLuint shader), (shader))                                              \
    X(GLboolean, IsProgram, (GLuint program), (program))                                           \
    X(void, GetAttachedShaders, (GLuint program, GLsizei size, GLsizei *count, GLuint *shaders),   \
      (program, size, count, shaders))                                                             \
    X(void, BindAttribLocation, (GLuint program, GLuint index, const GLchar *name),                \
      (program, index, name))                                                                      \
    X(GLint, GetAttribLocation, (GLuint program, const GLchar *name), (program, name))             \
    X(GLint, GetUniformLocation, (GLuint program, const GLchar *name), (program, name))            \
    X(void, GetActiveUniform, (GLuint program, GLuint index, GLsizei size, GLsizei *length,        \
                               GLint *count, GLenum *type, GLchar *name),                          \
      (program, index, size, length, count, type, name))                                           \
    X(void, GetActiveAttrib, (GLuint program, GLuint index, GLsizei size, GLsizei *length,         \
                              GLint *count, GLenum *type, GLchar *name),                           \
      (program, index, size, length, count, type, name))                                           \
    X(void, Uniform1f, (GLint location, GLfloat v0), (location, v0))                               \
    X(void, Uniform2f, (GLint location, GLfloat v0, GLfloat v1), (location, v0, v1))               \
    X(void, Uniform3f, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2),                       \
      (location, v0, v1, v2))                                                                      \
    X(void, Uniform4f, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3),           \
      (location, v0, v1, v2, v3))                                                                  \
    X(void, Uniform1i, (GLint location, GLint v0), (location, v0))                                 \
    X(void, Uniform2i, (GLint location, GLint v0, GLint v1), (location, v0, v1))                   \
    X(void, Uniform3i, (GLint location, GLint v0, GLint v1, GLint v2), (location, v0, v1, v2))     \
    X(void, Uniform4i, (GLint location, GLint v0, GLint v1, GLint v2, GLint v3),                   \
      (location, v0, v1, v2, v3))                                                                  \
    X(void, Uniform1fv, (GLint location, GLsizei count, const GLfloat *values),                    \
      (location, count, values))                                                                   \
    X(void, Uniform2fv, (GLint location, GLsizei count, const GLfloat *values),                    \
      (location, count, values))                                                                   \
    X(void, Uniform3fv, (GLint location, GLsizei count, const GLfloat *values),                    \
      (location, count, values))                                                                   \
    X(void, Uniform4fv, (GLint location, GLsizei count, const GLfloat *values),                    \
      (location, count, values))                                                                   \
    X(void, Uniform1iv, (GLint location, GLsizei count, const GLint *values),                      \
      (location, count, values))                                                                   \
    X(void, Uniform2iv, (GLint location, GLsizei count, const GLint *values),                      \
      (location, count, values))                                                                   \
    X(void, Uniform3iv, (GLint location, GLsizei count, const GLint *values),                      \
      (location, count, values))                                                                   \
    X(void, Uniform4iv, (GLint location, GLsizei count, const GLint *values),                      \
      (location, count, values))                                                                   \
    X(void, UniformMatrix2fv, (GLint location, GLsizei count, GLboolean transpose,                 \
                               const GLfloat *values),                                             \
      (location, count, transpose, values))                                                        \
    X(void, UniformMatrix3fv, (GLint location, GLsizei count, GLboolean transpose,                 \
                               const GLfloat *values),                                             \
      (location, count, transpose, values))                                                        \
    X(void, UniformMatrix4fv, (GLint location, GLsizei count, GLboolean transpose,                 \
                               const GLfloat *values),                                             \
      (location, count, transpose, values))                                                        \
    FIXED_FUNCTION_UNIFORM_MATRIX(X, 2x3) FIXED_FUNCTION_UNIFORM_MATRIX(X, 2x4)                    \
    FIXED_FUNCTION_UNIFORM_MATRIX(X, 3x2) FIXED_FUNCTION_UNIFORM_MATRIX(X, 3x4)                    \
    FIXED_FUNCTION_UNIFORM_MATRIX(X, 4x2) FIXED_FUNCTION_UNIFORM_MATRIX(X, 4x3)                    \
    X(void, GetUniformfv, (GLuint program, GLint location, GLfloat *values),                       \
      (program, location, values))                                                                 \
    X(void, GetUniformiv, (GLuint program, GLint location, GLint *values),                         \
      (program, location, values))                                                                 \
    X(void, VertexAttribPointer, (GLuint index, GLint size, GLenum type, GLboolean normalized,     \
                                  GLsizei stride, const GLvoid *pointer),                          \
      (index, size, type, normalized, stride, pointer))                                            \
    X(void, EnableVertexAttribArray, (GLuint index), (index))                                      \
    X(void, GetVertexAttribfv, (GLuint index, GLenum name, GLfloat *values),                       \
      (index, name, values))                                                                       \
    X(void, GetVertexAttribdv, (GLuint index, GLenum name, GLdouble *values),                      \
      (index, name, values))                                                                       \
    X(void, GetVertexAttribiv, (GLuint index, GLenum name, GLint *values), (index, name, values))  \
    X(void, GetVertexAttribPointerv, (GLuint index, GLenum name, GLvoid **pointer),                \
      (index, name, pointer))                                                                      \
    X(void, DisableVertexAttribArray, (GLuint index), (index))                                     \
    /* What the layer leaves out (left_out.cpp): each call as desktop OpenGL answers it in a    \
       context without the feature, or for a mode that it lacks. */                               \
    X(void, Accum, (GLenum operation, GLfloat value), (operation, value))                          \
    FIXED_FUNCTION_SECONDARY_COLOURS(FIXED_FUNCTION_FORM, X)                                       \
    X(void, SecondaryColorPointer, (GLint size, GLenum type, GLsizei stride,                       \
                                    const GLvoid *pointer),                                        \
      (size, type, stride, pointer))                                                               \
    X(void, FogCoordf, (GLfloat coordinate), (coordinate))                                         \
    X(void, FogCoordd, (GLdouble coordinate), (coordinate))                                        \
    X(void, FogCoordfv, (const GLfloat *coordinate), (coordinate))                                 \
    X(void, FogCoorddv, (const GLdouble *coordinate), (coordinate))                                \
    X(void, FogCoordPointer, (GLenum type, GLsizei stride, const GLvoid *pointer),                 \
      (type, stride, pointer))                                                                     \
    X(void, PointParameterf, (GLenum name, GLfloat value), (name, value))                          \
    X(void, PointParameterfv, (GLenum name, const GLfloat *values), (name, values))                \
    X(void, PointParameteri, (GLenum name, GLint value), (name, value))                            \
    X(void, PointParameteriv, (GLenum name, const GLint *values), (name, values))                  \
    X(void, TexImage3D, (GLenum target, GLint level, GLint internal_format, GLsizei width,         \
                         GLsizei height, GLsizei depth, GLint border, GLenum format, GLenum type,  \
                         const GLvoid *pixels),                                                    \
      (target, level, internal_format, width, height, depth, border, format, type, pixels))        \
    X(void, TexSubImage3D, (GLenum target, GLint level, GLint x, GLint y, GLint z, GLsizei width,  \
                            GLsizei height, GLsizei depth, GLenum format, GLenum type,             \
                            const GLvoid *pixels),                                                 \
      (target, level, x, y, z, width, height, depth, format, type, pixels))                        \
    X(void, CopyTexSubImage3D, (GLenum target, GLint level, GLint x_offset, GLint y_offset,        \
                                GLint z_offset, GLint x, GLint y, GLsizei width, GLsizei height),  \
      (target, level, x_offset, y_offset, z_offset, x, y, width, height))                          \
    X(void, CompressedTexImage1D, (GLenum target, GLint level, GLenum internal_format,             \
                                   GLsizei width, GLint border, GLsizei size, const GLvoid *data), \
      (target, level, internal_format, width, border, size, data))                                 \
    X(void, CompressedTexImage2D, (GLenum target, GLint level, GLenum internal_format,             \
                                   GLsizei width, GLsizei height, GLint border, GLsizei size,      \
                                   const GLvoid *data),                                            \
      (target, level, internal_format, width, height, border, size, data))                         \
    X(void, CompressedTexImage3D, (GLenum target, GLint level, GLenum internal_format,             \
                                   GLsizei width, GLsizei height, GLsizei depth, GLint border,     \
                                   GLsizei size, const GLvoid *data),                              \
      (target, level, internal_format, width, height, depth, border, size, data))                  \
    X(void, CompressedTexSubImage1D, (GLenum target, GLint level, GLint x, GLsizei width,          \
                                      GLenum format, GLsizei size, const GLvoid *data),            \
      (target, level, x, width, format, size, data))                                               \
    X(void, CompressedTexSubImage2D, (GLenum target, GLint level, GLint x, GLint y, GLsizei width, \
                                      GLsizei height, GLenum format, GLsizei size,                 \
                                      const GLvoid *data),                                         \
      (target, level, x, y, width, height, format, size, data))                                    \
    X(void, CompressedTexSubImage3D, (GLenum target, GLint level, GLint x, GLint y, GLint z,       \
                                      GLsizei width, GLsizei height, GLsizei depth, GLenum format, \
                                      GLsizei size, const GLvoid *data),                           \
      (target, level, x, y, z, width, height, depth, format, size, data))                          \
    X(void, GetCompressedTexImage, (GLenum target, GLint level, GLvoid *data),                     \
      (target, level, data))                                                                       \
    X(void, ClearAccum, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha),                 \
      (red, green, blue, alpha))                                                                   \
    X(GLint, RenderMode, (GLenum mode), (mode))                                                    \
    X(void, SelectBuffer, (GLsizei size, GLuint *buffer), (size, buffer))                          \
    X(void, FeedbackBuffer, (GLsizei size, GLenum type, GLfloat *buffer), (size, type, buffer))    \
    X(void, InitNames, (void), ())                                                                 \
    X(void, LoadName, (GLuint name), (name))                                                       \
    X(void, PushName, (GLuint name), (name))                                                       \
    X(void, PopName, (void), ())                                                                   \
    X(void, PassThrough, (GLfloat token), (token))                                                 \
    X(void, Map1f, (GLenum target, GLfloat u1, GLfloat u2, GLint stride, GLint order,              \
                    const GLfloat *points),                                                        \
      (target, u1, u2, stride, order, points))                                                     \
    X(void, Map2f, (GLenum target, GLfloat u1, GLfloat u2, GLint u_stride, GLint u_order,          \
                    GLfloat v1, GLfloat v2, GLint v_stride, GLint v_order, const GLfloat *points), \
      (target, u1, u2, u_stride, u_order, v1, v2, v_stride, v_order, points))                      \
    X(void, MapGrid1f, (GLint parts, GLfloat u1, GLfloat u2), (parts, u1, u2))                     \
    X(void, MapGrid2f, (GLint u_parts, GLfloat u1, GLfloat u2, GLint v_parts, GLfloat v1,          \
                        GLfloat v2),                                                               \
      (u_parts, u1, u2, v_parts, v1, v2))                                                          \
    X(void, EvalCoord1f, (GLfloat u), (u))                                                         \
    X(void, EvalCoord2f, (GLfloat u, GLfloat v), (u, v))                                           \
    X(void, EvalMesh1, (GLenum mode, GLint i1, GLint i2), (mode, i1, i2))                          \
    X(void, EvalMesh2, (GLenum mode, GLint i1, GLint i2, GLint j1, GLint j2),                      \
      (mode, i1, i2, j1, j2))                                                                      \
    X(void, LogicOp, (GLenum operation), (operation))                                              \
    X(void, Indexi, (GLint index), (index))                                                        \
    X(void, ClearIndex, (GLfloat index), (index))                                                  \
    X(void, IndexMask, (GLuint mask), (mask))                                                      \
    X(void, LineStipple, (GLint factor, GLushort pattern), (factor, pattern))                      \
    X(void, PolygonStipple, (const GLubyte *mask), (mask))                                         \
    X(void, EdgeFlag, (GLboolean flag), (flag))                                                    \
    X(void, EdgeFlagv, (const GLboolean *flag), (flag))                                            \
    X(void, EdgeFlagPointer, (GLsizei stride, const GLvoid *pointer), (stride, pointer))           \
    X(void, Map1d, (GLenum target, GLdouble u1, GLdouble u2, GLint stride, GLint order,            \
                    const GLdouble *points),                                                       \
      (target, u1, u2, stride, order, points))                                                     \
    X(void, Map2d, (GLenum target, GLdouble u1, GLdouble u2, GLint u_stride, GLint u_order,        \
                    GLdouble v1, GLdouble v2, GLint v_stride, GLint v_order,                       \
                    const GLdouble *points),                                                       \
      (target, u1, u2, u_stride, u_order, v1, v2, v_stride, v_order, points))                      \
    X(void, MapGrid1d, (GLint parts, GLdouble u1, GLdouble u2), (parts, u1, u2))                   \
    X(void, MapGrid2d, (GLint u_parts, GLdouble u1, GLdouble u2, GLint v_parts, GLdouble v1,       \
                        GLdouble v2),                                                              \
      (u_parts, u1, u2, v_parts, v1, v2))                                                          \
    X(void, GetMapdv, (GLenum target, GLenum query, GLdouble *values), (target, query, values))    \
    X(void, GetMapfv, (GLenum target, GLenum query, GLfloat *values), (target, query, values))     \
    X(void, GetMapiv, (GLenum target, GLenum query, GLint *values), (target, query, values))       \
    X(void, EvalCoord1d, (GLdouble u), (u))                                                        \
    X(void, EvalCoord2d, (GLdouble u, GLdouble v), (u, v))                                         \
    X(void, EvalCoord1fv, (const GLfloat *u), (u))                                                 \
    X(void, EvalCoord2fv, (const GLfloat *u), (u))                                                 \
    X(void, EvalCoord1dv, (const GLdouble *u), (u))                                                \
    X(void, EvalCoord2dv, (const GLdouble *u), (u))                                                \
    X(void, EvalPoint1, (GLint i), (i))                                                            \
    X(void, EvalPoint2, (GLint i, GLint j), (i, j))                                                \
    X(void, Indexs, (GLshort index), (index))                                                      \
    X(void, Indexf, (GLfloat index), (index))                                                      \
    X(void, Indexd, (GLdouble index), (index))                                                     \
    X(void, Indexub, (GLubyte index), (index))                                                     \
    X(void, Indexiv, (const GLint *index), (index))                                                \
    X(void, Indexsv, (const GLshort *index), (index))                                              \
    X(void, Indexfv, (const GLfloat *index), (index))                                              \
    X(void, Indexdv, (const GLdouble *index), (index))                                             \
    X(void, Indexubv, (const GLubyte *index), (index))                                             \
    X(void, IndexPointer, (GLenum type, GLsizei stride, const GLvoid *pointer),                    \
      (type, stride, pointer))                                                                     \
    X(void, GetPolygonStipple, (GLubyte *mask), (mask))                                            \
    X(void, PixelTransferf, (GLenum name, GLfloat value), (name, value))                           \
    X(void, PixelTransferi, (GLenum name, GLint value), (name, value))                             \
    X(void, PixelMapfv, (GLenum map, GLsizei size, const GLfloat *values), (map, size, values))    \
    X(void, PixelMapuiv, (GLenum map, GLsizei size, const GLuint *values), (map, size, values))    \
    X(void, PixelMapusv, (GLenum map, GLsizei size, const GLushort *values), (map, size, values))  \
    X(void, GetPixelMapfv, (GLenum map, GLfloat *values), (map, values))                           \
    X(void, GetPixelMapuiv, (GLenum map, GLuint *values), (map, values))                           \
    X(void, GetPixelMapusv, (GLenum map, GLushort *values), (map, values))                         \
    X(GLenum, GetError, (void), ())                                                                \
    X(void, Flush, (void), ())                                                                     \
    X(void, Finish, (void), ())                                                                    \
    /* Display lists and the attribute stacks. */                                                  \
    X(GLuint, GenLists, (GLsizei range), (range))                                                  \
    X(void, NewList, (GLuint list, GLenum mode), (list, mode))                                     \
    X(void, EndList, (void), ())                                                                   \
    X(void, CallList, (GLuint list), (list))                                                       \
    X(void, CallLists, (GLsizei count, GLenum type, const GLvoid *lists), (count, type, lists))    \
    X(void, ListBase, (GLuint base), (base))                                                       \
    X(void, DeleteLists, (GLuint list, GLsizei range), (list, range))                              \
    X(GLboolean, IsList, (GLuint list), (list))                                                    \
    X(void, PushAttrib, (GLbitfield mask), (mask))                                                 \
    X(void, PopAttrib, (void), ())                                                                 \
    X(void, PushClientAttrib, (GLbitfield mask), (mask))                                           \
    X(void, PopClientAttrib, (void), ())

/* GLU's transformations, which the programs call beside OpenGL's, made of the layer's matrix
   calls; the same shape of line, names without the glu prefix. */
#define FIXED_FUNCTION_GLU_CALLS(X)                                                                \
    X(void, Perspective, (GLdouble fovy, GLdouble aspect, GLdouble near_z, GLdouble far_z),        \
      (fovy, aspect, near_z, far_z))                                                               \
    X(void, Ortho2D, (GLdouble left, GLdouble right, GLdouble bottom, GLdouble top),               \
      (left, right, bottom, top))                                                                  \
    X(void, LookAt, (GLdouble eye_x, GLdouble eye_y, GLdouble eye_z, GLdouble centre_x,            \
                     GLdouble centre_y, GLdouble centre_z, GLdouble up_x, GLdouble up_y,           \
                     GLdouble up_z),                                                               \
      (eye_x, eye_y, eye_z, centre_x, centre_y, centre_z, up_x, up_y, up_z))                       \
    X(GLint, Project, (GLdouble x, GLdouble y, GLdouble z, const GLdouble *modelview,              \
                       const GLdouble *projection, const GLint *viewport, GLdouble *window_x,      \
                       GLdouble *window_y, GLdouble *window_z),                                    \
      (x, y, z, modelview, projection, viewport, window_x, window_y, window_z))                    \
    X(GLint, UnProject, (GLdouble window_x, GLdouble window_y, GLdouble window_z,                  \
                         const GLdouble *modelview, const GLdouble *projection,                    \
                         const GLint *viewport, GLdouble *x, GLdouble *y, GLdouble *z),            \
      (window_x, window_y, window_z, modelview, projection, viewport, x, y, z))                    \
    X(void, PickMatrix, (GLdouble x, GLdouble y, GLdouble width, GLdouble height,                  \
                         GLint *viewport),                                                         \
      (x, y, width, height, viewport))

#endif
