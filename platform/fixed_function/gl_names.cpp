/* The layer under OpenGL's and GLU's own names: on the page it is the program's OpenGL, and
   these are the names that the program links. Built only where no other OpenGL defines them. */
#include <GL/glu.h>

#include "fixed_function.h"

extern "C" {

#define FIXED_FUNCTION_GL_NAME(type, name, parameters, arguments)                                  \
    type APIENTRY gl##name parameters { return fixed_function::name arguments; }
FIXED_FUNCTION_CALLS(FIXED_FUNCTION_GL_NAME)
#undef FIXED_FUNCTION_GL_NAME

#define FIXED_FUNCTION_GLU_NAME(type, name, parameters, arguments)                                 \
    type APIENTRY glu##name parameters { return fixed_function::glu::name arguments; }
FIXED_FUNCTION_GLU_CALLS(FIXED_FUNCTION_GLU_NAME)
#undef FIXED_FUNCTION_GLU_NAME

} // extern "C"
