/* The matrix stacks: modelview, projection and texture, each operation applied to the top of
   the stack that glMatrixMode names, multiplied on its right as OpenGL does. */
#include "fixed_function.h"
#include "layer.h"

#include <math.h>

#include <algorithm>

namespace fixed_function {

namespace {

/* The depths that desktop Mesa gives: a push beyond them is an overflow. */
size_t stack_depth(matrix_stack stack)
{
    // Every value from TEXTURE upward, which is how stack_of forms the stacks of the texture
    // units, gets a depth of 10; modelview and projection get 32.
    return stack >= TEXTURE ? 10 : 32;
}

/* GL_TEXTURE names the active unit's stack. */
matrix_stack stack_of(GLenum mode)
{
    // Any mode other than GL_PROJECTION or GL_TEXTURE falls to MODELVIEW. GL_TEXTURE reads
    // active_unit at the time of each call, so with unit 2 active it gives TEXTURE + 2, and a
    // later change of the active unit moves later operations to another stack.
    return mode == GL_PROJECTION ? PROJECTION
           : mode == GL_TEXTURE  ? (matrix_stack)(TEXTURE + layer.active_unit)
                                 : MODELVIEW;
}

/* The program's matrix, copied. */
matrix given(const GLfloat *m)
{
    matrix copy;
    // Reads exactly 16 values, in the column order that OpenGL gives them.
    std::copy(m, m + 16, copy.begin());
    return copy;
}

/* The matrix is built in double, as its arguments come, and narrowed once. */
void multiply_current(const double (&m)[16])
{
    // Narrowed before multiplying, so the product itself is computed in float, as every other
    // matrix here is.
    matrix narrowed;
    for (int i = 0; i < 16; ++i)
        narrowed[i] = (GLfloat)m[i];
    current_matrix() = multiply(current_matrix(), narrowed);
}

} // namespace

matrix &current_matrix()
{
    // PopMatrix refuses to take a stack below one matrix, which keeps back() pointing at an
    // element here.
    return layer.stacks[stack_of(layer.matrix_mode)].back();
}

// Column-major: element (row, column) sits at column * 4 + row. The result is a times b, so b acts
// on a vector first; a translation times a scale scales and then moves.
matrix multiply(const matrix &a, const matrix &b)
{
    matrix product;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            GLfloat sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a[k * 4 + row] * b[column * 4 + k];
            product[column * 4 + row] = sum;
        }
    return product;
}

/* By cofactors, in double. */
matrix inverse(const matrix &m)
{
    // Reads m as column-major, so at(r, c) is row r, column c.
    auto at = [&](int row, int column) { return (double)m[column * 4 + row]; };
    /* The 3x3 minor of m without row r and column c. */
    auto minor = [&](int r, int c) {
        int rows[3], columns[3];
        for (int i = 0, j = 0; i < 4; ++i)
            if (i != r)
                rows[j++] = i;
        for (int i = 0, j = 0; i < 4; ++i)
            if (i != c)
                columns[j++] = i;
        auto e = [&](int i, int j) { return at(rows[i], columns[j]); };
        return e(0, 0) * (e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1)) -
               e(0, 1) * (e(1, 0) * e(2, 2) - e(1, 2) * e(2, 0)) +
               e(0, 2) * (e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0));
    };
    // Each cofactor is the minor signed by (-1)^(r + c).
    double cofactors[4][4], determinant = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            cofactors[r][c] = ((r + c) % 2 ? -1 : 1) * minor(r, c);
    // The determinant is expanded along row 0.
    for (int c = 0; c < 4; ++c)
        determinant += at(0, c) * cofactors[0][c];
    matrix result = {};
    // A singular matrix gives all zeros rather than an error.
    if (determinant == 0)
        return result;
    // The adjugate is the transposed cofactor matrix, so the result's (r, c) is cofactor (c, r)
    // over the determinant.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            result[c * 4 + r] = (GLfloat)(cofactors[c][r] / determinant); /* the adjugate */
    return result;
}

void APIENTRY MatrixMode(GLenum mode)
{
    // Recording comes before validation, so an invalid mode is stored in the list and raises its
    // error only when the list runs.
    if (recording())
        return record([=] { MatrixMode(mode); });
    if (refused_in_primitive())
        return;
    if (mode != GL_MODELVIEW && mode != GL_PROJECTION && mode != GL_TEXTURE)
        return set_error(GL_INVALID_ENUM);
    layer.matrix_mode = mode;
}

void APIENTRY LoadIdentity(void)
{
    if (recording())
        return record([] { LoadIdentity(); });
    if (refused_in_primitive())
        return;
    // The column-major identity.
    current_matrix() = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

void APIENTRY LoadMatrixf(const GLfloat *m)
{
    if (recording())
        return record([m = given(m)] { LoadMatrixf(m.data()); });
    if (refused_in_primitive())
        return;
    current_matrix() = given(m);
}

/* The double forms: the layer keeps its matrices in single precision, as WebGL computes. */
void APIENTRY LoadMatrixd(const GLdouble *m)
{
    // Goes through LoadMatrixf, so a list records the narrowed float form.
    GLfloat narrowed[16];
    std::copy(m, m + 16, narrowed);
    LoadMatrixf(narrowed);
}

void APIENTRY MultMatrixd(const GLdouble *m)
{
    GLfloat narrowed[16];
    std::copy(m, m + 16, narrowed);
    MultMatrixf(narrowed);
}

namespace {

/* The transpose forms: rows where the others take columns. */
template <typename T> void transposed_into(const T *m, void(APIENTRY *call)(const T *))
{
    T columns[16];
    for (int i = 0; i < 16; ++i)
        columns[i] = m[i % 4 * 4 + i / 4];
    call(columns);
}

} // namespace

void APIENTRY LoadTransposeMatrixf(const GLfloat *m) { transposed_into(m, LoadMatrixf); }
void APIENTRY LoadTransposeMatrixd(const GLdouble *m) { transposed_into(m, LoadMatrixd); }
void APIENTRY MultTransposeMatrixf(const GLfloat *m) { transposed_into(m, MultMatrixf); }
void APIENTRY MultTransposeMatrixd(const GLdouble *m) { transposed_into(m, MultMatrixd); }

void APIENTRY MultMatrixf(const GLfloat *m)
{
    if (recording())
        return record([m = given(m)] { MultMatrixf(m.data()); });
    if (refused_in_primitive())
        return;
    // The given matrix multiplies the current one on its right.
    current_matrix() = multiply(current_matrix(), given(m));
}

void APIENTRY Ortho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble near_z,
                    GLdouble far_z)
{
    if (recording())
        return record([=] { Ortho(left, right, bottom, top, near_z, far_z); });
    if (refused_in_primitive())
        return;
    // A degenerate box raises the error before anything changes.
    if (left == right || bottom == top || near_z == far_z)
        return set_error(GL_INVALID_VALUE);
    // Column-major, so the translation is at indices 12 to 14; with left 0 and right 2, x is
    // scaled by 1 and offset by -1.
    double m[16] = {2 / (right - left), 0, 0, 0,
                    0, 2 / (top - bottom), 0, 0,
                    0, 0, -2 / (far_z - near_z), 0,
                    -(right + left) / (right - left), -(top + bottom) / (top - bottom),
                    -(far_z + near_z) / (far_z - near_z), 1};
    multiply_current(m);
}

void APIENTRY Frustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top,
                      GLdouble near_z, GLdouble far_z)
{
    if (recording())
        return record([=] { Frustum(left, right, bottom, top, near_z, far_z); });
    if (refused_in_primitive())
        return;
    if (near_z <= 0 || far_z <= 0 || left == right || bottom == top || near_z == far_z)
        return set_error(GL_INVALID_VALUE);
    // The -1 at index 11 puts the negated eye z into w, which gives the perspective divide.
    double m[16] = {2 * near_z / (right - left), 0, 0, 0,
                    0, 2 * near_z / (top - bottom), 0, 0,
                    (right + left) / (right - left), (top + bottom) / (top - bottom),
                    -(far_z + near_z) / (far_z - near_z), -1,
                    0, 0, -2 * far_z * near_z / (far_z - near_z), 0};
    multiply_current(m);
}

void APIENTRY Translatef(GLfloat x, GLfloat y, GLfloat z) { Translated(x, y, z); }

void APIENTRY Translated(GLdouble x, GLdouble y, GLdouble z)
{
    if (recording())
        return record([=] { Translated(x, y, z); });
    if (refused_in_primitive())
        return;
    // The offsets go in the last column, at indices 12 to 14.
    double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
    multiply_current(m);
}

void APIENTRY Scalef(GLfloat x, GLfloat y, GLfloat z) { Scaled(x, y, z); }

void APIENTRY Scaled(GLdouble x, GLdouble y, GLdouble z)
{
    if (recording())
        return record([=] { Scaled(x, y, z); });
    if (refused_in_primitive())
        return;
    double m[16] = {x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1};
    multiply_current(m);
}

/* A turn of `angle` degrees about the axis, counterclockwise looking down the axis. An axis of
   no length turns nothing. */
void APIENTRY Rotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) { Rotated(angle, x, y, z); }

void APIENTRY Rotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z)
{
    if (recording())
        return record([=] { Rotated(angle, x, y, z); });
    if (refused_in_primitive())
        return;
    double length = sqrt(x * x + y * y + z * z);
    // An axis of zero length leaves the matrix unchanged and sets no error.
    if (length == 0)
        return;
    double u = x / length, v = y / length, w = z / length;
    double radians = angle * M_PI / 180, c = cos(radians), s = sin(radians), t = 1 - c;
    // Column-major: for 90 degrees about z, c = 0, s = 1 and w = 1, so m[1] = 1 and m[4] = -1,
    // which turns the x axis onto y.
    double m[16] = {t * u * u + c,     t * u * v + s * w, t * u * w - s * v, 0,
                    t * u * v - s * w, t * v * v + c,     t * v * w + s * u, 0,
                    t * u * w + s * v, t * v * w - s * u, t * w * w + c,     0,
                    0, 0, 0, 1};
    multiply_current(m);
}

void APIENTRY PushMatrix(void)
{
    if (recording())
        return record([] { PushMatrix(); });
    if (refused_in_primitive())
        return;
    std::vector<matrix> &stack = layer.stacks[stack_of(layer.matrix_mode)];
    // The stack's size is compared with its depth, so with a depth of 32 a push onto 32 matrices
    // overflows and the stack is left unchanged.
    if (stack.size() >= stack_depth(stack_of(layer.matrix_mode)))
        return set_error(GL_STACK_OVERFLOW);
    // The new top starts as a copy of the old one.
    stack.push_back(stack.back());
}

void APIENTRY PopMatrix(void)
{
    if (recording())
        return record([] { PopMatrix(); });
    if (refused_in_primitive())
        return;
    std::vector<matrix> &stack = layer.stacks[stack_of(layer.matrix_mode)];
    // The last matrix is never popped.
    if (stack.size() == 1)
        return set_error(GL_STACK_UNDERFLOW);
    stack.pop_back();
}

} // namespace fixed_function
