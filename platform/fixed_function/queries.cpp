/* glGet of the state that the layer keeps, answered from its record and converted to the type
   asked as OpenGL converts it; what ES keeps alike is asked of ES. */
#include "fixed_function.h"
#include "layer.h"

#include <limits.h>
#include <math.h>

#include <algorithm>

namespace fixed_function {

namespace {

/* How a value converts: a colour, normal or reference maps [-1, 1] onto the whole integer range
   when asked as an integer (truncated, as Mesa does), other floats round. NOTE: Mesa maps a
   matrix so too, where other numbers of float state round. */
enum value_kind { NUMBERS, COLOURS };

/* In double, which holds a mask's 32 bits as exactly as a float's. */
struct kept_values {
    // A value-initialised kept_values{} has a count of 0; each of the four glGet entry points then
    // hands the name to ES instead of answering from the layer's record.
    int count; /* 0: not the layer's */
    value_kind kind;
    // Sixteen slots hold a whole matrix, the longest answer here; shorter answers leave the rest
    // zero.
    GLdouble values[16];
};

kept_values matrix_values(matrix_stack stack)
{
    // A matrix is marked COLOURS, so asked as an integer an element of 0.5 becomes 2147483647 ×
    // 0.5 = 1073741823.5, truncated to 1073741823.
    kept_values answer = {16, COLOURS, {}};
    for (int i = 0; i < 16; ++i)
        answer.values[i] = layer.stacks[stack].back()[i];
    return answer;
}

kept_values number(GLdouble value)
{
    // Only the first slot is set; the brace initialisation zeroes the other fifteen.
    return {1, NUMBERS, {value}};
}

// The array must have exactly four elements, of any type the record keeps (floats, integers,
// booleans), and each is widened to double by the copy.
template <typename T> kept_values numbers(const T (&values)[4], value_kind kind)
{
    kept_values answer = {4, kind, {}};
    std::copy(values, values + 4, answer.values);
    return answer;
}

/* The window's buffer by the name that the program gave it; a framebuffer's as ES keeps it. */
GLenum buffer_named(GLenum binding, GLenum es_name, GLenum window_buffer)
{
    GLint framebuffer, buffer;
    // A binding of 0 means the window's framebuffer. For it, the layer answers the name it
    // recorded from the program; for a framebuffer object, ES's own answer is returned.
    es::GetIntegerv(binding, &framebuffer);
    if (!framebuffer)
        return window_buffer;
    es::GetIntegerv(es_name, &buffer);
    return (GLenum)buffer;
}

kept_values layer_values(GLenum name)
{
    // These two pointers are read before the switch so that both the current colour and the active
    // unit's texture coordinates are at hand for their cases.
    const GLfloat *colour = layer.current.colour, *texture = layer.current.texture[layer.active_unit];
    // The texture stacks follow TEXTURE in matrix_stack, one per unit, so unit 2's stack is
    // TEXTURE + 2.
    matrix_stack texture_stack = (matrix_stack)(TEXTURE + layer.active_unit);
    switch (name) {
    case GL_MODELVIEW_MATRIX: return matrix_values(MODELVIEW);
    case GL_PROJECTION_MATRIX: return matrix_values(PROJECTION);
    case GL_TEXTURE_MATRIX: return matrix_values(texture_stack);
    case GL_MODELVIEW_STACK_DEPTH: return number((GLfloat)layer.stacks[MODELVIEW].size());
    case GL_PROJECTION_STACK_DEPTH: return number((GLfloat)layer.stacks[PROJECTION].size());
    case GL_TEXTURE_STACK_DEPTH: return number((GLfloat)layer.stacks[texture_stack].size());
    case GL_MATRIX_MODE: return number((GLfloat)layer.matrix_mode);
    // Marked COLOURS, a red of 1.0 asked as an integer answers 2147483647 and 0.0 answers 0.
    case GL_CURRENT_COLOR: return {4, COLOURS, {colour[0], colour[1], colour[2], colour[3]}};
    case GL_CURRENT_TEXTURE_COORDS: return {4, NUMBERS, {texture[0], texture[1], texture[2], texture[3]}};
    case GL_CURRENT_NORMAL:
        return {3, COLOURS, {layer.current.normal[0], layer.current.normal[1], layer.current.normal[2]}};
    case GL_SHADE_MODEL: return number(layer.flat ? GL_FLAT : GL_SMOOTH);
    case GL_ALPHA_TEST_FUNC: return number((GLfloat)layer.alpha_function);
    case GL_ALPHA_TEST_REF: return {1, COLOURS, {layer.alpha_reference}};
    case GL_TEXTURE_ENV_MODE: return number((GLfloat)active_unit().environment_mode);
    case GL_TEXTURE_BINDING_2D: return number((GLfloat)active_unit().bound_texture);
    case GL_TEXTURE_BINDING_1D: return number((GLfloat)active_unit().bound_texture_1d);
    // The unit's index is turned back into its enum, so unit 1 answers GL_TEXTURE1.
    case GL_ACTIVE_TEXTURE: return number((GLfloat)(GL_TEXTURE0 + layer.active_unit));
    case GL_CLIENT_ACTIVE_TEXTURE: return number((GLfloat)(GL_TEXTURE0 + layer.client_active_unit));
    case GL_MAX_TEXTURE_UNITS: return number(UNITS);
    case GL_UNPACK_ALIGNMENT: return number((GLfloat)layer.unpack_alignment);
    case GL_ARRAY_BUFFER_BINDING: return number(layer.array_buffer);
    case GL_ELEMENT_ARRAY_BUFFER_BINDING: return number(layer.element_array_buffer);
    case GL_PACK_ALIGNMENT: return number((GLfloat)layer.pack_alignment);
    case GL_CURRENT_RASTER_POSITION: return numbers(layer.raster.position, NUMBERS);
    case GL_CURRENT_RASTER_POSITION_VALID: return number(layer.raster.valid);
    case GL_CURRENT_RASTER_COLOR: return numbers(layer.raster.colour, COLOURS);
    case GL_CURRENT_RASTER_TEXTURE_COORDS:
        return numbers(layer.raster.texture[layer.active_unit], NUMBERS);
    case GL_FOG_MODE: return number(layer.fog_mode);
    case GL_FOG_DENSITY: return number(layer.fog_density);
    case GL_FOG_START: return number(layer.fog_start);
    case GL_FOG_END: return number(layer.fog_end);
    case GL_FOG_COLOR: return numbers(layer.fog_colour, COLOURS);
    case GL_LIGHT_MODEL_AMBIENT: return numbers(layer.light_model_ambient, COLOURS);
    case GL_LIGHT_MODEL_LOCAL_VIEWER: return number(layer.local_viewer);
    case GL_LIGHT_MODEL_TWO_SIDE: return number(layer.two_side);
    case GL_LIGHT_MODEL_COLOR_CONTROL:
        return number(layer.separate_specular ? GL_SEPARATE_SPECULAR_COLOR : GL_SINGLE_COLOR);
    case GL_COLOR_MATERIAL_FACE: return number(layer.colour_material_face);
    case GL_COLOR_MATERIAL_PARAMETER: return number(layer.colour_material_mode);
    // With COLOURS, a range of [0, 1] asked as integers answers 0 and 2147483647.
    case GL_DEPTH_RANGE: return {2, COLOURS, {layer.depth_range[0], layer.depth_range[1]}};
    case GL_DRAW_BUFFER:
        return number(
            buffer_named(GL_DRAW_FRAMEBUFFER_BINDING, GL_DRAW_BUFFER0, layer.draw_buffer));
    case GL_READ_BUFFER:
        return number(buffer_named(GL_READ_FRAMEBUFFER_BINDING, GL_READ_BUFFER, layer.read_buffer));
    case GL_ZOOM_X: return number(layer.zoom[0]);
    case GL_ZOOM_Y: return number(layer.zoom[1]);
    // The two names differ but answer the same recorded factor. Slots 0 to 3 of blend_factors are
    // source RGB, destination RGB, source alpha and destination alpha.
    case GL_BLEND_SRC: case GL_BLEND_SRC_RGB: return number(layer.blend_factors[0]);
    case GL_BLEND_DST: case GL_BLEND_DST_RGB: return number(layer.blend_factors[1]);
    case GL_BLEND_SRC_ALPHA: return number(layer.blend_factors[2]);
    case GL_BLEND_DST_ALPHA: return number(layer.blend_factors[3]);
    case GL_BLEND_EQUATION_RGB: return number(layer.blend_equations[0]);
    case GL_BLEND_EQUATION_ALPHA: return number(layer.blend_equations[1]);
    case GL_BLEND_COLOR: return numbers(layer.blend_colour, COLOURS);
    // The mask is marked NUMBERS, so GL_TRUE asked as an integer answers 1 rather than a saturated
    // value.
    case GL_COLOR_WRITEMASK: return numbers(layer.colour_mask, NUMBERS);
    case GL_COLOR_CLEAR_VALUE: return numbers(layer.clear_colour, COLOURS);
    case GL_DEPTH_FUNC: return number(layer.depth.function);
    case GL_DEPTH_WRITEMASK: return number(layer.depth.mask);
    // The clear depth converts like a colour, so 1.0 asked as an integer answers 2147483647.
    case GL_DEPTH_CLEAR_VALUE: return {1, COLOURS, {layer.depth.clear}};
    case GL_VIEWPORT: return numbers(layer.viewport, NUMBERS);
    case GL_SCISSOR_BOX: return numbers(layer.scissor_box, NUMBERS);
    case GL_STENCIL_FUNC: return number(layer.stencil.function);
    /* NOTE: desktop OpenGL answers the reference clamped to the 8 bits of the stencil buffer. */
    case GL_STENCIL_REF: return number(std::clamp(layer.stencil.reference, 0, 255));
    case GL_STENCIL_VALUE_MASK: return number(layer.stencil.value_mask);
    case GL_STENCIL_FAIL: return number(layer.stencil.fail);
    case GL_STENCIL_PASS_DEPTH_FAIL: return number(layer.stencil.depth_fail);
    case GL_STENCIL_PASS_DEPTH_PASS: return number(layer.stencil.pass);
    case GL_STENCIL_WRITEMASK: return number(layer.stencil.write_mask);
    case GL_STENCIL_CLEAR_VALUE: return number(layer.stencil.clear);
    case GL_LIST_INDEX: return number(layer.list_index);
    case GL_LIST_MODE: return number(layer.list_mode);
    case GL_LIST_BASE: return number(layer.list_base);
    case GL_MAX_LIST_NESTING: return number(MAX_LIST_NESTING);
    case GL_ATTRIB_STACK_DEPTH: return number((GLdouble)layer.attribute_stack.size());
    case GL_CLIENT_ATTRIB_STACK_DEPTH: return number((GLdouble)layer.client_attribute_stack.size());
    case GL_MAX_ATTRIB_STACK_DEPTH: case GL_MAX_CLIENT_ATTRIB_STACK_DEPTH:
        return number(ATTRIB_STACK_DEPTH);
    case GL_PERSPECTIVE_CORRECTION_HINT: case GL_POINT_SMOOTH_HINT: case GL_LINE_SMOOTH_HINT:
    case GL_POLYGON_SMOOTH_HINT: case GL_FOG_HINT: case GL_GENERATE_MIPMAP_HINT:
        // A hint the program never set answers GL_DONT_CARE; count is checked before indexing.
        return number((GLdouble)(layer.hints.count(name) ? layer.hints[name] : GL_DONT_CARE));
    case GL_CURRENT_PROGRAM: return number((GLdouble)layer.glsl_in_use);
    case GL_MAX_VERTEX_ATTRIBS: return number(ATTRIBUTES);
    case GL_POINT_SIZE: return number(layer.point_size);
    case GL_POINT_SIZE_RANGE: case GL_ALIASED_POINT_SIZE_RANGE:
        // The point range comes from the layer's record; the line range is fixed from 1 to
        // WIDEST_LINE.
        return {2, NUMBERS, {layer.point_sizes[0], layer.point_sizes[1]}};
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
    // Any name not in the switch is looked up as an enable flag. When capability finds one, its
    // bool answers as 0 or 1; otherwise the count of 0 sends the query on to ES.
    const bool *enabled = capability(name, &in_es);
    return enabled ? number(*enabled) : kept_values{};
}

/* How many values ES answers for a name that the layer leaves to it. */
int es_count(GLenum name)
{
    // ES has no glGetDoublev, so GetDoublev needs this count to know how many floats to copy: 2
    // for the names listed, 1 for every other name.
    return name == GL_DEPTH_RANGE || name == GL_MAX_VIEWPORT_DIMS ? 2 : 1;
}

/* Saturated, as desktop OpenGL answers a mask of 32 bits. */
GLint as_integer(GLdouble value, value_kind kind)
{
    if (kind == COLOURS)
        return (GLint)(2147483647.0 * value);
    // llround rounds a half away from zero, so 2.5 gives 3. The clamp keeps a mask of 4294967295
    // at 2147483647.
    return (GLint)std::clamp(llround(value), (long long)INT_MIN, (long long)INT_MAX);
}

} // namespace

void APIENTRY GetIntegerv(GLenum name, GLint *values)
{
    kept_values kept = layer_values(name);
    // ES writes straight into the caller's array for names the layer does not keep.
    if (!kept.count)
        return es::GetIntegerv(name, values);
    // kept.count values are written, up to 16 for a matrix, so the caller's array must hold that
    // many.
    for (int i = 0; i < kept.count; ++i)
        values[i] = as_integer(kept.values[i], kept.kind);
}

void APIENTRY GetFloatv(GLenum name, GLfloat *values)
{
    kept_values kept = layer_values(name);
    if (!kept.count)
        return es::GetFloatv(name, values);
    for (int i = 0; i < kept.count; ++i)
        values[i] = (GLfloat)kept.values[i];
}

void APIENTRY GetDoublev(GLenum name, GLdouble *values)
{
    kept_values kept = layer_values(name);
    // With no glGetDoublev in ES, the value is asked as floats into a 16-slot buffer and only
    // es_count of them are copied; GL_MAX_VIEWPORT_DIMS copies 2.
    if (!kept.count) {
        GLfloat asked[16];
        kept.count = es_count(name);
        es::GetFloatv(name, asked);
        std::copy(asked, asked + kept.count, kept.values);
    }
    for (int i = 0; i < kept.count; ++i)
        values[i] = kept.values[i];
}

void APIENTRY GetBooleanv(GLenum name, GLboolean *values)
{
    kept_values kept = layer_values(name);
    if (!kept.count)
        return es::GetBooleanv(name, values);
    // Any nonzero value answers GL_TRUE, whatever its sign, so a colour component of 0.01 or -1.0
    // is true.
    for (int i = 0; i < kept.count; ++i)
        values[i] = kept.values[i] != 0;
}

/* A version and extensions that programs parse as they parse a driver's: what the layer does.
   NOTE: programs copy the extension string into buffers of fixed size, as old drivers'
   strings were short; this one stays short too. */
const GLubyte *APIENTRY GetString(GLenum name)
{
    // A name not in the switch keeps this null, and null is what the program receives after the
    // error is set.
    const char *answer = nullptr;
    switch (name) {
    case GL_VENDOR: answer = "qev"; break;
    case GL_RENDERER: answer = "qev fixed-function OpenGL over OpenGL ES 3.0"; break;
    case GL_VERSION: answer = "2.1 qev"; break;
    case GL_SHADING_LANGUAGE_VERSION: answer = "1.20"; break;
    case GL_EXTENSIONS:
        // Extension names are separated by single spaces, with no space at the end of the string.
        answer = "GL_ARB_multitexture GL_ARB_texture_env_add GL_ARB_texture_env_combine "
                 "GL_ARB_texture_env_dot3 GL_EXT_texture_env_add GL_EXT_texture_env_combine "
                 "GL_EXT_bgra GL_EXT_blend_color GL_SGIS_generate_mipmap "
                 "GL_SGIS_texture_edge_clamp GL_EXT_texture_edge_clamp "
                 "GL_ARB_texture_non_power_of_two GL_ARB_vertex_buffer_object "
                 "GL_ARB_window_pos GL_EXT_framebuffer_object GL_ARB_framebuffer_object "
                 "GL_ARB_shader_objects GL_ARB_vertex_shader GL_ARB_fragment_shader "
                 "GL_ARB_shading_language_100";
        break;
    // Only GL_INVALID_ENUM is recorded here; the function still returns, with null as its answer.
    default: set_error(GL_INVALID_ENUM);
    }
    return (const GLubyte *)answer;
}

} // namespace fixed_function
