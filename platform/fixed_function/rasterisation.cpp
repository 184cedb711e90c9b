/* Rasterisation where ES's differs from desktop OpenGL's, drawn as desktop OpenGL draws it:
   points of every size, lines wider than a pixel, polygons drawn as their edges or corners
   (glPolygonMode) and offset so, the faces that choose a polygon's mode, and the user's clip
   planes, which the shaders apply (programs.cpp).

   The layer places these primitives itself. It transforms their vertices on the CPU, as a
   polygon's mode needs its face anyway, finds in window coordinates what desktop OpenGL covers,
   and gives each vertex the placement that moves it there after the shader's transform, so that
   the shader lights, fogs and textures it as any other vertex. That is less than widening lines
   in the vertex shader, which would need each segment's other end as an attribute and the
   viewport as a uniform, and could not clip a line at the near plane before widening it.

   Clip planes discard fragments by their distance, which interpolates as OpenGL interpolates
   what it clips: a polygon keeps the pixels of OpenGL's clipped polygon, but for a pixel whose
   centre the plane passes through; a point whose centre a plane clips vanishes whole, as in
   OpenGL, since its fragments all take its centre's distance; a wide line is cut square across
   its major axis where the distance passes 0, as OpenGL cuts the clipped line, but by fragment
   centres rather than by the diamond rule at the new end. Edge flags are left out: a polygon
   drawn as lines shows all its edges. */
#include "fixed_function.h"
#include "layer.h"

#include <math.h>

#include <algorithm>
#include <array>

namespace fixed_function {

namespace {

/* A vertex with its clip coordinates. */
struct placed {
    vertex data;
    GLfloat clip[4];
};

/* One polygon of a primitive: `count` vertex indices from `first` in the list of corners, in
   the polygon's order, and which of them gives the polygon its flat colour. */
struct polygon {
    size_t first, count, provoking;
};

/* What the drawing here builds, kept from draw to draw as the layer's own vectors are. */
struct {
    std::vector<placed> ends;      /* the vertices of points or lines, transformed */
    std::vector<GLuint> pairs;     /* a line primitive's segments, two vertex indices each */
    std::vector<placed> shapes;    /* the vertices of polygons, transformed */
    std::vector<GLuint> corners;   /* the polygons' vertex indices */
    std::vector<polygon> polygons;
    std::vector<polygon> filled;   /* a run of polygons that are filled */
    std::vector<vertex> run;       /* a run of polygons' edges or corners */
    std::vector<GLuint> run_pairs; /* the edges' */
    std::vector<vertex> vertices;  /* what is drawn */
    std::vector<GLuint> indices;
} built;

void transformed(const matrix &m, const GLfloat in[4], GLfloat out[4])
{
    for (int row = 0; row < 4; ++row)
        out[row] = m[row] * in[0] + m[4 + row] * in[1] + m[8 + row] * in[2] + m[12 + row] * in[3];
}

void transform_all(const std::vector<vertex> &vertices, std::vector<placed> &into)
{
    matrix transform = multiply(layer.stacks[PROJECTION].back(), layer.stacks[MODELVIEW].back());
    into.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        into[i].data = vertices[i];
        transformed(transform, vertices[i].position, into[i].clip);
    }
}

bool inside_clip_volume(const GLfloat clip[4])
{
    for (int i = 0; i < 3; ++i)
        if (clip[i] < -clip[3] || clip[i] > clip[3])
            return false;
    return true;
}

/* The program's viewport, as ES maps normalised device coordinates into the window: its
   origin and half its size. */
struct window_map {
    GLfloat origin[2], half[2];
};

window_map program_window()
{
    GLint viewport[4];
    es::GetIntegerv(GL_VIEWPORT, viewport);
    return {{(GLfloat)viewport[0], (GLfloat)viewport[1]},
            {(GLfloat)viewport[2] / 2, (GLfloat)viewport[3] / 2}};
}

GLfloat to_window(const window_map &window, const GLfloat clip[4], int axis)
{
    return window.half[axis] * (clip[axis] / clip[3]) + (window.origin[axis] + window.half[axis]);
}

/* The placement that takes a vertex from its clip coordinates to a window position in the
   widest viewport, which draw_placed draws through. */
GLfloat placement_to(GLfloat window, const GLfloat clip[4], int axis)
{
    return window / ((GLfloat)layer.widest_viewport / 2) - 1 - clip[axis] / clip[3];
}

vertex mix(const vertex &a, const vertex &b, GLfloat t)
{
    vertex made = a;
    auto blend = [&](GLfloat *to, const GLfloat *from_a, const GLfloat *from_b, int count) {
        for (int i = 0; i < count; ++i)
            to[i] = from_a[i] + t * (from_b[i] - from_a[i]);
    };
    blend(made.position, a.position, b.position, 4);
    blend(made.colour, a.colour, b.colour, 4);
    blend(made.normal, a.normal, b.normal, 3);
    blend(&made.texture[0][0], &a.texture[0][0], &b.texture[0][0], 4 * UNITS);
    return made;
}

placed mix(const placed &a, const placed &b, GLfloat t)
{
    placed made = {mix(a.data, b.data, t), {}};
    for (int i = 0; i < 4; ++i)
        made.clip[i] = a.clip[i] + t * (b.clip[i] - a.clip[i]);
    return made;
}

/* Points as desktop OpenGL draws them. */
void draw_points(const std::vector<vertex> &points)
{
    transform_all(points, built.ends);
    window_map window = program_window();
    bool odd = (int)point_side() % 2;
    built.vertices.clear();
    built.indices.clear();
    for (placed &point : built.ends) {
        /* NOTE: ES draws a square about the vertex however much of it the clip volume holds;
           OpenGL none where the vertex is outside it, and all of the rest. */
        if (!inside_clip_volume(point.clip))
            continue;
        /* NOTE: ES centres the square on the vertex. Desktop OpenGL moves an odd side's centre
           to its pixel's centre and an even side's to the nearest pixel corner. */
        for (int axis = 0; axis < 2; ++axis) {
            GLfloat at = to_window(window, point.clip, axis);
            GLfloat centre = odd ? floorf(at) + 0.5f : floorf(at + 0.5f);
            point.data.placement[axis] = placement_to(centre, point.clip, axis);
        }
        built.indices.push_back((GLuint)built.vertices.size());
        built.vertices.push_back(point.data);
    }
    draw_placed([] { draw(GL_POINTS, built.vertices, built.indices); });
}

/* The segments of a line primitive of `count` vertices into built.pairs, each from its first
   vertex to the one that gives it its flat colour. */
void segments_of(GLenum mode, GLuint count)
{
    built.pairs.clear();
    GLuint step = mode == GL_LINES ? 2 : 1;
    for (GLuint i = 0; i + 1 < count; i += step)
        built.pairs.insert(built.pairs.end(), {i, i + 1});
    if (mode == GL_LINE_LOOP)
        built.pairs.insert(built.pairs.end(), {count - 1, 0});
}

/* The line's width in pixels, as desktop OpenGL rounds it. NOTE: desktop Mesa rounds a half up
   here (a width of 2.5 draws 3 pixels), down for a point's size. */
GLfloat line_side()
{
    return std::min(std::max(floorf(layer.line_width + 0.5f), 1.0f), WIDEST_LINE);
}

/* What of the segment from a to b the clip volume holds: false when nothing, else its first
   and last parameter along the segment. OpenGL clips a line so before it draws it wide, which
   keeps its width whole up to the clip volume's edge, and past the viewport's. */
bool clip_segment(const GLfloat a[4], const GLfloat b[4], GLfloat *from, GLfloat *to)
{
    *from = 0, *to = 1;
    for (int axis = 0; axis < 3; ++axis)
        for (GLfloat side : {-1.0f, 1.0f}) {
            GLfloat distance_a = a[3] + side * a[axis], distance_b = b[3] + side * b[axis];
            if (distance_a < 0 && distance_b < 0)
                return false;
            if (distance_a < 0)
                *from = std::max(*from, distance_a / (distance_a - distance_b));
            else if (distance_b < 0)
                *to = std::min(*to, distance_a / (distance_a - distance_b));
        }
    return *from < *to;
}

bool in_diamond(const GLfloat window[2])
{
    GLfloat across[2];
    for (int axis = 0; axis < 2; ++axis)
        across[axis] = fabsf(window[axis] - floorf(window[axis]) - 0.5f);
    return across[0] + across[1] < 0.5f;
}

/* Whether a line along its major axis `axis`, forward or back, takes the pixel that its start
   (or its end) lies in: by OpenGL's diamond rule, the start's when the line starts before the
   pixel's centre or inside its diamond, the end's when it ends past the centre and outside the
   diamond. */
bool takes_pixel(const GLfloat window[2], int axis, bool forward, bool start)
{
    GLfloat along = window[axis], centre = floorf(along) + 0.5f;
    bool inside = in_diamond(window);
    /* NOTE: desktop Mesa, and ES's thin lines on Mesa, take the pixel of an end on a pixel
       centre's row of a line drawn down the window only outside its diamond, at the start as
       at the end. */
    if (axis == 1 && !forward && along == centre)
        return !inside;
    bool reached = forward ? along > centre : along < centre;
    return start ? !reached || inside : reached && !inside;
}

/* A segment from a to b, inside the clip volume, `side` pixels wide, as desktop OpenGL's aliased
   wide line: along its major axis the pixels that a thin line takes, and across it `side`
   pixels centred on the line at each, which is the segment widened across its major axis, not
   across its direction. Its corners take a's placement in depth and face, lines being
   front-facing; with flat shading, the provoking vertex's colour. */
void widen(const placed &a, const placed &b, const window_map &window, GLfloat side,
           const vertex &provoking)
{
    GLfloat at_a[2], at_b[2];
    for (int axis = 0; axis < 2; ++axis) {
        at_a[axis] = to_window(window, a.clip, axis);
        at_b[axis] = to_window(window, b.clip, axis);
    }
    int major = fabsf(at_b[0] - at_a[0]) >= fabsf(at_b[1] - at_a[1]) ? 0 : 1, minor = 1 - major;
    GLfloat length = at_b[major] - at_a[major];
    if (length == 0)
        return;
    bool forward = length > 0;
    /* The edges of the first pixel and past the last along the major axis. */
    bool takes_start = takes_pixel(at_a, major, forward, true);
    bool takes_end = takes_pixel(at_b, major, forward, false);
    GLfloat edges[2] = {floorf(at_a[major]) + (takes_start != forward),
                        floorf(at_b[major]) + (takes_end == forward)};
    if (forward ? edges[1] <= edges[0] : edges[1] >= edges[0])
        return;
    /* Across the line at both edges, and at each end that an edge lies beyond: between the
       ends, the ends' own vertices give the values that OpenGL interpolates along the line;
       beyond an end they carry on to the edge, where the shader's clamp of a colour may hold
       them back. */
    GLfloat stations[4];
    int count = 0;
    stations[count++] = edges[0];
    if (forward ? edges[0] < at_a[major] : edges[0] > at_a[major])
        stations[count++] = at_a[major];
    if (forward ? edges[1] > at_b[major] : edges[1] < at_b[major])
        stations[count++] = at_b[major];
    stations[count++] = edges[1];
    GLuint first = (GLuint)built.vertices.size();
    for (int i = 0; i < count; ++i) {
        /* The window's parameter s along the segment is the clip coordinates' t. */
        GLfloat s = (stations[i] - at_a[major]) / length;
        GLfloat t = s * a.clip[3] / ((1 - s) * b.clip[3] + s * a.clip[3]);
        placed end = s == 0 ? a : s == 1 ? b : mix(a, b, t);
        GLfloat across = at_a[minor] + s * (at_b[minor] - at_a[minor]);
        for (GLfloat offset : {-side / 2, side / 2}) {
            vertex corner = end.data;
            corner.placement[major] = placement_to(stations[i], end.clip, major);
            corner.placement[minor] = placement_to(across + offset, end.clip, minor);
            corner.placement[2] = a.data.placement[2];
            corner.placement[3] = a.data.placement[3] ? a.data.placement[3] : 1;
            if (layer.flat) {
                std::copy_n(provoking.colour, 4, corner.colour);
                std::copy_n(provoking.normal, 3, corner.normal);
            }
            built.vertices.push_back(corner);
        }
        if (i > 0) {
            GLuint at = first + 2 * (GLuint)i;
            built.indices.insert(built.indices.end(), {at - 2, at - 1, at + 1, at - 2, at + 1, at});
        }
    }
}

/* Segments of vertices, pairs of indices into them, wider than a pixel. */
void draw_wide_lines(const std::vector<vertex> &vertices, const std::vector<GLuint> &pairs)
{
    transform_all(vertices, built.ends);
    window_map window = program_window();
    GLfloat side = line_side();
    built.vertices.clear();
    built.indices.clear();
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const placed &a = built.ends[pairs[i]], &b = built.ends[pairs[i + 1]];
        GLfloat from, to;
        if (clip_segment(a.clip, b.clip, &from, &to))
            widen(from > 0 ? mix(a, b, from) : a, to < 1 ? mix(a, b, to) : b, window, side,
                  b.data);
    }
    draw_placed([] { draw(GL_TRIANGLES, built.vertices, built.indices); });
}

/* The polygons of a primitive of `count` vertices into built.polygons and built.corners. */
void polygons_of(GLenum mode, GLuint count)
{
    built.polygons.clear();
    built.corners.clear();
    auto add = [](std::initializer_list<GLuint> corners, size_t provoking) {
        built.polygons.push_back({built.corners.size(), corners.size(), provoking});
        built.corners.insert(built.corners.end(), corners);
    };
    switch (mode) {
    case GL_TRIANGLES:
        for (GLuint i = 0; i + 2 < count; i += 3)
            add({i, i + 1, i + 2}, 2);
        break;
    /* A strip's every other triangle is turned back, so that all face alike. */
    case GL_TRIANGLE_STRIP:
        for (GLuint i = 0; i + 2 < count; ++i)
            add({i + i % 2, i + 1 - i % 2, i + 2}, 2);
        break;
    case GL_TRIANGLE_FAN:
        for (GLuint i = 1; i + 1 < count; ++i)
            add({0, i, i + 1}, 2);
        break;
    case GL_QUADS:
        for (GLuint i = 0; i + 3 < count; i += 4)
            add({i, i + 1, i + 2, i + 3}, 3);
        break;
    case GL_QUAD_STRIP:
        for (GLuint i = 0; i + 3 < count; i += 2)
            add({i, i + 1, i + 3, i + 2}, 2);
        break;
    case GL_POLYGON:
        built.polygons.push_back({0, count, 0});
        for (GLuint i = 0; i < count; ++i)
            built.corners.push_back(i);
        break;
    }
}

/* The vertex index of a polygon's k-th corner. */
GLuint corner_of(const polygon &p, size_t k)
{
    return built.corners[p.first + k % p.count];
}

/* Whether a polygon faces front: by the sign of its area in window coordinates, taken in clip
   coordinates, which keeps the sign of what is in front of the eye. */
bool front_facing(const polygon &p)
{
    auto clip = [&](size_t k) { return built.shapes[corner_of(p, k)].clip; };
    GLfloat area = 0;
    const GLfloat *o = clip(0);
    for (size_t k = 1; k + 1 < p.count; ++k) {
        const GLfloat *u = clip(k), *v = clip(k + 1);
        area += o[0] * (u[1] * v[3] - v[1] * u[3]) - u[0] * (o[1] * v[3] - v[1] * o[3]) +
                v[0] * (o[1] * u[3] - u[1] * o[3]);
    }
    return layer.front_face == GL_CCW ? area > 0 : area < 0;
}

bool culled(bool front)
{
    return layer.cull_face && (layer.cull_face_mode == GL_FRONT_AND_BACK ||
                               layer.cull_face_mode == (front ? GL_FRONT : GL_BACK));
}

/* The depth offset of a polygon that is drawn as its edges or corners, in normalised device
   coordinates, as OpenGL offsets a filled one: its greatest depth slope in window coordinates
   times the factor, and a unit of depth times the units. ES offsets only filled triangles. The
   layer's depth range is [0, 1]. NOTE: Mesa's unit is two steps of the depth buffer, for its
   filled polygons on ES as on desktop OpenGL. */
GLfloat polygon_offset(const polygon &p, const window_map &window)
{
    GLfloat at[3][3];
    for (int k = 0; k < 3; ++k) {
        const GLfloat *clip = built.shapes[corner_of(p, k)].clip;
        at[k][0] = to_window(window, clip, 0);
        at[k][1] = to_window(window, clip, 1);
        at[k][2] = (clip[2] / clip[3] + 1) / 2;
    }
    GLfloat u[3], v[3];
    for (int i = 0; i < 3; ++i)
        u[i] = at[1][i] - at[0][i], v[i] = at[2][i] - at[0][i];
    GLfloat normal[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                         u[0] * v[1] - u[1] * v[0]};
    GLfloat slope =
        normal[2] == 0 ? 0 : std::max(fabsf(normal[0]), fabsf(normal[1])) / fabsf(normal[2]);
    GLint depth_bits;
    es::GetIntegerv(GL_DEPTH_BITS, &depth_bits);
    GLfloat unit = depth_bits ? (GLfloat)ldexp(2, -depth_bits) : 0;
    return 2 * (slope * layer.offset_factor + unit * layer.offset_units);
}

/* Draws built.run: edges (with built.run_pairs) or corners. */
void draw_run(GLenum mode)
{
    if (built.run.empty())
        return;
    if (mode == GL_POINT)
        draw_points(built.run);
    else if (line_side() > 1)
        draw_wide_lines(built.run, built.run_pairs);
    else
        draw(GL_LINES, built.run, built.run_pairs);
    built.run.clear();
    built.run_pairs.clear();
}

/* One polygon's edges or corners into built.run, each corner moved by the polygon's offset and
   taking its face; with flat shading, all take the provoking vertex's colour, as OpenGL gives
   it to the whole polygon. NOTE: desktop Mesa draws the edges in order from the provoking
   vertex: where they meet, the last drawn shows. */
void add_to_run(const polygon &p, GLenum mode, bool front, GLfloat offset,
                const std::vector<vertex> &vertices)
{
    GLuint first = (GLuint)built.run.size();
    const vertex &provoking = vertices[corner_of(p, p.provoking)];
    for (size_t k = 0; k < p.count; ++k) {
        vertex corner = vertices[corner_of(p, k)];
        corner.placement[2] = offset;
        corner.placement[3] = front ? 1 : -1;
        if (layer.flat) {
            std::copy_n(provoking.colour, 4, corner.colour);
            std::copy_n(provoking.normal, 3, corner.normal);
        }
        built.run.push_back(corner);
    }
    for (size_t k = 0; mode == GL_LINE && k < p.count; ++k)
        built.run_pairs.insert(built.run_pairs.end(),
                               {first + (GLuint)((p.provoking + k) % p.count),
                                first + (GLuint)((p.provoking + k + 1) % p.count)});
}

/* Draws built.filled as ES draws triangles: each polygon a fan about its provoking vertex,
   ending on it, as ES takes the flat colour from a triangle's last vertex. */
void draw_filled(const std::vector<vertex> &vertices)
{
    if (built.filled.empty())
        return;
    built.indices.clear();
    for (const polygon &p : built.filled) {
        size_t after = p.provoking + 1;
        for (size_t k = 0; k + 2 < p.count; ++k)
            built.indices.insert(built.indices.end(), {corner_of(p, after + k),
                                                       corner_of(p, after + k + 1),
                                                       corner_of(p, p.provoking)});
    }
    draw(GL_TRIANGLES, vertices, built.indices);
    built.filled.clear();
}

/* A polygon primitive in polygon modes, each polygon in its face's mode, culled first. Polygons
   are drawn in runs of one mode, in their order. */
void draw_polygons(GLenum mode, const std::vector<vertex> &vertices)
{
    transform_all(vertices, built.shapes);
    polygons_of(mode, (GLuint)vertices.size());
    window_map window = program_window();
    GLenum run_mode = GL_FILL;
    for (const polygon &p : built.polygons) {
        bool front = front_facing(p);
        if (culled(front))
            continue;
        GLenum face_mode = layer.polygon_modes[front ? 0 : 1];
        if (face_mode != run_mode) {
            draw_filled(vertices);
            draw_run(run_mode);
            run_mode = face_mode;
        }
        if (face_mode == GL_FILL) {
            built.filled.push_back(p);
            continue;
        }
        bool offset = face_mode == GL_LINE ? layer.offset_line : layer.offset_point;
        add_to_run(p, face_mode, front, offset ? polygon_offset(p, window) : 0, vertices);
    }
    draw_filled(vertices);
    draw_run(run_mode);
}

bool is_face(GLenum face)
{
    return face == GL_FRONT || face == GL_BACK || face == GL_FRONT_AND_BACK;
}

} // namespace

/* NOTE: desktop Mesa rounds a half down here (a size of 2.5 draws 2 pixels), up for a line's
   width. */
GLfloat point_side()
{
    return std::min(std::max(ceilf(layer.point_size - 0.5f), 1.0f), layer.point_sizes[1]);
}

void draw_placed(const std::function<void()> &draw_them)
{
    GLint viewport[4];
    es::GetIntegerv(GL_VIEWPORT, viewport);
    if (layer.cull_face)
        es::Disable(GL_CULL_FACE);
    if (layer.offset_fill)
        es::Disable(GL_POLYGON_OFFSET_FILL);
    es::Viewport(0, 0, layer.widest_viewport, layer.widest_viewport);
    draw_them();
    es::Viewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (layer.cull_face)
        es::Enable(GL_CULL_FACE);
    if (layer.offset_fill)
        es::Enable(GL_POLYGON_OFFSET_FILL);
}

bool draw_as_desktop(GLenum mode, const std::vector<vertex> &vertices)
{
    /* NOTE: a program's points are where its own transform puts them, which the layer does not
       know: ES draws them, its translation placing them (shaders.cpp). */
    if (mode == GL_POINTS && layer.glsl_in_use) {
        std::vector<GLuint> &indices = layer.indices;
        indices.resize(vertices.size());
        for (GLuint i = 0; i < (GLuint)vertices.size(); ++i)
            indices[i] = i;
        layer.drawing_points = true;
        draw(GL_POINTS, vertices, indices);
        layer.drawing_points = false;
        return true;
    }
    if (mode == GL_POINTS) {
        draw_points(vertices);
        return true;
    }
    if (mode == GL_LINES || mode == GL_LINE_STRIP || mode == GL_LINE_LOOP) {
        if (line_side() == 1)
            return false;
        segments_of(mode, (GLuint)vertices.size());
        draw_wide_lines(vertices, built.pairs);
        return true;
    }
    if (layer.polygon_modes[0] == GL_FILL && layer.polygon_modes[1] == GL_FILL)
        return false;
    draw_polygons(mode, vertices);
    return true;
}

void APIENTRY PointSize(GLfloat size)
{
    if (recording())
        return record([=] { PointSize(size); });
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    if (size <= 0)
        return set_error(GL_INVALID_VALUE);
    layer.point_size = size;
}

void APIENTRY LineWidth(GLfloat width)
{
    if (recording())
        return record([=] { LineWidth(width); });
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    if (width <= 0)
        return set_error(GL_INVALID_VALUE);
    layer.line_width = width;
}

void APIENTRY PolygonMode(GLenum face, GLenum mode)
{
    if (recording())
        return record([=] { PolygonMode(face, mode); });
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    if (!is_face(face) || (mode != GL_POINT && mode != GL_LINE && mode != GL_FILL))
        return set_error(GL_INVALID_ENUM);
    if (face != GL_BACK)
        layer.polygon_modes[0] = mode;
    if (face != GL_FRONT)
        layer.polygon_modes[1] = mode;
}

void APIENTRY PolygonOffset(GLfloat factor, GLfloat units)
{
    if (recording())
        return record([=] { PolygonOffset(factor, units); });
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    layer.offset_factor = factor;
    layer.offset_units = units;
    es::PolygonOffset(factor, units);
}

void APIENTRY CullFace(GLenum mode)
{
    if (recording())
        return record([=] { CullFace(mode); });
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    if (!is_face(mode))
        return set_error(GL_INVALID_ENUM);
    layer.cull_face_mode = mode;
    es::CullFace(mode);
}

void APIENTRY FrontFace(GLenum mode)
{
    if (recording())
        return record([=] { FrontFace(mode); });
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    if (mode != GL_CW && mode != GL_CCW)
        return set_error(GL_INVALID_ENUM);
    layer.front_face = mode;
    es::FrontFace(mode);
}

/* The plane is kept in eye coordinates: the equation times the inverse of the modelview. */
void APIENTRY ClipPlane(GLenum plane, const GLdouble *equation)
{
    if (recording())
        return record([plane, e = std::array{equation[0], equation[1], equation[2], equation[3]}] {
            ClipPlane(plane, e.data());
        });
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    if (plane < GL_CLIP_PLANE0 || plane >= GL_CLIP_PLANE0 + CLIP_PLANES)
        return set_error(GL_INVALID_ENUM);
    matrix to_object = inverse(layer.stacks[MODELVIEW].back());
    GLfloat *kept = layer.clip_planes[plane - GL_CLIP_PLANE0];
    for (int column = 0; column < 4; ++column) {
        double sum = 0;
        for (int row = 0; row < 4; ++row)
            sum += equation[row] * to_object[column * 4 + row];
        kept[column] = (GLfloat)sum;
    }
}

void APIENTRY GetClipPlane(GLenum plane, GLdouble *equation)
{
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    if (plane < GL_CLIP_PLANE0 || plane >= GL_CLIP_PLANE0 + CLIP_PLANES)
        return set_error(GL_INVALID_ENUM);
    for (int i = 0; i < 4; ++i)
        equation[i] = layer.clip_planes[plane - GL_CLIP_PLANE0][i];
}

} // namespace fixed_function
