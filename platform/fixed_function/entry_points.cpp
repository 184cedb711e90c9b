/* wglGetProcAddress's answers from the layer: each of its calls by its OpenGL name, and by that
   name with the ARB or EXT suffix under which OpenGL 1.x drivers give the calls that later
   versions made core (glActiveTextureARB, glBlendColorEXT, glGenBuffersARB). */
#include "fixed_function.h"

#include <string.h>

namespace fixed_function {

namespace {

struct named_call {
    const char *name;
    void (*call)(void);
};

const named_call CALLS[] = {
#define FIXED_FUNCTION_NAMED(type, name, parameters, arguments)                                    \
    {"gl" #name, reinterpret_cast<void (*)(void)>(&name)},
    FIXED_FUNCTION_CALLS(FIXED_FUNCTION_NAMED)
#undef FIXED_FUNCTION_NAMED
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
