/* A framebuffer that a program draws into, with samples or without, and a plain one of the same
   size that each frame with samples is resolved into, for the back ends that have no window to
   draw on (EGL without a surface) or whose window cannot take the samples itself (a window
   scaled to the display). Needs the current context of whichever OpenGL the back end links. */
#ifndef PLATFORM_RESOLVED_FRAMEBUFFER_H
#define PLATFORM_RESOLVED_FRAMEBUFFER_H

#include <GL/gl.h>
#include <GL/glext.h>

struct resolved_framebuffer {
    GLuint drawn, resolved;    /* 0 until made; one framebuffer where there are no samples */
    GLuint renderbuffers[3];   /* drawn colour and depth-stencil, resolved colour (with samples) */
    int width, height;
    GLuint frame, frame_colour; /* the frame at its own size, for reads; 0 until one needs it */
    int frame_width, frame_height;
};

/* Makes both framebuffers and leaves the drawn one bound; false when the driver cannot make a
   complete one with that many samples. */
bool make_resolved_framebuffer(resolved_framebuffer &target, int width, int height, int samples);

/* Resolves the whole of what was drawn, whatever the program's scissor test, and leaves the
   resolved framebuffer bound for reading, the drawn one for drawing. */
void resolve_frame(const resolved_framebuffer &target);

/* A read of the frame as the program drew it, at the frame's size, while the program reads from
   the window: begin_frame_read resolves what was drawn (scaled to frame_width x frame_height
   where that is another size) and binds it for reading, and returns whether it did (not before
   the framebuffers are made, nor where the drawn one already is that). end_frame_read binds
   the drawn framebuffer for reading again. Needs the linker's wrapper of glGetIntegerv (platform_shared). */
bool begin_frame_read(resolved_framebuffer &target, int frame_width, int frame_height);
void end_frame_read(const resolved_framebuffer &target);

#endif
