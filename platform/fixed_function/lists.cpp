/* Display lists. Each call that OpenGL compiles opens with recording() (layer.h) and, inside
   glNewList, records itself as a closure that calls it again with the arguments it was given,
   the data of its pointers copied; glCallList runs a list's closures in order. The calls that
   OpenGL executes at once (names, queries, the client state and the pixel store, reads, buffer
   objects, glFlush and glFinish) have no such check. */
#include "fixed_function.h"
#include "layer.h"

#include <string.h>

#include <algorithm>
#include <utility>

namespace fixed_function {

namespace {

/* The bytes of one name that glCallLists takes; 0 for a type that is none. */
size_t name_size(GLenum type)
{
    switch (type) {
    case GL_BYTE: case GL_UNSIGNED_BYTE: return 1;
    case GL_SHORT: case GL_UNSIGNED_SHORT: case GL_2_BYTES: return 2;
    case GL_3_BYTES: return 3;
    case GL_INT: case GL_UNSIGNED_INT: case GL_FLOAT: case GL_4_BYTES: return 4;
    }
    return 0;
}

/* One name's offset from the list base. Signed types wrap around as the sum with the base
   does; the multi-byte types give their first byte as the most significant. */
GLuint name_at(const GLubyte *at, GLenum type)
{
    switch (type) {
    case GL_BYTE: return (GLuint)(GLbyte)at[0];
    case GL_UNSIGNED_BYTE: return at[0];
    case GL_SHORT: { GLshort v; memcpy(&v, at, 2); return (GLuint)v; }
    case GL_UNSIGNED_SHORT: { GLushort v; memcpy(&v, at, 2); return v; }
    case GL_INT: case GL_UNSIGNED_INT: { GLuint v; memcpy(&v, at, 4); return v; }
    case GL_FLOAT: { GLfloat v; memcpy(&v, at, 4); return (GLuint)(GLint)v; }
    }
    GLuint name = 0;
    for (size_t i = 0; i < name_size(type); ++i)
        name = name << 8 | at[i];
    return name;
}

} // namespace

/* How many values a vector parameter of that name has. The names of every call that takes
   them differ, so one list serves them all. */
int parameter_count(GLenum name)
{
    switch (name) {
    case GL_AMBIENT: case GL_DIFFUSE: case GL_SPECULAR: case GL_POSITION: case GL_EMISSION:
    case GL_AMBIENT_AND_DIFFUSE: case GL_LIGHT_MODEL_AMBIENT: case GL_FOG_COLOR:
    case GL_TEXTURE_ENV_COLOR: case GL_OBJECT_PLANE: case GL_EYE_PLANE:
    case GL_TEXTURE_BORDER_COLOR:
        return 4;
    case GL_SPOT_DIRECTION:
        return 3;
    }
    return 1;
}

std::array<GLfloat, 4> parameters_of(GLenum name, const GLfloat *values)
{
    std::array<GLfloat, 4> kept = {};
    std::copy(values, values + parameter_count(name), kept.begin());
    return kept;
}

void record(std::function<void()> replay)
{
    layer.compiling.push_back(replay);
    if (layer.list_mode == GL_COMPILE_AND_EXECUTE) {
        ++layer.replaying;
        replay();
        --layer.replaying;
    }
}

void record_pixels(size_t row, GLsizei height, const GLvoid *pixels,
                   std::function<void(const GLvoid *)> replay)
{
    GLint alignment = layer.unpack_alignment;
    size_t stride = (row + (size_t)alignment - 1) / (size_t)alignment * (size_t)alignment;
    std::vector<GLubyte> copy;
    /* The last row unpadded: that is all the program has to give. */
    if (pixels && row && height > 0)
        copy.assign((const GLubyte *)pixels, (const GLubyte *)pixels + stride * (height - 1) + row);
    bool given = pixels != nullptr;
    record([=] {
        GLint kept = layer.unpack_alignment;
        layer.unpack_alignment = alignment;
        replay(given ? copy.data() : nullptr);
        layer.unpack_alignment = kept;
    });
}

/* Names after the highest ever given, as desktop Mesa gives them: a deleted name is not given
   again. */
GLuint APIENTRY GenLists(GLsizei range)
{
    if (range < 0) {
        set_error(GL_INVALID_VALUE);
        return 0;
    }
    if (!range)
        return 0;
    GLuint first = layer.last_list_name + 1;
    for (GLsizei i = 0; i < range; ++i)
        layer.lists[first + (GLuint)i];
    layer.last_list_name += (GLuint)range;
    return first;
}

void APIENTRY NewList(GLuint list, GLenum mode)
{
    if (!list)
        return set_error(GL_INVALID_VALUE);
    if (mode != GL_COMPILE && mode != GL_COMPILE_AND_EXECUTE)
        return set_error(GL_INVALID_ENUM);
    if (layer.list_index || layer.inside)
        return set_error(GL_INVALID_OPERATION);
    layer.list_index = list;
    layer.list_mode = mode;
    layer.compiling.clear();
}

/* The list replaces the one of its name only now: until then a glCallList of that name, even
   from inside it, runs the old one. */
void APIENTRY EndList(void)
{
    if (!layer.list_index)
        return set_error(GL_INVALID_OPERATION);
    layer.lists[layer.list_index] = std::move(layer.compiling);
    layer.compiling.clear();
    layer.last_list_name = std::max(layer.last_list_name, layer.list_index);
    layer.list_index = 0;
    layer.list_mode = 0;
}

void APIENTRY CallList(GLuint list)
{
    if (recording())
        return record([=] { CallList(list); });
    auto found = layer.lists.find(list);
    if (found == layer.lists.end() || layer.list_nesting >= MAX_LIST_NESTING)
        return;
    ++layer.list_nesting;
    for (const auto &call : found->second)
        call();
    --layer.list_nesting;
}

/* A list keeps the names as offsets, and adds the list base of when it runs. */
void APIENTRY CallLists(GLsizei count, GLenum type, const GLvoid *lists)
{
    size_t size = name_size(type);
    if (recording()) {
        if (count < 0 || !size)
            return record([=] { CallLists(count, type, nullptr); });
        std::vector<GLuint> offsets;
        for (GLsizei i = 0; i < count; ++i)
            offsets.push_back(name_at((const GLubyte *)lists + i * size, type));
        return record([=] { CallLists(count, GL_UNSIGNED_INT, offsets.data()); });
    }
    if (count < 0)
        return set_error(GL_INVALID_VALUE);
    if (!size)
        return set_error(GL_INVALID_ENUM);
    for (GLsizei i = 0; i < count; ++i)
        CallList(layer.list_base + name_at((const GLubyte *)lists + i * size, type));
}

void APIENTRY ListBase(GLuint base)
{
    if (recording())
        return record([=] { ListBase(base); });
    layer.list_base = base;
}

void APIENTRY DeleteLists(GLuint list, GLsizei range)
{
    if (range < 0)
        return set_error(GL_INVALID_VALUE);
    auto first = layer.lists.lower_bound(list), last = first;
    while (last != layer.lists.end() && last->first - list < (GLuint)range)
        ++last;
    layer.lists.erase(first, last);
}

GLboolean APIENTRY IsList(GLuint list)
{
    return layer.lists.count(list) ? GL_TRUE : GL_FALSE;
}

} // namespace fixed_function
