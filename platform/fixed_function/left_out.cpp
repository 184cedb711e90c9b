/* What the layer leaves out: the accumulation buffer, selection and feedback, evaluators,
   logic operations, colour index, stipples, edge flags, and the pixel transfer's scales, biases
   and maps. Each call answers as desktop OpenGL
   does where the feature is missing: a context without an accumulation buffer refuses
   glAccum; the modes and targets that only these features have are modes that the layer lacks
   (GL_INVALID_ENUM, also from glEnable of their capabilities); and what desktop OpenGL takes
   without drawing anything in RGBA rendering (names, indices, patterns, evaluations with no
   map on) is taken and does nothing. None of it ever stops the program. */
#include "fixed_function.h"
#include "layer.h"

#include <string.h>

namespace fixed_function {

namespace {

/* Between glBegin and glEnd only the evaluations and the edge flag are allowed. */
bool outside_primitive()
{
    if (layer.inside)
        set_error(GL_INVALID_OPERATION);
    return !layer.inside;
}

} // namespace

/* NOTE: the pixel format has no accumulation buffer. */
void APIENTRY Accum(GLenum, GLfloat)
{
    set_error(GL_INVALID_OPERATION);
}

void APIENTRY ClearAccum(GLfloat, GLfloat, GLfloat, GLfloat) { outside_primitive(); }

/* Rendering is the one mode: it answers 0, as leaving rendering does. */
GLint APIENTRY RenderMode(GLenum mode)
{
    if (outside_primitive() && mode != GL_RENDER)
        set_error(GL_INVALID_ENUM);
    return 0;
}

void APIENTRY SelectBuffer(GLsizei size, GLuint *)
{
    if (outside_primitive() && size < 0)
        set_error(GL_INVALID_VALUE);
}

void APIENTRY FeedbackBuffer(GLsizei size, GLenum, GLfloat *)
{
    if (outside_primitive() && size < 0)
        set_error(GL_INVALID_VALUE);
}

/* The name stack counts only in selection: in rendering desktop OpenGL ignores it. */
void APIENTRY InitNames(void) { outside_primitive(); }
void APIENTRY LoadName(GLuint) { outside_primitive(); }
void APIENTRY PushName(GLuint) { outside_primitive(); }
void APIENTRY PopName(void) { outside_primitive(); }
void APIENTRY PassThrough(GLfloat) {}

void APIENTRY Map1f(GLenum, GLfloat, GLfloat, GLint, GLint, const GLfloat *)
{
    if (outside_primitive())
        set_error(GL_INVALID_ENUM);
}

void APIENTRY Map2f(GLenum, GLfloat, GLfloat, GLint, GLint, GLfloat, GLfloat, GLint, GLint,
                    const GLfloat *)
{
    if (outside_primitive())
        set_error(GL_INVALID_ENUM);
}

void APIENTRY MapGrid1f(GLint parts, GLfloat, GLfloat)
{
    if (outside_primitive() && parts <= 0)
        set_error(GL_INVALID_VALUE);
}

void APIENTRY MapGrid2f(GLint u_parts, GLfloat, GLfloat, GLint v_parts, GLfloat, GLfloat)
{
    if (outside_primitive() && (u_parts <= 0 || v_parts <= 0))
        set_error(GL_INVALID_VALUE);
}

void APIENTRY Map1d(GLenum target, GLdouble, GLdouble, GLint, GLint, const GLdouble *)
{
    Map1f(target, 0, 0, 0, 0, nullptr);
}

void APIENTRY Map2d(GLenum target, GLdouble, GLdouble, GLint, GLint, GLdouble, GLdouble, GLint,
                    GLint, const GLdouble *)
{
    Map2f(target, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
}

void APIENTRY MapGrid1d(GLint parts, GLdouble, GLdouble) { MapGrid1f(parts, 0, 0); }

void APIENTRY MapGrid2d(GLint u_parts, GLdouble, GLdouble, GLint v_parts, GLdouble, GLdouble)
{
    MapGrid2f(u_parts, 0, 0, v_parts, 0, 0);
}

/* No map's target is one that the layer has. */
void APIENTRY GetMapdv(GLenum, GLenum, GLdouble *)
{
    if (outside_primitive())
        set_error(GL_INVALID_ENUM);
}

void APIENTRY GetMapfv(GLenum target, GLenum query, GLfloat *) { GetMapdv(target, query, nullptr); }
void APIENTRY GetMapiv(GLenum target, GLenum query, GLint *) { GetMapdv(target, query, nullptr); }

/* No map can be on: an evaluation makes no vertex. */
void APIENTRY EvalCoord1f(GLfloat) {}
void APIENTRY EvalCoord2f(GLfloat, GLfloat) {}
void APIENTRY EvalCoord1d(GLdouble) {}
void APIENTRY EvalCoord2d(GLdouble, GLdouble) {}
void APIENTRY EvalCoord1fv(const GLfloat *) {}
void APIENTRY EvalCoord2fv(const GLfloat *) {}
void APIENTRY EvalCoord1dv(const GLdouble *) {}
void APIENTRY EvalCoord2dv(const GLdouble *) {}
void APIENTRY EvalPoint1(GLint) {}
void APIENTRY EvalPoint2(GLint, GLint) {}

void APIENTRY EvalMesh1(GLenum mode, GLint, GLint)
{
    if (outside_primitive() && mode != GL_POINT && mode != GL_LINE)
        set_error(GL_INVALID_ENUM);
}

void APIENTRY EvalMesh2(GLenum mode, GLint, GLint, GLint, GLint)
{
    if (outside_primitive() && mode != GL_POINT && mode != GL_LINE && mode != GL_FILL)
        set_error(GL_INVALID_ENUM);
}

/* GL_COLOR_LOGIC_OP cannot be enabled: the operation is taken and never applied. */
void APIENTRY LogicOp(GLenum operation)
{
    if (outside_primitive() && (operation < GL_CLEAR || operation > GL_SET))
        set_error(GL_INVALID_ENUM);
}

/* Colour indices mean nothing to an RGBA pixel format. */
void APIENTRY Indexi(GLint) {}
void APIENTRY Indexs(GLshort) {}
void APIENTRY Indexf(GLfloat) {}
void APIENTRY Indexd(GLdouble) {}
void APIENTRY Indexub(GLubyte) {}
void APIENTRY Indexiv(const GLint *) {}
void APIENTRY Indexsv(const GLshort *) {}
void APIENTRY Indexfv(const GLfloat *) {}
void APIENTRY Indexdv(const GLdouble *) {}
void APIENTRY Indexubv(const GLubyte *) {}

void APIENTRY IndexPointer(GLenum type, GLsizei stride, const GLvoid *)
{
    if (type != GL_UNSIGNED_BYTE && type != GL_SHORT && type != GL_INT && type != GL_FLOAT &&
        type != GL_DOUBLE)
        set_error(GL_INVALID_ENUM);
    else if (stride < 0)
        set_error(GL_INVALID_VALUE);
}
void APIENTRY ClearIndex(GLfloat) { outside_primitive(); }
void APIENTRY IndexMask(GLuint) { outside_primitive(); }

/* GL_LINE_STIPPLE and GL_POLYGON_STIPPLE cannot be enabled: the patterns are never applied. */
void APIENTRY LineStipple(GLint, GLushort) { outside_primitive(); }
void APIENTRY PolygonStipple(const GLubyte *) { outside_primitive(); }

/* The initial pattern, all ones, which the layer never changes. */
void APIENTRY GetPolygonStipple(GLubyte *mask)
{
    if (outside_primitive())
        memset(mask, 0xFF, 32 * 4);
}

/* Every edge of a polygon in line mode is drawn, whatever its flag. */
void APIENTRY EdgeFlag(GLboolean) {}
void APIENTRY EdgeFlagv(const GLboolean *) {}

void APIENTRY EdgeFlagPointer(GLsizei stride, const GLvoid *)
{
    if (stride < 0)
        set_error(GL_INVALID_VALUE);
}

/* The pixel transfer's initial values are taken; a scale, bias, shift or offset that would
   change the pixels, and the maps turned on, are modes that the layer lacks. */
void APIENTRY PixelTransferf(GLenum name, GLfloat value)
{
    if (!outside_primitive())
        return;
    switch (name) {
    case GL_RED_SCALE: case GL_GREEN_SCALE: case GL_BLUE_SCALE: case GL_ALPHA_SCALE:
    case GL_DEPTH_SCALE:
        if (value != 1)
            set_error(GL_INVALID_ENUM);
        return;
    case GL_RED_BIAS: case GL_GREEN_BIAS: case GL_BLUE_BIAS: case GL_ALPHA_BIAS: case GL_DEPTH_BIAS:
    case GL_INDEX_SHIFT: case GL_INDEX_OFFSET: case GL_MAP_COLOR: case GL_MAP_STENCIL:
        if (value != 0)
            set_error(GL_INVALID_ENUM);
        return;
    }
    set_error(GL_INVALID_ENUM);
}

void APIENTRY PixelTransferi(GLenum name, GLint value) { PixelTransferf(name, (GLfloat)value); }

/* The maps are taken and never applied, as GL_MAP_COLOR and GL_MAP_STENCIL stay off; each
   reads back as it starts, one entry of 0. */
namespace {

void take_map(GLenum map, GLsizei size)
{
    if (!outside_primitive())
        return;
    if (map < GL_PIXEL_MAP_I_TO_I || map > GL_PIXEL_MAP_A_TO_A)
        set_error(GL_INVALID_ENUM);
    else if (size < 1 || size > 65536 ||
             (map >= GL_PIXEL_MAP_I_TO_I && map <= GL_PIXEL_MAP_I_TO_A && (size & (size - 1))))
        set_error(GL_INVALID_VALUE);
}

template <typename T> void initial_map(GLenum map, T *values)
{
    if (!outside_primitive())
        return;
    if (map < GL_PIXEL_MAP_I_TO_I || map > GL_PIXEL_MAP_A_TO_A)
        return set_error(GL_INVALID_ENUM);
    values[0] = 0;
}

} // namespace

void APIENTRY PixelMapfv(GLenum map, GLsizei size, const GLfloat *) { take_map(map, size); }
void APIENTRY PixelMapuiv(GLenum map, GLsizei size, const GLuint *) { take_map(map, size); }
void APIENTRY PixelMapusv(GLenum map, GLsizei size, const GLushort *) { take_map(map, size); }
void APIENTRY GetPixelMapfv(GLenum map, GLfloat *values) { initial_map(map, values); }
void APIENTRY GetPixelMapuiv(GLenum map, GLuint *values) { initial_map(map, values); }
void APIENTRY GetPixelMapusv(GLenum map, GLushort *values) { initial_map(map, values); }

} // namespace fixed_function
