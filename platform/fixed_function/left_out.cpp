/* What the layer leaves out: the accumulation buffer, selection and feedback, evaluators,
   logic operations, colour index, stipples, edge flags, the pixel transfer's scales, biases
   and maps, 3D and compressed textures, point parameters, fog coordinates and secondary
   colours. Each call answers as desktop OpenGL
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

namespace {

/* No 3D texture target, and no compressed format (GL_NUM_COMPRESSED_TEXTURE_FORMATS is 0). */
void no_such_target()
{
    if (outside_primitive())
        set_error(GL_INVALID_ENUM);
}

} // namespace

void APIENTRY TexImage3D(GLenum, GLint, GLint, GLsizei, GLsizei, GLsizei, GLint, GLenum, GLenum,
                         const GLvoid *)
{
    no_such_target();
}

void APIENTRY TexSubImage3D(GLenum, GLint, GLint, GLint, GLint, GLsizei, GLsizei, GLsizei, GLenum,
                            GLenum, const GLvoid *)
{
    no_such_target();
}

void APIENTRY CopyTexSubImage3D(GLenum, GLint, GLint, GLint, GLint, GLint, GLint, GLsizei,
                                GLsizei)
{
    no_such_target();
}

void APIENTRY CompressedTexImage1D(GLenum, GLint, GLenum, GLsizei, GLint, GLsizei, const GLvoid *)
{
    no_such_target();
}

void APIENTRY CompressedTexImage2D(GLenum, GLint, GLenum, GLsizei, GLsizei, GLint, GLsizei,
                                   const GLvoid *)
{
    no_such_target();
}

void APIENTRY CompressedTexImage3D(GLenum, GLint, GLenum, GLsizei, GLsizei, GLsizei, GLint,
                                   GLsizei, const GLvoid *)
{
    no_such_target();
}

void APIENTRY CompressedTexSubImage1D(GLenum, GLint, GLint, GLsizei, GLenum, GLsizei,
                                      const GLvoid *)
{
    no_such_target();
}

void APIENTRY CompressedTexSubImage2D(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum,
                                      GLsizei, const GLvoid *)
{
    no_such_target();
}

void APIENTRY CompressedTexSubImage3D(GLenum, GLint, GLint, GLint, GLint, GLsizei, GLsizei,
                                      GLsizei, GLenum, GLsizei, const GLvoid *)
{
    no_such_target();
}

/* No texture is compressed. */
void APIENTRY GetCompressedTexImage(GLenum, GLint, GLvoid *)
{
    if (outside_primitive())
        set_error(GL_INVALID_OPERATION);
}

/* Points keep glPointSize's size: the parameters take their initial values, and refuse any
   other as a mode that the layer lacks. */
void APIENTRY PointParameterfv(GLenum name, const GLfloat *values)
{
    if (!outside_primitive())
        return;
    switch (name) {
    case GL_POINT_SIZE_MIN:
        if (values[0] != 0)
            set_error(GL_INVALID_ENUM);
        return;
    case GL_POINT_SIZE_MAX:
        if (values[0] < layer.point_sizes[1])
            set_error(GL_INVALID_ENUM);
        return;
    case GL_POINT_FADE_THRESHOLD_SIZE:
        if (values[0] != 1)
            set_error(GL_INVALID_ENUM);
        return;
    case GL_POINT_DISTANCE_ATTENUATION:
        if (values[0] != 1 || values[1] != 0 || values[2] != 0)
            set_error(GL_INVALID_ENUM);
        return;
    case GL_POINT_SPRITE_COORD_ORIGIN:
        if (values[0] != GL_UPPER_LEFT)
            set_error(GL_INVALID_ENUM);
        return;
    }
    set_error(GL_INVALID_ENUM);
}

void APIENTRY PointParameterf(GLenum name, GLfloat value) { PointParameterfv(name, &value); }
void APIENTRY PointParameteri(GLenum name, GLint value) { PointParameterf(name, (GLfloat)value); }

void APIENTRY PointParameteriv(GLenum name, const GLint *values)
{
    const GLfloat floats[3] = {(GLfloat)values[0],
                               name == GL_POINT_DISTANCE_ATTENUATION ? (GLfloat)values[1] : 0,
                               name == GL_POINT_DISTANCE_ATTENUATION ? (GLfloat)values[2] : 0};
    PointParameterfv(name, floats);
}

/* The fog's coordinate is always the fragment's depth, and colours are never summed: a fog
   coordinate and a secondary colour are taken and do nothing. */
void APIENTRY FogCoordf(GLfloat) {}
void APIENTRY FogCoordd(GLdouble) {}
void APIENTRY FogCoordfv(const GLfloat *) {}
void APIENTRY FogCoorddv(const GLdouble *) {}

namespace {

/* An array that nothing reads: its arguments checked as OpenGL checks them. */
void take_pointer(GLint size, GLenum type, GLsizei stride, bool colour)
{
    bool known = type == GL_FLOAT || type == GL_DOUBLE ||
                 (colour && type >= GL_BYTE && type <= GL_UNSIGNED_INT);
    if (!known)
        set_error(GL_INVALID_ENUM);
    else if (stride < 0 || (colour && size != 3))
        set_error(GL_INVALID_VALUE);
}

} // namespace

void APIENTRY FogCoordPointer(GLenum type, GLsizei stride, const GLvoid *)
{
    take_pointer(3, type, stride, false);
}

void APIENTRY SecondaryColorPointer(GLint size, GLenum type, GLsizei stride, const GLvoid *)
{
    take_pointer(size, type, stride, true);
}

#define FIXED_FUNCTION_DEFINE_SECONDARY(X, name, count, letter, type)                              \
    void APIENTRY name##count##letter(type, type, type) {}                                         \
    void APIENTRY name##count##letter##v(const type *) {}
FIXED_FUNCTION_SECONDARY_COLOURS(FIXED_FUNCTION_DEFINE_SECONDARY, )
#undef FIXED_FUNCTION_DEFINE_SECONDARY

} // namespace fixed_function
