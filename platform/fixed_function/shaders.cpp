/* The translation of a program's GLSL 1.10 or 1.20 shaders into GLSL ES 3.00, made when a
   shader is compiled, and the built-in uniforms that the layer gives them from its state.

   ES 3.00 has none of desktop OpenGL's fixed-function built-ins and reserves the gl_ prefix, so
   the translation

   - opens with `#version 300 es` and default precisions, and blanks the shader's own #version
     and #extension lines: the extensions are desktop ones, and ES takes no #extension after
     the first declaration, where the prelude puts them;
   - declares each built-in under an ff_ name in a prelude: the attributes at the locations of
     the layer's own vertex (programs.cpp), so that immediate mode, client arrays and display
     lists feed them alike; the matrices, lights, materials, light model and fog as uniforms;
     the colours, texture coordinates and fog coordinate between the stages as outputs and
     inputs; ftransform() as the product of the matrix with the vertex;
   - renames, word by word outside comments, the built-ins it declares (gl_X to ff_X; in a
     fragment shader gl_Color is the front colour that the vertex shader wrote), the 1.x words
     that ES 3.00 renamed (attribute, varying, texture2D and its kin) and the program's own
     names that ES 3.00 took for its own words and functions (texture, sample, round...: to
     ffu_ names), so that no parser is needed;
   - renames the vertex shader's main, to call it from a main of its own that clamps the
     colours it wrote, as OpenGL clamps a vertex's colours, moves the vertex by the placement
     that the layer gives the wide lines and the polygons that it draws as their edges or
     corners (rasterisation.cpp), and sets the point size: glPointSize's, or the shader's own
     where it writes one and GL_VERTEX_PROGRAM_POINT_SIZE is on. The placement and the point
     size are the layer's own: the program does not see them among its active attributes and
     uniforms.

   A `#line 1` before the shader's own text keeps its line numbers in ES's log. A shader of
   another version is left as it is, for ES to judge. */
#include "fixed_function.h"
#include "layer.h"

#include <ctype.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <set>

namespace fixed_function {

namespace {

/* Names of the program's own that ES 3.00 keeps for its words and functions. */
const std::set<std::string> TAKEN_WORDS = {"texture", "sample", "filter", "flat",  "smooth",
                                           "layout",  "round",  "trunc",  "inverse", "determinant"};

const char *const TAKEN_PREFIX = "ffu_";

const char *const PLACEMENT = "ff_layer_placement";
const char *const POINT_SIZE = "ff_layer_point_size";
const char *const POINT_VIEWPORT = "ff_layer_point_viewport";

/* The 1.x words that ES 3.00 spells otherwise; varying is the stage's. */
const std::map<std::string, std::string> RENAMED_WORDS = {
    {"texture2D", "texture"},
    {"texture2DProj", "textureProj"},
    {"texture2DLod", "textureLod"},
    {"texture2DProjLod", "textureProjLod"}};

/* The built-ins that the prelude declares in both stages, named without their gl_ prefix. */
const std::set<std::string> SHARED_BUILT_INS = {
    "ModelViewMatrix", "ProjectionMatrix", "ModelViewProjectionMatrix", "TextureMatrix",
    "ModelViewMatrixInverse", "ProjectionMatrixInverse", "ModelViewProjectionMatrixInverse",
    "TextureMatrixInverse", "ModelViewMatrixTranspose", "ProjectionMatrixTranspose",
    "ModelViewProjectionMatrixTranspose", "TextureMatrixTranspose",
    "ModelViewMatrixInverseTranspose", "ProjectionMatrixInverseTranspose",
    "ModelViewProjectionMatrixInverseTranspose", "TextureMatrixInverseTranspose", "NormalMatrix",
    "LightSourceParameters", "LightSource", "MaterialParameters", "FrontMaterial",
    "BackMaterial", "LightModelParameters", "LightModel", "FogParameters", "Fog", "MaxLights",
    "MaxTextureCoords", "MaxTextureUnits", "TexCoord", "FogFragCoord"};

const std::set<std::string> VERTEX_BUILT_INS = {
    "Vertex", "Color", "Normal", "MultiTexCoord0", "MultiTexCoord1", "MultiTexCoord2",
    "MultiTexCoord3", "FrontColor", "BackColor", "FrontSecondaryColor", "BackSecondaryColor",
    "ClipVertex"};

const std::set<std::string> FRAGMENT_BUILT_INS = {"FragColor", "FragData"};

/* The vertex shader's colours, which its main's caller clamps. */
const char *const COLOUR_OUTPUTS[] = {"FrontColor", "BackColor", "FrontSecondaryColor",
                                      "BackSecondaryColor"};

static_assert(UNITS == 4 && LIGHTS == 8, "the preludes' arrays are of these sizes");

const char *const SHARED_PRELUDE =
    "uniform mat4 ff_ModelViewMatrix, ff_ProjectionMatrix, ff_ModelViewProjectionMatrix;\n"
    "uniform mat4 ff_ModelViewMatrixInverse, ff_ProjectionMatrixInverse,\n"
    "    ff_ModelViewProjectionMatrixInverse;\n"
    "uniform mat4 ff_ModelViewMatrixTranspose, ff_ProjectionMatrixTranspose,\n"
    "    ff_ModelViewProjectionMatrixTranspose;\n"
    "uniform mat4 ff_ModelViewMatrixInverseTranspose, ff_ProjectionMatrixInverseTranspose,\n"
    "    ff_ModelViewProjectionMatrixInverseTranspose;\n"
    "const int ff_MaxLights = 8, ff_MaxTextureCoords = 4, ff_MaxTextureUnits = 4;\n"
    "uniform mat4 ff_TextureMatrix[4], ff_TextureMatrixInverse[4], ff_TextureMatrixTranspose[4],\n"
    "    ff_TextureMatrixInverseTranspose[4];\n"
    "uniform mat3 ff_NormalMatrix;\n"
    "struct ff_LightSourceParameters {\n"
    "    vec4 ambient, diffuse, specular, position, halfVector;\n"
    "    vec3 spotDirection;\n"
    "    float spotExponent, spotCutoff, spotCosCutoff;\n"
    "    float constantAttenuation, linearAttenuation, quadraticAttenuation;\n"
    "};\n"
    "uniform ff_LightSourceParameters ff_LightSource[8];\n"
    "struct ff_MaterialParameters {\n"
    "    vec4 emission, ambient, diffuse, specular;\n"
    "    float shininess;\n"
    "};\n"
    "uniform ff_MaterialParameters ff_FrontMaterial, ff_BackMaterial;\n"
    "struct ff_LightModelParameters {\n"
    "    vec4 ambient;\n"
    "};\n"
    "uniform ff_LightModelParameters ff_LightModel;\n"
    "struct ff_FogParameters {\n"
    "    vec4 color;\n"
    "    float density, start, end, scale;\n"
    "};\n"
    "uniform ff_FogParameters ff_Fog;\n";

std::string vertex_prelude()
{
    std::string text = "layout(location = 0) in vec4 ff_Vertex;\n"
                       "layout(location = 1) in vec4 ff_Color;\n"
                       "layout(location = 2) in vec3 ff_Normal;\n";
    for (int i = 0; i < UNITS; ++i)
        text += "layout(location = " + std::to_string(3 + i) + ") in vec4 ff_MultiTexCoord" +
                std::to_string(i) + ";\n";
    text += "layout(location = " + std::to_string(3 + UNITS) + ") in vec4 " + PLACEMENT + ";\n"
            "uniform float " + POINT_SIZE + ";\n"
            "uniform vec4 " + POINT_VIEWPORT + ";\n";
    return text + SHARED_PRELUDE +
           "out vec4 ff_FrontColor, ff_BackColor, ff_FrontSecondaryColor, ff_BackSecondaryColor;\n"
           "out vec4 ff_TexCoord[4];\n"
           "out float ff_FogFragCoord;\n"
           /* Written for the user's clip planes, which ES does not have: the layer's own
              shaders clip by the planes, a program's draws are not clipped. */
           "vec4 ff_ClipVertex;\n"
           "vec4 ff_ftransform() { return ff_ModelViewProjectionMatrix * ff_Vertex; }\n";
}

/* The fragment's colour is an output of ES's, declared in the form that the shader writes. */
std::string fragment_prelude(const std::set<std::string> &seen)
{
    std::string text = std::string("precision highp float;\n"
                                    "precision highp int;\n") +
                       SHARED_PRELUDE +
                       "in vec4 ff_FrontColor, ff_FrontSecondaryColor;\n"
                       "in vec4 ff_TexCoord[4];\n"
                       "in float ff_FogFragCoord;\n";
    if (seen.count("gl_FragData"))
        text += "layout(location = 0) out vec4 ff_FragData[gl_MaxDrawBuffers];\n";
    else if (seen.count("gl_FragColor"))
        text += "out vec4 ff_FragColor;\n";
    return text;
}

/* The point size uniform is 0 where the shader's own counts, rounded as desktop Mesa rounds
   it. While points are drawn, their viewport is given: ES centres a point's square on the
   vertex, where desktop OpenGL moves an odd side's centre to its pixel's centre and an even
   side's to the nearest pixel corner. NOTE: ES leaves the size undefined where nothing writes
   it; OpenGL draws a shader's unwritten size as 1. */
std::string vertex_epilogue(const std::set<std::string> &seen)
{
    std::string size = POINT_SIZE, viewport = POINT_VIEWPORT;
    std::string text = "\nvoid main() {\n"
                       "    ff_main();\n";
    for (const char *colour : COLOUR_OUTPUTS)
        if (seen.count(std::string("gl_") + colour))
            text += std::string("    ff_") + colour + " = clamp(ff_" + colour + ", 0.0, 1.0);\n";
    text += std::string("    gl_Position.xyz += ") + PLACEMENT + ".xyz * gl_Position.w;\n";
    text += seen.count("gl_PointSize")
                ? "    gl_PointSize = " + size + " > 0.0 ? " + size +
                      " : max(ceil(gl_PointSize - 0.5), 1.0);\n"
                : "    gl_PointSize = max(" + size + ", 1.0);\n";
    return text +
           "    if (" + viewport + ".z > 0.0) {\n"
           "        vec2 at = (gl_Position.xy / gl_Position.w * 0.5 + 0.5) * " + viewport + ".zw + " + viewport + ".xy;\n"
           "        at = mod(gl_PointSize, 2.0) == 1.0 ? floor(at) + 0.5 : floor(at + 0.5);\n"
           "        gl_Position.xy = ((at - " + viewport + ".xy) / " + viewport + ".zw * 2.0 - 1.0) * gl_Position.w;\n"
           "    }\n"
           "}\n";
}

bool identifier_start(char c) { return isalpha((unsigned char)c) || c == '_'; }
bool identifier_part(char c) { return isalnum((unsigned char)c) || c == '_'; }

/* What a word of the shader becomes in its translation, for the stage. */
std::string renamed(const std::string &word, GLenum type)
{
    if (word == "attribute")
        return "in";
    if (word == "varying")
        return type == GL_VERTEX_SHADER ? "out" : "in";
    if (TAKEN_WORDS.count(word))
        return TAKEN_PREFIX + word;
    auto found = RENAMED_WORDS.find(word);
    if (found != RENAMED_WORDS.end())
        return found->second;
    if (type == GL_VERTEX_SHADER && (word == "main" || word == "ftransform"))
        return "ff_" + word;
    if (word.compare(0, 3, "gl_"))
        return word;
    std::string name = word.substr(3);
    if (type == GL_FRAGMENT_SHADER && (name == "Color" || name == "SecondaryColor"))
        return "ff_Front" + name;
    const std::set<std::string> &own =
        type == GL_VERTEX_SHADER ? VERTEX_BUILT_INS : FRAGMENT_BUILT_INS;
    return SHARED_BUILT_INS.count(name) || own.count(name) ? "ff_" + name : word;
}

/* A uniform's or attribute's name, as the program or ES gives it, with each word of it
   changed by `change`. */
std::string each_word(const std::string &name,
                      const std::function<std::string(const std::string &)> &change)
{
    std::string made;
    for (size_t at = 0; at < name.size();) {
        size_t end = at;
        while (end < name.size() && identifier_part(name[end]))
            ++end;
        if (end == at) {
            made += name[at++];
            continue;
        }
        made += change(name.substr(at, end - at));
        at = end;
    }
    return made;
}

/* The columns an attribute of that type takes: a matrix's, else one. */
int columns_of(const std::string &type)
{
    return type.compare(0, 3, "mat") || type.size() < 4 ? 1 : type[3] - '0';
}

/* The shader's text word by word, comments and numbers copied as they are; the #version and
   #extension lines are left blank. `attribute` declarations are noted as they pass: the type
   after the word, then each name up to the semicolon. */
struct rewriting {
    const std::string &source;
    GLenum type;
    translation made = {};
    std::set<std::string> seen = {}; /* the gl_ words of the shader */
    int version = 110;
    enum { OUTSIDE, TYPE, NAMES } attribute = OUTSIDE;
    int columns = 1;
    size_t at = 0;

    void comment()
    {
        size_t end = source[at + 1] == '/' ? source.find('\n', at) : source.find("*/", at + 2);
        end = end == std::string::npos ? source.size() : source[at + 1] == '/' ? end : end + 2;
        made.text.append(source, at, end - at);
        at = end;
    }

    /* A directive's line: #version and #extension are blanked, others go on word by word. */
    void directive()
    {
        size_t end = source.find('\n', at);
        end = end == std::string::npos ? source.size() : end;
        std::string line = source.substr(at + 1, end - at - 1);
        line.erase(0, line.find_first_not_of(" \t"));
        bool is_version = !line.compare(0, 7, "version");
        if (is_version || !line.compare(0, 9, "extension")) {
            if (is_version)
                version = atoi(line.c_str() + 7);
            at = end;
            return;
        }
        made.text += '#';
        ++at;
    }

    void word()
    {
        size_t end = at;
        while (end < source.size() && identifier_part(source[end]))
            ++end;
        std::string word = source.substr(at, end - at), translated = renamed(word, type);
        at = end;
        if (!word.compare(0, 3, "gl_"))
            seen.insert(word);
        made.text += translated;
        if (word == "attribute")
            attribute = TYPE;
        else if (attribute == TYPE)
            columns = columns_of(word), attribute = NAMES;
        else if (attribute == NAMES)
            made.attributes.push_back({translated, columns});
    }

    void run()
    {
        bool line_start = true;
        while (at < source.size()) {
            char c = source[at];
            if (c == '/' && (source[at + 1] == '/' || source[at + 1] == '*')) {
                comment();
            } else if (c == '#' && line_start) {
                directive();
            } else if (identifier_start(c)) {
                word();
            } else if (isdigit((unsigned char)c)) {
                while (at < source.size() && (identifier_part(source[at]) || source[at] == '.'))
                    made.text += source[at++];
            } else {
                if (c == ';')
                    attribute = OUTSIDE;
                made.text += c;
                ++at;
            }
            line_start = c == '\n' || (line_start && (c == ' ' || c == '\t'));
        }
    }
};

/* The transpose of m, in the same order of columns. */
matrix transposed(const matrix &m)
{
    matrix t;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            t[row * 4 + column] = m[column * 4 + row];
    return t;
}

/* The matrices of state_uniforms(), each named as ES names it and given by its getter, then
   its inverse, transpose and inverse transpose. */
void add_matrices(std::vector<state_uniform> &uniforms, const std::string &name,
                  std::function<matrix()> of)
{
    size_t bracket = name.find('[');
    std::string base = name.substr(0, bracket);
    std::string index = bracket == std::string::npos ? "" : name.substr(bracket);
    const struct {
        const char *suffix;
        bool invert, transpose;
    } forms[] = {{"", false, false},
                 {"Inverse", true, false},
                 {"Transpose", false, true},
                 {"InverseTranspose", true, true}};
    for (const auto &form : forms)
        uniforms.push_back({base + form.suffix + index, GL_FLOAT_MAT4, [=](GLfloat *value) {
                                matrix m = of();
                                m = form.invert ? inverse(m) : m;
                                m = form.transpose ? transposed(m) : m;
                                memcpy(value, m.data(), sizeof m);
                            }});
}

void add_vector(std::vector<state_uniform> &uniforms, const std::string &name, GLenum type,
                const GLfloat *of)
{
    int count = type == GL_FLOAT ? 1 : type == GL_FLOAT_VEC3 ? 3 : 4;
    uniforms.push_back(
        {name, type, [=](GLfloat *value) { memcpy(value, of, count * sizeof *of); }});
}

/* A light's half vector for a viewer at infinity: halfway between the direction to the light,
   however far it is, and the eye's (0, 0, 1). */
void half_vector(const light_record &light, GLfloat *value)
{
    GLfloat length = sqrtf(light.position[0] * light.position[0] +
                           light.position[1] * light.position[1] +
                           light.position[2] * light.position[2]);
    GLfloat h[3];
    for (int i = 0; i < 3; ++i)
        h[i] = (length ? light.position[i] / length : 0) + (i == 2);
    GLfloat h_length = sqrtf(h[0] * h[0] + h[1] * h[1] + h[2] * h[2]);
    for (int i = 0; i < 3; ++i)
        value[i] = h_length ? h[i] / h_length : 0;
    value[3] = 0;
}

std::vector<state_uniform> made_state_uniforms()
{
    std::vector<state_uniform> uniforms;
    auto top = [](matrix_stack stack) { return [stack] { return layer.stacks[stack].back(); }; };
    add_matrices(uniforms, "ff_ModelViewMatrix", top(MODELVIEW));
    add_matrices(uniforms, "ff_ProjectionMatrix", top(PROJECTION));
    add_matrices(uniforms, "ff_ModelViewProjectionMatrix", [] {
        return multiply(layer.stacks[PROJECTION].back(), layer.stacks[MODELVIEW].back());
    });
    for (int i = 0; i < UNITS; ++i)
        add_matrices(uniforms, "ff_TextureMatrix[" + std::to_string(i) + "]",
                     top((matrix_stack)(TEXTURE + i)));
    uniforms.push_back({"ff_NormalMatrix", GL_FLOAT_MAT3, [](GLfloat *value) {
                            matrix m = normal_matrix_of(layer.stacks[MODELVIEW].back());
                            for (int column = 0; column < 3; ++column)
                                memcpy(value + 3 * column, &m[4 * column], 3 * sizeof *value);
                        }});
    for (int i = 0; i < LIGHTS; ++i) {
        const light_record &light = layer.lights[i];
        std::string name = "ff_LightSource[" + std::to_string(i) + "].";
        add_vector(uniforms, name + "ambient", GL_FLOAT_VEC4, light.ambient);
        add_vector(uniforms, name + "diffuse", GL_FLOAT_VEC4, light.diffuse);
        add_vector(uniforms, name + "specular", GL_FLOAT_VEC4, light.specular);
        add_vector(uniforms, name + "position", GL_FLOAT_VEC4, light.position);
        uniforms.push_back({name + "halfVector", GL_FLOAT_VEC4,
                            [&light](GLfloat *value) { half_vector(light, value); }});
        add_vector(uniforms, name + "spotDirection", GL_FLOAT_VEC3, light.spot_direction);
        add_vector(uniforms, name + "spotExponent", GL_FLOAT, &light.spot_exponent);
        add_vector(uniforms, name + "spotCutoff", GL_FLOAT, &light.spot_cutoff);
        uniforms.push_back({name + "spotCosCutoff", GL_FLOAT, [&light](GLfloat *value) {
                                *value = cosf(light.spot_cutoff * (GLfloat)M_PI / 180);
                            }});
        const char *attenuations[] = {"constantAttenuation", "linearAttenuation",
                                      "quadraticAttenuation"};
        for (int a = 0; a < 3; ++a)
            add_vector(uniforms, name + attenuations[a], GL_FLOAT, &light.attenuation[a]);
    }
    for (int face = 0; face < 2; ++face) {
        const material_record &material = layer.materials[face];
        std::string name = face ? "ff_BackMaterial." : "ff_FrontMaterial.";
        add_vector(uniforms, name + "emission", GL_FLOAT_VEC4, material.emission);
        add_vector(uniforms, name + "ambient", GL_FLOAT_VEC4, material.ambient);
        add_vector(uniforms, name + "diffuse", GL_FLOAT_VEC4, material.diffuse);
        add_vector(uniforms, name + "specular", GL_FLOAT_VEC4, material.specular);
        add_vector(uniforms, name + "shininess", GL_FLOAT, &material.shininess);
    }
    uniforms.push_back({POINT_SIZE, GL_FLOAT, [](GLfloat *value) {
                            *value = layer.program_point_size ? 0 : point_side();
                        }});
    uniforms.push_back({POINT_VIEWPORT, GL_FLOAT_VEC4, [](GLfloat *value) {
                            for (int i = 0; i < 4; ++i)
                                value[i] = layer.drawing_points ? (GLfloat)layer.viewport[i] : 0;
                        }});
    add_vector(uniforms, "ff_LightModel.ambient", GL_FLOAT_VEC4, layer.light_model_ambient);
    add_vector(uniforms, "ff_Fog.color", GL_FLOAT_VEC4, layer.fog_colour);
    add_vector(uniforms, "ff_Fog.density", GL_FLOAT, &layer.fog_density);
    add_vector(uniforms, "ff_Fog.start", GL_FLOAT, &layer.fog_start);
    add_vector(uniforms, "ff_Fog.end", GL_FLOAT, &layer.fog_end);
    uniforms.push_back({"ff_Fog.scale", GL_FLOAT, [](GLfloat *value) {
                            *value = 1 / (layer.fog_end - layer.fog_start);
                        }});
    return uniforms;
}

} // namespace

translation translated(const std::string &source, GLenum type)
{
    rewriting pass = {source, type};
    pass.run();
    if (pass.version != 110 && pass.version != 120)
        return {source, {}};
    std::string prelude =
        type == GL_VERTEX_SHADER ? vertex_prelude() : fragment_prelude(pass.seen);
    translation made = {"#version 300 es\n" + prelude + "#line 1\n" + pass.made.text,
                        pass.made.attributes};
    if (type == GL_VERTEX_SHADER)
        made.text += vertex_epilogue(pass.seen);
    return made;
}

std::string es_name_of(const std::string &name)
{
    return each_word(name, [](const std::string &word) {
        return TAKEN_WORDS.count(word) ? TAKEN_PREFIX + word : word;
    });
}

bool layer_own(const std::string &es_name)
{
    return es_name == PLACEMENT || es_name == POINT_SIZE || es_name == POINT_VIEWPORT;
}

std::string program_name_of(const std::string &es_name)
{
    if (!es_name.compare(0, 3, "ff_"))
        return "gl_" + es_name.substr(3);
    return each_word(es_name, [](const std::string &word) {
        std::string taken = word.substr(std::min(word.size(), strlen(TAKEN_PREFIX)));
        return !word.compare(0, strlen(TAKEN_PREFIX), TAKEN_PREFIX) && TAKEN_WORDS.count(taken)
                   ? taken
                   : word;
    });
}

const std::vector<state_uniform> &state_uniforms()
{
    static const std::vector<state_uniform> uniforms = made_state_uniforms();
    return uniforms;
}

} // namespace fixed_function
