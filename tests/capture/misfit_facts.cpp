/* The facts of the misfit test program: a length, and a sheet whose times run backwards. */
#include "program_facts.h"

static const program_scene SHEET[] = {{2, "later"}, {1, "earlier"}};

const program_facts this_program = {"misfit", 10, SHEET, 2, nullptr, 0};
