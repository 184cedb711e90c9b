/* The layer's state, one record, and what its files share. Not part of the interface. */
#ifndef FIXED_FUNCTION_LAYER_H
#define FIXED_FUNCTION_LAYER_H

#include <GL/gl.h>

#include <array>
#include <map>
#include <vector>

#include "es.h"

namespace fixed_function {

using matrix = std::array<GLfloat, 16>; /* column by column, as OpenGL keeps it */

/* One vertex as the shaders take it: attribute n is the n-th member. */
struct vertex {
    GLfloat position[4];
    GLfloat colour[4];
    GLfloat texture[4];
    GLfloat normal[3];
};

enum matrix_stack { MODELVIEW, PROJECTION, TEXTURE, MATRIX_STACKS };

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

/* A client array as its gl*Pointer call gave it. */
struct client_array {
    GLint size;
    bool enabled = false;
    GLenum type = GL_FLOAT;
    GLsizei stride = 0;
    const GLvoid *pointer = nullptr;
    GLuint buffer = 0; /* bound to GL_ARRAY_BUFFER at the call: the pointer is an offset into it */
};

enum client_array_kind { VERTEX_ARRAY_KIND, COLOUR_ARRAY_KIND, TEXTURE_ARRAY_KIND, NORMAL_ARRAY_KIND,
                         CLIENT_ARRAYS };

struct layer_state {
    /* Immediate mode. */
    vertex current;                /* the attributes that the next vertex takes */
    GLenum primitive;              /* glBegin's mode while inside */
    bool inside;                   /* between glBegin and glEnd */
    std::vector<vertex> vertices;  /* since glBegin */

    /* Transformation. */
    GLenum matrix_mode = GL_MODELVIEW;
    std::vector<matrix> stacks[MATRIX_STACKS]; /* the current matrix is each one's last */

    /* What changes the shader's code, and its values. */
    bool texture_2d, alpha_test, flat;
    GLenum alpha_function = GL_ALWAYS;
    GLfloat alpha_reference;
    GLenum environment_mode = GL_MODULATE;
    GLfloat environment_colour[4];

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

    /* Textures. */
    std::map<GLuint, texture_record> textures;
    GLuint bound_texture;
    GLint unpack_alignment = 4, pack_alignment = 4; /* ES is given 1 and 4: rows are the layer's */

    /* Client arrays, and buffer objects, whose data the layer keeps: it gathers vertices from
       them as it does from immediate mode. */
    client_array arrays[CLIENT_ARRAYS] = {{4}, {4}, {4}, {3}}; /* their sizes at first */
    std::map<GLuint, std::vector<GLubyte>> buffers;
    GLuint array_buffer, element_array_buffer, last_buffer_name;

    GLenum error = GL_NO_ERROR;    /* the layer's own, until glGetError reads it */

    /* The layer's ES objects. */
    GLuint vertex_array, vertex_buffer, index_buffer;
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

/* The matrix that the current mode names. */
matrix &current_matrix();

/* Product a * b. */
matrix multiply(const matrix &a, const matrix &b);

/* Draws vertices as OpenGL draws primitives of mode: as ES primitives, quads, quad strips and
   polygons as triangles. */
void draw_primitives(GLenum mode, const std::vector<vertex> &vertices);

/* Draws vertices as ES draws mode, by the indices given, with the program for the state. */
void draw(GLenum mode, const std::vector<vertex> &vertices, const std::vector<GLuint> &indices);

/* Makes current the program for the state and gives it its values. */
void use_program();

/* Whether the bound texture can be sampled: complete, as OpenGL counts it, for its filter. */
bool texture_complete();

} // namespace fixed_function

#endif
