/* OpenGL and a back end as the drawing layer's test sees them: what reached OpenGL's calls of
   window pixels last, and whether the back end had the frame bound for reading at the time. The
   definitions stand apart from the calls, so that the linker sends the test's calls through the
   wrappers as it does in a real program. */
#ifndef RECORDED_GL_H
#define RECORDED_GL_H

#include <array>
#include <string>
#include <vector>

using box = std::array<int, 4>;
extern box viewport, scissor;

/* Each read of window pixels that reached OpenGL: its name, and "frame" when the back end had
   the frame bound for reading, "bound" when it read what was bound. */
extern std::vector<std::string> reads;

/* Whether the back end's begin_frame_read binds the frame (a back end that draws into a
   framebuffer of its own) or declines (one whose window's framebuffer is the frame). */
extern bool back_end_binds_frame;

/* What OpenGL itself answers for GL_VIEWPORT and GL_SCISSOR_BOX: the box in drawing pixels. */
extern const int DRIVER_VALUE;

#endif
