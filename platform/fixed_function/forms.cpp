/* Every form of the calls that give a vertex and its data (calls.h lists them), and of those
   that set and get parameters, each made from the one call of its kind that takes floats.
   OpenGL converts each form's values as it is given them: colours and normals given as
   integers are mapped linearly onto [0, 1] (unsigned) or [-1, 1] (signed), the largest value
   to 1, and back when read as integers; everything else is taken as it is, and truncated when
   read as an integer. Doubles are narrowed: the layer computes in single
   precision, as WebGL does. */
#include "fixed_function.h"
#include "layer.h"

#include <math.h>

#include <algorithm>
#include <limits>
#include <type_traits>

namespace fixed_function {

namespace {

/* An integer component as a colour or normal takes it, the largest value 1 and, for signed
   types, the smallest -1 or a little beyond it, clamped. */
template <typename T> GLfloat normalised(T value)
{
    if constexpr (std::is_floating_point_v<T>) {
        return (GLfloat)value;
    } else {
        double largest = (double)std::numeric_limits<T>::max();
        return (GLfloat)std::max(value / largest, -1.0);
    }
}

/* Each kind of call: where its values go, and whether integers are normalised. Values not given
   are OpenGL's defaults (0, 0, 0, 1). */
struct Vertex {
    static const bool normalises = false;
    static void call(const GLfloat *v) { emit_vertex(v[0], v[1], v[2], v[3]); }
};
struct Color {
    static const bool normalises = true;
    static void call(const GLfloat *v) { set_colour(v[0], v[1], v[2], v[3]); }
};
struct Normal {
    static const bool normalises = true;
    static void call(const GLfloat *v) { set_normal(v[0], v[1], v[2]); }
};
struct TexCoord {
    static const bool normalises = false;
    static void call(const GLfloat *v) { set_texture_coordinates(GL_TEXTURE0, v[0], v[1], v[2], v[3]); }
};
struct RasterPos {
    static const bool normalises = false;
    static void call(const GLfloat *v) { set_raster_position(v[0], v[1], v[2], v[3]); }
};
struct WindowPos {
    static const bool normalises = false;
    static void call(const GLfloat *v) { set_window_position(v[0], v[1], v[2]); }
};
struct MultiTexCoord {
    static const bool normalises = false;
    static void call(GLenum unit, const GLfloat *v) { set_texture_coordinates(unit, v[0], v[1], v[2], v[3]); }
};
template <bool normalising> struct attribute_kind {
    static const bool normalises = normalising;
    static void call(GLuint index, const GLfloat *v) { set_attribute(index, v[0], v[1], v[2], v[3]); }
};
using VertexAttrib = attribute_kind<false>;

template <typename kind, int count, typename T> void floats_of(const T *given, GLfloat *v)
{
    for (int i = 0; i < count; ++i)
        v[i] = kind::normalises ? normalised(given[i]) : (GLfloat)given[i];
}

template <typename kind, int count, typename T> void form(const T *given)
{
    GLfloat v[4] = {0, 0, 0, 1};
    floats_of<kind, count>(given, v);
    kind::call(v);
}

/* The forms that take a unit or an index first. */
template <typename kind, int count, typename lead, typename T> void form(lead first, const T *given)
{
    GLfloat v[4] = {0, 0, 0, 1};
    floats_of<kind, count>(given, v);
    kind::call(first, v);
}

} // namespace

#define FIXED_FUNCTION_DEFINE_FORM(X, name, count, letter, type)                                   \
    void APIENTRY name##count##letter FIXED_FUNCTION_PARAMETERS_##count(type)                      \
    {                                                                                              \
        const type v[] = {FIXED_FUNCTION_ARGUMENTS_##count};                                       \
        form<name, count>(v);                                                                      \
    }                                                                                              \
    void APIENTRY name##count##letter##v(const type *v) { form<name, count>(v); }
FIXED_FUNCTION_FORMS(FIXED_FUNCTION_DEFINE_FORM, )
#undef FIXED_FUNCTION_DEFINE_FORM

#define FIXED_FUNCTION_DEFINE_LED_FORM(X, name, count, letter, type)                               \
    void APIENTRY name##count##letter FIXED_FUNCTION_LED_PARAMETERS_##count(                       \
        FIXED_FUNCTION_LEAD_##name, type)                                                          \
    {                                                                                              \
        const type v[] = {FIXED_FUNCTION_ARGUMENTS_##count};                                       \
        form<name, count>(FIXED_FUNCTION_LEAD_ARGUMENT_##name, v);                                 \
    }                                                                                              \
    void APIENTRY name##count##letter##v(FIXED_FUNCTION_LEAD_##name, const type *v)                \
    {                                                                                              \
        form<name, count>(FIXED_FUNCTION_LEAD_ARGUMENT_##name, v);                                 \
    }
FIXED_FUNCTION_LED_FORMS(FIXED_FUNCTION_DEFINE_LED_FORM, )
#undef FIXED_FUNCTION_DEFINE_LED_FORM

#define FIXED_FUNCTION_DEFINE_ATTRIBUTE_VECTOR(X, form_name, type, normalising)                    \
    void APIENTRY VertexAttrib##form_name(GLuint index, const type *v)                             \
    {                                                                                              \
        form<attribute_kind<normalising>, 4>(index, v);                                            \
    }
FIXED_FUNCTION_ATTRIBUTE_VECTORS(FIXED_FUNCTION_DEFINE_ATTRIBUTE_VECTOR, )
#undef FIXED_FUNCTION_DEFINE_ATTRIBUTE_VECTOR

void APIENTRY VertexAttrib4Nub(GLuint index, GLubyte x, GLubyte y, GLubyte z, GLubyte w)
{
    const GLubyte v[] = {x, y, z, w};
    VertexAttrib4Nubv(index, v);
}

#define FIXED_FUNCTION_DEFINE_RECT(X, letter, type)                                                \
    void APIENTRY Rect##letter(type x1, type y1, type x2, type y2)                                 \
    {                                                                                              \
        draw_rectangle((GLfloat)x1, (GLfloat)y1, (GLfloat)x2, (GLfloat)y2);                        \
    }                                                                                              \
    void APIENTRY Rect##letter##v(const type *v1, const type *v2)                                  \
    {                                                                                              \
        draw_rectangle((GLfloat)v1[0], (GLfloat)v1[1], (GLfloat)v2[0], (GLfloat)v2[1]);            \
    }
FIXED_FUNCTION_RECTS(FIXED_FUNCTION_DEFINE_RECT, )
#undef FIXED_FUNCTION_DEFINE_RECT

namespace {

bool is_colour(GLenum name)
{
    switch (name) {
    case GL_AMBIENT: case GL_DIFFUSE: case GL_SPECULAR: case GL_EMISSION:
    case GL_AMBIENT_AND_DIFFUSE: case GL_LIGHT_MODEL_AMBIENT: case GL_FOG_COLOR:
    case GL_TEXTURE_ENV_COLOR: case GL_TEXTURE_BORDER_COLOR:
        return true;
    }
    return false;
}

/* A parameter's values as floats for set, which takes them. */
template <typename T, typename setter> void set_as_floats(GLenum name, const T *values, setter set)
{
    GLfloat floats[4] = {};
    for (int i = 0; i < parameter_count(name); ++i)
        floats[i] = is_colour(name) ? normalised(values[i]) : (GLfloat)values[i];
    set(floats);
}

/* A parameter that get reads as floats, given as T: nothing written where get fails. */
template <typename T, typename getter> void get_as(GLenum name, T *values, getter get)
{
    GLfloat floats[4];
    if (!get(floats))
        return;
    for (int i = 0; i < parameter_count(name); ++i)
        if constexpr (std::is_floating_point_v<T>)
            values[i] = (T)floats[i];
        else
            values[i] = is_colour(name) ? (T)(floats[i] * (double)std::numeric_limits<T>::max())
                                        : (T)floats[i];
}

} // namespace

void APIENTRY Lightiv(GLenum light, GLenum name, const GLint *values)
{
    set_as_floats(name, values, [&](const GLfloat *v) { Lightfv(light, name, v); });
}

void APIENTRY Materiali(GLenum face, GLenum name, GLint value) { Materialf(face, name, (GLfloat)value); }

void APIENTRY Materialiv(GLenum face, GLenum name, const GLint *values)
{
    set_as_floats(name, values, [&](const GLfloat *v) { Materialfv(face, name, v); });
}

void APIENTRY LightModelf(GLenum name, GLfloat value) { LightModelfv(name, &value); }

void APIENTRY LightModeliv(GLenum name, const GLint *values)
{
    set_as_floats(name, values, [&](const GLfloat *v) { LightModelfv(name, v); });
}

void APIENTRY Fogiv(GLenum name, const GLint *values)
{
    set_as_floats(name, values, [&](const GLfloat *v) { Fogfv(name, v); });
}

void APIENTRY TexEnviv(GLenum target, GLenum name, const GLint *values)
{
    set_as_floats(name, values, [&](const GLfloat *v) { TexEnvfv(target, name, v); });
}

void APIENTRY TexGend(GLenum coordinate, GLenum name, GLdouble value)
{
    TexGenf(coordinate, name, (GLfloat)value);
}

void APIENTRY TexGendv(GLenum coordinate, GLenum name, const GLdouble *values)
{
    set_as_floats(name, values, [&](const GLfloat *v) { TexGenfv(coordinate, name, v); });
}

void APIENTRY TexGeniv(GLenum coordinate, GLenum name, const GLint *values)
{
    set_as_floats(name, values, [&](const GLfloat *v) { TexGenfv(coordinate, name, v); });
}

/* Every texture parameter but the border colour is one value, which glTexParameteri takes. */
void APIENTRY TexParameterf(GLenum target, GLenum name, GLfloat value)
{
    TexParameteri(target, name, (GLint)value);
}

void APIENTRY TexParameterfv(GLenum target, GLenum name, const GLfloat *values)
{
    if (name != GL_TEXTURE_BORDER_COLOR)
        TexParameterf(target, name, values[0]);
}

void APIENTRY TexParameteriv(GLenum target, GLenum name, const GLint *values)
{
    if (name != GL_TEXTURE_BORDER_COLOR)
        TexParameteri(target, name, values[0]);
}

void APIENTRY PixelStoref(GLenum name, GLfloat value) { PixelStorei(name, (GLint)lroundf(value)); }

/* Each getter of a parameter's forms, from the one that reads it as floats. */
#define FIXED_FUNCTION_GETTER(name, first, type, parameter)                                        \
    void APIENTRY name(GLenum first, GLenum name_of_it, type *values)                              \
    {                                                                                              \
        get_as(name_of_it, values, [&](GLfloat *v) { return parameter(first, name_of_it, v); });   \
    }
FIXED_FUNCTION_GETTER(GetLightfv, light, GLfloat, light_parameter)
FIXED_FUNCTION_GETTER(GetLightiv, light, GLint, light_parameter)
FIXED_FUNCTION_GETTER(GetMaterialfv, face, GLfloat, material_parameter)
FIXED_FUNCTION_GETTER(GetMaterialiv, face, GLint, material_parameter)
FIXED_FUNCTION_GETTER(GetTexEnvfv, target, GLfloat, environment_parameter)
FIXED_FUNCTION_GETTER(GetTexEnviv, target, GLint, environment_parameter)
FIXED_FUNCTION_GETTER(GetTexGenfv, coordinate, GLfloat, generation_parameter)
FIXED_FUNCTION_GETTER(GetTexGendv, coordinate, GLdouble, generation_parameter)
FIXED_FUNCTION_GETTER(GetTexGeniv, coordinate, GLint, generation_parameter)
FIXED_FUNCTION_GETTER(GetTexParameterfv, target, GLfloat, texture_parameter)
FIXED_FUNCTION_GETTER(GetTexParameteriv, target, GLint, texture_parameter)
#undef FIXED_FUNCTION_GETTER

} // namespace fixed_function
