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

/* A 1D texture is a 2D one of ES's, one texel high. */
void APIENTRY FramebufferTexture1D(GLenum target, GLenum attachment, GLenum texture_target,
                                   GLuint texture, GLint level)
{
    bool one_d = texture_target == GL_TEXTURE_1D && layer.textures[texture].target == GL_TEXTURE_1D;
    if (texture && !one_d)
        return set_error(GL_INVALID_OPERATION);
    es::FramebufferTexture2D(target, attachment, GL_TEXTURE_2D, texture ? es_texture(texture) : 0,
                             level);
}

/* The layer has no 3D textures, nor arrays of them: only a detach names none. */
void APIENTRY FramebufferTexture3D(GLenum target, GLenum attachment, GLenum, GLuint texture,
                                   GLint level, GLint)
{
    if (texture)
        return set_error(GL_INVALID_OPERATION);
    es::FramebufferTexture2D(target, attachment, GL_TEXTURE_2D, 0, level);
}

void APIENTRY FramebufferTextureLayer(GLenum target, GLenum attachment, GLuint texture,
                                      GLint level, GLint)
{
    FramebufferTexture3D(target, attachment, GL_TEXTURE_3D, texture, level, 0);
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

GLboolean APIENTRY IsFramebuffer(GLuint framebuffer) { return es::IsFramebuffer(framebuffer); }

/* A texture attached is named as the program names it, not as ES does. */
void APIENTRY GetFramebufferAttachmentParameteriv(GLenum target, GLenum attachment, GLenum name,
                                                  GLint *value)
{
    es::GetFramebufferAttachmentParameteriv(target, attachment, name, value);
    GLint type = GL_NONE;
    es::GetFramebufferAttachmentParameteriv(target, attachment,
                                            GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    if (name != GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME || type != GL_TEXTURE)
        return;
    for (const auto &[texture, record] : layer.textures)
        if (record.es_name == (GLuint)*value) {
            *value = (GLint)texture;
            return;
        }
}

void APIENTRY BlitFramebuffer(GLint x0, GLint y0, GLint x1, GLint y1, GLint to_x0, GLint to_y0,
                              GLint to_x1, GLint to_y1, GLbitfield mask, GLenum filter)
{
    es::BlitFramebuffer(x0, y0, x1, y1, to_x0, to_y0, to_x1, to_y1, mask, filter);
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

namespace {

/* NOTE: desktop OpenGL's unsized GL_DEPTH_COMPONENT and GL_RGBA are sized formats in ES. */
GLenum sized(GLenum format)
{
    return format == GL_RGBA              ? GL_RGBA8
           : format == GL_DEPTH_COMPONENT ? GL_DEPTH_COMPONENT24
                                          : format;
}

} // namespace

void APIENTRY RenderbufferStorage(GLenum target, GLenum format, GLsizei width, GLsizei height)
{
    es::RenderbufferStorage(target, sized(format), width, height);
}

void APIENTRY RenderbufferStorageMultisample(GLenum target, GLsizei samples, GLenum format,
                                             GLsizei width, GLsizei height)
{
    es::RenderbufferStorageMultisample(target, samples, sized(format), width, height);
}

GLboolean APIENTRY IsRenderbuffer(GLuint renderbuffer) { return es::IsRenderbuffer(renderbuffer); }

void APIENTRY GetRenderbufferParameteriv(GLenum target, GLenum name, GLint *value)
{
    es::GetRenderbufferParameteriv(target, name, value);
}

} // namespace fixed_function
