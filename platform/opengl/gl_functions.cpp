/*
 * Answers from libGL's own exports, opened once; no libGL answers true.
 */
#include "gl_functions.h"

#include <dlfcn.h>

bool gl_function_exists(const char *name)
{
    static void *library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL);
    return !library || dlsym(library, name);
}
