/* OpenGL and a back end as the drawing layer's test sees them: what reached OpenGL's calls of
   window pixels last, and whether the back end had the frame bound for reading at the time. The
   definitions stand apart from the calls, so that the linker sends the test's calls through the
   wrappers as it does in a real program.

   The back end draws into a framebuffer of its own (WINDOW_FRAMEBUFFER) at a drawing size that
   the test sets, binds it at each make-current and presentation as real back ends do, and hands
   out the driver's glBindFramebuffer and glDeleteFramebuffers (and their EXT names), every
   form of glWindowPos under its core, ARB and MESA names, and a glLineWidth that records
   nothing. */
#ifndef RECORDED_GL_H
#define RECORDED_GL_H

#include <array>
#include <string>
#include <vector>

using box = std::array<int, 4>;
extern box viewport, scissor;

/* The point size, line width, pixel zoom and window position (x, y and, from the forms that
   give one, the depth) that reached OpenGL last. */
extern float point_size, line_width;
extern std::array<float, 2> zoom;
extern std::vector<float> window_position;

/* The last bitmap that reached OpenGL: its size, origin and move, and its rows from the lowest,
   '#' for a bit set and '.' for one clear, read at unpack_alignment. */
struct recorded_bitmap {
    int width, height;
    float x_origin, y_origin, x_move, y_move;
    std::vector<std::string> rows;
};
extern recorded_bitmap bitmap;

/* OpenGL's unpack alignment, which glGetIntegerv answers: 4 unless a test sets it. */
extern int unpack_alignment;

/* Each read of window pixels that reached OpenGL: its name, and "frame" when the back end had
   the frame bound for reading, "bound" when it read what was bound. */
extern std::vector<std::string> reads;

/* Whether the back end's begin_frame_read binds the frame (a back end that draws into a
   framebuffer of its own) or declines (one whose window's framebuffer is the frame). */
extern bool back_end_binds_frame;

/* What OpenGL itself answers for a glGet of a name the layer does not keep. Its attribute stack
   holds two entries, and refuses a third push. */
extern const int DRIVER_VALUE;

/* The framebuffers that OpenGL has bound, and the back end's own. */
extern unsigned drawn_into, read_from;
extern const unsigned WINDOW_FRAMEBUFFER;

/* The drawing buffer's size, which the back end answers after each make-current and present;
   and what OpenGL had bound for drawing and reading when the back end last presented. */
extern int drawing_width, drawing_height;
extern std::array<unsigned, 2> bound_at_present;

#endif
