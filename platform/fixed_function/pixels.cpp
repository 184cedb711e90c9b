/* The pixel paths: the raster position, and glDrawPixels, glBitmap and glCopyPixels, which draw
   rectangles of pixels at it. Each rectangle reaches ES as a texture of the layer's own, drawn as
   a quad by a program of the layer's own that reads one texel for each fragment, so that what ES
   keeps of the fragment operations (scissor, stencil, depth, blending, masks) applies to it as
   OpenGL applies it to pixels. The program does the alpha test itself, as the layer's others do. */
#include "fixed_function.h"
#include "layer.h"

#include <math.h>
#include <string.h>

#include <algorithm>

namespace fixed_function {

namespace {

const char *const VERTEX_SHADER = "#version 300 es\n"
                                  "layout(location = 0) in vec4 position;\n"
                                  "void main() { gl_Position = position; }\n";

/* The texel of a fragment is where its centre falls in the rectangle that the zoom stretches:
   placement holds the rectangle's first corner and the zoom. A bitmap's texels say only where
   to draw the colour. */
const char *const FRAGMENT_SHADER =
    "#version 300 es\n"
    "precision highp float;\n"
    "uniform highp sampler2D pixels;\n"
    "uniform vec4 placement, colour;\n"
    "uniform bool bitmap;\n"
    "uniform int alpha_function;\n"
    "uniform float alpha_reference;\n"
    "out vec4 fragment;\n"
    "void main() {\n"
    "    ivec2 at = ivec2(floor((gl_FragCoord.xy - placement.xy) / placement.zw));\n"
    "    vec4 f = texelFetch(pixels, clamp(at, ivec2(0), textureSize(pixels, 0) - 1), 0);\n"
    "    if (bitmap) {\n"
    "        if (f.a == 0.0) discard;\n"
    "        f = colour;\n"
    "    }\n"
    ALPHA_TEST_OPERANDS
    "    bool passes[8] = bool[8](false, a < r, a == r, a <= r, a > r, a != r, a >= r, true);\n"
    "    if (!passes[alpha_function]) discard;\n"
    "    fragment = f;\n"
    "}\n";

/* The layer's own objects, made when first drawn with. The texture sits on the last unit, which
   the fixed-function programs never sample. */
struct pixel_objects {
    GLuint program, texture;
    GLint placement, colour, bitmap, alpha_function, alpha_reference;
    GLenum unit;
} objects;

void make_objects()
{
    objects.program = linked_program(VERTEX_SHADER, FRAGMENT_SHADER);
    objects.placement = es::GetUniformLocation(objects.program, "placement");
    objects.colour = es::GetUniformLocation(objects.program, "colour");
    objects.bitmap = es::GetUniformLocation(objects.program, "bitmap");
    objects.alpha_function = es::GetUniformLocation(objects.program, "alpha_function");
    objects.alpha_reference = es::GetUniformLocation(objects.program, "alpha_reference");

    GLint units, active;
    es::GetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
    objects.unit = GL_TEXTURE0 + (GLenum)units - 1;
    es::GetIntegerv(GL_ACTIVE_TEXTURE, &active);
    es::GenTextures(1, &objects.texture);
    es::ActiveTexture(objects.unit);
    es::BindTexture(GL_TEXTURE_2D, objects.texture);
    /* texelFetch reads an incomplete texture as black. */
    es::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    es::ActiveTexture((GLenum)active);
    use_es_program(objects.program);
    es::Uniform1i(es::GetUniformLocation(objects.program, "pixels"), units - 1);
}

/* Draws width x height RGBA texels, the first row lowest, from window position x, y, each texel
   zoom[0] x zoom[1] pixels, at the raster position's depth. A bitmap's texels of alpha 0 are
   left out and the others drawn in the raster colour. */
void draw_texels(const std::vector<GLubyte> &rgba, GLsizei width, GLsizei height, GLfloat x,
                 GLfloat y, const GLfloat zoom[2], bool bitmap)
{
    if (!width || !height)
        return;
    if (!objects.program)
        make_objects();
    GLint active;
    GLfloat depth_range[2];
    es::GetIntegerv(GL_ACTIVE_TEXTURE, &active);
    es::GetFloatv(GL_DEPTH_RANGE, depth_range);

    es::ActiveTexture(objects.unit);
    es::BindTexture(GL_TEXTURE_2D, objects.texture);
    es::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   rgba.data());
    es::ActiveTexture((GLenum)active);

    use_es_program(objects.program);
    const GLfloat placement[4] = {x, y, zoom[0], zoom[1]};
    es::Uniform4fv(objects.placement, 1, placement);
    es::Uniform4fv(objects.colour, 1, layer.raster.colour);
    es::Uniform1i(objects.bitmap, bitmap);
    es::Uniform1i(objects.alpha_function,
                  (GLint)((layer.alpha_test ? layer.alpha_function : GL_ALWAYS) - GL_NEVER));
    es::Uniform1f(objects.alpha_reference, layer.alpha_reference);

    /* The quad's corners in the normalised coordinates of the square viewport, its depth the
       raster position's through the depth range back. */
    GLfloat half = (GLfloat)layer.widest_viewport / 2;
    GLfloat near_z = depth_range[0], far_z = depth_range[1];
    GLfloat z = far_z == near_z ? 0 : (2 * layer.raster.position[2] - near_z - far_z) / (far_z - near_z);
    GLfloat xs[2] = {x / half - 1, (x + zoom[0] * (GLfloat)width) / half - 1};
    GLfloat ys[2] = {y / half - 1, (y + zoom[1] * (GLfloat)height) / half - 1};
    std::vector<vertex> corners(4, vertex{});
    for (int i = 0; i < 4; ++i) {
        GLfloat *position = corners[i].position;
        position[0] = xs[(i == 1 || i == 2)];
        position[1] = ys[i >= 2];
        position[2] = z;
        position[3] = 1;
    }
    const GLuint indices[] = {0, 1, 2, 0, 2, 3};

    /* Pixels have no face, so a flipping zoom must not cull them, nor a polygon's offset. */
    draw_placed([&] {
        es::BindVertexArray(layer.vertex_array);
        es::BufferData(GL_ARRAY_BUFFER, (GLsizeiptr)(corners.size() * sizeof(vertex)),
                       corners.data(), GL_STREAM_DRAW);
        es::BufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STREAM_DRAW);
        es::DrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    });
}

/* Whether a pixel call may go on; sets the error when it may not. */
bool may_draw_pixels(GLsizei width, GLsizei height)
{
    if (layer.inside) {
        set_error(GL_INVALID_OPERATION);
        return false;
    }
    if (width < 0 || height < 0) {
        set_error(GL_INVALID_VALUE);
        return false;
    }
    return true;
}

/* The raster position from object coordinates: transformed and clipped as a vertex is, by the
   user's clip planes too, then mapped to the window. It takes the current colour and texture
   coordinates as a vertex would take them, unlit. */
void raster_at(GLfloat x, GLfloat y, GLfloat z, GLfloat w)
{
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    auto transformed = [](const matrix &m, const GLfloat in[4], GLfloat out[4]) {
        for (int row = 0; row < 4; ++row)
            out[row] = m[row] * in[0] + m[4 + row] * in[1] + m[8 + row] * in[2] + m[12 + row] * in[3];
    };
    const GLfloat object[4] = {x, y, z, w};
    GLfloat eye[4], clip[4];
    transformed(layer.stacks[MODELVIEW].back(), object, eye);
    transformed(layer.stacks[PROJECTION].back(), eye, clip);
    raster_record &raster = layer.raster;
    raster.valid = true;
    for (int i = 0; i < 3; ++i)
        raster.valid &= -clip[3] <= clip[i] && clip[i] <= clip[3];
    for (int i = 0; i < CLIP_PLANES; ++i) {
        const GLfloat *p = layer.clip_planes[i];
        raster.valid &= !layer.clip_plane_enabled[i] ||
                        p[0] * eye[0] + p[1] * eye[1] + p[2] * eye[2] + p[3] * eye[3] >= 0;
    }
    if (!raster.valid)
        return;
    GLint viewport[4];
    GLfloat depth_range[2];
    es::GetIntegerv(GL_VIEWPORT, viewport);
    es::GetFloatv(GL_DEPTH_RANGE, depth_range);
    GLfloat half_width = (GLfloat)viewport[2] / 2, half_height = (GLfloat)viewport[3] / 2;
    GLfloat half_depth = (depth_range[1] - depth_range[0]) / 2;
    raster.position[0] = half_width * (clip[0] / clip[3]) + ((GLfloat)viewport[0] + half_width);
    raster.position[1] = half_height * (clip[1] / clip[3]) + ((GLfloat)viewport[1] + half_height);
    raster.position[2] = half_depth * (clip[2] / clip[3]) + (depth_range[0] + depth_range[1]) / 2;
    raster.position[3] = clip[3];
    /* NOTE: Mesa keeps the colour unclamped here, and clamped at glWindowPos; drawing clamps
       it alike. */
    memcpy(raster.colour, layer.current.colour, sizeof raster.colour);
    for (int unit = 0; unit < UNITS; ++unit)
        transformed(layer.stacks[TEXTURE + unit].back(), layer.current.texture[unit],
                    raster.texture[unit]);
}

/* The raster position given in window coordinates, its depth z of the depth range: 0 its near
   end, 1 its far end. */
void window_at(GLfloat x, GLfloat y, GLfloat z)
{
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    GLfloat depth_range[2];
    es::GetFloatv(GL_DEPTH_RANGE, depth_range);
    raster_record &raster = layer.raster;
    z = std::clamp(z, 0.0f, 1.0f);
    const GLfloat position[4] = {x, y, depth_range[0] + z * (depth_range[1] - depth_range[0]), 1};
    raster.valid = true;
    for (int i = 0; i < 4; ++i) {
        raster.position[i] = position[i];
        raster.colour[i] = std::clamp(layer.current.colour[i], 0.0f, 1.0f);
    }
    memcpy(raster.texture, layer.current.texture, sizeof raster.texture);
}

/* An unpacked row's length in bytes, padded to the unpack alignment. */
size_t row_stride(size_t bytes)
{
    size_t alignment = (size_t)layer.unpack_alignment;
    return (bytes + alignment - 1) / alignment * alignment;
}

} // namespace

void set_raster_position(GLfloat x, GLfloat y, GLfloat z, GLfloat w)
{
    if (recording())
        return record([=] { set_raster_position(x, y, z, w); });
    raster_at(x, y, z, w);
}

void set_window_position(GLfloat x, GLfloat y, GLfloat z)
{
    if (recording())
        return record([=] { set_window_position(x, y, z); });
    window_at(x, y, z);
}

void APIENTRY PixelZoom(GLfloat x_factor, GLfloat y_factor)
{
    if (recording())
        return record([=] { PixelZoom(x_factor, y_factor); });
    layer.zoom[0] = x_factor;
    layer.zoom[1] = y_factor;
}

void APIENTRY DrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type,
                         const GLvoid *pixels)
{
    if (recording())
        return record_pixels((size_t)std::max(width, 0) * components_of(format), height, pixels,
                             [=](const GLvoid *copy) {
                                 DrawPixels(width, height, format, type, copy);
                             });
    if (!may_draw_pixels(width, height))
        return;
    if (!components_of(format) || type != GL_UNSIGNED_BYTE)
        return set_error(GL_INVALID_ENUM);
    if (!layer.raster.valid || !pixels)
        return;
    draw_texels(converted(width, height, format, pixels, layer.unpack_alignment, GL_RGBA), width,
                height, layer.raster.position[0], layer.raster.position[1], layer.zoom, false);
}

/* Bits from the most significant of each byte, rows from the lowest. */
void APIENTRY Bitmap(GLsizei width, GLsizei height, GLfloat x_origin, GLfloat y_origin,
                     GLfloat x_move, GLfloat y_move, const GLubyte *bitmap)
{
    if (recording())
        return record_pixels(((size_t)std::max(width, 0) + 7) / 8, height, bitmap,
                             [=](const GLvoid *copy) {
                                 Bitmap(width, height, x_origin, y_origin, x_move, y_move,
                                        (const GLubyte *)copy);
                             });
    if (!may_draw_pixels(width, height) || !layer.raster.valid)
        return;
    if (bitmap) {
        std::vector<GLubyte> rgba((size_t)width * height * 4);
        size_t stride = row_stride(((size_t)width + 7) / 8);
        for (GLsizei y = 0; y < height; ++y)
            for (GLsizei x = 0; x < width; ++x)
                rgba[((size_t)y * width + x) * 4 + 3] =
                    bitmap[y * stride + x / 8] >> (7 - x % 8) & 1 ? 255 : 0;
        const GLfloat unzoomed[2] = {1, 1};
        draw_texels(rgba, width, height, floorf(layer.raster.position[0] - x_origin),
                    floorf(layer.raster.position[1] - y_origin), unzoomed, true);
    }
    layer.raster.position[0] += x_move;
    layer.raster.position[1] += y_move;
}

/* The frame is read whole before anything is drawn: a copy onto its own source copies what was
   there, as OpenGL copies. */
void APIENTRY CopyPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum type)
{
    if (recording())
        return record([=] { CopyPixels(x, y, width, height, type); });
    if (!may_draw_pixels(width, height))
        return;
    if (type != GL_COLOR)
        return set_error(GL_INVALID_ENUM);
    if (!layer.raster.valid)
        return;
    std::vector<GLubyte> rgba((size_t)width * height * 4);
    es::ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    draw_texels(rgba, width, height, layer.raster.position[0], layer.raster.position[1], layer.zoom,
                false);
}

} // namespace fixed_function
