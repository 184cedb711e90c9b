/* The assertion report of the back ends that run for real: the runtime's console form on
   standard error. It returns, as a report that offers to go on does. */
#include <assert.h>
#include <stdio.h>

extern "C" void _assert(const char *message, const char *file, unsigned line)
{
    fprintf(stderr, "Assertion failed: %s, file %s, line %u\n", message, file, line);
    fflush(stderr);
}
