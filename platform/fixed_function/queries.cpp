/* glGet of the state that the layer keeps, answered from its record and converted to the type
   asked as OpenGL converts it; what ES keeps alike is asked of ES. */
#include "fixed_function.h"
#include "layer.h"

#include <math.h>

namespace fixed_function {

namespace {

/* How a value converts: a colour, normal or reference maps [-1, 1] onto the whole integer range
   when asked as an integer (truncated, as Mesa does), other floats round. NOTE: Mesa maps a
   matrix so too, where other numbers of float state round. */
enum value_kind { NUMBERS, COLOURS };

struct kept_values {
    int count; /* 0: not the layer's */
    value_kind kind;
    GLfloat values[16];
};

kept_values matrix_values(matrix_stack stack)
{
    kept_values answer = {16, COLOURS, {}};
    for (int i = 0; i < 16; ++i)
        answer.values[i] = layer.stacks[stack].back()[i];
    return answer;
}

kept_values number(GLfloat value)
{
    return {1, NUMBERS, {value}};
}

kept_values raster_values(const GLfloat values[4], value_kind kind)
{
    return {4, kind, {values[0], values[1], values[2], values[3]}};
}

kept_values layer_values(GLenum name)
{
    const GLfloat *colour = layer.current.colour, *texture = layer.current.texture[layer.active_unit];
    matrix_stack texture_stack = (matrix_stack)(TEXTURE + layer.active_unit);
    switch (name) {
    case GL_MODELVIEW_MATRIX: return matrix_values(MODELVIEW);
    case GL_PROJECTION_MATRIX: return matrix_values(PROJECTION);
    case GL_TEXTURE_MATRIX: return matrix_values(texture_stack);
    case GL_MODELVIEW_STACK_DEPTH: return number((GLfloat)layer.stacks[MODELVIEW].size());
    case GL_PROJECTION_STACK_DEPTH: return number((GLfloat)layer.stacks[PROJECTION].size());
    case GL_TEXTURE_STACK_DEPTH: return number((GLfloat)layer.stacks[texture_stack].size());
    case GL_MATRIX_MODE: return number((GLfloat)layer.matrix_mode);
    case GL_CURRENT_COLOR: return {4, COLOURS, {colour[0], colour[1], colour[2], colour[3]}};
    case GL_CURRENT_TEXTURE_COORDS: return {4, NUMBERS, {texture[0], texture[1], texture[2], texture[3]}};
    case GL_CURRENT_NORMAL:
        return {3, COLOURS, {layer.current.normal[0], layer.current.normal[1], layer.current.normal[2]}};
    case GL_SHADE_MODEL: return number(layer.flat ? GL_FLAT : GL_SMOOTH);
    case GL_ALPHA_TEST_FUNC: return number((GLfloat)layer.alpha_function);
    case GL_ALPHA_TEST_REF: return {1, COLOURS, {layer.alpha_reference}};
    case GL_TEXTURE_ENV_MODE: return number((GLfloat)active_unit().environment_mode);
    case GL_TEXTURE_BINDING_2D: return number((GLfloat)active_unit().bound_texture);
    case GL_ACTIVE_TEXTURE: return number((GLfloat)(GL_TEXTURE0 + layer.active_unit));
    case GL_CLIENT_ACTIVE_TEXTURE: return number((GLfloat)(GL_TEXTURE0 + layer.client_active_unit));
    case GL_MAX_TEXTURE_UNITS: return number(UNITS);
    case GL_UNPACK_ALIGNMENT: return number((GLfloat)layer.unpack_alignment);
    case GL_PACK_ALIGNMENT: return number((GLfloat)layer.pack_alignment);
    case GL_CURRENT_RASTER_POSITION: return raster_values(layer.raster.position, NUMBERS);
    case GL_CURRENT_RASTER_POSITION_VALID: return number(layer.raster.valid);
    case GL_CURRENT_RASTER_COLOR: return raster_values(layer.raster.colour, COLOURS);
    case GL_CURRENT_RASTER_TEXTURE_COORDS:
        return raster_values(layer.raster.texture[layer.active_unit], NUMBERS);
    case GL_ZOOM_X: return number(layer.zoom[0]);
    case GL_ZOOM_Y: return number(layer.zoom[1]);
    case GL_POINT_SIZE: return number(layer.point_size);
    case GL_POINT_SIZE_RANGE: return {2, NUMBERS, {layer.point_sizes[0], layer.point_sizes[1]}};
    case GL_LINE_WIDTH: return number(layer.line_width);
    case GL_LINE_WIDTH_RANGE: case GL_ALIASED_LINE_WIDTH_RANGE:
        return {2, NUMBERS, {1, WIDEST_LINE}};
    /* The layer's points and lines are aliased: they take whole pixels. */
    case GL_POINT_SIZE_GRANULARITY: case GL_LINE_WIDTH_GRANULARITY: return number(1);
    case GL_POLYGON_MODE:
        return {2, NUMBERS, {(GLfloat)layer.polygon_modes[0], (GLfloat)layer.polygon_modes[1]}};
    case GL_POLYGON_OFFSET_FACTOR: return number(layer.offset_factor);
    case GL_POLYGON_OFFSET_UNITS: return number(layer.offset_units);
    case GL_CULL_FACE_MODE: return number((GLfloat)layer.cull_face_mode);
    case GL_FRONT_FACE: return number((GLfloat)layer.front_face);
    case GL_MAX_CLIP_PLANES: return number(CLIP_PLANES);
    }
    bool in_es;
    const bool *enabled = capability(name, &in_es);
    return enabled ? number(*enabled) : kept_values{};
}

/* How many values ES answers for a name that the layer leaves to it. */
int es_count(GLenum name)
{
    switch (name) {
    case GL_VIEWPORT: case GL_SCISSOR_BOX: case GL_COLOR_CLEAR_VALUE: case GL_COLOR_WRITEMASK:
        return 4;
    case GL_DEPTH_RANGE: case GL_MAX_VIEWPORT_DIMS:
        return 2;
    }
    return 1;
}

GLint as_integer(GLfloat value, value_kind kind)
{
    return kind == COLOURS ? (GLint)(2147483647.0 * value) : (GLint)lround(value);
}

} // namespace

void APIENTRY GetIntegerv(GLenum name, GLint *values)
{
    kept_values kept = layer_values(name);
    if (!kept.count)
        return es::GetIntegerv(name, values);
    for (int i = 0; i < kept.count; ++i)
        values[i] = as_integer(kept.values[i], kept.kind);
}

void APIENTRY GetFloatv(GLenum name, GLfloat *values)
{
    kept_values kept = layer_values(name);
    if (!kept.count)
        return es::GetFloatv(name, values);
    for (int i = 0; i < kept.count; ++i)
        values[i] = kept.values[i];
}

void APIENTRY GetDoublev(GLenum name, GLdouble *values)
{
    kept_values kept = layer_values(name);
    if (!kept.count) {
        kept.count = es_count(name);
        es::GetFloatv(name, kept.values);
    }
    for (int i = 0; i < kept.count; ++i)
        values[i] = kept.values[i];
}

void APIENTRY GetBooleanv(GLenum name, GLboolean *values)
{
    kept_values kept = layer_values(name);
    if (!kept.count)
        return es::GetBooleanv(name, values);
    for (int i = 0; i < kept.count; ++i)
        values[i] = kept.values[i] != 0;
}

} // namespace fixed_function
