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

/* A texture's filters and wraps, as glTexParameteri gave them (GL_CLAMP too): what glPopAttrib
   restores of the textures bound at glPushAttrib. */
struct sampling_record {
    GLint min_filter = GL_NEAREST_MIPMAP_LINEAR, mag_filter = GL_LINEAR;
    GLint wrap_s = GL_REPEAT, wrap_t = GL_REPEAT;
};

/* What the layer knows of a texture that ES does not keep for it. */
struct texture_record {
    GLenum target;                 /* the first it was bound to, which it keeps: 0 before */
    GLuint es_name;                /* ES's texture that stands for it: 0 until made */
    GLenum base_format = GL_RGBA;  /* what its texels hold, which decides its environment */
    sampling_record sampling;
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
    bool texture_2d, texture_1d;
    GLuint bound_texture, bound_texture_1d; /* GL_TEXTURE_2D's, GL_TEXTURE_1D's */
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
    GLint size = 4;
    bool enabled = false;
    bool normalized = false; /* glVertexAttribPointer's: the others' kinds decide it */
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

/* A program's generic vertex attributes, as many as desktop Mesa has. Attribute 0 is the
   vertex's position. */
const int ATTRIBUTES = 16;

/* The ES locations that a vertex's members take (placement the last); a GLSL program's own
   attributes follow. */
const GLuint VERTEX_LOCATIONS = 4 + UNITS;

/* A program's GLSL shader; ES keeps the object, of the same name, and compiles its
   translation. */
struct glsl_shader {
    std::string source;                                  /* as glShaderSource gave it */
    std::vector<std::pair<std::string, int>> attributes; /* as the last compile translated */
};

/* An ES location past the vertex's and the program's attribute that feeds it. */
struct attribute_slot {
    GLuint location, index;
};

/* A program's GLSL program. ES's program of the same name holds its shaders; each link is made
   in a new program of ES's, which takes the last one's place only if it links: OpenGL goes on
   drawing with a program's last good link, which ES drops once its program is out of use. */
struct glsl_program {
    std::map<std::string, GLuint> bindings; /* glBindAttribLocation's, by ES's names */
    bool linked;                            /* the last link's status */
    std::string log;                        /* the last link's */
    bool deleted;                           /* glDeleteProgram'd in use: goes when no longer used */

    /* What the last good link made. */
    GLuint executable;                               /* ES's program, 0 before any */
    std::map<std::string, GLuint> attribute_indices; /* each active attribute's, by ES's name */
    std::vector<attribute_slot> slots;
    std::vector<std::pair<GLint, size_t>> state_uniforms; /* location, index in state_uniforms() */
    std::vector<GLuint> active[2]; /* ES's indices of the attributes, uniforms the program sees */
};

/* What ES keeps of the depth buffer, shadowed. */
struct depth_record {
    GLenum function = GL_LESS;
    bool mask = true;
    GLclampd clear = 1;
};

/* What ES keeps of the stencil buffer, shadowed; both faces alike, as OpenGL 1.x sets them. */
struct stencil_record {
    GLenum function = GL_ALWAYS;
    GLint reference;
    GLuint value_mask = ~0u;
    GLenum fail = GL_KEEP, depth_fail = GL_KEEP, pass = GL_KEEP;
    GLuint write_mask = ~0u;
    GLint clear;
};

/* The server state that glPushAttrib saves and glPopAttrib restores (attributes.cpp), the
   layer's own and what it shadows of ES's. */
struct attribute_state {
    vertex current;                /* the attributes that the next vertex takes */

    GLenum matrix_mode = GL_MODELVIEW;

    /* What changes the shader's code, and its values. */
    bool alpha_test, flat;
    GLenum alpha_function = GL_ALWAYS;
    GLfloat alpha_reference;
    texture_unit units[UNITS];
    int active_unit;               /* glActiveTexture's */

    /* Lighting and fog, which change the shader's code too. */
    bool lighting, light_enabled[LIGHTS], colour_material, normalize, fog;
    bool program_point_size; /* GL_VERTEX_PROGRAM_POINT_SIZE: a program's gl_PointSize counts */
    light_record lights[LIGHTS] = {{{0, 0, 0, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}}}; /* light 0 white */
    material_record materials[2];                                              /* front, back */
    GLfloat light_model_ambient[4] = {0.2f, 0.2f, 0.2f, 1};
    bool local_viewer, two_side, separate_specular;
    GLenum colour_material_face = GL_FRONT_AND_BACK, colour_material_mode = GL_AMBIENT_AND_DIFFUSE;
    GLenum fog_mode = GL_EXP;
    GLfloat fog_density = 1, fog_start = 0, fog_end = 1, fog_colour[4];

    /* What ES keeps too, shadowed so that queries and glPopAttrib need not ask it. */
    bool blend, depth_test, scissor_test, cull_face, stencil_test, dither = true;
    GLenum blend_factors[4] = {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO}; /* source, destination: RGB's,
                                                                     alpha's */
    GLenum blend_equations[2] = {GL_FUNC_ADD, GL_FUNC_ADD};       /* RGB's, alpha's */
    GLfloat blend_colour[4], clear_colour[4]; /* clamped, as desktop OpenGL keeps them */
    bool colour_mask[4] = {true, true, true, true};
    depth_record depth;
    stencil_record stencil;
    GLint viewport[4], scissor_box[4]; /* at first ES's, which start() reads */
    GLfloat depth_range[2] = {0, 1};
    GLenum draw_buffer = GL_BACK, read_buffer = GL_BACK; /* as the program named them */

    /* Rasterisation that ES lacks or draws otherwise (rasterisation.cpp). */
    GLfloat point_size = 1, line_width = 1;     /* as given: drawing rounds them */
    GLenum polygon_modes[2] = {GL_FILL, GL_FILL}; /* front, back */
    GLfloat offset_factor, offset_units;
    bool offset_fill, offset_line, offset_point; /* ES keeps the first */
    GLenum cull_face_mode = GL_BACK, front_face = GL_CCW;
    bool clip_plane_enabled[CLIP_PLANES];
    GLfloat clip_planes[CLIP_PLANES][4]; /* in eye coordinates, as the inverse of the modelview
                                            of the glClipPlane call left them */

    /* The pixel paths. */
    raster_record raster;
    GLfloat zoom[2] = {1, 1}; /* glPixelZoom's */

    std::map<GLenum, GLenum> hints; /* glHint's, where given: GL_DONT_CARE elsewhere */
    GLuint list_base; /* glListBase's */
};

/* The client state that glPushClientAttrib saves and glPopClientAttrib restores. */
struct client_state {
    GLint unpack_alignment = 4, pack_alignment = 4; /* ES is given 1 and 4: rows are the layer's */

    /* Client arrays, and the buffer objects bound for them. */
    client_array arrays[CLIENT_ARRAYS] = {{4}, {4}, {3}, {4}, {4}, {4}, {4}}; /* their sizes at first */
    int client_active_unit;        /* glClientActiveTexture's */
    GLuint array_buffer, element_array_buffer;
};

/* GL_MAX_LIST_NESTING, as desktop Mesa gives it: a glCallList deeper runs nothing. */
const int MAX_LIST_NESTING = 64;

/* GL_MAX_ATTRIB_STACK_DEPTH and GL_MAX_CLIENT_ATTRIB_STACK_DEPTH, as desktop Mesa gives them. */
const size_t ATTRIB_STACK_DEPTH = 16;

/* The calls of a display list, each replaying one call with the arguments it was compiled with. */
using display_list = std::vector<std::function<void()>>;

/* What glPushAttrib pushed: the state of the groups that mask names, and the filters and wraps
   of the texture bound to each unit. */
struct attribute_record {
    GLbitfield mask;
    attribute_state state;
    sampling_record sampling[UNITS];
};

struct client_attribute_record {
    GLbitfield mask;
    client_state state;
};

struct layer_state : attribute_state, client_state {
    /* Immediate mode. */
    GLenum primitive;              /* glBegin's mode while inside */
    bool inside;                   /* between glBegin and glEnd */
    std::vector<vertex> vertices;  /* since glBegin, or an array draw's: kept to be reused */
    std::vector<GLuint> indices;   /* the draw's, kept to be reused */

    std::vector<matrix> stacks[MATRIX_STACKS]; /* the current matrix is each one's last */

    /* Textures. */
    std::map<GLuint, texture_record> textures;
    GLuint last_texture_name;      /* the highest that glGenTextures gave */

    /* Buffer objects, whose data the layer keeps: it gathers vertices from them as it does
       from immediate mode. */
    struct buffer_record {
        std::vector<GLubyte> data;
        bool made;                      /* bound once: a buffer, not a name only */
        GLenum usage = GL_STATIC_DRAW;
        GLenum access;                  /* glMapBuffer's while mapped, 0 while not */
    };
    std::map<GLuint, buffer_record> buffers;
    GLuint last_buffer_name;

    GLint max_viewport[2]; /* ES's, which start() reads */

    /* Display lists. */
    std::map<GLuint, display_list> lists;  /* each name that glGenLists gave or glEndList made */
    GLuint last_list_name;         /* the highest ever given: glGenLists gives the names after it */
    GLuint list_index;             /* the list that glNewList opened, 0 outside one */
    GLenum list_mode;              /* glNewList's mode, 0 outside one */
    display_list compiling;        /* the calls recorded since glNewList */
    int replaying;                 /* calls under way that a list replays: they record nothing */
    int list_nesting;              /* lists that glCallList runs now, one inside another */

    /* The attribute stacks. */
    std::vector<attribute_record> attribute_stack;
    std::vector<client_attribute_record> client_attribute_stack;

    /* The program's GLSL shaders and programs, and its generic attributes. */
    std::map<GLuint, glsl_shader> glsl_shaders;
    std::map<GLuint, glsl_program> glsl_programs;
    GLuint glsl_in_use;                          /* glUseProgram's: 0 for the layer's own */
    bool drawing_points;                         /* a program's points, which ES draws */
    GLuint query;                                /* the occlusion query begun, 0 for none */
    GLfloat attributes[ATTRIBUTES][4];           /* glVertexAttrib's current values */
    client_array attribute_arrays[ATTRIBUTES];   /* glVertexAttribPointer's */
    std::vector<attribute_slot> attribute_slots; /* the program in use's */
    std::vector<GLfloat> attribute_values;       /* each vertex's for those slots, 4 floats each */
    unsigned enabled_slots;                      /* ES's locations past the vertex's on, as bits */

    GLenum error = GL_NO_ERROR;    /* the layer's own, until glGetError reads it */

    /* The layer's ES objects, ES's current program, and what the layer asked of ES at start(). */
    GLuint vertex_array, vertex_buffer, index_buffer, attribute_buffer;
    GLuint es_program;
    GLfloat point_sizes[2]; /* ES's range of point sizes: the layer's points are ES's */
    /* The side of the widest square viewport at the origin. NOTE: ES draws nothing outside its
       viewport, where desktop OpenGL's pixels, points and wide lines may land anywhere in the
       framebuffer: the layer draws those through this one (draw_placed). Its power-of-two side
       keeps window coordinates exact through the mapping. */
    GLint widest_viewport;
};

extern layer_state layer;

/* Whether the calls that OpenGL compiles into display lists are recorded now: inside glNewList,
   and not in a call that a list replays (one glCallList runs, or that GL_COMPILE_AND_EXECUTE
   runs as it records it). Each such call opens with this check, and when it holds, records
   itself and returns: so a call made of other calls is recorded once, as itself. */
inline bool recording()
{
    return layer.list_index && !layer.replaying;
}

/* Records replay, a call with its arguments by value and its pointers' data copied, into the
   list that glNewList opened; with GL_COMPILE_AND_EXECUTE, runs it too. */
void record(std::function<void()> replay);

/* The values of a call that takes a vector of parameters (glLightfv, glMaterialfv,
   glLightModelfv, glFogfv, glTexEnvfv, glTexGenfv), as a list keeps them: as many as the name
   takes, the rest 0. */
std::array<GLfloat, 4> parameters_of(GLenum name, const GLfloat *values);

/* How many values a parameter of glLight, glMaterial, glLightModel, glFog, glTexEnv, glTexGen
   or glTexParameter has. */
int parameter_count(GLenum name);

/* The float forms' parameters as the other forms read them back (forms.cpp); false, with the
   error set and nothing written, for a parameter that the call lacks. */
bool light_parameter(GLenum which, GLenum name, GLfloat *values);
bool material_parameter(GLenum face, GLenum name, GLfloat *values);
bool environment_parameter(GLenum target, GLenum name, GLfloat *values);
bool generation_parameter(GLenum coordinate, GLenum name, GLfloat *values);
bool texture_parameter(GLenum target, GLenum name, GLfloat *values);

/* Records a call that takes pixels: the rows that it reads (row bytes each, padded to the unpack
   alignment) are copied now, and replay is given the copy (null for null pixels) with the
   unpack alignment of now, as OpenGL unpacks a list's pixels when it compiles them. */
void record_pixels(size_t row, GLsizei height, const GLvoid *pixels,
                   std::function<void(const GLvoid *)> replay);

/* Where the layer keeps a capability; null for one it does not know. in_es says whether ES
   keeps it too. */
bool *capability(GLenum name, bool *in_es);

/* Writes the current colour into the material components that glColorMaterial names. */
void colour_into_material();

/* The client array that a glEnableClientState name names; null for another name. */
client_array *client_array_of(GLenum name);

/* Keeps the first error until glGetError, as OpenGL does. */
void set_error(GLenum error);

/* Gives ES the buffers drawn into and read that the program named last, where they are the
   bound framebuffer's, as glPopAttrib restores them. */
void buffers_to_es();

/* Runs call and says whether it set no error: the forms of a query that read another form's
   answer write nothing where it failed. The first error stays the one kept. */
template <typename call_type> bool without_error(call_type call)
{
    GLenum before = layer.error;
    layer.error = GL_NO_ERROR;
    call();
    bool fine = layer.error == GL_NO_ERROR;
    if (before != GL_NO_ERROR)
        layer.error = before;
    return fine;
}

/* For the calls that OpenGL refuses between glBegin and glEnd: true, with GL_INVALID_OPERATION
   set, when the call comes there. */
bool refused_in_primitive();

/* The unit that glActiveTexture chose. */
texture_unit &active_unit();

/* The matrix that the current mode names. */
matrix &current_matrix();

/* Product a * b. */
matrix multiply(const matrix &a, const matrix &b);

/* The inverse of m; zero when m has none. */
matrix inverse(const matrix &m);

/* The calls that all of OpenGL's forms of a vertex, its colour, normal and texture coordinates,
   the raster position, a generic attribute and a rectangle come to (forms.cpp), given as
   floats; each but the attribute compiled into a display list as it is called. */
void emit_vertex(GLfloat x, GLfloat y, GLfloat z, GLfloat w);
void set_colour(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
void set_normal(GLfloat x, GLfloat y, GLfloat z);
void set_raster_position(GLfloat x, GLfloat y, GLfloat z, GLfloat w);
void set_window_position(GLfloat x, GLfloat y, GLfloat z);
void set_texture_coordinates(GLenum unit, GLfloat s, GLfloat t, GLfloat r, GLfloat q);
void set_attribute(GLuint index, GLfloat x, GLfloat y, GLfloat z, GLfloat w);
void draw_rectangle(GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2);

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

/* Makes program ES's current one, unless it is already. */
void use_es_program(GLuint program);

/* Makes current the program for the state, or the program's own GLSL program in use, and gives
   it its values. */
void use_program();

/* The programs made so far belong to a context that is gone: a new one makes its own. */
void forget_programs();

/* The inverse transpose of the modelview's upper 3x3, which takes normals to eye coordinates,
   in the upper 3x3 of a matrix. */
matrix normal_matrix_of(const matrix &m);

/* Makes the GLSL program in use ES's current one and gives it its built-in uniforms from the
   state. */
void use_glsl_program();

/* Appends to attribute_values the values of the slots of the GLSL program in use for the vertex
   made: the attribute arrays' elements at index (-1 for none), else the current values;
   attribute 0 is the vertex's position. */
void gather_attributes(const vertex &made, GLint index);

/* Points ES's locations past the vertex's at attribute_values, as the GLSL program in use takes
   them (those that a path left out are the current values), and turns off those it does not. */
void give_attributes(const std::vector<vertex> &vertices);

/* A GLSL 1.10 or 1.20 shader as GLSL ES 3.00 (shaders.cpp), and the attributes of its own that
   a vertex shader declares, in order: ES's name, columns. */
struct translation {
    std::string text;
    std::vector<std::pair<std::string, int>> attributes;
};
translation translated(const std::string &source, GLenum type);

/* A uniform's or attribute's name as the translation names it, and back; whether a name of
   the translation's is the layer's own, which the program does not see. */
std::string es_name_of(const std::string &name);
bool layer_own(const std::string &es_name);
std::string program_name_of(const std::string &es_name);

/* A uniform of the translations that the layer gives from its state at each draw. */
struct state_uniform {
    std::string name; /* ES's */
    GLenum type;      /* GL_FLOAT, GL_FLOAT_VEC3, GL_FLOAT_VEC4, GL_FLOAT_MAT3 or GL_FLOAT_MAT4 */
    std::function<void(GLfloat *value)> value;
};
const std::vector<state_uniform> &state_uniforms();

/* ES's texture for the program's texture name (0 too), made when first asked. */
GLuint es_texture(GLuint name);

/* Whether a texture can be sampled: complete, as OpenGL counts it, for its filter. */
bool texture_complete(GLuint texture);

/* The texture that a unit samples, as OpenGL chooses it between its targets; false for none. */
bool sampled_texture(const texture_unit &unit, GLuint *texture);

/* Binds in ES, on each unit that samples its 1D texture, that texture for a draw (true), or the
   unit's 2D texture again after it (false). */
void bind_one_d_textures(bool drawing);

/* Gives ES a texture's filters and wraps, for the texture bound to ES's active unit. */
void sampling_to_es(const sampling_record &sampling);

/* Components a pixel of the source format has, 0 for one the layer does not know. */
int components_of(GLenum format);

/* The program's pixels, from its format and alignment, as RGBA texels stored for base: rows
   tightly packed, the format's missing components as OpenGL fills them. */
std::vector<GLubyte> converted(GLsizei width, GLsizei height, GLenum format, const GLvoid *pixels,
                               GLint alignment, GLenum base);

} // namespace fixed_function

#endif
