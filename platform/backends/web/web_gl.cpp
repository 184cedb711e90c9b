/* OpenGL entry points that the legacy GL emulation lacks, forwarded to the float forms it has.
   WebGL computes in single precision anyway, so nothing is lost in the narrowing. */
#include <GL/gl.h>

extern "C" {

void GLAPIENTRY glTexCoord2d(GLdouble s, GLdouble t)
{
    glTexCoord2f((GLfloat)s, (GLfloat)t);
}

void GLAPIENTRY glVertex2d(GLdouble x, GLdouble y)
{
    glVertex2f((GLfloat)x, (GLfloat)y);
}

void GLAPIENTRY glVertex3d(GLdouble x, GLdouble y, GLdouble z)
{
    glVertex3f((GLfloat)x, (GLfloat)y, (GLfloat)z);
}

} // extern "C"
