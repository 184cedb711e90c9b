/* Textures: names and bindings as ES keeps them; texels converted to RGBA on upload, from
   every source format that OpenGL 1.x programs pass, to the base format the program asked
   for; the texture units, their environments and the generation of their coordinates. */
#include "fixed_function.h"
#include "layer.h"

#include <string.h>

#include <algorithm>

namespace fixed_function {

namespace {

/* The base format of an internal format, 0 for one the layer does not know. */
GLenum base_format_of(GLint internal_format)
{
    switch (internal_format) {
    case 1: case GL_LUMINANCE: case GL_LUMINANCE8: return GL_LUMINANCE;
    case 2: case GL_LUMINANCE_ALPHA: case GL_LUMINANCE8_ALPHA8: return GL_LUMINANCE_ALPHA;
    case 3: case GL_RGB: case GL_RGB8: return GL_RGB;
    case 4: case GL_RGBA: case GL_RGBA8: return GL_RGBA;
    case GL_ALPHA: case GL_ALPHA8: return GL_ALPHA;
    case GL_INTENSITY: case GL_INTENSITY8: return GL_INTENSITY;
    }
    return 0;
}

} // namespace

int components_of(GLenum format)
{
    switch (format) {
    case GL_LUMINANCE: case GL_ALPHA: case GL_RED: return 1;
    case GL_LUMINANCE_ALPHA: return 2;
    case GL_RGB: case GL_BGR: return 3;
    case GL_RGBA: case GL_BGRA: return 4;
    }
    return 0;
}

namespace {

/* A source texel as OpenGL reads it: red, green, blue, alpha. */
void source_texel(GLenum format, const GLubyte *in, GLubyte out[4])
{
    out[0] = out[1] = out[2] = 0;
    out[3] = 255;
    switch (format) {
    case GL_LUMINANCE: out[0] = out[1] = out[2] = in[0]; break;
    case GL_ALPHA: out[3] = in[0]; break;
    case GL_RED: out[0] = in[0]; break;
    case GL_LUMINANCE_ALPHA: out[0] = out[1] = out[2] = in[0], out[3] = in[1]; break;
    case GL_RGB: memcpy(out, in, 3); break;
    case GL_BGR: out[0] = in[2], out[1] = in[1], out[2] = in[0]; break;
    case GL_RGBA: memcpy(out, in, 4); break;
    case GL_BGRA: out[0] = in[2], out[1] = in[1], out[2] = in[0], out[3] = in[3]; break;
    }
}

/* The texel stored for a base format, as the shaders read it (environment_of in
   programs.cpp): luminance and intensity in every colour channel, intensity in alpha too; a
   format without alpha stores 1, one without colour 0. */
void stored_texel(GLenum base, GLubyte texel[4])
{
    switch (base) {
    case GL_LUMINANCE: texel[1] = texel[2] = texel[0], texel[3] = 255; break;
    case GL_LUMINANCE_ALPHA: texel[1] = texel[2] = texel[0]; break;
    case GL_INTENSITY: texel[1] = texel[2] = texel[3] = texel[0]; break;
    case GL_ALPHA: texel[0] = texel[1] = texel[2] = 0; break;
    case GL_RGB: texel[3] = 255; break;
    }
}

/* NOTE: a 1D texture is an ES 2D texture one texel high. ES has one 2D binding a unit, which
   holds the unit's 2D texture: a unit's 1D texture is bound there only while it is specified
   (with_target_bound) and while a draw samples it (bind_one_d_textures). */
GLuint *binding_of(GLenum target)
{
    texture_unit &unit = active_unit();
    return target == GL_TEXTURE_2D ? &unit.bound_texture
           : target == GL_TEXTURE_1D ? &unit.bound_texture_1d
                                     : nullptr;
}

texture_record &bound(GLenum target)
{
    return layer.textures[*binding_of(target)];
}

/* Runs call with the target's texture in ES's binding, which ES's calls of GL_TEXTURE_2D
   reach. */
template <typename call_type> void with_target_bound(GLenum target, call_type call)
{
    if (target == GL_TEXTURE_1D)
        es::BindTexture(GL_TEXTURE_2D, es_texture(active_unit().bound_texture_1d));
    call();
    if (target == GL_TEXTURE_1D)
        es::BindTexture(GL_TEXTURE_2D, es_texture(active_unit().bound_texture));
}

} // namespace

namespace {

/* The sizes of every level from one of width x height down to 1 x 1, each half the last. */
std::vector<std::array<GLsizei, 2>> chain_of(GLsizei width, GLsizei height)
{
    std::vector<std::array<GLsizei, 2>> chain = {{width, height}};
    while (width > 1 || height > 1) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        chain.push_back({width, height});
    }
    return chain;
}

} // namespace

/* NOTE: OpenGL 1.x samples an incomplete texture as if texturing were off, where ES samples
   black: the layer leaves it out of the program. */
bool texture_complete(GLuint name)
{
    const texture_record &texture = layer.textures[name];
    if (texture.levels.empty() || !texture.levels[0][0] || !texture.levels[0][1])
        return false;
    GLint min_filter = texture.sampling.min_filter;
    bool mipmapped = min_filter != GL_NEAREST && min_filter != GL_LINEAR;
    if (!mipmapped || texture.generate_mipmap)
        return true;
    auto chain = chain_of(texture.levels[0][0], texture.levels[0][1]);
    return texture.levels.size() >= chain.size() &&
           std::equal(chain.begin(), chain.end(), texture.levels.begin());
}

/* NOTE: WebGL has no texture 0, and binds only the names that it made: each of the program's
   names, 0 (its default texture) among them, stands for an ES texture that the layer makes
   when it first needs it. */
GLuint es_texture(GLuint name)
{
    texture_record &texture = layer.textures[name];
    if (!texture.es_name)
        es::GenTextures(1, &texture.es_name);
    return texture.es_name;
}

/* Names that no texture has, as OpenGL 1.x gives them: the program may have bound others
   without asking. */
void APIENTRY GenTextures(GLsizei count, GLuint *textures)
{
    if (count < 0)
        return set_error(GL_INVALID_VALUE);
    for (GLsizei i = 0; i < count; ++i) {
        do
            ++layer.last_texture_name;
        while (layer.textures.count(layer.last_texture_name));
        textures[i] = layer.last_texture_name;
        layer.textures[textures[i]];
    }
}

/* A bound texture deleted leaves its units the default texture, as OpenGL binds 0. */
void APIENTRY DeleteTextures(GLsizei count, const GLuint *textures)
{
    if (count < 0)
        return set_error(GL_INVALID_VALUE);
    for (GLsizei i = 0; i < count; ++i) {
        auto found = layer.textures.find(textures[i]);
        if (!textures[i] || found == layer.textures.end())
            continue;
        if (found->second.es_name)
            es::DeleteTextures(1, &found->second.es_name);
        layer.textures.erase(found);
        for (int u = 0; u < UNITS; ++u) {
            texture_unit &unit = layer.units[u];
            if (textures[i] == unit.bound_texture_1d)
                unit.bound_texture_1d = 0;
            if (textures[i] != unit.bound_texture)
                continue;
            unit.bound_texture = 0;
            es::ActiveTexture(GL_TEXTURE0 + (GLenum)u);
            es::BindTexture(GL_TEXTURE_2D, es_texture(0));
        }
    }
    es::ActiveTexture(GL_TEXTURE0 + (GLenum)layer.active_unit);
}

void APIENTRY BindTexture(GLenum target, GLuint texture)
{
    if (recording())
        return record([=] { BindTexture(target, texture); });
    GLuint *binding = binding_of(target);
    if (!binding)
        return set_error(GL_INVALID_ENUM);
    if (texture) {
        GLenum &first = layer.textures[texture].target;
        if (first && first != target)
            return set_error(GL_INVALID_OPERATION);
        first = target;
    }
    *binding = texture;
    if (target == GL_TEXTURE_2D)
        es::BindTexture(target, es_texture(texture));
}

/* ES's active unit follows the layer's, so that ES binds and specifies the textures of the
   unit that the program names. */
void APIENTRY ActiveTexture(GLenum unit)
{
    if (recording())
        return record([=] { ActiveTexture(unit); });
    if (unit < GL_TEXTURE0 || unit >= GL_TEXTURE0 + UNITS)
        return set_error(GL_INVALID_ENUM);
    layer.active_unit = (int)(unit - GL_TEXTURE0);
    es::ActiveTexture(unit);
}

namespace {

/* NOTE: ES has no GL_CLAMP: clamping to the edge is what it draws without a border colour. */
GLint es_wrap(GLint wrap)
{
    return wrap == GL_CLAMP ? GL_CLAMP_TO_EDGE : wrap;
}

} // namespace

void sampling_to_es(const sampling_record &sampling)
{
    es::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.min_filter);
    es::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling.mag_filter);
    es::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, es_wrap(sampling.wrap_s));
    es::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, es_wrap(sampling.wrap_t));
}

void APIENTRY TexParameteri(GLenum target, GLenum name, GLint value)
{
    if (recording())
        return record([=] { TexParameteri(target, name, value); });
    if (!binding_of(target))
        return set_error(GL_INVALID_ENUM);
    sampling_record &sampling = bound(target).sampling;
    switch (name) {
    case GL_GENERATE_MIPMAP: bound(target).generate_mipmap = value != 0; return;
    case GL_TEXTURE_MIN_FILTER: sampling.min_filter = value; break;
    case GL_TEXTURE_MAG_FILTER: sampling.mag_filter = value; break;
    case GL_TEXTURE_WRAP_S: sampling.wrap_s = value; break;
    case GL_TEXTURE_WRAP_T: sampling.wrap_t = value; break;
    }
    with_target_bound(target, [&] {
        es::TexParameteri(GL_TEXTURE_2D, name,
                          name == GL_TEXTURE_WRAP_S || name == GL_TEXTURE_WRAP_T ? es_wrap(value)
                                                                                 : value);
    });
}

std::vector<GLubyte> converted(GLsizei width, GLsizei height, GLenum format, const GLvoid *pixels,
                               GLint alignment, GLenum base)
{
    int components = components_of(format);
    std::vector<GLubyte> texels((size_t)width * height * 4);
    if (!pixels)
        return texels;
    size_t row = (size_t)width * components;
    size_t stride = (row + (size_t)alignment - 1) / (size_t)alignment * (size_t)alignment;
    for (GLsizei y = 0; y < height; ++y)
        for (GLsizei x = 0; x < width; ++x) {
            GLubyte *texel = &texels[((size_t)y * width + x) * 4];
            source_texel(format, (const GLubyte *)pixels + y * stride + x * components, texel);
            stored_texel(base, texel);
        }
    return texels;
}

namespace {

/* After level 0 changed, the levels that GL_GENERATE_MIPMAP makes from it. */
void generate_levels(GLenum target)
{
    texture_record &texture = bound(target);
    if (!texture.generate_mipmap)
        return;
    es::GenerateMipmap(GL_TEXTURE_2D);
    auto chain = chain_of(texture.levels[0][0], texture.levels[0][1]);
    texture.levels.resize(std::max(texture.levels.size(), chain.size()));
    std::copy(chain.begin(), chain.end(), texture.levels.begin());
}

} // namespace

namespace {

/* The ES format that holds texels of a base format, the texels packed for it in place: RGB
   textures keep three bytes a texel, which SwiftShader samples faster than four; the others
   are RGBA as converted() stores them. */
GLenum packed_for_es(GLenum base, std::vector<GLubyte> &texels)
{
    if (base != GL_RGB)
        return GL_RGBA;
    size_t count = texels.size() / 4;
    for (size_t i = 0; i < count; ++i)
        memmove(&texels[i * 3], &texels[i * 4], 3);
    texels.resize(count * 3);
    return GL_RGB;
}

/* glTexImage and glTexSubImage of either target (the one that the call takes: a 1D texture
   is one row high) with rows of that alignment: the program's, or the layer's own for the
   frame's pixels that the copies read. */
void specify(GLenum target, GLenum call_target, GLint level, GLint internal_format,
             GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type,
             const GLvoid *pixels, GLint alignment)
{
    GLenum base = base_format_of(internal_format);
    if (target != call_target || !components_of(format) || type != GL_UNSIGNED_BYTE)
        return set_error(GL_INVALID_ENUM);
    if (!base || level < 0 || width < 0 || height < 0 || border != 0)
        return set_error(GL_INVALID_VALUE);
    std::vector<GLubyte> texels = converted(width, height, format, pixels, alignment, base);
    texture_record &texture = bound(target);
    if (level == 0)
        texture.base_format = base;
    texture.levels.resize(std::max(texture.levels.size(), (size_t)level + 1));
    texture.levels[level] = {width, height};
    with_target_bound(target, [&] {
        GLenum es_format = packed_for_es(base, texels);
        es::TexImage2D(GL_TEXTURE_2D, level, es_format == GL_RGB ? GL_RGB8 : GL_RGBA8, width,
                       height, 0, es_format, GL_UNSIGNED_BYTE, texels.data());
        if (level == 0)
            generate_levels(target);
    });
}

void replace(GLenum target, GLenum call_target, GLint level, GLint x, GLint y, GLsizei width,
             GLsizei height, GLenum format, GLenum type, const GLvoid *pixels, GLint alignment)
{
    if (target != call_target || !components_of(format) || type != GL_UNSIGNED_BYTE)
        return set_error(GL_INVALID_ENUM);
    texture_record &texture = bound(target);
    if (level < 0 || (size_t)level >= texture.levels.size() || width < 0 || height < 0 || x < 0 ||
        y < 0 || x + width > texture.levels[level][0] || y + height > texture.levels[level][1])
        return set_error(GL_INVALID_VALUE);
    std::vector<GLubyte> texels =
        converted(width, height, format, pixels, alignment, texture.base_format);
    with_target_bound(target, [&] {
        GLenum es_format = packed_for_es(texture.base_format, texels);
        es::TexSubImage2D(GL_TEXTURE_2D, level, x, y, width, height, es_format, GL_UNSIGNED_BYTE,
                          texels.data());
        if (level == 0)
            generate_levels(target);
    });
}

/* The frame's pixels as RGBA rows, which ES always reads, aligned to 4 as RGBA rows are. */
const GLint FRAME_ALIGNMENT = 4;

std::vector<GLubyte> frame_pixels(GLint x, GLint y, GLsizei width, GLsizei height)
{
    std::vector<GLubyte> pixels((size_t)width * height * 4);
    es::ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

} // namespace

void APIENTRY TexImage2D(GLenum target, GLint level, GLint internal_format, GLsizei width,
                         GLsizei height, GLint border, GLenum format, GLenum type,
                         const GLvoid *pixels)
{
    if (recording())
        return record_pixels((size_t)std::max(width, 0) * components_of(format), height, pixels,
                             [=](const GLvoid *copy) {
                                 TexImage2D(target, level, internal_format, width, height, border,
                                            format, type, copy);
                             });
    specify(target, GL_TEXTURE_2D, level, internal_format, width, height, border, format, type,
            pixels, layer.unpack_alignment);
}

void APIENTRY TexImage1D(GLenum target, GLint level, GLint internal_format, GLsizei width,
                         GLint border, GLenum format, GLenum type, const GLvoid *pixels)
{
    if (recording())
        return record_pixels((size_t)std::max(width, 0) * components_of(format), 1, pixels,
                             [=](const GLvoid *copy) {
                                 TexImage1D(target, level, internal_format, width, border, format,
                                            type, copy);
                             });
    specify(target, GL_TEXTURE_1D, level, internal_format, width, 1, border, format, type,
            pixels, layer.unpack_alignment);
}

void APIENTRY TexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width,
                            GLsizei height, GLenum format, GLenum type, const GLvoid *pixels)
{
    if (recording())
        return record_pixels((size_t)std::max(width, 0) * components_of(format), height, pixels,
                             [=](const GLvoid *copy) {
                                 TexSubImage2D(target, level, x, y, width, height, format, type,
                                               copy);
                             });
    replace(target, GL_TEXTURE_2D, level, x, y, width, height, format, type, pixels,
            layer.unpack_alignment);
}

void APIENTRY TexSubImage1D(GLenum target, GLint level, GLint x, GLsizei width, GLenum format,
                            GLenum type, const GLvoid *pixels)
{
    if (recording())
        return record_pixels((size_t)std::max(width, 0) * components_of(format), 1, pixels,
                             [=](const GLvoid *copy) {
                                 TexSubImage1D(target, level, x, width, format, type, copy);
                             });
    replace(target, GL_TEXTURE_1D, level, x, 0, width, 1, format, type, pixels,
            layer.unpack_alignment);
}

/* The frame's pixels, read as RGBA and stored as the texture's base format asks: ES would copy
   them as they are, where a luminance or alpha texture keeps one channel. */
void APIENTRY CopyTexImage2D(GLenum target, GLint level, GLenum internal_format, GLint x,
                             GLint y, GLsizei width, GLsizei height, GLint border)
{
    if (recording())
        return record([=] {
            CopyTexImage2D(target, level, internal_format, x, y, width, height, border);
        });
    if (width < 0 || height < 0)
        return set_error(GL_INVALID_VALUE);
    specify(target, GL_TEXTURE_2D, level, (GLint)internal_format, width, height, border,
            GL_RGBA, GL_UNSIGNED_BYTE, frame_pixels(x, y, width, height).data(),
            FRAME_ALIGNMENT);
}

void APIENTRY CopyTexImage1D(GLenum target, GLint level, GLenum internal_format, GLint x,
                             GLint y, GLsizei width, GLint border)
{
    if (recording())
        return record([=] { CopyTexImage1D(target, level, internal_format, x, y, width, border); });
    if (width < 0)
        return set_error(GL_INVALID_VALUE);
    specify(target, GL_TEXTURE_1D, level, (GLint)internal_format, width, 1, border, GL_RGBA,
            GL_UNSIGNED_BYTE, frame_pixels(x, y, width, 1).data(), FRAME_ALIGNMENT);
}

void APIENTRY CopyTexSubImage2D(GLenum target, GLint level, GLint x_offset, GLint y_offset,
                                GLint x, GLint y, GLsizei width, GLsizei height)
{
    if (recording())
        return record([=] {
            CopyTexSubImage2D(target, level, x_offset, y_offset, x, y, width, height);
        });
    if (width < 0 || height < 0)
        return set_error(GL_INVALID_VALUE);
    replace(target, GL_TEXTURE_2D, level, x_offset, y_offset, width, height, GL_RGBA,
            GL_UNSIGNED_BYTE, frame_pixels(x, y, width, height).data(), FRAME_ALIGNMENT);
}

void APIENTRY CopyTexSubImage1D(GLenum target, GLint level, GLint x_offset, GLint x, GLint y,
                                GLsizei width)
{
    if (recording())
        return record([=] { CopyTexSubImage1D(target, level, x_offset, x, y, width); });
    if (width < 0)
        return set_error(GL_INVALID_VALUE);
    replace(target, GL_TEXTURE_1D, level, x_offset, 0, width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
            frame_pixels(x, y, width, 1).data(), FRAME_ALIGNMENT);
}

/* The texture that a unit samples: its 2D texture while GL_TEXTURE_2D is on, else its 1D one
   while GL_TEXTURE_1D is; false when it samples none, or one that is not complete. */
bool sampled_texture(const texture_unit &unit, GLuint *texture)
{
    if (!unit.texture_2d && !unit.texture_1d)
        return false;
    *texture = unit.texture_2d ? unit.bound_texture : unit.bound_texture_1d;
    return texture_complete(*texture);
}

void bind_one_d_textures(bool drawing)
{
    bool bound = false;
    for (int i = 0; i < UNITS; ++i) {
        const texture_unit &unit = layer.units[i];
        GLuint texture;
        if (unit.texture_2d || !sampled_texture(unit, &texture))
            continue;
        es::ActiveTexture(GL_TEXTURE0 + (GLenum)i);
        es::BindTexture(GL_TEXTURE_2D, es_texture(drawing ? texture : unit.bound_texture));
        bound = true;
    }
    if (bound)
        es::ActiveTexture(GL_TEXTURE0 + (GLenum)layer.active_unit);
}

namespace {

bool is_combine_function(GLenum function, bool rgb)
{
    switch (function) {
    case GL_REPLACE: case GL_MODULATE: case GL_ADD: case GL_ADD_SIGNED: case GL_INTERPOLATE:
    case GL_SUBTRACT:
        return true;
    case GL_DOT3_RGB: case GL_DOT3_RGBA:
        return rgb;
    }
    return false;
}

bool is_combine_source(GLenum source)
{
    return source == GL_TEXTURE || source == GL_CONSTANT || source == GL_PRIMARY_COLOR ||
           source == GL_PREVIOUS || (source >= GL_TEXTURE0 && source < GL_TEXTURE0 + UNITS);
}

bool is_combine_operand(GLenum operand, bool rgb)
{
    return operand == GL_SRC_ALPHA || operand == GL_ONE_MINUS_SRC_ALPHA ||
           (rgb && (operand == GL_SRC_COLOR || operand == GL_ONE_MINUS_SRC_COLOR));
}

} // namespace

/* Every environment parameter comes here: a single value as the first of values, an enum among
   them converted from the float. */
void APIENTRY TexEnvfv(GLenum target, GLenum name, const GLfloat *values)
{
    if (recording())
        return record([=, values = parameters_of(name, values)] {
            TexEnvfv(target, name, values.data());
        });
    if (target != GL_TEXTURE_ENV)
        return set_error(GL_INVALID_ENUM);
    texture_unit &unit = active_unit();
    GLenum value = (GLenum)(GLint)values[0];
    switch (name) {
    case GL_TEXTURE_ENV_MODE:
        if (value != GL_MODULATE && value != GL_REPLACE && value != GL_DECAL && value != GL_BLEND &&
            value != GL_ADD && value != GL_COMBINE)
            return set_error(GL_INVALID_ENUM);
        unit.environment_mode = value;
        return;
    case GL_TEXTURE_ENV_COLOR:
        for (int i = 0; i < 4; ++i)
            unit.environment_colour[i] = values[i] < 0 ? 0 : values[i] > 1 ? 1 : values[i];
        return;
    case GL_COMBINE_RGB: case GL_COMBINE_ALPHA:
        if (!is_combine_function(value, name == GL_COMBINE_RGB))
            return set_error(GL_INVALID_ENUM);
        unit.combine[name == GL_COMBINE_ALPHA].function = value;
        return;
    case GL_SOURCE0_RGB: case GL_SOURCE1_RGB: case GL_SOURCE2_RGB:
    case GL_SOURCE0_ALPHA: case GL_SOURCE1_ALPHA: case GL_SOURCE2_ALPHA: {
        if (!is_combine_source(value))
            return set_error(GL_INVALID_ENUM);
        bool alpha = name >= GL_SOURCE0_ALPHA;
        unit.combine[alpha].sources[name - (alpha ? GL_SOURCE0_ALPHA : GL_SOURCE0_RGB)] = value;
        return;
    }
    case GL_OPERAND0_RGB: case GL_OPERAND1_RGB: case GL_OPERAND2_RGB:
    case GL_OPERAND0_ALPHA: case GL_OPERAND1_ALPHA: case GL_OPERAND2_ALPHA: {
        bool alpha = name >= GL_OPERAND0_ALPHA;
        if (!is_combine_operand(value, !alpha))
            return set_error(GL_INVALID_ENUM);
        unit.combine[alpha].operands[name - (alpha ? GL_OPERAND0_ALPHA : GL_OPERAND0_RGB)] = value;
        return;
    }
    case GL_RGB_SCALE: case GL_ALPHA_SCALE:
        if (values[0] != 1 && values[0] != 2 && values[0] != 4)
            return set_error(GL_INVALID_VALUE);
        unit.combine[name == GL_ALPHA_SCALE].scale = values[0];
        return;
    }
    set_error(GL_INVALID_ENUM);
}

void APIENTRY TexEnvf(GLenum target, GLenum name, GLfloat value)
{
    if (recording())
        return record([=] { TexEnvf(target, name, value); });
    const GLfloat values[4] = {value, 0, 0, 0};
    TexEnvfv(target, name, values);
}

void APIENTRY TexEnvi(GLenum target, GLenum name, GLint value)
{
    if (recording())
        return record([=] { TexEnvi(target, name, value); });
    TexEnvf(target, name, (GLfloat)value);
}

/* An eye plane is kept as the modelview of the call leaves it: times the modelview's inverse. */
void APIENTRY TexGenfv(GLenum coordinate, GLenum name, const GLfloat *values)
{
    if (recording())
        return record([=, values = parameters_of(name, values)] {
            TexGenfv(coordinate, name, values.data());
        });
    if (coordinate < GL_S || coordinate > GL_Q)
        return set_error(GL_INVALID_ENUM);
    texgen_record &generation = active_unit().texgen[coordinate - GL_S];
    switch (name) {
    case GL_TEXTURE_GEN_MODE: {
        GLenum mode = (GLenum)(GLint)values[0];
        bool allowed = mode == GL_OBJECT_LINEAR || mode == GL_EYE_LINEAR ||
                       (mode == GL_SPHERE_MAP && coordinate <= GL_T) ||
                       ((mode == GL_REFLECTION_MAP || mode == GL_NORMAL_MAP) && coordinate <= GL_R);
        if (!allowed)
            return set_error(GL_INVALID_ENUM);
        generation.mode = mode;
        return;
    }
    case GL_OBJECT_PLANE:
        for (int i = 0; i < 4; ++i)
            generation.object_plane[i] = values[i];
        return;
    case GL_EYE_PLANE: {
        matrix inverted = inverse(layer.stacks[MODELVIEW].back());
        for (int column = 0; column < 4; ++column) {
            GLfloat sum = 0;
            for (int row = 0; row < 4; ++row)
                sum += values[row] * inverted[column * 4 + row];
            generation.eye_plane[column] = sum;
        }
        return;
    }
    }
    set_error(GL_INVALID_ENUM);
}

/* NOTE: desktop Mesa takes a plane from the single-value calls too, as (value, 0, 0, 0). */
void APIENTRY TexGenf(GLenum coordinate, GLenum name, GLfloat value)
{
    if (recording())
        return record([=] { TexGenf(coordinate, name, value); });
    const GLfloat values[4] = {value, 0, 0, 0};
    TexGenfv(coordinate, name, values);
}

void APIENTRY TexGeni(GLenum coordinate, GLenum name, GLint value)
{
    if (recording())
        return record([=] { TexGeni(coordinate, name, value); });
    TexGenf(coordinate, name, (GLfloat)value);
}

bool environment_parameter(GLenum target, GLenum name, GLfloat *values)
{
    if (target != GL_TEXTURE_ENV) {
        set_error(GL_INVALID_ENUM);
        return false;
    }
    const texture_unit &unit = active_unit();
    if (name == GL_TEXTURE_ENV_COLOR) {
        std::copy(unit.environment_colour, unit.environment_colour + 4, values);
        return true;
    }
    GLenum value;
    if (name == GL_TEXTURE_ENV_MODE)
        value = unit.environment_mode;
    else if (name == GL_COMBINE_RGB || name == GL_COMBINE_ALPHA)
        value = unit.combine[name == GL_COMBINE_ALPHA].function;
    else if (name >= GL_SOURCE0_RGB && name <= GL_SOURCE2_ALPHA && name % 8 < 3)
        value = unit.combine[name >= GL_SOURCE0_ALPHA].sources[name % 8];
    else if (name >= GL_OPERAND0_RGB && name <= GL_OPERAND2_ALPHA && name % 8 < 3)
        value = unit.combine[name >= GL_OPERAND0_ALPHA].operands[name % 8];
    else if (name == GL_RGB_SCALE || name == GL_ALPHA_SCALE) {
        *values = unit.combine[name == GL_ALPHA_SCALE].scale;
        return true;
    } else {
        set_error(GL_INVALID_ENUM);
        return false;
    }
    *values = (GLfloat)value;
    return true;
}

bool generation_parameter(GLenum coordinate, GLenum name, GLfloat *values)
{
    if (coordinate < GL_S || coordinate > GL_Q) {
        set_error(GL_INVALID_ENUM);
        return false;
    }
    const texgen_record &generation = active_unit().texgen[coordinate - GL_S];
    switch (name) {
    case GL_TEXTURE_GEN_MODE: *values = (GLfloat)generation.mode; return true;
    case GL_OBJECT_PLANE: std::copy(generation.object_plane, generation.object_plane + 4, values); return true;
    case GL_EYE_PLANE: std::copy(generation.eye_plane, generation.eye_plane + 4, values); return true;
    }
    set_error(GL_INVALID_ENUM);
    return false;
}

/* The border colour, priority and residence that the layer does not keep are their initial
   values: no border is ever sampled, and every texture is resident. */
bool texture_parameter(GLenum target, GLenum name, GLfloat *values)
{
    if (!binding_of(target)) {
        set_error(GL_INVALID_ENUM);
        return false;
    }
    const texture_record &texture = bound(target);
    switch (name) {
    case GL_TEXTURE_MIN_FILTER: *values = (GLfloat)texture.sampling.min_filter; return true;
    case GL_TEXTURE_MAG_FILTER: *values = (GLfloat)texture.sampling.mag_filter; return true;
    case GL_TEXTURE_WRAP_S: *values = (GLfloat)texture.sampling.wrap_s; return true;
    case GL_TEXTURE_WRAP_T: *values = (GLfloat)texture.sampling.wrap_t; return true;
    case GL_GENERATE_MIPMAP: *values = texture.generate_mipmap; return true;
    case GL_TEXTURE_BORDER_COLOR: std::fill(values, values + 4, 0.0f); return true;
    case GL_TEXTURE_PRIORITY: case GL_TEXTURE_RESIDENT: *values = 1; return true;
    }
    set_error(GL_INVALID_ENUM);
    return false;
}

/* Every level made from level 0, as GL_GENERATE_MIPMAP makes them. */
void APIENTRY GenerateMipmap(GLenum target)
{
    if (!binding_of(target))
        return set_error(GL_INVALID_ENUM);
    texture_record &texture = bound(target);
    if (texture.levels.empty() || !texture.levels[0][0])
        return set_error(GL_INVALID_OPERATION);
    texture.levels = chain_of(texture.levels[0][0], texture.levels[0][1]);
    with_target_bound(target, [] { es::GenerateMipmap(GL_TEXTURE_2D); });
}

GLboolean APIENTRY IsTexture(GLuint texture)
{
    if (refused_in_primitive())
        return GL_FALSE;
    auto found = layer.textures.find(texture);
    return texture && found != layer.textures.end() && found->second.target;
}

GLboolean APIENTRY AreTexturesResident(GLsizei count, const GLuint *textures, GLboolean *)
{
    if (refused_in_primitive())
        return GL_FALSE;
    for (GLsizei i = 0; i < count; ++i)
        if (!IsTexture(textures[i])) {
            set_error(GL_INVALID_VALUE);
            return GL_FALSE;
        }
    if (count < 0)
        set_error(GL_INVALID_VALUE);
    return count >= 0;
}

void APIENTRY PrioritizeTextures(GLsizei count, const GLuint *, const GLclampf *)
{
    if (recording())
        return record([=] { PrioritizeTextures(count, nullptr, nullptr); });
    if (!refused_in_primitive() && count < 0)
        set_error(GL_INVALID_VALUE);
}

/* A level that was never given is 0 x 0, of internal format GL_RGBA. Every component
   that the base format has is kept in 8 bits. */
void APIENTRY GetTexLevelParameteriv(GLenum target, GLint level, GLenum name, GLint *value)
{
    if (refused_in_primitive())
        return;
    if (!binding_of(target))
        return set_error(GL_INVALID_ENUM);
    if (level < 0 || level > 12)
        return set_error(GL_INVALID_VALUE);
    const texture_record &texture = bound(target);
    bool given = (size_t)level < texture.levels.size() && texture.levels[level][0];
    GLenum base = given ? texture.base_format : 0;
    auto has = [&](GLenum component) {
        switch (component) {
        case GL_RED: case GL_GREEN: case GL_BLUE: return base == GL_RGB || base == GL_RGBA;
        case GL_ALPHA: return base == GL_RGBA || base == GL_ALPHA || base == GL_LUMINANCE_ALPHA;
        case GL_LUMINANCE: return base == GL_LUMINANCE || base == GL_LUMINANCE_ALPHA;
        }
        return base == GL_INTENSITY;
    };
    switch (name) {
    case GL_TEXTURE_WIDTH: *value = given ? texture.levels[level][0] : 0; return;
    case GL_TEXTURE_HEIGHT: *value = given ? texture.levels[level][1] : 0; return;
    case GL_TEXTURE_BORDER: *value = 0; return;
    case GL_TEXTURE_INTERNAL_FORMAT: *value = given ? (GLint)base : GL_RGBA; return;
    case GL_TEXTURE_RED_SIZE: *value = has(GL_RED) ? 8 : 0; return;
    case GL_TEXTURE_GREEN_SIZE: *value = has(GL_GREEN) ? 8 : 0; return;
    case GL_TEXTURE_BLUE_SIZE: *value = has(GL_BLUE) ? 8 : 0; return;
    case GL_TEXTURE_ALPHA_SIZE: *value = has(GL_ALPHA) ? 8 : 0; return;
    case GL_TEXTURE_LUMINANCE_SIZE: *value = has(GL_LUMINANCE) ? 8 : 0; return;
    case GL_TEXTURE_INTENSITY_SIZE: *value = has(GL_INTENSITY) ? 8 : 0; return;
    }
    set_error(GL_INVALID_ENUM);
}

void APIENTRY GetTexLevelParameterfv(GLenum target, GLint level, GLenum name, GLfloat *value)
{
    GLint kept = 0;
    if (without_error([&] { GetTexLevelParameteriv(target, level, name, &kept); }))
        *value = (GLfloat)kept;
}

/* The level read through a framebuffer of ES's, its components as the base format has them (a
   luminance is red, the others 0; alpha 1 where it has none), packed as glReadPixels packs. */
void APIENTRY GetTexImage(GLenum target, GLint level, GLenum format, GLenum type, GLvoid *pixels)
{
    static const struct {
        GLenum format;
        int components;
        int from[4]; /* the RGBA channel of each component */
    } formats[] = {{GL_RGBA, 4, {0, 1, 2, 3}}, {GL_RGB, 3, {0, 1, 2}}, {GL_BGRA, 4, {2, 1, 0, 3}},
                   {GL_BGR, 3, {2, 1, 0}},     {GL_ALPHA, 1, {3}},    {GL_LUMINANCE, 1, {0}},
                   {GL_LUMINANCE_ALPHA, 2, {0, 3}}, {GL_RED, 1, {0}}, {GL_GREEN, 1, {1}},
                   {GL_BLUE, 1, {2}}};
    if (refused_in_primitive())
        return;
    const auto *found = std::find_if(std::begin(formats), std::end(formats),
                                     [&](const auto &known) { return known.format == format; });
    if (!binding_of(target) || found == std::end(formats) || type != GL_UNSIGNED_BYTE)
        return set_error(GL_INVALID_ENUM);
    const texture_record &texture = bound(target);
    if (level < 0 || (size_t)level >= texture.levels.size() || !texture.levels[level][0])
        return level < 0 ? set_error(GL_INVALID_VALUE) : void();
    GLsizei width = texture.levels[level][0], height = texture.levels[level][1];
    std::vector<GLubyte> rgba((size_t)width * height * 4);
    GLint read_framebuffer;
    es::GetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_framebuffer);
    GLuint framebuffer;
    es::GenFramebuffers(1, &framebuffer);
    es::BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    es::FramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                             es_texture(*binding_of(target)), level);
    es::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    es::BindFramebuffer(GL_READ_FRAMEBUFFER, (GLuint)read_framebuffer);
    es::DeleteFramebuffers(1, &framebuffer);
    GLenum base = texture.base_format;
    bool luminance = base == GL_LUMINANCE || base == GL_LUMINANCE_ALPHA || base == GL_INTENSITY;
    size_t row = (size_t)width * found->components, alignment = (size_t)layer.pack_alignment;
    size_t stride = (row + alignment - 1) / alignment * alignment;
    for (GLsizei j = 0; j < height; ++j)
        for (GLsizei i = 0; i < width; ++i) {
            GLubyte *in = &rgba[((size_t)j * width + i) * 4];
            if (luminance)
                in[1] = in[2] = 0;
            GLubyte *out = (GLubyte *)pixels + j * stride + (size_t)i * found->components;
            for (int c = 0; c < found->components; ++c)
                out[c] = in[found->from[c]];
        }
}

} // namespace fixed_function
