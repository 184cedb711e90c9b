/*
 * Records the last box passed to glViewport and glScissor, as x, y, width and height.
 */
#include "recorded_boxes.h"

#include <GL/gl.h>

box viewport, scissor;

extern "C" {
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) { viewport = {x, y, width, height}; }
void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) { scissor = {x, y, width, height}; }
}
