/* Every form of the calls that give a vertex and its data (calls.h lists them), each made from
   the one call of its kind that takes floats. OpenGL converts each form's values as it is
   given them: colours and normals given as integers are mapped linearly onto [0, 1] (unsigned)
   or [-1, 1] (signed), the largest value to 1; everything else is taken as it is. Doubles are
   narrowed: the layer computes in single precision, as WebGL does. */
#include "fixed_function.h"
#include "layer.h"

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
    static void call(const GLfloat *v) { MultiTexCoord4f(GL_TEXTURE0, v[0], v[1], v[2], v[3]); }
};
struct RasterPos {
    static const bool normalises = false;
    static void call(const GLfloat *v) { set_raster_position(v[0], v[1], v[2], v[3]); }
};

template <typename kind, int count, typename T> void form(const T *given)
{
    GLfloat v[4] = {0, 0, 0, 1};
    for (int i = 0; i < count; ++i)
        v[i] = kind::normalises ? normalised(given[i]) : (GLfloat)given[i];
    kind::call(v);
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

} // namespace fixed_function
