/* What reached OpenGL's glViewport and glScissor last, for a test linked without OpenGL: the
   definitions stand apart from the calls, so that the linker sends the program's calls through
   the wrappers as it does in a real program. */
#ifndef RECORDED_BOXES_H
#define RECORDED_BOXES_H

#include <array>

using box = std::array<int, 4>;
extern box viewport, scissor;

#endif
