/* The layer's state, one record, and what its files share. Not part of the interface. */
#ifndef FIXED_FUNCTION_LAYER_H
#define FIXED_FUNCTION_LAYER_H

#include <GL/gl.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "es.h"

namespace fixed_function {

using matrix = std::array<GLfloat, 16>; /* column by column, as OpenGL keeps it */

const int UNITS = 4; /* texture units */

/* One vertex as the shaders take it: attribute n is the n-th member, each unit's texture
   coordinates one attribute. */
struct vertex {
    GLfloat position[4];
    GLfloat colour[4];
    GLfloat normal[3];
    GLfloat texture[UNITS][4];
    /* Zero but in the primitives that the layer places itself (rasterisation.cpp): x, y, z are
       added to the normalised device coordinates that the transform gives, w is the face that
       lighting takes (1 front, -1 back, 0 the one ES finds). */
    GLfloat placement[4];
};

/* TEXTURE + n is unit n's texture matrix stack. */
enum matrix_stack { MODELVIEW, PROJECTION, TEXTURE, MATRIX_STACKS = TEXTURE + UNITS };

/* What the layer knows of a texture that ES does not keep for it. */
struct texture_record {
    GLenum base_format = GL_RGBA;  /* what its texels hold, which decides its environment */
    GLint min_filter = GL_NEAREST_MIPMAP_LINEAR;
    bool generate_mipmap = false;  /* GL_GENERATE_MIPMAP: levels made from level 0 */
    std::vector<std::array<GLsizei, 2>> levels; /* each level's size, 0 x 0 where not given */
};

/* One light as glLight keeps it: its position and spot direction in eye coordinates, as the
   modelview of the glLight call left them. */
struct light_record {
    GLfloat ambient[4] = {0, 0, 0, 1}, diffuse[4] = {0, 0, 0, 1}, specular[4] = {0, 0, 0, 1};
    GLfloat position[4] = {0, 0, 1, 0};
    GLfloat spot_direction[3] = {0, 0, -1};
    GLfloat spot_exponent = 0, spot_cutoff = 180;
    GLfloat attenuation[3] = {1, 0, 0}; /* constant, linear, quadratic */
};

struct material_record {
    GLfloat ambient[4] = {0.2f, 0.2f, 0.2f, 1}, diffuse[4] = {0.8f, 0.8f, 0.8f, 1};
    GLfloat specular[4] = {0, 0, 0, 1}, emission[4] = {0, 0, 0, 1};
    GLfloat shininess = 0;
};

const int LIGHTS = 8;

const int CLIP_PLANES = 6; /* the user's: GL_CLIP_PLANE0 to GL_CLIP_PLANE5 */

const GLfloat WIDEST_LINE = 255; /* the layer's: as wide as desktop Mesa draws them */

/* One of GL_COMBINE's two functions, the RGB one or the alpha one, with its arguments. */
struct combine_record {
    GLenum function;
    GLenum sources[3];
    GLenum operands[3];
    GLfloat scale;
};

/* How one texture coordinate (s, t, r or q) is generated; eye planes in eye coordinates, as the
   inverse of the modelview of the glTexGen call left them. */
struct texgen_record {
    bool enabled;
    GLenum mode;
    GLfloat object_plane[4], eye_plane[4];
};

/* A texture unit's state besides its matrix stack and client array. */
struct texture_unit {
    bool texture_2d;
    GLuint bound_texture;
    GLenum environment_mode = GL_MODULATE;
    GLfloat environment_colour[4];
    combine_record combine[2] = { /* RGB, alpha */
        {GL_MODULATE, {GL_TEXTURE, GL_PREVIOUS, GL_CONSTANT}, {GL_SRC_COLOR, GL_SRC_COLOR, GL_SRC_ALPHA}, 1},
        {GL_MODULATE, {GL_TEXTURE, GL_PREVIOUS, GL_CONSTANT}, {GL_SRC_ALPHA, GL_SRC_ALPHA, GL_SRC_ALPHA}, 1}};
    texgen_record texgen[4] = {{false, GL_EYE_LINEAR, {1, 0, 0, 0}, {1, 0, 0, 0}},
                               {false, GL_EYE_LINEAR, {0, 1, 0, 0}, {0, 1, 0, 0}},
                               {false, GL_EYE_LINEAR, {}, {}},
                               {false, GL_EYE_LINEAR, {}, {}}};
};

/* A client array as its gl*Pointer call gave it. */
struct client_array {
    GLint size;
    bool enabled = false;
    GLenum type = GL_FLOAT;
    GLsizei stride = 0;
    const GLvoid *pointer = nullptr;
    GLuint buffer = 0; /* bound to GL_ARRAY_BUFFER at the call: the pointer is an offset into it */
};

/* TEXTURE_ARRAY_KIND + n is unit n's texture coordinates. */
enum client_array_kind { VERTEX_ARRAY_KIND, COLOUR_ARRAY_KIND, NORMAL_ARRAY_KIND, TEXTURE_ARRAY_KIND,
                         CLIENT_ARRAYS = TEXTURE_ARRAY_KIND + UNITS };

/* The raster position in window coordinates (w the clip coordinates' w), and what it took from
   the current values when it was set. */
struct raster_record {
    GLfloat position[4] = {0, 0, 0, 1};
    bool valid = true;
    GLfloat colour[4] = {1, 1, 1, 1};
    GLfloat texture[UNITS][4] = {{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}};
};

struct layer_state {
    /* Immediate mode. */
    vertex current;                /* the attributes that the next vertex takes */
    GLenum primitive;              /* glBegin's mode while inside */
    bool inside;                   /* between glBegin and glEnd */
    std::vector<vertex> vertices;  /* since glBegin, or an array draw's: kept to be reused */
    std::vector<GLuint> indices;   /* the draw's, kept to be reused */

    /* Transformation. */
    GLenum matrix_mode = GL_MODELVIEW;
    std::vector<matrix> stacks[MATRIX_STACKS]; /* the current matrix is each one's last */

    /* What changes the shader's code, and its values. */
    bool alpha_test, flat;
    GLenum alpha_function = GL_ALWAYS;
    GLfloat alpha_reference;
    texture_unit units[UNITS];
    int active_unit, client_active_unit; /* glActiveTexture's, glClientActiveTexture's */

    /* Lighting and fog, which change the shader's code too. */
    bool lighting, light_enabled[LIGHTS], colour_material, normalize, fog;
    light_record lights[LIGHTS] = {{{0, 0, 0, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}}}; /* light 0 white */
    material_record materials[2];                                              /* front, back */
    GLfloat light_model_ambient[4] = {0.2f, 0.2f, 0.2f, 1};
    bool local_viewer, two_side, separate_specular;
    GLenum colour_material_face = GL_FRONT_AND_BACK, colour_material_mode = GL_AMBIENT_AND_DIFFUSE;
    GLenum fog_mode = GL_EXP;
    GLfloat fog_density = 1, fog_start = 0, fog_end = 1, fog_colour[4];

    /* What ES keeps too, shadowed so that queries need not ask it. */
    bool blend, depth_test, scissor_test, cull_face, stencil_test, dither = true;

    /* Rasterisation that ES lacks or draws otherwise (rasterisation.cpp). */
    GLfloat point_size = 1, line_width = 1;     /* as given: drawing rounds them */
    GLenum polygon_modes[2] = {GL_FILL, GL_FILL}; /* front, back */
    GLfloat offset_factor, offset_units;
    bool offset_fill, offset_line, offset_point; /* ES keeps the first */
    GLenum cull_face_mode = GL_BACK, front_face = GL_CCW;
    bool clip_plane_enabled[CLIP_PLANES];
    GLfloat clip_planes[CLIP_PLANES][4]; /* in eye coordinates, as the inverse of the modelview
                                            of the glClipPlane call left them */

    /* Textures. */
    std::map<GLuint, texture_record> textures;
    GLint unpack_alignment = 4, pack_alignment = 4; /* ES is given 1 and 4: rows are the layer's */

    /* Client arrays, and buffer objects, whose data the layer keeps: it gathers vertices from
       them as it does from immediate mode. */
    client_array arrays[CLIENT_ARRAYS] = {{4}, {4}, {3}, {4}, {4}, {4}, {4}}; /* their sizes at first */
    std::map<GLuint, std::vector<GLubyte>> buffers;
    GLuint array_buffer, element_array_buffer, last_buffer_name;

    /* The pixel paths. */
    raster_record raster;
    GLfloat zoom[2] = {1, 1}; /* glPixelZoom's */

    GLenum error = GL_NO_ERROR;    /* the layer's own, until glGetError reads it */

    /* The layer's ES objects, and what it asked of ES at start(). */
    GLuint vertex_array, vertex_buffer, index_buffer;
    GLfloat point_sizes[2]; /* ES's range of point sizes: the layer's points are ES's */
    /* The side of the widest square viewport at the origin. NOTE: ES draws nothing outside its
       viewport, where desktop OpenGL's pixels, points and wide lines may land anywhere in the
       framebuffer: the layer draws those through this one (draw_placed). Its power-of-two side
       keeps window coordinates exact through the mapping. */
    GLint widest_viewport;
};

extern layer_state layer;

/* Where the layer keeps a capability; null for one it does not know. in_es says whether ES
   keeps it too. */
bool *capability(GLenum name, bool *in_es);

/* Writes the current colour into the material components that glColorMaterial names. */
void colour_into_material();

/* The client array that a glEnableClientState name names; null for another name. */
client_array *client_array_of(GLenum name);

/* Keeps the first error until glGetError, as OpenGL does. */
void set_error(GLenum error);

/* The unit that glActiveTexture chose. */
texture_unit &active_unit();

/* The matrix that the current mode names. */
matrix &current_matrix();

/* Product a * b. */
matrix multiply(const matrix &a, const matrix &b);

/* The inverse of m; zero when m has none. */
matrix inverse(const matrix &m);

/* Draws vertices as OpenGL draws primitives of mode: as ES primitives, quads, quad strips and
   polygons as triangles; what ES would draw otherwise by draw_as_desktop. */
void draw_primitives(GLenum mode, const std::vector<vertex> &vertices);

/* Draws vertices as ES draws mode, by the indices given, with the program for the state. */
void draw(GLenum mode, const std::vector<vertex> &vertices, const std::vector<GLuint> &indices);

/* Draws points, lines wider than a pixel and polygons in a mode other than GL_FILL as desktop
   OpenGL rasterises them; false, drawing nothing, for a primitive that ES draws alike. */
bool draw_as_desktop(GLenum mode, const std::vector<vertex> &vertices);

/* The side in pixels of the square that a point is drawn as: its size as desktop OpenGL rounds
   it, within ES's range. */
GLfloat point_side();

/* Runs draw_them through the widest viewport, with ES's culling and polygon offset off: for
   what the layer has placed in window coordinates, culled and offset itself. */
void draw_placed(const std::function<void()> &draw_them);

/* The alpha test's operands, in the fragment shaders' words, from the fragment's colour f and
   the uniform alpha_reference. NOTE: desktop Mesa compares the 8-bit steps of both, not their
   floats: a reference between two steps takes the nearer. */
#define ALPHA_TEST_OPERANDS                                                                        \
    "    float a = floor(clamp(f.a, 0.0, 1.0) * 255.0 + 0.5);\n"                                   \
    "    float r = floor(alpha_reference * 255.0 + 0.5);\n"

/* A program of the two shaders' texts, linked. */
GLuint linked_program(const std::string &vertex, const std::string &fragment);

/* Makes current the program for the state and gives it its values. */
void use_program();

/* Whether a texture can be sampled: complete, as OpenGL counts it, for its filter. */
bool texture_complete(GLuint texture);

/* Components a pixel of the source format has, 0 for one the layer does not know. */
int components_of(GLenum format);

/* The program's pixels, from its format and alignment, as RGBA texels stored for base: rows
   tightly packed, the format's missing components as OpenGL fills them. */
std::vector<GLubyte> converted(GLsizei width, GLsizei height, GLenum format, const GLvoid *pixels,
                               GLint alignment, GLenum base);

} // namespace fixed_function

#endif
