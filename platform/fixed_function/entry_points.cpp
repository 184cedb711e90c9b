/* wglGetProcAddress's answers from the layer: each of its calls by its OpenGL name, and by that
   name with the ARB or EXT suffix under which OpenGL 1.x drivers give the calls that later
   versions made core (glActiveTextureARB, glBlendColorEXT, glGenBuffersARB); and
   ARB_shader_objects' calls, which OpenGL 2.0 renamed, or split by the kind of object. */
#include "fixed_function.h"

#include <limits.h>
#include <string.h>

namespace fixed_function {

namespace {

/* ARB_shader_objects names shaders and programs alike as objects: these calls take either. */
void APIENTRY GetObjectParameteriv(GLuint object, GLenum name, GLint *value)
{
    if (name == GL_OBJECT_TYPE_ARB && (IsShader(object) || IsProgram(object)))
        *value = (GLint)(IsShader(object) ? GL_SHADER_OBJECT_ARB : GL_PROGRAM_OBJECT_ARB);
    else
        (IsShader(object) ? GetShaderiv : GetProgramiv)(object, name, value);
}

/* Nothing is written where the integer form writes nothing, for a parameter the object lacks. */
void APIENTRY GetObjectParameterfv(GLuint object, GLenum name, GLfloat *value)
{
    const GLint NONE = INT_MIN;
    GLint kept = NONE;
    GetObjectParameteriv(object, name, &kept);
    if (kept != NONE)
        *value = (GLfloat)kept;
}

void APIENTRY GetInfoLog(GLuint object, GLsizei size, GLsizei *length, GLchar *log)
{
    (IsShader(object) ? GetShaderInfoLog : GetProgramInfoLog)(object, size, length, log);
}

void APIENTRY DeleteObject(GLuint object)
{
    (IsShader(object) ? DeleteShader : DeleteProgram)(object);
}

/* The program in use, the one object that the call can name. */
GLuint APIENTRY GetHandle(GLenum name)
{
    GLint program = 0;
    if (name == GL_PROGRAM_OBJECT_ARB)
        GetIntegerv(GL_CURRENT_PROGRAM, &program);
    else
        GetProgramiv(0, name, &program); /* the error that OpenGL gives an unknown name */
    return (GLuint)program;
}

struct named_call {
    const char *name;
    void (*call)(void);
};

const named_call CALLS[] = {
#define FIXED_FUNCTION_NAMED(type, name, parameters, arguments)                                    \
    {"gl" #name, reinterpret_cast<void (*)(void)>(&name)},
    FIXED_FUNCTION_CALLS(FIXED_FUNCTION_NAMED)
#undef FIXED_FUNCTION_NAMED
    {"glCreateShaderObjectARB", reinterpret_cast<void (*)(void)>(&CreateShader)},
    {"glCreateProgramObjectARB", reinterpret_cast<void (*)(void)>(&CreateProgram)},
    {"glAttachObjectARB", reinterpret_cast<void (*)(void)>(&AttachShader)},
    {"glDetachObjectARB", reinterpret_cast<void (*)(void)>(&DetachShader)},
    {"glUseProgramObjectARB", reinterpret_cast<void (*)(void)>(&UseProgram)},
    {"glGetAttachedObjectsARB", reinterpret_cast<void (*)(void)>(&GetAttachedShaders)},
    {"glGetObjectParameterivARB", reinterpret_cast<void (*)(void)>(&GetObjectParameteriv)},
    {"glGetObjectParameterfvARB", reinterpret_cast<void (*)(void)>(&GetObjectParameterfv)},
    {"glGetInfoLogARB", reinterpret_cast<void (*)(void)>(&GetInfoLog)},
    {"glDeleteObjectARB", reinterpret_cast<void (*)(void)>(&DeleteObject)},
    {"glGetHandleARB", reinterpret_cast<void (*)(void)>(&GetHandle)},
};

void (*call_named(const char *name, size_t length))(void)
{
    for (const named_call &call : CALLS)
        if (strlen(call.name) == length && !strncmp(call.name, name, length))
            return call.call;
    return nullptr;
}

} // namespace

void (*entry_point(const char *name))(void)
{
    size_t length = strlen(name);
    if (void (*call)(void) = call_named(name, length))
        return call;
    if (length > 3 && (!strcmp(name + length - 3, "ARB") || !strcmp(name + length - 3, "EXT")))
        return call_named(name, length - 3);
    return nullptr;
}

} // namespace fixed_function
