#include "drawing.h"

#include "back_end.h"

#include <limits.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "window_pixel_calls.h"

extern "C" {
#define DECLARE_REAL_AND_WRAPPER(name, parameters)                                                 \
    void __real_##name parameters;                                                                 \
    void __wrap_##name parameters;
WINDOW_PIXEL_CALLS(DECLARE_REAL_AND_WRAPPER)
#undef DECLARE_REAL_AND_WRAPPER
}
namespace {

using drawing::box;
using drawing::frame_drawing;
using drawing::frame_sizes;

frame_drawing *current;

/* floor(coordinate * drawing_size / frame_size), within OpenGL's integers. */
long long scaled(long long coordinate, int frame_size, int drawing_size)
{
    long long product = coordinate * drawing_size;
    long long quotient = product / frame_size;
    return quotient * frame_size > product ? quotient - 1 : quotient;
}

GLint clamped(long long value)
{
    return (GLint)std::clamp<long long>(value, INT_MIN, INT_MAX);
}

using box_call = void (*)(GLint x, GLint y, GLsizei width, GLsizei height);

/* Scaled to the drawing buffer only on the window: a framebuffer of the program's own has the
   size the program gave it. */
void apply(const frame_drawing &drawing, const box &frame, box_call real)
{
    box drawn = drawing.drawn_into ? frame : on_drawing(drawing, frame);
    real(drawn.x, drawn.y, drawn.width, drawn.height);
}

struct scale {
    double x, y;
};

/* How many drawing pixels stand for one of the frame's on each axis where the program draws:
   1 in a framebuffer of its own. */
scale drawing_scale()
{
    if (current->drawn_into)
        return {1, 1};
    return {(double)current->width / current->frame_width,
            (double)current->height / current->frame_height};
}

/* The scale of a point's side and a line's width, which lie across either axis. */
double across(scale s)
{
    return std::min(s.x, s.y);
}

void give_sizes()
{
    const frame_sizes &sizes = current->sizes;
    apply(*current, sizes.viewport, __real_glViewport);
    apply(*current, sizes.scissor, __real_glScissor);
    scale s = drawing_scale();
    __real_glPointSize((GLfloat)(sizes.point_size * across(s)));
    __real_glLineWidth((GLfloat)(sizes.line_width * across(s)));
    __real_glPixelZoom((GLfloat)(sizes.zoom[0] * s.x), (GLfloat)(sizes.zoom[1] * s.y));
}

/* The program's box is kept as given and reaches OpenGL scaled. Negative sizes are passed on
   unscaled and not kept, for OpenGL to refuse as it would. */
void take(box frame_sizes::*kept, box_call real, GLint x, GLint y, GLsizei width, GLsizei height)
{
    if (!current || width < 0 || height < 0) {
        real(x, y, width, height);
        return;
    }
    current->sizes.*kept = {x, y, width, height};
    apply(*current, current->sizes.*kept, real);
}

/* A point size or line width alike: kept as given, reaching OpenGL scaled. */
void take_width(GLfloat frame_sizes::*kept, void (*real)(GLfloat), GLfloat width)
{
    if (!current || width <= 0) {
        real(width);
        return;
    }
    current->sizes.*kept = width;
    real((GLfloat)(width * across(drawing_scale())));
}

/* A bitmap of width x height bits, rows padded to `alignment` bytes, enlarged into `drawn` to
   drawn_width x drawn_height: each drawn bit is the one under its corner. */
void enlarge(const GLubyte *bits, GLsizei width, GLsizei height, GLsizei drawn_width,
             GLsizei drawn_height, GLint alignment, std::vector<GLubyte> &drawn)
{
    auto stride = [alignment](GLsizei bit_count) {
        size_t bytes = ((size_t)bit_count + 7) / 8;
        return (bytes + (size_t)alignment - 1) / (size_t)alignment * (size_t)alignment;
    };
    size_t from_stride = stride(width), to_stride = stride(drawn_width);
    drawn.assign(to_stride * (size_t)drawn_height, 0);
    for (GLsizei row = 0; row < drawn_height; ++row) {
        const GLubyte *from = bits + from_stride * (size_t)((long long)row * height / drawn_height);
        GLubyte *to = &drawn[to_stride * (size_t)row];
        for (GLsizei column = 0; column < drawn_width; ++column) {
            long long bit = (long long)column * width / drawn_width;
            if (from[bit / 8] >> (7 - bit % 8) & 1)
                to[column / 8] |= (GLubyte)(0x80 >> column % 8);
        }
    }
}

/* ceil(size * drawing_size / frame_size) for a size of 0 or more: an enlarged bitmap's side,
   which reaches the next one's start at any scale, so that glyphs side by side leave no gap. */
GLsizei enlarged_side(GLsizei size, int frame_size, int drawing_size)
{
    return (GLsizei)(((long long)size * drawing_size + frame_size - 1) / frame_size);
}

using bind_call = void(APIENTRY *)(GLenum target, GLuint framebuffer);
using delete_call = void(APIENTRY *)(GLsizei count, const GLuint *framebuffers);
using window_pos_2_call = void(APIENTRY *)(GLfloat x, GLfloat y);
using window_pos_3_call = void(APIENTRY *)(GLfloat x, GLfloat y, GLfloat z);

/* The driver's functions behind the layer's own, by the names the program asked for. */
struct driver_functions {
    bind_call bind, bind_ext;
    delete_call erase, erase_ext;
    bind_call rebind; /* the one the program bound its framebuffers with last */
    window_pos_2_call window_pos_2; /* glWindowPos2f and glWindowPos3f, behind every form */
    window_pos_3_call window_pos_3;
};

driver_functions driver;

void bind(bind_call real, GLenum target, GLuint framebuffer)
{
    if (!current) {
        real(target, framebuffer);
        return;
    }
    driver.rebind = real;
    real(target, framebuffer ? framebuffer : current->window);
    bool on_window = !current->drawn_into;
    if (target == GL_FRAMEBUFFER || target == GL_DRAW_FRAMEBUFFER)
        current->drawn_into = framebuffer;
    if (target == GL_FRAMEBUFFER || target == GL_READ_FRAMEBUFFER)
        current->read_from = framebuffer;
    if (on_window != !current->drawn_into)
        give_sizes();
}

/* NOTE: OpenGL binds 0 in place of a bound framebuffer that goes, and 0 is the window. */
void erase(delete_call real, bind_call binder, GLsizei count, const GLuint *framebuffers)
{
    real(count, framebuffers);
    if (!current || !framebuffers)
        return;
    bool drawn_gone = false, read_gone = false;
    for (GLsizei i = 0; i < count; ++i) {
        drawn_gone |= framebuffers[i] && framebuffers[i] == current->drawn_into;
        read_gone |= framebuffers[i] && framebuffers[i] == current->read_from;
    }
    if (drawn_gone && read_gone)
        bind(binder, GL_FRAMEBUFFER, 0);
    else if (drawn_gone)
        bind(binder, GL_DRAW_FRAMEBUFFER, 0);
    else if (read_gone)
        bind(binder, GL_READ_FRAMEBUFFER, 0);
}

void APIENTRY bind_framebuffer(GLenum target, GLuint framebuffer)
{
    bind(driver.bind, target, framebuffer);
}

void APIENTRY bind_framebuffer_ext(GLenum target, GLuint framebuffer)
{
    bind(driver.bind_ext, target, framebuffer);
}

/* A program that deletes framebuffers has bound them through one of the two names. */
void APIENTRY delete_framebuffers(GLsizei count, const GLuint *framebuffers)
{
    erase(driver.erase, driver.bind ? driver.bind : driver.bind_ext, count, framebuffers);
}

void APIENTRY delete_framebuffers_ext(GLsizei count, const GLuint *framebuffers)
{
    erase(driver.erase_ext, driver.bind_ext ? driver.bind_ext : driver.bind, count, framebuffers);
}

/* A window position, in frame pixels, at the drawing's scale; `depth` null for the forms that
   give none. */
void place(double x, double y, const double *depth)
{
    scale s = current ? drawing_scale() : scale{1, 1};
    auto drawn_x = (GLfloat)(x * s.x), drawn_y = (GLfloat)(y * s.y);
    if (depth)
        driver.window_pos_3(drawn_x, drawn_y, (GLfloat)*depth);
    else
        driver.window_pos_2(drawn_x, drawn_y);
}

template <typename T> void APIENTRY window_pos_2(T x, T y)
{
    place(x, y, nullptr);
}

template <typename T> void APIENTRY window_pos_2v(const T *v)
{
    place(v[0], v[1], nullptr);
}

template <typename T> void APIENTRY window_pos_3(T x, T y, T z)
{
    double depth = z;
    place(x, y, &depth);
}

template <typename T> void APIENTRY window_pos_3v(const T *v)
{
    double depth = v[2];
    place(v[0], v[1], &depth);
}

/* The layer's own glWindowPos of the form that `name` names, under its core name or with ARB
   or MESA, once the driver's function of its dimension with that suffix is found; otherwise
   null. */
void *window_pos(const char *name)
{
    static const char PREFIX[] = "glWindowPos";
    static const struct {
        const char *form;
        void *own;
    } FORMS[] = {
        {"2s", (void *)&window_pos_2<GLshort>}, {"2i", (void *)&window_pos_2<GLint>},
        {"2f", (void *)&window_pos_2<GLfloat>}, {"2d", (void *)&window_pos_2<GLdouble>},
        {"2sv", (void *)&window_pos_2v<GLshort>}, {"2iv", (void *)&window_pos_2v<GLint>},
        {"2fv", (void *)&window_pos_2v<GLfloat>}, {"2dv", (void *)&window_pos_2v<GLdouble>},
        {"3s", (void *)&window_pos_3<GLshort>}, {"3i", (void *)&window_pos_3<GLint>},
        {"3f", (void *)&window_pos_3<GLfloat>}, {"3d", (void *)&window_pos_3<GLdouble>},
        {"3sv", (void *)&window_pos_3v<GLshort>}, {"3iv", (void *)&window_pos_3v<GLint>},
        {"3fv", (void *)&window_pos_3v<GLfloat>}, {"3dv", (void *)&window_pos_3v<GLdouble>},
    };
    if (strncmp(name, PREFIX, sizeof PREFIX - 1))
        return nullptr;
    const char *form = name + sizeof PREFIX - 1;
    for (const auto &entry : FORMS) {
        size_t length = strlen(entry.form);
        const char *suffix = form + length;
        if (strncmp(form, entry.form, length) ||
            (*suffix && strcmp(suffix, "ARB") && strcmp(suffix, "MESA")))
            continue;
        char behind[32];
        snprintf(behind, sizeof behind, "%s%cf%s", PREFIX, entry.form[0], suffix);
        void *found = platform::this_back_end.get_proc_address(behind);
        if (!found)
            return nullptr;
        if (entry.form[0] == '2')
            driver.window_pos_2 = (window_pos_2_call)found;
        else
            driver.window_pos_3 = (window_pos_3_call)found;
        return entry.own;
    }
    return nullptr;
}

} // namespace

void drawing::start(frame_drawing &drawing, void *context, GLuint window, int frame_width,
                    int frame_height, int drawing_width, int drawing_height)
{
    drawing.context = context;
    drawing.window = window;
    drawing.drawn_into = drawing.read_from = 0;
    drawing.frame_width = std::max(frame_width, 1);
    drawing.frame_height = std::max(frame_height, 1);
    box whole = {0, 0, frame_width, frame_height};
    drawing.sizes = {whole, whole, 1, 1, {1, 1}};
    select(&drawing);
    resize(drawing_width, drawing_height);
}

void drawing::select(frame_drawing *drawing)
{
    current = drawing;
}

drawing::frame_drawing *drawing::selected()
{
    return current;
}

void drawing::resize(int drawing_width, int drawing_height)
{
    current->width = drawing_width;
    current->height = drawing_height;
    give_sizes();
}

void drawing::push_sizes(GLbitfield mask)
{
    if (current)
        current->pushed.push_back({mask, current->sizes});
}

void drawing::pop_sizes()
{
    if (!current || current->pushed.empty())
        return;
    frame_drawing::pushed_sizes popped = current->pushed.back();
    current->pushed.pop_back();
    frame_sizes &sizes = current->sizes;
    if (popped.mask & GL_VIEWPORT_BIT)
        sizes.viewport = popped.sizes.viewport;
    if (popped.mask & GL_SCISSOR_BIT)
        sizes.scissor = popped.sizes.scissor;
    if (popped.mask & GL_POINT_BIT)
        sizes.point_size = popped.sizes.point_size;
    if (popped.mask & GL_LINE_BIT)
        sizes.line_width = popped.sizes.line_width;
    if (popped.mask & GL_PIXEL_MODE_BIT)
        std::copy_n(popped.sizes.zoom, 2, sizes.zoom);
    if (popped.mask &
        (GL_VIEWPORT_BIT | GL_SCISSOR_BIT | GL_POINT_BIT | GL_LINE_BIT | GL_PIXEL_MODE_BIT))
        give_sizes();
}

/* NOTE: each edge is scaled on its own, so that boxes that meet in the frame meet in the
   drawing too. */
box drawing::on_drawing(const frame_drawing &drawing, const box &frame)
{
    long long left = scaled(frame.x, drawing.frame_width, drawing.width);
    long long bottom = scaled(frame.y, drawing.frame_height, drawing.height);
    long long right = scaled((long long)frame.x + frame.width, drawing.frame_width, drawing.width);
    long long top = scaled((long long)frame.y + frame.height, drawing.frame_height, drawing.height);
    GLint x = clamped(left), y = clamped(bottom);
    return {x, y, clamped((long long)clamped(right) - x), clamped((long long)clamped(top) - y)};
}

int drawing::kept_values(GLenum name, GLdouble values[4])
{
    if (!current)
        return 0;
    const frame_sizes &sizes = current->sizes;
    const box *kept = name == GL_VIEWPORT ? &sizes.viewport
                      : name == GL_SCISSOR_BOX ? &sizes.scissor : nullptr;
    if (kept) {
        values[0] = kept->x;
        values[1] = kept->y;
        values[2] = kept->width;
        values[3] = kept->height;
        return 4;
    }
    switch (name) {
    case GL_DRAW_FRAMEBUFFER_BINDING:
        values[0] = current->drawn_into;
        return 1;
    case GL_READ_FRAMEBUFFER_BINDING:
        values[0] = current->read_from;
        return 1;
    case GL_POINT_SIZE:
        values[0] = sizes.point_size;
        return 1;
    case GL_LINE_WIDTH:
        values[0] = sizes.line_width;
        return 1;
    case GL_ZOOM_X:
    case GL_ZOOM_Y:
        values[0] = sizes.zoom[name == GL_ZOOM_Y];
        return 1;
    }
    return 0;
}

void *drawing::entry_point(const char *name, void *driver_function)
{
    static const struct {
        const char *name;
        void *own;
        void **driver;
    } entries[] = {
        {"glBindFramebuffer", (void *)bind_framebuffer, (void **)&driver.bind},
        {"glBindFramebufferEXT", (void *)bind_framebuffer_ext, (void **)&driver.bind_ext},
        {"glDeleteFramebuffers", (void *)delete_framebuffers, (void **)&driver.erase},
        {"glDeleteFramebuffersEXT", (void *)delete_framebuffers_ext, (void **)&driver.erase_ext},
    };
    /* NOTE: the linker wraps only the calls that a program links; one that fetches them by name
       gets the same wrappers. */
    static const struct {
        const char *name;
        void *own;
    } wrapped[] = {
#define WRAPPED(name, parameters) {#name, (void *)__wrap_##name},
        WINDOW_PIXEL_CALLS(WRAPPED)
#undef WRAPPED
    };
    if (!driver_function)
        return nullptr;
    for (const auto &call : wrapped)
        if (strcmp(call.name, name) == 0)
            return call.own;
    if (void *own = window_pos(name))
        return own;
    for (const auto &entry : entries)
        if (strcmp(entry.name, name) == 0) {
            *entry.driver = driver_function;
            return entry.own;
        }
    return driver_function;
}

/* NOTE: a program that has a framebuffer of its own bound has bound it through the layer, so
   the driver's function to bind with is known. */
void drawing::bind_window()
{
    if (current && (current->drawn_into || current->read_from))
        driver.rebind(GL_FRAMEBUFFER, current->window);
}

void drawing::bind_program_framebuffers()
{
    if (!current || !(current->drawn_into || current->read_from))
        return;
    if (current->drawn_into == current->read_from) {
        driver.rebind(GL_FRAMEBUFFER, current->drawn_into);
        return;
    }
    if (current->drawn_into)
        driver.rebind(GL_DRAW_FRAMEBUFFER, current->drawn_into);
    if (current->read_from)
        driver.rebind(GL_READ_FRAMEBUFFER, current->read_from);
}

drawing::frame_read::frame_read() : drawing(current && !current->read_from ? current : nullptr)
{
    const platform::back_end &back_end = platform::this_back_end;
    if (drawing && !(back_end.begin_frame_read &&
                     back_end.begin_frame_read(drawing->context, drawing->frame_width,
                                               drawing->frame_height)))
        drawing = nullptr;
}

drawing::frame_read::~frame_read()
{
    if (drawing)
        platform::this_back_end.end_frame_read(drawing->context);
}

extern "C" {

void __wrap_glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    take(&frame_sizes::viewport, __real_glViewport, x, y, width, height);
}

void __wrap_glScissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    take(&frame_sizes::scissor, __real_glScissor, x, y, width, height);
}

void __wrap_glPointSize(GLfloat size)
{
    take_width(&frame_sizes::point_size, __real_glPointSize, size);
}

void __wrap_glLineWidth(GLfloat width)
{
    take_width(&frame_sizes::line_width, __real_glLineWidth, width);
}

void __wrap_glPixelZoom(GLfloat x_factor, GLfloat y_factor)
{
    if (!current) {
        __real_glPixelZoom(x_factor, y_factor);
        return;
    }
    current->sizes.zoom[0] = x_factor;
    current->sizes.zoom[1] = y_factor;
    scale s = drawing_scale();
    __real_glPixelZoom((GLfloat)(x_factor * s.x), (GLfloat)(y_factor * s.y));
}

/* NOTE: the enlarged image depends on no raster position, so a bitmap compiled into a list
   (as text's glyphs are) draws alike wherever the list is called. */
void __wrap_glBitmap(GLsizei width, GLsizei height, GLfloat x_origin, GLfloat y_origin,
                     GLfloat x_move, GLfloat y_move, const GLubyte *bitmap)
{
    if (!current) {
        __real_glBitmap(width, height, x_origin, y_origin, x_move, y_move, bitmap);
        return;
    }
    scale s = drawing_scale();
    auto x = [s](GLfloat value) { return (GLfloat)(value * s.x); };
    auto y = [s](GLfloat value) { return (GLfloat)(value * s.y); };
    GLsizei drawn_width = width, drawn_height = height;
    if (!current->drawn_into && width > 0 && height > 0) {
        drawn_width = enlarged_side(width, current->frame_width, current->width);
        drawn_height = enlarged_side(height, current->frame_height, current->height);
    }
    if (!bitmap || (drawn_width == width && drawn_height == height)) {
        __real_glBitmap(width, height, x(x_origin), y(y_origin), x(x_move), y(y_move), bitmap);
        return;
    }
    GLint alignment = 4;
    __real_glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    /* Kept from call to call: text draws a bitmap a glyph, every frame. */
    static std::vector<GLubyte> drawn;
    enlarge(bitmap, width, height, drawn_width, drawn_height, alignment, drawn);
    __real_glBitmap(drawn_width, drawn_height, x(x_origin), y(y_origin), x(x_move), y(y_move),
                    drawn.data());
}

void __wrap_glGetIntegerv(GLenum name, GLint *values)
{
    if (!drawing::answer(name, values))
        __real_glGetIntegerv(name, values);
}

void __wrap_glGetFloatv(GLenum name, GLfloat *values)
{
    if (!drawing::answer(name, values))
        __real_glGetFloatv(name, values);
}

void __wrap_glGetDoublev(GLenum name, GLdouble *values)
{
    if (!drawing::answer(name, values))
        __real_glGetDoublev(name, values);
}

void __wrap_glGetBooleanv(GLenum name, GLboolean *values)
{
    GLdouble kept[4];
    int count = drawing::kept_values(name, kept);
    if (!count)
        __real_glGetBooleanv(name, values);
    for (int i = 0; i < count; ++i)
        values[i] = kept[i] != 0;
}

void __wrap_glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                         GLenum type, GLvoid *pixels)
{
    drawing::frame_read read;
    __real_glReadPixels(x, y, width, height, format, type, pixels);
}

void __wrap_glCopyTexImage2D(GLenum target, GLint level, GLenum internal_format, GLint x, GLint y,
                             GLsizei width, GLsizei height, GLint border)
{
    drawing::frame_read read;
    __real_glCopyTexImage2D(target, level, internal_format, x, y, width, height, border);
}

void __wrap_glCopyTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x,
                                GLint y, GLsizei width, GLsizei height)
{
    drawing::frame_read read;
    __real_glCopyTexSubImage2D(target, level, xoffset, yoffset, x, y, width, height);
}

static GLint attribute_depth()
{
    GLint depth = 0;
    __real_glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
    return depth;
}

void __wrap_glPushAttrib(GLbitfield mask)
{
    GLint depth = attribute_depth();
    __real_glPushAttrib(mask);
    if (attribute_depth() > depth)
        drawing::push_sizes(mask);
}

void __wrap_glPopAttrib(void)
{
    GLint depth = attribute_depth();
    __real_glPopAttrib();
    if (attribute_depth() < depth)
        drawing::pop_sizes();
}

void __wrap_glCopyPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum type)
{
    drawing::frame_read read;
    __real_glCopyPixels(x, y, width, height, type);
}

void __wrap_glCopyTexImage1D(GLenum target, GLint level, GLenum internal_format, GLint x, GLint y,
                             GLsizei width, GLint border)
{
    drawing::frame_read read;
    __real_glCopyTexImage1D(target, level, internal_format, x, y, width, border);
}

void __wrap_glCopyTexSubImage1D(GLenum target, GLint level, GLint xoffset, GLint x, GLint y,
                                GLsizei width)
{
    drawing::frame_read read;
    __real_glCopyTexSubImage1D(target, level, xoffset, x, y, width);
}

} // extern "C"
