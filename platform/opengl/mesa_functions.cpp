/*
 * Asks Mesa's dispatch for a name's offset, found once; negative means unknown.
 */
#include "mesa_functions.h"

#include <dlfcn.h>

bool mesa_knows_function(const char *name)
{
    using offset_function = int (*)(const char *);
    static offset_function offset_of = [] {
        // RTLD_NOLOAD: only a libglapi already in the process counts.
        void *dispatch = dlopen("libglapi.so.0", RTLD_LAZY | RTLD_NOLOAD);
        return dispatch ? (offset_function)dlsym(dispatch, "_glapi_get_proc_offset") : nullptr;
    }();
    return !offset_of || offset_of(name) >= 0;
}
