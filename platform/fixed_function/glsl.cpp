/* A program's own GLSL shaders and programs: OpenGL 2.0's calls over ES's objects of the same
   names. A shader is compiled as its translation (shaders.cpp); a program is linked into an
   ES program of the layer's (layer.h says why), where its own attributes take ES's locations
   past the layer's vertex, fed from the generic attributes that the program gave them. While a
   program is in use the layer's draws use it in place of the layer's own programs, and give it
   the built-in uniforms that it reads from the layer's state. */
#include "fixed_function.h"
#include "layer.h"

#include <string.h>

#include <algorithm>
#include <tuple>

namespace fixed_function {

namespace {

/* The program's shader of that name; null, with OpenGL's error, for a program's name or
   none. Names of the layer's own ES objects are none. */
glsl_shader *shader_of(GLuint name)
{
    auto found = layer.glsl_shaders.find(name);
    if (found != layer.glsl_shaders.end())
        return &found->second;
    set_error(layer.glsl_programs.count(name) ? GL_INVALID_OPERATION : GL_INVALID_VALUE);
    return nullptr;
}

glsl_program *program_of(GLuint name)
{
    auto found = layer.glsl_programs.find(name);
    if (found != layer.glsl_programs.end())
        return &found->second;
    set_error(layer.glsl_shaders.count(name) ? GL_INVALID_OPERATION : GL_INVALID_VALUE);
    return nullptr;
}

/* Copies text into a buffer of size bytes as OpenGL answers strings: cut to fit with its
   terminating zero, its length without it. */
void answer_string(const std::string &text, GLsizei size, GLsizei *length, GLchar *to)
{
    GLsizei copied = size > 0 ? std::min((GLsizei)text.size(), size - 1) : 0;
    if (size > 0) {
        memcpy(to, text.data(), (size_t)copied);
        to[copied] = 0;
    }
    if (length)
        *length = copied;
}

/* ES deletes a shader once no program holds it: the layer forgets it then. */
void forget_deleted_shaders()
{
    std::erase_if(layer.glsl_shaders,
                  [](const auto &shader) { return !es::IsShader(shader.first); });
}

/* ES would keep a program it has current until it made another current: the layer's next draw
   may be far. */
void delete_es_program(GLuint es_program)
{
    if (layer.es_program == es_program)
        use_es_program(0);
    es::DeleteProgram(es_program);
}

void delete_program(GLuint name)
{
    if (GLuint executable = layer.glsl_programs[name].executable)
        delete_es_program(executable);
    delete_es_program(name);
    layer.glsl_programs.erase(name);
    forget_deleted_shaders();
}

/* The ES program that answers for a program: its last good link's, else the one of its name. */
GLuint es_program_of(GLuint name)
{
    GLuint executable = layer.glsl_programs[name].executable;
    return executable ? executable : name;
}

/* The attributes that the shaders declare, each at ES's locations from VERTEX_LOCATIONS on, in
   the program made; false, with the log, when they do not fit. NOTE: ES refuses an attribute
   at the location of one of the prelude's, even of one unused: an attribute that the program
   binds to 0 sits past them too, fed with the vertex's position (gather_attributes). */
bool bind_attributes(GLuint made, const std::vector<GLuint> &shaders, glsl_program &program)
{
    GLint locations;
    es::GetIntegerv(GL_MAX_VERTEX_ATTRIBS, &locations);
    GLuint location = VERTEX_LOCATIONS;
    for (GLuint shader : shaders)
        for (const auto &[attribute, columns] : layer.glsl_shaders[shader].attributes) {
            if (location + columns > (GLuint)locations) {
                program.log = "the vertex shader's attributes take more than " +
                              std::to_string(locations - VERTEX_LOCATIONS) + " vectors";
                return false;
            }
            es::BindAttribLocation(made, location, attribute.c_str());
            location += columns;
        }
    return true;
}

/* The program made linked, its log kept; the shaders are the program's name's to hold. */
bool link(GLuint made, const std::vector<GLuint> &shaders, glsl_program &program)
{
    es::LinkProgram(made);
    for (GLuint shader : shaders)
        es::DetachShader(made, shader);
    GLint linked = GL_FALSE, length = 0;
    es::GetProgramiv(made, GL_LINK_STATUS, &linked);
    es::GetProgramiv(made, GL_INFO_LOG_LENGTH, &length);
    program.log.assign((size_t)std::max(length, 1), 0);
    es::GetProgramInfoLog(made, length, nullptr, program.log.data());
    program.log.resize(strlen(program.log.c_str()));
    return linked;
}

/* The columns of an attribute of that type: a matrix's, else one. */
GLint columns_of(GLenum type)
{
    switch (type) {
    case GL_FLOAT_MAT2: case GL_FLOAT_MAT2x3: case GL_FLOAT_MAT2x4: return 2;
    case GL_FLOAT_MAT3: case GL_FLOAT_MAT3x2: case GL_FLOAT_MAT3x4: return 3;
    case GL_FLOAT_MAT4: case GL_FLOAT_MAT4x2: case GL_FLOAT_MAT4x3: return 4;
    }
    return 1;
}

/* The active attributes' indices, as desktop Mesa assigns them: each bound one its binding,
   then the others, the largest first, each the first indices free of the bindings and of the
   vertex's position when the program reads it; and the ES locations that each index feeds. */
void index_attributes(GLuint made, glsl_program &program)
{
    struct attribute {
        std::string name;
        bool bound;
        GLint location, columns;
    };
    std::vector<attribute> own;
    GLint active = 0;
    es::GetProgramiv(made, GL_ACTIVE_ATTRIBUTES, &active);
    for (GLint i = 0; i < active; ++i) {
        GLchar text[256];
        GLint size;
        GLenum type;
        es::GetActiveAttrib(made, (GLuint)i, sizeof text, nullptr, &size, &type, text);
        GLint location = es::GetAttribLocation(made, text);
        if (location >= (GLint)VERTEX_LOCATIONS)
            own.push_back({text, program.bindings.count(text) != 0, location, columns_of(type)});
    }
    /* ES's locations follow the declarations, whose order Mesa keeps among equals. */
    std::sort(own.begin(), own.end(), [](const attribute &a, const attribute &b) {
        return std::tuple(!a.bound, -a.columns, a.location) <
               std::tuple(!b.bound, -b.columns, b.location);
    });
    unsigned used = es::GetAttribLocation(made, "ff_Vertex") >= 0 ? 1 : 0;
    program.attribute_indices.clear();
    program.slots.clear();
    for (const attribute &a : own) {
        unsigned mask = (1u << a.columns) - 1;
        GLuint index = a.bound ? program.bindings[a.name] : 0;
        while (!a.bound && index + a.columns < ATTRIBUTES && used & mask << index)
            ++index;
        used |= mask << index;
        program.attribute_indices[a.name] = index;
        for (GLint c = 0; c < a.columns; ++c)
            program.slots.push_back({(GLuint)(a.location + c), index + c});
    }
}

/* The active attributes and uniforms that are the program's, not the layer's own. */
void list_active(GLuint made, glsl_program &program)
{
    for (bool uniform : {false, true}) {
        std::vector<GLuint> &listed = program.active[uniform];
        listed.clear();
        GLint active = 0;
        es::GetProgramiv(made, uniform ? GL_ACTIVE_UNIFORMS : GL_ACTIVE_ATTRIBUTES, &active);
        for (GLuint i = 0; i < (GLuint)active; ++i) {
            GLchar text[256];
            GLint size;
            GLenum type;
            (uniform ? es::GetActiveUniform : es::GetActiveAttrib)(made, i, sizeof text, nullptr,
                                                                   &size, &type, text);
            if (!layer_own(text))
                listed.push_back(i);
        }
    }
}

void find_state_uniforms(GLuint made, glsl_program &program)
{
    program.state_uniforms.clear();
    const std::vector<state_uniform> &uniforms = state_uniforms();
    for (size_t i = 0; i < uniforms.size(); ++i) {
        GLint location = es::GetUniformLocation(made, uniforms[i].name.c_str());
        if (location >= 0)
            program.state_uniforms.push_back({location, i});
    }
}

/* Whether the program's uniform calls may go on: a program in use, which ES is then given. */
bool may_set_uniform()
{
    if (!layer.glsl_in_use) {
        set_error(GL_INVALID_OPERATION);
        return false;
    }
    use_es_program(layer.glsl_programs[layer.glsl_in_use].executable);
    return true;
}

/* The name that an active attribute or uniform has for the program: a built-in's gl_ name, the
   program's own where the translation took it. */
void answer_active(GLuint name, GLuint index, GLsizei size, GLsizei *length, GLint *count,
                   GLenum *type, GLchar *text, bool uniform)
{
    glsl_program *program = program_of(name);
    if (!program)
        return;
    const std::vector<GLuint> &active = program->active[uniform];
    if (index >= active.size())
        return set_error(GL_INVALID_VALUE);
    GLchar es_name[256] = "";
    (uniform ? es::GetActiveUniform : es::GetActiveAttrib)(es_program_of(name), active[index],
                                                           sizeof es_name, nullptr, count, type,
                                                           es_name);
    answer_string(program_name_of(es_name), size, length, text);
}

} // namespace

void use_glsl_program()
{
    const glsl_program &program = layer.glsl_programs[layer.glsl_in_use];
    use_es_program(program.executable);
    const std::vector<state_uniform> &uniforms = state_uniforms();
    for (const auto &[location, i] : program.state_uniforms) {
        GLfloat value[16];
        uniforms[i].value(value);
        switch (uniforms[i].type) {
        case GL_FLOAT: es::Uniform1f(location, value[0]); break;
        case GL_FLOAT_VEC3: es::Uniform3fv(location, 1, value); break;
        case GL_FLOAT_VEC4: es::Uniform4fv(location, 1, value); break;
        case GL_FLOAT_MAT3: es::UniformMatrix3fv(location, 1, GL_FALSE, value); break;
        case GL_FLOAT_MAT4: es::UniformMatrix4fv(location, 1, GL_FALSE, value); break;
        }
    }
}

/* The attribute buffer stays bound only while the pointers are given: the layer's vertices
   go into the vertex buffer through GL_ARRAY_BUFFER. */
void give_attributes(const std::vector<vertex> &vertices)
{
    const std::vector<attribute_slot> &slots = layer.attribute_slots;
    unsigned wanted = 0;
    if (!slots.empty()) {
        if (layer.attribute_values.size() != vertices.size() * slots.size() * 4) {
            layer.attribute_values.clear();
            for (const vertex &v : vertices)
                gather_attributes(v, -1);
        }
        GLsizei stride = (GLsizei)(slots.size() * 4 * sizeof(GLfloat));
        es::BindBuffer(GL_ARRAY_BUFFER, layer.attribute_buffer);
        const std::vector<GLfloat> &values = layer.attribute_values;
        es::BufferData(GL_ARRAY_BUFFER, (GLsizeiptr)(values.size() * sizeof(GLfloat)),
                       values.data(), GL_STREAM_DRAW);
        for (size_t i = 0; i < slots.size(); ++i) {
            es::VertexAttribPointer(slots[i].location, 4, GL_FLOAT, GL_FALSE, stride,
                                    (const void *)(i * 4 * sizeof(GLfloat)));
            wanted |= 1u << slots[i].location;
        }
        es::BindBuffer(GL_ARRAY_BUFFER, layer.vertex_buffer);
    }
    for (GLuint location = VERTEX_LOCATIONS; location < 32; ++location) {
        unsigned bit = 1u << location;
        if ((wanted ^ layer.enabled_slots) & bit)
            (wanted & bit ? es::EnableVertexAttribArray : es::DisableVertexAttribArray)(location);
    }
    layer.enabled_slots = wanted;
}

GLuint APIENTRY CreateShader(GLenum type)
{
    if (type != GL_VERTEX_SHADER && type != GL_FRAGMENT_SHADER) {
        set_error(GL_INVALID_ENUM);
        return 0;
    }
    GLuint name = es::CreateShader(type);
    layer.glsl_shaders[name] = {};
    return name;
}

/* A length below 0 is a string's up to its zero. */
void APIENTRY ShaderSource(GLuint name, GLsizei count, const GLchar *const *text,
                           const GLint *length)
{
    glsl_shader *shader = shader_of(name);
    if (!shader)
        return;
    if (count < 0)
        return set_error(GL_INVALID_VALUE);
    shader->source.clear();
    for (GLsizei i = 0; i < count; ++i)
        shader->source.append(text[i],
                              length && length[i] >= 0 ? (size_t)length[i] : strlen(text[i]));
}

void APIENTRY CompileShader(GLuint name)
{
    glsl_shader *shader = shader_of(name);
    if (!shader)
        return;
    GLint type;
    es::GetShaderiv(name, GL_SHADER_TYPE, &type);
    translation made = translated(shader->source, (GLenum)type);
    const GLchar *text = made.text.c_str();
    es::ShaderSource(name, 1, &text, nullptr);
    es::CompileShader(name);
    shader->attributes = made.attributes;
}

/* The source's length is the program's text's, with its terminating zero. */
void APIENTRY GetShaderiv(GLuint name, GLenum parameter, GLint *value)
{
    glsl_shader *shader = shader_of(name);
    if (!shader)
        return;
    if (parameter == GL_SHADER_SOURCE_LENGTH)
        *value = shader->source.empty() ? 0 : (GLint)shader->source.size() + 1;
    else
        es::GetShaderiv(name, parameter, value);
}

void APIENTRY GetShaderInfoLog(GLuint name, GLsizei size, GLsizei *length, GLchar *log)
{
    if (shader_of(name))
        es::GetShaderInfoLog(name, size, length, log);
}

void APIENTRY GetShaderSource(GLuint name, GLsizei size, GLsizei *length, GLchar *source)
{
    glsl_shader *shader = shader_of(name);
    if (!shader)
        return;
    if (size < 0)
        return set_error(GL_INVALID_VALUE);
    answer_string(shader->source, size, length, source);
}

void APIENTRY DeleteShader(GLuint name)
{
    if (!name || !shader_of(name))
        return;
    es::DeleteShader(name);
    forget_deleted_shaders();
}

GLuint APIENTRY CreateProgram(void)
{
    GLuint name = es::CreateProgram();
    layer.glsl_programs[name] = {};
    return name;
}

void APIENTRY AttachShader(GLuint program, GLuint shader)
{
    if (program_of(program) && shader_of(shader))
        es::AttachShader(program, shader);
}

void APIENTRY DetachShader(GLuint program, GLuint shader)
{
    if (!program_of(program) || !shader_of(shader))
        return;
    es::DetachShader(program, shader);
    forget_deleted_shaders();
}

/* A failed link leaves what the last good one made, which a program in use goes on drawing
   with, as OpenGL does. */
void APIENTRY LinkProgram(GLuint name)
{
    glsl_program *program = program_of(name);
    if (!program)
        return;
    GLsizei count = 0;
    es::GetProgramiv(name, GL_ATTACHED_SHADERS, &count);
    std::vector<GLuint> shaders((size_t)count);
    es::GetAttachedShaders(name, count, &count, shaders.data());
    GLuint made = es::CreateProgram();
    for (GLuint shader : shaders)
        es::AttachShader(made, shader);
    program->linked = bind_attributes(made, shaders, *program) && link(made, shaders, *program);
    if (!program->linked) {
        es::DeleteProgram(made);
        return;
    }
    if (program->executable)
        delete_es_program(program->executable);
    program->executable = made;
    index_attributes(made, *program);
    list_active(made, *program);
    find_state_uniforms(made, *program);
    if (name == layer.glsl_in_use)
        layer.attribute_slots = program->slots;
}

/* What the last link made is asked of ES's program that it made; the shaders of the program's
   name. */
void APIENTRY GetProgramiv(GLuint name, GLenum parameter, GLint *value)
{
    glsl_program *program = program_of(name);
    if (!program)
        return;
    switch (parameter) {
    case GL_LINK_STATUS: *value = program->linked; return;
    case GL_DELETE_STATUS: *value = program->deleted; return;
    case GL_INFO_LOG_LENGTH:
        *value = program->log.empty() ? 0 : (GLint)program->log.size() + 1;
        return;
    case GL_ATTACHED_SHADERS: return es::GetProgramiv(name, parameter, value);
    case GL_ACTIVE_ATTRIBUTES: *value = (GLint)program->active[0].size(); return;
    case GL_ACTIVE_UNIFORMS: *value = (GLint)program->active[1].size(); return;
    }
    es::GetProgramiv(es_program_of(name), parameter, value);
}

void APIENTRY GetProgramInfoLog(GLuint name, GLsizei size, GLsizei *length, GLchar *log)
{
    if (glsl_program *program = program_of(name))
        answer_string(program->log, size, length, log);
}

/* A program deleted in use goes when another takes its place. Between glBegin and glEnd the
   vertices gathered would no longer be the program's. */
void APIENTRY UseProgram(GLuint name)
{
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    glsl_program *program = nullptr;
    if (name && !(program = program_of(name)))
        return;
    if (program && !program->linked)
        return set_error(GL_INVALID_OPERATION);
    GLuint last = layer.glsl_in_use;
    layer.glsl_in_use = name;
    layer.attribute_slots = program ? program->slots : std::vector<attribute_slot>();
    if (last && last != name && layer.glsl_programs[last].deleted)
        delete_program(last);
}

void APIENTRY DeleteProgram(GLuint name)
{
    if (!name || !program_of(name))
        return;
    if (name == layer.glsl_in_use)
        layer.glsl_programs[name].deleted = true;
    else
        delete_program(name);
}

void APIENTRY ValidateProgram(GLuint name)
{
    if (program_of(name))
        es::ValidateProgram(es_program_of(name));
}

GLboolean APIENTRY IsShader(GLuint name) { return layer.glsl_shaders.count(name) != 0; }
GLboolean APIENTRY IsProgram(GLuint name) { return layer.glsl_programs.count(name) != 0; }

void APIENTRY GetAttachedShaders(GLuint name, GLsizei size, GLsizei *count, GLuint *shaders)
{
    if (program_of(name))
        es::GetAttachedShaders(name, size, count, shaders);
}

/* Taken at the next link, as OpenGL takes it. */
void APIENTRY BindAttribLocation(GLuint name, GLuint index, const GLchar *attribute)
{
    glsl_program *program = program_of(name);
    if (!program)
        return;
    if (index >= ATTRIBUTES)
        return set_error(GL_INVALID_VALUE);
    if (!strncmp(attribute, "gl_", 3))
        return set_error(GL_INVALID_OPERATION);
    program->bindings[es_name_of(attribute)] = index;
}

GLint APIENTRY GetAttribLocation(GLuint name, const GLchar *attribute)
{
    glsl_program *program = program_of(name);
    if (!program)
        return -1;
    if (!program->linked) {
        set_error(GL_INVALID_OPERATION);
        return -1;
    }
    auto found = program->attribute_indices.find(es_name_of(attribute));
    return found == program->attribute_indices.end() ? -1 : (GLint)found->second;
}

/* Built-ins have no location, as in OpenGL. */
GLint APIENTRY GetUniformLocation(GLuint name, const GLchar *uniform)
{
    glsl_program *program = program_of(name);
    if (!program)
        return -1;
    if (!program->linked) {
        set_error(GL_INVALID_OPERATION);
        return -1;
    }
    if (!strncmp(uniform, "gl_", 3))
        return -1;
    return es::GetUniformLocation(program->executable, es_name_of(uniform).c_str());
}

void APIENTRY GetActiveUniform(GLuint name, GLuint index, GLsizei size, GLsizei *length,
                               GLint *count, GLenum *type, GLchar *uniform)
{
    answer_active(name, index, size, length, count, type, uniform, true);
}

void APIENTRY GetActiveAttrib(GLuint name, GLuint index, GLsizei size, GLsizei *length,
                              GLint *count, GLenum *type, GLchar *attribute)
{
    answer_active(name, index, size, length, count, type, attribute, false);
}

void APIENTRY Uniform1f(GLint location, GLfloat v0)
{
    if (may_set_uniform())
        es::Uniform1f(location, v0);
}

void APIENTRY Uniform2f(GLint location, GLfloat v0, GLfloat v1)
{
    if (may_set_uniform())
        es::Uniform2f(location, v0, v1);
}

void APIENTRY Uniform3f(GLint location, GLfloat v0, GLfloat v1, GLfloat v2)
{
    if (may_set_uniform())
        es::Uniform3f(location, v0, v1, v2);
}

void APIENTRY Uniform4f(GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3)
{
    if (may_set_uniform())
        es::Uniform4f(location, v0, v1, v2, v3);
}

void APIENTRY Uniform1i(GLint location, GLint v0)
{
    if (may_set_uniform())
        es::Uniform1i(location, v0);
}

void APIENTRY Uniform2i(GLint location, GLint v0, GLint v1)
{
    if (may_set_uniform())
        es::Uniform2i(location, v0, v1);
}

void APIENTRY Uniform3i(GLint location, GLint v0, GLint v1, GLint v2)
{
    if (may_set_uniform())
        es::Uniform3i(location, v0, v1, v2);
}

void APIENTRY Uniform4i(GLint location, GLint v0, GLint v1, GLint v2, GLint v3)
{
    if (may_set_uniform())
        es::Uniform4i(location, v0, v1, v2, v3);
}

void APIENTRY Uniform1fv(GLint location, GLsizei count, const GLfloat *values)
{
    if (may_set_uniform())
        es::Uniform1fv(location, count, values);
}

void APIENTRY Uniform2fv(GLint location, GLsizei count, const GLfloat *values)
{
    if (may_set_uniform())
        es::Uniform2fv(location, count, values);
}

void APIENTRY Uniform3fv(GLint location, GLsizei count, const GLfloat *values)
{
    if (may_set_uniform())
        es::Uniform3fv(location, count, values);
}

void APIENTRY Uniform4fv(GLint location, GLsizei count, const GLfloat *values)
{
    if (may_set_uniform())
        es::Uniform4fv(location, count, values);
}

void APIENTRY Uniform1iv(GLint location, GLsizei count, const GLint *values)
{
    if (may_set_uniform())
        es::Uniform1iv(location, count, values);
}

void APIENTRY Uniform2iv(GLint location, GLsizei count, const GLint *values)
{
    if (may_set_uniform())
        es::Uniform2iv(location, count, values);
}

void APIENTRY Uniform3iv(GLint location, GLsizei count, const GLint *values)
{
    if (may_set_uniform())
        es::Uniform3iv(location, count, values);
}

void APIENTRY Uniform4iv(GLint location, GLsizei count, const GLint *values)
{
    if (may_set_uniform())
        es::Uniform4iv(location, count, values);
}

void APIENTRY UniformMatrix2fv(GLint location, GLsizei count, GLboolean transpose,
                               const GLfloat *values)
{
    if (may_set_uniform())
        es::UniformMatrix2fv(location, count, transpose, values);
}

void APIENTRY UniformMatrix3fv(GLint location, GLsizei count, GLboolean transpose,
                               const GLfloat *values)
{
    if (may_set_uniform())
        es::UniformMatrix3fv(location, count, transpose, values);
}

void APIENTRY UniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose,
                               const GLfloat *values)
{
    if (may_set_uniform())
        es::UniformMatrix4fv(location, count, transpose, values);
}

#define FIXED_FUNCTION_DEFINE_UNIFORM_MATRIX(shape)                                                \
    void APIENTRY UniformMatrix##shape##fv(GLint location, GLsizei count, GLboolean transpose,     \
                                           const GLfloat *values)                                  \
    {                                                                                              \
        if (may_set_uniform())                                                                     \
            es::UniformMatrix##shape##fv(location, count, transpose, values);                      \
    }
FIXED_FUNCTION_DEFINE_UNIFORM_MATRIX(2x3)
FIXED_FUNCTION_DEFINE_UNIFORM_MATRIX(2x4)
FIXED_FUNCTION_DEFINE_UNIFORM_MATRIX(3x2)
FIXED_FUNCTION_DEFINE_UNIFORM_MATRIX(3x4)
FIXED_FUNCTION_DEFINE_UNIFORM_MATRIX(4x2)
FIXED_FUNCTION_DEFINE_UNIFORM_MATRIX(4x3)
#undef FIXED_FUNCTION_DEFINE_UNIFORM_MATRIX

void APIENTRY GetUniformfv(GLuint name, GLint location, GLfloat *values)
{
    if (program_of(name))
        es::GetUniformfv(es_program_of(name), location, values);
}

void APIENTRY GetUniformiv(GLuint name, GLint location, GLint *values)
{
    if (program_of(name))
        es::GetUniformiv(es_program_of(name), location, values);
}

} // namespace fixed_function
