/* Immediate mode: glBegin, the vertices and their attributes, glEnd, which draws them as the
   primitives that ES has. NOTE: quads, quad strips and polygons become triangles whose last
   vertex is the one that OpenGL takes a flat colour from (the quad's fourth, the polygon's
   first), as ES takes the last. */
#include "fixed_function.h"
#include "layer.h"

namespace fixed_function {

namespace {

void emit(GLfloat x, GLfloat y, GLfloat z, GLfloat w = 1)
{
    if (!layer.inside)
        return;
    vertex next = layer.current;
    next.position[0] = x;
    next.position[1] = y;
    next.position[2] = z;
    next.position[3] = w;
    layer.vertices.push_back(next);
    gather_attributes(next, -1);
}

void colour(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)
{
    GLfloat *current = layer.current.colour;
    current[0] = red;
    current[1] = green;
    current[2] = blue;
    current[3] = alpha;
    if (layer.colour_material)
        colour_into_material();
}

/* The triangles of quads (0 1 3, 1 2 3), quad strips and polygons, each ending on the vertex
   that gives the flat colour, into indices. */
void triangles_of(GLenum mode, GLuint count, std::vector<GLuint> &indices)
{
    auto triangle = [&](GLuint a, GLuint b, GLuint c) { indices.insert(indices.end(), {a, b, c}); };
    if (mode == GL_QUADS)
        for (GLuint i = 0; i + 3 < count; i += 4)
            triangle(i, i + 1, i + 3), triangle(i + 1, i + 2, i + 3);
    else if (mode == GL_QUAD_STRIP)
        for (GLuint i = 0; i + 3 < count; i += 2)
            triangle(i, i + 1, i + 3), triangle(i + 2, i, i + 3);
    else
        for (GLuint i = 1; i + 1 < count; ++i)
            triangle(i, i + 1, 0);
}

/* The fewest vertices that make one primitive of each mode. */
GLuint least_vertices(GLenum mode)
{
    switch (mode) {
    case GL_POINTS: return 1;
    case GL_LINES: case GL_LINE_STRIP: case GL_LINE_LOOP: return 2;
    case GL_QUADS: case GL_QUAD_STRIP: return 4;
    default: return 3;
    }
}

} // namespace

void APIENTRY Begin(GLenum mode)
{
    if (recording())
        return record([=] { Begin(mode); });
    if (mode > GL_POLYGON)
        return set_error(GL_INVALID_ENUM);
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    layer.inside = true;
    layer.primitive = mode;
    layer.vertices.clear();
    layer.attribute_values.clear();
}

void draw_primitives(GLenum mode, const std::vector<vertex> &vertices)
{
    GLuint count = (GLuint)vertices.size();
    if (count < least_vertices(mode) || draw_as_desktop(mode, vertices))
        return;
    std::vector<GLuint> &indices = layer.indices;
    indices.clear();
    if (mode == GL_QUADS || mode == GL_QUAD_STRIP || mode == GL_POLYGON) {
        triangles_of(mode, count, indices);
        mode = GL_TRIANGLES;
    } else {
        for (GLuint i = 0; i < count; ++i)
            indices.push_back(i);
    }
    draw(mode, vertices, indices);
}

void APIENTRY End(void)
{
    if (recording())
        return record([] { End(); });
    if (!layer.inside)
        return set_error(GL_INVALID_OPERATION);
    layer.inside = false;
    draw_primitives(layer.primitive, layer.vertices);
}

void emit_vertex(GLfloat x, GLfloat y, GLfloat z, GLfloat w)
{
    if (recording())
        return record([=] { emit_vertex(x, y, z, w); });
    emit(x, y, z, w);
}

void set_colour(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)
{
    if (recording())
        return record([=] { set_colour(red, green, blue, alpha); });
    colour(red, green, blue, alpha);
}

void set_normal(GLfloat x, GLfloat y, GLfloat z)
{
    if (recording())
        return record([=] { set_normal(x, y, z); });
    GLfloat *current = layer.current.normal;
    current[0] = x;
    current[1] = y;
    current[2] = z;
}

void set_texture_coordinates(GLenum unit, GLfloat s, GLfloat t, GLfloat r, GLfloat q)
{
    if (recording())
        return record([=] { set_texture_coordinates(unit, s, t, r, q); });
    if (unit < GL_TEXTURE0 || unit >= GL_TEXTURE0 + UNITS)
        return set_error(GL_INVALID_ENUM);
    GLfloat *current = layer.current.texture[unit - GL_TEXTURE0];
    current[0] = s;
    current[1] = t;
    current[2] = r;
    current[3] = q;
}

/* Attribute 0 is the vertex's position: setting it makes a vertex, as glVertex does. */
void set_attribute(GLuint index, GLfloat x, GLfloat y, GLfloat z, GLfloat w)
{
    if (index >= ATTRIBUTES)
        return set_error(GL_INVALID_VALUE);
    if (index == 0)
        return emit(x, y, z, w);
    GLfloat *current = layer.attributes[index];
    current[0] = x;
    current[1] = y;
    current[2] = z;
    current[3] = w;
}

/* OpenGL defines a rectangle as this polygon. */
void draw_rectangle(GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2)
{
    if (recording())
        return record([=] { draw_rectangle(x1, y1, x2, y2); });
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    Begin(GL_POLYGON);
    emit(x1, y1, 0);
    emit(x2, y1, 0);
    emit(x2, y2, 0);
    emit(x1, y2, 0);
    End();
}

} // namespace fixed_function
