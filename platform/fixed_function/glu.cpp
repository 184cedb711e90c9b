/* GLU's transformations over the layer: each builds its matrix in double, as GLU does, and
   multiplies the current one by it. */
#include "fixed_function.h"

#include <math.h>

namespace fixed_function::glu {

namespace {

void multiply_by(const double (&m)[16])
{
    GLfloat narrowed[16];
    for (int i = 0; i < 16; ++i)
        narrowed[i] = (GLfloat)m[i];
    MultMatrixf(narrowed);
}

void normalize(double (&v)[3])
{
    double length = sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length == 0)
        return;
    for (double &c : v)
        c /= length;
}

void cross(const double (&a)[3], const double (&b)[3], double (&out)[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

} // namespace

/* Nothing for a view of no depth, no height or no angle: GLU leaves the matrix so. */
void APIENTRY Perspective(GLdouble fovy, GLdouble aspect, GLdouble near_z, GLdouble far_z)
{
    double radians = fovy / 2 * M_PI / 180, depth = far_z - near_z, sine = sin(radians);
    if (depth == 0 || sine == 0 || aspect == 0)
        return;
    double cotangent = cos(radians) / sine;
    double m[16] = {cotangent / aspect, 0, 0, 0,
                    0, cotangent, 0, 0,
                    0, 0, -(far_z + near_z) / depth, -1,
                    0, 0, -2 * near_z * far_z / depth, 0};
    multiply_by(m);
}

void APIENTRY Ortho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top)
{
    Ortho(left, right, bottom, top, -1, 1);
}

void APIENTRY LookAt(GLdouble eye_x, GLdouble eye_y, GLdouble eye_z, GLdouble centre_x,
                     GLdouble centre_y, GLdouble centre_z, GLdouble up_x, GLdouble up_y,
                     GLdouble up_z)
{
    double forward[3] = {centre_x - eye_x, centre_y - eye_y, centre_z - eye_z};
    double up[3] = {up_x, up_y, up_z}, side[3], true_up[3];
    normalize(forward);
    cross(forward, up, side);
    normalize(side);
    cross(side, forward, true_up);
    double m[16] = {side[0], true_up[0], -forward[0], 0,
                    side[1], true_up[1], -forward[1], 0,
                    side[2], true_up[2], -forward[2], 0,
                    0, 0, 0, 1};
    multiply_by(m);
    Translatef((GLfloat)-eye_x, (GLfloat)-eye_y, (GLfloat)-eye_z);
}

} // namespace fixed_function::glu
