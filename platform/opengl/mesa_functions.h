/* Which OpenGL functions Mesa's dispatch knows, for the back ends whose OpenGL is Mesa's
   (OSMesa, GLX on Mesa).

   NOTE: Mesa hands out an entry point for any name that starts with "gl", making one up for a
   name that it does not know, and the made-up one does nothing when called; Windows gives
   NULL for such a name. Mesa's dispatch says which names it knows before one is made up. */
#ifndef PLATFORM_MESA_FUNCTIONS_H
#define PLATFORM_MESA_FUNCTIONS_H

/* False for a name that Mesa's dispatch does not know; true where the OpenGL in the process is
   not Mesa's, whose own answer then stands. */
bool mesa_knows_function(const char *name);

#endif
