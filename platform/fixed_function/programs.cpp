/* The shader programs: one for each state that changes the shader's code, made when first
   drawn with and kept, its values given as uniforms at each draw. */
#include "fixed_function.h"
#include "layer.h"

#include <stdint.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <type_traits>
#include <unordered_map>

namespace fixed_function {

namespace {

/* A texture unit's part of the key. A unit that is off or incomplete is all zero; one whose
   environment names a unit that is so keeps its texel for others but passes the colour through
   (environment 0). Combine's fields are zero for the other environments. */
struct unit_key {
    unsigned sampled;
    GLenum base_format, environment;
    GLenum functions[2], sources[2][3], operands[2][3]; /* RGB, alpha */
    GLenum texgen[4]; /* each coordinate's mode, 0 when not generated */

    bool operator==(const unit_key &) const = default;
};

/* What decides the code. Fields of what is off stay zero, so that states that draw alike
   share a program. Flags are unsigned so that the key has no padding and hashes by its bytes. */
struct program_key {
    unit_key units[UNITS];
    GLenum alpha_function; /* GL_ALWAYS when the test is off */
    unsigned flat;
    unsigned lighting, two_side, local_viewer, separate_specular, normalize;
    unsigned lights;         /* two bits a light (light_kind) */
    unsigned colour_tracked; /* four bits a face, front's lowest: the components (component) */
    unsigned fog;            /* 0 when off, else 1 + the mode's index in FOG_MODES */
    unsigned clip_planes;    /* a bit a user's clip plane that is enabled */

    bool operator==(const program_key &) const = default;

    bool texgen(bool normal_only) const
    {
        for (const unit_key &unit : units)
            for (GLenum mode : unit.texgen)
                if (mode && (!normal_only || (mode != GL_OBJECT_LINEAR && mode != GL_EYE_LINEAR)))
                    return true;
        return false;
    }
};
static_assert(std::has_unique_object_representations_v<program_key>);

struct key_hash {
    size_t operator()(const program_key &key) const
    {
        uint64_t hash = 14695981039346656037u; /* FNV-1a */
        for (size_t i = 0; i < sizeof key; ++i)
            hash = (hash ^ ((const unsigned char *)&key)[i]) * 1099511628211u;
        return (size_t)hash;
    }
};

enum light_kind { LIGHT_OFF, DIRECTIONAL, POSITIONAL, SPOT };

/* A material's components, in the order of its uniforms. */
enum component { AMBIENT, DIFFUSE, SPECULAR, EMISSION, COMPONENTS };

const GLenum FOG_MODES[] = {GL_LINEAR, GL_EXP, GL_EXP2};

/* The uniforms of lighting: each light as LIGHT_VECTORS vectors, each face's material as
   MATERIAL_VECTORS. */
const int LIGHT_VECTORS = 7, MATERIAL_VECTORS = COMPONENTS + 1;

struct program {
    GLuint id;
    GLint transform, texture_transforms, texgen_planes, environment_colours, combine_scales;
    GLint alpha_reference;
    GLint modelview, normal_matrix, lights, materials, light_model_ambient, fog_colour, fog;
    GLint point_size, clip_planes;
};

std::unordered_map<program_key, program, key_hash> programs;

/* The components that glColorMaterial's mode takes from the colour, as bits of component. */
unsigned tracked_components(GLenum mode)
{
    switch (mode) {
    case GL_AMBIENT: return 1 << AMBIENT;
    case GL_DIFFUSE: return 1 << DIFFUSE;
    case GL_SPECULAR: return 1 << SPECULAR;
    case GL_EMISSION: return 1 << EMISSION;
    }
    return 1 << AMBIENT | 1 << DIFFUSE;
}

int arguments_of(GLenum function)
{
    return function == GL_REPLACE ? 1 : function == GL_INTERPOLATE ? 3 : 2;
}

void key_units(program_key &key)
{
    for (int i = 0; i < UNITS; ++i) {
        const texture_unit &unit = layer.units[i];
        GLuint texture;
        if (sampled_texture(unit, &texture)) {
            key.units[i].sampled = 1;
            key.units[i].base_format = layer.textures[texture].base_format;
            for (int c = 0; c < 4; ++c)
                key.units[i].texgen[c] = unit.texgen[c].enabled ? unit.texgen[c].mode : 0;
        }
    }
    for (int i = 0; i < UNITS; ++i) {
        const texture_unit &unit = layer.units[i];
        unit_key &made = key.units[i];
        if (!made.sampled)
            continue;
        made.environment = unit.environment_mode;
        if (unit.environment_mode != GL_COMBINE)
            continue;
        /* DOT3_RGBA writes alpha too, leaving the alpha function out. */
        int parts = unit.combine[0].function == GL_DOT3_RGBA ? 1 : 2;
        for (int part = 0; part < parts; ++part) {
            const combine_record &combine = unit.combine[part];
            made.functions[part] = combine.function;
            for (int a = 0; a < arguments_of(combine.function); ++a) {
                GLenum source = combine.sources[a];
                made.sources[part][a] = source;
                made.operands[part][a] = combine.operands[a];
            }
        }
    }
}

program_key key_of_state()
{
    program_key key = {};
    key_units(key);
    key.alpha_function = layer.alpha_test ? layer.alpha_function : GL_ALWAYS;
    key.flat = layer.flat;
    if (layer.lighting) {
        key.lighting = true;
        key.two_side = layer.two_side;
        key.local_viewer = layer.local_viewer;
        key.separate_specular = layer.separate_specular;
        key.normalize = layer.normalize;
        for (int i = 0; i < LIGHTS; ++i) {
            const light_record &light = layer.lights[i];
            light_kind kind = !layer.light_enabled[i]       ? LIGHT_OFF
                              : light.position[3] == 0      ? DIRECTIONAL
                              : light.spot_cutoff == 180    ? POSITIONAL
                                                            : SPOT;
            key.lights |= kind << 2 * i;
        }
        if (layer.colour_material) {
            unsigned tracked = tracked_components(layer.colour_material_mode);
            GLenum face = layer.colour_material_face;
            key.colour_tracked =
                (face != GL_BACK ? tracked : 0) | (face != GL_FRONT ? tracked << 4 : 0);
        }
    }
    for (unsigned i = 0; layer.fog && i < 3; ++i)
        if (layer.fog_mode == FOG_MODES[i])
            key.fog = i + 1;
    for (int i = 0; i < CLIP_PLANES; ++i)
        key.clip_planes |= (unsigned)layer.clip_plane_enabled[i] << i;
    return key;
}

/* GLSL that lights the vertex for one face: its colour before interpolation, clamped, into
   `primary` and, with a separate specular colour, its specular part into `secondary`. The
   normal is `n`, the eye position `eye`; a material component that follows the colour is
   read from `colour`. */
std::string lighting_of(const program_key &key, int face, const char *primary,
                        const char *secondary)
{
    auto number = [](int n) { return std::to_string(n); };
    std::string m[COMPONENTS];
    for (int c = 0; c < COMPONENTS; ++c)
        m[c] = key.colour_tracked >> (4 * face + c) & 1
                   ? "colour"
                   : "materials[" + number(face * MATERIAL_VECTORS + c) + "]";
    std::string shininess = "materials[" + number(face * MATERIAL_VECTORS + COMPONENTS) + "].x";
    std::string text = "    {\n"
                       "        vec3 sum = " + m[EMISSION] + ".rgb + " + m[AMBIENT] +
                       ".rgb * light_model_ambient.rgb;\n"
                       "        vec3 highlight = vec3(0.0);\n";
    for (int i = 0; i < LIGHTS; ++i) {
        unsigned kind = key.lights >> 2 * i & 3;
        if (kind == LIGHT_OFF)
            continue;
        auto light = [&](int vector) {
            return "lights[" + number(i * LIGHT_VECTORS + vector) + "]";
        };
        text += "        {\n"
                "            float attenuation = 1.0;\n";
        if (kind == DIRECTIONAL) {
            text += "            vec3 vp = normalize(" + light(3) + ".xyz);\n";
        } else {
            text += "            vec3 vp = " + light(3) + ".xyz / " + light(3) + ".w - eye;\n"
                    "            float d = length(vp);\n"
                    "            vp /= d;\n"
                    "            attenuation = 1.0 / dot(" + light(6) +
                    ".xyz, vec3(1.0, d, d * d));\n";
        }
        if (kind == SPOT)
            text += "            float spot = dot(-vp, normalize(" + light(4) + ".xyz));\n"
                    "            attenuation *= spot > " + light(5) + ".y ? pow(spot, " + light(5) +
                    ".x) : 0.0;\n";
        text += "            float nl = dot(n, vp);\n"
                "            sum += attenuation * (" + m[AMBIENT] + ".rgb * " + light(0) +
                ".rgb + max(nl, 0.0) * " + m[DIFFUSE] + ".rgb * " + light(1) + ".rgb);\n"
                "            if (nl > 0.0) {\n"
                "                float nh = max(dot(n, normalize(vp + viewer)), 0.0);\n"
                /* NOTE: GLSL leaves pow(0, 0) undefined, where OpenGL's shininess 0 lights
                   fully. */
                "                float power = " + shininess + " == 0.0 ? 1.0 : pow(nh, " +
                shininess + ");\n"
                "                highlight += attenuation * power * " + m[SPECULAR] + ".rgb * " +
                light(2) + ".rgb;\n"
                "            }\n"
                "        }\n";
    }
    std::string alpha = m[DIFFUSE] + ".a";
    if (key.separate_specular)
        text += std::string("        ") + primary + " = clamp(vec4(sum, " + alpha +
                "), 0.0, 1.0);\n"
                "        " + secondary + " = vec4(clamp(highlight, 0.0, 1.0), 0.0);\n";
    else
        text += std::string("        ") + primary + " = clamp(vec4(sum + highlight, " + alpha +
                "), 0.0, 1.0);\n";
    return text + "    }\n";
}

/* The colour after the texture environment, from the fragment's colour f, the texel t and the
   environment's colour c, for the texture's base format: a format without colour leaves the
   fragment's colour, one without alpha its alpha. */
std::string environment_of(const unit_key &unit)
{
    GLenum base = unit.base_format;
    bool colour = base != GL_ALPHA;
    bool alpha = base == GL_ALPHA || base == GL_LUMINANCE_ALPHA || base == GL_RGBA || base == GL_INTENSITY;
    std::string rgb = "f.rgb", a = "f.a";
    switch (unit.environment) {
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

/* GL_COMBINE's colour, from the same f, t and c, the primary colour `primary`, each unit's
   texel tn and the scales `scales` (RGB's, alpha's). Each part is clamped after its scale. */
std::string combine_of(const unit_key &unit)
{
    auto argument = [&](int part, int a) {
        GLenum source = unit.sources[part][a];
        std::string from = source == GL_TEXTURE          ? "t"
                           : source == GL_CONSTANT       ? "c"
                           : source == GL_PRIMARY_COLOR  ? "primary"
                           : source == GL_PREVIOUS       ? "f"
                                                         : "t" + std::to_string(source - GL_TEXTURE0);
        switch (unit.operands[part][a]) {
        case GL_SRC_COLOR: return from + ".rgb";
        case GL_ONE_MINUS_SRC_COLOR: return "(1.0 - " + from + ".rgb)";
        case GL_SRC_ALPHA: return part ? from + ".a" : "vec3(" + from + ".a)";
        }
        return part ? "(1.0 - " + from + ".a)" : "vec3(1.0 - " + from + ".a)";
    };
    auto function = [&](int part) -> std::string {
        std::string a0 = argument(part, 0);
        if (unit.functions[part] == GL_REPLACE)
            return a0;
        std::string a1 = argument(part, 1);
        switch (unit.functions[part]) {
        case GL_MODULATE: return a0 + " * " + a1;
        case GL_ADD: return a0 + " + " + a1;
        case GL_ADD_SIGNED: return a0 + " + " + a1 + " - 0.5";
        case GL_INTERPOLATE: return "mix(" + a1 + ", " + a0 + ", " + argument(part, 2) + ")";
        case GL_SUBTRACT: return a0 + " - " + a1;
        }
        return "4.0 * dot(" + a0 + " - 0.5, " + a1 + " - 0.5)";
    };
    std::string rgb = function(0);
    if (unit.functions[0] == GL_DOT3_RGB)
        rgb = "vec3(" + rgb + ")";
    if (unit.functions[0] == GL_DOT3_RGBA)
        return "clamp(vec4(" + rgb + ") * scales.xxxy, 0.0, 1.0)";
    return "clamp(vec4(" + rgb + ", " + function(1) + ") * scales.xxxy, 0.0, 1.0)";
}

const char *comparison_of(GLenum function)
{
    static const char *const comparisons[] = {"false", "a < r", "a == r", "a <= r",
                                              "a > r", "a != r", "a >= r", "true"};
    return comparisons[function - GL_NEVER];
}

/* The colours that the vertex shader gives, each flat or smooth alike: the front's, then with
   two-sided lighting the back's, then the specular parts of those when they are separate. */
std::string colour_outputs(const program_key &key, const char *direction)
{
    std::string qualifier = std::string(key.flat ? "flat " : "") + direction + " vec4 ";
    std::string text = qualifier + "colour_v;\n";
    if (key.two_side)
        text += qualifier + "back_colour_v;\n";
    if (key.separate_specular)
        text += qualifier + "specular_v;\n";
    if (key.separate_specular && key.two_side)
        text += qualifier + "back_specular_v;\n";
    return text;
}

/* What the vertex shader gives for rasterisation: the eye coordinates' distance to each user's
   clip plane that is enabled, by which fragments are clipped, and with two-sided lighting the
   face that the layer found for its own primitives (rasterisation.cpp). */
std::string rasterisation_outputs(const program_key &key, const char *direction)
{
    std::string text;
    for (int i = 0; i < CLIP_PLANES; ++i)
        if (key.clip_planes >> i & 1)
            text += std::string(direction) + " float clip_distance" + std::to_string(i) + ";\n";
    if (key.two_side)
        text += std::string("flat ") + direction + " float facing_v;\n";
    return text;
}

/* GLSL that gives unit i's coordinates to the fragment shader: generated where the unit
   generates them, then through its texture matrix. The planes of coordinate c are at
   texgen_planes[8i + 2c] (object) and [8i + 2c + 1] (eye). */
std::string coordinates_of(const unit_key &unit, int i)
{
    std::string n = std::to_string(i);
    std::string text = "    {\n"
                       "        vec4 c = texture_coordinates" + n + ";\n";
    for (int c = 0; c < 4; ++c) {
        std::string plane = "texgen_planes[" + std::to_string(8 * i + 2 * c);
        std::string to = "        c[" + std::to_string(c) + "] = ";
        switch (unit.texgen[c]) {
        case GL_OBJECT_LINEAR: text += to + "dot(position, " + plane + "]);\n"; break;
        case GL_EYE_LINEAR: text += to + "dot(eye_position, " + plane + " + 1]);\n"; break;
        case GL_SPHERE_MAP: text += to + "sphere[" + std::to_string(c) + "];\n"; break;
        case GL_REFLECTION_MAP: text += to + "reflection[" + std::to_string(c) + "];\n"; break;
        case GL_NORMAL_MAP: text += to + "n[" + std::to_string(c) + "];\n"; break;
        }
    }
    return text + "        texture_v" + n + " = texture_transforms[" + n + "] * c;\n"
                  "    }\n";
}

std::string vertex_shader(const program_key &key)
{
    std::string text = "#version 300 es\n"
                       "layout(location = 0) in vec4 position;\n"
                       "layout(location = 1) in vec4 colour;\n"
                       "layout(location = 2) in vec3 normal;\n"
                       "layout(location = " + std::to_string(3 + UNITS) + ") in vec4 placement;\n";
    for (int i = 0; i < UNITS; ++i)
        if (key.units[i].sampled)
            text += "layout(location = " + std::to_string(3 + i) + ") in vec4 texture_coordinates" +
                    std::to_string(i) + ";\n"
                    "out vec4 texture_v" + std::to_string(i) + ";\n";
    text += "uniform mat4 transform, modelview, normal_matrix;\n"
            "uniform mat4 texture_transforms[" + std::to_string(UNITS) + "];\n"
            "uniform vec4 texgen_planes[" + std::to_string(8 * UNITS) + "];\n"
            "uniform vec4 lights[" + std::to_string(LIGHTS * LIGHT_VECTORS) + "];\n"
            "uniform vec4 materials[" + std::to_string(2 * MATERIAL_VECTORS) + "];\n"
            "uniform vec4 light_model_ambient;\n"
            "uniform float point_size;\n"
            "uniform vec4 clip_planes[" + std::to_string(CLIP_PLANES) + "];\n" +
            colour_outputs(key, "out") + rasterisation_outputs(key, "out") +
            (key.fog ? "out float fog_v;\n" : "") +
            "void main() {\n"
            "    gl_Position = transform * position;\n"
            "    gl_Position.xyz += placement.xyz * gl_Position.w;\n"
            "    gl_PointSize = point_size;\n"
            "    vec4 eye_position = modelview * position;\n"
            "    vec3 eye = eye_position.xyz;\n";
    if (key.fog)
        text += "    fog_v = abs(eye.z);\n";
    for (int i = 0; i < CLIP_PLANES; ++i)
        if (key.clip_planes >> i & 1)
            text += "    clip_distance" + std::to_string(i) + " = dot(eye_position, clip_planes[" +
                    std::to_string(i) + "]);\n";
    if (key.two_side)
        text += "    facing_v = placement.w;\n";
    if (key.lighting || key.texgen(true))
        text += std::string("    vec3 n = mat3(normal_matrix) * normal;\n") +
                (key.normalize ? "    n = normalize(n);\n" : "");
    /* The eye's direction reflected in the normal, and the sphere map's coordinates of it. */
    if (key.texgen(true))
        text += "    vec3 reflection = reflect(normalize(eye), n);\n"
                "    vec2 sphere = reflection.xy / (2.0 * length(reflection + vec3(0.0, 0.0, 1.0))) + 0.5;\n";
    for (int i = 0; i < UNITS; ++i)
        if (key.units[i].sampled)
            text += coordinates_of(key.units[i], i);
    if (!key.lighting)
        return text + "    colour_v = clamp(colour, 0.0, 1.0);\n}\n";
    text += std::string(key.local_viewer ? "    vec3 viewer = normalize(-eye);\n"
                                         : "    vec3 viewer = vec3(0.0, 0.0, 1.0);\n");
    text += lighting_of(key, 0, "colour_v", "specular_v");
    if (key.two_side)
        text += "    n = -n;\n" + lighting_of(key, 1, "back_colour_v", "back_specular_v");
    return text + "}\n";
}

std::string fragment_shader(const program_key &key)
{
    std::string text = "#version 300 es\n"
                       "precision highp float;\n" +
                       colour_outputs(key, "in") + rasterisation_outputs(key, "in") +
                       (key.fog ? "in float fog_v;\n" : "") +
                       "uniform vec4 environment_colours[" + std::to_string(UNITS) + "];\n"
                       "uniform vec4 combine_scales[" + std::to_string(UNITS) + "];\n"
                       "uniform float alpha_reference;\n"
                       "uniform vec4 fog_colour, fog;\n"
                       "out vec4 fragment;\n";
    for (int i = 0; i < UNITS; ++i)
        if (key.units[i].sampled)
            text += "in vec4 texture_v" + std::to_string(i) + ";\n"
                    "uniform sampler2D unit" + std::to_string(i) + ";\n";
    text += "void main() {\n";
    for (int i = 0; i < CLIP_PLANES; ++i)
        if (key.clip_planes >> i & 1)
            text += "    if (clip_distance" + std::to_string(i) + " < 0.0) discard;\n";
    /* ES's lines and points all face front, and the layer's wide lines are triangles of either
       winding: the layer gives their face. */
    text += key.two_side ? "    bool front = facing_v == 0.0 ? gl_FrontFacing : facing_v > 0.0;\n"
                           "    vec4 f = front ? colour_v : back_colour_v;\n"
                         : "    vec4 f = colour_v;\n";
    text += "    vec4 primary = f;\n";
    /* A combiner that reads a unit sampling nothing reads black, as desktop Mesa's does. */
    for (int i = 0; i < UNITS; ++i) {
        std::string n = std::to_string(i);
        /* NOTE: textureProj, not a divide of our own, which SwiftShader samples slower. */
        text += "    vec4 t" + n + " = " +
                (key.units[i].sampled ? "textureProj(unit" + n + ", texture_v" + n + ".stq)"
                                      : std::string("vec4(0.0)")) + ";\n";
    }
    /* Each unit's "f" is the colour that the units before it left. Only GL_ADD and the
       combiners leave [0, 1]: the others mix and multiply values inside it. */
    for (int i = 0; i < UNITS; ++i) {
        const unit_key &unit = key.units[i];
        if (!unit.environment)
            continue;
        std::string n = std::to_string(i);
        text += "    {\n"
                "        vec4 t = t" + n + ", c = environment_colours[" + n + "], scales = combine_scales[" + n + "];\n"
                "        f = " + (unit.environment == GL_COMBINE ? combine_of(unit)
                                  : unit.environment == GL_ADD ? "clamp(" + environment_of(unit) + ", 0.0, 1.0)"
                                                               : environment_of(unit)) + ";\n"
                "    }\n";
    }
    if (key.separate_specular)
        text += std::string("    f.rgb = min(f.rgb + (") +
                (key.two_side ? "front ? specular_v : back_specular_v" : "specular_v") +
                ").rgb, 1.0);\n";
    /* The fog's uniform holds its density, start and end. */
    static const char *const factors[] = {"(fog.z - fog_v) / (fog.z - fog.y)",
                                          "exp(-fog.x * fog_v)",
                                          "exp(-(fog.x * fog_v) * (fog.x * fog_v))"};
    if (key.fog)
        text += std::string("    f.rgb = mix(fog_colour.rgb, f.rgb, clamp(") +
                factors[key.fog - 1] + ", 0.0, 1.0));\n";
    if (key.alpha_function != GL_ALWAYS)
        text += std::string(ALPHA_TEST_OPERANDS) +
                "    if (!(" + comparison_of(key.alpha_function) + ")) discard;\n";
    return text + "    fragment = f;\n}\n";
}

program make_program(const program_key &key)
{
    program made = {};
    made.id = linked_program(vertex_shader(key), fragment_shader(key));
    made.transform = es::GetUniformLocation(made.id, "transform");
    made.texture_transforms = es::GetUniformLocation(made.id, "texture_transforms");
    made.texgen_planes = es::GetUniformLocation(made.id, "texgen_planes");
    made.environment_colours = es::GetUniformLocation(made.id, "environment_colours");
    made.combine_scales = es::GetUniformLocation(made.id, "combine_scales");
    /* Each unit's sampler reads ES's unit of that number, which holds the unit's texture. */
    use_es_program(made.id);
    for (int i = 0; i < UNITS; ++i)
        es::Uniform1i(es::GetUniformLocation(made.id, ("unit" + std::to_string(i)).c_str()), i);
    made.alpha_reference = es::GetUniformLocation(made.id, "alpha_reference");
    made.modelview = es::GetUniformLocation(made.id, "modelview");
    made.normal_matrix = es::GetUniformLocation(made.id, "normal_matrix");
    made.lights = es::GetUniformLocation(made.id, "lights");
    made.materials = es::GetUniformLocation(made.id, "materials");
    made.light_model_ambient = es::GetUniformLocation(made.id, "light_model_ambient");
    made.fog_colour = es::GetUniformLocation(made.id, "fog_colour");
    made.fog = es::GetUniformLocation(made.id, "fog");
    made.point_size = es::GetUniformLocation(made.id, "point_size");
    made.clip_planes = es::GetUniformLocation(made.id, "clip_planes");
    return made;
}

} // namespace

/* Its cofactors over its determinant. */
matrix normal_matrix_of(const matrix &m)
{
    auto at = [&](int row, int column) { return (double)m[column * 4 + row]; };
    double cofactors[3][3];
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            int r1 = (row + 1) % 3, r2 = (row + 2) % 3;
            int c1 = (column + 1) % 3, c2 = (column + 2) % 3;
            cofactors[row][column] = at(r1, c1) * at(r2, c2) - at(r1, c2) * at(r2, c1);
        }
    double determinant =
        at(0, 0) * cofactors[0][0] + at(0, 1) * cofactors[0][1] + at(0, 2) * cofactors[0][2];
    matrix result = {};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            result[column * 4 + row] =
                determinant == 0 ? 0 : (GLfloat)(cofactors[row][column] / determinant);
    result[15] = 1;
    return result;
}

namespace {

void give_lighting(const program &chosen)
{
    GLfloat lights[LIGHTS][LIGHT_VECTORS][4] = {};
    for (int i = 0; i < LIGHTS; ++i) {
        const light_record &light = layer.lights[i];
        GLfloat(&to)[LIGHT_VECTORS][4] = lights[i];
        memcpy(to[0], light.ambient, sizeof to[0]);
        memcpy(to[1], light.diffuse, sizeof to[1]);
        memcpy(to[2], light.specular, sizeof to[2]);
        memcpy(to[3], light.position, sizeof to[3]);
        memcpy(to[4], light.spot_direction, sizeof light.spot_direction);
        to[5][0] = light.spot_exponent;
        to[5][1] = cosf(light.spot_cutoff * (GLfloat)M_PI / 180);
        memcpy(to[6], light.attenuation, sizeof light.attenuation);
    }
    es::Uniform4fv(chosen.lights, LIGHTS * LIGHT_VECTORS, &lights[0][0][0]);
    GLfloat materials[2][MATERIAL_VECTORS][4] = {};
    for (int face = 0; face < 2; ++face) {
        const material_record &material = layer.materials[face];
        GLfloat(&to)[MATERIAL_VECTORS][4] = materials[face];
        memcpy(to[AMBIENT], material.ambient, sizeof to[0]);
        memcpy(to[DIFFUSE], material.diffuse, sizeof to[0]);
        memcpy(to[SPECULAR], material.specular, sizeof to[0]);
        memcpy(to[EMISSION], material.emission, sizeof to[0]);
        to[COMPONENTS][0] = material.shininess;
    }
    es::Uniform4fv(chosen.materials, 2 * MATERIAL_VECTORS, &materials[0][0][0]);
    es::Uniform4fv(chosen.light_model_ambient, 1, layer.light_model_ambient);
}

} // namespace

/* NOTE: the layer writes every shader itself: one that does not link is the layer's fault,
   said on standard error with ES's log. */
GLuint linked_program(const std::string &vertex, const std::string &fragment)
{
    GLuint program = es::CreateProgram();
    const std::string *texts[] = {&vertex, &fragment};
    const GLenum types[] = {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER};
    for (int i = 0; i < 2; ++i) {
        GLuint shader = es::CreateShader(types[i]);
        const GLchar *source = texts[i]->c_str();
        es::ShaderSource(shader, 1, &source, nullptr);
        es::CompileShader(shader);
        es::AttachShader(program, shader);
        es::DeleteShader(shader);
    }
    es::LinkProgram(program);
    GLint linked = GL_FALSE;
    es::GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = "";
        es::GetProgramInfoLog(program, sizeof log, nullptr, log);
        fprintf(stderr, "fixed function: a program did not link: %s\n", log);
    }
    return program;
}

/* ES's current program is kept, so that the layer's draws and the program's uniform calls,
   which need its GLSL program current, switch it only when it changes. */
void use_es_program(GLuint program)
{
    if (layer.es_program == program)
        return;
    es::UseProgram(program);
    layer.es_program = program;
}

void use_program()
{
    if (layer.glsl_in_use)
        return use_glsl_program();
    program_key key = key_of_state();
    auto found = programs.find(key);
    if (found == programs.end())
        found = programs.emplace(key, make_program(key)).first;
    const program &chosen = found->second;
    use_es_program(chosen.id);
    matrix transform = multiply(layer.stacks[PROJECTION].back(), layer.stacks[MODELVIEW].back());
    es::UniformMatrix4fv(chosen.transform, 1, GL_FALSE, transform.data());
    GLfloat texture_transforms[UNITS][16], colours[UNITS][4], scales[UNITS][4] = {};
    for (int i = 0; i < UNITS; ++i) {
        const texture_unit &unit = layer.units[i];
        memcpy(texture_transforms[i], layer.stacks[TEXTURE + i].back().data(), sizeof texture_transforms[i]);
        memcpy(colours[i], unit.environment_colour, sizeof colours[i]);
        scales[i][0] = unit.combine[0].scale;
        scales[i][1] = unit.combine[1].scale;
    }
    es::UniformMatrix4fv(chosen.texture_transforms, UNITS, GL_FALSE, &texture_transforms[0][0]);
    es::Uniform4fv(chosen.environment_colours, UNITS, &colours[0][0]);
    es::Uniform4fv(chosen.combine_scales, UNITS, &scales[0][0]);
    if (key.texgen(false)) {
        GLfloat planes[UNITS][4][2][4];
        for (int i = 0; i < UNITS; ++i)
            for (int c = 0; c < 4; ++c) {
                memcpy(planes[i][c][0], layer.units[i].texgen[c].object_plane, sizeof planes[i][c][0]);
                memcpy(planes[i][c][1], layer.units[i].texgen[c].eye_plane, sizeof planes[i][c][1]);
            }
        es::Uniform4fv(chosen.texgen_planes, 8 * UNITS, &planes[0][0][0][0]);
    }
    es::Uniform1f(chosen.alpha_reference, layer.alpha_reference);
    es::Uniform1f(chosen.point_size, point_side());
    if (key.clip_planes)
        es::Uniform4fv(chosen.clip_planes, CLIP_PLANES, &layer.clip_planes[0][0]);
    if (key.lighting || key.fog || key.texgen(false) || key.clip_planes)
        es::UniformMatrix4fv(chosen.modelview, 1, GL_FALSE, layer.stacks[MODELVIEW].back().data());
    if (key.lighting || key.texgen(true))
        es::UniformMatrix4fv(chosen.normal_matrix, 1, GL_FALSE,
                             normal_matrix_of(layer.stacks[MODELVIEW].back()).data());
    if (key.lighting)
        give_lighting(chosen);
    if (key.fog) {
        const GLfloat fog[4] = {layer.fog_density, layer.fog_start, layer.fog_end, 0};
        es::Uniform4fv(chosen.fog_colour, 1, layer.fog_colour);
        es::Uniform4fv(chosen.fog, 1, fog);
    }
}

void draw(GLenum mode, const std::vector<vertex> &vertices, const std::vector<GLuint> &indices)
{
    use_program();
    es::BindVertexArray(layer.vertex_array);
    give_attributes(vertices);
    es::BufferData(GL_ARRAY_BUFFER, (GLsizeiptr)(vertices.size() * sizeof(vertex)),
                   vertices.data(), GL_STREAM_DRAW);
    es::BufferData(GL_ELEMENT_ARRAY_BUFFER, (GLsizeiptr)(indices.size() * sizeof(GLuint)),
                   indices.data(), GL_STREAM_DRAW);
    /* A GLSL program's samplers read the units' 2D bindings, whatever the units enable. */
    bool fixed = !layer.glsl_in_use;
    if (fixed)
        bind_one_d_textures(true);
    es::DrawElements(mode, (GLsizei)indices.size(), GL_UNSIGNED_INT, nullptr);
    if (fixed)
        bind_one_d_textures(false);
}

void forget_programs()
{
    programs.clear();
}

} // namespace fixed_function
