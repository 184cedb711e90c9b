/* A fixed-function OpenGL 1.x of our own, over OpenGL ES 3.0 (WebGL 2 on the page).

   Windows programs draw with OpenGL 1.x: immediate mode, matrix stacks, texture environments,
   the alpha test. WebGL has none of it. This layer keeps that state itself, turns each batch of
   vertices into one draw of ES buffers, and draws it with a shader program made for the state
   that changes the shader's code (each texture unit's environment or combiner, its texture's
   base format and its coordinate generation, the alpha test, flat shading, which lights are on and of what kind, colour material, the fog's
   mode, which clip planes are on), cached by that key; values (matrices, colours, references)
   are uniforms.

   Display lists keep each call that OpenGL compiles as it was made, the data of its pointers,
   pixels and arrays copied, and replay it; the calls that OpenGL runs at once run at once
   inside glNewList too. The attribute stacks save whole what the layer keeps, the state it
   shadows of ES's with it, and glPopAttrib gives ES back its part.

       fixed_function::start(get_proc_address);   // an ES 3.0 context current
       fixed_function::Begin(GL_TRIANGLES);
       fixed_function::Color3f(1, 0, 0);
       fixed_function::Vertex2f(0, 0);
       ...
       fixed_function::End();                     // one DrawElements

   A program's own GLSL 1.10 and 1.20 shaders (OpenGL 2.0's calls) are compiled as GLSL ES 3.00
   with the fixed-function built-ins mapped onto the layer's state (shaders.cpp says how); while
   a program is in use, the layer draws with it in place of its own.

   The calls are OpenGL's, under their names without the gl prefix (calls.h lists them); each
   does what desktop OpenGL's does, errors included (glGetError), within what the layer covers.
   What it leaves out sets GL_INVALID_ENUM, as desktop OpenGL does for a mode it lacks. The
   layer has one context: the one current at start(). */
#ifndef FIXED_FUNCTION_H
#define FIXED_FUNCTION_H

#include <GL/gl.h>

#include "calls.h"

namespace fixed_function {

/* Loads the ES entry points through get_proc_address and makes the layer's buffers; false
   when the context lacks an entry point. Call once, with the ES 3.0 context current. */
bool start(void *(*get_proc_address)(const char *name));

/* The layer's call of an OpenGL name, as wglGetProcAddress answers it: "glActiveTexture", also
   under its extension's name "glActiveTextureARB"; null for a name the layer lacks. */
void (*entry_point(const char *name))(void);

#define FIXED_FUNCTION_DECLARE(type, name, parameters, arguments) type APIENTRY name parameters;
FIXED_FUNCTION_CALLS(FIXED_FUNCTION_DECLARE)
#undef FIXED_FUNCTION_DECLARE

namespace glu {
#define FIXED_FUNCTION_DECLARE(type, name, parameters, arguments) type APIENTRY name parameters;
FIXED_FUNCTION_GLU_CALLS(FIXED_FUNCTION_DECLARE)
#undef FIXED_FUNCTION_DECLARE
} // namespace glu

} // namespace fixed_function

#endif
