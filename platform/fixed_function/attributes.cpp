/* The attribute stacks. glPushAttrib saves the layer's whole attribute state with its mask, and
   glPopAttrib restores the groups that the mask names and gives ES back what it keeps of them;
   glPushClientAttrib and glPopClientAttrib alike for the client state. The groups of points,
   lines, the polygon stipple, the accumulation buffer, hints and evaluators hold nothing that
   the layer keeps: their bits are taken and restore nothing. */
#include "fixed_function.h"
#include "layer.h"

#include <stddef.h>

namespace fixed_function {

namespace {

using S = attribute_state;
using C = client_state;

// Assignment covers every member that is not an array. For an array argument, the overload below
// is the more specialised match and wins, since a built-in array cannot be assigned whole.
template <typename T> void copy(T &to, const T &from) { to = from; }

// Copies element by element, each through copy again, so nested arrays are taken apart level by
// level. A GLfloat[4][4] becomes four row copies of four assignments each.
template <typename T, size_t N> void copy(T (&to)[N], const T (&from)[N])
{
    for (size_t i = 0; i < N; ++i)
        copy(to[i], from[i]);
}

/* Members of the layer back to their values in saved, arrays whole. */
template <typename state, typename... T> void restore(const state &saved, T state::*...members)
{
    (copy(layer.*members, saved.*members), ...);
}

/* ES's capabilities as the layer keeps them. */
void capabilities_to_es()
{
    // Every capability in this list is set in ES from the value that capability() points to for
    // it, whichever group was popped. Each pop that may have changed one of them (polygon, depth,
    // stencil, enable, colour buffer, scissor) therefore calls this once after its restore, and
    // all seven are resent each time.
    for (GLenum name : {GL_BLEND, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_CULL_FACE, GL_STENCIL_TEST,
                        GL_DITHER, GL_POLYGON_OFFSET_FILL}) {
        bool in_es;
        (*capability(name, &in_es) ? es::Enable : es::Disable)(name);
    }
}

// The current values and raster position are restored in the layer and sent nowhere here; the same
// holds below for point size, line width, lighting, fog, transform and list base, whose pops make
// no ES call.
void pop_current(const attribute_record &saved)
{
    restore(saved.state, &S::current, &S::raster);
}

void pop_point(const attribute_record &saved)
{
    restore(saved.state, &S::point_size);
}

void pop_line(const attribute_record &saved)
{
    restore(saved.state, &S::line_width);
}

// Restores culling, winding, polygon modes and offsets in the layer. Only the cull mode, front
// face and offset values are sent below, and the cull and offset-fill enables go through
// capabilities_to_es; the polygon modes and the line and point offsets stay in the layer.
void pop_polygon(const attribute_record &saved)
{
    restore(saved.state, &S::cull_face, &S::cull_face_mode, &S::front_face, &S::polygon_modes,
            &S::offset_factor, &S::offset_units, &S::offset_fill, &S::offset_line,
            &S::offset_point);
    // The ES calls read the layer after restore has run, so they send the popped values rather
    // than the ones that were current.
    es::CullFace(layer.cull_face_mode);
    es::FrontFace(layer.front_face);
    es::PolygonOffset(layer.offset_factor, layer.offset_units);
    capabilities_to_es();
}

void pop_pixel_mode(const attribute_record &saved)
{
    restore(saved.state, &S::zoom, &S::read_buffer);
    // Called only after the restore, so whatever it reads of the layer is already the popped
    // state.
    buffers_to_es();
}

void pop_lighting(const attribute_record &saved)
{
    restore(saved.state, &S::flat, &S::lighting, &S::light_enabled, &S::lights, &S::materials,
            &S::light_model_ambient, &S::local_viewer, &S::two_side, &S::separate_specular,
            &S::colour_material, &S::colour_material_face, &S::colour_material_mode);
}

void pop_fog(const attribute_record &saved)
{
    restore(saved.state, &S::fog, &S::fog_mode, &S::fog_density, &S::fog_start, &S::fog_end,
            &S::fog_colour);
}

void pop_depth_buffer(const attribute_record &saved)
{
    // The depth record carries function, mask and clear value together; the clear value is
    // narrowed to GLfloat because ES takes ClearDepthf.
    restore(saved.state, &S::depth_test, &S::depth);
    es::DepthFunc(layer.depth.function);
    es::DepthMask(layer.depth.mask);
    es::ClearDepthf((GLfloat)layer.depth.clear);
    capabilities_to_es();
}

void pop_stencil_buffer(const attribute_record &saved)
{
    restore(saved.state, &S::stencil_test, &S::stencil);
    // One reference to the restored record feeds the four ES calls, each field going to the
    // parameter of the same meaning: value_mask to StencilFunc and write_mask to StencilMask.
    const stencil_record &stencil = layer.stencil;
    es::StencilFunc(stencil.function, stencil.reference, stencil.value_mask);
    es::StencilOp(stencil.fail, stencil.depth_fail, stencil.pass);
    es::StencilMask(stencil.write_mask);
    es::ClearStencil(stencil.clear);
    capabilities_to_es();
}

void pop_viewport(const attribute_record &saved)
{
    // viewport holds x, y, width and height in that order, and depth_range holds near then far,
    // matching the ES parameters one for one.
    restore(saved.state, &S::viewport, &S::depth_range);
    es::Viewport(layer.viewport[0], layer.viewport[1], layer.viewport[2], layer.viewport[3]);
    es::DepthRangef(layer.depth_range[0], layer.depth_range[1]);
}

void pop_transform(const attribute_record &saved)
{
    restore(saved.state, &S::matrix_mode, &S::normalize, &S::clip_plane_enabled, &S::clip_planes);
}

void pop_enable(const attribute_record &saved)
{
    // Copies every enable flag. From each texture unit it copies only the 1D and 2D enables and
    // the four texgen enables, so the unit's binding and its other settings keep their current
    // values. Only capabilities_to_es reaches ES.
    restore(saved.state, &S::alpha_test, &S::blend, &S::colour_material, &S::cull_face,
            &S::depth_test, &S::dither, &S::fog, &S::light_enabled, &S::lighting, &S::normalize,
            &S::scissor_test, &S::stencil_test, &S::clip_plane_enabled, &S::offset_fill,
            &S::offset_line, &S::offset_point, &S::program_point_size);
    for (int i = 0; i < UNITS; ++i) {
        texture_unit &unit = layer.units[i];
        unit.texture_2d = saved.state.units[i].texture_2d;
        unit.texture_1d = saved.state.units[i].texture_1d;
        for (int c = 0; c < 4; ++c)
            unit.texgen[c].enabled = saved.state.units[i].texgen[c].enabled;
    }
    capabilities_to_es();
}

void pop_colour_buffer(const attribute_record &saved)
{
    // blend_factors are in BlendFuncSeparate's order (source rgb, destination rgb, source alpha,
    // destination alpha) and blend_equations are rgb then alpha. Alpha test, blend and dither are
    // also in the enable group, so popping both bits restores them twice from the same record,
    // with the same result.
    restore(saved.state, &S::alpha_test, &S::alpha_function, &S::alpha_reference, &S::blend,
            &S::blend_factors, &S::blend_equations, &S::blend_colour, &S::dither,
            &S::colour_mask, &S::clear_colour, &S::draw_buffer);
    buffers_to_es();
    const GLfloat *blend = layer.blend_colour, *clear = layer.clear_colour;
    const bool *mask = layer.colour_mask;
    const GLenum *factors = layer.blend_factors;
    es::BlendFuncSeparate(factors[0], factors[1], factors[2], factors[3]);
    es::BlendEquationSeparate(layer.blend_equations[0], layer.blend_equations[1]);
    es::BlendColor(blend[0], blend[1], blend[2], blend[3]);
    es::ColorMask(mask[0], mask[1], mask[2], mask[3]);
    es::ClearColor(clear[0], clear[1], clear[2], clear[3]);
    capabilities_to_es();
}

void pop_list(const attribute_record &saved)
{
    restore(saved.state, &S::list_base);
}

/* The bindings first, then the filters and wraps of the textures that were bound, as OpenGL
   restores them. */
void pop_texture(const attribute_record &saved)
{
    // The bindings come back with the units, then each texture now bound on unit i gets the
    // sampling saved for unit i. If unit 0 had texture 5 at push and texture 7 now, unit 0 is
    // rebound to 5 and texture 5's sampling is reset, while texture 7's is left as it is.
    restore(saved.state, &S::active_unit, &S::units);
    for (int i = 0; i < UNITS; ++i) {
        GLuint bound = layer.units[i].bound_texture;
        layer.textures[bound].sampling = saved.sampling[i];
        // ES's sampling is per bound texture, so each unit must be made active and its texture
        // bound before sampling_to_es can apply to it.
        es::ActiveTexture(GL_TEXTURE0 + (GLenum)i);
        es::BindTexture(GL_TEXTURE_2D, es_texture(bound));
        sampling_to_es(saved.sampling[i]);
    }
    // The loop leaves the last unit active in ES; this selects the restored active unit again.
    es::ActiveTexture(GL_TEXTURE0 + (GLenum)layer.active_unit);
}

/* NOTE: the mipmap hint is the only one that ES takes. */
void pop_hint(const attribute_record &saved)
{
    // The hints come back as a whole map. A mipmap hint that was never set is not in it, and ES
    // then gets GL_DONT_CARE.
    restore(saved.state, &S::hints);
    auto mipmap = layer.hints.find(GL_GENERATE_MIPMAP_HINT);
    es::Hint(GL_GENERATE_MIPMAP_HINT, mipmap == layer.hints.end() ? GL_DONT_CARE : mipmap->second);
}

void pop_scissor(const attribute_record &saved)
{
    restore(saved.state, &S::scissor_test, &S::scissor_box);
    // scissor_box is x, y, width and height, in ES's parameter order.
    const GLint *box = layer.scissor_box;
    es::Scissor(box[0], box[1], box[2], box[3]);
    capabilities_to_es();
}

// PopAttrib walks this table in order and calls the pop of each group whose bit is in the record's
// mask. Bits with no entry here, such as the accumulation and evaluator bits, match nothing and
// are ignored.
const struct {
    GLbitfield bit;
    void (*pop)(const attribute_record &saved);
} GROUPS[] = {{GL_CURRENT_BIT, pop_current},           {GL_POLYGON_BIT, pop_polygon},
              {GL_POINT_BIT, pop_point},               {GL_LINE_BIT, pop_line},
              {GL_PIXEL_MODE_BIT, pop_pixel_mode},     {GL_LIGHTING_BIT, pop_lighting},
              {GL_FOG_BIT, pop_fog},                   {GL_DEPTH_BUFFER_BIT, pop_depth_buffer},
              {GL_STENCIL_BUFFER_BIT, pop_stencil_buffer}, {GL_VIEWPORT_BIT, pop_viewport},
              {GL_TRANSFORM_BIT, pop_transform},       {GL_ENABLE_BIT, pop_enable},
              {GL_COLOR_BUFFER_BIT, pop_colour_buffer}, {GL_LIST_BIT, pop_list},
              {GL_TEXTURE_BIT, pop_texture},           {GL_SCISSOR_BIT, pop_scissor},
              {GL_HINT_BIT, pop_hint}};

} // namespace

void APIENTRY PushAttrib(GLbitfield mask)
{
    // While recording() is true, the call is stored as a closure that repeats it with the same
    // mask, and nothing is pushed now.
    if (recording())
        return record([=] { PushAttrib(mask); });
    // Refused with GL_INVALID_OPERATION while layer.inside is set, before the stack is checked.
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    // At ATTRIB_STACK_DEPTH records the push fails with GL_STACK_OVERFLOW and the stack is left
    // unchanged.
    if (layer.attribute_stack.size() >= ATTRIB_STACK_DEPTH)
        return set_error(GL_STACK_OVERFLOW);
    // The whole layer is copied whatever the mask; the mask decides only which groups come back at
    // pop. The sampling array starts value-initialised.
    attribute_record pushed = {mask, layer, {}};
    // Sampling belongs to the texture, not to the unit, so it is captured per unit here. With
    // texture 5 bound on unit 0, sampling[0] is texture 5's sampling at push time.
    if (mask & GL_TEXTURE_BIT)
        for (int i = 0; i < UNITS; ++i)
            pushed.sampling[i] = layer.textures[layer.units[i].bound_texture].sampling;
    layer.attribute_stack.push_back(pushed);
}

void APIENTRY PopAttrib(void)
{
    if (recording())
        return record([] { PopAttrib(); });
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    if (layer.attribute_stack.empty())
        return set_error(GL_STACK_UNDERFLOW);
    // The record is copied out before pop_back, which destroys the stack's element.
    attribute_record popped = layer.attribute_stack.back();
    layer.attribute_stack.pop_back();
    for (const auto &group : GROUPS)
        if (popped.mask & group.bit)
            group.pop(popped);
}

// Unlike PushAttrib, there is no recording check, so this acts at once even while a list is being
// recorded.
void APIENTRY PushClientAttrib(GLbitfield mask)
{
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    if (layer.client_attribute_stack.size() >= ATTRIB_STACK_DEPTH)
        return set_error(GL_STACK_OVERFLOW);
    // The whole layer is copied into the record, whatever the mask.
    layer.client_attribute_stack.push_back({mask, layer});
}

void APIENTRY PopClientAttrib(void)
{
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    if (layer.client_attribute_stack.empty())
        return set_error(GL_STACK_UNDERFLOW);
    client_attribute_record popped = layer.client_attribute_stack.back();
    layer.client_attribute_stack.pop_back();
    // Only the pixel store alignments and the vertex array state come back, in the layer alone;
    // other client bits restore nothing.
    if (popped.mask & GL_CLIENT_PIXEL_STORE_BIT)
        restore(popped.state, &C::unpack_alignment, &C::pack_alignment);
    if (popped.mask & GL_CLIENT_VERTEX_ARRAY_BIT)
        restore(popped.state, &C::arrays, &C::client_active_unit, &C::array_buffer,
                &C::element_array_buffer);
}

} // namespace fixed_function
