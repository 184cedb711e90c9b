#include "drawing.h"

#include "back_end.h"

#include <limits.h>
#include <string.h>

#include <algorithm>

#include "window_pixel_calls.h"

extern "C" {
#define DECLARE_REAL(name, parameters) void __real_##name parameters;
WINDOW_PIXEL_CALLS(DECLARE_REAL)
#undef DECLARE_REAL
}
namespace {

using drawing::box;
using drawing::frame_drawing;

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

void give_boxes()
{
    apply(*current, current->viewport, __real_glViewport);
    apply(*current, current->scissor, __real_glScissor);
}

/* The program's box is kept as given and reaches OpenGL scaled. Negative sizes are passed on
   unscaled and not kept, for OpenGL to refuse as it would. */
void take(box frame_drawing::*kept, box_call real, GLint x, GLint y, GLsizei width, GLsizei height)
{
    if (!current || width < 0 || height < 0) {
        real(x, y, width, height);
        return;
    }
    current->*kept = {x, y, width, height};
    apply(*current, current->*kept, real);
}

using bind_call = void(APIENTRY *)(GLenum target, GLuint framebuffer);
using delete_call = void(APIENTRY *)(GLsizei count, const GLuint *framebuffers);

/* The driver's functions behind the layer's own, by the names the program asked for. */
struct driver_functions {
    bind_call bind, bind_ext;
    delete_call erase, erase_ext;
    bind_call rebind; /* the one the program bound its framebuffers with last */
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
        give_boxes();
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

} // namespace

void drawing::start(frame_drawing &drawing, void *context, GLuint window, int frame_width,
                    int frame_height, int drawing_width, int drawing_height)
{
    drawing.context = context;
    drawing.window = window;
    drawing.drawn_into = drawing.read_from = 0;
    drawing.frame_width = std::max(frame_width, 1);
    drawing.frame_height = std::max(frame_height, 1);
    drawing.viewport = drawing.scissor = {0, 0, frame_width, frame_height};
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
    give_boxes();
}

void drawing::push_boxes(GLbitfield mask)
{
    if (current)
        current->pushed.push_back({mask, current->viewport, current->scissor});
}

void drawing::pop_boxes()
{
    if (!current || current->pushed.empty())
        return;
    frame_drawing::pushed_boxes popped = current->pushed.back();
    current->pushed.pop_back();
    if (popped.mask & GL_VIEWPORT_BIT)
        current->viewport = popped.viewport;
    if (popped.mask & GL_SCISSOR_BIT)
        current->scissor = popped.scissor;
    if (popped.mask & (GL_VIEWPORT_BIT | GL_SCISSOR_BIT))
        give_boxes();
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

int drawing::kept_values(GLenum name, GLint values[4])
{
    if (!current)
        return 0;
    const box *kept = name == GL_VIEWPORT ? &current->viewport
                      : name == GL_SCISSOR_BOX ? &current->scissor : nullptr;
    if (kept) {
        values[0] = kept->x;
        values[1] = kept->y;
        values[2] = kept->width;
        values[3] = kept->height;
        return 4;
    }
    if (name == GL_DRAW_FRAMEBUFFER_BINDING || name == GL_READ_FRAMEBUFFER_BINDING) {
        values[0] = (GLint)(name == GL_DRAW_FRAMEBUFFER_BINDING ? current->drawn_into
                                                                : current->read_from);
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
    for (const auto &entry : entries)
        if (driver_function && strcmp(entry.name, name) == 0) {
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
    take(&frame_drawing::viewport, __real_glViewport, x, y, width, height);
}

void __wrap_glScissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    take(&frame_drawing::scissor, __real_glScissor, x, y, width, height);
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
    GLint kept[4];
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
        drawing::push_boxes(mask);
}

void __wrap_glPopAttrib(void)
{
    GLint depth = attribute_depth();
    __real_glPopAttrib();
    if (attribute_depth() < depth)
        drawing::pop_boxes();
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
