/* The facts of the test program of no fixed length: no sheet, and two files it would read. */
#include "program_facts.h"

static const char *const DATA[] = {"levels.txt", "notes.txt"};

const program_facts this_program = {"open_end", 0, nullptr, 0, DATA, 2};
