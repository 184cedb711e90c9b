/* The facts of the test program that ends early: no length, no sheet, no files. */
#include "program_facts.h"

const program_facts this_program = {"early_end", 0, nullptr, 0, nullptr, 0};
