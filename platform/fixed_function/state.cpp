/* The layer's start, its capabilities and errors, and the calls whose state ES keeps: the layer
   shadows it, for queries and glPopAttrib, and passes it on. */
#include "fixed_function.h"
#include "layer.h"

#include <stddef.h>

#include <algorithm>
#include <iterator>

namespace es {
// For each call that ES_CALLS lists, declares a pointer es::name with that call's return type and
// parameters; load fills them, and nothing in es may be called before it has.
#define ES_DEFINE(type, name, parameters) type(APIENTRY *name) parameters;
ES_CALLS(ES_DEFINE)
#undef ES_DEFINE

bool load(void *(*get_proc_address)(const char *name))
{
    bool all = true;
// Each pointer is looked up as "gl" followed by the call's name. Every pointer is assigned even
// after a lookup fails, and all ends false if any came back null.
#define ES_LOAD(type, name, parameters)                                                            \
    name = (type(APIENTRY *) parameters)get_proc_address("gl" #name);                              \
    all &= name != nullptr;
    ES_CALLS(ES_LOAD)
#undef ES_LOAD
    return all;
}
} // namespace es

namespace fixed_function {

// The one shadow of OpenGL state that every call here reads and writes; start replaces it with a
// default layer_state.
layer_state layer;

namespace {

// The 4x4 identity, which is the same in row- and column-major order; start gives every matrix
// stack one copy of it.
const matrix IDENTITY = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The order matters. Inside a primitive the call is refused first. Client array names are taken
// before the capability table, which does not list them. Only capabilities that capability()
// reports as in_es reach es::Enable or Disable; the rest live only in the layer.
void set_capability(GLenum name, bool enabled)
{
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    /* NOTE: desktop Mesa takes the client arrays here too, as glEnableClientState does. */
    if (client_array *array = client_array_of(name)) {
        array->enabled = enabled;
        return;
    }
    bool in_es;
    bool *kept = capability(name, &in_es);
    if (!kept)
        return set_error(GL_INVALID_ENUM);
    *kept = enabled;
    if (in_es)
        (enabled ? es::Enable : es::Disable)(name);
    // colour_into_material runs only on enabling, never on disabling.
    if (name == GL_COLOR_MATERIAL && enabled)
        colour_into_material();
}

/* A comparison of the depth, stencil and alpha tests. */
bool is_function(GLenum function)
{
    // The eight comparisons GL_NEVER through GL_ALWAYS are consecutive enums, so one range test
    // covers them.
    return function >= GL_NEVER && function <= GL_ALWAYS;
}

/* NOTE: desktop OpenGL takes GL_SRC_ALPHA_SATURATE as a destination factor too, where ES
   refuses it with an error of its own. */
bool is_blend_factor(GLenum factor)
{
    // The same test serves source and destination factors. Each range is a run of consecutive
    // enums: GL_SRC_COLOR up to GL_SRC_ALPHA_SATURATE, and the four constant-colour factors.
    return factor == GL_ZERO || factor == GL_ONE ||
           (factor >= GL_SRC_COLOR && factor <= GL_SRC_ALPHA_SATURATE) ||
           (factor >= GL_CONSTANT_COLOR && factor <= GL_ONE_MINUS_CONSTANT_ALPHA);
}

bool is_stencil_operation(GLenum operation)
{
    // The stencil operations are not consecutive enums, so each is listed.
    switch (operation) {
    case GL_KEEP: case GL_ZERO: case GL_REPLACE: case GL_INCR: case GL_DECR: case GL_INVERT:
    case GL_INCR_WRAP: case GL_DECR_WRAP:
        return true;
    }
    return false;
}

/* A colour into kept, clamped to [0, 1] as desktop OpenGL keeps the colours of its fixed-point
   framebuffer. */
void clamp_colour(GLfloat kept[4], GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)
{
    // Each channel is clamped on its own; for example (1.5, -0.2, 0.5, 1) is kept as (1, 0, 0.5,
    // 1).
    const GLfloat given[4] = {red, green, blue, alpha};
    for (int i = 0; i < 4; ++i)
        kept[i] = std::clamp(given[i], 0.0f, 1.0f);
}

} // namespace

// Returns the layer's flag for a capability, or null for a name it does not know. *in_es tells
// whether ES has the capability too. Texture capabilities point into whichever unit is active when
// this is called, so the same name reaches a different flag after glActiveTexture.
bool *capability(GLenum name, bool *in_es)
{
    *in_es = false;
    switch (name) {
    case GL_TEXTURE_2D: return &active_unit().texture_2d;
    case GL_TEXTURE_1D: return &active_unit().texture_1d;
    case GL_TEXTURE_GEN_S: case GL_TEXTURE_GEN_T: case GL_TEXTURE_GEN_R: case GL_TEXTURE_GEN_Q:
        // GL_TEXTURE_GEN_S to Q are consecutive, so S, T, R and Q index 0 to 3.
        return &active_unit().texgen[name - GL_TEXTURE_GEN_S].enabled;
    case GL_ALPHA_TEST: return &layer.alpha_test;
    case GL_LIGHTING: return &layer.lighting;
    case GL_COLOR_MATERIAL: return &layer.colour_material;
    case GL_NORMALIZE: return &layer.normalize;
    case GL_FOG: return &layer.fog;
    case GL_POLYGON_OFFSET_LINE: return &layer.offset_line;
    case GL_POLYGON_OFFSET_POINT: return &layer.offset_point;
    case GL_VERTEX_PROGRAM_POINT_SIZE: return &layer.program_point_size;
    }
    // Lights and clip planes are consecutive enums from their first one; for example GL_LIGHT0 + 2
    // is light_enabled[2]. A name at or past the count falls through.
    if (name >= GL_LIGHT0 && name < GL_LIGHT0 + LIGHTS)
        return &layer.light_enabled[name - GL_LIGHT0];
    if (name >= GL_CLIP_PLANE0 && name < GL_CLIP_PLANE0 + CLIP_PLANES)
        return &layer.clip_plane_enabled[name - GL_CLIP_PLANE0];
    *in_es = true;
    switch (name) {
    case GL_BLEND: return &layer.blend;
    case GL_DEPTH_TEST: return &layer.depth_test;
    case GL_SCISSOR_TEST: return &layer.scissor_test;
    case GL_CULL_FACE: return &layer.cull_face;
    case GL_STENCIL_TEST: return &layer.stencil_test;
    case GL_DITHER: return &layer.dither;
    case GL_POLYGON_OFFSET_FILL: return &layer.offset_fill;
    }
    return nullptr;
}

texture_unit &active_unit()
{
    // layer.active_unit stays in [0, UNITS) because ActiveTexture refuses any other unit.
    return layer.units[layer.active_unit];
}

void set_error(GLenum error)
{
    // Only the first error since the last GetError is kept; later ones are dropped until GetError
    // clears it.
    if (layer.error == GL_NO_ERROR)
        layer.error = error;
}

bool refused_in_primitive()
{
    // While layer.inside is set, this records GL_INVALID_OPERATION and tells the caller to do
    // nothing.
    if (layer.inside)
        set_error(GL_INVALID_OPERATION);
    return layer.inside;
}

bool start(void *(*get_proc_address)(const char *name))
{
    // The ES entry points are loaded first, and on failure start returns before touching the
    // layer.
    if (!es::load(get_proc_address))
        return false;
    layer = layer_state();
    forget_programs();
    // The current position is (0, 0, 0, 1), the colour opaque white and the normal (0, 0, 1);
    // every unit's texture coordinates then get q = 1.
    layer.current = {{0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 1}, {}, {}};
    for (GLfloat(&coordinates)[4] : layer.current.texture)
        coordinates[3] = 1;
    for (GLfloat(&attribute)[4] : layer.attributes)
        attribute[3] = 1;
    // Each matrix stack holds exactly one identity, its top.
    for (auto &stack : layer.stacks)
        stack.assign(1, IDENTITY);
    // The vertex and index buffers are bound here once, and the attribute pointers below point
    // into the vertex buffer bound at this moment.
    es::GenVertexArrays(1, &layer.vertex_array);
    es::BindVertexArray(layer.vertex_array);
    es::GenBuffers(1, &layer.vertex_buffer);
    es::GenBuffers(1, &layer.index_buffer);
    es::GenBuffers(1, &layer.attribute_buffer);
    es::BindBuffer(GL_ARRAY_BUFFER, layer.vertex_buffer);
    es::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, layer.index_buffer);
    // Attribute i reads the ith member of vertex. Attribute 0 is position, 1 colour and 2 normal,
    // then one texture coordinate per unit, then placement. If UNITS were 2, the coordinates would
    // be attributes 3 and 4 and placement 5.
    struct {
        size_t offset;
        GLint size;
    } members[4 + UNITS] = {{offsetof(vertex, position), 4}, {offsetof(vertex, colour), 4},
                            {offsetof(vertex, normal), 3}};
    for (int unit = 0; unit < UNITS; ++unit)
        members[3 + unit] = {offsetof(vertex, texture) + unit * sizeof(vertex::texture[0]), 4};
    members[3 + UNITS] = {offsetof(vertex, placement), 4};
    for (GLuint i = 0; i < 4 + UNITS; ++i) {
        es::EnableVertexAttribArray(i);
        // Every attribute is enabled, as floats, with stride sizeof(vertex) and its member's
        // offset as the pointer.
        es::VertexAttribPointer(i, members[i].size, GL_FLOAT, GL_FALSE, sizeof(vertex),
                                (const void *)members[i].offset);
    }
    /* Texels reach ES converted and tightly packed, and pixels leave it as RGBA rows; the
       program's alignments are the layer's. */
    for (int unit = UNITS - 1; unit >= 0; --unit) {
        // Units are bound from the last down, so the loop leaves GL_TEXTURE0 active in ES. Each
        // unit gets the ES texture that stands for the program's texture 0.
        es::ActiveTexture(GL_TEXTURE0 + (GLenum)unit);
        es::BindTexture(GL_TEXTURE_2D, es_texture(0));
    }
    // Converted texels are tightly packed. RGBA rows of bytes are always a multiple of 4 long, so
    // a pack alignment of 4 leaves them tight as well.
    es::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    es::PixelStorei(GL_PACK_ALIGNMENT, 4);
    // The viewport and scissor shadows begin as ES's own, which start does not otherwise know.
    es::GetIntegerv(GL_VIEWPORT, layer.viewport);
    es::GetIntegerv(GL_SCISSOR_BOX, layer.scissor_box);
    es::GetIntegerv(GL_MAX_VIEWPORT_DIMS, layer.max_viewport);
    es::GetFloatv(GL_ALIASED_POINT_SIZE_RANGE, layer.point_sizes);
    // This finds the largest power of two not above the smaller maximum viewport side; for
    // example, a maximum of 16384 x 3000 gives 2048.
    for (layer.widest_viewport = 1;
         layer.widest_viewport * 2 <= std::min(layer.max_viewport[0], layer.max_viewport[1]);)
        layer.widest_viewport *= 2;
    return true;
}

/* NOTE: hints ask for nothing that changes a result: they are kept to be answered, and the
   mipmap one is given to ES too. */
void APIENTRY Hint(GLenum target, GLenum mode)
{
    if (recording())
        return record([=] { Hint(target, mode); });
    if (refused_in_primitive())
        return;
    // The mode is checked before the target, so a bad mode is reported as GL_INVALID_ENUM whatever
    // the target.
    if (mode != GL_DONT_CARE && mode != GL_FASTEST && mode != GL_NICEST)
        return set_error(GL_INVALID_ENUM);
    switch (target) {
    case GL_GENERATE_MIPMAP_HINT:
        // Only the mipmap hint is passed to ES; it then falls through to be kept like the others.
        es::Hint(target, mode);
        [[fallthrough]];
    case GL_PERSPECTIVE_CORRECTION_HINT: case GL_POINT_SMOOTH_HINT: case GL_LINE_SMOOTH_HINT:
    case GL_POLYGON_SMOOTH_HINT: case GL_FOG_HINT:
        layer.hints[target] = mode;
        return;
    }
    set_error(GL_INVALID_ENUM);
}

void APIENTRY Enable(GLenum capability)
{
    if (recording())
        return record([=] { Enable(capability); });
    // The recording test comes before set_capability's test for being inside a primitive.
    set_capability(capability, true);
}

void APIENTRY Disable(GLenum capability)
{
    if (recording())
        return record([=] { Disable(capability); });
    set_capability(capability, false);
}

GLboolean APIENTRY IsEnabled(GLenum name)
{
    // The answer comes from the shadow alone: ES is never asked, and the call is answered even
    // inside a primitive.
    if (const client_array *array = client_array_of(name))
        return array->enabled;
    bool in_es;
    bool *kept = capability(name, &in_es);
    if (!kept) {
        set_error(GL_INVALID_ENUM);
        return GL_FALSE;
    }
    return *kept;
}

/* NOTE: ES keeps errors of its own beside the layer's; the layer's came first when it has one. */
GLenum APIENTRY GetError(void)
{
    GLenum error = layer.error;
    layer.error = GL_NO_ERROR;
    // ES is read only when the layer has no error, so an ES error stays pending for the next
    // GetError.
    return error != GL_NO_ERROR ? error : es::GetError();
}

void APIENTRY ShadeModel(GLenum mode)
{
    if (recording())
        return record([=] { ShadeModel(mode); });
    if (refused_in_primitive())
        return;
    if (mode != GL_FLAT && mode != GL_SMOOTH)
        return set_error(GL_INVALID_ENUM);
    // The shade model lives only in the layer; nothing is passed to ES.
    layer.flat = mode == GL_FLAT;
}

void APIENTRY AlphaFunc(GLenum function, GLclampf reference)
{
    if (recording())
        return record([=] { AlphaFunc(function, reference); });
    if (refused_in_primitive())
        return;
    if (!is_function(function))
        return set_error(GL_INVALID_ENUM);
    layer.alpha_function = function;
    // The reference is clamped to [0, 1]; for example, 1.3 is kept as 1.
    layer.alpha_reference = reference < 0 ? 0 : reference > 1 ? 1 : reference;
}

void APIENTRY PixelStorei(GLenum name, GLint value)
{
    // Only the two alignments are kept. The layer's own conversions use them, while ES keeps the
    // alignments that start set.
    if (name != GL_UNPACK_ALIGNMENT && name != GL_PACK_ALIGNMENT)
        return set_error(GL_INVALID_ENUM);
    if (value != 1 && value != 2 && value != 4 && value != 8)
        return set_error(GL_INVALID_VALUE);
    (name == GL_PACK_ALIGNMENT ? layer.pack_alignment : layer.unpack_alignment) = value;
}

void APIENTRY BlendFunc(GLenum source, GLenum destination)
{
    // Recording and validation happen in BlendFuncSeparate, which receives the same pair for
    // colour and alpha.
    BlendFuncSeparate(source, destination, source, destination);
}

void APIENTRY BlendFuncSeparate(GLenum source_rgb, GLenum destination_rgb, GLenum source_alpha,
                                GLenum destination_alpha)
{
    if (recording())
        return record([=] {
            BlendFuncSeparate(source_rgb, destination_rgb, source_alpha, destination_alpha);
        });
    if (refused_in_primitive())
        return;
    const GLenum factors[4] = {source_rgb, destination_rgb, source_alpha, destination_alpha};
    // All four factors are checked before any is kept, so one bad factor leaves the blend state
    // unchanged.
    if (!std::all_of(factors, factors + 4, is_blend_factor))
        return set_error(GL_INVALID_ENUM);
    std::copy(factors, factors + 4, layer.blend_factors);
    es::BlendFuncSeparate(source_rgb, destination_rgb, source_alpha, destination_alpha);
}

void APIENTRY BlendEquation(GLenum equation) { BlendEquationSeparate(equation, equation); }

void APIENTRY BlendEquationSeparate(GLenum rgb, GLenum alpha)
{
    if (recording())
        return record([=] { BlendEquationSeparate(rgb, alpha); });
    if (refused_in_primitive())
        return;
    auto is_equation = [](GLenum equation) {
        return equation == GL_FUNC_ADD || equation == GL_FUNC_SUBTRACT ||
               equation == GL_FUNC_REVERSE_SUBTRACT || equation == GL_MIN || equation == GL_MAX;
    };
    if (!is_equation(rgb) || !is_equation(alpha))
        return set_error(GL_INVALID_ENUM);
    layer.blend_equations[0] = rgb;
    layer.blend_equations[1] = alpha;
    es::BlendEquationSeparate(rgb, alpha);
}

void APIENTRY BlendColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha)
{
    if (recording())
        return record([=] { BlendColor(red, green, blue, alpha); });
    if (refused_in_primitive())
        return;
    // The clamped colour is both kept and given to ES, so a query returns what ES blends with.
    clamp_colour(layer.blend_colour, red, green, blue, alpha);
    const GLfloat *kept = layer.blend_colour;
    es::BlendColor(kept[0], kept[1], kept[2], kept[3]);
}

void APIENTRY DepthFunc(GLenum function)
{
    if (recording())
        return record([=] { DepthFunc(function); });
    if (refused_in_primitive())
        return;
    if (!is_function(function))
        return set_error(GL_INVALID_ENUM);
    layer.depth.function = function;
    es::DepthFunc(function);
}

void APIENTRY DepthMask(GLboolean flag)
{
    if (recording())
        return record([=] { DepthMask(flag); });
    if (refused_in_primitive())
        return;
    layer.depth.mask = flag;
    es::DepthMask(flag);
}

void APIENTRY ColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha)
{
    if (recording())
        return record([=] { ColorMask(red, green, blue, alpha); });
    if (refused_in_primitive())
        return;
    bool *kept = layer.colour_mask;
    kept[0] = red, kept[1] = green, kept[2] = blue, kept[3] = alpha;
    es::ColorMask(red, green, blue, alpha);
}

/* NOTE: desktop OpenGL keeps the size clamped to the largest viewport, as ES does. */
void APIENTRY Viewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    if (recording())
        return record([=] { Viewport(x, y, width, height); });
    if (refused_in_primitive())
        return;
    if (width < 0 || height < 0)
        return set_error(GL_INVALID_VALUE);
    GLint *kept = layer.viewport;
    kept[0] = x, kept[1] = y;
    // The kept size is clamped to the maximum, and ES clamps its own copy. For example, a width of
    // 20000 with a maximum of 16384 is kept as 16384.
    kept[2] = std::min(width, layer.max_viewport[0]);
    kept[3] = std::min(height, layer.max_viewport[1]);
    es::Viewport(x, y, width, height);
}

void APIENTRY DepthRange(GLclampd near_z, GLclampd far_z)
{
    if (recording())
        return record([=] { DepthRange(near_z, far_z); });
    if (refused_in_primitive())
        return;
    // Both ends are clamped to [0, 1], then narrowed to float for the shadow and for ES alike.
    layer.depth_range[0] = (GLfloat)std::clamp(near_z, 0.0, 1.0);
    layer.depth_range[1] = (GLfloat)std::clamp(far_z, 0.0, 1.0);
    es::DepthRangef(layer.depth_range[0], layer.depth_range[1]);
}

namespace {

bool names_window_buffer(GLenum mode)
{
    return mode == GL_FRONT || mode == GL_BACK || mode == GL_LEFT || mode == GL_FRONT_LEFT ||
           mode == GL_BACK_LEFT || mode == GL_FRONT_AND_BACK;
}

/* The colour buffer that OpenGL's name for one of the window's stands for in ES, which names
   the window's one buffer GL_BACK; a framebuffer's own names pass as they are. False where the
   name is not one of the framebuffer bound to `binding`. */
bool es_buffer(GLenum mode, GLenum binding, GLenum *es_mode)
{
    // The framebuffer bound at call time decides the result. Window names fit only framebuffer 0,
    // attachment names only a framebuffer of ES's, and GL_NONE fits either. *es_mode is written
    // even when the result is false.
    GLint framebuffer = 0;
    es::GetIntegerv(binding, &framebuffer);
    *es_mode = names_window_buffer(mode) ? GL_BACK : mode;
    // For example, GL_FRONT with framebuffer 0 gives GL_BACK and true, while GL_COLOR_ATTACHMENT0
    // with framebuffer 0 gives false.
    return mode == GL_NONE || names_window_buffer(mode) == !framebuffer;
}

/* GL_INVALID_OPERATION for a buffer that the pixel format lacks or that the framebuffer bound
   has not, GL_INVALID_ENUM for no buffer's name. */
bool buffer_taken(GLenum mode, GLenum binding, GLenum *es_mode)
{
    bool known = mode == GL_NONE || names_window_buffer(mode) ||
                 (mode >= GL_COLOR_ATTACHMENT0 && mode <= GL_COLOR_ATTACHMENT15);
    bool missing = mode == GL_RIGHT || mode == GL_FRONT_RIGHT || mode == GL_BACK_RIGHT ||
                   (mode >= GL_AUX0 && mode <= GL_AUX3);
    // A name that is neither known nor missing is GL_INVALID_ENUM. A missing buffer is always
    // GL_INVALID_OPERATION, as is a known one that does not fit the bound framebuffer.
    if (!known && !missing)
        set_error(GL_INVALID_ENUM);
    else if (missing || !es_buffer(mode, binding, es_mode))
        set_error(GL_INVALID_OPERATION);
    else
        return true;
    return false;
}

} // namespace

void APIENTRY DrawBuffer(GLenum mode)
{
    if (recording())
        return record([=] { DrawBuffer(mode); });
    GLenum es_mode;
    // The test for being inside a primitive runs first, so inside a primitive that error wins over
    // any about the buffer name.
    if (refused_in_primitive() || !buffer_taken(mode, GL_DRAW_FRAMEBUFFER_BINDING, &es_mode))
        return;
    // The layer keeps the program's own name, such as GL_FRONT, so queries answer it, while ES
    // gets the translated one.
    layer.draw_buffer = mode;
    es::DrawBuffers(1, &es_mode);
}

void APIENTRY ReadBuffer(GLenum mode)
{
    if (recording())
        return record([=] { ReadBuffer(mode); });
    GLenum es_mode;
    if (refused_in_primitive() || !buffer_taken(mode, GL_READ_FRAMEBUFFER_BINDING, &es_mode))
        return;
    layer.read_buffer = mode;
    es::ReadBuffer(es_mode);
}

/* One buffer is glDrawBuffer's; more are a framebuffer's own, as ES takes them. */
void APIENTRY DrawBuffers(GLsizei count, const GLenum *buffers)
{
    // Only a single buffer goes through DrawBuffer's recording and is kept in the layer. Other
    // counts, 0 among them, go to ES as given once a framebuffer is bound.
    if (count == 1)
        return DrawBuffer(buffers[0]);
    if (refused_in_primitive())
        return;
    if (count < 0)
        return set_error(GL_INVALID_VALUE);
    GLint framebuffer = 0;
    es::GetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    if (!framebuffer)
        return set_error(GL_INVALID_OPERATION);
    es::DrawBuffers(count, buffers);
}

// This reapplies the kept draw and read buffers against the framebuffers now bound. A kept name
// that does not fit its binding is left unapplied.
void buffers_to_es()
{
    GLenum es_mode;
    if (es_buffer(layer.draw_buffer, GL_DRAW_FRAMEBUFFER_BINDING, &es_mode))
        es::DrawBuffers(1, &es_mode);
    if (es_buffer(layer.read_buffer, GL_READ_FRAMEBUFFER_BINDING, &es_mode))
        es::ReadBuffer(es_mode);
}

void APIENTRY Scissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    if (recording())
        return record([=] { Scissor(x, y, width, height); });
    if (refused_in_primitive())
        return;
    if (width < 0 || height < 0)
        return set_error(GL_INVALID_VALUE);
    GLint *kept = layer.scissor_box;
    kept[0] = x, kept[1] = y, kept[2] = width, kept[3] = height;
    es::Scissor(x, y, width, height);
}

void APIENTRY ClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha)
{
    if (recording())
        return record([=] { ClearColor(red, green, blue, alpha); });
    if (refused_in_primitive())
        return;
    clamp_colour(layer.clear_colour, red, green, blue, alpha);
    const GLfloat *kept = layer.clear_colour;
    es::ClearColor(kept[0], kept[1], kept[2], kept[3]);
}

/* Kept in double, as desktop OpenGL answers it. */
void APIENTRY ClearDepth(GLclampd depth)
{
    if (recording())
        return record([=] { ClearDepth(depth); });
    if (refused_in_primitive())
        return;
    // The depth is clamped in double for the shadow and narrowed to float only for ES.
    layer.depth.clear = std::clamp(depth, 0.0, 1.0);
    es::ClearDepthf((GLfloat)layer.depth.clear);
}

void APIENTRY Clear(GLbitfield mask)
{
    if (recording())
        return record([=] { Clear(mask); });
    if (refused_in_primitive())
        return;
    // The mask is passed to ES unchecked.
    es::Clear(mask);
}

void APIENTRY StencilFunc(GLenum function, GLint reference, GLuint mask)
{
    if (recording())
        return record([=] { StencilFunc(function, reference, mask); });
    if (refused_in_primitive())
        return;
    if (!is_function(function))
        return set_error(GL_INVALID_ENUM);
    stencil_record &kept = layer.stencil;
    kept.function = function, kept.reference = reference, kept.value_mask = mask;
    es::StencilFunc(function, reference, mask);
}

void APIENTRY StencilOp(GLenum fail, GLenum depth_fail, GLenum pass)
{
    if (recording())
        return record([=] { StencilOp(fail, depth_fail, pass); });
    if (refused_in_primitive())
        return;
    if (!is_stencil_operation(fail) || !is_stencil_operation(depth_fail) ||
        !is_stencil_operation(pass))
        return set_error(GL_INVALID_ENUM);
    stencil_record &kept = layer.stencil;
    kept.fail = fail, kept.depth_fail = depth_fail, kept.pass = pass;
    es::StencilOp(fail, depth_fail, pass);
}

/* One face's stencil state goes to ES alone: the layer keeps the front face's, which its
   queries and attribute stacks answer for both. */
void APIENTRY StencilFuncSeparate(GLenum face, GLenum function, GLint reference, GLuint mask)
{
    // GL_FRONT_AND_BACK takes StencilFunc's path, recording included. A single face changes the
    // shadow only when it is the front.
    if (face == GL_FRONT_AND_BACK)
        return StencilFunc(function, reference, mask);
    if (refused_in_primitive())
        return;
    if ((face != GL_FRONT && face != GL_BACK) || !is_function(function))
        return set_error(GL_INVALID_ENUM);
    if (face == GL_FRONT) {
        layer.stencil.function = function;
        layer.stencil.reference = reference;
        layer.stencil.value_mask = mask;
    }
    es::StencilFuncSeparate(face, function, reference, mask);
}

void APIENTRY StencilOpSeparate(GLenum face, GLenum fail, GLenum depth_fail, GLenum pass)
{
    if (face == GL_FRONT_AND_BACK)
        return StencilOp(fail, depth_fail, pass);
    if (refused_in_primitive())
        return;
    if ((face != GL_FRONT && face != GL_BACK) || !is_stencil_operation(fail) ||
        !is_stencil_operation(depth_fail) || !is_stencil_operation(pass))
        return set_error(GL_INVALID_ENUM);
    if (face == GL_FRONT) {
        layer.stencil.fail = fail;
        layer.stencil.depth_fail = depth_fail;
        layer.stencil.pass = pass;
    }
    es::StencilOpSeparate(face, fail, depth_fail, pass);
}

void APIENTRY StencilMaskSeparate(GLenum face, GLuint mask)
{
    // GL_FRONT_AND_BACK takes StencilMask's path, recording included.
    if (face == GL_FRONT_AND_BACK)
        return StencilMask(mask);
    if (refused_in_primitive())
        return;
    if (face != GL_FRONT && face != GL_BACK)
        return set_error(GL_INVALID_ENUM);
    if (face == GL_FRONT)
        layer.stencil.write_mask = mask;
    es::StencilMaskSeparate(face, mask);
}

void APIENTRY SampleCoverage(GLclampf value, GLboolean invert)
{
    // Nothing is kept; the value reaches ES clamped to [0, 1].
    if (!refused_in_primitive())
        es::SampleCoverage(std::clamp(value, 0.0f, 1.0f), invert);
}

void APIENTRY StencilMask(GLuint mask)
{
    if (recording())
        return record([=] { StencilMask(mask); });
    if (refused_in_primitive())
        return;
    layer.stencil.write_mask = mask;
    es::StencilMask(mask);
}

void APIENTRY ClearStencil(GLint value)
{
    if (recording())
        return record([=] { ClearStencil(value); });
    if (refused_in_primitive())
        return;
    layer.stencil.clear = value;
    es::ClearStencil(value);
}

// Flush and Finish go straight to ES, inside a primitive too.
void APIENTRY Flush(void) { es::Flush(); }
void APIENTRY Finish(void) { es::Finish(); }

/* Read as RGBA, which ES always reads, and written out in the format asked with the program's
   pack alignment. Luminance is the sum of red, green and blue, as OpenGL reads it. */
void APIENTRY ReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                         GLenum type, GLvoid *pixels)
{
    // The formats glReadPixels writes: each gives its component count and the RGBA channel each
    // component is taken from.
    static const struct {
        GLenum format;
        int components;
        int from[4]; /* the RGBA channel of each component; 4: the sum of red, green and blue */
    } formats[] = {{GL_RGBA, 4, {0, 1, 2, 3}}, {GL_RGB, 3, {0, 1, 2}}, {GL_BGRA, 4, {2, 1, 0, 3}},
                   {GL_BGR, 3, {2, 1, 0}},     {GL_ALPHA, 1, {3}},    {GL_LUMINANCE, 1, {4}}};
    const auto *found = std::find_if(std::begin(formats), std::end(formats),
                                     [&](const auto &known) { return known.format == format; });
    // An unknown format or a type other than GL_UNSIGNED_BYTE is checked before the size, so each
    // is reported as GL_INVALID_ENUM.
    if (found == std::end(formats) || type != GL_UNSIGNED_BYTE)
        return set_error(GL_INVALID_ENUM);
    if (width < 0 || height < 0)
        return set_error(GL_INVALID_VALUE);
    // ES reads at the pack alignment of 4 set in start, so these RGBA rows are tight, width * 4
    // bytes each.
    std::vector<GLubyte> rgba((size_t)width * height * 4);
    es::ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    size_t row = (size_t)width * found->components, alignment = (size_t)layer.pack_alignment;
    // Rows are padded to the program's pack alignment. For example, 5 RGB pixels make a 15-byte
    // row, which has a stride of 16 at alignment 4 and 15 at alignment 1.
    size_t stride = (row + alignment - 1) / alignment * alignment;
    for (GLsizei j = 0; j < height; ++j)
        for (GLsizei i = 0; i < width; ++i) {
            const GLubyte *in = &rgba[((size_t)j * width + i) * 4];
            // Row j starts j * stride bytes into pixels; the padding bytes are never written.
            GLubyte *out = (GLubyte *)pixels + j * stride + (size_t)i * found->components;
            for (int c = 0; c < found->components; ++c) {
                int from = found->from[c];
                // Luminance is red + green + blue, capped at 255; for example, (10, 20, 30) gives
                // 60 and (100, 120, 50) gives 255.
                out[c] = from < 4 ? in[from] : (GLubyte)std::min(in[0] + in[1] + in[2], 255);
            }
        }
}

} // namespace fixed_function
