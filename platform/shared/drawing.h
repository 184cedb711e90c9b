/* The program's frame on the back end's drawing buffer, kept with each context.

   The program keeps its frame (the window's client area, 640x480 for the demo) and gives and
   takes window pixels in it. A back end may draw into a buffer of another size (a display
   without the frame's mode, a HiDPI canvas, a capture at a chosen size), or into a framebuffer
   with samples that plain reads refuse. Every OpenGL call that takes or returns window pixels
   is translated here so that the program cannot tell:

     glViewport, glScissor        scaled to the drawing buffer, edge by edge
     glGet* of GL_VIEWPORT and GL_SCISSOR_BOX   what the program set
     glReadPixels, glCopyTexImage2D, glCopyTexSubImage2D, and where the OpenGL has them
     glCopyPixels, glCopyTexImage1D, glCopyTexSubImage1D   read from the frame as the program
                                  drew it: resolved and at the frame's size, through the back
                                  end's begin_frame_read (back_end.h)

   Pixel-sized drawing (glDrawPixels, glBitmap, glCopyPixels's writes, glLineWidth,
   glPointSize) is in the drawing buffer's pixels, where the viewport places it.

   The program's calls reach the wrappers through the linker (--wrap, which platform_shared
   adds to every program it links); the product's sources do not change. The WGL layer keeps a
   drawing record in each context and selects it when the context is made current:

       drawing::frame_drawing drawing;
       drawing::start(drawing, native, 640, 480, 1280, 960); // its first make-current selects it
       glViewport(0, 0, 640, 480);                          // reaches OpenGL as (0, 0, 1280, 960)
       drawing::resize(1920, 1440);                         // (0, 0, 1920, 1440)
       drawing::select(nullptr);                            // none current: calls pass through
*/
#ifndef PLATFORM_DRAWING_H
#define PLATFORM_DRAWING_H

#include <GL/gl.h>

namespace drawing {

struct box {
    GLint x, y;
    GLsizei width, height;
};

struct frame_drawing {
    void *context;                  /* the back end's, for begin_frame_read */
    int frame_width, frame_height;  /* the window's client area */
    int width, height;              /* the drawing buffer's */
    box viewport, scissor;          /* the program's, in frame pixels */
};

/* A context's first make-current: its viewport and scissor box are the whole frame, as a new
   context's are, given to OpenGL at the drawing size, and its drawing is selected. Frame sizes
   below 1 count as 1. */
void start(frame_drawing &drawing, void *context, int frame_width, int frame_height,
           int drawing_width, int drawing_height);

/* The drawing of the current context, null while none is current. */
void select(frame_drawing *drawing);
frame_drawing *selected();

/* The current context's drawing buffer has a new size: the program's viewport and scissor box
   are given again at the new scale. */
void resize(int drawing_width, int drawing_height);

/* A box of the frame on the drawing buffer: each edge scaled on its own and rounded down,
   within OpenGL's integers. */
box on_drawing(const frame_drawing &drawing, const box &frame);

/* The program's own box for GL_VIEWPORT and GL_SCISSOR_BOX, null for any other name or while
   no context is current; answer_box writes it to a glGet's values and says whether it did. */
const box *program_box(GLenum name);

template <typename T> bool answer_box(GLenum name, T *values)
{
    const box *kept = program_box(name);
    if (kept) {
        values[0] = (T)kept->x;
        values[1] = (T)kept->y;
        values[2] = (T)kept->width;
        values[3] = (T)kept->height;
    }
    return kept != nullptr;
}

/* Held around a read of window pixels: while it lives, reads see the frame as the program
   drew it (the back end's begin_frame_read and end_frame_read). */
class frame_read {
public:
    frame_read();
    ~frame_read();
    frame_read(const frame_read &) = delete;
    frame_read &operator=(const frame_read &) = delete;

private:
    frame_drawing *drawing; /* null: the bound framebuffer is read as it is */
};

} // namespace drawing

#endif
