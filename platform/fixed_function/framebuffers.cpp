/* Framebuffer and renderbuffer objects, which ES has as OpenGL's ARB_framebuffer_object and
   EXT_framebuffer_object give them: the calls reach ES as they are. What the window rule needs
   (framebuffer 0 is the window) is the platform's, around these. */
#include "fixed_function.h"
#include "layer.h"

namespace fixed_function {

void APIENTRY GenFramebuffers(GLsizei count, GLuint *framebuffers)
{
    es::GenFramebuffers(count, framebuffers);
}

void APIENTRY DeleteFramebuffers(GLsizei count, const GLuint *framebuffers)
{
    es::DeleteFramebuffers(count, framebuffers);
}

void APIENTRY BindFramebuffer(GLenum target, GLuint framebuffer)
{
    es::BindFramebuffer(target, framebuffer);
}

void APIENTRY FramebufferTexture2D(GLenum target, GLenum attachment, GLenum texture_target,
                                   GLuint texture, GLint level)
{
    es::FramebufferTexture2D(target, attachment, texture_target, texture ? es_texture(texture) : 0,
                             level);
}

void APIENTRY FramebufferRenderbuffer(GLenum target, GLenum attachment,
                                      GLenum renderbuffer_target, GLuint renderbuffer)
{
    es::FramebufferRenderbuffer(target, attachment, renderbuffer_target, renderbuffer);
}

GLenum APIENTRY CheckFramebufferStatus(GLenum target)
{
    return es::CheckFramebufferStatus(target);
}

void APIENTRY GenRenderbuffers(GLsizei count, GLuint *renderbuffers)
{
    es::GenRenderbuffers(count, renderbuffers);
}

void APIENTRY DeleteRenderbuffers(GLsizei count, const GLuint *renderbuffers)
{
    es::DeleteRenderbuffers(count, renderbuffers);
}

void APIENTRY BindRenderbuffer(GLenum target, GLuint renderbuffer)
{
    es::BindRenderbuffer(target, renderbuffer);
}

/* NOTE: desktop OpenGL's unsized GL_DEPTH_COMPONENT and GL_RGBA are sized formats in ES. */
void APIENTRY RenderbufferStorage(GLenum target, GLenum format, GLsizei width, GLsizei height)
{
    if (format == GL_RGBA)
        format = GL_RGBA8;
    else if (format == GL_DEPTH_COMPONENT)
        format = GL_DEPTH_COMPONENT24;
    es::RenderbufferStorage(target, format, width, height);
}

} // namespace fixed_function
