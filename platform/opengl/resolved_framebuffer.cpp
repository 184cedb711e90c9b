#include "resolved_framebuffer.h"

/* NOTE: the program's glGet answers its own framebuffer bindings, 0 for the window; this file
   needs OpenGL's. */
extern "C" void __real_glGetIntegerv(GLenum name, GLint *values);

bool make_resolved_framebuffer(resolved_framebuffer &target, int width, int height, int samples)
{
    target.width = width;
    target.height = height;
    glGenRenderbuffers(samples ? 3 : 2, target.renderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, target.renderbuffers[0]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, target.renderbuffers[1]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    if (samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, target.renderbuffers[2]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glGenFramebuffers(1, &target.resolved);
        glBindFramebuffer(GL_FRAMEBUFFER, target.resolved);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                 target.renderbuffers[2]);
    }
    glGenFramebuffers(1, &target.drawn);
    glBindFramebuffer(GL_FRAMEBUFFER, target.drawn);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.renderbuffers[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.renderbuffers[1]);
    if (!samples)
        target.resolved = target.drawn;
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

namespace {

/* NOTE: a blit is clipped by the scissor test, so the program's is set aside for it: the whole
   frame is copied whatever part of it the program last drew. */
void blit_whole(GLuint from, int from_width, int from_height, GLuint to, int to_width,
                int to_height, GLenum filter)
{
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, from_width, from_height, 0, 0, to_width, to_height,
                      GL_COLOR_BUFFER_BIT, filter);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
}

/* The program's renderbuffer binding is left as it was. */
void make_frame(resolved_framebuffer &target, int width, int height)
{
    GLint renderbuffer = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer);
    if (!target.frame) {
        glGenRenderbuffers(1, &target.frame_colour);
        glGenFramebuffers(1, &target.frame);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, target.frame_colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.frame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.frame_colour);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    target.frame_width = width;
    target.frame_height = height;
}

} // namespace

void resolve_frame(const resolved_framebuffer &target)
{
    if (target.resolved != target.drawn)
        blit_whole(target.drawn, target.width, target.height, target.resolved, target.width,
                   target.height, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.resolved);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.drawn);
}

/* NOTE: samples are resolved only between rectangles of one size, so a frame drawn at another
   size is resolved first and then scaled, with linear filtering: at twice the size each pixel
   is the mean of the four it was drawn as. */
bool begin_frame_read(resolved_framebuffer &target, int frame_width, int frame_height)
{
    bool same_size = frame_width == target.width && frame_height == target.height;
    if (!target.drawn || (target.resolved == target.drawn && same_size))
        return false;
    GLint draw = 0;
    __real_glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
    resolve_frame(target);
    if (!same_size) {
        if (target.frame_width != frame_width || target.frame_height != frame_height)
            make_frame(target, frame_width, frame_height);
        blit_whole(target.resolved, target.width, target.height, target.frame, frame_width,
                   frame_height, GL_LINEAR);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.frame);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
    return true;
}

void end_frame_read(const resolved_framebuffer &target)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.drawn);
}
