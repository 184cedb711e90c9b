/* Lighting and fog: lights, materials, the light model, colour material and fog, kept as
   OpenGL keeps them; programs.cpp lights each vertex and fogs each fragment from them. */
#include "fixed_function.h"
#include "layer.h"

#include <math.h>
#include <string.h>

#include <algorithm>

namespace fixed_function {

namespace {

// Keeps lighting and fog state in the shared layer: the lights, the two materials, the light
// model, colour material and fog. Each public setter first checks recording(); if it is on, the
// call is wrapped in a closure that replays the same call later, with vector arguments passed
// through parameters_of. Otherwise the setter checks its arguments and writes layer fields. Light
// positions and spot directions are multiplied by the top of the modelview stack when the call is
// made, so later modelview changes do not move them. The scalar setters build a vector and call
// the vector form, and light_parameter and material_parameter copy stored values back out.
void copy4(GLfloat *to, const GLfloat *from) { memcpy(to, from, 4 * sizeof(GLfloat)); }

/* The materials that a face names: front, back or both; none for another name. */
bool faces_of(GLenum face, int *first, int *last)
{
    // Both outputs index layer.materials, 0 for front and 1 for back; on an unknown face they are
    // left untouched and false is returned.
    switch (face) {
    case GL_FRONT: *first = *last = 0; return true;
    case GL_BACK: *first = *last = 1; return true;
    case GL_FRONT_AND_BACK: *first = 0, *last = 1; return true;
    }
    return false;
}

bool colour_material_mode(GLenum mode)
{
    switch (mode) {
    case GL_EMISSION: case GL_AMBIENT: case GL_DIFFUSE: case GL_SPECULAR:
    case GL_AMBIENT_AND_DIFFUSE: return true;
    }
    return false;
}

bool fog_mode(GLenum mode) { return mode == GL_LINEAR || mode == GL_EXP || mode == GL_EXP2; }

} // namespace

// Copies the current colour into the materials that the stored colour material face and mode name;
// with GL_AMBIENT_AND_DIFFUSE both ambient and diffuse take it.
void colour_into_material()
{
    // These defaults stand only if faces_of fails, which a face stored by ColorMaterial never
    // does.
    int first = 0, last = 1;
    faces_of(layer.colour_material_face, &first, &last);
    GLenum mode = layer.colour_material_mode;
    for (int face = first; face <= last; ++face) {
        material_record &material = layer.materials[face];
        if (mode == GL_AMBIENT || mode == GL_AMBIENT_AND_DIFFUSE)
            copy4(material.ambient, layer.current.colour);
        if (mode == GL_DIFFUSE || mode == GL_AMBIENT_AND_DIFFUSE)
            copy4(material.diffuse, layer.current.colour);
        if (mode == GL_SPECULAR)
            copy4(material.specular, layer.current.colour);
        if (mode == GL_EMISSION)
            copy4(material.emission, layer.current.colour);
    }
}

void APIENTRY Lightfv(GLenum which, GLenum name, const GLfloat *values)
{
    // The closure holds what parameters_of gives for this name and replays the call with its data,
    // so the checks below run at replay and not now.
    if (recording())
        return record([=, values = parameters_of(name, values)] {
            Lightfv(which, name, values.data());
        });
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    // Valid lights run from GL_LIGHT0 to GL_LIGHT0 + LIGHTS - 1, so GL_LIGHT0 + LIGHTS itself
    // gives GL_INVALID_ENUM.
    if (which < GL_LIGHT0 || which >= GL_LIGHT0 + LIGHTS)
        return set_error(GL_INVALID_ENUM);
    light_record &light = layer.lights[which - GL_LIGHT0];
    // The matrix is column-major, with column c at indices 4c to 4c+3, so each row sum below is
    // one component of modelview times the vector. Position (0,0,1,0) under the identity stays
    // (0,0,1,0), and w is transformed as well.
    const matrix &modelview = layer.stacks[MODELVIEW].back();
    // Read before the switch, so every name needs at least one value in the array.
    GLfloat value = values[0];
    switch (name) {
    case GL_AMBIENT: copy4(light.ambient, values); return;
    case GL_DIFFUSE: copy4(light.diffuse, values); return;
    case GL_SPECULAR: copy4(light.specular, values); return;
    case GL_POSITION:
        for (int row = 0; row < 4; ++row)
            light.position[row] = modelview[row] * values[0] + modelview[4 + row] * values[1] +
                                  modelview[8 + row] * values[2] + modelview[12 + row] * values[3];
        return;
    case GL_SPOT_DIRECTION:
        // Only the upper 3x3 is used, so a translation in the modelview never moves a spot
        // direction.
        for (int row = 0; row < 3; ++row)
            light.spot_direction[row] = modelview[row] * values[0] +
                                        modelview[4 + row] * values[1] +
                                        modelview[8 + row] * values[2];
        return;
    case GL_SPOT_EXPONENT:
        if (value < 0 || value > 128)
            return set_error(GL_INVALID_VALUE);
        light.spot_exponent = value;
        return;
    case GL_SPOT_CUTOFF:
        // Accepts 0 to 90 or exactly 180; 120 gives GL_INVALID_VALUE and leaves the old cutoff.
        if ((value < 0 || value > 90) && value != 180)
            return set_error(GL_INVALID_VALUE);
        light.spot_cutoff = value;
        return;
    case GL_CONSTANT_ATTENUATION: case GL_LINEAR_ATTENUATION: case GL_QUADRATIC_ATTENUATION:
        if (value < 0)
            return set_error(GL_INVALID_VALUE);
        // Relies on the three attenuation enums being consecutive, giving indices 0, 1 and 2.
        light.attenuation[name - GL_CONSTANT_ATTENUATION] = value;
        return;
    }
    set_error(GL_INVALID_ENUM);
}

/* NOTE: desktop OpenGL takes a vector's name here too, as the vector (value, 0, 0, 0). */
void APIENTRY Lightf(GLenum which, GLenum name, GLfloat value)
{
    if (recording())
        return record([=] { Lightf(which, name, value); });
    // With the identity modelview, Lightf(GL_LIGHT0, GL_POSITION, 5) stores (5,0,0,0), a
    // directional light along x.
    const GLfloat vector[4] = {value, 0, 0, 0};
    Lightfv(which, name, vector);
}

void APIENTRY Lighti(GLenum which, GLenum name, GLint value)
{
    if (recording())
        return record([=] { Lighti(which, name, value); });
    Lightf(which, name, (GLfloat)value);
}

/* Allowed between glBegin and glEnd: a material may change from one vertex to the next. */
void APIENTRY Materialfv(GLenum face, GLenum name, const GLfloat *values)
{
    if (recording())
        return record([=, values = parameters_of(name, values)] {
            Materialfv(face, name, values.data());
        });
    int first, last;
    if (!faces_of(face, &first, &last))
        return set_error(GL_INVALID_ENUM);
    // Checked before the loop, so a bad shininess changes neither face.
    if (name == GL_SHININESS && (values[0] < 0 || values[0] > 128))
        return set_error(GL_INVALID_VALUE);
    for (int i = first; i <= last; ++i) {
        material_record &material = layer.materials[i];
        switch (name) {
        case GL_AMBIENT: copy4(material.ambient, values); break;
        case GL_DIFFUSE: copy4(material.diffuse, values); break;
        case GL_AMBIENT_AND_DIFFUSE:
            copy4(material.ambient, values);
            copy4(material.diffuse, values);
            break;
        case GL_SPECULAR: copy4(material.specular, values); break;
        case GL_EMISSION: copy4(material.emission, values); break;
        case GL_SHININESS: material.shininess = values[0]; break;
        // An unknown name returns on the first face, before any material has been written.
        default: return set_error(GL_INVALID_ENUM);
        }
    }
}

/* A colour's name is taken as glLightf takes one, without an error, as desktop OpenGL does. */
void APIENTRY Materialf(GLenum face, GLenum name, GLfloat value)
{
    if (recording())
        return record([=] { Materialf(face, name, value); });
    // Materialf(GL_FRONT, GL_SHININESS, 50) passes {50,0,0,0}, and only the first element is read
    // for shininess.
    const GLfloat vector[4] = {value, 0, 0, 0};
    Materialfv(face, name, vector);
}

void APIENTRY ColorMaterial(GLenum face, GLenum mode)
{
    if (recording())
        return record([=] { ColorMaterial(face, mode); });
    int first, last;
    // The enum checks come before the glBegin check, so a bad face or mode gives GL_INVALID_ENUM
    // even inside a primitive.
    if (!faces_of(face, &first, &last) || !colour_material_mode(mode))
        return set_error(GL_INVALID_ENUM);
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    layer.colour_material_face = face;
    layer.colour_material_mode = mode;
    // When colour material is on, the materials take the current colour at once, without waiting
    // for the next colour call.
    if (layer.colour_material)
        colour_into_material();
}

void APIENTRY LightModelfv(GLenum name, const GLfloat *values)
{
    if (recording())
        return record([=, values = parameters_of(name, values)] {
            LightModelfv(name, values.data());
        });
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    switch (name) {
    case GL_LIGHT_MODEL_AMBIENT: copy4(layer.light_model_ambient, values); return;
    // Any nonzero value turns these on.
    case GL_LIGHT_MODEL_LOCAL_VIEWER: layer.local_viewer = values[0] != 0; return;
    case GL_LIGHT_MODEL_TWO_SIDE: layer.two_side = values[0] != 0; return;
    case GL_LIGHT_MODEL_COLOR_CONTROL:
        // The float is compared with the enums directly, so only their exact values are accepted.
        if (values[0] == GL_SINGLE_COLOR || values[0] == GL_SEPARATE_SPECULAR_COLOR)
            layer.separate_specular = values[0] == GL_SEPARATE_SPECULAR_COLOR;
        else
            set_error(GL_INVALID_ENUM);
        return;
    }
    set_error(GL_INVALID_ENUM);
}

void APIENTRY LightModeli(GLenum name, GLint value)
{
    if (recording())
        return record([=] { LightModeli(name, value); });
    // The ambient colour needs four values, and a single integer cannot supply them.
    if (name == GL_LIGHT_MODEL_AMBIENT)
        return set_error(GL_INVALID_ENUM);
    GLfloat converted = (GLfloat)value;
    LightModelfv(name, &converted);
}

void APIENTRY Fogfv(GLenum name, const GLfloat *values)
{
    if (recording())
        return record([=, values = parameters_of(name, values)] {
            Fogfv(name, values.data());
        });
    if (layer.inside)
        return set_error(GL_INVALID_OPERATION);
    GLfloat value = values[0];
    switch (name) {
    case GL_FOG_MODE:
        // The mode arrives as a float and is cast back to an enum, so it must hold the enum's
        // exact value.
        if (!fog_mode((GLenum)value))
            return set_error(GL_INVALID_ENUM);
        layer.fog_mode = (GLenum)value;
        return;
    case GL_FOG_DENSITY:
        if (value < 0)
            return set_error(GL_INVALID_VALUE);
        layer.fog_density = value;
        return;
    // Start and end are not checked against each other.
    case GL_FOG_START: layer.fog_start = value; return;
    case GL_FOG_END: layer.fog_end = value; return;
    case GL_FOG_COLOR:
        for (int i = 0; i < 4; ++i)
            layer.fog_colour[i] = fminf(fmaxf(values[i], 0), 1);
        return;
    }
    set_error(GL_INVALID_ENUM);
}

void APIENTRY Fogf(GLenum name, GLfloat value)
{
    if (recording())
        return record([=] { Fogf(name, value); });
    // The colour needs four values, which the single-value form cannot give.
    if (name == GL_FOG_COLOR)
        return set_error(GL_INVALID_ENUM);
    Fogfv(name, &value);
}

void APIENTRY Fogi(GLenum name, GLint value)
{
    if (recording())
        return record([=] { Fogi(name, value); });
    Fogf(name, (GLfloat)value);
}

// Writes four, three or one floats depending on the name, so the caller's buffer must fit the
// name; on false an error has already been set and nothing was written.
bool light_parameter(GLenum which, GLenum name, GLfloat *values)
{
    if (which < GL_LIGHT0 || which >= GL_LIGHT0 + LIGHTS) {
        set_error(GL_INVALID_ENUM);
        return false;
    }
    const light_record &light = layer.lights[which - GL_LIGHT0];
    switch (name) {
    case GL_AMBIENT: copy4(values, light.ambient); return true;
    case GL_DIFFUSE: copy4(values, light.diffuse); return true;
    case GL_SPECULAR: copy4(values, light.specular); return true;
    case GL_POSITION: copy4(values, light.position); return true;
    case GL_SPOT_DIRECTION: std::copy(light.spot_direction, light.spot_direction + 3, values); return true;
    case GL_SPOT_EXPONENT: *values = light.spot_exponent; return true;
    case GL_SPOT_CUTOFF: *values = light.spot_cutoff; return true;
    case GL_CONSTANT_ATTENUATION: *values = light.attenuation[0]; return true;
    case GL_LINEAR_ATTENUATION: *values = light.attenuation[1]; return true;
    case GL_QUADRATIC_ATTENUATION: *values = light.attenuation[2]; return true;
    }
    set_error(GL_INVALID_ENUM);
    return false;
}

/* One face's: GL_FRONT_AND_BACK names two. */
bool material_parameter(GLenum face, GLenum name, GLfloat *values)
{
    if (face != GL_FRONT && face != GL_BACK) {
        set_error(GL_INVALID_ENUM);
        return false;
    }
    // The comparison gives 1 for the back material and 0 for the front.
    const material_record &material = layer.materials[face == GL_BACK];
    switch (name) {
    case GL_AMBIENT: copy4(values, material.ambient); return true;
    case GL_DIFFUSE: copy4(values, material.diffuse); return true;
    case GL_SPECULAR: copy4(values, material.specular); return true;
    case GL_EMISSION: copy4(values, material.emission); return true;
    case GL_SHININESS: *values = material.shininess; return true;
    }
    set_error(GL_INVALID_ENUM);
    return false;
}

} // namespace fixed_function
