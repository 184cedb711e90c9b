/* GLU's transformations over the layer: each builds its matrix in double, as GLU does, and
   multiplies the current one by it; and the mappings between object and window coordinates,
   in double through the matrices given. */
#include "fixed_function.h"

#include <math.h>

#include <utility>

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

/* out = m * v, m column by column. */
void transformed(const double *m, const double (&v)[4], double (&out)[4])
{
    for (int row = 0; row < 4; ++row)
        out[row] = m[row] * v[0] + m[4 + row] * v[1] + m[8 + row] * v[2] + m[12 + row] * v[3];
}

/* a * b, column by column. */
void product(const double *a, const double *b, double (&out)[16])
{
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            out[column * 4 + row] = 0;
            for (int k = 0; k < 4; ++k)
                out[column * 4 + row] += a[k * 4 + row] * b[column * 4 + k];
        }
}

/* The inverse of m by Gauss-Jordan elimination with partial pivoting; false where m has none. */
bool inverted(const double (&m)[16], double (&out)[16])
{
    double a[4][8];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            a[row][column] = m[column * 4 + row];
            a[row][4 + column] = row == column;
        }
    for (int column = 0; column < 4; ++column) {
        int pivot = column;
        for (int row = column + 1; row < 4; ++row)
            if (fabs(a[row][column]) > fabs(a[pivot][column]))
                pivot = row;
        if (a[pivot][column] == 0)
            return false;
        std::swap(a[pivot], a[column]);
        double scale = a[column][column];
        for (double &value : a[column])
            value /= scale;
        for (int row = 0; row < 4; ++row)
            if (row != column) {
                double factor = a[row][column];
                for (int k = 0; k < 8; ++k)
                    a[row][k] -= factor * a[column][k];
            }
    }
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            out[column * 4 + row] = a[row][4 + column];
    return true;
}

} // namespace

/* GL_FALSE where the point is at infinity (w 0). */
GLint APIENTRY Project(GLdouble x, GLdouble y, GLdouble z, const GLdouble *modelview,
                       const GLdouble *projection, const GLint *viewport, GLdouble *window_x,
                       GLdouble *window_y, GLdouble *window_z)
{
    double eye[4], clip[4];
    transformed(modelview, {x, y, z, 1}, eye);
    transformed(projection, eye, clip);
    if (clip[3] == 0)
        return GL_FALSE;
    *window_x = viewport[0] + viewport[2] * (clip[0] / clip[3] + 1) / 2;
    *window_y = viewport[1] + viewport[3] * (clip[1] / clip[3] + 1) / 2;
    *window_z = (clip[2] / clip[3] + 1) / 2;
    return GL_TRUE;
}

/* GL_FALSE where the matrices have no inverse or the point lands at infinity. */
GLint APIENTRY UnProject(GLdouble window_x, GLdouble window_y, GLdouble window_z,
                         const GLdouble *modelview, const GLdouble *projection,
                         const GLint *viewport, GLdouble *x, GLdouble *y, GLdouble *z)
{
    double both[16], undone[16], object[4];
    product(projection, modelview, both);
    if (!inverted(both, undone))
        return GL_FALSE;
    transformed(undone,
                {(window_x - viewport[0]) / viewport[2] * 2 - 1,
                 (window_y - viewport[1]) / viewport[3] * 2 - 1, window_z * 2 - 1, 1},
                object);
    if (object[3] == 0)
        return GL_FALSE;
    *x = object[0] / object[3];
    *y = object[1] / object[3];
    *z = object[2] / object[3];
    return GL_TRUE;
}

/* The region of width x height about (x, y) in the viewport made to fill it; nothing for a
   region of no size, as GLU leaves it. */
void APIENTRY PickMatrix(GLdouble x, GLdouble y, GLdouble width, GLdouble height,
                         GLint *viewport)
{
    if (width <= 0 || height <= 0)
        return;
    Translated((viewport[2] - 2 * (x - viewport[0])) / width,
               (viewport[3] - 2 * (y - viewport[1])) / height, 0);
    Scaled(viewport[2] / width, viewport[3] / height, 1);
}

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
