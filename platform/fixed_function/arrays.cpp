/* Client arrays and buffer objects: glDrawArrays, glDrawElements and glArrayElement gather
   their vertices from the arrays into the layer's own, as immediate mode makes them, and draw
   them alike. Buffer objects are kept in memory, since the arrays are read here. */
#include "fixed_function.h"
#include "layer.h"

#include <string.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <numeric>

namespace fixed_function {

namespace {

size_t size_of(GLenum type)
{
    switch (type) {
    case GL_BYTE: case GL_UNSIGNED_BYTE: return 1;
    case GL_SHORT: case GL_UNSIGNED_SHORT: return 2;
    case GL_INT: case GL_UNSIGNED_INT: case GL_FLOAT: return 4;
    case GL_DOUBLE: return 8;
    }
    return 0;
}

/* One component; integers of a colour or normal map onto [0, 1] or [-1, 1], as OpenGL maps
   them, and others keep their value. */
GLfloat component(const GLubyte *at, GLenum type, bool normalized)
{
    switch (type) {
    case GL_FLOAT: { GLfloat v; memcpy(&v, at, 4); return v; }
    case GL_DOUBLE: { GLdouble v; memcpy(&v, at, 8); return (GLfloat)v; }
    case GL_UNSIGNED_BYTE: return normalized ? at[0] / 255.0f : at[0];
    case GL_BYTE: { auto v = (GLbyte)at[0]; return normalized ? (2 * v + 1) / 255.0f : v; }
    case GL_UNSIGNED_SHORT: { GLushort v; memcpy(&v, at, 2); return normalized ? v / 65535.0f : v; }
    case GL_SHORT: { GLshort v; memcpy(&v, at, 2); return normalized ? (2 * v + 1) / 65535.0f : v; }
    case GL_UNSIGNED_INT: { GLuint v; memcpy(&v, at, 4); return normalized ? (GLfloat)(v / 4294967295.0) : (GLfloat)v; }
    case GL_INT: { GLint v; memcpy(&v, at, 4); return normalized ? (GLfloat)((2.0 * v + 1) / 4294967295.0) : (GLfloat)v; }
    }
    return 0;
}

/* Where an array's or an index list's data starts: in its buffer, or the program's memory. */
const GLubyte *start_of(GLuint buffer, const GLvoid *pointer)
{
    if (!buffer)
        return (const GLubyte *)pointer;
    return layer.buffers[buffer].data.data() + (size_t)pointer;
}

/* The bytes of a buffer object, none for a name that has none (deleted, say). */
size_t size_of_buffer(GLuint buffer)
{
    auto found = layer.buffers.find(buffer);
    return found == layer.buffers.end() ? 0 : found->second.data.size();
}

/* Whether the enabled arrays that read buffer objects hold elements up to index, and
   `indices` bytes from `offset` lie in the element array buffer, where one is bound. NOTE:
   OpenGL leaves reads past a buffer undefined, and drivers may crash; the layer refuses the
   draw with GL_INVALID_OPERATION, as WebGL refuses it. */
bool buffers_hold(GLint highest, size_t indices = 0, const GLvoid *offset = nullptr)
{
    auto holds = [](const client_array &array, GLint index) {
        size_t element = (size_t)array.size * size_of(array.type);
        size_t stride = array.stride ? (size_t)array.stride : element;
        return !array.enabled || !array.buffer ||
               (size_t)array.pointer + stride * (size_t)index + element <= size_of_buffer(array.buffer);
    };
    bool all = std::all_of(std::begin(layer.arrays), std::end(layer.arrays),
                           [&](const client_array &a) { return holds(a, highest); }) &&
               std::all_of(std::begin(layer.attribute_arrays), std::end(layer.attribute_arrays),
                           [&](const client_array &a) { return holds(a, highest); }) &&
               (!indices || !layer.element_array_buffer ||
                (size_t)offset + indices <= size_of_buffer(layer.element_array_buffer));
    return all;
}

bool refused_unless(bool held)
{
    if (!held)
        set_error(GL_INVALID_OPERATION);
    return !held;
}

/* The array's element at index into `values`, whose members it does not give keep theirs. */
void read_element(const client_array &array, GLint index, GLfloat *values, bool normalized)
{
    size_t element = (size_t)array.size * size_of(array.type);
    size_t stride = array.stride ? (size_t)array.stride : element;
    const GLubyte *at = start_of(array.buffer, array.pointer) + stride * (size_t)index;
    for (GLint c = 0; c < array.size; ++c)
        values[c] = component(at + c * size_of(array.type), array.type, normalized);
}

/* The vertex at index: the enabled arrays' elements over the current values. A position of
   fewer components is completed as glVertex completes it; attribute 0's array gives it in
   place of the vertex array, as OpenGL gives it. */
vertex gathered(GLint index)
{
    vertex made = layer.current;
    const client_array *arrays = layer.arrays;
    if (arrays[COLOUR_ARRAY_KIND].enabled) {
        made.colour[3] = 1;
        read_element(arrays[COLOUR_ARRAY_KIND], index, made.colour, true);
    }
    for (int unit = 0; unit < UNITS; ++unit)
        if (arrays[TEXTURE_ARRAY_KIND + unit].enabled) {
            GLfloat *texture = made.texture[unit];
            texture[1] = texture[2] = 0;
            texture[3] = 1;
            read_element(arrays[TEXTURE_ARRAY_KIND + unit], index, texture, false);
        }
    if (arrays[NORMAL_ARRAY_KIND].enabled)
        read_element(arrays[NORMAL_ARRAY_KIND], index, made.normal, true);
    made.position[2] = 0;
    made.position[3] = 1;
    const client_array &zero = layer.attribute_arrays[0];
    if (zero.enabled)
        read_element(zero, index, made.position, zero.normalized);
    else
        read_element(arrays[VERTEX_ARRAY_KIND], index, made.position, false);
    return made;
}

/* The vertex at index with the values of the GLSL program's attributes for it. */
void push_gathered(GLint index)
{
    vertex made = gathered(index);
    layer.vertices.push_back(made);
    gather_attributes(made, index);
}

void set_pointer(client_array &array, GLint size, GLenum type, GLsizei stride,
                 const GLvoid *pointer, GLint least_size)
{
    if (size < least_size || size > 4 || stride < 0)
        return set_error(GL_INVALID_VALUE);
    if (!size_of(type))
        return set_error(GL_INVALID_ENUM);
    array.size = size;
    array.type = type;
    array.stride = stride;
    array.pointer = pointer;
    array.buffer = layer.array_buffer;
}

/* Whether a draw of mode may start: a known mode, outside glBegin. */
bool may_draw(GLenum mode, GLsizei count)
{
    if (mode > GL_POLYGON) {
        set_error(GL_INVALID_ENUM);
        return false;
    }
    if (count < 0) {
        set_error(GL_INVALID_VALUE);
        return false;
    }
    if (layer.inside) {
        set_error(GL_INVALID_OPERATION);
        return false;
    }
    return layer.arrays[VERTEX_ARRAY_KIND].enabled || layer.attribute_arrays[0].enabled;
}

GLuint *bound_buffer(GLenum target)
{
    if (target == GL_ARRAY_BUFFER)
        return &layer.array_buffer;
    if (target == GL_ELEMENT_ARRAY_BUFFER)
        return &layer.element_array_buffer;
    return nullptr;
}

/* The data of the buffer bound to target; null, with the error set, when there is none. */
layer_state::buffer_record *bound_record(GLenum target)
{
    GLuint *bound = bound_buffer(target);
    if (!bound) {
        set_error(GL_INVALID_ENUM);
        return nullptr;
    }
    if (!*bound) {
        set_error(GL_INVALID_OPERATION);
        return nullptr;
    }
    return &layer.buffers[*bound];
}

/* What a display list keeps of an array draw: the elements that it reads from the enabled
   arrays, copied when the list is compiled, in the order drawn, as arrays of the copy's own. */
struct copied_arrays {
    client_array arrays[CLIENT_ARRAYS];
    std::vector<GLubyte> elements[CLIENT_ARRAYS];
};

copied_arrays copied(const std::vector<GLint> &indices)
{
    copied_arrays copy;
    for (int kind = 0; kind < CLIENT_ARRAYS; ++kind) {
        const client_array &array = layer.arrays[kind];
        client_array &kept = copy.arrays[kind];
        kept.size = array.size;
        kept.enabled = array.enabled;
        kept.normalized = array.normalized;
        kept.type = array.type;
        if (!array.enabled)
            continue;
        size_t element = (size_t)array.size * size_of(array.type);
        size_t stride = array.stride ? (size_t)array.stride : element;
        const GLubyte *start = start_of(array.buffer, array.pointer);
        for (GLint index : indices) {
            const GLubyte *at = start + stride * (size_t)index;
            copy.elements[kind].insert(copy.elements[kind].end(), at, at + element);
        }
    }
    return copy;
}

/* Runs draw with the copy's arrays in place of the layer's. */
void with_copied_arrays(const copied_arrays &copy, const std::function<void()> &draw)
{
    client_array kept[CLIENT_ARRAYS];
    std::copy(std::begin(layer.arrays), std::end(layer.arrays), kept);
    for (int kind = 0; kind < CLIENT_ARRAYS; ++kind) {
        layer.arrays[kind] = copy.arrays[kind];
        layer.arrays[kind].pointer = copy.elements[kind].data();
    }
    draw();
    std::copy(std::begin(kept), std::end(kept), layer.arrays);
}

/* A draw that reads past a buffer, as a list keeps it: refused when the list runs. */
void record_refusal()
{
    record([] { set_error(GL_INVALID_OPERATION); });
}

/* Records a draw of mode over the elements at indices, which the list draws as glDrawArrays
   draws the copy from its first. A draw that fails keeps its arguments instead, for its error
   when the list runs. */
void record_draw(GLenum mode, const std::vector<GLint> &indices)
{
    GLsizei count = (GLsizei)indices.size();
    record([=, copy = copied(indices)] {
        with_copied_arrays(copy, [&] { DrawArrays(mode, 0, count); });
    });
}

bool is_index_type(GLenum type)
{
    return type == GL_UNSIGNED_BYTE || type == GL_UNSIGNED_SHORT || type == GL_UNSIGNED_INT;
}

/* glDrawElements as a list keeps it: the indices read now, and the elements at them. */
void record_elements(GLenum mode, GLsizei count, GLenum type, const GLvoid *indices)
{
    if (!is_index_type(type) || count < 0)
        return record([=] { DrawElements(mode, count, type, nullptr); });
    if (!buffers_hold(0, (size_t)count * size_of(type), indices))
        return record_refusal();
    const GLubyte *at = start_of(layer.element_array_buffer, indices);
    std::vector<GLint> read;
    for (GLsizei i = 0; i < count; ++i)
        read.push_back((GLint)component(at + i * size_of(type), type, false));
    if (!read.empty() && !buffers_hold(*std::max_element(read.begin(), read.end())))
        return record_refusal();
    record_draw(mode, read);
}

} // namespace

client_array *client_array_of(GLenum name)
{
    switch (name) {
    case GL_VERTEX_ARRAY: return &layer.arrays[VERTEX_ARRAY_KIND];
    case GL_COLOR_ARRAY: return &layer.arrays[COLOUR_ARRAY_KIND];
    case GL_TEXTURE_COORD_ARRAY: return &layer.arrays[TEXTURE_ARRAY_KIND + layer.client_active_unit];
    case GL_NORMAL_ARRAY: return &layer.arrays[NORMAL_ARRAY_KIND];
    }
    return nullptr;
}

void APIENTRY VertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid *pointer)
{
    set_pointer(layer.arrays[VERTEX_ARRAY_KIND], size, type, stride, pointer, 2);
}

void APIENTRY ColorPointer(GLint size, GLenum type, GLsizei stride, const GLvoid *pointer)
{
    set_pointer(layer.arrays[COLOUR_ARRAY_KIND], size, type, stride, pointer, 3);
}

void APIENTRY TexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid *pointer)
{
    set_pointer(layer.arrays[TEXTURE_ARRAY_KIND + layer.client_active_unit], size, type, stride,
                pointer, 1);
}

void APIENTRY NormalPointer(GLenum type, GLsizei stride, const GLvoid *pointer)
{
    set_pointer(layer.arrays[NORMAL_ARRAY_KIND], 3, type, stride, pointer, 3);
}

/* A generic attribute's array as glVertexAttribPointer gave it, and its current value; attribute
   0, the vertex's position, has none. */
void APIENTRY GetVertexAttribfv(GLuint index, GLenum name, GLfloat *values)
{
    if (index >= ATTRIBUTES)
        return set_error(GL_INVALID_VALUE);
    const client_array &array = layer.attribute_arrays[index];
    switch (name) {
    case GL_VERTEX_ATTRIB_ARRAY_ENABLED: *values = array.enabled; return;
    case GL_VERTEX_ATTRIB_ARRAY_SIZE: *values = (GLfloat)array.size; return;
    case GL_VERTEX_ATTRIB_ARRAY_STRIDE: *values = (GLfloat)array.stride; return;
    case GL_VERTEX_ATTRIB_ARRAY_TYPE: *values = (GLfloat)array.type; return;
    case GL_VERTEX_ATTRIB_ARRAY_NORMALIZED: *values = array.normalized; return;
    case GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING: *values = (GLfloat)array.buffer; return;
    case GL_CURRENT_VERTEX_ATTRIB:
        if (!index)
            return set_error(GL_INVALID_OPERATION);
        std::copy(layer.attributes[index], layer.attributes[index] + 4, values);
        return;
    }
    set_error(GL_INVALID_ENUM);
}

void APIENTRY GetVertexAttribdv(GLuint index, GLenum name, GLdouble *values)
{
    GLfloat kept[4];
    if (without_error([&] { GetVertexAttribfv(index, name, kept); }))
        std::copy(kept, kept + (name == GL_CURRENT_VERTEX_ATTRIB ? 4 : 1), values);
}

void APIENTRY GetVertexAttribiv(GLuint index, GLenum name, GLint *values)
{
    GLdouble kept[4];
    if (without_error([&] { GetVertexAttribdv(index, name, kept); }))
        for (int i = 0; i < (name == GL_CURRENT_VERTEX_ATTRIB ? 4 : 1); ++i)
            values[i] = (GLint)kept[i];
}

void APIENTRY GetVertexAttribPointerv(GLuint index, GLenum name, GLvoid **pointer)
{
    if (index >= ATTRIBUTES)
        return set_error(GL_INVALID_VALUE);
    if (name != GL_VERTEX_ATTRIB_ARRAY_POINTER)
        return set_error(GL_INVALID_ENUM);
    *pointer = const_cast<GLvoid *>(layer.attribute_arrays[index].pointer);
}

/* The arrays that the layer leaves out (colour indices, edge flags) and the buffers of
   selection and feedback keep no pointer: theirs is null. */
void APIENTRY GetPointerv(GLenum name, GLvoid **pointer)
{
    const client_array *array = nullptr;
    switch (name) {
    case GL_VERTEX_ARRAY_POINTER: array = client_array_of(GL_VERTEX_ARRAY); break;
    case GL_COLOR_ARRAY_POINTER: array = client_array_of(GL_COLOR_ARRAY); break;
    case GL_NORMAL_ARRAY_POINTER: array = client_array_of(GL_NORMAL_ARRAY); break;
    case GL_TEXTURE_COORD_ARRAY_POINTER: array = client_array_of(GL_TEXTURE_COORD_ARRAY); break;
    case GL_INDEX_ARRAY_POINTER: case GL_EDGE_FLAG_ARRAY_POINTER:
    case GL_FEEDBACK_BUFFER_POINTER: case GL_SELECTION_BUFFER_POINTER:
        *pointer = nullptr;
        return;
    default:
        return set_error(GL_INVALID_ENUM);
    }
    *pointer = const_cast<GLvoid *>(array->pointer);
}

/* One of OpenGL's interleaved layouts: the texture coordinates first, then the colour, the
   normal and the vertex, each where enabled (a size of 0: not), offsets in bytes. */
namespace {

struct interleaved_layout {
    GLenum format;
    GLint texture_size, colour_size;
    GLenum colour_type;
    bool normal;
    GLint vertex_size;
    int colour_offset, normal_offset, vertex_offset, stride;
};

const int F = sizeof(GLfloat);
/* A colour of four bytes takes the room of one float. */
const interleaved_layout INTERLEAVED[] = {
    {GL_V2F, 0, 0, 0, false, 2, 0, 0, 0, 2 * F},
    {GL_V3F, 0, 0, 0, false, 3, 0, 0, 0, 3 * F},
    {GL_C4UB_V2F, 0, 4, GL_UNSIGNED_BYTE, false, 2, 0, 0, F, 3 * F},
    {GL_C4UB_V3F, 0, 4, GL_UNSIGNED_BYTE, false, 3, 0, 0, F, 4 * F},
    {GL_C3F_V3F, 0, 3, GL_FLOAT, false, 3, 0, 0, 3 * F, 6 * F},
    {GL_N3F_V3F, 0, 0, 0, true, 3, 0, 0, 3 * F, 6 * F},
    {GL_C4F_N3F_V3F, 0, 4, GL_FLOAT, true, 3, 0, 4 * F, 7 * F, 10 * F},
    {GL_T2F_V3F, 2, 0, 0, false, 3, 0, 0, 2 * F, 5 * F},
    {GL_T4F_V4F, 4, 0, 0, false, 4, 0, 0, 4 * F, 8 * F},
    {GL_T2F_C4UB_V3F, 2, 4, GL_UNSIGNED_BYTE, false, 3, 2 * F, 0, 3 * F, 6 * F},
    {GL_T2F_C3F_V3F, 2, 3, GL_FLOAT, false, 3, 2 * F, 0, 5 * F, 8 * F},
    {GL_T2F_N3F_V3F, 2, 0, 0, true, 3, 0, 2 * F, 5 * F, 8 * F},
    {GL_T2F_C4F_N3F_V3F, 2, 4, GL_FLOAT, true, 3, 2 * F, 6 * F, 9 * F, 12 * F},
    {GL_T4F_C4F_N3F_V4F, 4, 4, GL_FLOAT, true, 4, 4 * F, 8 * F, 11 * F, 15 * F},
};

} // namespace

void APIENTRY InterleavedArrays(GLenum format, GLsizei stride, const GLvoid *pointer)
{
    const interleaved_layout *found = nullptr;
    for (const interleaved_layout &layout : INTERLEAVED)
        if (layout.format == format)
            found = &layout;
    if (!found)
        return set_error(GL_INVALID_ENUM);
    if (stride < 0)
        return set_error(GL_INVALID_VALUE);
    const interleaved_layout &l = *found;
    if (!stride)
        stride = l.stride;
    const GLubyte *at = (const GLubyte *)pointer;
    auto array = [](GLenum name, bool enabled) {
        (enabled ? EnableClientState : DisableClientState)(name);
    };
    array(GL_TEXTURE_COORD_ARRAY, l.texture_size);
    if (l.texture_size)
        TexCoordPointer(l.texture_size, GL_FLOAT, stride, at);
    array(GL_COLOR_ARRAY, l.colour_size);
    if (l.colour_size)
        ColorPointer(l.colour_size, l.colour_type, stride, at + l.colour_offset);
    array(GL_NORMAL_ARRAY, l.normal);
    if (l.normal)
        NormalPointer(GL_FLOAT, stride, at + l.normal_offset);
    array(GL_VERTEX_ARRAY, true);
    VertexPointer(l.vertex_size, GL_FLOAT, stride, at + l.vertex_offset);
}

void APIENTRY VertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized,
                                  GLsizei stride, const GLvoid *pointer)
{
    if (index >= ATTRIBUTES)
        return set_error(GL_INVALID_VALUE);
    set_pointer(layer.attribute_arrays[index], size, type, stride, pointer, 1);
    layer.attribute_arrays[index].normalized = normalized;
}

void APIENTRY EnableVertexAttribArray(GLuint index)
{
    if (index >= ATTRIBUTES)
        return set_error(GL_INVALID_VALUE);
    layer.attribute_arrays[index].enabled = true;
}

void APIENTRY DisableVertexAttribArray(GLuint index)
{
    if (index >= ATTRIBUTES)
        return set_error(GL_INVALID_VALUE);
    layer.attribute_arrays[index].enabled = false;
}

void gather_attributes(const vertex &made, GLint index)
{
    for (const attribute_slot &slot : layer.attribute_slots) {
        GLfloat value[4] = {0, 0, 0, 1};
        const client_array &array = layer.attribute_arrays[slot.index];
        if (slot.index == 0)
            memcpy(value, made.position, sizeof value);
        else if (index >= 0 && array.enabled)
            read_element(array, index, value, array.normalized);
        else
            memcpy(value, layer.attributes[slot.index], sizeof value);
        layer.attribute_values.insert(layer.attribute_values.end(), value, value + 4);
    }
}

void APIENTRY ClientActiveTexture(GLenum unit)
{
    if (unit < GL_TEXTURE0 || unit >= GL_TEXTURE0 + UNITS)
        return set_error(GL_INVALID_ENUM);
    layer.client_active_unit = (int)(unit - GL_TEXTURE0);
}

void APIENTRY EnableClientState(GLenum name)
{
    client_array *array = client_array_of(name);
    if (!array)
        return set_error(GL_INVALID_ENUM);
    array->enabled = true;
}

void APIENTRY DisableClientState(GLenum name)
{
    client_array *array = client_array_of(name);
    if (!array)
        return set_error(GL_INVALID_ENUM);
    array->enabled = false;
}

/* As the attribute calls and glVertex would: the current values take the arrays' elements. */
void APIENTRY ArrayElement(GLint index)
{
    if (recording() && !buffers_hold(index))
        return record_refusal();
    if (recording())
        return record([copy = copied({index})] {
            with_copied_arrays(copy, [] { ArrayElement(0); });
        });
    if (refused_unless(buffers_hold(index)))
        return;
    vertex made = gathered(index);
    if (layer.arrays[COLOUR_ARRAY_KIND].enabled)
        Color4f(made.colour[0], made.colour[1], made.colour[2], made.colour[3]);
    memcpy(layer.current.texture, made.texture, sizeof made.texture);
    memcpy(layer.current.normal, made.normal, sizeof made.normal);
    if ((layer.arrays[VERTEX_ARRAY_KIND].enabled || layer.attribute_arrays[0].enabled) &&
        layer.inside) {
        layer.vertices.push_back(made);
        gather_attributes(made, index);
    }
}

void APIENTRY DrawArrays(GLenum mode, GLint first, GLsizei count)
{
    if (recording()) {
        if (first < 0 || count < 0)
            return record([=] { DrawArrays(mode, first, count); });
        if (count && !buffers_hold(first + count - 1))
            return record_refusal();
        std::vector<GLint> indices((size_t)count);
        std::iota(indices.begin(), indices.end(), first);
        return record_draw(mode, indices);
    }
    if (first < 0)
        return set_error(GL_INVALID_VALUE);
    if (!may_draw(mode, count) || (count && refused_unless(buffers_hold(first + count - 1))))
        return;
    layer.vertices.clear();
    layer.attribute_values.clear();
    for (GLint i = 0; i < count; ++i)
        push_gathered(first + i);
    draw_primitives(mode, layer.vertices);
}

void APIENTRY DrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid *indices)
{
    if (recording())
        return record_elements(mode, count, type, indices);
    if (!is_index_type(type))
        return set_error(GL_INVALID_ENUM);
    if (!may_draw(mode, count) ||
        refused_unless(buffers_hold(0, (size_t)count * size_of(type), indices)))
        return;
    const GLubyte *at = start_of(layer.element_array_buffer, indices);
    GLint highest = -1;
    for (GLsizei i = 0; i < count; ++i)
        highest = std::max(highest, (GLint)component(at + i * size_of(type), type, false));
    if (highest >= 0 && refused_unless(buffers_hold(highest)))
        return;
    layer.vertices.clear();
    layer.attribute_values.clear();
    for (GLsizei i = 0; i < count; ++i)
        push_gathered((GLint)component(at + i * size_of(type), type, false));
    draw_primitives(mode, layer.vertices);
}

void APIENTRY DrawRangeElements(GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type,
                                const GLvoid *indices)
{
    if (end < start)
        return set_error(GL_INVALID_VALUE);
    DrawElements(mode, count, type, indices);
}

void APIENTRY MultiDrawArrays(GLenum mode, const GLint *first, const GLsizei *count,
                              GLsizei draws)
{
    if (draws < 0)
        return set_error(GL_INVALID_VALUE);
    for (GLsizei i = 0; i < draws; ++i)
        DrawArrays(mode, first[i], count[i]);
}

void APIENTRY MultiDrawElements(GLenum mode, const GLsizei *count, GLenum type,
                                const GLvoid *const *indices, GLsizei draws)
{
    if (draws < 0)
        return set_error(GL_INVALID_VALUE);
    for (GLsizei i = 0; i < draws; ++i)
        DrawElements(mode, count[i], type, indices[i]);
}

void APIENTRY GenBuffers(GLsizei count, GLuint *buffers)
{
    if (count < 0)
        return set_error(GL_INVALID_VALUE);
    for (GLsizei i = 0; i < count; ++i) {
        while (layer.buffers.count(++layer.last_buffer_name))
            ;
        buffers[i] = layer.last_buffer_name;
        layer.buffers[buffers[i]];
    }
}

void APIENTRY DeleteBuffers(GLsizei count, const GLuint *buffers)
{
    for (GLsizei i = 0; i < count; ++i) {
        if (!buffers[i])
            continue;
        layer.buffers.erase(buffers[i]);
        for (GLuint *bound : {&layer.array_buffer, &layer.element_array_buffer})
            if (*bound == buffers[i])
                *bound = 0;
    }
}

void APIENTRY BindBuffer(GLenum target, GLuint buffer)
{
    GLuint *bound = bound_buffer(target);
    if (!bound)
        return set_error(GL_INVALID_ENUM);
    *bound = buffer;
    if (buffer)
        layer.buffers[buffer].made = true;
}

GLboolean APIENTRY IsBuffer(GLuint buffer)
{
    auto found = layer.buffers.find(buffer);
    return found != layer.buffers.end() && found->second.made;
}

/* Data given anew unmaps the buffer. */
void APIENTRY BufferData(GLenum target, GLsizeiptr size, const GLvoid *data, GLenum usage)
{
    if (usage < GL_STREAM_DRAW || usage > GL_DYNAMIC_COPY || usage % 4 == 3)
        return set_error(GL_INVALID_ENUM);
    if (size < 0)
        return set_error(GL_INVALID_VALUE);
    layer_state::buffer_record *kept = bound_record(target);
    if (!kept)
        return;
    kept->data.assign((size_t)size, 0);
    if (data)
        memcpy(kept->data.data(), data, (size_t)size);
    kept->usage = usage;
    kept->access = 0;
}

namespace {

/* The part of the buffer that offset and size name; null, with the error set, where none. */
GLubyte *part_of(GLenum target, GLintptr offset, GLsizeiptr size)
{
    layer_state::buffer_record *kept = bound_record(target);
    if (!kept)
        return nullptr;
    if (offset < 0 || size < 0 || (size_t)(offset + size) > kept->data.size()) {
        set_error(GL_INVALID_VALUE);
        return nullptr;
    }
    if (kept->access) {
        set_error(GL_INVALID_OPERATION);
        return nullptr;
    }
    return kept->data.data() + offset;
}

} // namespace

void APIENTRY BufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const GLvoid *data)
{
    if (GLubyte *part = part_of(target, offset, size))
        memcpy(part, data, (size_t)size);
}

void APIENTRY GetBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, GLvoid *data)
{
    if (const GLubyte *part = part_of(target, offset, size))
        memcpy(data, part, (size_t)size);
}

/* The layer's own copy of the data is the mapping: the next draw reads what the program wrote
   into it. */
GLvoid *APIENTRY MapBuffer(GLenum target, GLenum access)
{
    if (access != GL_READ_ONLY && access != GL_WRITE_ONLY && access != GL_READ_WRITE) {
        set_error(GL_INVALID_ENUM);
        return nullptr;
    }
    layer_state::buffer_record *kept = bound_record(target);
    if (!kept)
        return nullptr;
    if (kept->access) {
        set_error(GL_INVALID_OPERATION);
        return nullptr;
    }
    kept->access = access;
    return kept->data.data();
}

GLboolean APIENTRY UnmapBuffer(GLenum target)
{
    layer_state::buffer_record *kept = bound_record(target);
    if (!kept)
        return GL_FALSE;
    if (!kept->access) {
        set_error(GL_INVALID_OPERATION);
        return GL_FALSE;
    }
    kept->access = 0;
    return GL_TRUE;
}

void APIENTRY GetBufferParameteriv(GLenum target, GLenum name, GLint *value)
{
    layer_state::buffer_record *kept = bound_record(target);
    if (!kept)
        return;
    switch (name) {
    case GL_BUFFER_SIZE: *value = (GLint)kept->data.size(); return;
    case GL_BUFFER_USAGE: *value = (GLint)kept->usage; return;
    case GL_BUFFER_ACCESS: *value = kept->access ? (GLint)kept->access : GL_READ_WRITE; return;
    case GL_BUFFER_MAPPED: *value = kept->access != 0; return;
    }
    set_error(GL_INVALID_ENUM);
}

void APIENTRY GetBufferPointerv(GLenum target, GLenum name, GLvoid **pointer)
{
    layer_state::buffer_record *kept = bound_record(target);
    if (!kept)
        return;
    if (name != GL_BUFFER_MAP_POINTER)
        return set_error(GL_INVALID_ENUM);
    *pointer = kept->access ? kept->data.data() : nullptr;
}

} // namespace fixed_function
