/* The program's frame on the back end's drawing buffer, kept with each context.

   The program keeps its frame (the window's client area, 640x480 for the demo) and gives and
   takes window pixels in it. A back end may draw into a buffer of another size (a display
   without the frame's mode, a HiDPI canvas, a capture at a chosen size), or into a framebuffer
   with samples that plain reads refuse. Every OpenGL call that takes or returns window pixels
   is translated here so that the program cannot tell:

     glViewport, glScissor        scaled to the drawing buffer, edge by edge, while the program
                                  draws on the window; as given while it draws into a
                                  framebuffer of its own
     glGet* of GL_VIEWPORT and GL_SCISSOR_BOX   what the program set, also as glPopAttrib
                                  of GL_VIEWPORT_BIT and GL_SCISSOR_BIT restores it
     glReadPixels, glCopyTexImage2D, glCopyTexSubImage2D, and where the OpenGL has them
     glCopyPixels, glCopyTexImage1D, glCopyTexSubImage1D   read from the frame as the program
                                  drew it: resolved and at the frame's size, through the back
                                  end's begin_frame_read (back_end.h); a framebuffer of the
                                  program's own is read as it is

   Framebuffer 0 is the window, also where the back end draws into a framebuffer of its own:
   the layer hands out its own glBindFramebuffer and glDeleteFramebuffers (and their EXT names)
   for the driver's, which bind the back end's framebuffer for 0, and glGet* of
   GL_FRAMEBUFFER_BINDING, GL_DRAW_FRAMEBUFFER_BINDING and GL_READ_FRAMEBUFFER_BINDING answer 0
   while it is bound. Deleting a bound framebuffer binds the window, as OpenGL binds 0.

   Sizes in window pixels are drawn at the drawing's scale (drawing width / frame width, and
   height likewise) while the program draws on the window, as Windows draws a frame that is
   that much larger; in a framebuffer of its own they are drawn as given:

     glPointSize, glLineWidth     times the smaller of the two scales: a point is square, and a
                                  line's width lies across either axis
     glPixelZoom                  times the scale on each axis, so glDrawPixels and
                                  glCopyPixels's writes cover the frame's pixels they name
     glBitmap                     its image enlarged to the scale, each drawn pixel taking the
                                  bit under it; its origin and moves scaled, so that the raster
                                  position, in drawing pixels, advances by the frame's pixels
                                  scaled. The image is read with the unpack alignment, the one
                                  unpack parameter that every back end's OpenGL keeps; its
                                  corner is rounded down in drawing pixels, so it can lie less
                                  than a frame pixel from where Windows puts it
     glWindowPos* (from wglGetProcAddress, under its own name or with ARB or MESA)
                                  its window position scaled; glRasterPos goes through the
                                  viewport, which is scaled already
     glGet* of GL_POINT_SIZE, GL_LINE_WIDTH, GL_ZOOM_X and GL_ZOOM_Y   what the program set,
                                  also as glPopAttrib of GL_POINT_BIT, GL_LINE_BIT and
                                  GL_PIXEL_MODE_BIT restores it

   A point size or line width of 0 or less is passed on unscaled and not kept, for OpenGL to
   refuse as it would.

   The program's calls reach the wrappers through the linker (--wrap, which platform_shared
   adds to every program it links) or through wglGetProcAddress (entry_point); the product's
   sources do not change. The WGL layer keeps a drawing record in each context and selects it
   when the context is made current:

       drawing::frame_drawing drawing;
       drawing::start(drawing, native, 0, 640, 480, 1280, 960); // its first make-current selects it
       glViewport(0, 0, 640, 480);                          // reaches OpenGL as (0, 0, 1280, 960)
       drawing::resize(1920, 1440);                         // (0, 0, 1920, 1440)
       drawing::select(nullptr);                            // none current: calls pass through
*/
#ifndef PLATFORM_DRAWING_H
#define PLATFORM_DRAWING_H

#include <GL/gl.h>

#include <cmath>
#include <type_traits>
#include <vector>

namespace drawing {

struct box {
    GLint x, y;
    GLsizei width, height;
};

/* What the program set of the state in window pixels, in frame pixels. */
struct frame_sizes {
    box viewport, scissor;
    GLfloat point_size, line_width;
    GLfloat zoom[2];
};

struct frame_drawing {
    void *context;                  /* the back end's, for begin_frame_read */
    int frame_width, frame_height;  /* the window's client area */
    int width, height;              /* the drawing buffer's */
    frame_sizes sizes;              /* the program's */
    GLuint window;                  /* the back end's framebuffer that stands for the window, 0
                                       where it draws on the window's own */
    GLuint drawn_into, read_from;   /* the program's framebuffer bindings, 0 for the window */
    struct pushed_sizes {
        GLbitfield mask;
        frame_sizes sizes;
    };
    std::vector<pushed_sizes> pushed; /* beside OpenGL's attribute stack, entry for entry */
};

/* A context's first make-current: its viewport and scissor box are the whole frame, its point
   size, line width and pixel zoom 1, as a new context's are, given to OpenGL at the drawing
   size, the window is bound, and its drawing is selected. `window` is the back end's framebuffer for the window (0: the window's own). Frame
   sizes below 1 count as 1. */
void start(frame_drawing &drawing, void *context, GLuint window, int frame_width,
           int frame_height, int drawing_width, int drawing_height);

/* The drawing of the current context, null while none is current. */
void select(frame_drawing *drawing);
frame_drawing *selected();

/* The current context's drawing buffer has a new size: the program's sizes are given again at
   the new scale. */
void resize(int drawing_width, int drawing_height);

/* glPushAttrib and glPopAttrib's part, called for each push and pop that OpenGL made (not for
   one it refused or compiled into a list): the program's sizes kept with OpenGL's stack, given
   again at the current scale when a pop restores them. */
void push_sizes(GLbitfield mask);
void pop_sizes();

/* A box of the frame on the drawing buffer: each edge scaled on its own and rounded down,
   within OpenGL's integers. */
box on_drawing(const frame_drawing &drawing, const box &frame);

/* What the layer answers for a glGet of the program's sizes (GL_VIEWPORT, GL_SCISSOR_BOX,
   GL_POINT_SIZE, GL_LINE_WIDTH, GL_ZOOM_X, GL_ZOOM_Y) and framebuffer bindings: writes it to
   `values` and says how many values it wrote, 0 for any other name or while no context is
   current. answer writes them as a glGet of numbers does, rounded to the nearest integer for
   glGetIntegerv. */
int kept_values(GLenum name, GLdouble values[4]);

template <typename T> bool answer(GLenum name, T *values)
{
    GLdouble kept[4];
    int count = kept_values(name, kept);
    for (int i = 0; i < count; ++i)
        values[i] = std::is_integral_v<T> ? (T)std::lround(kept[i]) : (T)kept[i];
    return count > 0;
}

/* The layer's own function for a driver's function of that name (`driver`, null where the
   driver has none), where it keeps a rule for it (the wrapped calls of window_pixel_calls.h
   among them); otherwise `driver` itself. */
void *entry_point(const char *name, void *driver);

/* The window bound for drawing and reading, for the back end's presentation; then the program's
   own framebuffers bound again where it had them, after presentation and each make-current. */
void bind_window();
void bind_program_framebuffers();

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
