/* What the build knows of the program that a capture tool is made for, written from the
   program's qev_add_program call into a source of its own:

       const program_facts this_program = {"orvalune", 40, SHEET, 8, DATA, 3};

   The capture takes its name, its times, its contact sheet and the data files it names in its
   usage from here, so that the tool is the same for every program. */
#ifndef PROGRAM_FACTS_H
#define PROGRAM_FACTS_H

#include <stddef.h>

/* One frame of the contact sheet: when, and what it shows ("clouds"). */
struct program_scene {
    double seconds;
    const char *label;
};

struct program_facts {
    const char *name;
    /* How long it plays before it ends by itself, in seconds: 0 for a program with no fixed
       length, which plays until it ends or is stopped. */
    double seconds;
    /* The contact sheet's frames, in order; none when the call names none. */
    const program_scene *sheet;
    size_t sheet_size;
    /* The file names it reads from its working folder, copied beside each of its outputs. */
    const char *const *data;
    size_t data_size;
};

extern const program_facts this_program;

#endif
