/* Which OpenGL functions exist, for wglGetProcAddress on the back ends whose OpenGL is the
   system's (EGL, GLX).

   NOTE: EGL and GLX hand out an entry point for any name that starts with "gl", making one up
   for a name that no OpenGL has, and the made-up one does nothing when called; Windows gives
   NULL for such a name. The system's libGL exports every OpenGL function by its name, those of
   extensions included, so a name it lacks is one that no driver has. */
#ifndef PLATFORM_GL_FUNCTIONS_H
#define PLATFORM_GL_FUNCTIONS_H

/* False for a name that the system's libGL does not export; true where there is no libGL to
   ask, whose driver's own answer then stands. */
bool gl_function_exists(const char *name);

#endif
