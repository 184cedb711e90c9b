/* The shader programs: one for each state that changes the shader's code, made when first
   drawn with and kept, its values given as uniforms at each draw. */
#include "fixed_function.h"
#include "layer.h"

#include <stdint.h>
#include <stdio.h>

#include <string>
#include <unordered_map>

namespace fixed_function {

namespace {

/* What decides the code. Fields of what is off stay zero, so that states that draw alike
   share a program. */
struct program_key {
    bool texture;
    GLenum base_format, environment;
    GLenum alpha_function; /* GL_ALWAYS when the test is off */
    bool flat;

    uint32_t packed() const
    {
        return (uint32_t)texture | (uint32_t)flat << 1 | (uint32_t)(alpha_function - GL_NEVER) << 2 |
               (uint32_t)(environment & 0xFFFF) << 5 | (uint32_t)(base_format & 0x1FF) << 21;
    }
};

struct program {
    GLuint id;
    GLint transform, texture_transform, environment_colour, alpha_reference;
};

std::unordered_map<uint32_t, program> programs;

program_key key_of_state()
{
    program_key key = {};
    if (layer.texture_2d && texture_complete()) {
        key.texture = true;
        key.base_format = layer.textures[layer.bound_texture].base_format;
        key.environment = layer.environment_mode;
    }
    key.alpha_function = layer.alpha_test ? layer.alpha_function : GL_ALWAYS;
    key.flat = layer.flat;
    return key;
}

/* The colour after the texture environment, from the fragment's colour f, the texel t and the
   environment's colour c, for the texture's base format: a format without colour leaves the
   fragment's colour, one without alpha its alpha. */
std::string environment_of(const program_key &key)
{
    GLenum base = key.base_format;
    bool colour = base != GL_ALPHA;
    bool alpha = base == GL_ALPHA || base == GL_LUMINANCE_ALPHA || base == GL_RGBA || base == GL_INTENSITY;
    std::string rgb = "f.rgb", a = "f.a";
    switch (key.environment) {
    case GL_REPLACE:
        rgb = colour ? "t.rgb" : rgb;
        a = alpha ? "t.a" : a;
        break;
    case GL_MODULATE:
        rgb = colour ? "f.rgb * t.rgb" : rgb;
        a = alpha ? "f.a * t.a" : a;
        break;
    case GL_DECAL:
        rgb = base == GL_RGBA ? "mix(f.rgb, t.rgb, t.a)" : base == GL_RGB ? "t.rgb" : rgb;
        break;
    case GL_BLEND:
        rgb = colour ? "mix(f.rgb, c.rgb, t.rgb)" : rgb;
        a = base == GL_INTENSITY ? "mix(f.a, c.a, t.a)" : alpha ? "f.a * t.a" : a;
        break;
    case GL_ADD:
        rgb = colour ? "f.rgb + t.rgb" : rgb;
        a = base == GL_INTENSITY ? "f.a + t.a" : alpha ? "f.a * t.a" : a;
        break;
    }
    return "vec4(" + rgb + ", " + a + ")";
}

const char *comparison_of(GLenum function)
{
    static const char *const comparisons[] = {"false", "a < r", "a == r", "a <= r",
                                              "a > r", "a != r", "a >= r", "true"};
    return comparisons[function - GL_NEVER];
}

std::string vertex_shader(const program_key &key)
{
    std::string flat = key.flat ? "flat " : "";
    return "#version 300 es\n"
           "layout(location = 0) in vec4 position;\n"
           "layout(location = 1) in vec4 colour;\n"
           "layout(location = 2) in vec4 texture_coordinates;\n"
           "uniform mat4 transform, texture_transform;\n" +
           flat + "out vec4 colour_v;\n"
           "out vec4 texture_v;\n"
           "void main() {\n"
           "    gl_Position = transform * position;\n"
           "    colour_v = clamp(colour, 0.0, 1.0);\n"
           "    texture_v = texture_transform * texture_coordinates;\n"
           "    gl_PointSize = 1.0;\n"
           "}\n";
}

std::string fragment_shader(const program_key &key)
{
    std::string flat = key.flat ? "flat " : "";
    std::string text = "#version 300 es\n"
                       "precision highp float;\n" +
                       flat + "in vec4 colour_v;\n"
                       "in vec4 texture_v;\n"
                       "uniform sampler2D unit0;\n"
                       "uniform vec4 environment_colour;\n"
                       "uniform float alpha_reference;\n"
                       "out vec4 fragment;\n"
                       "void main() {\n"
                       "    vec4 f = colour_v;\n";
    if (key.texture)
        text += "    vec4 t = texture(unit0, texture_v.st / texture_v.q);\n"
                "    vec4 c = environment_colour;\n"
                "    f = clamp(" + environment_of(key) + ", 0.0, 1.0);\n";
    if (key.alpha_function != GL_ALWAYS)
        text += std::string("    float a = f.a, r = alpha_reference;\n") +
                "    if (!(" + comparison_of(key.alpha_function) + ")) discard;\n";
    return text + "    fragment = f;\n}\n";
}

GLuint compiled(GLenum type, const std::string &text)
{
    GLuint shader = es::CreateShader(type);
    const GLchar *source = text.c_str();
    es::ShaderSource(shader, 1, &source, nullptr);
    es::CompileShader(shader);
    return shader;
}

/* NOTE: the layer writes every shader itself: one that does not link is the layer's fault,
   said on standard error with ES's log. */
program make_program(const program_key &key)
{
    program made = {};
    made.id = es::CreateProgram();
    GLuint shaders[] = {compiled(GL_VERTEX_SHADER, vertex_shader(key)),
                        compiled(GL_FRAGMENT_SHADER, fragment_shader(key))};
    for (GLuint shader : shaders) {
        es::AttachShader(made.id, shader);
        es::DeleteShader(shader);
    }
    es::LinkProgram(made.id);
    GLint linked = GL_FALSE;
    es::GetProgramiv(made.id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = "";
        es::GetProgramInfoLog(made.id, sizeof log, nullptr, log);
        fprintf(stderr, "fixed function: a program did not link: %s\n", log);
    }
    made.transform = es::GetUniformLocation(made.id, "transform");
    made.texture_transform = es::GetUniformLocation(made.id, "texture_transform");
    made.environment_colour = es::GetUniformLocation(made.id, "environment_colour");
    made.alpha_reference = es::GetUniformLocation(made.id, "alpha_reference");
    return made;
}

} // namespace

void use_program()
{
    program_key key = key_of_state();
    auto found = programs.find(key.packed());
    if (found == programs.end())
        found = programs.emplace(key.packed(), make_program(key)).first;
    const program &chosen = found->second;
    es::UseProgram(chosen.id);
    matrix transform = multiply(layer.stacks[PROJECTION].back(), layer.stacks[MODELVIEW].back());
    es::UniformMatrix4fv(chosen.transform, 1, GL_FALSE, transform.data());
    es::UniformMatrix4fv(chosen.texture_transform, 1, GL_FALSE, layer.stacks[TEXTURE].back().data());
    es::Uniform4fv(chosen.environment_colour, 1, layer.environment_colour);
    es::Uniform1f(chosen.alpha_reference, layer.alpha_reference);
}

void draw(GLenum mode, const std::vector<vertex> &vertices, const std::vector<GLuint> &indices)
{
    use_program();
    es::BindVertexArray(layer.vertex_array);
    es::BufferData(GL_ARRAY_BUFFER, (GLsizeiptr)(vertices.size() * sizeof(vertex)),
                   vertices.data(), GL_STREAM_DRAW);
    es::BufferData(GL_ELEMENT_ARRAY_BUFFER, (GLsizeiptr)(indices.size() * sizeof(GLuint)),
                   indices.data(), GL_STREAM_DRAW);
    es::DrawElements(mode, (GLsizei)indices.size(), GL_UNSIGNED_INT, nullptr);
}

} // namespace fixed_function
