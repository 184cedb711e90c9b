/*
 * Sets up and resolves a multisampled off-screen target. The program draws into the drawn
 * framebuffer, whose colour and depth-stencil renderbuffers hold several samples per pixel.
 * resolve_frame blits that colour into the single-sample resolved framebuffer.
 * make_resolved_framebuffer must run first, with a context current.
 */
#include "resolved_framebuffer.h"

bool make_resolved_framebuffer(resolved_framebuffer &target, int width, int height, int samples)
{
    target.width = width;
    target.height = height;
    // renderbuffers[0] is the multisampled colour, [1] the multisampled depth-stencil, and [2] the
    // single-sample colour that the blit writes.
    glGenRenderbuffers(3, target.renderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, target.renderbuffers[0]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, target.renderbuffers[1]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, target.renderbuffers[2]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);

    // resolved is built first, so drawn is still bound when completeness is checked; only drawn's
    // status is returned, and drawn is left bound.
    glGenFramebuffers(1, &target.resolved);
    glBindFramebuffer(GL_FRAMEBUFFER, target.resolved);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.renderbuffers[2]);
    glGenFramebuffers(1, &target.drawn);
    glBindFramebuffer(GL_FRAMEBUFFER, target.drawn);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.renderbuffers[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.renderbuffers[1]);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

/* NOTE: a blit is clipped by the scissor test, so the program's is set aside for it: the whole
   frame is resolved whatever part of it the program last drew. */
void resolve_frame(const resolved_framebuffer &target)
{
    // Only the enable is saved, because turning the test off is enough; the scissor box itself is
    // left as the program set it.
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.drawn);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.resolved);
    glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
    // Afterwards, reads such as glReadPixels get the resolved single-sample pixels, while drawing
    // goes on into the multisampled buffer.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.resolved);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.drawn);
}
