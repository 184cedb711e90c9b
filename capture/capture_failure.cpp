#include "capture_failure.h"

#include <stdarg.h>
#include <stdio.h>
#include <unistd.h>

#include "program_facts.h"

void exit_with_error(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    fprintf(stderr, "%s-capture: ", this_program.name);
    vfprintf(stderr, format, arguments);
    fprintf(stderr, "\n");
    va_end(arguments);
    /* NOTE: an encoding or writing thread may fail while the drawing thread is inside Mesa:
       no exit handlers may run under it. */
    fflush(NULL);
    _exit(2);
}
