/* OpenGL and GLU on the recording back end: every call logged, and the state that tests ask
   about kept as the calls change it. */
#include "recording_internal.h"

#include <GL/glu.h>
#include <string.h>

namespace recording {

// Built once on first use; a value not in the table falls back to hex, so glTexParameteri's
// integer values also pass through here and a level count of 4 would log as "0x4".
std::string gl_enum_name(GLenum value)
{
    static const std::map<GLenum, const char *> names = {
        {GL_MODELVIEW, "GL_MODELVIEW"}, {GL_PROJECTION, "GL_PROJECTION"},
        {GL_TEXTURE_2D, "GL_TEXTURE_2D"}, {GL_DEPTH_TEST, "GL_DEPTH_TEST"},
        {GL_BLEND, "GL_BLEND"}, {GL_SRC_ALPHA, "GL_SRC_ALPHA"},
        {GL_ONE_MINUS_SRC_ALPHA, "GL_ONE_MINUS_SRC_ALPHA"},
        {GL_TEXTURE_MIN_FILTER, "GL_TEXTURE_MIN_FILTER"},
        {GL_TEXTURE_MAG_FILTER, "GL_TEXTURE_MAG_FILTER"}, {GL_TEXTURE_WRAP_S, "GL_TEXTURE_WRAP_S"},
        {GL_TEXTURE_WRAP_T, "GL_TEXTURE_WRAP_T"}, {GL_NEAREST, "GL_NEAREST"},
        {GL_LINEAR, "GL_LINEAR"}, {GL_LINEAR_MIPMAP_LINEAR, "GL_LINEAR_MIPMAP_LINEAR"},
        {GL_REPEAT, "GL_REPEAT"}, {GL_CLAMP, "GL_CLAMP"}, {GL_LUMINANCE, "GL_LUMINANCE"},
        {GL_LUMINANCE_ALPHA, "GL_LUMINANCE_ALPHA"}, {GL_RGB, "GL_RGB"}, {GL_RGBA, "GL_RGBA"},
        {GL_UNSIGNED_BYTE, "GL_UNSIGNED_BYTE"}, {GL_UNPACK_ALIGNMENT, "GL_UNPACK_ALIGNMENT"},
        {GL_MAX_TEXTURE_SIZE, "GL_MAX_TEXTURE_SIZE"},
    };
    auto found = names.find(value);
    return found != names.end() ? found->second : format("0x%x", value);
}

namespace {

/* Single-precision arguments to 9 significant digits and doubles to 17: both round-trip. */
std::string floats(std::initializer_list<GLfloat> values)
{
    // The first value gets no separator: floats({1, 0.5f}) gives "1, 0.5".
    std::string text;
    for (GLfloat value : values)
        text += format("%s%.9g", text.empty() ? "" : ", ", value);
    return text;
}

std::string doubles(std::initializer_list<GLdouble> values)
{
    std::string text;
    for (GLdouble value : values)
        text += format("%s%.17g", text.empty() ? "" : ", ", value);
    return text;
}

// Counts one byte per component, whatever the type argument says; any other format gives 0, so its
// upload records a level's size with no texels.
int components(GLenum format)
{
    switch (format) {
    case GL_LUMINANCE: return 1;
    case GL_LUMINANCE_ALPHA: return 2;
    case GL_RGB: return 3;
    case GL_RGBA: return 4;
    }
    return 0;
}

// Looks up the name of the last glBindTexture; the result is null for 0 and for any name
// glGenTextures never returned, and the target is not checked.
texture_record *bound()
{
    auto found = state.textures.find(state.bound_texture);
    return found != state.textures.end() ? &found->second : nullptr;
}

} // namespace

bool gl_enabled(GLenum capability) { return state.enabled.count(capability) != 0; }
GLenum gl_matrix_mode() { return state.matrix_mode; }
GLuint gl_bound_texture() { return state.bound_texture; }
void set_max_texture_size(GLint size) { state.max_texture_size = size; }

const texture_record *gl_texture(GLuint name)
{
    auto found = state.textures.find(name);
    return found != state.textures.end() ? &found->second : nullptr;
}

} // namespace recording

using namespace recording;

extern "C" {

void APIENTRY glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    begin("glViewport", format("%d, %d, %d, %d", x, y, width, height));
}

void APIENTRY glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha)
{
    begin("glClearColor", floats({red, green, blue, alpha}));
}

void APIENTRY glClearDepth(GLclampd depth)
{
    begin("glClearDepth", doubles({depth}));
}

void APIENTRY glClear(GLbitfield mask)
{
    begin("glClear", format("0x%x", mask));
}

void APIENTRY glMatrixMode(GLenum mode)
{
    begin("glMatrixMode", gl_enum_name(mode));
    // The mode is kept as given, without checking that it names a matrix stack.
    state.matrix_mode = mode;
}

void APIENTRY glLoadIdentity(void)
{
    begin("glLoadIdentity", "");
}

void APIENTRY glEnable(GLenum capability)
{
    begin("glEnable", gl_enum_name(capability));
    // A set, so enabling twice and disabling once leaves the capability off.
    state.enabled.insert(capability);
}

void APIENTRY glDisable(GLenum capability)
{
    begin("glDisable", gl_enum_name(capability));
    state.enabled.erase(capability);
}

void APIENTRY glBlendFunc(GLenum source, GLenum destination)
{
    begin("glBlendFunc", gl_enum_name(source) + ", " + gl_enum_name(destination));
}

void APIENTRY glScalef(GLfloat x, GLfloat y, GLfloat z)
{
    begin("glScalef", floats({x, y, z}));
}

void APIENTRY glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z)
{
    begin("glRotatef", floats({angle, x, y, z}));
}

void APIENTRY glTranslatef(GLfloat x, GLfloat y, GLfloat z)
{
    begin("glTranslatef", floats({x, y, z}));
}

void APIENTRY glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)
{
    begin("glColor4f", floats({red, green, blue, alpha}));
}

void APIENTRY glBegin(GLenum mode)
{
    // GL_QUADS is the only primitive logged by name; any other mode is logged in hex.
    begin("glBegin", mode == GL_QUADS ? std::string("GL_QUADS") : format("0x%x", mode));
}

void APIENTRY glEnd(void)
{
    begin("glEnd", "");
}

void APIENTRY glTexCoord2d(GLdouble s, GLdouble t)
{
    begin("glTexCoord2d", doubles({s, t}));
}

void APIENTRY glTexCoord2f(GLfloat s, GLfloat t)
{
    begin("glTexCoord2f", floats({s, t}));
}

void APIENTRY glVertex2f(GLfloat x, GLfloat y)
{
    begin("glVertex2f", floats({x, y}));
}

void APIENTRY glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    begin("glVertex3f", floats({x, y, z}));
}

void APIENTRY glGetIntegerv(GLenum name, GLint *values)
{
    begin("glGetIntegerv", gl_enum_name(name));
    // Only GL_MAX_TEXTURE_SIZE is answered; for any other name the output is left as the caller
    // had it.
    if (name == GL_MAX_TEXTURE_SIZE)
        *values = state.max_texture_size;
}

void APIENTRY glPixelStorei(GLenum name, GLint value)
{
    begin("glPixelStorei", gl_enum_name(name) + format(", %d", value));
    // Kept for glTexImage2D, which spaces the rows it reads by this alignment; other parameters
    // are only logged.
    if (name == GL_UNPACK_ALIGNMENT)
        state.unpack_alignment = value;
}

void APIENTRY glGenTextures(GLsizei count, GLuint *names)
{
    begin("glGenTextures", format("%d", count));
    for (GLsizei i = 0; i < count; ++i) {
        // Names count up from 1 and are never handed out again until a reset; indexing the map
        // makes an empty record, so gl_texture finds a texture before anything is uploaded to it.
        names[i] = state.next_texture++;
        state.textures[names[i]];
    }
}

void APIENTRY glBindTexture(GLenum target, GLuint texture)
{
    begin("glBindTexture", gl_enum_name(target) + format(", %u", texture));
    // The name is kept even if no texture has it; parameter and image calls then find no record
    // and only log.
    state.bound_texture = texture;
}

void APIENTRY glTexParameteri(GLenum target, GLenum name, GLint value)
{
    begin("glTexParameteri", gl_enum_name(target) + ", " + gl_enum_name(name) + ", " + gl_enum_name(value));
    // A parameter set twice keeps the later value; with nothing valid bound, the call only logs.
    if (texture_record *texture = bound())
        texture->parameters[name] = value;
}

/* Keeps the texels as the driver reads them: each row starts at a multiple of the unpack
   alignment, so an uploader that forgets to set it shows as skewed rows. */
void APIENTRY glTexImage2D(GLenum target, GLint level, GLint internal_format, GLsizei width,
                           GLsizei height, GLint border, GLenum pixel_format, GLenum type,
                           const GLvoid *pixels)
{
    begin("glTexImage2D", gl_enum_name(target) + format(", %d, ", level) + gl_enum_name(internal_format) +
                              format(", %d, %d, %d, ", width, height, border) +
                              gl_enum_name(pixel_format) + ", " + gl_enum_name(type));
    texture_record *texture = bound();
    // No valid bound texture or a negative level: the call is logged and nothing is stored.
    if (!texture || level < 0)
        return;
    // Uploading level 2 first also makes empty levels 0 and 1, with width and height 0.
    if (texture->levels.size() <= (size_t)level)
        texture->levels.resize(level + 1);
    texture_level &entry = texture->levels[level];
    // A new upload of the same level replaces its size, formats and texels; a null pixel pointer
    // leaves the texels empty, recording the size alone.
    entry = {width, height, internal_format, pixel_format, type, {}};
    size_t row = (size_t)width * components(pixel_format);
    // The stride rounds the row up to the alignment: width 5 in GL_RGB gives a row of 15 bytes,
    // read at a stride of 16 under alignment 4 and of 15 under alignment 1.
    size_t stride = (row + state.unpack_alignment - 1) / state.unpack_alignment * state.unpack_alignment;
    if (!pixels)
        return;
    // Rows are stored packed, row bytes apart, while the source is read stride bytes apart, so
    // padding never reaches the record.
    entry.texels.resize(row * height);
    for (GLsizei y = 0; y < height; ++y)
        memcpy(&entry.texels[y * row], (const unsigned char *)pixels + y * stride, row);
}

void APIENTRY gluOrtho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top)
{
    begin("gluOrtho2D", doubles({left, right, bottom, top}));
}

void APIENTRY gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble near, GLdouble far)
{
    begin("gluPerspective", doubles({fovy, aspect, near, far}));
}

} // extern "C"
