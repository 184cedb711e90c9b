/* What the layer leaves out: the accumulation buffer, selection and feedback, evaluators,
   logic operations, colour index, stipples and edge flags. Each call answers as desktop OpenGL
   does where the feature is missing: a context without an accumulation buffer refuses
   glAccum; the modes and targets that only these features have are modes that the layer lacks
   (GL_INVALID_ENUM, also from glEnable of their capabilities); and what desktop OpenGL takes
   without drawing anything in RGBA rendering (names, indices, patterns, evaluations with no
   map on) is taken and does nothing. None of it ever stops the program. */
#include "fixed_function.h"
#include "layer.h"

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

/* No map can be on: an evaluation makes no vertex. */
void APIENTRY EvalCoord1f(GLfloat) {}
void APIENTRY EvalCoord2f(GLfloat, GLfloat) {}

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
void APIENTRY ClearIndex(GLfloat) { outside_primitive(); }
void APIENTRY IndexMask(GLuint) { outside_primitive(); }

/* GL_LINE_STIPPLE and GL_POLYGON_STIPPLE cannot be enabled: the patterns are never applied. */
void APIENTRY LineStipple(GLint, GLushort) { outside_primitive(); }
void APIENTRY PolygonStipple(const GLubyte *) { outside_primitive(); }

/* Every edge of a polygon in line mode is drawn, whatever its flag. */
void APIENTRY EdgeFlag(GLboolean) {}

} // namespace fixed_function
