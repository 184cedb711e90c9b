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
};

enum matrix_stack { MODELVIEW, PROJECTION, TEXTURE, MATRIX_STACKS };

/* What the layer knows of a texture that ES does not keep for it. */
struct texture_record {
    GLenum base_format = GL_RGBA;  /* what its texels hold, which decides its environment */
    GLint min_filter = GL_NEAREST_MIPMAP_LINEAR;
    bool has_level_0 = false;
};

struct layer_state {
    /* Immediate mode. */
    vertex current;                /* the attributes that the next vertex takes */
    GLfloat normal[3] = {0, 0, 1}; /* the current normal, for lighting */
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

    /* What ES keeps too, shadowed so that queries need not ask it. */
    bool blend, depth_test, scissor_test, cull_face, stencil_test, dither = true;

    /* Textures. */
    std::map<GLuint, texture_record> textures;
    GLuint bound_texture;
    GLint unpack_alignment = 4, pack_alignment = 4; /* ES is given 1 and 4: rows are the layer's */

    GLenum error = GL_NO_ERROR;    /* the layer's own, until glGetError reads it */

    /* The layer's ES objects. */
    GLuint vertex_array, vertex_buffer, index_buffer;
};

extern layer_state layer;

/* Where the layer keeps a capability; null for one it does not know. in_es says whether ES
   keeps it too. */
bool *capability(GLenum name, bool *in_es);

/* Keeps the first error until glGetError, as OpenGL does. */
void set_error(GLenum error);

/* The matrix that the current mode names. */
matrix &current_matrix();

/* Product a * b. */
matrix multiply(const matrix &a, const matrix &b);

/* Draws vertices as ES draws mode, by the indices given, with the program for the state. */
void draw(GLenum mode, const std::vector<vertex> &vertices, const std::vector<GLuint> &indices);

/* Makes current the program for the state and gives it its values. */
void use_program();

/* Whether the bound texture can be sampled: complete, as OpenGL counts it, for its filter. */
bool texture_complete();

} // namespace fixed_function

#endif
