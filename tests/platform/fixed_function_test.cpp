/* The fixed-function layer against Mesa's own fixed-function OpenGL: each case draws the same
   64x64 picture through the layer on an OpenGL ES 3.0 context and through desktop OpenGL on a
   compatibility context, both Mesa's software renderer with no display, and the two pictures
   must agree pixel for pixel, within a unit per channel where OpenGL lets arithmetic round.

   Each case starts from OpenGL's initial state for everything the calls set: before it, the
   framebuffer is cleared fully through the context's own entry points, then every state the
   calls reach is set back to its initial value through the same calls the case uses (the
   layer's, or desktop OpenGL's). So a case sets what it likes and leaves it; it deletes only the
   textures it makes. Under ctest each case runs in a process of its own besides.

   Shapes drawn through a transform have their corners off the pixel grid: the layer and Mesa
   may multiply the matrices in another order, and a pixel whose centre an edge passes through
   would then go to whichever rounding came out. Colours given as floats lie on steps of 0.2
   (51 of 255), which 8 bits hold exactly. */
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <type_traits>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "fixed_function.h"

namespace {

const int SIZE = 64;

/* One pointer per call of the layer, so that each case is written once for both. */
struct gl_calls {
#define FIXED_FUNCTION_MEMBER(type, name, parameters, arguments) type(APIENTRY *name) parameters;
    FIXED_FUNCTION_CALLS(FIXED_FUNCTION_MEMBER)
#undef FIXED_FUNCTION_MEMBER
};

const gl_calls DESKTOP_CALLS = {
#define FIXED_FUNCTION_DESKTOP(type, name, parameters, arguments) .name = &::gl##name,
    FIXED_FUNCTION_CALLS(FIXED_FUNCTION_DESKTOP)
#undef FIXED_FUNCTION_DESKTOP
};

const gl_calls LAYER_CALLS = {
#define FIXED_FUNCTION_LAYER(type, name, parameters, arguments) .name = &fixed_function::name,
    FIXED_FUNCTION_CALLS(FIXED_FUNCTION_LAYER)
#undef FIXED_FUNCTION_LAYER
};

/* GLU's calls alike: Mesa's GLU over desktop OpenGL, and the layer's. */
struct glu_calls {
#define FIXED_FUNCTION_MEMBER(type, name, parameters, arguments) type(APIENTRY *name) parameters;
    FIXED_FUNCTION_GLU_CALLS(FIXED_FUNCTION_MEMBER)
#undef FIXED_FUNCTION_MEMBER
};

const glu_calls DESKTOP_GLU = {
#define FIXED_FUNCTION_DESKTOP(type, name, parameters, arguments) .name = &::glu##name,
    FIXED_FUNCTION_GLU_CALLS(FIXED_FUNCTION_DESKTOP)
#undef FIXED_FUNCTION_DESKTOP
};

const glu_calls LAYER_GLU = {
#define FIXED_FUNCTION_LAYER(type, name, parameters, arguments) .name = &fixed_function::glu::name,
    FIXED_FUNCTION_GLU_CALLS(FIXED_FUNCTION_LAYER)
#undef FIXED_FUNCTION_LAYER
};

/* The GLU that goes with a side's OpenGL. */
const glu_calls &glu_of(const gl_calls &gl)
{
    return &gl == &DESKTOP_CALLS ? DESKTOP_GLU : LAYER_GLU;
}

/* What the harness itself does on each context, through that context's own entry points: on
   the ES side never through the layer, whose state must not be touched behind its back except
   to the values that the reset gives it again. */
#define DIRECT_CALLS(X)                                                                            \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                                   \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                                   \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                                                 \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                                                 \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                                           \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)                                   \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                                     \
    X(PFNGLCLEARDEPTHFPROC, ClearDepthf)                                                           \
    X(decltype(&::glGetString), GetString)                                                         \
    X(decltype(&::glViewport), Viewport)                                                           \
    X(decltype(&::glDisable), Disable)                                                             \
    X(decltype(&::glColorMask), ColorMask)                                                         \
    X(decltype(&::glDepthMask), DepthMask)                                                         \
    X(decltype(&::glStencilMask), StencilMask)                                                     \
    X(decltype(&::glClearColor), ClearColor)                                                       \
    X(decltype(&::glClearStencil), ClearStencil)                                                   \
    X(decltype(&::glClear), Clear)                                                                 \
    X(decltype(&::glGetIntegerv), GetIntegerv)                                                     \
    X(decltype(&::glReadPixels), ReadPixels)

struct direct_calls {
#define DIRECT_MEMBER(type, name) type name;
    DIRECT_CALLS(DIRECT_MEMBER)
#undef DIRECT_MEMBER
};

void *egl_proc_address(const char *name)
{
    return reinterpret_cast<void *>(eglGetProcAddress(name));
}

/* One context with its framebuffer, and the calls that draw on it. */
struct side {
    const char *name;
    EGLenum api;
    const gl_calls *gl;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    direct_calls direct = {};

    /* NOTE: eglMakeCurrent acts for the API that eglBindAPI bound last, so each switch binds
       its context's API first. */
    bool make_current() const
    {
        return eglBindAPI(api) && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    }
};

/* The two contexts, made once a process: the layer has one context and is started once. */
struct bench {
    side layer = {"layer", EGL_OPENGL_ES_API, &LAYER_CALLS};
    side desktop = {"desktop OpenGL", EGL_OPENGL_API, &DESKTOP_CALLS};
    std::string failure;
};

/* A 64x64 framebuffer of RGBA8 colour and 24-bit depth with 8-bit stencil, bound, with the
   viewport over it: surfaceless contexts have no window to draw in. */
std::string make_framebuffer(const side &s)
{
    const direct_calls &d = s.direct;
    GLuint framebuffer, renderbuffers[2];
    d.GenFramebuffers(1, &framebuffer);
    d.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    d.GenRenderbuffers(2, renderbuffers);
    d.BindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
    d.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, SIZE, SIZE);
    d.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
    d.BindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
    d.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, SIZE, SIZE);
    d.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              renderbuffers[1]);
    d.BindRenderbuffer(GL_RENDERBUFFER, 0);
    if (d.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return std::string(s.name) + ": the framebuffer is not complete";
    d.Viewport(0, 0, SIZE, SIZE);
    return "";
}

std::string start_bench(bench &b)
{
    auto get_platform_display =
        (PFNEGLGETPLATFORMDISPLAYEXTPROC)eglGetProcAddress("eglGetPlatformDisplayEXT");
    if (!get_platform_display)
        return "no eglGetPlatformDisplayEXT";
    EGLDisplay display = get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, NULL);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, NULL, NULL))
        return "no surfaceless EGL display";
    const EGLint config_attributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT | EGL_OPENGL_ES3_BIT,
                                        EGL_SURFACE_TYPE, EGL_DONT_CARE, EGL_NONE};
    EGLConfig config;
    EGLint configs = 0;
    if (!eglChooseConfig(display, config_attributes, &config, 1, &configs) || configs < 1)
        return "no EGL config for both OpenGL and OpenGL ES 3";

    const EGLint es_attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLint desktop_attributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                         EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    for (side *s : {&b.layer, &b.desktop}) {
        s->display = display;
        if (!eglBindAPI(s->api))
            return std::string(s->name) + ": eglBindAPI fails";
        s->context = eglCreateContext(display, config, EGL_NO_CONTEXT,
                                      s == &b.layer ? es_attributes : desktop_attributes);
        if (s->context == EGL_NO_CONTEXT)
            return std::string(s->name) + ": no context";
        if (!s->make_current())
            return std::string(s->name) + ": eglMakeCurrent fails";
#define DIRECT_LOAD(type, call)                                                                    \
    s->direct.call = (type)eglGetProcAddress("gl" #call);                                          \
    if (!s->direct.call)                                                                           \
        return std::string(s->name) + ": no gl" #call;
        DIRECT_CALLS(DIRECT_LOAD)
#undef DIRECT_LOAD
        std::string failure = make_framebuffer(*s);
        if (!failure.empty())
            return failure;
    }

    const char *desktop_version = (const char *)b.desktop.direct.GetString(GL_VERSION);
    if (!desktop_version || !strstr(desktop_version, "Compatibility"))
        return std::string("not a compatibility context: ") + (desktop_version ? desktop_version : "");
    if (!b.layer.make_current())
        return "layer: eglMakeCurrent fails";
    const char *es_version = (const char *)b.layer.direct.GetString(GL_VERSION);
    if (!es_version || strncmp(es_version, "OpenGL ES 3", 11))
        return std::string("not an ES 3 context: ") + (es_version ? es_version : "");
    if (!fixed_function::start(egl_proc_address))
        return "fixed_function::start fails";
    return "";
}

const bench &the_bench()
{
    static const bench b = [] {
        bench started;
        started.failure = start_bench(started);
        return started;
    }();
    return b;
}

/* Lights, materials, the light model and fog as OpenGL starts them, light positions given
   through the identity modelview. */
void reset_lighting_and_fog(const gl_calls &gl)
{
    for (GLenum capability : {GL_LIGHTING, GL_COLOR_MATERIAL, GL_NORMALIZE, GL_FOG})
        gl.Disable(capability);
    const GLfloat black[4] = {0, 0, 0, 1}, white[4] = {1, 1, 1, 1};
    for (GLenum light = GL_LIGHT0; light < GL_LIGHT0 + 8; ++light) {
        gl.Disable(light);
        gl.Lightfv(light, GL_AMBIENT, black);
        gl.Lightfv(light, GL_DIFFUSE, light == GL_LIGHT0 ? white : black);
        gl.Lightfv(light, GL_SPECULAR, light == GL_LIGHT0 ? white : black);
        gl.Lightfv(light, GL_POSITION, std::array<GLfloat, 4>{0, 0, 1, 0}.data());
        gl.Lightfv(light, GL_SPOT_DIRECTION, std::array<GLfloat, 3>{0, 0, -1}.data());
        gl.Lightf(light, GL_SPOT_EXPONENT, 0);
        gl.Lightf(light, GL_SPOT_CUTOFF, 180);
        gl.Lightf(light, GL_CONSTANT_ATTENUATION, 1);
        gl.Lightf(light, GL_LINEAR_ATTENUATION, 0);
        gl.Lightf(light, GL_QUADRATIC_ATTENUATION, 0);
    }
    gl.ColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    gl.Materialfv(GL_FRONT_AND_BACK, GL_AMBIENT, std::array<GLfloat, 4>{0.2f, 0.2f, 0.2f, 1}.data());
    gl.Materialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, std::array<GLfloat, 4>{0.8f, 0.8f, 0.8f, 1}.data());
    gl.Materialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
    gl.Materialfv(GL_FRONT_AND_BACK, GL_EMISSION, black);
    gl.Materialf(GL_FRONT_AND_BACK, GL_SHININESS, 0);
    gl.LightModelfv(GL_LIGHT_MODEL_AMBIENT, std::array<GLfloat, 4>{0.2f, 0.2f, 0.2f, 1}.data());
    gl.LightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
    gl.LightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);
    gl.LightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SINGLE_COLOR);
    gl.Fogi(GL_FOG_MODE, GL_EXP);
    gl.Fogf(GL_FOG_DENSITY, 1);
    gl.Fogf(GL_FOG_START, 0);
    gl.Fogf(GL_FOG_END, 1);
    gl.Fogfv(GL_FOG_COLOR, std::array<GLfloat, 4>{0, 0, 0, 0}.data());
}

/* Each texture unit as OpenGL starts it, eye planes given through the identity modelview; unit 0
   active last, for both glActiveTexture and glClientActiveTexture. */
void reset_texture_units(const gl_calls &gl)
{
    const GLfloat transparent[4] = {0, 0, 0, 0};
    const GLfloat planes[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    for (int u = 3; u >= 0; --u) {
        GLenum unit = GL_TEXTURE0 + u;
        gl.ActiveTexture(unit);
        gl.ClientActiveTexture(unit);
        gl.MatrixMode(GL_TEXTURE);
        gl.LoadIdentity();
        gl.Disable(GL_TEXTURE_1D);
        gl.Disable(GL_TEXTURE_2D);
        gl.DisableClientState(GL_TEXTURE_COORD_ARRAY);
        gl.BindTexture(GL_TEXTURE_1D, 0);
        gl.BindTexture(GL_TEXTURE_2D, 0);
        gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        gl.TexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, transparent);
        gl.TexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_MODULATE);
        gl.TexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_MODULATE);
        const GLenum sources[3] = {GL_TEXTURE, GL_PREVIOUS, GL_CONSTANT};
        const GLenum rgb_operands[3] = {GL_SRC_COLOR, GL_SRC_COLOR, GL_SRC_ALPHA};
        for (int i = 0; i < 3; ++i) {
            gl.TexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB + i, sources[i]);
            gl.TexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA + i, sources[i]);
            gl.TexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB + i, rgb_operands[i]);
            gl.TexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA + i, GL_SRC_ALPHA);
        }
        gl.TexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 1);
        gl.TexEnvf(GL_TEXTURE_ENV, GL_ALPHA_SCALE, 1);
        for (int c = 0; c < 4; ++c) {
            gl.Disable(GL_TEXTURE_GEN_S + c);
            gl.TexGeni(GL_S + c, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
            gl.TexGenfv(GL_S + c, GL_OBJECT_PLANE, planes[c]);
            gl.TexGenfv(GL_S + c, GL_EYE_PLANE, planes[c]);
        }
        gl.MultiTexCoord4f(unit, 0, 0, 0, 1);
    }
    gl.MatrixMode(GL_MODELVIEW);
}

/* What a case left open or pushed: its list ended, the attribute stacks emptied (restoring what
   they saved, which the rest of the reset sets again), every list deleted and the list base 0. */
void reset_lists_and_stacks(const gl_calls &gl)
{
    GLint open = 0, depth = 0, client_depth = 0;
    gl.GetIntegerv(GL_LIST_INDEX, &open);
    if (open)
        gl.EndList();
    gl.GetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
    for (; depth > 0; --depth)
        gl.PopAttrib();
    gl.GetIntegerv(GL_CLIENT_ATTRIB_STACK_DEPTH, &client_depth);
    for (; client_depth > 0; --client_depth)
        gl.PopClientAttrib();
    /* Names are given after the highest ever given: the next one bounds every list made. */
    gl.DeleteLists(1, (GLsizei)gl.GenLists(1));
    gl.ListBase(0);
}

/* Points, lines, polygon modes and offset, faces and the user's clip planes as OpenGL starts
   them, the planes given through the identity modelview. */
void reset_rasterisation(const gl_calls &gl)
{
    gl.PointSize(1);
    gl.LineWidth(1);
    gl.EdgeFlag(GL_TRUE);
    gl.PolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    gl.PolygonOffset(0, 0);
    for (GLenum offset : {GL_POLYGON_OFFSET_FILL, GL_POLYGON_OFFSET_LINE, GL_POLYGON_OFFSET_POINT})
        gl.Disable(offset);
    gl.CullFace(GL_BACK);
    gl.FrontFace(GL_CCW);
    const GLdouble none[4] = {0, 0, 0, 0};
    for (GLenum plane = GL_CLIP_PLANE0; plane < GL_CLIP_PLANE0 + 6; ++plane) {
        gl.Disable(plane);
        gl.ClipPlane(plane, none);
    }
}

/* Everything that the calls set, back to OpenGL's initial values. */
void reset(const gl_calls &gl)
{
    reset_lists_and_stacks(gl);
    for (GLenum mode : {GL_PROJECTION, GL_MODELVIEW}) {
        gl.MatrixMode(mode);
        gl.LoadIdentity();
    }
    for (GLenum capability :
         {GL_DEPTH_TEST, GL_BLEND, GL_ALPHA_TEST, GL_SCISSOR_TEST, GL_CULL_FACE, GL_STENCIL_TEST})
        gl.Disable(capability);
    for (GLenum array : {GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_NORMAL_ARRAY})
        gl.DisableClientState(array);
    for (GLenum hint : {GL_PERSPECTIVE_CORRECTION_HINT, GL_FOG_HINT, GL_GENERATE_MIPMAP_HINT})
        gl.Hint(hint, GL_DONT_CARE);
    gl.BindBuffer(GL_ARRAY_BUFFER, 0);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    gl.StencilFunc(GL_ALWAYS, 0, ~0u);
    gl.StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    gl.StencilMask(~0u);
    gl.ClearStencil(0);
    gl.ShadeModel(GL_SMOOTH);
    gl.DepthFunc(GL_LESS);
    gl.DepthMask(GL_TRUE);
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.BlendFunc(GL_ONE, GL_ZERO);
    gl.BlendColor(0, 0, 0, 0);
    gl.AlphaFunc(GL_ALWAYS, 0);
    gl.Viewport(0, 0, SIZE, SIZE);
    gl.DepthRange(0, 1);
    gl.Scissor(0, 0, SIZE, SIZE);
    gl.DrawBuffer(GL_COLOR_ATTACHMENT0);
    gl.ReadBuffer(GL_COLOR_ATTACHMENT0);
    gl.ClearColor(0, 0, 0, 0);
    gl.ClearDepth(1);
    reset_texture_units(gl);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    gl.Color4f(1, 1, 1, 1);
    gl.Normal3f(0, 0, 1);
    reset_lighting_and_fog(gl);
    reset_rasterisation(gl);
    gl.PixelZoom(1, 1);
    /* The raster position's initial values, its colour and texture coordinates the current ones
       that the reset gave. */
    gl.WindowPos2i(0, 0);
    gl.UseProgram(0);
    gl.Disable(GL_VERTEX_PROGRAM_POINT_SIZE);
    for (GLuint index = 0; index < 16; ++index) {
        gl.DisableVertexAttribArray(index);
        /* Attribute 0 is the vertex's position, which has no current value to reset. */
        if (index)
            gl.VertexAttrib4f(index, 0, 0, 0, 1);
    }
}

std::string error_name(GLenum error)
{
    switch (error) {
    case GL_NO_ERROR: return "GL_NO_ERROR";
    case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
    case GL_STACK_OVERFLOW: return "GL_STACK_OVERFLOW";
    case GL_STACK_UNDERFLOW: return "GL_STACK_UNDERFLOW";
    case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
    }
    char hex[16];
    snprintf(hex, sizeof hex, "0x%04X", error);
    return hex;
}

/* The context current, its framebuffer cleared whole, and its state as a new context's, with
   no error pending; what went wrong, if anything did. */
std::string begin_case(const side &s)
{
    if (!s.make_current())
        return std::string(s.name) + ": eglMakeCurrent fails";
    /* What the last case left. */
    for (int i = 0; i < 8 && s.gl->GetError() != GL_NO_ERROR; ++i) {
    }
    const direct_calls &d = s.direct;
    d.Disable(GL_SCISSOR_TEST);
    d.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    d.DepthMask(GL_TRUE);
    d.StencilMask(0xFF);
    d.ClearColor(0, 0, 0, 0);
    d.ClearDepthf(1);
    d.ClearStencil(0);
    d.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    reset(*s.gl);
    GLenum error = s.gl->GetError();
    if (error != GL_NO_ERROR)
        return std::string(s.name) + ": the reset to OpenGL's initial state gives " + error_name(error);
    return "";
}

/* ---- The pictures ---- */

struct picture_case {
    std::string name;
    std::function<void(const gl_calls &)> draw;
    int tolerance; /* per channel: 1 where OpenGL lets a colour's arithmetic round */
};

void PrintTo(const picture_case &c, std::ostream *out) { *out << c.name; }

/* With identity matrices: a point given in pixels of the 64x64 framebuffer. */
void at(const gl_calls &gl, float x, float y) { gl.Vertex2f(x / 32 - 1, y / 32 - 1); }

void rect(const gl_calls &gl, float x1, float y1, float x2, float y2)
{
    gl.Rectf(x1 / 32 - 1, y1 / 32 - 1, x2 / 32 - 1, y2 / 32 - 1);
}

/* A quad in pixels at a depth in normalised coordinates (-1 near, 1 far). */
void quad_at_depth(const gl_calls &gl, float x1, float y1, float x2, float y2, float z)
{
    gl.Begin(GL_QUADS);
    gl.Vertex3f(x1 / 32 - 1, y1 / 32 - 1, z);
    gl.Vertex3f(x2 / 32 - 1, y1 / 32 - 1, z);
    gl.Vertex3f(x2 / 32 - 1, y2 / 32 - 1, z);
    gl.Vertex3f(x1 / 32 - 1, y2 / 32 - 1, z);
    gl.End();
}

/* A quad in pixels with the texture's corners at its corners (t = 0 at the bottom). */
void textured_rect(const gl_calls &gl, float x1, float y1, float x2, float y2, float s1 = 0,
                   float t1 = 0, float s2 = 1, float t2 = 1)
{
    gl.Begin(GL_QUADS);
    gl.TexCoord2f(s1, t1), at(gl, x1, y1);
    gl.TexCoord2f(s2, t1), at(gl, x2, y1);
    gl.TexCoord2f(s2, t2), at(gl, x2, y2);
    gl.TexCoord2f(s1, t2), at(gl, x1, y2);
    gl.End();
}

/* A texture bound and enabled, sampled without filtering, of one level. */
GLuint make_texture(const gl_calls &gl, GLint internal_format, int width, int height, GLenum format,
                    const void *texels)
{
    GLuint texture = 0;
    gl.GenTextures(1, &texture);
    gl.BindTexture(GL_TEXTURE_2D, texture);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.TexImage2D(GL_TEXTURE_2D, 0, internal_format, width, height, 0, format, GL_UNSIGNED_BYTE,
                  texels);
    gl.Enable(GL_TEXTURE_2D);
    return texture;
}

int components(GLenum format)
{
    switch (format) {
    case GL_RGBA: case GL_BGRA: return 4;
    case GL_RGB: case GL_BGR: return 3;
    case GL_LUMINANCE_ALPHA: return 2;
    default: return 1;
    }
}

/* Texels whose every byte differs from its neighbours', in rows padded to the alignment with
   bytes that would show if they were read as texels. */
std::vector<GLubyte> texels(GLenum format, int width, int height, int alignment)
{
    int row = width * components(format);
    int stride = (row + alignment - 1) / alignment * alignment;
    std::vector<GLubyte> bytes(stride * height, 0x77);
    for (int y = 0; y < height; ++y)
        for (int i = 0; i < row; ++i)
            bytes[y * stride + i] = (GLubyte)((y * row + i) * 97 % 251 + 3);
    return bytes;
}

const GLfloat PALETTE[8][3] = {{1, 0, 0},      {0, 1, 0},      {0, 0, 1},         {1, 1, 0},
                               {0, 1, 1},      {1, 0, 1},      {0.6f, 0.2f, 0.8f}, {0.2f, 0.8f, 0.4f}};

struct primitive {
    const char *name;
    GLenum mode;
    std::vector<std::array<float, 2>> vertices; /* in pixels */
};

/* Each primitive type, in a shape that its vertices taken in another order would change. Lines
   and points run through pixel centres. */
const std::vector<primitive> &primitives()
{
    static const std::vector<primitive> list = {
        {"triangles", GL_TRIANGLES, {{4, 4}, {40, 8}, {12, 44}, {60, 60}, {24, 56}, {52, 20}}},
        {"triangle_strip", GL_TRIANGLE_STRIP, {{6, 10}, {10, 50}, {22, 6}, {28, 58}, {44, 12}, {58, 48}}},
        {"triangle_fan", GL_TRIANGLE_FAN,
         {{32, 32}, {60, 32}, {52, 56}, {28, 60}, {6, 44}, {8, 12}, {36, 4}}},
        {"quads", GL_QUADS, {{4, 4}, {28, 6}, {26, 30}, {6, 26}, {34, 36}, {60, 34}, {58, 60}, {38, 58}}},
        {"quad_strip", GL_QUAD_STRIP, {{6, 8}, {8, 40}, {24, 12}, {28, 44}, {48, 6}, {56, 36}}},
        {"polygon", GL_POLYGON, {{32, 4}, {56, 16}, {58, 44}, {32, 60}, {8, 46}, {6, 18}}},
        {"lines", GL_LINES,
         {{4.5f, 4.5f}, {60.5f, 10.5f}, {8.5f, 60.5f}, {8.5f, 14.5f}, {20.5f, 20.5f}, {50.5f, 50.5f}}},
        {"line_strip", GL_LINE_STRIP,
         {{4.5f, 32.5f}, {20.5f, 60.5f}, {36.5f, 8.5f}, {52.5f, 56.5f}, {60.5f, 20.5f}}},
        {"line_loop", GL_LINE_LOOP, {{10.5f, 10.5f}, {54.5f, 14.5f}, {50.5f, 54.5f}, {12.5f, 46.5f}}},
        {"points", GL_POINTS, {{4.5f, 4.5f}, {10.5f, 40.5f}, {32.5f, 32.5f}, {33.5f, 32.5f}, {60.5f, 61.5f}}},
    };
    return list;
}

enum class colouring { one, each_vertex };

void draw_primitive(const gl_calls &gl, const primitive &p, colouring colours)
{
    gl.Color3f(0.2f, 0.8f, 0.4f);
    gl.Begin(p.mode);
    for (size_t i = 0; i < p.vertices.size(); ++i) {
        if (colours == colouring::each_vertex)
            gl.Color3fv(PALETTE[i % 8]);
        at(gl, p.vertices[i][0], p.vertices[i][1]);
    }
    gl.End();
}

void add_primitive_cases(std::vector<picture_case> &cases)
{
    for (const primitive &p : primitives()) {
        cases.push_back({p.name, [&p](const gl_calls &gl) { draw_primitive(gl, p, colouring::one); }, 0});
        /* The provoking vertex: the last of each triangle, quad and line, the first of a
           polygon. */
        if (p.mode != GL_POINTS)
            cases.push_back({std::string("flat_") + p.name,
                             [&p](const gl_calls &gl) {
                                 gl.ShadeModel(GL_FLAT);
                                 draw_primitive(gl, p, colouring::each_vertex);
                             },
                             0});
        /* Quads and polygons are left out: OpenGL does not say into which triangles they are
           cut, and the interpolation follows the cut. */
        if (p.mode == GL_TRIANGLES || p.mode == GL_TRIANGLE_STRIP || p.mode == GL_TRIANGLE_FAN)
            cases.push_back({std::string("smooth_") + p.name,
                             [&p](const gl_calls &gl) { draw_primitive(gl, p, colouring::each_vertex); },
                             1});
    }

    /* Seven vertices: what is left over after the last whole primitive is dropped. The largest
       is drawn first, so that each smaller one shows all it covers. */
    cases.push_back({"incomplete_primitives_draw_their_whole_part", [](const gl_calls &gl) {
        const float corners[][2] = {{4, 4}, {30, 6}, {28, 30}, {8, 28}, {40, 40}, {60, 44}, {50, 60}};
        const GLenum modes[] = {GL_TRIANGLE_STRIP, GL_QUAD_STRIP, GL_QUADS, GL_TRIANGLES};
        for (int i = 0; i < 4; ++i) {
            gl.Color3fv(PALETTE[i]);
            gl.Begin(modes[i]);
            for (const auto &corner : corners)
                at(gl, corner[0], corner[1]);
            gl.End();
        }
        /* Too few vertices for anything. */
        gl.Color3f(1, 1, 1);
        for (GLenum mode : {GL_TRIANGLES, GL_QUADS, GL_POLYGON, GL_TRIANGLE_FAN}) {
            gl.Begin(mode);
            at(gl, 2, 60), at(gl, 30, 62);
            gl.End();
        }
        gl.Begin(GL_TRIANGLES);
        gl.End();
    }, 0});

    cases.push_back({"many_vertices", [](const gl_calls &gl) {
        const int segments = 3000;
        gl.Color3f(0.8f, 0.4f, 0);
        gl.Begin(GL_TRIANGLE_FAN);
        at(gl, 32, 32);
        for (int i = 0; i <= segments; ++i) {
            float angle = (float)i / segments * 6.2831853f;
            at(gl, 32 + 27.3f * cosf(angle), 32 + 27.3f * sinf(angle));
        }
        gl.End();
        gl.Color3f(0, 0.4f, 1);
        gl.Begin(GL_QUAD_STRIP);
        for (int i = 0; i <= segments; ++i) {
            float angle = (float)i / segments * 6.2831853f;
            at(gl, 32 + 12.3f * cosf(angle), 32 + 12.3f * sinf(angle));
            at(gl, 32 + 20.7f * cosf(angle), 32 + 20.7f * sinf(angle));
        }
        gl.End();
    }, 0});

    /* Each filled primitive as given, on the left, and mirrored, on the right: one of the two is
       clockwise and culled, whichever way the layer cuts it into triangles. */
    for (const primitive &p : primitives()) {
        if (p.mode == GL_LINES || p.mode == GL_LINE_STRIP || p.mode == GL_LINE_LOOP || p.mode == GL_POINTS)
            continue;
        cases.push_back({std::string("cull_face_") + p.name, [&p](const gl_calls &gl) {
            gl.Enable(GL_CULL_FACE);
            gl.ShadeModel(GL_FLAT);
            for (bool mirrored : {false, true}) {
                gl.Begin(p.mode);
                for (size_t i = 0; i < p.vertices.size(); ++i) {
                    gl.Color3fv(PALETTE[i % 8]);
                    float x = p.vertices[i][0] / 2;
                    at(gl, mirrored ? SIZE - x : x, p.vertices[i][1]);
                }
                gl.End();
            }
        }, 0});
    }
}

/* Every form of the vertex calls, from the layer's list of them: each called with values given
   as doubles, converted to its own type, one by one or through a pointer, after the unit or
   index that it takes first (`lead`) where it takes one. */
struct form_call {
    std::string name;                  /* "Color3ub", "Color3ubv" */
    std::string kind;                  /* "Color" */
    int count;
    double largest;                    /* the type's largest value; 1 for floating point */
    bool is_signed;
    std::function<void(const gl_calls &, GLuint lead, const double *)> call;
};

template <typename... A, size_t... I>
void call_with(void(APIENTRY *call)(A...), const double *values, std::index_sequence<I...>)
{
    call((A)values[I]...);
}

template <typename L, typename... A, size_t... I>
void call_with(void(APIENTRY *call)(L, A...), GLuint lead, const double *values,
               std::index_sequence<I...>)
{
    call((L)lead, (A)values[I]...);
}

template <typename T> double largest_of()
{
    return std::is_floating_point_v<T> ? 1.0 : (double)std::numeric_limits<T>::max();
}

#define FORM_CALL(X, name, count, letter, type)                                                    \
    {#name #count #letter, #name, count, largest_of<type>(), std::is_signed_v<type>,               \
     [](const gl_calls &gl, GLuint, const double *v) {                                             \
         call_with(gl.name##count##letter, v, std::make_index_sequence<count>());                  \
     }},                                                                                           \
    {#name #count #letter "v", #name, count, largest_of<type>(), std::is_signed_v<type>,           \
     [](const gl_calls &gl, GLuint, const double *v) {                                             \
         const type values[] = {(type)v[0], (type)v[1], (type)v[2], (type)v[3]};                   \
         gl.name##count##letter##v(values);                                                        \
     }},
#define LED_FORM_CALL(X, name, count, letter, type)                                                \
    {#name #count #letter, #name, count, largest_of<type>(), std::is_signed_v<type>,               \
     [](const gl_calls &gl, GLuint lead, const double *v) {                                        \
         call_with(gl.name##count##letter, lead, v, std::make_index_sequence<count>());            \
     }},                                                                                           \
    {#name #count #letter "v", #name, count, largest_of<type>(), std::is_signed_v<type>,           \
     [](const gl_calls &gl, GLuint lead, const double *v) {                                        \
         const type values[] = {(type)v[0], (type)v[1], (type)v[2], (type)v[3]};                   \
         gl.name##count##letter##v(lead, values);                                                  \
     }},
#define ATTRIBUTE_VECTOR_CALL(X, form, type, normalised)                                           \
    {"VertexAttrib" #form, normalised ? "VertexAttribN" : "VertexAttrib", 4, largest_of<type>(),   \
     std::is_signed_v<type>, [](const gl_calls &gl, GLuint lead, const double *v) {                \
         const type values[] = {(type)v[0], (type)v[1], (type)v[2], (type)v[3]};                   \
         gl.VertexAttrib##form(lead, values);                                                      \
     }},
const std::vector<form_call> FORM_CALLS = {
    FIXED_FUNCTION_FORMS(FORM_CALL, ) FIXED_FUNCTION_LED_FORMS(LED_FORM_CALL, )
    FIXED_FUNCTION_ATTRIBUTE_VECTORS(ATTRIBUTE_VECTOR_CALL, )
    {"VertexAttrib4Nub", "VertexAttribN", 4, 255, false,
     [](const gl_calls &gl, GLuint lead, const double *v) {
         gl.VertexAttrib4Nub(lead, (GLubyte)v[0], (GLubyte)v[1], (GLubyte)v[2], (GLubyte)v[3]);
     }}};
#undef FORM_CALL
#undef LED_FORM_CALL
#undef ATTRIBUTE_VECTOR_CALL

std::vector<const form_call *> forms_of(const std::string &kind)
{
    std::vector<const form_call *> forms;
    for (const form_call &form : FORM_CALLS)
        if (form.kind == kind)
            forms.push_back(&form);
    return forms;
}

/* Each form of a kind draws in a cell of its own, 8 pixels wide and 16 high, with the window in
   pixels: draw_cell(form, index, left, bottom). */
void each_form_in_a_cell(const gl_calls &gl, const std::string &kind,
                         const std::function<void(const form_call &, int, int, int)> &draw_cell)
{
    gl.MatrixMode(GL_PROJECTION);
    gl.Ortho(0, SIZE, 0, SIZE, -1, 1);
    gl.MatrixMode(GL_MODELVIEW);
    std::vector<const form_call *> forms = forms_of(kind);
    for (size_t i = 0; i < forms.size(); ++i)
        draw_cell(*forms[i], (int)i, (int)i % 8 * 8, (int)i / 8 * 16);
}

/* Defined with the GLSL cases. */
GLuint glsl_program(const gl_calls &gl, const char *vertex, const char *fragment,
                    const std::function<void(const gl_calls &, GLuint)> &bind = nullptr);

void add_form_cases(std::vector<picture_case> &cases)
{
    /* Integers are mapped onto [0, 1], or [-1, 1] where signed: a fault in the mapping moves a
       channel by more than a unit. Three values give an alpha of 1. */
    cases.push_back({"every_form_of_the_colour", [](const gl_calls &gl) {
        each_form_in_a_cell(gl, "Color", [&](const form_call &form, int i, int x, int y) {
            const double fractions[4] = {0.8, (i % 5) * 0.2, 0.35 + (i % 3) * 0.1, 0.6};
            double values[4];
            for (int c = 0; c < 4; ++c)
                values[c] = fractions[c] * form.largest;
            form.call(gl, 0, values);
            gl.Rectf((GLfloat)x, (GLfloat)y, (GLfloat)x + 8, (GLfloat)y + 16);
        });
    }, 1});

    /* Signed normals, negative components among them, mapped as colours are: lit without
       GL_NORMALIZE, their length shows. */
    cases.push_back({"every_form_of_the_normal", [](const gl_calls &gl) {
        gl.Enable(GL_LIGHTING);
        gl.Enable(GL_LIGHT0);
        gl.Lightfv(GL_LIGHT0, GL_POSITION, std::array<GLfloat, 4>{0.3f, 0.4f, 0.866f, 0}.data());
        each_form_in_a_cell(gl, "Normal", [&](const form_call &form, int i, int x, int y) {
            const double fractions[4] = {-0.25 + i * 0.05, 0.5, 0.6 - i * 0.04, 0};
            double values[4];
            for (int c = 0; c < 4; ++c)
                values[c] = fractions[c] * form.largest;
            form.call(gl, 0, values);
            gl.Rectf((GLfloat)x, (GLfloat)y, (GLfloat)x + 8, (GLfloat)y + 16);
        });
    }, 1});

    /* Vertices in whole pixels; the fourth coordinate 2 halves the others. */
    cases.push_back({"every_form_of_the_vertex", [](const gl_calls &gl) {
        each_form_in_a_cell(gl, "Vertex", [&](const form_call &form, int i, int x, int y) {
            double w = form.count == 4 ? 2 : 1;
            const double corners[3][2] = {{1, 1}, {7, 3.0 + i % 4}, {2.0 + i % 5, 15}};
            gl.Color3fv(PALETTE[i % 8]);
            gl.Begin(GL_TRIANGLES);
            for (const auto &corner : corners) {
                const double values[4] = {(x + corner[0]) * w, (y + corner[1]) * w, 0.25 * w, w};
                form.call(gl, 0, values);
            }
            gl.End();
        });
    }, 0});

    /* Each cell one texel of a 4x4 texture, the texture matrix taking whole coordinates to
       texels; q, where given, divides. */
    cases.push_back({"every_form_of_the_texture_coordinates", [](const gl_calls &gl) {
        std::vector<GLubyte> image(4 * 4 * 3);
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = (GLubyte)(i * 37 % 256);
        GLuint texture = make_texture(gl, GL_RGB, 4, 4, GL_RGB, image.data());
        gl.MatrixMode(GL_TEXTURE);
        gl.Translatef(0.125f, 0.125f, 0);
        gl.Scalef(0.25f, 0.25f, 1);
        each_form_in_a_cell(gl, "TexCoord", [&](const form_call &form, int i, int x, int y) {
            double q = form.count == 4 ? 2 : 1;
            const double values[4] = {(i % 4) * q, form.count > 1 ? (i / 4 % 4) * q : 0, 0.5, q};
            gl.Begin(GL_QUADS);
            for (const auto &corner : {std::array{0, 0}, {8, 0}, {8, 16}, {0, 16}}) {
                form.call(gl, 0, values);
                gl.Vertex2i(x + corner[0], y + corner[1]);
            }
            gl.End();
        });
        gl.DeleteTextures(1, &texture);
    }, 0});

    /* A block of pixels at each raster position, in whole pixels. */
    cases.push_back({"every_form_of_the_raster_position", [](const gl_calls &gl) {
        each_form_in_a_cell(gl, "RasterPos", [&](const form_call &form, int i, int x, int y) {
            double w = form.count == 4 ? 2 : 1;
            const double values[4] = {(x + 1 + i % 3) * w, (y + 2 + i % 5) * w, 0, w};
            form.call(gl, 0, values);
            std::vector<GLubyte> block(16 * 9, (GLubyte)(40 + i * 9)); /* rows padded to 4 */
            gl.DrawPixels(5, 9, GL_RGB, GL_UNSIGNED_BYTE, block.data());
        });
    }, 0});

    /* Window positions in whole pixels; where a depth is given, the block is drawn at it, in
       front of a square at half the depth range or behind it. */
    cases.push_back({"every_form_of_the_window_position", [](const gl_calls &gl) {
        gl.Enable(GL_DEPTH_TEST);
        gl.Color3fv(PALETTE[2]);
        quad_at_depth(gl, 0, 0, 64, 64, 0);
        each_form_in_a_cell(gl, "WindowPos", [&](const form_call &form, int i, int x, int y) {
            const double values[4] = {x + 1.0 + i % 3, y + 2.0 + i % 5, i % 2 ? 0.25 : 0.75, 1};
            form.call(gl, 0, values);
            std::vector<GLubyte> block(16 * 9, (GLubyte)(40 + i * 9)); /* rows padded to 4 */
            gl.DrawPixels(5, 9, GL_RGB, GL_UNSIGNED_BYTE, block.data());
        });
    }, 0});

    /* Unit 1's coordinates in every form, each cell one texel of unit 1's 4x4 texture, as the
       texture coordinates' forms do on unit 0. */
    cases.push_back({"every_form_of_a_units_texture_coordinates", [](const gl_calls &gl) {
        std::vector<GLubyte> image(4 * 4 * 3);
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = (GLubyte)(i * 53 % 256);
        gl.ActiveTexture(GL_TEXTURE1);
        GLuint texture = make_texture(gl, GL_RGB, 4, 4, GL_RGB, image.data());
        gl.MatrixMode(GL_TEXTURE);
        gl.Translatef(0.125f, 0.125f, 0);
        gl.Scalef(0.25f, 0.25f, 1);
        gl.ActiveTexture(GL_TEXTURE0);
        each_form_in_a_cell(gl, "MultiTexCoord", [&](const form_call &form, int i, int x, int y) {
            double q = form.count == 4 ? 2 : 1;
            const double values[4] = {(i % 4) * q, form.count > 1 ? (i / 4 % 4) * q : 0, 0.5, q};
            gl.Begin(GL_QUADS);
            for (const auto &corner : {std::array{0, 0}, {8, 0}, {8, 16}, {0, 16}}) {
                form.call(gl, GL_TEXTURE1, values);
                gl.Vertex2i(x + corner[0], y + corner[1]);
            }
            gl.End();
        });
        gl.DeleteTextures(1, &texture);
    }, 0});

    /* A program's attribute 1 is its colour: each form sets it for a cell, its values mapped
       onto [0, 1] where the form maps them. */
    for (const char *kind : {"VertexAttrib", "VertexAttribN"})
        cases.push_back({std::string("every_form_of_a_generic_attribute") + (kind[12] ? "_mapped" : ""),
                         [kind](const gl_calls &gl) {
            GLuint program = glsl_program(gl,
                "attribute vec4 shade;\n"
                "void main() { gl_FrontColor = shade; gl_Position = ftransform(); }",
                "void main() { gl_FragColor = gl_Color; }",
                [](const gl_calls &gl, GLuint program) { gl.BindAttribLocation(program, 1, "shade"); });
            gl.UseProgram(program);
            each_form_in_a_cell(gl, kind, [&](const form_call &form, int i, int x, int y) {
                double fractions[4] = {0.2 + (i % 4) * 0.2, 0.8 - (i % 3) * 0.2, 0.4, 0.6};
                double values[4];
                for (int c = 0; c < 4; ++c)
                    values[c] = form.largest == 1 || kind[12] ? fractions[c] * form.largest
                                                              : (i + c) % 2;
                form.call(gl, 1, values);
                gl.Rectf((GLfloat)x, (GLfloat)y, (GLfloat)x + 8, (GLfloat)y + 16);
            });
            gl.DeleteProgram(program);
        }, 1});

    cases.push_back({"every_form_of_the_rectangle", [](const gl_calls &gl) {
        gl.MatrixMode(GL_PROJECTION);
        gl.Ortho(0, SIZE, 0, SIZE, -1, 1);
        const GLshort s[2][2] = {{2, 3}, {30, 20}};
        const GLint i[2][2] = {{34, 4}, {61, 29}};
        const GLfloat f[2][2] = {{3, 35}, {29, 60}};
        const GLdouble d[2][2] = {{33, 36}, {62, 58}};
        gl.Color3fv(PALETTE[0]), gl.Rects(s[0][0], s[0][1], s[1][0], s[1][1]);
        gl.Color3fv(PALETTE[1]), gl.Recti(i[0][0], i[0][1], i[1][0], i[1][1]);
        gl.Color3fv(PALETTE[2]), gl.Rectf(f[0][0], f[0][1], f[1][0], f[1][1]);
        gl.Color3fv(PALETTE[3]), gl.Rectd(d[0][0], d[0][1], d[1][0], d[1][1]);
        gl.Color3fv(PALETTE[4]), gl.Rectsv(s[0], std::array<GLshort, 2>{12, 10}.data());
        gl.Color3fv(PALETTE[5]), gl.Rectiv(i[0], std::array<GLint, 2>{44, 12}.data());
        gl.Color3fv(PALETTE[6]), gl.Rectfv(f[0], std::array<GLfloat, 2>{13, 44}.data());
        gl.Color3fv(PALETTE[7]), gl.Rectdv(d[0], std::array<GLdouble, 2>{43, 45}.data());
    }, 0});
}

void add_vertex_and_colour_cases(std::vector<picture_case> &cases)
{
    /* What the layer leaves out and desktop OpenGL takes without drawing anything in RGBA
       rendering: names, indices, patterns not enabled, edge flags, evaluations with no map on,
       a logic operation not enabled. */
    cases.push_back({"calls_of_what_is_left_out_draw_nothing", [](const gl_calls &gl) {
        const GLubyte pattern[128] = {0x55};
        gl.InitNames(), gl.PushName(3), gl.LoadName(4), gl.PopName();
        gl.ClearIndex(2), gl.IndexMask(1), gl.ClearAccum(0.2f, 0.4f, 0.6f, 1);
        gl.LineStipple(2, 0x0F0F), gl.PolygonStipple(pattern), gl.LogicOp(GL_XOR);
        gl.MapGrid1f(4, 0, 1), gl.MapGrid2f(4, 0, 1, 4, 0, 1), gl.EvalMesh2(GL_FILL, 0, 4, 0, 4);
        gl.Color3f(0.2f, 0.8f, 0.4f);
        gl.Begin(GL_TRIANGLES);
        gl.EdgeFlag(GL_FALSE), gl.Indexi(5), gl.EvalCoord1f(0.5f), gl.EvalCoord2f(0.5f, 0.5f);
        at(gl, 6, 6), at(gl, 58, 10), at(gl, 30, 58);
        gl.End();
        gl.PassThrough(1);
    }, 0});

    cases.push_back({"vertex_forms", [](const gl_calls &gl) {
        gl.Color3ub(200, 17, 99);
        gl.Begin(GL_TRIANGLES);
        gl.Vertex2i(-1, -1), gl.Vertex2i(0, -1), gl.Vertex2i(-1, 0);
        gl.End();
        const GLfloat flat[3][2] = {{0.125f, 0.0625f}, {0.9375f, 0.25f}, {0.5f, 0.875f}};
        const GLfloat deep[3][3] = {{-0.875f, 0.125f, 0.5f}, {-0.125f, 0.25f, -0.5f}, {-0.5f, 0.9375f, 0}};
        const GLfloat colour[4] = {0.4f, 1, 0.6f, 0.8f};
        gl.Color4fv(colour);
        gl.Begin(GL_TRIANGLES);
        for (const auto &v : flat)
            gl.Vertex2fv(v);
        gl.Color3fv(PALETTE[6]);
        for (const auto &v : deep)
            gl.Vertex3fv(v);
        gl.End();
        /* w divides: (0.25, -0.5) at w 2 is (0.125, -0.25). */
        const GLdouble doubled[3] = {0.875, -0.125, 0.25};
        gl.Color3d(0.2, 0.4, 1);
        gl.Begin(GL_TRIANGLES);
        gl.Vertex2d(0.125, -0.875), gl.Vertex3dv(doubled), gl.Vertex4f(0.25, -0.5, 0.5, 2);
        gl.Vertex3d(-0.25, 0.5, 0.25), gl.Vertex3d(-0.125, 0.9375, 0), gl.Vertex2d(-0.875, 0.625);
        gl.End();
    }, 0});

    cases.push_back({"byte_colours", [](const gl_calls &gl) {
        gl.Color3ub(255, 128, 7);
        rect(gl, 4, 4, 28, 28);
        gl.Color4ub(10, 20, 250, 77);
        rect(gl, 36, 4, 60, 28);
        const GLubyte colour[3] = {33, 199, 144};
        gl.Color3ubv(colour);
        rect(gl, 4, 36, 28, 60);
        const GLubyte translucent[4] = {90, 180, 45, 140};
        gl.Color4ubv(translucent);
        rect(gl, 4, 30, 60, 34);
        /* Three components give an alpha of 1 again. */
        gl.Color4f(0.2f, 0.4f, 0.6f, 0.4f);
        gl.Color3f(0.8f, 0.6f, 0.4f);
        rect(gl, 36, 36, 60, 60);
    }, 0});

    cases.push_back({"normals_change_nothing_without_lighting", [](const gl_calls &gl) {
        gl.Color3f(0.6f, 0.2f, 0.8f);
        gl.Begin(GL_TRIANGLES);
        gl.Normal3f(1, 0, 0), at(gl, 6, 6);
        gl.Normal3f(0, -1, 0), at(gl, 58, 10);
        gl.Normal3f(0, 0, -1), at(gl, 30, 58);
        gl.End();
    }, 0});

    cases.push_back({"rectf", [](const gl_calls &gl) {
        gl.Color3f(1, 0, 0);
        gl.Rectf(-0.75f, -0.5f, 0.25f, 0.75f);
        /* Corners given the other way round cover the same. */
        gl.Color3f(0, 1, 0);
        gl.Rectf(0.75f, 0.9f, 0.3f, 0.1f);
        gl.Color3f(0, 0, 1);
        gl.Rectf(0.9f, -0.3f, 0.1f, -0.9f);
    }, 0});
}

/* Grey and depth 0.5 cleared, three strips nearer, level with it and farther, then a band across at 0.625
   drawn after them: each function's picture shows what passed and what it wrote. */
void depth_function_picture(const gl_calls &gl, GLenum function)
{
    gl.ClearColor(0.4f, 0.4f, 0.4f, 1);
    gl.ClearDepth(0.5);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(function);
    const float depths[3] = {-0.5f, 0, 0.5f};
    for (int i = 0; i < 3; ++i) {
        gl.Color3fv(PALETTE[i]);
        quad_at_depth(gl, 4 + 20 * i, 4, 20 + 20 * i, 60, depths[i]);
    }
    gl.Color3f(1, 1, 1);
    quad_at_depth(gl, 0, 24, 64, 40, 0.25f);
}

/* Columns of alpha 0.2 to 1 on grey, against a reference of 0.6. */
void alpha_function_picture(const gl_calls &gl, GLenum function)
{
    gl.ClearColor(0.4f, 0.4f, 0.4f, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT);
    gl.AlphaFunc(function, 0.6f);
    gl.Enable(GL_ALPHA_TEST);
    for (int i = 0; i < 5; ++i) {
        gl.Color4f(PALETTE[i][0], PALETTE[i][1], PALETTE[i][2], 0.2f * (i + 1));
        rect(gl, 2 + 12 * i, 4, 12 + 12 * i, 60);
    }
}

void add_fragment_cases(std::vector<picture_case> &cases)
{
    const struct {
        const char *name;
        GLenum function;
    } functions[] = {{"never", GL_NEVER},   {"less", GL_LESS},         {"equal", GL_EQUAL},
                     {"lequal", GL_LEQUAL}, {"greater", GL_GREATER},   {"notequal", GL_NOTEQUAL},
                     {"gequal", GL_GEQUAL}, {"always", GL_ALWAYS}};
    for (const auto &f : functions) {
        GLenum function = f.function;
        cases.push_back({std::string("depth_func_") + f.name,
                         [function](const gl_calls &gl) { depth_function_picture(gl, function); }, 0});
    }
    for (const auto &f : functions) {
        GLenum function = f.function;
        cases.push_back({std::string("alpha_func_") + f.name,
                         [function](const gl_calls &gl) { alpha_function_picture(gl, function); }, 0});
    }

    /* Alphas a step below, at and above references that fall between two 8-bit steps, for
       each function that tells them apart. */
    for (const auto &f : functions) {
        GLenum function = f.function;
        if (function == GL_NEVER || function == GL_ALWAYS)
            continue;
        cases.push_back({std::string("alpha_func_between_steps_") + f.name, [function](const gl_calls &gl) {
            gl.Enable(GL_ALPHA_TEST);
            const GLfloat references[] = {0.5f, 0.2f, 0.999f, 0.001f};
            for (int r = 0; r < 4; ++r) {
                gl.AlphaFunc(function, references[r]);
                int step = (int)(references[r] * 255 + 0.5f);
                for (int d = -1; d <= 1; ++d) {
                    gl.Color4ub(255, 153, 51, (GLubyte)std::clamp(step + d, 0, 255));
                    rect(gl, 16 * r, 20 * (d + 1), 16 * r + 16, 20 * (d + 1) + 20);
                }
            }
        }, 0});
    }

    cases.push_back({"depth_mask_off_tests_without_writing", [](const gl_calls &gl) {
        gl.Enable(GL_DEPTH_TEST);
        gl.DepthMask(GL_FALSE);
        gl.Color3f(1, 0, 0);
        quad_at_depth(gl, 8, 8, 40, 40, -0.5f);
        gl.DepthMask(GL_TRUE);
        gl.Color3f(0, 0, 1);
        quad_at_depth(gl, 24, 24, 56, 56, 0.5f);
        /* Written: the blue square hides a farther one. */
        gl.Color3f(0, 1, 0);
        quad_at_depth(gl, 16, 30, 60, 50, 0.75f);
    }, 0});

    const struct {
        const char *name;
        GLenum source, destination;
    } blends[] = {
        {"src_alpha_one_minus_src_alpha", GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
        {"one_one", GL_ONE, GL_ONE},
        {"dst_color_zero", GL_DST_COLOR, GL_ZERO},
        {"zero_one_minus_src_color", GL_ZERO, GL_ONE_MINUS_SRC_COLOR},
        {"one_minus_dst_color_one", GL_ONE_MINUS_DST_COLOR, GL_ONE},
        {"dst_alpha_one_minus_dst_alpha", GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA},
        {"src_alpha_saturate_one", GL_SRC_ALPHA_SATURATE, GL_ONE},
    };
    for (const auto &b : blends) {
        GLenum source = b.source, destination = b.destination;
        cases.push_back({std::string("blend_") + b.name, [source, destination](const gl_calls &gl) {
            gl.ClearColor(0.2f, 0.4f, 0.8f, 0.6f);
            gl.Clear(GL_COLOR_BUFFER_BIT);
            gl.BlendFunc(source, destination);
            gl.Enable(GL_BLEND);
            gl.Color4f(1, 0.6f, 0.2f, 0.4f);
            rect(gl, 8, 8, 40, 40);
            gl.Color4f(0.2f, 1, 0.6f, 0.8f);
            rect(gl, 24, 24, 56, 56);
            gl.Disable(GL_BLEND);
            gl.Color4f(0.6f, 0.2f, 0.8f, 0.4f);
            rect(gl, 44, 4, 60, 16);
        }, 1});
    }

    cases.push_back({"color_mask_holds_back_draws_and_clears", [](const gl_calls &gl) {
        gl.ClearColor(0.2f, 0.4f, 0.6f, 0.8f);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        gl.ColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
        gl.Color4f(1, 1, 0, 1);
        rect(gl, 8, 8, 40, 40);
        gl.ColorMask(GL_FALSE, GL_TRUE, GL_FALSE, GL_TRUE);
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(24, 24, 32, 32);
        gl.ClearColor(1, 0, 1, 0);
        gl.Clear(GL_COLOR_BUFFER_BIT);
    }, 0});

    /* Two squares, one after the other, in one interleaved array: position, colour of bytes,
       texture coordinates. */
    struct interleaved {
        GLfloat x, y;
        GLubyte colour[4];
        GLfloat s, t;
    };
    static const interleaved SQUARES[8] = {
        {-0.9f, -0.9f, {255, 153, 0, 255}, 0, 0}, {0.1f, -0.9f, {255, 153, 0, 255}, 1, 0},
        {0.1f, 0.1f, {0, 51, 204, 255}, 1, 1},    {-0.9f, 0.1f, {0, 51, 204, 255}, 0, 1},
        {-0.2f, -0.2f, {51, 255, 102, 255}, 0, 0}, {0.8f, -0.2f, {51, 255, 102, 255}, 1, 0},
        {0.8f, 0.8f, {204, 0, 102, 255}, 1, 1},    {-0.2f, 0.8f, {204, 0, 102, 255}, 0, 1},
    };
    auto point_at_squares = [](const gl_calls &gl, const void *base) {
        const char *start = (const char *)base;
        gl.VertexPointer(2, GL_FLOAT, sizeof(interleaved), start + offsetof(interleaved, x));
        gl.ColorPointer(4, GL_UNSIGNED_BYTE, sizeof(interleaved), start + offsetof(interleaved, colour));
        gl.TexCoordPointer(2, GL_FLOAT, sizeof(interleaved), start + offsetof(interleaved, s));
        gl.EnableClientState(GL_VERTEX_ARRAY);
        gl.EnableClientState(GL_COLOR_ARRAY);
    };
    cases.push_back({"draw_arrays_of_quads_from_an_interleaved_array", [point_at_squares](const gl_calls &gl) {
        gl.ShadeModel(GL_FLAT);
        point_at_squares(gl, SQUARES);
        gl.DrawArrays(GL_QUADS, 0, 8);
        gl.DisableClientState(GL_COLOR_ARRAY);
        gl.Color3f(1, 1, 1);
        gl.DrawArrays(GL_LINE_LOOP, 4, 4);
    }, 0});
    cases.push_back({"draw_elements_in_three_index_types", [point_at_squares](const gl_calls &gl) {
        point_at_squares(gl, SQUARES);
        static const GLubyte bytes[] = {0, 1, 2};
        static const GLushort shorts[] = {4, 5, 6};
        static const GLuint ints[] = {6, 7, 4, 0, 2, 3};
        gl.DrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_BYTE, bytes);
        gl.DrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT, shorts);
        gl.ShadeModel(GL_FLAT);
        gl.DrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, ints);
    }, 1});
    cases.push_back({"arrays_and_indices_in_buffer_objects", [point_at_squares](const gl_calls &gl) {
        GLuint buffers[2];
        gl.GenBuffers(2, buffers);
        gl.BindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        gl.BufferData(GL_ARRAY_BUFFER, sizeof SQUARES, nullptr, GL_STATIC_DRAW);
        gl.BufferSubData(GL_ARRAY_BUFFER, 0, sizeof SQUARES, SQUARES);
        point_at_squares(gl, nullptr);
        gl.BindBuffer(GL_ARRAY_BUFFER, 0);
        static const GLushort indices[] = {3, 2, 1, 0, 7, 6, 5, 4};
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
        gl.ShadeModel(GL_FLAT);
        gl.DrawElements(GL_QUADS, 8, GL_UNSIGNED_SHORT, (const void *)0);
        gl.DeleteBuffers(2, buffers);
    }, 0});
    cases.push_back({"array_elements_inside_begin_and_end", [point_at_squares](const gl_calls &gl) {
        point_at_squares(gl, SQUARES);
        gl.Begin(GL_TRIANGLE_FAN);
        for (GLint i : {4, 5, 6, 7})
            gl.ArrayElement(i);
        gl.End();
        gl.DisableClientState(GL_VERTEX_ARRAY);
        gl.ArrayElement(1);
        gl.Rectf(-1, -1, -0.5f, -0.5f);
    }, 1});

    /* A cube's near faces in front, seen through GLU's perspective from a point GLU aims;
       each face's colour flat, so that only the transformation decides the picture. */
    cases.push_back({"glu_perspective_and_look_at", [](const gl_calls &gl) {
        const glu_calls &glu = glu_of(gl);
        gl.MatrixMode(GL_PROJECTION);
        glu.Perspective(50, 1, 0.5, 20);
        gl.MatrixMode(GL_MODELVIEW);
        glu.LookAt(2.2, 1.7, 3.1, 0, 0, 0, 0, 1, 0);
        gl.Enable(GL_DEPTH_TEST);
        static const GLfloat corners[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                              {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
        static const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                        {3, 7, 6, 2}, {0, 4, 7, 3}, {1, 2, 6, 5}};
        gl.Begin(GL_QUADS);
        for (int f = 0; f < 6; ++f) {
            gl.Color3fv(PALETTE[f]);
            for (int corner : faces[f])
                gl.Vertex3fv(corners[corner]);
        }
        gl.End();
    }, 0});
    cases.push_back({"glu_ortho_2d_in_pixels", [](const gl_calls &gl) {
        gl.MatrixMode(GL_PROJECTION);
        glu_of(gl).Ortho2D(0, 64, 64, 0);
        gl.MatrixMode(GL_MODELVIEW);
        gl.Color3f(0.2f, 0.8f, 0.6f);
        gl.Rectf(8.5f, 4.5f, 40.5f, 20.5f);
    }, 0});

    cases.push_back({"stencil_masks_what_follows", [](const gl_calls &gl) {
        gl.ClearStencil(1);
        gl.Clear(GL_STENCIL_BUFFER_BIT);
        gl.Enable(GL_STENCIL_TEST);
        gl.StencilFunc(GL_ALWAYS, 2, 0xFF);
        gl.StencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        gl.ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        rect(gl, 8, 8, 40, 40);
        gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        gl.StencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        gl.StencilFunc(GL_EQUAL, 2, 0xFF);
        gl.Color3f(1, 0.4f, 0);
        rect(gl, 0, 0, 64, 32);
        gl.StencilMask(0);
        gl.StencilFunc(GL_EQUAL, 1, 0x01);
        gl.Color3f(0, 0.6f, 1);
        rect(gl, 0, 24, 64, 64);
    }, 0});

    cases.push_back({"scissor_confines_draws_and_clears", [](const gl_calls &gl) {
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(8, 16, 32, 24);
        gl.Color3f(1, 0, 0);
        gl.Rectf(-1, -1, 1, 1);
        gl.Scissor(40, 0, 16, 64);
        gl.ClearColor(0, 1, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        gl.Disable(GL_SCISSOR_TEST);
        gl.Color3f(0, 0, 1);
        rect(gl, 2, 50, 60, 60);
    }, 0});

    cases.push_back({"viewport_places_and_clips", [](const gl_calls &gl) {
        gl.Viewport(16, 8, 32, 48);
        gl.Color3f(1, 0, 0);
        gl.Rectf(-1, -1, 1, 1);
        gl.Color3f(0, 1, 0);
        gl.Begin(GL_TRIANGLES);
        gl.Vertex2f(-3, -0.5f), gl.Vertex2f(0.5f, -0.25f), gl.Vertex2f(0.25f, 3);
        gl.End();
        gl.Viewport(-16, 40, 48, 48);
        gl.Color3f(0, 0, 1);
        gl.Rectf(-0.5f, -0.5f, 0.5f, 0.5f);
    }, 0});

    cases.push_back({"state_changes_between_draws", [](const gl_calls &gl) {
        static const GLubyte texel[4] = {255, 255, 0, 255};
        gl.Color3f(1, 0, 0);
        rect(gl, 2, 2, 30, 30);
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(0, 0, 20, 64);
        rect(gl, 2, 34, 30, 62);
        gl.Disable(GL_SCISSOR_TEST);
        gl.Enable(GL_BLEND);
        gl.BlendFunc(GL_ONE, GL_ONE);
        gl.Color3f(0, 0, 1);
        rect(gl, 16, 16, 48, 48);
        gl.Disable(GL_BLEND);
        GLuint texture = make_texture(gl, GL_RGBA, 1, 1, GL_RGBA, texel);
        gl.Color3f(1, 1, 1);
        textured_rect(gl, 34, 2, 62, 30);
        gl.Disable(GL_TEXTURE_2D);
        gl.Color3f(0, 1, 0);
        textured_rect(gl, 34, 34, 62, 62);
        gl.DeleteTextures(1, &texture);
    }, 0});

    cases.push_back({"clear_between_draws", [](const gl_calls &gl) {
        gl.Color3f(1, 0, 0);
        rect(gl, 4, 4, 60, 60);
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(20, 20, 24, 24);
        gl.ClearColor(0, 0, 1, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        gl.Disable(GL_SCISSOR_TEST);
        gl.Color3f(0, 1, 0);
        rect(gl, 30, 10, 54, 34);
    }, 0});
}

/* glInterleavedArrays in each of its layouts, glDepthRange and glDrawBuffer. */
void add_buffer_and_layout_cases(std::vector<picture_case> &cases)
{
    /* Each layout a triangle in a cell of its own, lit where it has normals, textured where it
       has texture coordinates, its stride given once and left to the layout once. */
    cases.push_back({"every_interleaved_layout", [](const gl_calls &gl) {
        const GLenum formats[] = {GL_V2F, GL_V3F, GL_C4UB_V2F, GL_C4UB_V3F, GL_C3F_V3F, GL_N3F_V3F,
                                  GL_C4F_N3F_V3F, GL_T2F_V3F, GL_T4F_V4F, GL_T2F_C4UB_V3F,
                                  GL_T2F_C3F_V3F, GL_T2F_N3F_V3F, GL_T2F_C4F_N3F_V3F,
                                  GL_T4F_C4F_N3F_V4F};
        const GLubyte image[2 * 2 * 3] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0};
        GLuint texture = make_texture(gl, GL_RGB, 2, 2, GL_RGB, image);
        gl.Disable(GL_TEXTURE_2D);
        gl.Enable(GL_LIGHT0);
        gl.MatrixMode(GL_PROJECTION);
        gl.Ortho(0, SIZE, 0, SIZE, -1, 1);
        gl.MatrixMode(GL_MODELVIEW);
        for (int f = 0; f < (int)std::size(formats); ++f) {
            GLenum format = formats[f];
            bool texture_coordinates = format >= GL_T2F_V3F;
            bool normals = format == GL_N3F_V3F || format == GL_C4F_N3F_V3F ||
                           format == GL_T2F_N3F_V3F || format >= GL_T2F_C4F_N3F_V3F;
            /* Every element of the layout's floats made of one pattern: a colour of bytes is
               the float's four bytes, 0.2 and 0.6 in turn. */
            int x = f % 4 * 16, y = f / 4 * 16;
            GLfloat data[3][16 + 1];
            const GLubyte colour_bytes[2][4] = {{51, 204, 102, 255}, {153, 51, 255, 255}};
            int floats = 0;
            for (int v = 0; v < 3; ++v) {
                std::vector<GLfloat> element;
                if (texture_coordinates) {
                    element.insert(element.end(), {0.25f + v * 0.25f, 0.75f - v * 0.25f});
                    if (format == GL_T4F_V4F || format == GL_T4F_C4F_N3F_V4F)
                        element.insert(element.end(), {0, 1});
                }
                if (format == GL_C4UB_V2F || format == GL_C4UB_V3F || format == GL_T2F_C4UB_V3F) {
                    GLfloat packed;
                    memcpy(&packed, colour_bytes[v % 2], 4);
                    element.push_back(packed);
                } else if (format == GL_C3F_V3F || format == GL_T2F_C3F_V3F) {
                    element.insert(element.end(), {0.2f * v, 0.6f, 1});
                } else if (format == GL_C4F_N3F_V3F || format >= GL_T2F_C4F_N3F_V3F) {
                    element.insert(element.end(), {1, 0.2f * v, 0.4f, 1});
                }
                if (normals)
                    element.insert(element.end(), {0.6f, 0, 0.8f});
                const GLfloat corners[3][2] = {{1, 1}, {14, 3}, {5, 15}};
                element.insert(element.end(), {x + corners[v][0], y + corners[v][1]});
                if (format != GL_V2F && format != GL_C4UB_V2F)
                    element.push_back(0.5f);
                if (format == GL_T4F_V4F || format == GL_T4F_C4F_N3F_V4F)
                    element.push_back(1);
                floats = (int)element.size();
                std::copy(element.begin(), element.end(), data[v]);
            }
            gl.Color3f(0.8f, 0.8f, 0.8f);
            (normals ? gl.Enable : gl.Disable)(GL_LIGHTING);
            (texture_coordinates ? gl.Enable : gl.Disable)(GL_TEXTURE_2D);
            GLsizei stride = f % 2 ? (GLsizei)sizeof data[0] : 0;
            if (!stride) {
                GLfloat packed[3 * 16];
                for (int v = 0; v < 3; ++v)
                    std::copy(data[v], data[v] + floats, packed + v * floats);
                gl.InterleavedArrays(format, 0, packed);
                gl.DrawArrays(GL_TRIANGLES, 0, 3);
            } else {
                gl.InterleavedArrays(format, stride, data);
                gl.DrawArrays(GL_TRIANGLES, 0, 3);
            }
        }
        gl.InterleavedArrays(GL_V2F, 0, nullptr);
        gl.DisableClientState(GL_VERTEX_ARRAY);
        gl.DeleteTextures(1, &texture);
    }, 1});

    /* The depth range moves the second square behind the first, and back in front. */
    cases.push_back({"depth_range", [](const gl_calls &gl) {
        gl.Enable(GL_DEPTH_TEST);
        gl.DepthRange(0.5, 1);
        gl.Color3fv(PALETTE[0]), quad_at_depth(gl, 4, 4, 40, 40, 0);
        gl.DepthRange(0.8, 0.9);
        gl.Color3fv(PALETTE[1]), quad_at_depth(gl, 20, 20, 60, 60, -1);
        gl.PushAttrib(GL_VIEWPORT_BIT);
        gl.DepthRange(0, 0.1);
        gl.PopAttrib();
        gl.Color3fv(PALETTE[2]), quad_at_depth(gl, 10, 30, 50, 50, -1);
        gl.DepthRange(2, -1);
        gl.Color3fv(PALETTE[3]), quad_at_depth(gl, 30, 2, 62, 24, 0.5f);
    }, 0});

    /* No colour buffer drawn into, then the framebuffer's own again. */
    cases.push_back({"draw_buffer_none_and_back_again", [](const gl_calls &gl) {
        gl.Color3fv(PALETTE[4]), rect(gl, 4, 4, 40, 40);
        gl.DrawBuffer(GL_NONE);
        gl.Color3fv(PALETTE[5]), rect(gl, 10, 10, 60, 60);
        gl.DrawBuffer(GL_COLOR_ATTACHMENT0);
        gl.Color3fv(PALETTE[6]), rect(gl, 30, 2, 62, 24);
    }, 0});
}

/* The calls of OpenGL 1.2 to 2.1 that the layer draws with. */
void add_later_version_cases(std::vector<picture_case> &cases)
{
    /* RGB and alpha blended apart, by factors and by equations. */
    cases.push_back({"blend_separate_factors_and_equations", [](const gl_calls &gl) {
        gl.ClearColor(0.2f, 0.4f, 0.6f, 0.8f);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        gl.Enable(GL_BLEND);
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ZERO);
        gl.Color4f(1, 0.6f, 0.2f, 0.4f);
        rect(gl, 4, 4, 30, 30);
        gl.BlendEquationSeparate(GL_FUNC_REVERSE_SUBTRACT, GL_MAX);
        gl.BlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE);
        rect(gl, 34, 4, 60, 30);
        gl.BlendEquation(GL_MIN);
        rect(gl, 4, 34, 30, 60);
        gl.BlendEquation(GL_FUNC_SUBTRACT);
        gl.BlendFunc(GL_ONE, GL_ONE);
        rect(gl, 34, 34, 60, 60);
    }, 1});

    /* Each face its own stencil test, operations and write mask. */
    cases.push_back({"stencil_separate_faces", [](const gl_calls &gl) {
        gl.Enable(GL_STENCIL_TEST);
        gl.StencilOpSeparate(GL_FRONT, GL_KEEP, GL_KEEP, GL_INCR);
        gl.StencilOpSeparate(GL_BACK, GL_KEEP, GL_KEEP, GL_REPLACE);
        gl.StencilFuncSeparate(GL_BACK, GL_ALWAYS, 5, ~0u);
        gl.StencilMaskSeparate(GL_BACK, 0x0F);
        gl.Color3fv(PALETTE[0]);
        for (int pass = 0; pass < 2; ++pass) {
            rect(gl, 4, 4, 40, 40);   /* counterclockwise: a front face */
            rect(gl, 60, 24, 24, 60); /* clockwise: a back face */
        }
        gl.StencilFuncSeparate(GL_FRONT_AND_BACK, GL_EQUAL, 2, ~0u);
        gl.StencilOpSeparate(GL_FRONT_AND_BACK, GL_KEEP, GL_KEEP, GL_KEEP);
        gl.Color3fv(PALETTE[1]);
        rect(gl, 0, 0, 64, 64);
        gl.StencilFunc(GL_EQUAL, 5, ~0u);
        gl.Color3fv(PALETTE[2]);
        rect(gl, 0, 0, 64, 64);
    }, 0});

    /* Ranges and many draws of arrays and elements. */
    cases.push_back({"draw_range_and_multiple_draws", [](const gl_calls &gl) {
        static const GLfloat corners[12][2] = {{-0.9f, -0.9f}, {-0.1f, -0.9f}, {-0.5f, -0.1f},
                                               {0.1f, -0.9f}, {0.9f, -0.9f}, {0.5f, -0.1f},
                                               {-0.9f, 0.1f}, {-0.1f, 0.1f}, {-0.5f, 0.9f},
                                               {0.1f, 0.1f}, {0.9f, 0.1f}, {0.5f, 0.9f}};
        static const GLushort indices[6] = {6, 7, 8, 9, 10, 11};
        gl.VertexPointer(2, GL_FLOAT, 0, corners);
        gl.EnableClientState(GL_VERTEX_ARRAY);
        gl.Color3fv(PALETTE[3]);
        const GLint first[2] = {0, 3};
        const GLsizei count[2] = {3, 3};
        gl.MultiDrawArrays(GL_TRIANGLES, first, count, 2);
        gl.Color3fv(PALETTE[4]);
        gl.DrawRangeElements(GL_TRIANGLES, 6, 8, 3, GL_UNSIGNED_SHORT, indices);
        gl.Color3fv(PALETTE[5]);
        const GLvoid *const lists[1] = {indices + 3};
        const GLsizei three[1] = {3};
        gl.MultiDrawElements(GL_TRIANGLES, three, GL_UNSIGNED_SHORT, lists, 1);
        gl.DrawRangeElements(GL_TRIANGLES, 8, 6, 3, GL_UNSIGNED_SHORT, indices);
        gl.DisableClientState(GL_VERTEX_ARRAY);
    }, 0});

    /* Matrices given by rows, in single and double precision; a secondary colour and a fog
       coordinate change nothing where neither is used. */
    cases.push_back({"transpose_matrices", [](const gl_calls &gl) {
        const GLfloat rows[16] = {0.5f, 0, 0, 0.25f, 0, 0.75f, 0, -0.25f, 0, 0, 1, 0, 0, 0, 0, 1};
        const GLdouble turn[16] = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        gl.MatrixMode(GL_PROJECTION);
        gl.LoadTransposeMatrixf(rows);
        gl.MultTransposeMatrixd(turn);
        gl.MatrixMode(GL_MODELVIEW);
        gl.LoadTransposeMatrixd(turn);
        gl.MultTransposeMatrixf(rows);
        gl.SecondaryColor3f(1, 1, 1);
        gl.FogCoordf(0.5f);
        gl.Color3fv(PALETTE[6]);
        gl.Begin(GL_TRIANGLES);
        gl.Vertex2f(-0.9f, -0.7f), gl.Vertex2f(0.8f, -0.3f), gl.Vertex2f(-0.2f, 0.9f);
        gl.End();
    }, 0});

    /* A program's uniform matrices of every other shape. */
    cases.push_back({"glsl_uniform_matrices_of_other_shapes", [](const gl_calls &gl) {
        GLuint program = glsl_program(gl,
            "#version 120\n"
            "uniform mat2x3 a; uniform mat3x2 b; uniform mat2x4 c; uniform mat4x2 d;\n"
            "uniform mat3x4 e; uniform mat4x3 f;\n"
            "void main() {\n"
            "    vec3 p = a * vec2(0.5, 0.25) + f * vec4(0.1, 0.2, 0.3, 0.4);\n"
            "    vec2 q = b * vec3(0.2, 0.4, 0.6) + d * (c * vec2(0.3, 0.1));\n"
            "    gl_FrontColor = clamp(vec4(p, 1.0) * 0.5 + e * vec3(0.1, 0.2, 0.3), 0.0, 1.0);\n"
            "    gl_Position = ftransform() + vec4(q * 0.1, 0.0, 0.0);\n"
            "}\n",
            "void main() { gl_FragColor = gl_Color; }");
        gl.UseProgram(program);
        GLfloat values[12];
        for (int i = 0; i < 12; ++i)
            values[i] = 0.05f * (GLfloat)(i + 1);
        gl.UniformMatrix2x3fv(gl.GetUniformLocation(program, "a"), 1, GL_FALSE, values);
        gl.UniformMatrix3x2fv(gl.GetUniformLocation(program, "b"), 1, GL_TRUE, values);
        gl.UniformMatrix2x4fv(gl.GetUniformLocation(program, "c"), 1, GL_FALSE, values);
        gl.UniformMatrix4x2fv(gl.GetUniformLocation(program, "d"), 1, GL_FALSE, values);
        gl.UniformMatrix3x4fv(gl.GetUniformLocation(program, "e"), 1, GL_FALSE, values);
        gl.UniformMatrix4x3fv(gl.GetUniformLocation(program, "f"), 1, GL_TRUE, values);
        rect(gl, 8, 8, 56, 56);
        gl.DeleteProgram(program);
    }, 1});
}

void add_matrix_cases(std::vector<picture_case> &cases)
{
    cases.push_back({"ortho_in_pixels", [](const gl_calls &gl) {
        gl.MatrixMode(GL_PROJECTION);
        gl.Ortho(0, 64, 0, 64, -1, 1);
        gl.MatrixMode(GL_MODELVIEW);
        gl.Color3f(1, 0, 0);
        gl.Rectf(8, 8, 40, 24);
        gl.Color3f(0, 1, 0);
        gl.Begin(GL_TRIANGLES);
        gl.Vertex2i(40, 30), gl.Vertex2i(60, 60), gl.Vertex2i(20, 56);
        gl.End();
    }, 0});

    /* Y down, off centre, and between planes 2 and 10 in front of the eye: what lies outside
       them is clipped. */
    cases.push_back({"ortho_flipped_with_near_and_far_planes", [](const gl_calls &gl) {
        gl.MatrixMode(GL_PROJECTION);
        gl.Ortho(-16, 48, 64, 0, 2, 10);
        gl.MatrixMode(GL_MODELVIEW);
        const float depths[] = {-1, -3, -9, -11};
        for (int i = 0; i < 4; ++i) {
            gl.Color3fv(PALETTE[i]);
            gl.Begin(GL_TRIANGLES);
            gl.Vertex3f(-12 + 14 * i, 4, depths[i]);
            gl.Vertex3f(-2 + 14 * i, 8, depths[i]);
            gl.Vertex3f(-8 + 14 * i, 56, depths[i]);
            gl.End();
        }
    }, 0});

    cases.push_back({"frustum_with_a_depth_tested_pair", [](const gl_calls &gl) {
        gl.Enable(GL_DEPTH_TEST);
        gl.MatrixMode(GL_PROJECTION);
        gl.Frustum(-1, 2, -0.5, 1, 1, 10);
        gl.MatrixMode(GL_MODELVIEW);
        gl.Color3f(1, 0, 0);
        gl.Begin(GL_QUADS);
        gl.Vertex3f(-1.1f, -0.7f, -2), gl.Vertex3f(1.3f, -0.9f, -2);
        gl.Vertex3f(1.2f, 1.1f, -2), gl.Vertex3f(-0.9f, 0.9f, -2);
        gl.End();
        gl.Color3f(0, 0, 1);
        gl.Begin(GL_QUADS);
        gl.Vertex3f(-3.3f, -1.9f, -5), gl.Vertex3f(7.1f, -2.2f, -5);
        gl.Vertex3f(6.3f, 4.6f, -5), gl.Vertex3f(-2.7f, 3.9f, -5);
        gl.End();
    }, 0});

    cases.push_back({"translate_rotate_scale", [](const gl_calls &gl) {
        gl.Translatef(0.25f, -0.25f, 0);
        gl.Rotatef(30, 0, 0, 1);
        gl.Scalef(0.5f, 0.25f, 1);
        gl.Color3f(1, 0, 0);
        gl.Rectf(-1, -1, 1, 1);
        /* About x: y foreshortened, by half at 60 degrees. */
        gl.LoadIdentity();
        gl.Rotatef(60, 1, 0, 0);
        gl.Color3f(0, 1, 0);
        gl.Rectf(-0.93f, -0.9f, -0.55f, 0.9f);
        /* An axis of any length is made a unit one. */
        gl.LoadIdentity();
        gl.Translatef(0.6f, 0.6f, 0);
        gl.Rotatef(-50, 0, 0, 3);
        gl.Color3f(0, 0, 1);
        gl.Rectf(-0.27f, -0.13f, 0.29f, 0.17f);
    }, 0});

    cases.push_back({"push_and_pop_matrices", [](const gl_calls &gl) {
        gl.Translatef(-0.5f, 0, 0);
        gl.PushMatrix();
        gl.Translatef(0, 0.5f, 0);
        gl.Scalef(0.25f, 0.25f, 1);
        gl.Color3f(1, 0, 0);
        gl.Rectf(-1, -1, 1, 1);
        gl.PushMatrix();
        gl.Translatef(3.1f, 0.3f, 0);
        gl.Color3f(0, 1, 0);
        gl.Rectf(-1, -1, 1, 1);
        gl.PopMatrix();
        gl.Translatef(0.2f, -3.1f, 0);
        gl.Color3f(0, 0, 1);
        gl.Rectf(-1, -1, 1, 1);
        gl.PopMatrix();
        gl.Color3f(1, 1, 0);
        gl.Rectf(-0.2f, -0.2f, 0.2f, 0.2f);
        /* Each mode has a stack of its own. */
        gl.MatrixMode(GL_PROJECTION);
        gl.PushMatrix();
        gl.Ortho(0, 64, 0, 64, -1, 1);
        gl.MatrixMode(GL_MODELVIEW);
        gl.LoadIdentity();
        gl.Color3f(0, 1, 1);
        gl.Rectf(40, 40, 60, 60);
        gl.MatrixMode(GL_PROJECTION);
        gl.PopMatrix();
        gl.MatrixMode(GL_MODELVIEW);
        gl.Color3f(1, 0, 1);
        gl.Rectf(0.25f, -0.9f, 0.9f, -0.6f);
    }, 0});

    cases.push_back({"load_and_multiply_column_major_matrices", [](const gl_calls &gl) {
        /* x' = 0.5x + 0.25y - 0.25, y' = 0.5y + 0.125: a shear, with its translation in the last
           column, elements 12 to 14. */
        const GLfloat shear[16] = {0.5f, 0, 0, 0, 0.25f, 0.5f, 0, 0, 0, 0, 1, 0, -0.25f, 0.125f, 0, 1};
        const GLfloat scale[16] = {0.5f, 0, 0, 0, 0, 1.5f, 0, 0, 0, 0, 1, 0, 0.75f, 0, 0, 1};
        gl.LoadMatrixf(shear);
        gl.Color3f(1, 0, 0);
        gl.Rectf(-1, -1, 1, 1);
        gl.MultMatrixf(scale);
        gl.Color3f(0, 1, 0);
        gl.Rectf(-0.5f, -0.5f, 0.5f, 0.5f);
        gl.MatrixMode(GL_PROJECTION);
        gl.LoadMatrixf(scale);
        gl.MatrixMode(GL_MODELVIEW);
        gl.LoadIdentity();
        gl.Color3f(0, 0, 1);
        gl.Rectf(-0.1f, -0.6f, 0.3f, -0.4f);
    }, 0});
}

void add_texture_cases(std::vector<picture_case> &cases)
{
    /* The default texture, a name bound without glGenTextures, the name that glGenTextures
       gives next (not that one), and a bound texture deleted, which leaves the default. */
    cases.push_back({"textures_by_every_kind_of_name", [](const gl_calls &gl) {
        const GLubyte red[] = {255, 0, 0, 255}, green[] = {0, 255, 0, 255}, blue[] = {0, 0, 255, 255};
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, red);
        gl.Enable(GL_TEXTURE_2D);
        rect(gl, 4, 4, 28, 28);
        gl.BindTexture(GL_TEXTURE_2D, 1);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, green);
        rect(gl, 36, 4, 60, 28);
        GLuint next = 0;
        gl.GenTextures(1, &next);
        gl.BindTexture(GL_TEXTURE_2D, next);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, blue);
        gl.BindTexture(GL_TEXTURE_2D, 1);
        rect(gl, 4, 36, 28, 60);
        gl.DeleteTextures(1, std::array<GLuint, 1>{1}.data());
        rect(gl, 36, 36, 60, 60);
        gl.BindTexture(GL_TEXTURE_2D, next);
        rect(gl, 44, 44, 52, 52);
        gl.DeleteTextures(1, &next);
    }, 0});

    /* A 1D texture of four texels, each quad picking one by s; a 2D texture takes its place
       while both targets are on, and the 1D one draws again once GL_TEXTURE_2D is off. */
    cases.push_back({"texture_1d_and_its_place_under_2d", [](const gl_calls &gl) {
        const GLubyte row[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};
        const GLubyte plane[] = {255, 0, 255, 255};
        GLuint textures[2];
        gl.GenTextures(2, textures);
        gl.BindTexture(GL_TEXTURE_1D, textures[0]);
        gl.TexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.TexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl.TexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, row);
        gl.BindTexture(GL_TEXTURE_2D, textures[1]);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, plane);
        gl.Enable(GL_TEXTURE_1D);
        gl.Color3f(1, 1, 0.6f);
        gl.TexCoord1f(0.375f);
        rect(gl, 4, 4, 28, 28);
        gl.Enable(GL_TEXTURE_2D);
        gl.TexCoord1f(0.625f);
        rect(gl, 36, 4, 60, 28);
        gl.Disable(GL_TEXTURE_2D);
        gl.TexCoord1f(0.875f);
        rect(gl, 4, 36, 60, 60);
        gl.Disable(GL_TEXTURE_1D);
        gl.DeleteTextures(2, textures);
    }, 0});

    /* A 1D texture's texels replaced from memory and copied from a row of the frame: green
       and blue stripes drawn first, then read back into it. */
    cases.push_back({"texture_1d_replaced_and_copied", [](const gl_calls &gl) {
        gl.Color3f(0, 0.6f, 0);
        rect(gl, 0, 0, 32, 64);
        gl.Color3f(0, 0, 0.8f);
        rect(gl, 32, 0, 64, 64);
        const GLubyte red[] = {255, 0, 0};
        GLuint texture;
        gl.GenTextures(1, &texture);
        gl.BindTexture(GL_TEXTURE_1D, texture);
        gl.TexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.TexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl.CopyTexImage1D(GL_TEXTURE_1D, 0, GL_RGB, 24, 10, 16, 0);
        gl.TexSubImage1D(GL_TEXTURE_1D, 0, 0, 1, GL_RGB, GL_UNSIGNED_BYTE, red);
        gl.CopyTexSubImage1D(GL_TEXTURE_1D, 0, 15, 0, 20, 1);
        gl.Enable(GL_TEXTURE_1D);
        gl.Color3f(1, 1, 1);
        gl.Begin(GL_QUADS);
        gl.TexCoord1f(0), at(gl, 8, 8), gl.TexCoord1f(1), at(gl, 56, 8);
        gl.TexCoord1f(1), at(gl, 56, 56), gl.TexCoord1f(0), at(gl, 8, 56);
        gl.End();
        gl.DeleteTextures(1, &texture);
    }, 0});

    /* Each form of the coordinates picks one texel of four across: the first form's t and the
       one-coordinate form's missing t are 0. */
    cases.push_back({"texture_coordinate_forms", [](const gl_calls &gl) {
        const GLubyte texels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};
        GLuint texture = make_texture(gl, GL_RGBA, 4, 1, GL_RGBA, texels);
        const GLfloat third[2] = {0.625f, 0.5f};
        gl.Begin(GL_QUADS);
        gl.TexCoord1f(0.375f);
        at(gl, 4, 4), at(gl, 28, 4), at(gl, 28, 28), at(gl, 4, 28);
        gl.TexCoord2fv(third);
        at(gl, 36, 4), at(gl, 60, 4), at(gl, 60, 28), at(gl, 36, 28);
        gl.TexCoord2d(0.875, 0.25);
        at(gl, 4, 36), at(gl, 60, 36), at(gl, 60, 60), at(gl, 4, 60);
        gl.End();
        gl.DeleteTextures(1, &texture);
    }, 0});

    const struct {
        const char *name;
        GLenum format;
    } formats[] = {{"rgb", GL_RGB},
                   {"rgba", GL_RGBA},
                   {"luminance", GL_LUMINANCE},
                   {"alpha", GL_ALPHA},
                   {"luminance_alpha", GL_LUMINANCE_ALPHA}};
    const struct {
        const char *name;
        GLint mode;
    } modes[] = {{"modulate", GL_MODULATE},
                 {"replace", GL_REPLACE},
                 {"decal", GL_DECAL},
                 {"blend", GL_BLEND},
                 {"add", GL_ADD}};
    for (const auto &m : modes)
        for (const auto &f : formats) {
            /* OpenGL leaves decal undefined without colour in the texture. */
            if (m.mode == GL_DECAL && f.format != GL_RGB && f.format != GL_RGBA)
                continue;
            GLint mode = m.mode;
            GLenum format = f.format;
            cases.push_back({std::string("texture_env_") + m.name + "_" + f.name,
                             [mode, format](const gl_calls &gl) {
                                 std::vector<GLubyte> bytes = texels(format, 4, 4, 4);
                                 GLuint texture = make_texture(gl, (GLint)format, 4, 4, format, bytes.data());
                                 gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
                                 const GLfloat environment[4] = {0.2f, 0.4f, 0.6f, 0.8f};
                                 gl.TexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, environment);
                                 gl.Color4f(0.8f, 0.6f, 0.4f, 0.6f);
                                 textured_rect(gl, 8, 8, 56, 56);
                                 gl.DeleteTextures(1, &texture);
                             },
                             m.mode == GL_REPLACE ? 0 : 1});
        }

    /* Rows of 3 texels, which the alignment pads unless it is 1. */
    const struct {
        const char *name;
        GLenum format;
        int alignment;
    } alignments[] = {{"rgb_1", GL_RGB, 1},
                      {"rgb_2", GL_RGB, 2},
                      {"rgb_4", GL_RGB, 4},
                      {"luminance_1", GL_LUMINANCE, 1},
                      {"luminance_4", GL_LUMINANCE, 4}};
    for (const auto &a : alignments) {
        GLenum format = a.format;
        int alignment = a.alignment;
        cases.push_back({std::string("unpack_alignment_") + a.name, [format, alignment](const gl_calls &gl) {
            std::vector<GLubyte> bytes = texels(format, 3, 2, alignment);
            gl.PixelStorei(GL_UNPACK_ALIGNMENT, alignment);
            GLuint texture = make_texture(gl, (GLint)format, 3, 2, format, bytes.data());
            gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
            textured_rect(gl, 8, 8, 56, 56);
            gl.DeleteTextures(1, &texture);
        }, 0});
    }

    /* What the texture keeps is its internal format's, whatever the source gave: a count of
       components as OpenGL 1.0 took it, or another base format. */
    const struct {
        const char *name;
        GLint internal_format;
        GLenum format;
    } internal_formats[] = {{"3_from_rgb", 3, GL_RGB},
                            {"4_from_rgba", 4, GL_RGBA},
                            {"1_from_luminance", 1, GL_LUMINANCE},
                            {"2_from_luminance_alpha", 2, GL_LUMINANCE_ALPHA},
                            {"rgba_from_rgb", GL_RGBA, GL_RGB},
                            {"rgb_from_rgba", GL_RGB, GL_RGBA},
                            {"rgba_from_luminance", GL_RGBA, GL_LUMINANCE},
                            {"luminance_from_rgb", GL_LUMINANCE, GL_RGB}};
    for (const auto &i : internal_formats) {
        GLint internal_format = i.internal_format;
        GLenum format = i.format;
        cases.push_back({std::string("texture_internal_format_") + i.name,
                         [internal_format, format](const gl_calls &gl) {
                             std::vector<GLubyte> bytes = texels(format, 4, 4, 4);
                             GLuint texture = make_texture(gl, internal_format, 4, 4, format, bytes.data());
                             gl.Color4f(1, 1, 1, 0.6f);
                             textured_rect(gl, 8, 8, 56, 56);
                             gl.DeleteTextures(1, &texture);
                         },
                         1});
    }

    const struct {
        const char *name;
        GLint wrap;
    } wraps[] = {{"repeat", GL_REPEAT}, {"clamp", GL_CLAMP}, {"clamp_to_edge", GL_CLAMP_TO_EDGE}};
    for (const auto &w : wraps) {
        GLint wrap = w.wrap;
        cases.push_back({std::string("texture_wrap_") + w.name, [wrap](const gl_calls &gl) {
            std::vector<GLubyte> bytes = texels(GL_RGB, 4, 4, 4);
            GLuint texture = make_texture(gl, GL_RGB, 4, 4, GL_RGB, bytes.data());
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
            textured_rect(gl, 8, 8, 56, 56, -0.75f, -0.5f, 1.75f, 1.5f);
            gl.DeleteTextures(1, &texture);
        }, 0});
    }

    cases.push_back({"texture_bound_but_disabled", [](const gl_calls &gl) {
        std::vector<GLubyte> bytes = texels(GL_RGBA, 4, 4, 4);
        GLuint texture = make_texture(gl, GL_RGBA, 4, 4, GL_RGBA, bytes.data());
        gl.Disable(GL_TEXTURE_2D);
        gl.Color3f(0.4f, 0.8f, 0.2f);
        textured_rect(gl, 8, 8, 56, 56);
        gl.DeleteTextures(1, &texture);
    }, 0});

    /* The default minifying filter wants mipmaps that a single level lacks. */
    cases.push_back({"texture_incomplete_without_mipmaps", [](const gl_calls &gl) {
        std::vector<GLubyte> bytes = texels(GL_RGBA, 4, 4, 4);
        GLuint texture = 0;
        gl.GenTextures(1, &texture);
        gl.BindTexture(GL_TEXTURE_2D, texture);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        gl.Enable(GL_TEXTURE_2D);
        gl.Color3f(0.4f, 0.8f, 0.2f);
        textured_rect(gl, 8, 8, 56, 56);
        gl.DeleteTextures(1, &texture);
    }, 0});

    /* A 4x4 texture shown at 2x2 and 1x1 texels a pixel: each size picks its own level, which
       are told apart by colour. */
    cases.push_back({"mipmaps_each_level_given", [](const gl_calls &gl) {
        GLuint texture = make_texture(gl, GL_RGB, 4, 4, GL_RGB, texels(GL_RGB, 4, 4, 4).data());
        gl.TexImage2D(GL_TEXTURE_2D, 1, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE,
                      texels(GL_RGB, 2, 2, 4).data());
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
        textured_rect(gl, 8, 8, 10, 10);
        static const GLubyte red[3] = {255, 0, 0};
        gl.TexImage2D(GL_TEXTURE_2D, 2, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, red);
        textured_rect(gl, 16, 8, 18, 10);
        textured_rect(gl, 24, 8, 25, 9);
        textured_rect(gl, 8, 16, 56, 56);
        gl.DeleteTextures(1, &texture);
    }, 0});
    cases.push_back({"mipmaps_generated_from_level_0", [](const gl_calls &gl) {
        GLuint texture = 0;
        gl.GenTextures(1, &texture);
        gl.BindTexture(GL_TEXTURE_2D, texture);
        gl.TexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
        static const GLubyte halves[8 * 4] = {255, 255, 255, 255, 0, 0, 0, 0,
                                             255, 255, 255, 255, 0, 0, 0, 0,
                                             255, 255, 255, 255, 0, 0, 0, 0,
                                             255, 255, 255, 255, 0, 0, 0, 0};
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, 8, 4, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, halves);
        gl.Enable(GL_TEXTURE_2D);
        textured_rect(gl, 8, 8, 16, 12);
        textured_rect(gl, 20, 8, 22, 9);
        static const GLubyte grey[4] = {102, 102, 102, 102};
        gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 2, 2, GL_LUMINANCE, GL_UNSIGNED_BYTE, grey);
        textured_rect(gl, 8, 16, 56, 56);
        gl.DeleteTextures(1, &texture);
    }, 1});
    /* glGenerateMipmap makes the levels once: a later change to level 0 leaves them. */
    cases.push_back({"mipmaps_made_by_generate_mipmap", [](const gl_calls &gl) {
        GLuint texture = make_texture(gl, GL_RGB, 8, 4, GL_RGB, texels(GL_RGB, 8, 4, 4).data());
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
        textured_rect(gl, 4, 4, 12, 8);
        gl.GenerateMipmap(GL_TEXTURE_2D);
        textured_rect(gl, 8, 16, 16, 20);
        textured_rect(gl, 20, 16, 22, 17);
        static const GLubyte grey[2 * 2 * 3] = {102, 102, 102, 102, 102, 102, 102, 102, 102, 102, 102, 102};
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 2, 2, GL_RGB, GL_UNSIGNED_BYTE, grey);
        textured_rect(gl, 8, 24, 56, 56);
        textured_rect(gl, 30, 8, 34, 10);
        gl.DeleteTextures(1, &texture);
    }, 1});
    cases.push_back({"texture_sub_image_replaces_part", [](const gl_calls &gl) {
        GLuint texture = make_texture(gl, GL_RGBA, 4, 4, GL_RGBA, texels(GL_RGBA, 4, 4, 4).data());
        static const GLubyte bgr[2 * 3 * 3] = {0, 0, 255, 0, 255, 0, 255, 0, 0,
                                               255, 255, 0, 0, 255, 255, 255, 0, 255};
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.TexSubImage2D(GL_TEXTURE_2D, 0, 1, 1, 3, 2, GL_BGR, GL_UNSIGNED_BYTE, bgr);
        textured_rect(gl, 8, 8, 56, 56);
        gl.DeleteTextures(1, &texture);
    }, 0});
    /* The frame's colours copied into textures of each base format, then drawn back. */
    cases.push_back({"copies_of_the_frame_into_textures", [](const gl_calls &gl) {
        for (int i = 0; i < 4; ++i) {
            gl.Color4f(PALETTE[i][0], PALETTE[i][1], PALETTE[i][2], 0.2f * (i + 1));
            rect(gl, 16 * i, 0, 16 * i + 16, 16);
        }
        const GLenum formats[] = {GL_RGBA, GL_RGB, GL_LUMINANCE, GL_ALPHA, GL_INTENSITY};
        GLuint textures[5];
        gl.GenTextures(5, textures);
        for (int i = 0; i < 5; ++i) {
            gl.BindTexture(GL_TEXTURE_2D, textures[i]);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            gl.CopyTexImage2D(GL_TEXTURE_2D, 0, formats[i], 0, 0, 64, 16, 0);
        }
        gl.BindTexture(GL_TEXTURE_2D, textures[0]);
        gl.CopyTexSubImage2D(GL_TEXTURE_2D, 0, 48, 0, 0, 0, 16, 16);
        gl.Enable(GL_TEXTURE_2D);
        gl.Color4f(0.6f, 0.8f, 1, 1);
        for (int i = 0; i < 5; ++i) {
            gl.BindTexture(GL_TEXTURE_2D, textures[i]);
            textured_rect(gl, 0, 18 + 9 * i, 64, 26 + 9 * i);
        }
        gl.DeleteTextures(5, textures);
    }, 1});
    cases.push_back({"blend_with_a_constant_colour", [](const gl_calls &gl) {
        gl.ClearColor(0.2f, 0.4f, 0.8f, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        gl.BlendColor(0.4f, 0.6f, 0.2f, 0.8f);
        gl.BlendFunc(GL_CONSTANT_COLOR, GL_ONE_MINUS_CONSTANT_ALPHA);
        gl.Enable(GL_BLEND);
        gl.Color3f(1, 1, 1);
        rect(gl, 8, 8, 56, 56);
    }, 1});

    cases.push_back({"textures_bound_in_turn_and_respecified", [](const gl_calls &gl) {
        std::vector<GLubyte> first = texels(GL_RGB, 4, 4, 4), second = texels(GL_LUMINANCE, 4, 4, 4);
        GLuint textures[2];
        textures[0] = make_texture(gl, GL_RGB, 4, 4, GL_RGB, first.data());
        textures[1] = make_texture(gl, GL_LUMINANCE, 4, 4, GL_LUMINANCE, second.data());
        gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        textured_rect(gl, 4, 4, 28, 28);
        gl.BindTexture(GL_TEXTURE_2D, textures[0]);
        textured_rect(gl, 36, 4, 60, 28);
        /* Another size and format in the same name. */
        std::vector<GLubyte> third = texels(GL_RGBA, 2, 2, 4);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, third.data());
        textured_rect(gl, 4, 36, 28, 60);
        gl.BindTexture(GL_TEXTURE_2D, textures[1]);
        textured_rect(gl, 36, 36, 60, 60);
        gl.DeleteTextures(2, textures);
    }, 0});

    /* The current texture coordinate and colour hold for glRectf's corners. */
    cases.push_back({"rectf_takes_the_current_texture_coordinate", [](const gl_calls &gl) {
        std::vector<GLubyte> bytes = texels(GL_RGB, 4, 4, 4);
        GLuint texture = make_texture(gl, GL_RGB, 4, 4, GL_RGB, bytes.data());
        gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        gl.TexCoord2f(0.6f, 0.3f);
        rect(gl, 4, 4, 30, 60);
        gl.TexCoord2f(0.9f, 0.1f);
        rect(gl, 34, 4, 60, 60);
        gl.DeleteTextures(1, &texture);
    }, 0});

    /* A sprite cut out by its texture's alpha. */
    cases.push_back({"alpha_test_on_texture_alpha", [](const gl_calls &gl) {
        std::vector<GLubyte> bytes = texels(GL_ALPHA, 4, 4, 4);
        GLuint texture = make_texture(gl, GL_ALPHA, 4, 4, GL_ALPHA, bytes.data());
        gl.AlphaFunc(GL_GREATER, 0.5f);
        gl.Enable(GL_ALPHA_TEST);
        gl.Color3f(1, 0.6f, 0.2f);
        textured_rect(gl, 8, 8, 56, 56);
        gl.DeleteTextures(1, &texture);
    }, 0});
}

/* Lit pictures look at eye coordinates through an orthographic projection that maps x and y
   as they are: the square (-1, -1) to (1, 1) covers the framebuffer, between depths -1 and
   -5. */
void eye_view(const gl_calls &gl)
{
    gl.MatrixMode(GL_PROJECTION);
    gl.Ortho(-1, 1, -1, 1, 1, 5);
    gl.MatrixMode(GL_MODELVIEW);
}

/* A square facing the eye at depth z, in cells x cells of triangle strips, so that lighting
   computed at each vertex varies across it, with the current normal. */
void lit_square(const gl_calls &gl, float x1, float y1, float x2, float y2, float z, int cells)
{
    for (int j = 0; j < cells; ++j) {
        gl.Begin(GL_TRIANGLE_STRIP);
        for (int i = 0; i <= cells; ++i) {
            float x = x1 + (x2 - x1) * i / cells;
            gl.Vertex3f(x, y1 + (y2 - y1) * (j + 1) / cells, z);
            gl.Vertex3f(x, y1 + (y2 - y1) * j / cells, z);
        }
        gl.End();
    }
}

/* A dome seen from above as a fan: the centre's normal faces the eye, the rim's lean out by
   `lean` radians, so that the colours vary smoothly round it. */
void dome(const gl_calls &gl, float cx, float cy, float radius, float lean)
{
    const int segments = 24;
    gl.Begin(GL_TRIANGLE_FAN);
    gl.Normal3f(0, 0, 1);
    gl.Vertex3f(cx, cy, -2);
    for (int i = 0; i <= segments; ++i) {
        float angle = 6.2831853f * i / segments + 0.1f;
        float c = cosf(angle), s = sinf(angle);
        gl.Normal3f(c * sinf(lean), s * sinf(lean), cosf(lean));
        gl.Vertex3f(cx + radius * c, cy + radius * s, -2);
    }
    gl.End();
}

void light_vector(const gl_calls &gl, GLenum light, GLenum name, float x, float y, float z, float w)
{
    const GLfloat values[4] = {x, y, z, w};
    gl.Lightfv(light, name, values);
}

void material_vector(const gl_calls &gl, GLenum face, GLenum name, float r, float g, float b, float a)
{
    const GLfloat values[4] = {r, g, b, a};
    gl.Materialfv(face, name, values);
}

/* Light 0 at a point in front of the squares, white, weakening with distance. */
void positional_light(const gl_calls &gl)
{
    gl.Enable(GL_LIGHTING);
    gl.Enable(GL_LIGHT0);
    light_vector(gl, GL_LIGHT0, GL_POSITION, 0.3f, -0.2f, -1.4f, 1);
    gl.Lightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, 0.4f);
    gl.Lightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, 0.5f);
    gl.Lightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, 0.3f);
}

void add_lighting_cases(std::vector<picture_case> &cases)
{
    /* Flat squares under two directional lights: one placed through a rotation that the
       modelview no longer has when drawing, one coloured, with an ambient part. */
    cases.push_back({"directional_lights_on_flat_squares", [](const gl_calls &gl) {
        eye_view(gl);
        gl.Enable(GL_LIGHTING);
        gl.Enable(GL_LIGHT0);
        gl.Enable(GL_LIGHT1);
        gl.PushMatrix();
        gl.Rotatef(40, 0, 1, 0);
        light_vector(gl, GL_LIGHT0, GL_POSITION, 0, 0, 1, 0);
        gl.PopMatrix();
        light_vector(gl, GL_LIGHT1, GL_POSITION, -0.4f, 0.6f, 0.5f, 0);
        light_vector(gl, GL_LIGHT1, GL_DIFFUSE, 0.6f, 0.2f, 0, 1);
        light_vector(gl, GL_LIGHT1, GL_AMBIENT, 0, 0.2f, 0.4f, 1);
        material_vector(gl, GL_FRONT, GL_DIFFUSE, 0.8f, 0.6f, 0.4f, 0.6f);
        gl.Normal3f(0, 0, 1);
        lit_square(gl, -0.9f, -0.9f, -0.1f, 0.9f, -2, 1);
        gl.Normal3f(0.6f, 0, 0.8f);
        lit_square(gl, 0.1f, -0.9f, 0.9f, -0.1f, -2, 1);
        gl.Normal3f(-0.8f, 0.6f, 0);
        lit_square(gl, 0.1f, 0.1f, 0.9f, 0.9f, -2, 1);
    }, 1});

    cases.push_back({"positional_light_with_attenuation", [](const gl_calls &gl) {
        eye_view(gl);
        positional_light(gl);
        lit_square(gl, -0.9f, -0.9f, 0.9f, 0.9f, -2, 12);
    }, 1});

    /* A narrow cone, off the axis and sharpened, with its direction given through a rotation:
       only the vertices inside it are lit. */
    cases.push_back({"spot_light", [](const gl_calls &gl) {
        eye_view(gl);
        gl.Enable(GL_LIGHTING);
        gl.Enable(GL_LIGHT0);
        light_vector(gl, GL_LIGHT0, GL_POSITION, -0.1f, 0.1f, -1.2f, 1);
        gl.PushMatrix();
        gl.Rotatef(-15, 0, 1, 0);
        light_vector(gl, GL_LIGHT0, GL_SPOT_DIRECTION, 0, -0.2f, -1, 0);
        gl.PopMatrix();
        gl.Lightf(GL_LIGHT0, GL_SPOT_CUTOFF, 35);
        gl.Lighti(GL_LIGHT0, GL_SPOT_EXPONENT, 6);
        lit_square(gl, -0.9f, -0.9f, 0.9f, 0.9f, -2, 16);
    }, 1});

    const struct {
        const char *name;
        float shininess;
    } shininesses[] = {{"specular_with_shininess", 24}, {"specular_with_shininess_0", 0}};
    for (const auto &s : shininesses) {
        float shininess = s.shininess;
        cases.push_back({s.name, [shininess](const gl_calls &gl) {
            eye_view(gl);
            positional_light(gl);
            material_vector(gl, GL_FRONT_AND_BACK, GL_DIFFUSE, 0.2f, 0.4f, 0.6f, 1);
            material_vector(gl, GL_FRONT_AND_BACK, GL_SPECULAR, 0.8f, 0.6f, 0.2f, 1);
            gl.Materialf(GL_FRONT_AND_BACK, GL_SHININESS, shininess);
            /* NOTE: Mesa's desktop OpenGL dims a shininess of 0 under an attenuated light by a
               factor that follows no formula of OpenGL's; unattenuated, it lights fully, as
               OpenGL says. */
            if (shininess == 0) {
                gl.Lightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, 1);
                gl.Lightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, 0);
                gl.Lightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, 0);
            }
            lit_square(gl, -0.9f, -0.9f, 0.9f, 0.9f, -2, 12);
            /* Lit from the side: the highlight ends where the normal turns from the light. */
            light_vector(gl, GL_LIGHT1, GL_POSITION, 1, 0.3f, 0.2f, 0);
            gl.Enable(GL_LIGHT1);
            gl.Disable(GL_LIGHT0);
            dome(gl, 0.45f, 0.45f, 0.4f, 1.2f);
        }, 1});
    }

    /* The highlight of a directional light moves with the eye's direction to each vertex. */
    cases.push_back({"specular_with_a_local_viewer", [](const gl_calls &gl) {
        eye_view(gl);
        gl.Enable(GL_LIGHTING);
        gl.Enable(GL_LIGHT0);
        light_vector(gl, GL_LIGHT0, GL_POSITION, 0.2f, 0.3f, 1, 0);
        material_vector(gl, GL_FRONT, GL_SPECULAR, 1, 1, 1, 1);
        gl.Materialf(GL_FRONT, GL_SHININESS, 16);
        gl.LightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
        lit_square(gl, -0.9f, -0.9f, 0.9f, 0.9f, -2, 12);
    }, 1});

    /* A square turned away from the eye and one facing it, lit one-sided and then two-sided:
       the back then takes the back material and the normal reversed. */
    cases.push_back({"two_sided_lighting_of_back_faces", [](const gl_calls &gl) {
        eye_view(gl);
        positional_light(gl);
        material_vector(gl, GL_FRONT, GL_DIFFUSE, 1, 0.6f, 0.2f, 1);
        material_vector(gl, GL_BACK, GL_DIFFUSE, 0.2f, 0.6f, 1, 0.4f);
        material_vector(gl, GL_BACK, GL_AMBIENT, 0.4f, 0, 0.2f, 1);
        for (bool two_sided : {false, true}) {
            gl.LightModeli(GL_LIGHT_MODEL_TWO_SIDE, two_sided);
            float y = two_sided ? 0.1f : -0.9f;
            gl.Normal3f(0, 0, 1);
            lit_square(gl, -0.9f, y, -0.1f, y + 0.8f, -2, 6);
            /* Drawn clockwise: the same strips mirrored. */
            gl.PushMatrix();
            gl.Scalef(-1, 1, 1);
            gl.Normal3f(0.3f, 0.2f, -0.9f);
            lit_square(gl, -0.9f, y, -0.1f, y + 0.8f, -2, 6);
            gl.PopMatrix();
        }
    }, 1});

    /* Each glColorMaterial mode, with colours that vary per vertex; after the disable the last
       colour stays in the material. */
    const struct {
        const char *name;
        GLenum mode;
    } colour_modes[] = {{"ambient_and_diffuse", GL_AMBIENT_AND_DIFFUSE},
                        {"diffuse", GL_DIFFUSE},
                        {"ambient", GL_AMBIENT},
                        {"specular", GL_SPECULAR},
                        {"emission", GL_EMISSION}};
    for (const auto &m : colour_modes) {
        GLenum mode = m.mode;
        cases.push_back({std::string("colour_material_") + m.name, [mode](const gl_calls &gl) {
            eye_view(gl);
            positional_light(gl);
            material_vector(gl, GL_FRONT, GL_SPECULAR, 0.4f, 0.4f, 0.4f, 1);
            gl.Materialf(GL_FRONT, GL_SHININESS, 8);
            gl.LightModelfv(GL_LIGHT_MODEL_AMBIENT, std::array<GLfloat, 4>{0.6f, 0.4f, 0.2f, 1}.data());
            gl.ColorMaterial(GL_FRONT, mode);
            gl.Enable(GL_COLOR_MATERIAL);
            gl.Begin(GL_TRIANGLES);
            for (int i = 0; i < 6; ++i) {
                gl.Color4f(PALETTE[i][0], PALETTE[i][1], PALETTE[i][2], 0.2f * (i % 5 + 1));
                const float corners[6][2] = {{-0.9f, -0.9f}, {0.3f, -0.8f}, {-0.7f, 0.2f},
                                             {0.9f, -0.3f}, {0.8f, 0.3f}, {-0.2f, -0.1f}};
                gl.Vertex3f(corners[i][0], corners[i][1], -2);
            }
            gl.End();
            gl.Disable(GL_COLOR_MATERIAL);
            gl.Color3f(1, 1, 1);
            lit_square(gl, -0.5f, 0.4f, 0.9f, 0.9f, -2, 4);
        }, 1});
    }

    cases.push_back({"emission_and_global_ambient", [](const gl_calls &gl) {
        eye_view(gl);
        gl.Enable(GL_LIGHTING);
        lit_square(gl, -0.9f, -0.9f, -0.1f, 0.9f, -2, 1);
        material_vector(gl, GL_FRONT, GL_EMISSION, 0.2f, 0.4f, 0, 1);
        gl.LightModelfv(GL_LIGHT_MODEL_AMBIENT, std::array<GLfloat, 4>{0.4f, 0.2f, 0.8f, 1}.data());
        lit_square(gl, 0.1f, -0.9f, 0.9f, 0.9f, -2, 1);
    }, 1});

    /* Under a scaling modelview the normals shrink: darker unless GL_NORMALIZE makes them
       unit again. */
    cases.push_back({"normalize_under_a_scaled_modelview", [](const gl_calls &gl) {
        eye_view(gl);
        positional_light(gl);
        gl.Translatef(0, 0, -2);
        gl.Scalef(1.5f, 1.5f, 2.5f);
        gl.Normal3f(0.2f, 0.3f, 0.9f);
        lit_square(gl, -0.6f, -0.6f, -0.05f, 0.6f, 0, 6);
        gl.Enable(GL_NORMALIZE);
        lit_square(gl, 0.05f, -0.6f, 0.6f, 0.6f, 0, 6);
    }, 1});

    /* Normals varying across a fan, under a directional and a positional light with their
       highlights, shaded smooth and flat. */
    for (bool flat : {false, true})
        cases.push_back({flat ? "lit_dome_flat" : "lit_dome_smooth", [flat](const gl_calls &gl) {
            eye_view(gl);
            positional_light(gl);
            gl.Enable(GL_LIGHT1);
            light_vector(gl, GL_LIGHT1, GL_POSITION, -0.5f, 0.4f, 0.6f, 0);
            light_vector(gl, GL_LIGHT1, GL_DIFFUSE, 0.4f, 0.6f, 0.2f, 1);
            material_vector(gl, GL_FRONT, GL_SPECULAR, 0.6f, 0.6f, 0.6f, 1);
            gl.Materialf(GL_FRONT, GL_SHININESS, 12);
            if (flat)
                gl.ShadeModel(GL_FLAT);
            dome(gl, -0.1f, 0.05f, 0.85f, 0.9f);
        }, 2});

    /* The specular part added after texturing, which darkens only the rest. */
    cases.push_back({"separate_specular_after_texturing", [](const gl_calls &gl) {
        eye_view(gl);
        positional_light(gl);
        material_vector(gl, GL_FRONT, GL_SPECULAR, 0.8f, 0.8f, 0.8f, 1);
        gl.Materialf(GL_FRONT, GL_SHININESS, 10);
        gl.LightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
        std::vector<GLubyte> bytes = texels(GL_RGB, 4, 4, 4);
        GLuint texture = make_texture(gl, GL_RGB, 4, 4, GL_RGB, bytes.data());
        gl.Begin(GL_TRIANGLE_STRIP);
        for (int i = 0; i <= 8; ++i) {
            float x = -0.9f + 0.225f * i;
            gl.TexCoord2f(i / 8.0f, 1), gl.Vertex3f(x, 0.9f, -2);
            gl.TexCoord2f(i / 8.0f, 0), gl.Vertex3f(x, -0.9f, -2);
        }
        gl.End();
        gl.DeleteTextures(1, &texture);
    }, 1});
}

/* A strip running away from the eye under a perspective projection, coloured and textured,
   through fog of each mode: the fog colours RGB alone, after the texture. */
void add_fog_cases(std::vector<picture_case> &cases)
{
    const struct {
        const char *name;
        GLint mode;
    } modes[] = {{"linear", GL_LINEAR}, {"exp", GL_EXP}, {"exp2", GL_EXP2}};
    for (const auto &m : modes) {
        GLint mode = m.mode;
        cases.push_back({std::string("fog_") + m.name, [mode](const gl_calls &gl) {
            gl.MatrixMode(GL_PROJECTION);
            gl.Frustum(-0.5, 0.5, -0.5, 0.5, 1, 12);
            gl.MatrixMode(GL_MODELVIEW);
            gl.Enable(GL_FOG);
            gl.Fogi(GL_FOG_MODE, mode);
            gl.Fogf(GL_FOG_START, 2);
            gl.Fogf(GL_FOG_END, 9);
            gl.Fogf(GL_FOG_DENSITY, mode == GL_EXP ? 0.3f : 0.2f);
            gl.Fogfv(GL_FOG_COLOR, std::array<GLfloat, 4>{0.4f, 0.6f, 0.8f, 0.2f}.data());
            std::vector<GLubyte> bytes = texels(GL_RGBA, 4, 4, 4);
            GLuint texture = make_texture(gl, GL_RGBA, 4, 4, GL_RGBA, bytes.data());
            gl.Begin(GL_TRIANGLE_STRIP);
            for (int i = 0; i <= 6; ++i) {
                float z = -1.2f - 1.5f * i;
                gl.Color4f(PALETTE[i][0], PALETTE[i][1], PALETTE[i][2], 0.8f);
                gl.TexCoord2f(0, i / 2.0f), gl.Vertex3f(-0.6f + 0.05f * i, -0.5f, z);
                gl.TexCoord2f(1, i / 2.0f), gl.Vertex3f(0.7f, -0.45f + 0.02f * i, z);
            }
            gl.End();
            /* Untextured, across the depths. */
            gl.Disable(GL_TEXTURE_2D);
            gl.Color3f(1, 1, 1);
            gl.Begin(GL_TRIANGLES);
            gl.Vertex3f(-0.5f, 0.1f, -1.3f), gl.Vertex3f(0.4f, 0.2f, -1.5f), gl.Vertex3f(-2, 5, -10.5f);
            gl.End();
            gl.DeleteTextures(1, &texture);
        }, 1});
    }
}

/* ---- The pixel paths ---- */

/* A projection in which object coordinates are the window's pixels, depth -1 to 1 near to far. */
void pixel_projection(const gl_calls &gl)
{
    gl.MatrixMode(GL_PROJECTION);
    gl.Ortho(0, SIZE, 0, SIZE, -1, 1);
    gl.MatrixMode(GL_MODELVIEW);
}

/* Four quarters of translucent colours, drawn with identity matrices, for pixels to show on. */
void backdrop(const gl_calls &gl)
{
    for (int i = 0; i < 4; ++i) {
        gl.Color4f(PALETTE[i + 3][0], PALETTE[i + 3][1], PALETTE[i + 3][2], 0.2f * (i + 1));
        rect(gl, 32 * (i % 2), 32 * (i / 2), 32 * (i % 2) + 32, 32 * (i / 2) + 32);
    }
}

/* A bitmap of bits that differ row from row, in rows padded to the alignment with bytes of set
   bits, which would show if they were read. */
std::vector<GLubyte> bitmap_bytes(int width, int height, int alignment)
{
    int row = (width + 7) / 8, stride = (row + alignment - 1) / alignment * alignment;
    std::vector<GLubyte> bytes(stride * height, 0xFF);
    for (int y = 0; y < height; ++y)
        for (int i = 0; i < row; ++i)
            bytes[y * stride + i] = (GLubyte)((y * 29 + i * 113 + 7) * 37 % 256);
    return bytes;
}

const int BITMAP_WIDTH = 13, BITMAP_HEIGHT = 10;

void draw_bitmap(const gl_calls &gl, GLfloat x_origin, GLfloat y_origin, GLfloat x_move, GLfloat y_move)
{
    static const std::vector<GLubyte> bits = bitmap_bytes(BITMAP_WIDTH, BITMAP_HEIGHT, 4);
    gl.Bitmap(BITMAP_WIDTH, BITMAP_HEIGHT, x_origin, y_origin, x_move, y_move, bits.data());
}

void add_pixel_cases(std::vector<picture_case> &cases)
{
    const struct {
        const char *name;
        GLenum format;
    } formats[] = {{"rgb", GL_RGB},           {"rgba", GL_RGBA},
                   {"bgr", GL_BGR},           {"bgra", GL_BGRA},
                   {"luminance", GL_LUMINANCE}, {"luminance_alpha", GL_LUMINANCE_ALPHA},
                   {"alpha", GL_ALPHA},       {"red", GL_RED}};
    /* 13 pixels wide: every format's rows need padding at an alignment of 4. */
    for (const auto &f : formats)
        for (int alignment : {1, 4}) {
            GLenum format = f.format;
            cases.push_back({std::string("draw_pixels_") + f.name + "_alignment_" + std::to_string(alignment),
                             [format, alignment](const gl_calls &gl) {
                gl.ClearColor(0.2f, 0.4f, 0.6f, 0.8f);
                gl.Clear(GL_COLOR_BUFFER_BIT);
                pixel_projection(gl);
                gl.RasterPos2i(5, 7);
                gl.PixelStorei(GL_UNPACK_ALIGNMENT, alignment);
                gl.DrawPixels(13, 9, format, GL_UNSIGNED_BYTE, texels(format, 13, 9, alignment).data());
            }, 0});
        }
    /* glWindowPos ignores the matrices and the viewport, and pixels land outside the viewport. */
    for (const auto &f : formats) {
        GLenum format = f.format;
        cases.push_back({std::string("window_pos_draw_pixels_") + f.name, [format](const gl_calls &gl) {
            pixel_projection(gl);
            gl.Translatef(9, 9, 0);
            gl.Viewport(40, 40, 16, 16);
            std::vector<GLubyte> image = texels(format, 13, 9, 4);
            gl.WindowPos2i(3, 50);
            gl.DrawPixels(13, 9, format, GL_UNSIGNED_BYTE, image.data());
            gl.WindowPos2f(20, 10);
            gl.DrawPixels(13, 9, format, GL_UNSIGNED_BYTE, image.data());
        }, 0});
    }

    cases.push_back({"draw_pixels_blended_over_the_frame", [](const gl_calls &gl) {
        backdrop(gl);
        pixel_projection(gl);
        gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        gl.Enable(GL_BLEND);
        gl.RasterPos2i(20, 18);
        gl.DrawPixels(24, 26, GL_RGBA, GL_UNSIGNED_BYTE, texels(GL_RGBA, 24, 26, 4).data());
    }, 1});

    /* Each texel a rectangle of the zoom's size, leftwards or downwards for a negative one; a
       zoom of a half leaves out every other column. The last runs past the frame's edges. */
    const struct {
        const char *name;
        GLfloat x, y;
        GLint raster_x, raster_y;
    } zooms[] = {{"2_by_2", 2, 2, 20, 30},           {"1_by_minus_1", 1, -1, 20, 30},
                 {"minus_1_by_minus_1", -1, -1, 20, 30}, {"3_by_a_half", 3, 0.5f, 20, 30},
                 {"minus_2_by_3_past_the_edges", -2, 3, 8, 40}};
    for (const auto &z : zooms) {
        GLfloat x = z.x, y = z.y;
        GLint raster_x = z.raster_x, raster_y = z.raster_y;
        cases.push_back({std::string("draw_pixels_zoom_") + z.name, [=](const gl_calls &gl) {
            gl.ClearColor(0.2f, 0.4f, 0.6f, 0.8f);
            gl.Clear(GL_COLOR_BUFFER_BIT);
            pixel_projection(gl);
            gl.PixelZoom(x, y);
            gl.RasterPos2i(raster_x, raster_y);
            gl.DrawPixels(13, 9, GL_RGB, GL_UNSIGNED_BYTE, texels(GL_RGB, 13, 9, 4).data());
        }, 0});
    }

    /* Pixels go through the fragment operations, the depth test at the raster position's depth;
       not through face culling, whatever way the zoom turns them. */
    const struct {
        const char *name;
        std::function<void(const gl_calls &)> set_up; /* with identity matrices */
    } operations[] = {
        {"depth_test_at_the_raster_depth",
         [](const gl_calls &gl) {
             gl.Enable(GL_DEPTH_TEST);
             quad_at_depth(gl, 0, 0, 24, 64, -0.5f);
             quad_at_depth(gl, 24, 0, 64, 64, 0.5f);
         }},
        {"alpha_test", [](const gl_calls &gl) {
             gl.AlphaFunc(GL_GREATER, 0.6f);
             gl.Enable(GL_ALPHA_TEST);
         }},
        {"scissor", [](const gl_calls &gl) {
             gl.Scissor(10, 12, 20, 15);
             gl.Enable(GL_SCISSOR_TEST);
         }},
        {"stencil", [](const gl_calls &gl) {
             gl.Enable(GL_STENCIL_TEST);
             gl.StencilFunc(GL_ALWAYS, 1, 0xFF);
             gl.StencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
             gl.ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
             rect(gl, 16, 4, 36, 60);
             gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
             gl.StencilFunc(GL_NOTEQUAL, 1, 0xFF);
         }},
        {"color_mask", [](const gl_calls &gl) { gl.ColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE); }},
        {"no_face_culling", [](const gl_calls &gl) {
             gl.Enable(GL_CULL_FACE);
             gl.PixelZoom(-1, 1);
         }},
    };
    for (const auto &o : operations) {
        auto set_up = o.set_up;
        cases.push_back({std::string("draw_pixels_") + o.name, [set_up](const gl_calls &gl) {
            gl.ClearColor(0.2f, 0.4f, 0.6f, 0.8f);
            gl.Clear(GL_COLOR_BUFFER_BIT);
            set_up(gl);
            pixel_projection(gl);
            gl.RasterPos3f(8, 10, 0);
            gl.DrawPixels(40, 36, GL_RGBA, GL_UNSIGNED_BYTE, texels(GL_RGBA, 40, 36, 4).data());
        }, 0});
    }

    /* Right of the view, then beyond its far end: nothing draws there, until a position in it. */
    cases.push_back({"raster_position_outside_the_view_draws_nothing", [](const gl_calls &gl) {
        gl.ClearColor(0.4f, 0.4f, 0.4f, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        pixel_projection(gl);
        std::vector<GLubyte> image = texels(GL_RGB, 13, 9, 4);
        gl.RasterPos2f(64.5f, 10);
        gl.DrawPixels(13, 9, GL_RGB, GL_UNSIGNED_BYTE, image.data());
        draw_bitmap(gl, 0, 0, -40, 0);
        gl.DrawPixels(13, 9, GL_RGB, GL_UNSIGNED_BYTE, image.data());
        gl.CopyPixels(0, 0, 20, 20, GL_COLOR);
        gl.RasterPos3f(20, 20, -1.5f);
        gl.DrawPixels(13, 9, GL_RGB, GL_UNSIGNED_BYTE, image.data());
        gl.RasterPos3f(40, 40, 0.75f);
        gl.DrawPixels(13, 9, GL_RGB, GL_UNSIGNED_BYTE, image.data());
    }, 0});

    for (int alignment : {1, 4}) {
        cases.push_back({"bitmap_alignment_" + std::to_string(alignment), [alignment](const gl_calls &gl) {
            pixel_projection(gl);
            gl.Color3f(1, 0.8f, 0.2f);
            gl.RasterPos2i(10, 12);
            gl.PixelStorei(GL_UNPACK_ALIGNMENT, alignment);
            std::vector<GLubyte> bits = bitmap_bytes(BITMAP_WIDTH, BITMAP_HEIGHT, alignment);
            gl.Bitmap(BITMAP_WIDTH, BITMAP_HEIGHT, 0, 0, 0, 0, bits.data());
        }, 0});
    }
    /* Each bitmap from where the last one moved the raster position; the origin's offset
       floored, left of the frame's edge for the first. */
    cases.push_back({"bitmap_moves_the_raster_position", [](const gl_calls &gl) {
        gl.Color3f(0.2f, 1, 0.6f);
        gl.WindowPos2f(3.25f, 20.5f);
        draw_bitmap(gl, 4, 0.75f, 10.5f, 0);
        draw_bitmap(gl, 4, 0.75f, 10.5f, 3.5f);
        draw_bitmap(gl, 4, 0.75f, 0, -17);
        draw_bitmap(gl, 4, 0.75f, 0, 0);
        gl.Bitmap(0, 0, 0, 0, 30, 30, nullptr);
        draw_bitmap(gl, 0, 0, 0, 0);
    }, 0});
    /* The colour is the one current at glRasterPos or glWindowPos, not at glBitmap. */
    cases.push_back({"bitmap_colour_latched_at_the_raster_position", [](const gl_calls &gl) {
        pixel_projection(gl);
        gl.Color3f(0.2f, 0.8f, 0.4f);
        gl.RasterPos2i(8, 8);
        gl.Color3f(1, 0, 0);
        draw_bitmap(gl, 0, 0, 0, 0);
        gl.RasterPos2i(30, 30);
        gl.Color3f(0, 0, 1);
        draw_bitmap(gl, 0, 0, 0, 0);
        gl.WindowPos2i(8, 40);
        gl.Color3f(1, 1, 1);
        draw_bitmap(gl, 0, 0, 0, 0);
    }, 0});
    cases.push_back({"bitmap_blended", [](const gl_calls &gl) {
        backdrop(gl);
        pixel_projection(gl);
        gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        gl.Enable(GL_BLEND);
        gl.Color4f(1, 0.2f, 0.6f, 0.4f);
        gl.RasterPos2i(26, 27);
        draw_bitmap(gl, 0, 0, 0, 0);
    }, 1});

    /* A copy onto a part of the frame, onto its own source, and zoomed and flipped. */
    const struct {
        const char *name;
        GLint raster_x, raster_y;
        GLfloat zoom_x, zoom_y;
    } copies[] = {{"onto_another_part", 34, 36, 1, 1},
                  {"overlapping_its_source", 10, 14, 1, 1},
                  {"zoomed_and_flipped", 20, 62, 2, -1}};
    for (const auto &c : copies) {
        GLint raster_x = c.raster_x, raster_y = c.raster_y;
        GLfloat zoom_x = c.zoom_x, zoom_y = c.zoom_y;
        cases.push_back({std::string("copy_pixels_") + c.name, [=](const gl_calls &gl) {
            backdrop(gl);
            for (int i = 0; i < 4; ++i) {
                gl.Color4f(PALETTE[i][0], PALETTE[i][1], PALETTE[i][2], 0.2f * (i + 1));
                rect(gl, 4 + 4 * i, 4 + 3 * i, 12 + 4 * i, 9 + 3 * i);
            }
            pixel_projection(gl);
            gl.PixelZoom(zoom_x, zoom_y);
            gl.RasterPos2i(raster_x, raster_y);
            gl.CopyPixels(2, 3, 24, 20, GL_COLOR);
        }, 0});
    }
}

/* Unit `unit` active, with a texture of its own bound and enabled: texels of the format at the
   size, sampled with the filter. */
GLuint unit_texture(const gl_calls &gl, int unit, GLenum format, int size, GLint filter = GL_NEAREST)
{
    gl.ActiveTexture(GL_TEXTURE0 + unit);
    std::vector<GLubyte> bytes = texels(format, size, size, 4);
    GLuint texture = make_texture(gl, (GLint)format, size, size, format, bytes.data());
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    return texture;
}

/* A quad in pixels with unit 0's texture corners at its corners and each further unit's turned a
   quarter more, so that a unit read with another's coordinates shows. */
void multitextured_rect(const gl_calls &gl, float x1, float y1, float x2, float y2, int units)
{
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const float xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
    gl.Begin(GL_QUADS);
    for (int v = 0; v < 4; ++v) {
        for (int u = 0; u < units; ++u)
            gl.MultiTexCoord2f(GL_TEXTURE0 + u, corners[(v + u) % 4][0], corners[(v + u) % 4][1]);
        at(gl, xs[v], ys[v]);
    }
    gl.End();
}

void set_environment_colour(const gl_calls &gl, float r, float g, float b, float a)
{
    const GLfloat colour[4] = {r, g, b, a};
    gl.TexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, colour);
}

void add_multitexture_cases(std::vector<picture_case> &cases)
{
    /* Unit 1's environment on unit 0's, each with its own texture and environment colour. */
    const struct {
        const char *name;
        GLint modes[2];
        GLenum formats[2];
    } chains[] = {{"modulate_modulate", {GL_MODULATE, GL_MODULATE}, {GL_RGB, GL_RGBA}},
                  {"modulate_add", {GL_MODULATE, GL_ADD}, {GL_RGB, GL_LUMINANCE}},
                  {"replace_replace_alpha", {GL_REPLACE, GL_REPLACE}, {GL_RGBA, GL_ALPHA}},
                  {"add_decal", {GL_ADD, GL_DECAL}, {GL_LUMINANCE_ALPHA, GL_RGBA}},
                  {"blend_blend", {GL_BLEND, GL_BLEND}, {GL_RGB, GL_LUMINANCE_ALPHA}},
                  {"decal_modulate", {GL_DECAL, GL_MODULATE}, {GL_RGB, GL_ALPHA}}};
    for (const auto &c : chains) {
        auto chain = c;
        cases.push_back({std::string("two_units_") + c.name, [chain](const gl_calls &gl) {
            GLuint textures[2];
            for (int u = 0; u < 2; ++u) {
                textures[u] = unit_texture(gl, u, chain.formats[u], 4 >> u);
                gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, chain.modes[u]);
                set_environment_colour(gl, 0.2f + 0.4f * u, 0.4f, 0.6f - 0.4f * u, 0.8f - 0.4f * u);
            }
            gl.Color4f(0.8f, 0.6f, 0.4f, 0.6f);
            multitextured_rect(gl, 8, 8, 56, 56, 2);
            gl.DeleteTextures(2, textures);
        }, 1});
    }

    /* Four units of four environments; then unit 1 turned off, then made incomplete: either
       passes unit 0's colour to unit 2 as it is. */
    static const char *const variants[] = {"four_units_chained", "disabled_unit_passes_through",
                                           "incomplete_unit_passes_through"};
    for (int variant = 0; variant < 3; ++variant)
        cases.push_back({variants[variant], [variant](const gl_calls &gl) {
            const GLint modes[4] = {GL_MODULATE, GL_ADD, GL_BLEND, GL_MODULATE};
            const GLenum formats[4] = {GL_RGBA, GL_LUMINANCE, GL_RGB, GL_ALPHA};
            GLuint textures[4];
            for (int u = 0; u < 4; ++u) {
                textures[u] = unit_texture(gl, u, formats[u], u % 2 ? 2 : 4);
                gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, modes[u]);
                set_environment_colour(gl, 0.2f * u, 0.8f, 0.4f, 1);
            }
            gl.ActiveTexture(GL_TEXTURE1);
            if (variant == 1)
                gl.Disable(GL_TEXTURE_2D);
            if (variant == 2)
                gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            gl.Color4f(0.6f, 0.8f, 1, 0.8f);
            multitextured_rect(gl, 8, 8, 56, 56, 4);
            gl.DeleteTextures(4, textures);
        }, 1});

    /* Unit 1 combines unit 0's result (PREVIOUS), its texel, the constant and the primary
       colour; unit 0 has a texture of its own, so that PREVIOUS differs from the primary. */
    struct combine {
        const char *name;
        GLenum functions[2];                  /* RGB, alpha */
        GLenum sources[2][3], operands[2][3]; /* RGB's, alpha's */
        GLfloat scales[2];
    };
    const GLenum T = GL_TEXTURE, P = GL_PREVIOUS, K = GL_CONSTANT, C = GL_PRIMARY_COLOR;
    const GLenum SC = GL_SRC_COLOR, MC = GL_ONE_MINUS_SRC_COLOR, SA = GL_SRC_ALPHA,
                 MA = GL_ONE_MINUS_SRC_ALPHA;
    const combine combines[] = {
        {"replace", {GL_REPLACE, GL_REPLACE}, {{T, P, K}, {C, P, K}}, {{MC, SC, SA}, {SA, SA, SA}}, {1, 1}},
        {"modulate", {GL_MODULATE, GL_MODULATE}, {{P, T, K}, {P, K, K}}, {{SC, SA, SA}, {SA, MA, SA}}, {1, 1}},
        {"add", {GL_ADD, GL_ADD}, {{T, K, K}, {T, C, K}}, {{SC, MC, SA}, {SA, MA, SA}}, {1, 1}},
        {"add_signed", {GL_ADD_SIGNED, GL_ADD_SIGNED}, {{P, T, K}, {P, T, K}}, {{SC, SC, SA}, {SA, SA, SA}}, {1, 1}},
        {"interpolate", {GL_INTERPOLATE, GL_INTERPOLATE}, {{T, P, K}, {K, T, C}}, {{SC, SC, SA}, {SA, SA, MA}}, {1, 1}},
        {"subtract", {GL_SUBTRACT, GL_SUBTRACT}, {{T, C, K}, {K, T, K}}, {{SC, SC, SA}, {SA, SA, SA}}, {1, 1}},
        {"dot3_rgb", {GL_DOT3_RGB, GL_REPLACE}, {{T, P, K}, {P, T, K}}, {{SC, SC, SA}, {SA, SA, SA}}, {1, 1}},
        {"dot3_rgba", {GL_DOT3_RGBA, GL_REPLACE}, {{T, K, K}, {K, T, K}}, {{SC, MC, SA}, {SA, SA, SA}}, {2, 1}},
        {"modulate_scaled_2", {GL_MODULATE, GL_ADD}, {{T, C, K}, {T, P, K}}, {{SC, SC, SA}, {SA, SA, SA}}, {2, 2}},
        {"add_scaled_4", {GL_ADD, GL_MODULATE}, {{T, P, K}, {T, C, K}}, {{SC, SA, SA}, {SA, SA, SA}}, {4, 4}},
        {"add_signed_scaled_4_alpha_2", {GL_ADD_SIGNED, GL_ADD_SIGNED}, {{P, T, K}, {T, K, K}},
         {{SC, SC, SA}, {SA, SA, SA}}, {4, 2}},
        {"crossbar_reads_unit_0", {GL_MODULATE, GL_SUBTRACT}, {{GL_TEXTURE0, T, K}, {T, GL_TEXTURE0, K}},
         {{SC, MC, SA}, {SA, SA, SA}}, {1, 1}},
    };
    for (const combine &c : combines)
        cases.push_back({std::string("combine_") + c.name, [c](const gl_calls &gl) {
            GLuint textures[2] = {unit_texture(gl, 0, GL_RGBA, 4), unit_texture(gl, 1, GL_RGBA, 2)};
            set_environment_colour(gl, 0.2f, 0.6f, 0.8f, 0.4f);
            gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
            for (int part = 0; part < 2; ++part) {
                gl.TexEnvi(GL_TEXTURE_ENV, part ? GL_COMBINE_ALPHA : GL_COMBINE_RGB, c.functions[part]);
                for (int i = 0; i < 3; ++i) {
                    gl.TexEnvi(GL_TEXTURE_ENV, (part ? GL_SOURCE0_ALPHA : GL_SOURCE0_RGB) + i, c.sources[part][i]);
                    gl.TexEnvi(GL_TEXTURE_ENV, (part ? GL_OPERAND0_ALPHA : GL_OPERAND0_RGB) + i, c.operands[part][i]);
                }
            }
            gl.TexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, c.scales[0]);
            gl.TexEnvf(GL_TEXTURE_ENV, GL_ALPHA_SCALE, c.scales[1]);
            /* The primary colour is linear across the quad, so that either split into triangles
               interpolates it alike. */
            gl.Begin(GL_QUADS);
            for (int v = 0; v < 4; ++v) {
                float s = v == 1 || v == 2 ? 1.0f : 0.0f, t = v >= 2 ? 1.0f : 0.0f;
                gl.Color4f(0.2f + 0.6f * s, 0.8f - 0.4f * t, 0.4f + 0.2f * s + 0.2f * t, 0.2f + 0.2f * s + 0.4f * t);
                gl.MultiTexCoord2f(GL_TEXTURE0, s, t);
                gl.MultiTexCoord2f(GL_TEXTURE1, t, s);
                at(gl, 8 + 48 * s, 8 + 48 * t);
            }
            gl.End();
            gl.DeleteTextures(2, textures);
        }, 1});
    /* A combiner that reads a unit sampling nothing (unit 1 has no texture) reads black. */
    cases.push_back({"combine_reading_a_unit_that_samples_nothing", [](const gl_calls &gl) {
        GLuint texture = unit_texture(gl, 0, GL_RGBA, 4);
        gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        gl.TexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_ADD);
        gl.TexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_TEXTURE1);
        gl.TexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_PRIMARY_COLOR);
        gl.TexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_REPLACE);
        gl.TexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_TEXTURE1);
        gl.Color4f(0.2f, 0.4f, 0.6f, 0.8f);
        textured_rect(gl, 8, 8, 56, 56);
        gl.DeleteTextures(1, &texture);
    }, 1});

    /* On unit 0, PREVIOUS is the primary colour. */
    cases.push_back({"combine_on_unit_0_previous_is_the_primary_colour", [](const gl_calls &gl) {
        GLuint texture = unit_texture(gl, 0, GL_RGB, 4);
        gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        gl.TexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_SUBTRACT);
        gl.TexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_PREVIOUS);
        gl.TexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_TEXTURE);
        gl.Color4f(1, 0.8f, 0.6f, 0.4f);
        textured_rect(gl, 8, 8, 56, 56);
        gl.DeleteTextures(1, &texture);
    }, 1});

    /* A unit's texture matrix moves its coordinates alone; glMatrixMode(GL_TEXTURE) follows the
       active unit, and each unit's stack pushes and pops apart. */
    cases.push_back({"texture_matrix_per_unit", [](const gl_calls &gl) {
        GLuint textures[2] = {unit_texture(gl, 0, GL_RGB, 4), unit_texture(gl, 1, GL_LUMINANCE, 4)};
        gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD);
        gl.MatrixMode(GL_TEXTURE);
        gl.Translatef(0.25f, 0.5f, 0);
        gl.PushMatrix();
        gl.Scalef(2, 3, 1);
        gl.ActiveTexture(GL_TEXTURE0);
        gl.Rotatef(90, 0, 0, 1);
        gl.Color3f(0.6f, 0.4f, 0.2f);
        multitextured_rect(gl, 4, 4, 60, 28, 2);
        gl.ActiveTexture(GL_TEXTURE1);
        gl.PopMatrix();
        multitextured_rect(gl, 4, 36, 60, 60, 2);
        gl.DeleteTextures(2, textures);
    }, 1});

    /* Unit 1's coordinates from a client array of 3 components in a buffer object, unit 0's
       from the current value: glClientActiveTexture picks the unit that glTexCoordPointer and
       GL_TEXTURE_COORD_ARRAY name. */
    cases.push_back({"client_array_of_unit_1", [](const gl_calls &gl) {
        GLuint textures[2] = {unit_texture(gl, 0, GL_RGB, 4), unit_texture(gl, 1, GL_RGBA, 4)};
        gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
        static const GLfloat positions[] = {-0.75f, -0.75f, 0.75f, -0.75f, 0.75f, 0.75f, -0.75f, 0.75f};
        static const GLfloat coordinates[] = {0, 1, 9, 1, 1, 9, 1, 0, 9, 0, 0, 9};
        GLuint buffer = 0;
        gl.GenBuffers(1, &buffer);
        gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
        gl.BufferData(GL_ARRAY_BUFFER, sizeof coordinates, coordinates, GL_STATIC_DRAW);
        gl.ClientActiveTexture(GL_TEXTURE1);
        gl.TexCoordPointer(3, GL_FLOAT, 0, nullptr);
        gl.EnableClientState(GL_TEXTURE_COORD_ARRAY);
        gl.ClientActiveTexture(GL_TEXTURE0);
        gl.BindBuffer(GL_ARRAY_BUFFER, 0);
        gl.VertexPointer(2, GL_FLOAT, 0, positions);
        gl.EnableClientState(GL_VERTEX_ARRAY);
        gl.MultiTexCoord2f(GL_TEXTURE0, 0.6f, 0.1f);
        gl.DrawArrays(GL_QUADS, 0, 4);
        gl.DeleteBuffers(1, &buffer);
        gl.DeleteTextures(2, textures);
    }, 1});

    /* Texture coordinate generation on unit 1 over unit 0's texture, unit 1's filtered so that
       a rounding of the coordinates shifts a colour by little. Object linear in the square's
       own coordinates, turned by the modelview, with a q that divides; eye linear planes given
       under one modelview and drawn under another; the sphere, reflection and normal maps on a
       dome of normals, through a texture matrix that brings [-1, 1] into the texture. */
    const struct {
        const char *name;
        GLint mode;
    } generations[] = {{"object_linear", GL_OBJECT_LINEAR},
                       {"eye_linear", GL_EYE_LINEAR},
                       {"sphere_map", GL_SPHERE_MAP},
                       {"reflection_map", GL_REFLECTION_MAP},
                       {"normal_map", GL_NORMAL_MAP}};
    for (const auto &g : generations) {
        GLint mode = g.mode;
        /* The maps' coordinates go through square roots and divisions that each computes in its
           own order: two units where a pixel's coordinates land between texels. */
        int tolerance = mode == GL_OBJECT_LINEAR || mode == GL_EYE_LINEAR ? 1 : 2;
        cases.push_back({std::string("texgen_") + g.name, [mode](const gl_calls &gl) {
            GLuint textures[2] = {unit_texture(gl, 0, GL_RGB, 4),
                                  unit_texture(gl, 1, GL_RGB, 8, GL_LINEAR)};
            eye_view(gl);
            gl.TexGeni(GL_S, GL_TEXTURE_GEN_MODE, mode);
            gl.TexGeni(GL_T, GL_TEXTURE_GEN_MODE, mode);
            gl.Enable(GL_TEXTURE_GEN_S);
            gl.Enable(GL_TEXTURE_GEN_T);
            if (mode == GL_OBJECT_LINEAR) {
                const GLfloat s[4] = {0.6f, 0.2f, 0, 0.5f}, t[4] = {-0.1f, 0.7f, 0.3f, 0.4f};
                const GLfloat q[4] = {0.3f, 0, 0, 1};
                gl.TexGenfv(GL_S, GL_OBJECT_PLANE, s);
                gl.TexGenfv(GL_T, GL_OBJECT_PLANE, t);
                gl.TexGeni(GL_Q, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
                gl.TexGenfv(GL_Q, GL_OBJECT_PLANE, q);
                gl.Enable(GL_TEXTURE_GEN_Q);
                gl.Translatef(0, 0, -2);
                gl.Rotatef(25, 0.2f, 0.3f, 1);
                lit_square(gl, -0.8f, -0.8f, 0.8f, 0.8f, 0, 1);
            } else if (mode == GL_EYE_LINEAR) {
                const GLfloat s[4] = {0.6f, 0.2f, 0.1f, 0.5f}, t[4] = {-0.1f, 0.7f, 0.3f, 0.4f};
                gl.PushMatrix();
                gl.Rotatef(40, 0, 0, 1);
                gl.Translatef(0.3f, -0.2f, 0.5f);
                gl.TexGenfv(GL_S, GL_EYE_PLANE, s);
                gl.TexGenfv(GL_T, GL_EYE_PLANE, t);
                gl.PopMatrix();
                gl.Translatef(0.1f, 0, 0);
                gl.Rotatef(-20, 0, 0, 1);
                lit_square(gl, -0.8f, -0.8f, 0.8f, 0.8f, -2, 1);
            } else {
                gl.MatrixMode(GL_TEXTURE);
                gl.Translatef(0.5f, 0.5f, 0);
                gl.Scalef(0.5f, 0.5f, 1);
                gl.MatrixMode(GL_MODELVIEW);
                dome(gl, -0.1f, 0.05f, 0.85f, 1.1f);
            }
            gl.DeleteTextures(2, textures);
        }, tolerance});
    }
}

/* ---- Display lists ---- */

/* A list's names as glCallLists takes them in type: each name's offset from the list base, the
   multi-byte types' first byte the most significant, floats with a fraction that the call
   drops. */
std::vector<GLubyte> encoded_names(GLenum type, const std::vector<GLuint> &offsets)
{
    std::vector<GLubyte> bytes;
    auto append = [&](const void *value, size_t size) {
        bytes.insert(bytes.end(), (const GLubyte *)value, (const GLubyte *)value + size);
    };
    for (GLuint offset : offsets) {
        GLushort two = (GLushort)offset;
        GLfloat real = (GLfloat)offset + 0.75f;
        switch (type) {
        case GL_BYTE: case GL_UNSIGNED_BYTE: bytes.push_back((GLubyte)offset); break;
        case GL_SHORT: case GL_UNSIGNED_SHORT: append(&two, 2); break;
        case GL_INT: case GL_UNSIGNED_INT: append(&offset, 4); break;
        case GL_FLOAT: append(&real, 4); break;
        default:
            for (int shift = (int)(type - GL_2_BYTES + 1) * 8; shift >= 0; shift -= 8)
                bytes.push_back((GLubyte)(offset >> shift));
        }
    }
    return bytes;
}

/* Lists of these names each draw a square of their own colour, overlapping the one before. */
const GLuint SQUARE_LISTS = 0x0101, SQUARES = 6;

void make_square_lists(const gl_calls &gl)
{
    for (GLuint i = 0; i < SQUARES; ++i) {
        gl.NewList(SQUARE_LISTS + i, GL_COMPILE);
        gl.Color3fv(PALETTE[i]);
        rect(gl, 4 + 6 * i, 4 + 3 * i, 20 + 6 * i, 20 + 3 * i);
        gl.EndList();
    }
}

void add_list_cases(std::vector<picture_case> &cases)
{
    cases.push_back({"list_runs_when_called", [](const gl_calls &gl) {
        GLuint list = gl.GenLists(1);
        gl.NewList(list, GL_COMPILE);
        gl.Color3f(0.2f, 0.8f, 0.4f);
        rect(gl, 4, 4, 20, 20);
        gl.Translatef(0.5f, 0.25f, 0);
        gl.EndList();
        /* Nothing of it ran: white, through the identity. */
        rect(gl, 44, 4, 60, 12);
        gl.CallList(list);
        gl.CallList(list);
        /* The colour that it left. */
        rect(gl, 4, 28, 12, 36);
    }, 0});

    /* Calls made of other calls, recorded as the list runs them, then run inside a list that is
       compiled, then inside one that runs as it is compiled: added up, a call that a list kept
       twice would show. */
    cases.push_back({"lists_keep_each_call_once", [](const gl_calls &gl) {
        static const GLfloat corners[4][2] = {{-0.75f, -0.75f}, {-0.25f, -0.75f}, {-0.25f, -0.25f},
                                              {-0.75f, -0.25f}};
        static const GLubyte colours[4][3] = {{51, 0, 0}, {0, 51, 0}, {0, 0, 51}, {51, 0, 51}};
        gl.Enable(GL_BLEND);
        gl.BlendFunc(GL_ONE, GL_ONE);
        gl.ShadeModel(GL_FLAT);
        gl.VertexPointer(2, GL_FLOAT, 0, corners);
        gl.ColorPointer(3, GL_UNSIGNED_BYTE, 0, colours);
        gl.EnableClientState(GL_VERTEX_ARRAY);
        gl.EnableClientState(GL_COLOR_ARRAY);
        GLuint lists = gl.GenLists(3);
        gl.NewList(lists, GL_COMPILE_AND_EXECUTE);
        const GLubyte grey[3] = {51, 51, 51};
        gl.Color3ubv(grey);
        rect(gl, 4, 4, 24, 24);
        gl.Begin(GL_QUADS);
        for (int i = 0; i < 4; ++i)
            gl.ArrayElement(i);
        gl.End();
        gl.Translatef(0.25f, 0.125f, 0);
        gl.DrawArrays(GL_QUADS, 0, 4);
        gl.EndList();
        gl.NewList(lists + 1, GL_COMPILE);
        gl.CallList(lists);
        gl.Translatef(0, 0.25f, 0);
        gl.EndList();
        gl.NewList(lists + 2, GL_COMPILE_AND_EXECUTE);
        gl.CallList(lists + 1);
        gl.EndList();
        gl.CallList(lists + 2);
    }, 0});

    /* Every pointer's values overwritten after the list is compiled: it draws what it was
       given. */
    cases.push_back({"list_keeps_the_values_of_pointers", [](const gl_calls &gl) {
        GLfloat scale[16] = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1, 0, 0.25f, 0, 0, 1};
        GLfloat shift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0.5f, 0, 1};
        GLfloat colour[4] = {0.2f, 0.6f, 1, 1}, second[3] = {1, 0.4f, 0};
        GLfloat flat[2] = {-1, -1}, deep[3] = {0.5f, -1, 0}, normal[3] = {0, 1, 0};
        GLfloat raster[2] = {-0.5f, -0.75f}, raster3[3] = {0.25f, 0.5f, 0.5f};
        GLubyte bytes[3] = {255, 204, 51};
        GLuint list = gl.GenLists(1);
        gl.NewList(list, GL_COMPILE);
        gl.LoadMatrixf(scale);
        gl.MultMatrixf(shift);
        gl.Color4fv(colour);
        gl.Begin(GL_TRIANGLES);
        gl.Vertex2fv(flat);
        gl.Vertex3fv(deep);
        gl.Color3fv(second);
        gl.Normal3fv(normal);
        gl.Vertex2f(-1, 0);
        gl.End();
        gl.Color3ubv(bytes);
        gl.RasterPos2fv(raster);
        draw_bitmap(gl, 0, 0, 0, 0);
        gl.RasterPos3fv(raster3);
        draw_bitmap(gl, 0, 0, 0, 0);
        gl.EndList();
        for (GLfloat *values : {scale, shift})
            std::fill(values, values + 16, 0.0f);
        for (GLfloat *values : {colour, second, flat, deep, normal, raster, raster3})
            std::fill(values, values + 2, 0.0f);
        std::fill(bytes, bytes + 3, 0);
        gl.CallList(list);
    }, 0});

    cases.push_back({"list_keeps_the_values_of_lights_materials_and_fog", [](const gl_calls &gl) {
        eye_view(gl);
        GLfloat diffuse[4] = {0.8f, 0.6f, 0.4f, 1}, position[4] = {0.3f, 0.4f, 1, 0};
        GLfloat material[4] = {1, 0.8f, 0.6f, 1}, specular[4] = {0.6f, 0.6f, 0.6f, 1};
        GLfloat shininess = 12, ambient[4] = {0.4f, 0.2f, 0, 1}, two_side = 1;
        GLfloat fog_colour[4] = {0.2f, 0.4f, 0.8f, 1}, density = 0.25f;
        GLuint list = gl.GenLists(1);
        gl.NewList(list, GL_COMPILE);
        gl.Enable(GL_LIGHTING);
        gl.Enable(GL_LIGHT0);
        gl.Lightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
        gl.Lightfv(GL_LIGHT0, GL_POSITION, position);
        gl.Materialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, material);
        gl.Materialfv(GL_FRONT, GL_SPECULAR, specular);
        gl.Materialfv(GL_FRONT, GL_SHININESS, &shininess);
        gl.LightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        gl.LightModelfv(GL_LIGHT_MODEL_TWO_SIDE, &two_side);
        gl.Enable(GL_FOG);
        gl.Fogfv(GL_FOG_COLOR, fog_colour);
        gl.Fogfv(GL_FOG_DENSITY, &density);
        gl.EndList();
        for (GLfloat *values : {diffuse, position, material, specular, ambient, fog_colour})
            std::fill(values, values + 4, 0.0f);
        shininess = two_side = density = 0;
        gl.CallList(list);
        gl.Normal3f(0.3f, -0.2f, 0.9f);
        lit_square(gl, -0.8f, -0.8f, 0.8f, 0.8f, -3, 4);
    }, 1});

    /* Pixels unpacked as the alignment of the compile gives them: 1 and then 2 (glPixelStorei
       runs at once inside glNewList), where 8 holds when the list runs. */
    cases.push_back({"list_unpacks_pixels_when_compiled", [](const gl_calls &gl) {
        std::vector<GLubyte> image = texels(GL_RGB, 5, 3, 1), patch = texels(GL_RGBA, 3, 2, 2);
        std::vector<GLubyte> pixels = texels(GL_LUMINANCE_ALPHA, 7, 5, 2);
        std::vector<GLubyte> bits = bitmap_bytes(BITMAP_WIDTH, BITMAP_HEIGHT, 2);
        GLfloat environment[4] = {0.2f, 0.8f, 0.6f, 1}, plane[4] = {0.5f, 0, 0, 0.25f};
        GLuint texture = 0;
        gl.GenTextures(1, &texture);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        GLuint list = gl.GenLists(1);
        gl.NewList(list, GL_COMPILE);
        gl.BindTexture(GL_TEXTURE_2D, texture);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 5, 3, 0, GL_RGB, GL_UNSIGNED_BYTE, image.data());
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 2);
        gl.TexSubImage2D(GL_TEXTURE_2D, 0, 1, 1, 3, 2, GL_RGBA, GL_UNSIGNED_BYTE, patch.data());
        gl.Enable(GL_TEXTURE_2D);
        gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_BLEND);
        gl.TexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, environment);
        gl.TexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
        gl.TexGenfv(GL_S, GL_OBJECT_PLANE, plane);
        gl.Enable(GL_TEXTURE_GEN_S);
        gl.Color3f(1, 0.6f, 0.2f);
        textured_rect(gl, 4, 4, 44, 28);
        gl.Disable(GL_TEXTURE_2D);
        gl.WindowPos2i(48, 6);
        gl.PixelZoom(2, 3);
        gl.DrawPixels(7, 5, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, pixels.data());
        gl.WindowPos2i(20, 40);
        gl.Bitmap(BITMAP_WIDTH, BITMAP_HEIGHT, 0, 0, 0, 0, bits.data());
        gl.EndList();
        for (std::vector<GLubyte> *bytes : {&image, &patch, &pixels, &bits})
            std::fill(bytes->begin(), bytes->end(), 0x55);
        std::fill(environment, environment + 4, 0.0f);
        std::fill(plane, plane + 4, 0.0f);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 8);
        gl.CallList(list);
        gl.DeleteTextures(1, &texture);
    }, 1});

    /* Draws from arrays take their elements when compiled, from the program's memory and a
       buffer object; what no array gives comes from the current values when the list runs. */
    cases.push_back({"list_copies_the_elements_that_draws_read", [](const gl_calls &gl) {
        GLfloat corners[15][2];
        GLubyte colours[15][4];
        for (int i = 0; i < 15; ++i) {
            corners[i][0] = (float)(4 + (i % 3) * 8 + (i / 3) * 4) / 32 - 1;
            corners[i][1] = (float)(4 + (i % 3 == 2) * 24 + (i / 3) * 6) / 32 - 1;
            for (int c = 0; c < 3; ++c)
                colours[i][c] = (GLubyte)(PALETTE[i % 8][c] * 255);
            colours[i][3] = 255;
        }
        GLubyte indices[3] = {5, 3, 4}, buffered[3] = {8, 7, 6};
        GLuint buffer = 0;
        gl.GenBuffers(1, &buffer);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, 3, buffered, GL_STATIC_DRAW);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        gl.ShadeModel(GL_FLAT);
        gl.VertexPointer(2, GL_FLOAT, 0, corners);
        gl.ColorPointer(4, GL_UNSIGNED_BYTE, 0, colours);
        gl.EnableClientState(GL_VERTEX_ARRAY);
        gl.EnableClientState(GL_COLOR_ARRAY);
        GLuint lists = gl.GenLists(2);
        gl.NewList(lists, GL_COMPILE);
        gl.DrawArrays(GL_TRIANGLES, 0, 3);
        gl.DrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_BYTE, indices);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
        gl.DrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_BYTE, nullptr);
        gl.Begin(GL_TRIANGLES);
        for (int i = 9; i < 12; ++i)
            gl.ArrayElement(i);
        gl.End();
        gl.EndList();
        gl.DisableClientState(GL_COLOR_ARRAY);
        gl.NewList(lists + 1, GL_COMPILE);
        gl.DrawArrays(GL_TRIANGLES, 12, 3);
        gl.EndList();
        memset(corners, 0, sizeof corners);
        memset(colours, 0, sizeof colours);
        std::fill(indices, indices + 3, 0);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, 3, indices, GL_STATIC_DRAW);
        gl.EnableClientState(GL_COLOR_ARRAY);
        gl.DisableClientState(GL_VERTEX_ARRAY);
        gl.CallList(lists);
        gl.Color3f(0.2f, 1, 0.8f);
        gl.CallList(lists + 1);
        gl.DeleteBuffers(1, &buffer);
    }, 0});

    /* A list may call one made after it, and runs whichever holds the name when it runs. */
    cases.push_back({"lists_call_lists_made_later", [](const gl_calls &gl) {
        GLuint lists = gl.GenLists(2);
        gl.NewList(lists, GL_COMPILE);
        gl.Color3f(0.2f, 0.4f, 1);
        gl.CallList(lists + 1);
        gl.Translatef(0.5f, 0, 0);
        gl.CallList(lists + 1);
        gl.EndList();
        gl.NewList(lists + 1, GL_COMPILE);
        rect(gl, 4, 4, 20, 20);
        gl.EndList();
        gl.CallList(lists);
        gl.LoadIdentity();
        gl.NewList(lists + 1, GL_COMPILE);
        gl.Color3f(1, 0.4f, 0.2f);
        rect(gl, 4, 32, 12, 40);
        gl.EndList();
        gl.CallList(lists);
        /* Deleted, it is no longer called: the colour stays blue. */
        gl.LoadIdentity();
        gl.DeleteLists(lists + 1, 1);
        gl.CallList(lists);
        rect(gl, 40, 48, 60, 60);
    }, 0});

    const struct {
        const char *name;
        GLenum type;
        GLuint base;
    } types[] = {{"byte", GL_BYTE, 0x0180},
                 {"unsigned_byte", GL_UNSIGNED_BYTE, 0x0100},
                 {"short", GL_SHORT, 0x8000},
                 {"unsigned_short", GL_UNSIGNED_SHORT, 0},
                 {"int", GL_INT, 0x7FFF0000},
                 {"unsigned_int", GL_UNSIGNED_INT, 0xFFFFFF00u},
                 {"float", GL_FLOAT, 0x0100},
                 {"2_bytes", GL_2_BYTES, 0},
                 {"3_bytes", GL_3_BYTES, 0x0100},
                 {"4_bytes", GL_4_BYTES, 0xFFFF0000u}};
    /* Each type's names, the base added (wrapping round), and one that names no list, called
       at once and then from a list whose names were overwritten after it was compiled. */
    for (const auto &t : types) {
        GLenum type = t.type;
        GLuint base = t.base;
        cases.push_back({std::string("call_lists_") + t.name, [type, base](const gl_calls &gl) {
            make_square_lists(gl);
            std::vector<GLuint> offsets;
            for (GLuint name : {4u, 2u, 0x50u, 0u, 5u, 1u, 3u})
                offsets.push_back(SQUARE_LISTS + name - base);
            std::vector<GLubyte> names = encoded_names(type, offsets);
            gl.ListBase(base);
            gl.CallLists((GLsizei)offsets.size(), type, names.data());
            GLuint list = gl.GenLists(1);
            gl.NewList(list, GL_COMPILE);
            gl.Translatef(0.5f, 0.75f, 0);
            gl.CallLists((GLsizei)offsets.size() - 2, type, names.data());
            gl.EndList();
            std::fill(names.begin(), names.end(), 0);
            gl.CallList(list);
        }, 0});
    }
}

/* ---- The attribute stacks ---- */

/* A group's state set, pushed, changed, popped, then drawn with: the picture shows what the
   pop restored, and what it left changed outside the group. Three texture names are made for
   the case and deleted after it. */
struct attribute_case {
    const char *name;
    GLbitfield mask;
    void (*set)(const gl_calls &gl, const GLuint *textures);
    void (*change)(const gl_calls &gl, const GLuint *textures);
    void (*draw)(const gl_calls &gl);
    int tolerance;
};

/* Squares at three depths and in three colours, overlapping, on a grey backdrop. */
void overlapping_squares(const gl_calls &gl)
{
    const float depths[3] = {0.5f, -0.5f, 0};
    for (int i = 0; i < 3; ++i) {
        gl.Color4f(PALETTE[i][0], PALETTE[i][1], PALETTE[i][2], 0.2f + 0.3f * i);
        quad_at_depth(gl, 4 + 12 * i, 4 + 10 * i, 36 + 12 * i, 36 + 10 * i, depths[i]);
    }
}

/* A triangle of each winding. */
void both_windings(const gl_calls &gl)
{
    gl.Begin(GL_TRIANGLES);
    at(gl, 4, 4), at(gl, 28, 4), at(gl, 4, 28);
    at(gl, 36, 36), at(gl, 36, 60), at(gl, 60, 36);
    gl.End();
}

void fog_view(const gl_calls &gl)
{
    gl.MatrixMode(GL_PROJECTION);
    gl.Frustum(-0.5, 0.5, -0.5, 0.5, 1, 12);
    gl.MatrixMode(GL_MODELVIEW);
}

/* Strips going away from the eye, in the frustum of fog_view. */
void receding_strips(const gl_calls &gl)
{
    gl.Begin(GL_TRIANGLE_STRIP);
    for (int i = 0; i <= 6; ++i) {
        float z = -1.2f - 1.5f * i;
        gl.Color3fv(PALETTE[i]);
        gl.Vertex3f(-0.6f, -0.5f + 0.1f * i, z), gl.Vertex3f(0.6f, -0.45f + 0.1f * i, z);
    }
    gl.End();
}

/* Two units textured, their coordinates past the edges, magnified. */
void multitextured_square(const gl_calls &gl)
{
    gl.Color3f(0.8f, 0.8f, 0.8f);
    const float corners[4][2] = {{4, 4}, {60, 4}, {60, 60}, {4, 60}};
    gl.Begin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        float s = corners[i][0] / 32 - 0.25f, t = corners[i][1] / 40;
        gl.MultiTexCoord2f(GL_TEXTURE0, s, t);
        gl.MultiTexCoord2f(GL_TEXTURE1, t * 1.5f, s * 0.75f);
        at(gl, corners[i][0], corners[i][1]);
    }
    gl.End();
}

/* Unit `unit` active, the texture bound with its texels, sampled without filtering, on. */
void texture_on_unit(const gl_calls &gl, GLenum unit, GLuint texture, GLenum format, int size)
{
    gl.ActiveTexture(unit);
    gl.BindTexture(GL_TEXTURE_2D, texture);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.TexImage2D(GL_TEXTURE_2D, 0, (GLint)format, size, size, 0, format, GL_UNSIGNED_BYTE,
                  texels(format, size, size, 4).data());
    gl.Enable(GL_TEXTURE_2D);
}

const std::vector<attribute_case> &attribute_cases()
{
    static const std::vector<attribute_case> list = {
        {"current", GL_CURRENT_BIT,
         [](const gl_calls &gl, const GLuint *) {
             gl.Color4f(0.2f, 0.8f, 0.4f, 1);
             gl.WindowPos2i(8, 40);
         },
         [](const gl_calls &gl, const GLuint *) {
             gl.Color3f(1, 0, 0);
             gl.WindowPos2i(40, 8);
             gl.ShadeModel(GL_FLAT);
         },
         [](const gl_calls &gl) {
             draw_bitmap(gl, 0, 0, 0, 0);
             rect(gl, 36, 4, 60, 28);
             gl.Begin(GL_TRIANGLES);
             at(gl, 4, 4), at(gl, 28, 4);
             gl.Color3f(0.2f, 0.4f, 1);
             at(gl, 4, 28);
             gl.End();
         },
         0},
        {"polygon", GL_POLYGON_BIT,
         [](const gl_calls &gl, const GLuint *) { gl.Enable(GL_CULL_FACE); },
         [](const gl_calls &gl, const GLuint *) {
             gl.Disable(GL_CULL_FACE);
             gl.Color3f(0.2f, 0.4f, 1);
         },
         both_windings, 0},
        /* The polygon modes, faces and offset: a square's outline culled or not, offset in
           front of a far square or not. */
        {"polygon_modes_faces_and_offset", GL_POLYGON_BIT,
         [](const gl_calls &gl, const GLuint *) {
             gl.PolygonMode(GL_FRONT, GL_LINE);
             gl.CullFace(GL_FRONT);
             gl.FrontFace(GL_CW);
             gl.PolygonOffset(0, -4);
             gl.Enable(GL_POLYGON_OFFSET_FILL);
         },
         [](const gl_calls &gl, const GLuint *) {
             gl.PolygonMode(GL_FRONT_AND_BACK, GL_FILL);
             gl.CullFace(GL_BACK);
             gl.FrontFace(GL_CCW);
             gl.PolygonOffset(0, 0);
             gl.Disable(GL_POLYGON_OFFSET_FILL);
         },
         [](const gl_calls &gl) {
             both_windings(gl);
             /* The second square passes the depth test only by the offset that was restored. */
             gl.Enable(GL_DEPTH_TEST);
             gl.Disable(GL_POLYGON_OFFSET_FILL);
             gl.Color3f(0.2f, 0.8f, 0.4f);
             quad_at_depth(gl, 8, 40, 30, 60, 0);
             gl.Enable(GL_POLYGON_OFFSET_FILL);
             gl.Color3f(1, 0.4f, 0);
             quad_at_depth(gl, 8, 40, 30, 60, 0);
         },
         0},
        {"point", GL_POINT_BIT,
         [](const gl_calls &gl, const GLuint *) { gl.PointSize(5); },
         [](const gl_calls &gl, const GLuint *) { gl.PointSize(1); },
         [](const gl_calls &gl) {
             gl.Begin(GL_POINTS);
             at(gl, 20.5f, 20.5f), at(gl, 44.5f, 40.5f);
             gl.End();
         },
         0},
        {"line", GL_LINE_BIT,
         [](const gl_calls &gl, const GLuint *) { gl.LineWidth(4); },
         [](const gl_calls &gl, const GLuint *) { gl.LineWidth(1); },
         [](const gl_calls &gl) {
             gl.Begin(GL_LINES);
             at(gl, 6.5f, 10.5f), at(gl, 58.5f, 10.5f), at(gl, 30.5f, 16.5f), at(gl, 30.5f, 58.5f);
             gl.End();
         },
         0},
        {"pixel_mode", GL_PIXEL_MODE_BIT,
         [](const gl_calls &gl, const GLuint *) { gl.PixelZoom(2, 3); },
         [](const gl_calls &gl, const GLuint *) {
             gl.PixelZoom(1, -1);
             gl.WindowPos2i(10, 6);
         },
         [](const gl_calls &gl) {
             gl.DrawPixels(13, 9, GL_RGB, GL_UNSIGNED_BYTE, texels(GL_RGB, 13, 9, 4).data());
         },
         0},
        {"lighting", GL_LIGHTING_BIT,
         [](const gl_calls &gl, const GLuint *) {
             eye_view(gl);
             positional_light(gl);
             material_vector(gl, GL_FRONT, GL_SPECULAR, 0.6f, 0.6f, 0.4f, 1);
             gl.Materialf(GL_FRONT, GL_SHININESS, 10);
             gl.LightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
             gl.Enable(GL_COLOR_MATERIAL);
             gl.ColorMaterial(GL_FRONT, GL_DIFFUSE);
             gl.ShadeModel(GL_FLAT);
         },
         [](const gl_calls &gl, const GLuint *) {
             gl.Disable(GL_LIGHTING);
             gl.Disable(GL_LIGHT0);
             gl.Enable(GL_LIGHT1);
             light_vector(gl, GL_LIGHT0, GL_POSITION, -0.5f, 0.5f, 1, 0);
             light_vector(gl, GL_LIGHT0, GL_DIFFUSE, 0.2f, 0.2f, 1, 1);
             material_vector(gl, GL_FRONT, GL_SPECULAR, 0, 0, 0, 1);
             gl.LightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SINGLE_COLOR);
             gl.ColorMaterial(GL_FRONT, GL_EMISSION);
             gl.ShadeModel(GL_SMOOTH);
         },
         [](const gl_calls &gl) {
             gl.Color3f(0.8f, 0.6f, 0.4f);
             gl.Normal3f(0, 0, 1);
             lit_square(gl, -0.8f, -0.8f, 0.8f, 0.8f, -2, 4);
         },
         1},
        {"fog", GL_FOG_BIT,
         [](const gl_calls &gl, const GLuint *) {
             fog_view(gl);
             gl.Enable(GL_FOG);
             gl.Fogi(GL_FOG_MODE, GL_LINEAR);
             gl.Fogf(GL_FOG_START, 2);
             gl.Fogf(GL_FOG_END, 9);
             gl.Fogfv(GL_FOG_COLOR, std::array<GLfloat, 4>{0.4f, 0.6f, 0.8f, 1}.data());
         },
         [](const gl_calls &gl, const GLuint *) {
             gl.Disable(GL_FOG);
             gl.Fogi(GL_FOG_MODE, GL_EXP2);
             gl.Fogf(GL_FOG_END, 3);
             gl.Fogfv(GL_FOG_COLOR, std::array<GLfloat, 4>{1, 0, 0, 1}.data());
         },
         receding_strips, 1},
        {"depth_buffer", GL_DEPTH_BUFFER_BIT,
         [](const gl_calls &gl, const GLuint *) {
             gl.Enable(GL_DEPTH_TEST);
             gl.DepthFunc(GL_GREATER);
             gl.ClearDepth(0.25);
         },
         [](const gl_calls &gl, const GLuint *) {
             gl.Disable(GL_DEPTH_TEST);
             gl.DepthFunc(GL_LESS);
             gl.ClearDepth(1);
             gl.DepthMask(GL_FALSE);
         },
         [](const gl_calls &gl) {
             gl.Clear(GL_DEPTH_BUFFER_BIT);
             overlapping_squares(gl);
         },
         0},
        {"stencil_buffer", GL_STENCIL_BUFFER_BIT,
         [](const gl_calls &gl, const GLuint *) {
             gl.Enable(GL_STENCIL_TEST);
             gl.ClearStencil(1);
             gl.StencilFunc(GL_EQUAL, 1, 0x3);
             gl.StencilOp(GL_KEEP, GL_KEEP, GL_INCR);
         },
         [](const gl_calls &gl, const GLuint *) {
             gl.Disable(GL_STENCIL_TEST);
             gl.ClearStencil(0);
             gl.StencilFunc(GL_ALWAYS, 0, 0);
             gl.StencilOp(GL_ZERO, GL_ZERO, GL_ZERO);
             gl.StencilMask(0);
         },
         [](const gl_calls &gl) {
             gl.Clear(GL_STENCIL_BUFFER_BIT);
             overlapping_squares(gl);
         },
         0},
        {"viewport", GL_VIEWPORT_BIT,
         [](const gl_calls &gl, const GLuint *) { gl.Viewport(8, 16, 32, 24); },
         [](const gl_calls &gl, const GLuint *) { gl.Viewport(0, 0, 16, 16); },
         [](const gl_calls &gl) { gl.Rectf(-1, -1, 1, 0.5f); }, 0},
        {"transform", GL_TRANSFORM_BIT,
         [](const gl_calls &gl, const GLuint *) {
             gl.MatrixMode(GL_PROJECTION);
             gl.Enable(GL_NORMALIZE);
             gl.ClipPlane(GL_CLIP_PLANE2, std::array<GLdouble, 4>{1, 0.5, 0, 0.25}.data());
             gl.Enable(GL_CLIP_PLANE2);
         },
         [](const gl_calls &gl, const GLuint *) {
             gl.MatrixMode(GL_MODELVIEW);
             gl.Disable(GL_NORMALIZE);
             gl.ClipPlane(GL_CLIP_PLANE2, std::array<GLdouble, 4>{0, -1, 0, 0}.data());
             gl.Disable(GL_CLIP_PLANE2);
             gl.Enable(GL_LIGHTING);
             gl.Enable(GL_LIGHT0);
         },
         [](const gl_calls &gl) {
             gl.Scalef(0.5f, 0.5f, 0.5f);
             gl.Normal3f(0, 0, 3);
             gl.Rectf(-1, -1, 1, 1);
         },
         0},
        {"enable", GL_ENABLE_BIT,
         [](const gl_calls &gl, const GLuint *) {
             gl.Enable(GL_BLEND);
             gl.BlendFunc(GL_ONE, GL_ONE);
             gl.Enable(GL_SCISSOR_TEST);
             gl.Scissor(8, 8, 48, 48);
             gl.Enable(GL_ALPHA_TEST);
             gl.AlphaFunc(GL_GREATER, 0.3f);
         },
         [](const gl_calls &gl, const GLuint *) {
             gl.Disable(GL_BLEND);
             gl.Disable(GL_SCISSOR_TEST);
             gl.Disable(GL_ALPHA_TEST);
             gl.Enable(GL_DEPTH_TEST);
             gl.Enable(GL_CULL_FACE);
             gl.Enable(GL_FOG);
             gl.Scissor(0, 0, 32, 64);
             gl.AlphaFunc(GL_LESS, 0.6f);
         },
         [](const gl_calls &gl) {
             gl.ClearColor(0.2f, 0.2f, 0.4f, 1);
             gl.Clear(GL_COLOR_BUFFER_BIT);
             overlapping_squares(gl);
             gl.Color4f(1, 1, 1, 0.4f);
             both_windings(gl);
         },
         0},
        {"color_buffer", GL_COLOR_BUFFER_BIT,
         [](const gl_calls &gl, const GLuint *) {
             gl.Enable(GL_ALPHA_TEST);
             gl.AlphaFunc(GL_GEQUAL, 0.4f);
             gl.Enable(GL_BLEND);
             gl.BlendFunc(GL_CONSTANT_COLOR, GL_ONE_MINUS_SRC_ALPHA);
             gl.BlendColor(0.2f, 0.4f, 0.6f, 0.8f);
             gl.ColorMask(GL_TRUE, GL_TRUE, GL_FALSE, GL_TRUE);
             gl.ClearColor(0.6f, 0.4f, 1, 1);
         },
         [](const gl_calls &gl, const GLuint *) {
             gl.Disable(GL_ALPHA_TEST);
             gl.AlphaFunc(GL_NEVER, 0);
             gl.Disable(GL_BLEND);
             gl.BlendFunc(GL_ONE, GL_ZERO);
             gl.BlendColor(1, 1, 1, 1);
             gl.ColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_TRUE);
             gl.ClearColor(1, 1, 1, 1);
         },
         [](const gl_calls &gl) {
             gl.Clear(GL_COLOR_BUFFER_BIT);
             overlapping_squares(gl);
         },
         0},
        {"list", GL_LIST_BIT,
         [](const gl_calls &gl, const GLuint *) {
             make_square_lists(gl);
             gl.ListBase(SQUARE_LISTS);
         },
         [](const gl_calls &gl, const GLuint *) { gl.ListBase(SQUARE_LISTS + 2); },
         [](const gl_calls &gl) {
             const GLubyte names[3] = {0, 1, 3};
             gl.CallLists(3, GL_UNSIGNED_BYTE, names);
         },
         0},
        /* The bindings, the active unit, each unit's environment and generation, and the
           filters and wraps of the textures bound when pushed, not of others. */
        {"texture", GL_TEXTURE_BIT,
         [](const gl_calls &gl, const GLuint *textures) {
             texture_on_unit(gl, GL_TEXTURE0, textures[0], GL_RGBA, 4);
             texture_on_unit(gl, GL_TEXTURE1, textures[1], GL_RGB, 2);
             gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
             gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD);
             gl.TexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
             const GLfloat plane[4] = {0.25f, 0.5f, 0, 0.5f};
             gl.TexGenfv(GL_T, GL_OBJECT_PLANE, plane);
             gl.Enable(GL_TEXTURE_GEN_T);
             gl.ActiveTexture(GL_TEXTURE0);
             gl.BindTexture(GL_TEXTURE_2D, textures[2]);
             gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
             gl.BindTexture(GL_TEXTURE_2D, textures[0]);
         },
         [](const gl_calls &gl, const GLuint *textures) {
             gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
             gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
             gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
             gl.BindTexture(GL_TEXTURE_2D, textures[2]);
             gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE,
                           texels(GL_RGB, 2, 2, 4).data());
             gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
             gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
             gl.ActiveTexture(GL_TEXTURE1);
             gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
             gl.Disable(GL_TEXTURE_GEN_T);
             gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
             gl.Disable(GL_TEXTURE_2D);
             gl.ActiveTexture(GL_TEXTURE2);
         },
         [](const gl_calls &gl) {
             multitextured_square(gl);
             /* The unit that the pop made active takes the changes; the texture bound after
                the push keeps its own filter. */
             gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_BLEND);
             gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
             gl.Translatef(0.5f, 0.5f, 0);
             gl.Scalef(0.5f, 0.5f, 1);
             multitextured_square(gl);
         },
         1},
        {"scissor", GL_SCISSOR_BIT,
         [](const gl_calls &gl, const GLuint *) {
             gl.Enable(GL_SCISSOR_TEST);
             gl.Scissor(8, 12, 40, 30);
         },
         [](const gl_calls &gl, const GLuint *) {
             gl.Disable(GL_SCISSOR_TEST);
             gl.Scissor(0, 0, 64, 64);
             gl.ClearColor(0.2f, 0.6f, 0.4f, 1);
         },
         [](const gl_calls &gl) {
             gl.Clear(GL_COLOR_BUFFER_BIT);
             overlapping_squares(gl);
         },
         0},
        /* Groups of state that the layer does not keep restore nothing of what it keeps. */
        {"groups_of_other_state", GL_POLYGON_STIPPLE_BIT | GL_ACCUM_BUFFER_BIT | GL_EVAL_BIT,
         [](const gl_calls &gl, const GLuint *) { gl.Color3f(1, 0, 0); },
         [](const gl_calls &gl, const GLuint *) {
             gl.Color3f(0.2f, 0.8f, 1);
             gl.Enable(GL_BLEND);
             gl.BlendFunc(GL_ONE, GL_ONE);
             gl.Viewport(8, 8, 48, 48);
         },
         overlapping_squares, 0},
        {"all", GL_ALL_ATTRIB_BITS,
         [](const gl_calls &gl, const GLuint *) {
             gl.Color3f(0.4f, 0.8f, 0.2f);
             gl.Enable(GL_DEPTH_TEST);
             gl.Viewport(4, 4, 56, 56);
             gl.ShadeModel(GL_FLAT);
         },
         [](const gl_calls &gl, const GLuint *) {
             gl.Color3f(1, 0, 0);
             gl.Disable(GL_DEPTH_TEST);
             gl.Viewport(0, 0, 32, 32);
             gl.ShadeModel(GL_SMOOTH);
             gl.Enable(GL_BLEND);
             gl.BlendFunc(GL_ONE, GL_ONE);
             gl.Enable(GL_FOG);
             gl.MatrixMode(GL_PROJECTION);
             gl.ListBase(7);
         },
         [](const gl_calls &gl) {
             gl.Scalef(0.75f, 0.75f, 1);
             overlapping_squares(gl);
         },
         0},
    };
    return list;
}

void add_attribute_cases(std::vector<picture_case> &cases)
{
    for (const attribute_case &a : attribute_cases())
        cases.push_back({std::string("attribute_") + a.name, [&a](const gl_calls &gl) {
            GLuint textures[3];
            gl.GenTextures(3, textures);
            a.set(gl, textures);
            gl.PushAttrib(a.mask);
            a.change(gl, textures);
            gl.PopAttrib();
            a.draw(gl);
            gl.DeleteTextures(3, textures);
        }, a.tolerance});

    /* A pop gives back the filter of the texture bound at the push, to what the layer keeps of
       it too: a second push and pop, after a mipmap filter came and went, leaves a texture of
       one level complete. */
    cases.push_back({"attribute_texture_pushed_and_popped_twice", [](const gl_calls &gl) {
        GLuint texture = make_texture(gl, GL_RGB, 4, 4, GL_RGB, texels(GL_RGB, 4, 4, 4).data());
        for (int i = 0; i < 2; ++i) {
            gl.PushAttrib(GL_TEXTURE_BIT);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            gl.PopAttrib();
        }
        textured_rect(gl, 4, 4, 60, 60, -0.5f, 0, 1.5f, 1);
        gl.DeleteTextures(1, &texture);
    }, 0});

    /* Each pop restores what its own push saved. */
    cases.push_back({"attribute_pushes_nest", [](const gl_calls &gl) {
        gl.Color3f(0.2f, 0.4f, 1);
        gl.PushAttrib(GL_COLOR_BUFFER_BIT);
        gl.Enable(GL_BLEND);
        gl.BlendFunc(GL_ONE, GL_ONE);
        gl.PushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT);
        gl.Color3f(1, 0.4f, 0);
        gl.Disable(GL_BLEND);
        rect(gl, 4, 4, 28, 28);
        gl.PopAttrib();
        rect(gl, 16, 16, 40, 40);
        gl.PopAttrib();
        rect(gl, 32, 32, 60, 60);
    }, 0});

    /* Pushed and popped by a list as it runs, and not as it is compiled. */
    cases.push_back({"attributes_pushed_and_popped_by_a_list", [](const gl_calls &gl) {
        GLuint list = gl.GenLists(1);
        gl.NewList(list, GL_COMPILE);
        gl.PushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
        gl.Enable(GL_BLEND);
        gl.BlendFunc(GL_ONE, GL_ONE);
        gl.Color3f(0.2f, 0.2f, 0.6f);
        rect(gl, 4, 4, 40, 40);
        gl.PopAttrib();
        gl.Translatef(0.25f, 0.25f, 0);
        gl.EndList();
        gl.Color3f(0.4f, 0.6f, 0);
        gl.CallList(list);
        gl.CallList(list);
        rect(gl, 8, 44, 24, 60);
    }, 0});

    /* The client state: the arrays, their buffer and the unpack alignment come back; the
       program's pointers are read again when drawing. */
    cases.push_back({"client_attributes_restore_arrays_and_the_pixel_store",
                     [](const gl_calls &gl) {
        static const GLfloat corners[4][2] = {{-0.75f, -0.75f}, {0.5f, -0.75f}, {0.5f, 0.5f},
                                              {-0.75f, 0.5f}};
        static const GLubyte colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
        static const GLfloat elsewhere[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        GLuint buffer = 0;
        gl.GenBuffers(1, &buffer);
        gl.VertexPointer(2, GL_FLOAT, 0, corners);
        gl.ColorPointer(3, GL_UNSIGNED_BYTE, 0, colours);
        gl.EnableClientState(GL_VERTEX_ARRAY);
        gl.EnableClientState(GL_COLOR_ARRAY);
        gl.PushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT | GL_CLIENT_PIXEL_STORE_BIT);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
        gl.BufferData(GL_ARRAY_BUFFER, sizeof elsewhere, elsewhere, GL_STATIC_DRAW);
        gl.VertexPointer(2, GL_FLOAT, 0, nullptr);
        gl.DisableClientState(GL_COLOR_ARRAY);
        gl.ClientActiveTexture(GL_TEXTURE1);
        gl.PopClientAttrib();
        gl.DrawArrays(GL_TRIANGLE_FAN, 0, 4);
        gl.WindowPos2i(40, 40);
        gl.DrawPixels(13, 9, GL_RGB, GL_UNSIGNED_BYTE, texels(GL_RGB, 13, 9, 4).data());
        gl.DeleteBuffers(1, &buffer);
    }, 1});
}

/* ---- GLSL programs ---- */

const char *side_name(const gl_calls &gl)
{
    return &gl == &DESKTOP_CALLS ? "desktop OpenGL" : "layer";
}

/* The shader's log, or the program's. */
std::string info_log(const gl_calls &gl, GLuint object, bool program)
{
    char log[4096] = "";
    (program ? gl.GetProgramInfoLog : gl.GetShaderInfoLog)(object, sizeof log, nullptr, log);
    return log;
}

/* A program of the two shaders, given its attribute bindings by bind before it links. A shader
   that does not compile or a program that does not link fails the case, with the side's log. */
GLuint glsl_program(const gl_calls &gl, const char *vertex, const char *fragment,
                    const std::function<void(const gl_calls &, GLuint)> &bind)
{
    GLuint program = gl.CreateProgram();
    for (auto [type, text] :
         {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
        GLuint shader = gl.CreateShader(type);
        gl.ShaderSource(shader, 1, &text, nullptr);
        gl.CompileShader(shader);
        GLint compiled = GL_FALSE;
        gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (!compiled)
            ADD_FAILURE() << side_name(gl) << " does not compile:\n"
                          << text << "\n" << info_log(gl, shader, false);
        gl.AttachShader(program, shader);
        gl.DeleteShader(shader);
    }
    if (bind)
        bind(gl, program);
    gl.LinkProgram(program);
    GLint linked = GL_FALSE;
    gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        ADD_FAILURE() << side_name(gl) << " does not link: " << info_log(gl, program, true);
    return program;
}

/* One vertex of the mesh that the programs draw: the fixed-function attributes, and two of the
   program's own. */
struct mesh_vertex {
    GLfloat position[3], colour[4], normal[3], texture[2], tangent[3];
    GLubyte weight;
};

/* A 3x3 grid of squares as triangles, every attribute different at each corner. */
const std::vector<mesh_vertex> &mesh()
{
    static const std::vector<mesh_vertex> triangles = [] {
        auto corner = [](int i, int j) {
            const GLfloat *colour = PALETTE[(i + 2 * j) % 8];
            return mesh_vertex{{i * 0.55f - 0.83f, j * 0.55f - 0.81f, 0.1f * (i - j)},
                               {colour[0], colour[1], colour[2], j % 2 ? 0.6f : 1},
                               {0.3f * (i - 1.5f), 0.4f * (j - 1.5f), 1},
                               {i / 3.0f, j / 2.0f},
                               {i / 3.0f, 1 - j / 3.0f, 0.4f},
                               (GLubyte)(255 - 40 * (i + j))};
        };
        std::vector<mesh_vertex> made;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                for (auto [di, dj] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}})
                    made.push_back(corner(i + di, j + dj));
        return made;
    }();
    return triangles;
}

enum class feeding { immediate, arrays };

/* The mesh through the program's attributes, wherever the program has them ("tangent" and
   "weight"), with the position as attribute 0 when position_at_zero. */
void draw_mesh(const gl_calls &gl, GLuint program, feeding way, bool position_at_zero)
{
    GLint tangent = gl.GetAttribLocation(program, "tangent");
    GLint weight = gl.GetAttribLocation(program, "weight");
    const std::vector<mesh_vertex> &vertices = mesh();
    if (way == feeding::immediate) {
        gl.Begin(GL_TRIANGLES);
        for (const mesh_vertex &v : vertices) {
            gl.Color4fv(v.colour);
            gl.Normal3fv(v.normal);
            gl.TexCoord2f(v.texture[0], v.texture[1]);
            if (tangent >= 0)
                gl.VertexAttrib3fv((GLuint)tangent, v.tangent);
            if (weight >= 0)
                gl.VertexAttrib1f((GLuint)weight, v.weight / 255.0f);
            if (position_at_zero)
                gl.VertexAttrib3fv(0, v.position);
            else
                gl.Vertex3fv(v.position);
        }
        gl.End();
        return;
    }
    const GLsizei stride = sizeof(mesh_vertex);
    const mesh_vertex &first = vertices[0];
    if (position_at_zero) {
        gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, first.position);
        gl.EnableVertexAttribArray(0);
    } else {
        gl.VertexPointer(3, GL_FLOAT, stride, first.position);
        gl.EnableClientState(GL_VERTEX_ARRAY);
    }
    gl.ColorPointer(4, GL_FLOAT, stride, first.colour);
    gl.NormalPointer(GL_FLOAT, stride, first.normal);
    gl.TexCoordPointer(2, GL_FLOAT, stride, first.texture);
    for (GLenum array : {GL_COLOR_ARRAY, GL_NORMAL_ARRAY, GL_TEXTURE_COORD_ARRAY})
        gl.EnableClientState(array);
    if (tangent >= 0) {
        gl.VertexAttribPointer((GLuint)tangent, 3, GL_FLOAT, GL_FALSE, stride, first.tangent);
        gl.EnableVertexAttribArray((GLuint)tangent);
    }
    if (weight >= 0) {
        gl.VertexAttribPointer((GLuint)weight, 1, GL_UNSIGNED_BYTE, GL_TRUE, stride, &first.weight);
        gl.EnableVertexAttribArray((GLuint)weight);
    }
    gl.DrawArrays(GL_TRIANGLES, 0, (GLsizei)vertices.size());
}

/* A projection and a modelview that turn the mesh out of the screen's plane and scale it
   unevenly, so that the normal matrix is not the modelview. */
void mesh_view(const gl_calls &gl)
{
    gl.MatrixMode(GL_PROJECTION);
    gl.Ortho(-1.1, 1.1, -1.1, 1.1, -3, 3);
    gl.MatrixMode(GL_MODELVIEW);
    gl.Rotatef(25, 0.3f, 0.5f, 1);
    gl.Scalef(1.1f, 0.9f, 0.8f);
}

GLuint texture_on(const gl_calls &gl, GLenum unit)
{
    gl.ActiveTexture(unit);
    std::vector<GLubyte> bytes = texels(GL_RGBA, 4, 4, 4);
    GLuint texture = make_texture(gl, GL_RGBA, 4, 4, GL_RGBA, bytes.data());
    gl.ActiveTexture(GL_TEXTURE0);
    return texture;
}

/* Draws one value a cell of a 4x4 grid of 16x16 pixels: cells[0] at the bottom left. */
#define CELL_INDEX "int(gl_FragCoord.x / 16.0) + 4 * int(gl_FragCoord.y / 16.0)"

struct glsl_pair {
    const char *name, *vertex, *fragment;
    std::function<void(const gl_calls &, GLuint)> bind = nullptr; /* before the link */
    std::function<void(const gl_calls &, GLuint)> set = nullptr;  /* in use, before the draw */
    bool position_at_zero = false;
};

const std::vector<glsl_pair> &glsl_pairs()
{
    static const std::vector<glsl_pair> pairs = {
        {"ftransform_and_colour",
         "void main() { gl_FrontColor = gl_Color; gl_Position = ftransform(); }",
         "void main() { gl_FragColor = gl_Color; }"},
        {"version_line_indented",
         "    #version 110\n"
         "    void main() { gl_FrontColor = gl_Color.gbra; gl_Position = ftransform(); }\n",
         "  \t#  version 110\n"
         "    void main() { gl_FragColor = gl_Color; }\n"},
        {"modelview_projection_times_vertex",
         "#version 110\n"
         "void main() {\n"
         "    gl_FrontColor = gl_Color.bgra;\n"
         "    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;\n"
         "}\n",
         "#version 110\n"
         "void main() { gl_FragColor = gl_Color; }\n"},
        {"texture_coordinates_through_the_texture_matrix",
         "#version 120\n"
         "void main() {\n"
         "    gl_TexCoord[0] = gl_TextureMatrix[0] * gl_MultiTexCoord0;\n"
         "    gl_FrontColor = gl_Color;\n"
         "    gl_Position = ftransform();\n"
         "}\n",
         "#version 120\n"
         "uniform sampler2D image;\n"
         "void main() { gl_FragColor = texture2D(image, gl_TexCoord[0].st) * gl_Color; }\n",
         nullptr,
         [](const gl_calls &gl, GLuint program) {
             texture_on(gl, GL_TEXTURE0);
             gl.MatrixMode(GL_TEXTURE);
             gl.Translatef(0.25f, -0.5f, 0);
             gl.Scalef(1.5f, 2, 1);
             gl.MatrixMode(GL_MODELVIEW);
             gl.Uniform1i(gl.GetUniformLocation(program, "image"), 0);
         }},
        {"uniform_vector_matrix_and_sampler",
         "uniform mat4 warp;\n"
         "void main() {\n"
         "    gl_TexCoord[1] = gl_MultiTexCoord0;\n"
         "    gl_Position = gl_ProjectionMatrix * warp * gl_ModelViewMatrix * gl_Vertex;\n"
         "}\n",
         "uniform vec4 tint;\n"
         "uniform sampler2D picture;\n"
         "void main() {\n"
         "    gl_FragColor = tint * texture2DProj(picture, vec3(gl_TexCoord[1].st * 2.0, 2.0));\n"
         "}\n",
         nullptr,
         [](const gl_calls &gl, GLuint program) {
             texture_on(gl, GL_TEXTURE1);
             const GLfloat warp[16] = {1,    0.25f, 0, 0, -0.2f, 0.8f,   0, 0,
                                       0,    0,     1, 0, 0.1f,  -0.15f, 0, 1};
             gl.UniformMatrix4fv(gl.GetUniformLocation(program, "warp"), 1, GL_FALSE, warp);
             gl.Uniform4f(gl.GetUniformLocation(program, "tint"), 1, 0.8f, 0.6f, 0.4f);
             gl.Uniform1i(gl.GetUniformLocation(program, "picture"), 1);
         }},
        {"attributes_of_the_programs_own",
         "attribute vec3 tangent;\n"
         "attribute float weight;\n"
         "void main() {\n"
         "    gl_FrontColor = vec4(tangent * weight, 1.0);\n"
         "    gl_Position = ftransform();\n"
         "}\n",
         "void main() { gl_FragColor = gl_Color; }"},
        /* A matrix attribute too, which takes indices from the one bound up. */
        {"attributes_bound_to_indices_with_the_position_at_0",
         "attribute vec4 position;\n"
         "attribute vec3 tangent;\n"
         "attribute mat2 turn;\n"
         "void main() {\n"
         "    gl_FrontColor = vec4(turn * tangent.xy, tangent.z, 1.0);\n"
         "    gl_Position = gl_ModelViewProjectionMatrix * position;\n"
         "}\n",
         "void main() { gl_FragColor = gl_Color; }",
         [](const gl_calls &gl, GLuint program) {
             gl.BindAttribLocation(program, 0, "position");
             gl.BindAttribLocation(program, 5, "tangent");
         },
         [](const gl_calls &gl, GLuint program) {
             GLint turn = gl.GetAttribLocation(program, "turn");
             gl.VertexAttrib2f((GLuint)turn, 0.6f, 0.4f);
             gl.VertexAttrib2f((GLuint)turn + 1, 0.2f, 0.8f);
         },
         true},
        {"normal_matrix",
         "void main() {\n"
         "    gl_FrontColor = vec4(normalize(gl_NormalMatrix * gl_Normal) * 0.5 + 0.5, 1.0);\n"
         "    gl_Position = ftransform();\n"
         "}\n",
         "void main() { gl_FragColor = gl_Color; }"},
        {"frag_data",
         "void main() { gl_FrontColor = gl_Color; gl_Position = ftransform(); }",
         "void main() { gl_FragData[0] = gl_Color.gbra; }"},
        /* As OpenGL clamps the colours that fixed function computes. */
        {"colours_clamped_before_they_are_interpolated",
         "void main() { gl_FrontColor = gl_Color * 3.0 - 1.0; gl_Position = ftransform(); }",
         "void main() { gl_FragColor = gl_Color; }"},
        {"light_material_light_model_and_fog",
         "void main() {\n"
         "    vec3 n = normalize(gl_NormalMatrix * gl_Normal);\n"
         "    float d = max(dot(n, normalize(gl_LightSource[0].position.xyz)), 0.0);\n"
         "    gl_FrontColor = gl_LightModel.ambient * gl_FrontMaterial.ambient +\n"
         "                    d * gl_LightSource[0].diffuse * gl_FrontMaterial.diffuse;\n"
         "    gl_FogFragCoord = abs((gl_ModelViewMatrix * gl_Vertex).z);\n"
         "    gl_Position = ftransform();\n"
         "}\n",
         "void main() {\n"
         "    float f = clamp((gl_Fog.end - gl_FogFragCoord) * gl_Fog.scale, 0.0, 1.0);\n"
         "    gl_FragColor = vec4(mix(gl_Fog.color.rgb, gl_Color.rgb, f), gl_Color.a);\n"
         "}\n",
         nullptr,
         [](const gl_calls &gl, GLuint) {
             light_vector(gl, GL_LIGHT0, GL_POSITION, 0.4f, 0.6f, 1, 0);
             light_vector(gl, GL_LIGHT0, GL_DIFFUSE, 0.8f, 1, 0.6f, 1);
             material_vector(gl, GL_FRONT, GL_AMBIENT, 0.6f, 0.4f, 1, 1);
             material_vector(gl, GL_FRONT, GL_DIFFUSE, 1, 0.8f, 0.6f, 0.6f);
             const GLfloat ambient[4] = {0.4f, 0.2f, 0.2f, 1};
             gl.LightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
             gl.Fogf(GL_FOG_START, -0.6f);
             gl.Fogf(GL_FOG_END, 0.9f);
             gl.Fogfv(GL_FOG_COLOR, std::array<GLfloat, 4>{0.2f, 0.4f, 1, 1}.data());
         }},
        /* Each member of a light, a material, the light model and the fog, one a cell. */
        {"state_uniforms_in_both_stages",
         "void main() {\n"
         "    gl_TexCoord[0] = vec4(gl_LightSource[1].halfVector.xyz * 0.5 + 0.5,\n"
         "                          gl_LightSource[1].spotCosCutoff * 0.5 + 0.5);\n"
         "    gl_TexCoord[1] = vec4(gl_LightSource[1].spotDirection * 0.5 + 0.5,\n"
         "                          gl_LightSource[1].spotExponent / 128.0);\n"
         "    gl_TexCoord[2] = vec4(gl_LightSource[1].constantAttenuation,\n"
         "                          gl_LightSource[1].linearAttenuation,\n"
         "                          gl_LightSource[1].quadraticAttenuation,\n"
         "                          gl_LightSource[1].spotCutoff / 180.0);\n"
         "    gl_TexCoord[3] = vec4(gl_LightSource[1].position.xyz * 0.25 + 0.5,\n"
         "                          gl_LightSource[1].position.w);\n"
         "    gl_FrontColor = gl_LightSource[1].ambient;\n"
         "    gl_Position = ftransform();\n"
         "}\n",
         "void main() {\n"
         "    vec4 cells[16];\n"
         "    cells[0] = gl_TexCoord[0];\n"
         "    cells[1] = gl_TexCoord[1];\n"
         "    cells[2] = gl_TexCoord[2];\n"
         "    cells[3] = gl_TexCoord[3];\n"
         "    cells[4] = gl_Color;\n"
         "    cells[5] = gl_LightSource[1].diffuse;\n"
         "    cells[6] = gl_LightSource[1].specular;\n"
         "    cells[7] = gl_LightModel.ambient;\n"
         "    cells[8] = gl_FrontMaterial.emission;\n"
         "    cells[9] = gl_FrontMaterial.ambient;\n"
         "    cells[10] = gl_BackMaterial.diffuse;\n"
         "    cells[11] = vec4(gl_BackMaterial.specular.rgb, gl_BackMaterial.shininess / 128.0);\n"
         "    cells[12] = gl_Fog.color;\n"
         "    cells[13] = vec4(gl_Fog.density, gl_Fog.start, gl_Fog.end, gl_Fog.scale) * 0.25;\n"
         "    cells[14] = gl_LightSource[0].position * 0.5 + 0.5;\n"
         "    cells[15] = vec4(gl_LightSource[3].halfVector.xyz * 0.5 + 0.5, 1.0);\n"
         "    gl_FragColor = cells[" CELL_INDEX "];\n"
         "}\n",
         nullptr,
         [](const gl_calls &gl, GLuint) {
             gl.MatrixMode(GL_MODELVIEW);
             gl.PushMatrix();
             gl.LoadIdentity();
             gl.Rotatef(30, 0, 1, 0);
             light_vector(gl, GL_LIGHT1, GL_POSITION, 0.4f, -0.8f, 1.2f, 1);
             light_vector(gl, GL_LIGHT1, GL_SPOT_DIRECTION, 0.6f, 0.2f, -0.8f, 0);
             light_vector(gl, GL_LIGHT3, GL_POSITION, -0.6f, 0.2f, 0.4f, 0);
             gl.PopMatrix();
             gl.Lightf(GL_LIGHT1, GL_SPOT_CUTOFF, 60);
             gl.Lightf(GL_LIGHT1, GL_SPOT_EXPONENT, 25.6f);
             gl.Lightf(GL_LIGHT1, GL_CONSTANT_ATTENUATION, 0.8f);
             gl.Lightf(GL_LIGHT1, GL_LINEAR_ATTENUATION, 0.4f);
             gl.Lightf(GL_LIGHT1, GL_QUADRATIC_ATTENUATION, 0.2f);
             light_vector(gl, GL_LIGHT1, GL_AMBIENT, 0.2f, 0.4f, 0.6f, 0.8f);
             light_vector(gl, GL_LIGHT1, GL_DIFFUSE, 0.6f, 0.2f, 1, 0.4f);
             light_vector(gl, GL_LIGHT1, GL_SPECULAR, 1, 0.8f, 0.2f, 0.6f);
             const GLfloat ambient[4] = {0.4f, 0.6f, 0.2f, 0.8f};
             gl.LightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
             material_vector(gl, GL_FRONT, GL_EMISSION, 0.2f, 0.8f, 0.4f, 1);
             material_vector(gl, GL_FRONT, GL_AMBIENT, 0.8f, 0.2f, 0.6f, 0.4f);
             material_vector(gl, GL_BACK, GL_DIFFUSE, 0.4f, 0.4f, 0.8f, 0.2f);
             material_vector(gl, GL_BACK, GL_SPECULAR, 0.6f, 1, 0.4f, 1);
             gl.Materialf(GL_BACK, GL_SHININESS, 51.2f);
             gl.Fogfv(GL_FOG_COLOR, std::array<GLfloat, 4>{0.8f, 0.6f, 0.4f, 0.2f}.data());
             gl.Fogf(GL_FOG_DENSITY, 0.8f);
             gl.Fogf(GL_FOG_START, 0.8f);
             gl.Fogf(GL_FOG_END, 3.2f);
         }},
        /* The inverses undo the matrices; the transposes colour the mesh. */
        {"inverse_and_transpose_matrices",
         "void main() {\n"
         "    vec4 eye = gl_ModelViewMatrix * gl_Vertex;\n"
         "    vec4 clip = gl_ProjectionMatrix * eye;\n"
         "    vec4 back = gl_ModelViewMatrixInverse * (gl_ProjectionMatrixInverse * clip);\n"
         "    gl_Position = gl_ModelViewProjectionMatrix * back;\n"
         "    gl_FrontColor = vec4(abs(gl_ModelViewMatrixTranspose[0].xyz),\n"
         "                         abs(gl_ModelViewMatrixInverseTranspose[1].y)) * 0.8 +\n"
         "                    abs(gl_TextureMatrixTranspose[0][0]) * 0.2;\n"
         "}\n",
         "void main() { gl_FragColor = gl_Color; }",
         nullptr,
         [](const gl_calls &gl, GLuint) {
             gl.MatrixMode(GL_TEXTURE);
             gl.Translatef(0.5f, 0.25f, 0);
             gl.MatrixMode(GL_MODELVIEW);
         }},
        /* Names that GLSL ES took for its own: a sampler called texture, a varying called
           sample, a function called round. */
        {"names_that_glsl_es_took",
         "#version 120\n"
         "varying vec2 sample;\n"
         "float round(float x) { return floor(x + 0.5); }\n"
         "void main() {\n"
         "    sample = gl_MultiTexCoord0.st;\n"
         "    gl_FrontColor = vec4(round(gl_Color.r), gl_Color.gba);\n"
         "    gl_Position = ftransform();\n"
         "}\n",
         "#version 120\n"
         "uniform sampler2D texture; // the picture\n"
         "varying vec2 sample;\n"
         "/* texture2D(texture, sample) */\n"
         "void main() { gl_FragColor = texture2D(texture, sample) * gl_Color; }\n",
         nullptr,
         [](const gl_calls &gl, GLuint program) {
             texture_on(gl, GL_TEXTURE2);
             gl.Uniform1i(gl.GetUniformLocation(program, "texture"), 2);
         }},
        {"frag_coord",
         "void main() { gl_Position = ftransform(); }",
         "void main() { gl_FragColor = vec4(gl_FragCoord.xy / 64.0, gl_FragCoord.z, 1.0); }"},
        /* Every uniform call, each value shown in a cell. */
        {"every_uniform_call",
         "void main() { gl_Position = ftransform(); }",
         "uniform float f1; uniform vec2 f2; uniform vec3 f3; uniform vec4 f4;\n"
         "uniform int i1; uniform ivec2 i2; uniform ivec3 i3; uniform ivec4 i4;\n"
         "uniform float f1v[2]; uniform vec2 f2v[2]; uniform vec3 f3v; uniform vec4 f4v[2];\n"
         "uniform int i1v[2]; uniform ivec2 i2v; uniform ivec3 i3v; uniform ivec4 i4v;\n"
         "uniform mat2 m2; uniform mat3 m3; uniform mat4 m4; uniform bool flag;\n"
         "void main() {\n"
         "    vec4 cells[16];\n"
         "    cells[0] = vec4(f1, f2, 1.0);\n"
         "    cells[1] = vec4(f3, 1.0);\n"
         "    cells[2] = f4;\n"
         "    cells[3] = vec4(float(i1), vec2(i2), 5.0) / 5.0;\n"
         "    cells[4] = vec4(vec3(i3), 5.0) / 5.0;\n"
         "    cells[5] = vec4(i4) / 5.0;\n"
         "    cells[6] = vec4(f1v[0], f1v[1], f2v[0]);\n"
         "    cells[7] = vec4(f2v[1], f3v.xy);\n"
         "    cells[8] = f4v[1] - f4v[0];\n"
         "    cells[9] = vec4(float(i1v[0]), float(i1v[1]), vec2(i2v)) / 5.0;\n"
         "    cells[10] = vec4(vec3(i3v), 5.0) / 5.0;\n"
         "    cells[11] = vec4(i4v) / 5.0;\n"
         "    cells[12] = vec4(m2[0], m2[1]);\n"
         "    cells[13] = vec4(m3[1], m3[2].z);\n"
         "    cells[14] = m4[1];\n"
         "    cells[15] = flag ? vec4(1.0) : vec4(0.2);\n"
         "    gl_FragColor = cells[" CELL_INDEX "];\n"
         "}\n",
         nullptr,
         [](const gl_calls &gl, GLuint program) {
             auto at = [&](const char *name) { return gl.GetUniformLocation(program, name); };
             gl.Uniform1f(at("f1"), 0.2f);
             gl.Uniform2f(at("f2"), 0.4f, 0.6f);
             gl.Uniform3f(at("f3"), 0.8f, 1, 0.2f);
             gl.Uniform4f(at("f4"), 0.6f, 0.4f, 0.2f, 0.8f);
             gl.Uniform1i(at("i1"), 1);
             gl.Uniform2i(at("i2"), 2, 3);
             gl.Uniform3i(at("i3"), 4, 5, 1);
             gl.Uniform4i(at("i4"), 3, 1, 4, 2);
             const GLfloat floats[8] = {0.2f, 0.4f, 0.6f, 0.8f, 1, 0.8f, 0.6f, 0.4f};
             const GLint integers[4] = {5, 3, 1, 2};
             gl.Uniform1fv(at("f1v"), 2, floats + 1);
             gl.Uniform2fv(at("f2v"), 2, floats + 2);
             gl.Uniform3fv(at("f3v"), 1, floats + 4);
             gl.Uniform4fv(at("f4v"), 2, floats);
             gl.Uniform1iv(at("i1v"), 2, integers);
             gl.Uniform2iv(at("i2v"), 1, integers + 1);
             gl.Uniform3iv(at("i3v"), 1, integers + 1);
             gl.Uniform4iv(at("i4v"), 1, integers);
             const GLfloat matrix[16] = {0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0.2f, 0.4f,
                                         0.6f, 0.8f, 1, 0, 0.2f, 0.4f, 0.6f, 0.8f};
             gl.UniformMatrix2fv(at("m2"), 1, GL_FALSE, matrix + 4);
             gl.UniformMatrix3fv(at("m3"), 1, GL_FALSE, matrix);
             gl.UniformMatrix4fv(at("m4"), 1, GL_TRUE, matrix);
             gl.Uniform1i(at("flag"), 1);
         }},
    };
    return pairs;
}

void add_glsl_cases(std::vector<picture_case> &cases)
{
    for (const glsl_pair &pair : glsl_pairs())
        for (feeding way : {feeding::immediate, feeding::arrays})
            cases.push_back(
                {std::string("glsl_") + pair.name + (way == feeding::arrays ? "_arrays" : ""),
                 [&pair, way](const gl_calls &gl) {
                     mesh_view(gl);
                     GLuint program = glsl_program(gl, pair.vertex, pair.fragment, pair.bind);
                     gl.UseProgram(program);
                     if (pair.set)
                         pair.set(gl, program);
                     draw_mesh(gl, program, way, pair.position_at_zero);
                     gl.DeleteProgram(program);
                 },
                 1});

    /* A program draws points of glPointSize's size, wide lines and polygons as their edges or
       corners as fixed function draws them; a program that writes gl_PointSize draws that
       size where GL_VERTEX_PROGRAM_POINT_SIZE is on. Points at pixel centres, lines through
       them. */
    for (bool own_size : {false, true})
        cases.push_back({std::string("glsl_points_lines_and_polygon_modes") + (own_size ? "_own_point_size" : ""),
                         [own_size](const gl_calls &gl) {
            GLuint program = glsl_program(gl, own_size
                ? "void main() { gl_FrontColor = gl_Color.gbra; gl_PointSize = 6.0; gl_Position = ftransform(); }"
                : "void main() { gl_FrontColor = gl_Color.gbra; gl_Position = ftransform(); }",
                "void main() { gl_FragColor = gl_Color; }");
            gl.UseProgram(program);
            if (own_size)
                gl.Enable(GL_VERTEX_PROGRAM_POINT_SIZE);
            gl.Color3fv(PALETTE[0]);
            gl.Begin(GL_POINTS);
            at(gl, 4.5f, 4.5f);
            gl.End();
            gl.PointSize(8);
            gl.Color3fv(PALETTE[1]);
            gl.Begin(GL_POINTS);
            at(gl, 16, 8), at(gl, 30.5f, 9.5f);
            gl.End();
            gl.LineWidth(5);
            gl.Color3fv(PALETTE[3]);
            gl.Begin(GL_LINES);
            at(gl, 4.5f, 24.5f), at(gl, 58.5f, 30.5f);
            gl.End();
            gl.LineWidth(1);
            for (GLenum mode : {GL_LINE, GL_POINT}) {
                gl.PolygonMode(GL_FRONT_AND_BACK, mode);
                gl.Color3fv(PALETTE[mode == GL_LINE ? 4 : 5]);
                float x = mode == GL_LINE ? 6.5f : 36.5f;
                gl.Begin(GL_TRIANGLES);
                at(gl, x, 38.5f), at(gl, x + 20, 40.5f), at(gl, x + 8, 60.5f);
                gl.End();
            }
            gl.DeleteProgram(program);
        }, 1});

    /* A program's draw, then fixed function's again, lit and textured, then the program's with
       the state changed between: the program reads it at each draw. */
    cases.push_back({"glsl_use_program_0_returns_to_fixed_function", [](const gl_calls &gl) {
        GLuint program = glsl_program(gl,
            "void main() { gl_FrontColor = gl_Color.gbra; gl_Position = ftransform(); }",
            "void main() { gl_FragColor = gl_Color; }");
        gl.UseProgram(program);
        draw_mesh(gl, program, feeding::immediate, false);
        gl.UseProgram(0);
        GLuint texture = texture_on(gl, GL_TEXTURE0);
        gl.Enable(GL_LIGHTING);
        gl.Enable(GL_LIGHT0);
        gl.Translatef(0.3f, 0.2f, 0);
        gl.Scalef(0.5f, 0.5f, 1);
        draw_mesh(gl, program, feeding::arrays, false);
        gl.Disable(GL_LIGHTING);
        gl.UseProgram(program);
        gl.Translatef(-1.2f, -1, 0);
        draw_mesh(gl, program, feeding::immediate, false);
        gl.DeleteProgram(program);
        gl.DeleteTextures(1, &texture);
    }, 1});

    /* A link that fails leaves the program in use drawing as its last good link made it: here
       quads and a rectangle, which become triangles, their attribute given at each corner (one
       colour a quad: OpenGL does not say where it cuts a quad, which interpolation follows). */
    cases.push_back({"glsl_a_failed_link_leaves_the_program_in_use_drawing", [](const gl_calls &gl) {
        GLuint program = glsl_program(gl,
            "attribute vec3 tangent;\n"
            "void main() { gl_FrontColor = vec4(tangent, 1.0); gl_Position = ftransform(); }",
            "void main() { gl_FragColor = gl_Color; }");
        GLuint tangent = (GLuint)gl.GetAttribLocation(program, "tangent");
        gl.UseProgram(program);
        GLuint shaders[2];
        gl.GetAttachedShaders(program, 2, nullptr, shaders);
        for (GLuint shader : shaders) {
            GLint type = 0;
            gl.GetShaderiv(shader, GL_SHADER_TYPE, &type);
            if (type == GL_VERTEX_SHADER)
                gl.DetachShader(program, shader);
        }
        GLuint broken = gl.CreateShader(GL_VERTEX_SHADER);
        const GLchar *text = "void main() { gl_Position = undeclared; }";
        gl.ShaderSource(broken, 1, &text, nullptr);
        gl.CompileShader(broken);
        gl.AttachShader(program, broken);
        gl.LinkProgram(program);
        gl.Begin(GL_QUADS);
        for (int i = 0; i < 8; ++i) {
            gl.VertexAttrib3fv(tangent, PALETTE[i / 4]);
            const float x = i < 4 ? 6 : 34, y = i < 4 ? 8 : 30;
            at(gl, x + (i % 4 == 1 || i % 4 == 2 ? 23.3f : 0.2f), y + (i % 4 >= 2 ? 21.7f : 0.3f));
        }
        gl.End();
        gl.VertexAttrib3f(tangent, 0.2f, 0.6f, 1);
        rect(gl, 40.2f, 4.4f, 60.6f, 20.3f);
        gl.UseProgram(0);
        gl.DeleteProgram(program);
        gl.DeleteShader(broken);
    }, 1});
}

/* ---- Rasterisation: points, wide lines, polygon modes and offset, faces, clip planes ---- */

/* Points of one size at sixteen places whose fractions of a pixel differ, each in a cell of its
   own: a pixel's centre and corner, its edges, and places near them. */
void points_at_fractions(const gl_calls &gl, float size)
{
    static const float fractions[16][2] = {
        {0.5f, 0.5f},    {0, 0},          {0.25f, 0.75f}, {0.75f, 0.25f},
        {0.5f, 0},       {0, 0.5f},       {0.49f, 0.51f}, {0.99f, 0.01f},
        {0.125f, 0.875f}, {0.6f, 0.4f},   {0.3f, 0.3f},   {0.7f, 0.7f},
        {0.5f, 0.99f},   {0.01f, 0.5f},   {0.875f, 0.125f}, {0.4f, 0.6f}};
    int across = size > 5 ? 2 : 4, cell = SIZE / across;
    gl.PointSize(size);
    gl.Begin(GL_POINTS);
    for (int i = 0; i < across * across; ++i) {
        gl.Color3fv(PALETTE[i % 8]);
        at(gl, (float)(cell * (i % across) + cell / 2) + fractions[i][0],
           (float)(cell * (i / across) + cell / 2) + fractions[i][1]);
    }
    gl.End();
}

void add_point_cases(std::vector<picture_case> &cases)
{
    /* Sizes between whole pixels show how they round: a half rounds down. */
    const struct {
        const char *name;
        float size;
    } sizes[] = {{"1", 1},     {"2", 2},     {"3", 3},       {"4", 4},
                 {"5", 5},     {"16", 16},   {"0_5", 0.5f},  {"1_5", 1.5f},
                 {"1_6", 1.6f}, {"2_5", 2.5f}, {"3_5", 3.5f}};
    for (const auto &s : sizes) {
        float size = s.size;
        cases.push_back({std::string("points_of_size_") + s.name,
                         [size](const gl_calls &gl) { points_at_fractions(gl, size); }, 0});
    }

    /* A smaller viewport: a point whose centre is inside is drawn whole, past the viewport's
       edge; one whose centre is outside is not drawn at all. From an array, through a
       transform. */
    cases.push_back({"points_at_a_viewports_edges", [](const gl_calls &gl) {
        static const GLfloat points[][2] = {{16.5f, 30.5f}, {15.5f, 40.5f}, {47.5f, 20.5f},
                                            {30.5f, 47.9f}, {30.5f, 48.1f}, {20.25f, 16.1f},
                                            {40.5f, 15.9f}, {47.9f, 47.9f}};
        gl.Viewport(16, 16, 32, 32);
        gl.MatrixMode(GL_PROJECTION);
        gl.Ortho(16, 48, 16, 48, -1, 1);
        gl.MatrixMode(GL_MODELVIEW);
        gl.PointSize(8);
        gl.Color3f(1, 0.6f, 0.2f);
        gl.VertexPointer(2, GL_FLOAT, 0, points);
        gl.EnableClientState(GL_VERTEX_ARRAY);
        gl.DrawArrays(GL_POINTS, 0, 8);
    }, 0});

    /* Each point its own size, changed between draws, in a perspective; with depth. */
    cases.push_back({"points_in_a_perspective_with_depth", [](const gl_calls &gl) {
        gl.MatrixMode(GL_PROJECTION);
        gl.Frustum(-1, 1, -1, 1, 1, 5);
        gl.MatrixMode(GL_MODELVIEW);
        gl.Enable(GL_DEPTH_TEST);
        for (int i = 0; i < 6; ++i) {
            gl.PointSize((float)(2 * i + 3));
            gl.Color3fv(PALETTE[i]);
            gl.Begin(GL_POINTS);
            gl.Vertex3f(-0.9f + 0.35f * (float)i, 0.3f - 0.1f * (float)i, -1.5f - 0.4f * (float)i);
            gl.Vertex3f(-0.7f + 0.35f * (float)i, -0.2f, -3.1f + 0.3f * (float)i);
            gl.End();
        }
    }, 0});
}

/* Segments in each direction, along each axis and between, for each line mode: their ends on
   a pixel's middle across, a quarter of a pixel up, and a whole odd number of pixels apart
   across, so that no line's edge passes through a pixel's centre (desktop Mesa gives such a
   pixel to one side or the other as its own rounding of the line's corners falls). The
   vertical line of GL_LINES runs down through pixel centres, as do the lines of
   wide_lines_through_pixel_centres. */
const std::vector<std::array<float, 2>> &wide_line_vertices(GLenum mode)
{
    static const std::vector<std::array<float, 2>> lines = {
        {4.5f, 6.25f},   {39.5f, 13.25f}, {59.5f, 20.25f}, {24.5f, 16.25f}, {6.5f, 22.25f},
        {13.5f, 60.25f}, {21.5f, 58.25f}, {16.5f, 26.25f}, {28.5f, 30.25f}, {57.5f, 30.25f},
        {58.5f, 60.5f},  {58.5f, 36.5f},  {30.5f, 36.25f}, {49.5f, 55.25f}, {45.5f, 60.25f},
        {28.5f, 43.25f}};
    static const std::vector<std::array<float, 2>> strip = {
        {4.5f, 4.25f},  {41.5f, 11.25f}, {34.5f, 57.25f}, {9.5f, 40.25f},
        {14.5f, 20.25f}, {59.5f, 33.25f}, {56.5f, 60.25f}};
    static const std::vector<std::array<float, 2>> loop = {
        {10.5f, 8.25f}, {53.5f, 15.25f}, {46.5f, 55.25f}, {11.5f, 44.25f}};
    return mode == GL_LINES ? lines : mode == GL_LINE_STRIP ? strip : loop;
}

void draw_wide_lines(const gl_calls &gl, GLenum mode, float width, colouring colours)
{
    gl.LineWidth(width);
    gl.Color3f(0.2f, 0.8f, 0.4f);
    gl.Begin(mode);
    const auto &vertices = wide_line_vertices(mode);
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (colours == colouring::each_vertex)
            gl.Color3fv(PALETTE[i % 8]);
        at(gl, vertices[i][0], vertices[i][1]);
    }
    gl.End();
}

void add_wide_line_cases(std::vector<picture_case> &cases)
{
    const struct {
        const char *name;
        GLenum mode;
    } modes[] = {{"lines", GL_LINES}, {"line_strip", GL_LINE_STRIP}, {"line_loop", GL_LINE_LOOP}};
    const struct {
        const char *name;
        float width;
    } widths[] = {{"2", 2}, {"3", 3}, {"16", 16}};
    for (const auto &m : modes)
        for (const auto &w : widths) {
            GLenum mode = m.mode;
            float width = w.width;
            std::string name = std::string(m.name) + "_" + w.name + "_wide";
            cases.push_back({name, [mode, width](const gl_calls &gl) {
                draw_wide_lines(gl, mode, width, colouring::one);
            }, 0});
            /* Colours along each line as OpenGL interpolates them, and the flat colour of its
               last vertex (a loop's closing line takes the first). */
            cases.push_back({"smooth_" + name, [mode, width](const gl_calls &gl) {
                draw_wide_lines(gl, mode, width, colouring::each_vertex);
            }, 1});
            cases.push_back({"flat_" + name, [mode, width](const gl_calls &gl) {
                gl.ShadeModel(GL_FLAT);
                draw_wide_lines(gl, mode, width, colouring::each_vertex);
            }, 0});
        }

    /* Widths between whole pixels round, a half up; below 1.5 a line is ES's own. */
    const struct {
        const char *name;
        float width;
    } roundings[] = {{"1_4", 1.4f}, {"1_5", 1.5f}, {"2_5", 2.5f}, {"3_4", 3.4f}};
    for (const auto &r : roundings) {
        float width = r.width;
        cases.push_back({std::string("lines_") + r.name + "_wide", [width](const gl_calls &gl) {
            draw_wide_lines(gl, GL_LINES, width, colouring::each_vertex);
        }, 1});
    }

    /* Ends on pixel centres in each direction along the axes and the diagonals. NOTE: desktop
       Mesa leaves out the first pixel of a line drawn down from a pixel centre; its lines one
       pixel wide do so too. */
    cases.push_back({"wide_lines_through_pixel_centres", [](const gl_calls &gl) {
        static const float ends[][4] = {{8.5f, 8.5f, 40.5f, 8.5f},    {56.5f, 14.5f, 24.5f, 14.5f},
                                        {8.5f, 20.5f, 8.5f, 56.5f},   {16.5f, 56.5f, 16.5f, 24.5f},
                                        {24.5f, 24.5f, 44.5f, 44.5f}, {58.5f, 26.5f, 38.5f, 46.5f},
                                        {28.5f, 60.5f, 50.5f, 38.5f}, {61.5f, 60.5f, 40.5f, 53.5f}};
        gl.LineWidth(3);
        gl.Begin(GL_LINES);
        for (int i = 0; i < 8; ++i) {
            gl.Color3fv(PALETTE[i]);
            at(gl, ends[i][0], ends[i][1]);
            at(gl, ends[i][2], ends[i][3]);
        }
        gl.End();
    }, 0});

    /* From arrays, with colours of bytes: a strip drawn whole and lines by indices. */
    cases.push_back({"wide_lines_from_arrays", [](const gl_calls &gl) {
        const auto &strip = wide_line_vertices(GL_LINE_STRIP);
        static GLfloat positions[7][2];
        static const GLubyte colours[7][4] = {{255, 0, 0, 255},   {0, 255, 0, 255},
                                              {0, 0, 255, 255},   {255, 255, 0, 255},
                                              {0, 255, 255, 255}, {255, 0, 255, 255},
                                              {153, 51, 204, 255}};
        for (int i = 0; i < 7; ++i)
            for (int c = 0; c < 2; ++c)
                positions[i][c] = strip[i][c] / 32 - 1;
        gl.VertexPointer(2, GL_FLOAT, 0, positions);
        gl.ColorPointer(4, GL_UNSIGNED_BYTE, 0, colours);
        gl.EnableClientState(GL_VERTEX_ARRAY);
        gl.EnableClientState(GL_COLOR_ARRAY);
        gl.LineWidth(3);
        gl.DrawArrays(GL_LINE_STRIP, 0, 7);
        static const GLushort indices[] = {6, 0, 2, 5};
        gl.ShadeModel(GL_FLAT);
        gl.LineWidth(5);
        gl.DrawElements(GL_LINES, 4, GL_UNSIGNED_SHORT, indices);
    }, 1});

    /* A smaller viewport: OpenGL clips a line before it widens it, so that a line whose middle
       is outside is not drawn, and a line along the viewport's edge is wide past it. */
    cases.push_back({"wide_lines_at_a_viewports_edges", [](const gl_calls &gl) {
        gl.Viewport(16, 16, 32, 32);
        gl.MatrixMode(GL_PROJECTION);
        gl.Ortho(16, 48, 16, 48, -1, 1);
        gl.MatrixMode(GL_MODELVIEW);
        gl.LineWidth(5);
        static const float ends[][4] = {
            {20.5f, 16.25f, 41.5f, 16.25f}, {20.5f, 15.25f, 41.5f, 15.25f},
            {47.5f, 24.25f, 47.5f, 44.25f}, {10.5f, 10.25f, 31.5f, 30.25f},
            {30.5f, 52.25f, 37.5f, 40.25f}, {48.5f, 30.25f, 48.5f, 40.25f}};
        gl.Begin(GL_LINES);
        for (int i = 0; i < 6; ++i) {
            gl.Color3fv(PALETTE[i]);
            gl.Vertex2f(ends[i][0], ends[i][1]);
            gl.Vertex2f(ends[i][2], ends[i][3]);
        }
        gl.End();
    }, 0});

    /* In a perspective, lines from in front of the eye to behind it: clipped at the near plane
       before they are widened, their colours interpolated in the perspective. */
    cases.push_back({"wide_lines_through_the_near_plane", [](const gl_calls &gl) {
        gl.MatrixMode(GL_PROJECTION);
        gl.Frustum(-1, 1, -1, 1, 1, 9);
        gl.MatrixMode(GL_MODELVIEW);
        gl.LineWidth(4);
        gl.Begin(GL_LINES);
        gl.Color3f(1, 0, 0), gl.Vertex3f(-2.1f, -1.3f, -6);
        gl.Color3f(0, 0, 1), gl.Vertex3f(0.3f, 0.2f, 1);
        gl.Color3f(0, 1, 0), gl.Vertex3f(2.2f, -0.7f, -7);
        gl.Color3f(1, 1, 0), gl.Vertex3f(-1.1f, 0.6f, -2);
        gl.End();
    }, 1});
}

/* The filled primitives as given on the left and mirrored on the right: one of the two is
   clockwise, so each shows a face. */
void draw_both_ways(const gl_calls &gl, const primitive &p, colouring colours)
{
    for (bool mirrored : {false, true}) {
        gl.Color3f(0.2f, 0.8f, 0.4f);
        gl.Begin(p.mode);
        for (size_t i = 0; i < p.vertices.size(); ++i) {
            if (colours == colouring::each_vertex)
                gl.Color3fv(PALETTE[i % 8]);
            float x = p.vertices[i][0] / 2;
            at(gl, mirrored ? SIZE - x : x, p.vertices[i][1]);
        }
        gl.End();
    }
}

bool is_filled(const primitive &p)
{
    return p.mode != GL_POINTS && p.mode != GL_LINES && p.mode != GL_LINE_STRIP &&
           p.mode != GL_LINE_LOOP;
}

void add_polygon_mode_cases(std::vector<picture_case> &cases)
{
    const struct {
        const char *name;
        GLenum front, back;
    } modes[] = {{"front_line", GL_LINE, GL_FILL},
                 {"back_line", GL_FILL, GL_LINE},
                 {"front_point_back_line", GL_POINT, GL_LINE},
                 {"front_line_back_point", GL_LINE, GL_POINT}};
    for (const primitive &p : primitives()) {
        if (!is_filled(p))
            continue;
        for (const auto &m : modes) {
            GLenum front = m.front, back = m.back;
            cases.push_back({std::string("polygon_mode_") + m.name + "_" + p.name,
                             [&p, front, back](const gl_calls &gl) {
                gl.PolygonMode(GL_FRONT, front);
                gl.PolygonMode(GL_BACK, back);
                draw_both_ways(gl, p, colouring::one);
            }, 0});
        }
        /* A polygon's edges and corners take the flat colour of its provoking vertex. */
        cases.push_back({std::string("flat_polygon_mode_") + p.name, [&p](const gl_calls &gl) {
            gl.ShadeModel(GL_FLAT);
            gl.PolygonMode(GL_FRONT, GL_LINE);
            gl.PolygonMode(GL_BACK, GL_POINT);
            gl.PointSize(3);
            draw_both_ways(gl, p, colouring::each_vertex);
        }, 0});
        /* Culling comes first, by the face that glFrontFace names. */
        cases.push_back({std::string("polygon_mode_culled_clockwise_") + p.name,
                         [&p](const gl_calls &gl) {
            gl.FrontFace(GL_CW);
            gl.Enable(GL_CULL_FACE);
            gl.PolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            draw_both_ways(gl, p, colouring::each_vertex);
        }, 1});
    }

    /* Wide edges and big corners, on a quad and a polygon whose edges pass through no pixel's
       centre (see wide_line_vertices), smooth and flat. */
    for (bool flat : {false, true})
        cases.push_back({std::string(flat ? "flat_" : "") + "polygon_mode_wide_edges_and_corners",
                         [flat](const gl_calls &gl) {
            static const float quad[4][2] = {{4.5f, 4.25f}, {35.5f, 9.25f}, {28.5f, 30.25f},
                                             {5.5f, 26.25f}};
            static const float polygon[6][2] = {{46.5f, 34.25f}, {59.5f, 41.25f}, {60.5f, 55.25f},
                                                {47.5f, 60.25f}, {37.5f, 53.25f}, {36.5f, 41.25f}};
            if (flat)
                gl.ShadeModel(GL_FLAT);
            gl.PolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            gl.LineWidth(3);
            gl.Begin(GL_QUADS);
            for (int i = 0; i < 4; ++i)
                gl.Color3fv(PALETTE[i]), at(gl, quad[i][0], quad[i][1]);
            gl.End();
            gl.Begin(GL_POLYGON);
            for (int i = 0; i < 6; ++i)
                gl.Color3fv(PALETTE[i + 2]), at(gl, polygon[i][0], polygon[i][1]);
            gl.End();
            gl.PolygonMode(GL_FRONT_AND_BACK, GL_POINT);
            gl.PointSize(4);
            gl.Begin(GL_TRIANGLE_FAN);
            for (int i = 0; i < 6; ++i)
                gl.Color3fv(PALETTE[i]), at(gl, polygon[i][0] - 32, polygon[i][1] - 2);
            gl.End();
        }, flat ? 0 : 1});

    /* glRectf is a polygon; by indices from arrays, quads. */
    cases.push_back({"polygon_mode_of_rectangles_and_arrays", [](const gl_calls &gl) {
        gl.PolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        gl.Color3f(1, 0.6f, 0);
        rect(gl, 4, 4, 28, 20);
        gl.Rectf(0.75f, 0.9f, 0.3f, 0.1f);
        static const GLfloat corners[8][2] = {{-0.9f, 0.1f}, {-0.1f, 0.15f}, {-0.15f, 0.9f},
                                              {-0.85f, 0.8f}, {0.2f, -0.9f}, {0.9f, -0.85f},
                                              {0.85f, -0.2f}, {0.1f, -0.3f}};
        static const GLubyte indices[] = {0, 1, 2, 3, 7, 6, 5, 4};
        gl.VertexPointer(2, GL_FLOAT, 0, corners);
        gl.EnableClientState(GL_VERTEX_ARRAY);
        gl.Color3f(0.2f, 0.4f, 1);
        gl.DrawElements(GL_QUADS, 8, GL_UNSIGNED_BYTE, indices);
    }, 0});

    /* Two-sided lighting lights a back face's edges and corners with the back material; with
       glFrontFace(GL_CW) the faces change places. */
    for (GLenum front_face : {GL_CCW, GL_CW})
        cases.push_back({std::string("polygon_mode_two_sided_lighting_") +
                             (front_face == GL_CW ? "clockwise" : "counterclockwise"),
                         [front_face](const gl_calls &gl) {
            eye_view(gl);
            positional_light(gl);
            gl.LightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
            material_vector(gl, GL_FRONT, GL_DIFFUSE, 1, 0.6f, 0.2f, 1);
            material_vector(gl, GL_BACK, GL_DIFFUSE, 0.2f, 0.6f, 1, 1);
            gl.FrontFace(front_face);
            gl.PolygonMode(GL_FRONT, GL_LINE);
            gl.PolygonMode(GL_BACK, GL_POINT);
            gl.PointSize(2);
            gl.Normal3f(0, 0, 1);
            lit_square(gl, -0.9f, -0.9f, -0.1f, 0.9f, -2, 3);
            gl.PushMatrix();
            gl.Scalef(-1, 1, 1);
            lit_square(gl, -0.9f, -0.9f, -0.1f, 0.9f, -2, 3);
            gl.PopMatrix();
            gl.LineWidth(3);
            gl.PolygonMode(GL_BACK, GL_LINE);
            gl.Scalef(-1, 1, 1);
            lit_square(gl, -0.5f, -0.5f, 0.5f, 0.5f, -2, 1);
        }, 1});
}

/* A square slanted in depth, filled, and the same square again over it in another colour and
   mode with an offset enabled: with the depth test, only the offset decides which shows. Its
   edges pass through no pixel's centre (see wide_line_vertices). NOTE: desktop Mesa leaves out
   the offset of polygons drawn as lines or points once a filled polygon has been drawn with
   that offset enabled, even when it is enabled again: it is enabled after the first square. */
void square_over_itself(const gl_calls &gl, GLenum mode, GLenum offset, float behind = 0,
                        float slope = 1)
{
    static const float corners[4][2] = {{8.5f, 10.25f}, {55.5f, 13.25f}, {50.5f, 52.25f},
                                        {11.5f, 49.25f}};
    gl.Enable(GL_DEPTH_TEST);
    for (int pass = 0; pass < 2; ++pass) {
        gl.PolygonMode(GL_FRONT_AND_BACK, pass ? mode : GL_FILL);
        if (pass)
            gl.Enable(offset);
        gl.Color3fv(PALETTE[2 + pass]);
        gl.Begin(GL_QUADS);
        for (const auto &corner : corners)
            gl.Vertex3f(corner[0] / 32 - 1, corner[1] / 32 - 1,
                        slope * ((corner[0] - 32) / 48 + (corner[1] - 32) / 96) +
                            (pass ? behind : 0));
        gl.End();
    }
}

void add_offset_cases(std::vector<picture_case> &cases)
{
    const struct {
        const char *name;
        GLenum mode, capability;
    } modes[] = {{"fill", GL_FILL, GL_POLYGON_OFFSET_FILL},
                 {"line", GL_LINE, GL_POLYGON_OFFSET_LINE},
                 {"point", GL_POINT, GL_POLYGON_OFFSET_POINT}};
    const struct {
        const char *name;
        float factor, units;
    } offsets[] = {{"nearer", -1, -2},
                   {"farther", 1, 2},
                   {"nearer_by_units", 0, -4},
                   {"farther_by_slope", 2, 0}};
    for (const auto &m : modes)
        for (const auto &o : offsets) {
            GLenum mode = m.mode, capability = m.capability;
            float factor = o.factor, units = o.units;
            cases.push_back({std::string("polygon_offset_") + m.name + "_" + o.name,
                             [mode, capability, factor, units](const gl_calls &gl) {
                gl.PolygonOffset(factor, units);
                gl.LineWidth(3);
                gl.PointSize(5);
                square_over_itself(gl, mode, capability);
            }, 0});
        }

    /* How far the offset moves lines and points, not only which way: the second square is set
       back in depth, a square of even depth by 64 steps of the 24-bit depth buffer, or the
       sloped one by half its depth's slope of 1/96 a pixel, and an offset that reaches past it
       by half as much again shows it where one that falls as short does not. Mesa's unit is
       two steps. Depths in normalised coordinates are twice the window's. */
    const float step = 2.0f / (1 << 24);
    const struct {
        const char *name;
        float factor, units, behind;
    } amounts[] = {{"units_reaching", 0, -48, 64 * step},
                   {"units_falling_short", 0, -24, 64 * step},
                   {"slope_reaching", -1, 0, 1.0f / 96},
                   {"slope_falling_short", -0.25f, 0, 1.0f / 96}};
    for (const auto &m : modes)
        for (const auto &a : amounts) {
            if (m.mode == GL_FILL)
                continue;
            GLenum mode = m.mode, capability = m.capability;
            float factor = a.factor, units = a.units, behind = a.behind;
            cases.push_back({std::string("polygon_offset_") + m.name + "_by_" + a.name,
                             [mode, capability, factor, units, behind](const gl_calls &gl) {
                gl.PolygonOffset(factor, units);
                gl.LineWidth(3);
                gl.PointSize(5);
                square_over_itself(gl, mode, capability, behind, units ? 0 : 1);
            }, 0});
        }

    /* Offsets are a polygon's: lines and points, wide or not, are not moved, whatever offset is
       enabled. Against a square of even depth, drawn at the same depth. */
    cases.push_back({"polygon_offset_leaves_lines_and_points_alone", [](const gl_calls &gl) {
        gl.Enable(GL_DEPTH_TEST);
        gl.Color3f(0, 0, 1);
        rect(gl, 4, 4, 60, 60);
        gl.PolygonOffset(-4, -8);
        for (GLenum offset :
             {GL_POLYGON_OFFSET_FILL, GL_POLYGON_OFFSET_LINE, GL_POLYGON_OFFSET_POINT})
            gl.Enable(offset);
        gl.Color3f(1, 1, 0);
        for (int i = 0; i < 2; ++i) {
            float y = 10 + 26 * (float)i;
            gl.LineWidth(1 + 3 * (float)i);
            gl.PointSize(3 + 3 * (float)i);
            gl.Begin(GL_LINES);
            at(gl, 8.5f, y + 0.25f), at(gl, 55.5f, y + 4.25f);
            gl.End();
            gl.Begin(GL_POINTS);
            at(gl, 20.5f, y + 12.5f), at(gl, 40.5f, y + 12.5f);
            gl.End();
        }
    }, 0});
}

void add_face_cases(std::vector<picture_case> &cases)
{
    const struct {
        const char *name;
        GLenum cull, front_face;
    } faces[] = {{"front", GL_FRONT, GL_CCW},
                 {"back_clockwise", GL_BACK, GL_CW},
                 {"front_clockwise", GL_FRONT, GL_CW},
                 {"front_and_back", GL_FRONT_AND_BACK, GL_CCW}};
    for (const auto &f : faces) {
        GLenum cull = f.cull, front_face = f.front_face;
        cases.push_back({std::string("cull_") + f.name, [cull, front_face](const gl_calls &gl) {
            gl.CullFace(cull);
            gl.FrontFace(front_face);
            gl.Enable(GL_CULL_FACE);
            for (const primitive &p : primitives())
                if (p.mode == GL_QUADS || p.mode == GL_TRIANGLE_STRIP)
                    draw_both_ways(gl, p, colouring::one);
            /* Lines have no face: never culled. */
            draw_primitive(gl, primitives()[6], colouring::one);
        }, 0});
    }

    /* Culling both faces culls every polygon, whatever mode draws it; lines stay. */
    for (GLenum mode : {GL_LINE, GL_POINT})
        cases.push_back({std::string("cull_front_and_back_in_") + (mode == GL_LINE ? "line" : "point") + "_mode",
                         [mode](const gl_calls &gl) {
            gl.CullFace(GL_FRONT_AND_BACK);
            gl.Enable(GL_CULL_FACE);
            gl.PolygonMode(GL_FRONT_AND_BACK, mode);
            gl.PointSize(3);
            for (const primitive &p : primitives())
                if (p.mode == GL_QUADS || p.mode == GL_TRIANGLE_STRIP)
                    draw_both_ways(gl, p, colouring::one);
            draw_primitive(gl, primitives()[6], colouring::one);
        }, 0});

    /* gl_FrontFacing follows glFrontFace: the back material lights the counterclockwise faces. */
    cases.push_back({"two_sided_lighting_clockwise", [](const gl_calls &gl) {
        eye_view(gl);
        positional_light(gl);
        material_vector(gl, GL_FRONT, GL_DIFFUSE, 1, 0.6f, 0.2f, 1);
        material_vector(gl, GL_BACK, GL_DIFFUSE, 0.2f, 0.6f, 1, 0.4f);
        gl.LightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
        gl.FrontFace(GL_CW);
        gl.Normal3f(0, 0, 1);
        lit_square(gl, -0.9f, -0.9f, -0.1f, 0.9f, -2, 6);
        gl.Scalef(-1, 1, 1);
        lit_square(gl, -0.9f, -0.9f, -0.1f, 0.9f, -2, 6);
    }, 1});

    /* The colour tracked into one face's emission alone: the back face takes it, the front
       keeps its material, and the other way round. The colour changes from vertex to vertex,
       so that the shader tracks it; the back face's normal, reversed, faces the light. */
    for (GLenum face : {GL_BACK, GL_FRONT})
        cases.push_back({std::string("two_sided_lighting_colour_material_") +
                             (face == GL_BACK ? "back" : "front"),
                         [face](const gl_calls &gl) {
            eye_view(gl);
            positional_light(gl);
            material_vector(gl, GL_FRONT_AND_BACK, GL_DIFFUSE, 1, 0.6f, 0.2f, 1);
            gl.LightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
            gl.ColorMaterial(face, GL_EMISSION);
            gl.Enable(GL_COLOR_MATERIAL);
            for (float normal : {1.0f, -1.0f}) {
                gl.Normal3f(0, 0, normal);
                gl.Begin(GL_TRIANGLE_STRIP);
                for (int i = 0; i < 4; ++i) {
                    gl.Color3f(0.2f * i, 0.4f, 1 - 0.2f * i);
                    gl.Vertex3f(-0.9f + 0.8f * (i / 2), i % 2 ? -0.9f : 0.9f, -2);
                }
                gl.End();
                gl.Scalef(-1, 1, 1);
            }
        }, 1});
}

/* A plane given through a modelview other than the one that draws: the plane stays where that
   modelview put it. Planes cross no pixel's centre, and cut lines where their column's centre
   is on the same side as the cut, where the diamond rule and the fragment's centre agree. */
void clip_plane_through(const gl_calls &gl, GLenum plane, double a, double b, double c, double d)
{
    const GLdouble equation[4] = {a, b, c, d};
    gl.PushMatrix();
    gl.Translatef(0.25f, -0.5f, 0);
    gl.Scalef(2, 0.5f, 1);
    gl.ClipPlane(plane, equation);
    gl.PopMatrix();
    gl.Enable(plane);
}

void add_clip_plane_cases(std::vector<picture_case> &cases)
{
    /* Triangles whose edges pass through no pixel's centre: desktop OpenGL's clipping moves an
       edge that it cuts by its rounding, which would give such a pixel to either side. */
    cases.push_back({"clip_plane_through_another_modelview", [](const gl_calls &gl) {
        clip_plane_through(gl, GL_CLIP_PLANE0, 1, 0.45, 0, 0.105);
        gl.Begin(GL_TRIANGLES);
        for (int i = 0; i < 6; ++i) {
            gl.Color3fv(PALETTE[i]);
            at(gl, primitives()[0].vertices[i][0] + 0.3f, primitives()[0].vertices[i][1] + 0.1f);
        }
        gl.End();
    }, 1});

    cases.push_back({"clip_planes_first_and_last_together", [](const gl_calls &gl) {
        clip_plane_through(gl, GL_CLIP_PLANE0, -1, 0.2, 0, 0.3);
        clip_plane_through(gl, GL_CLIP_PLANE5, 0.3, 1, 0, 0.33);
        gl.Color3f(1, 0.6f, 0.2f);
        rect(gl, 2, 2, 62, 62);
        gl.Disable(GL_CLIP_PLANE0);
        gl.Color3f(0.2f, 0.4f, 1);
        rect(gl, 20, 2, 44, 30);
    }, 0});

    /* The planes hold in eye coordinates, whatever the projection. */
    cases.push_back({"clip_plane_in_a_perspective_with_lighting", [](const gl_calls &gl) {
        gl.MatrixMode(GL_PROJECTION);
        gl.Frustum(-1, 1, -1, 1, 1, 5);
        gl.MatrixMode(GL_MODELVIEW);
        const GLdouble equation[4] = {0.3, -1, 0, -0.05};
        gl.ClipPlane(GL_CLIP_PLANE2, equation);
        gl.Enable(GL_CLIP_PLANE2);
        positional_light(gl);
        gl.Normal3f(0, 0, 1);
        gl.Rotatef(30, 0, 1, 0);
        lit_square(gl, -0.9f, -0.9f, 0.9f, 0.9f, -2.5f, 8);
    }, 1});

    /* A point whose centre a plane clips vanishes whole, one whose centre it keeps is drawn
       whole; wide and thin lines are cut square across their major axis. */
    cases.push_back({"clip_plane_on_points_and_lines", [](const gl_calls &gl) {
        const GLdouble equation[4] = {1, 0, 0, -(26.1 / 32 - 1)};
        gl.ClipPlane(GL_CLIP_PLANE1, equation);
        gl.Enable(GL_CLIP_PLANE1);
        gl.PointSize(9);
        gl.Begin(GL_POINTS);
        gl.Color3f(1, 0, 0), at(gl, 24.5f, 52.5f);
        gl.Color3f(0, 1, 0), at(gl, 28.5f, 52.5f);
        gl.Color3f(0, 0, 1), at(gl, 40.5f, 52.5f);
        gl.End();
        for (float width : {1.0f, 5.0f}) {
            gl.LineWidth(width);
            float y = 12 * width;
            gl.Begin(GL_LINES);
            gl.Color3f(1, 1, 0), at(gl, 4.5f, y + 8.25f), at(gl, 55.5f, y + 14.25f);
            gl.Color3f(0, 1, 1), at(gl, 59.5f, y + 12.25f), at(gl, 6.5f, y + 5.25f);
            gl.End();
        }
    }, 0});
}

std::vector<picture_case> all_cases()
{
    std::vector<picture_case> cases;
    add_primitive_cases(cases);
    add_vertex_and_colour_cases(cases);
    add_form_cases(cases);
    add_fragment_cases(cases);
    add_matrix_cases(cases);
    add_later_version_cases(cases);
    add_buffer_and_layout_cases(cases);
    add_texture_cases(cases);
    add_lighting_cases(cases);
    add_fog_cases(cases);
    add_pixel_cases(cases);
    add_multitexture_cases(cases);
    add_list_cases(cases);
    add_attribute_cases(cases);
    add_glsl_cases(cases);
    add_point_cases(cases);
    add_wide_line_cases(cases);
    add_polygon_mode_cases(cases);
    add_offset_cases(cases);
    add_face_cases(cases);
    add_clip_plane_cases(cases);
    return cases;
}

struct picture {
    std::vector<GLubyte> rgba;
    GLenum error; /* the first that the case left */
};

picture draw(const side &s, const picture_case &c)
{
    picture result = {std::vector<GLubyte>(SIZE * SIZE * 4), GL_NO_ERROR};
    std::string failure = begin_case(s);
    if (!failure.empty()) {
        ADD_FAILURE() << c.name << ": " << failure;
        return result;
    }
    c.draw(*s.gl);
    result.error = s.gl->GetError();
    s.gl->Finish();
    s.direct.ReadPixels(0, 0, SIZE, SIZE, GL_RGBA, GL_UNSIGNED_BYTE, result.rgba.data());
    return result;
}

std::string colour(const GLubyte *p)
{
    char text[32];
    snprintf(text, sizeof text, "(%d, %d, %d, %d)", p[0], p[1], p[2], p[3]);
    return text;
}

class Pictures : public testing::TestWithParam<picture_case> {
protected:
    static void SetUpTestSuite() { the_bench(); }

    void SetUp() override { ASSERT_EQ(the_bench().failure, ""); }
};

TEST_P(Pictures, TheLayerDrawsWhatDesktopOpenGLDraws)
{
    const picture_case &c = GetParam();
    picture layer = draw(the_bench().layer, c);
    picture desktop = draw(the_bench().desktop, c);
    EXPECT_EQ(error_name(layer.error), error_name(desktop.error)) << c.name << ": the error left";
    ASSERT_NE(desktop.rgba, std::vector<GLubyte>(SIZE * SIZE * 4)) << c.name << " draws nothing";
    int differing = 0, first = -1;
    for (int i = 0; i < SIZE * SIZE; ++i)
        for (int channel = 0; channel < 4; ++channel)
            if (abs(layer.rgba[i * 4 + channel] - desktop.rgba[i * 4 + channel]) > c.tolerance) {
                if (first < 0)
                    first = i;
                ++differing;
                break;
            }
    EXPECT_EQ(differing, 0) << c.name << ": " << differing << " of " << SIZE * SIZE
                            << " pixels differ by more than " << c.tolerance << "; the first at ("
                            << first % SIZE << ", " << first / SIZE << "): layer "
                            << colour(&layer.rgba[first * 4]) << ", desktop OpenGL "
                            << colour(&desktop.rgba[first * 4]);
}

INSTANTIATE_TEST_SUITE_P(FixedFunction, Pictures, testing::ValuesIn(all_cases()),
                         [](const testing::TestParamInfo<picture_case> &info) { return info.param.name; });

/* ---- What the layer answers ---- */

class Answers : public testing::Test {
protected:
    static void SetUpTestSuite() { the_bench(); }

    void SetUp() override { ASSERT_EQ(the_bench().failure, ""); }

    /* What one side answers, from a new case's state. */
    template <typename answer> auto on(const side &s, answer ask)
    {
        EXPECT_EQ(begin_case(s), "");
        return ask(*s.gl);
    }
};

TEST_F(Answers, IsEnabledFollowsEnableAndDisable)
{
    /* Initially as OpenGL starts, which the reset keeps: dithering alone on. */
    const struct {
        GLenum capability;
        const char *name;
        bool initially;
    } capabilities[] = {{GL_DEPTH_TEST, "GL_DEPTH_TEST", false},     {GL_BLEND, "GL_BLEND", false},
                        {GL_ALPHA_TEST, "GL_ALPHA_TEST", false},     {GL_SCISSOR_TEST, "GL_SCISSOR_TEST", false},
                        {GL_TEXTURE_2D, "GL_TEXTURE_2D", false},     {GL_CULL_FACE, "GL_CULL_FACE", false},
                        {GL_TEXTURE_1D, "GL_TEXTURE_1D", false},
                        {GL_DITHER, "GL_DITHER", true},             {GL_VERTEX_ARRAY, "GL_VERTEX_ARRAY", false},
                        {GL_LIGHTING, "GL_LIGHTING", false},         {GL_LIGHT0, "GL_LIGHT0", false},
                        {GL_LIGHT7, "GL_LIGHT7", false},             {GL_COLOR_MATERIAL, "GL_COLOR_MATERIAL", false},
                        {GL_NORMALIZE, "GL_NORMALIZE", false},       {GL_FOG, "GL_FOG", false},
                        {GL_POLYGON_OFFSET_FILL, "GL_POLYGON_OFFSET_FILL", false},
                        {GL_POLYGON_OFFSET_LINE, "GL_POLYGON_OFFSET_LINE", false},
                        {GL_POLYGON_OFFSET_POINT, "GL_POLYGON_OFFSET_POINT", false},
                        {GL_CLIP_PLANE0, "GL_CLIP_PLANE0", false},
                        {GL_CLIP_PLANE5, "GL_CLIP_PLANE5", false},
                        {GL_VERTEX_PROGRAM_POINT_SIZE, "GL_VERTEX_PROGRAM_POINT_SIZE", false}};
    /* Per capability: whether it is enabled at first, after glEnable, after glDisable. */
    auto ask = [&](const gl_calls &gl) {
        std::vector<std::string> answers;
        for (const auto &c : capabilities) {
            std::string answer;
            answer += gl.IsEnabled(c.capability) ? '1' : '0';
            gl.Enable(c.capability);
            answer += gl.IsEnabled(c.capability) ? '1' : '0';
            gl.Disable(c.capability);
            answer += gl.IsEnabled(c.capability) ? '1' : '0';
            answers.push_back(answer);
        }
        answers.push_back(error_name(gl.GetError()));
        return answers;
    };
    std::vector<std::string> desktop = on(the_bench().desktop, ask);
    std::vector<std::string> layer = on(the_bench().layer, ask);
    for (size_t i = 0; i < std::size(capabilities); ++i) {
        EXPECT_EQ(desktop[i], capabilities[i].initially ? "110" : "010") << capabilities[i].name;
        EXPECT_EQ(layer[i], desktop[i]) << capabilities[i].name << ": at first, enabled, disabled";
    }
    EXPECT_EQ(layer.back(), desktop.back()) << "the error left";
}

/* Parameters set through the integer and double forms, read back through every form. */
TEST_F(Answers, ParametersAnswerInEveryForm)
{
    auto answer = [](const gl_calls &gl) {
        std::vector<std::string> lines;
        auto line = [&](const char *name, auto *values, int count) {
            std::string text = name;
            char number[32];
            for (int i = 0; i < count; ++i) {
                snprintf(number, sizeof number, " %.4f", (double)values[i]);
                text += number;
            }
            lines.push_back(text + " " + error_name(gl.GetError()));
        };
        const GLint half = std::numeric_limits<GLint>::max() / 2;
        const GLint colour[4] = {half, half / 5 * 2, std::numeric_limits<GLint>::max(), -half};
        gl.Lightiv(GL_LIGHT1, GL_DIFFUSE, colour);
        gl.Lightiv(GL_LIGHT1, GL_POSITION, std::array<GLint, 4>{1, 2, 3, 1}.data());
        gl.Lightiv(GL_LIGHT1, GL_SPOT_CUTOFF, std::array<GLint, 1>{45}.data());
        gl.Materiali(GL_FRONT, GL_SHININESS, 20);
        gl.Materialiv(GL_BACK, GL_SPECULAR, colour);
        gl.LightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1);
        gl.LightModeliv(GL_LIGHT_MODEL_AMBIENT, colour);
        gl.Fogiv(GL_FOG_COLOR, colour);
        gl.Fogiv(GL_FOG_MODE, std::array<GLint, 1>{GL_LINEAR}.data());
        gl.TexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, colour);
        gl.TexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, std::array<GLint, 1>{GL_COMBINE}.data());
        gl.TexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA, GL_CONSTANT);
        gl.TexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 2);
        gl.TexGend(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
        gl.TexGendv(GL_T, GL_OBJECT_PLANE, std::array<GLdouble, 4>{0.5, 1, 2, 3}.data());
        gl.Translatef(1, 0, 0);
        gl.TexGeniv(GL_R, GL_EYE_PLANE, std::array<GLint, 4>{1, 2, 3, 4}.data());
        gl.PixelStoref(GL_UNPACK_ALIGNMENT, 2.0f);
        GLuint texture = make_texture(gl, GL_RGB, 3, 2, GL_RGB, texels(GL_RGB, 3, 2, 2).data());
        gl.TexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.TexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, std::array<GLfloat, 1>{GL_CLAMP_TO_EDGE}.data());
        gl.TexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, std::array<GLint, 1>{GL_LINEAR}.data());
        lines.push_back("set " + error_name(gl.GetError()));

        GLfloat f[4];
        GLint i[4];
        GLdouble d[4];
        for (GLenum name : {GL_DIFFUSE, GL_POSITION, GL_SPOT_DIRECTION, GL_SPOT_CUTOFF, GL_AMBIENT}) {
            int count = name == GL_SPOT_CUTOFF ? 1 : name == GL_SPOT_DIRECTION ? 3 : 4;
            gl.GetLightfv(GL_LIGHT1, name, f), line("glGetLightfv", f, count);
            gl.GetLightiv(GL_LIGHT1, name, i), line("glGetLightiv", i, count);
        }
        for (GLenum face : {GL_FRONT, GL_BACK})
            for (GLenum name : {GL_SHININESS, GL_SPECULAR, GL_DIFFUSE}) {
                int count = name == GL_SHININESS ? 1 : 4;
                gl.GetMaterialfv(face, name, f), line("glGetMaterialfv", f, count);
                gl.GetMaterialiv(face, name, i), line("glGetMaterialiv", i, count);
            }
        for (GLenum name : {GL_TEXTURE_ENV_COLOR, GL_TEXTURE_ENV_MODE, GL_COMBINE_RGB, GL_SOURCE1_ALPHA,
                            GL_OPERAND2_RGB, GL_RGB_SCALE, GL_ALPHA_SCALE}) {
            int count = name == GL_TEXTURE_ENV_COLOR ? 4 : 1;
            gl.GetTexEnvfv(GL_TEXTURE_ENV, name, f), line("glGetTexEnvfv", f, count);
            gl.GetTexEnviv(GL_TEXTURE_ENV, name, i), line("glGetTexEnviv", i, count);
        }
        for (auto [coordinate, name] : {std::pair{GL_S, GL_TEXTURE_GEN_MODE}, {GL_T, GL_OBJECT_PLANE},
                                        {GL_R, GL_EYE_PLANE}, {GL_Q, GL_EYE_PLANE}}) {
            int count = name == GL_TEXTURE_GEN_MODE ? 1 : 4;
            gl.GetTexGenfv(coordinate, name, f), line("glGetTexGenfv", f, count);
            gl.GetTexGendv(coordinate, name, d), line("glGetTexGendv", d, count);
            gl.GetTexGeniv(coordinate, name, i), line("glGetTexGeniv", i, count);
        }
        for (GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S,
                            GL_TEXTURE_WRAP_T, GL_TEXTURE_BORDER_COLOR}) {
            int count = name == GL_TEXTURE_BORDER_COLOR ? 4 : 1;
            gl.GetTexParameterfv(GL_TEXTURE_2D, name, f), line("glGetTexParameterfv", f, count);
            gl.GetTexParameteriv(GL_TEXTURE_2D, name, i), line("glGetTexParameteriv", i, count);
        }
        for (GLint level : {0, 1})
            for (GLenum name : {GL_TEXTURE_WIDTH, GL_TEXTURE_HEIGHT, GL_TEXTURE_INTERNAL_FORMAT,
                                GL_TEXTURE_RED_SIZE, GL_TEXTURE_ALPHA_SIZE, GL_TEXTURE_BORDER}) {
                gl.GetTexLevelParameterfv(GL_TEXTURE_2D, level, name, f), line("glGetTexLevelParameterfv", f, 1);
                gl.GetTexLevelParameteriv(GL_TEXTURE_2D, level, name, i), line("glGetTexLevelParameteriv", i, 1);
            }
        gl.GetFloatv(GL_FOG_COLOR, f), line("GL_FOG_COLOR", f, 4);
        gl.GetIntegerv(GL_FOG_MODE, i), line("GL_FOG_MODE", i, 1);
        gl.GetFloatv(GL_LIGHT_MODEL_AMBIENT, f), line("GL_LIGHT_MODEL_AMBIENT", f, 4);
        gl.GetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, i), line("GL_LIGHT_MODEL_TWO_SIDE", i, 1);
        gl.GetIntegerv(GL_UNPACK_ALIGNMENT, i), line("GL_UNPACK_ALIGNMENT", i, 1);
        const GLboolean is[3] = {gl.IsTexture(texture), gl.IsTexture(texture + 100), gl.IsTexture(0)};
        line("glIsTexture", is, 3);
        /* Errors: no such light, parameter or face; nothing is written. */
        f[0] = 7;
        gl.GetLightfv(GL_LIGHT0 + 8, GL_DIFFUSE, f), line("glGetLightfv of no light", f, 1);
        gl.GetLightfv(GL_LIGHT0, GL_SHININESS, f), line("glGetLightfv of no parameter", f, 1);
        gl.GetMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, f), line("glGetMaterialfv of two faces", f, 1);
        gl.GetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_GEN_MODE, i), line("glGetTexEnviv of no parameter", f, 1);
        gl.GetTexParameterfv(0x7777, GL_TEXTURE_MIN_FILTER, f), line("glGetTexParameterfv of no target", f, 1);
        gl.DeleteTextures(1, &texture);
        return lines;
    };
    std::vector<std::string> desktop = on(the_bench().desktop, answer);
    std::vector<std::string> layer = on(the_bench().layer, answer);
    ASSERT_EQ(layer.size(), desktop.size());
    for (size_t n = 0; n < desktop.size(); ++n)
        EXPECT_EQ(layer[n], desktop[n]);
}

/* A texture's levels read back in each format, packed to the pack alignment. */
TEST_F(Answers, GetTexImageReadsAsDesktopOpenGLReads)
{
    for (GLenum base : {GL_RGB, GL_RGBA, GL_LUMINANCE, GL_LUMINANCE_ALPHA, GL_ALPHA})
        for (GLenum format : {GL_RGBA, GL_RGB, GL_BGRA, GL_LUMINANCE, GL_ALPHA, GL_LUMINANCE_ALPHA}) {
            auto read = [&](const gl_calls &gl) {
                GLuint texture = make_texture(gl, (GLint)base, 5, 3, GL_RGBA,
                                              texels(GL_RGBA, 5, 3, 4).data());
                std::vector<GLubyte> bytes(64 * 3, 0xAB);
                gl.PixelStorei(GL_PACK_ALIGNMENT, 8);
                gl.GetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, bytes.data());
                GLenum error = gl.GetError();
                gl.DeleteTextures(1, &texture);
                return std::pair{bytes, error_name(error)};
            };
            auto desktop = on(the_bench().desktop, read);
            EXPECT_EQ(desktop.second, "GL_NO_ERROR");
            EXPECT_EQ(on(the_bench().layer, read), desktop) << "base " << base << ", format " << format;
        }
}

/* The buffers drawn into and read, the depth range, the arrays' pointers, and the calls of
   what the layer leaves out that desktop OpenGL takes in RGBA rendering, with the errors of
   each. */
TEST_F(Answers, BuffersPointersAndWhatIsLeftOutAnswerAsDesktopOpenGL)
{
    static const GLfloat vertices[4] = {};
    static const GLubyte colours[4] = {};
    const struct {
        const char *name;
        std::function<std::string(const gl_calls &)> ask;
    } cases[] = {
        {"glDrawBuffer of the window's buffer in a framebuffer", [](const gl_calls &gl) {
             gl.DrawBuffer(GL_BACK);
             GLint buffer;
             gl.GetIntegerv(GL_DRAW_BUFFER, &buffer);
             return std::to_string(buffer);
         }},
        {"glDrawBuffer of a buffer that no pixel format has", [](const gl_calls &gl) {
             gl.DrawBuffer(GL_AUX3);
             return std::string();
         }},
        {"glDrawBuffer of no buffer", [](const gl_calls &gl) {
             gl.DrawBuffer(0x7777);
             return std::string();
         }},
        {"glReadBuffer of the framebuffer's", [](const gl_calls &gl) {
             gl.ReadBuffer(GL_COLOR_ATTACHMENT0);
             GLint buffer;
             gl.GetIntegerv(GL_READ_BUFFER, &buffer);
             return std::to_string(buffer);
         }},
        {"glReadBuffer of both faces", [](const gl_calls &gl) {
             gl.ReadBuffer(GL_FRONT_AND_BACK);
             return std::string();
         }},
        {"glDepthRange clamped and read", [](const gl_calls &gl) {
             gl.DepthRange(-1, 0.5);
             GLdouble range[2];
             gl.GetDoublev(GL_DEPTH_RANGE, range);
             return std::to_string(range[0]) + " " + std::to_string(range[1]);
         }},
        {"glGetPointerv", [](const gl_calls &gl) {
             gl.VertexPointer(2, GL_FLOAT, 0, vertices);
             gl.ColorPointer(4, GL_UNSIGNED_BYTE, 0, colours);
             gl.ClientActiveTexture(GL_TEXTURE1);
             gl.TexCoordPointer(2, GL_FLOAT, 8, vertices + 1);
             GLvoid *pointers[4];
             gl.GetPointerv(GL_VERTEX_ARRAY_POINTER, &pointers[0]);
             gl.GetPointerv(GL_COLOR_ARRAY_POINTER, &pointers[1]);
             gl.GetPointerv(GL_TEXTURE_COORD_ARRAY_POINTER, &pointers[2]);
             gl.GetPointerv(GL_NORMAL_ARRAY_POINTER, &pointers[3]);
             gl.ClientActiveTexture(GL_TEXTURE0);
             return std::to_string(pointers[0] == vertices) +
                    std::to_string(pointers[1] == colours) +
                    std::to_string(pointers[2] == vertices + 1) +
                    std::to_string(pointers[3] == nullptr);
         }},
        {"glGetPointerv of no array", [](const gl_calls &gl) {
             GLvoid *pointer;
             gl.GetPointerv(0x7777, &pointer);
             return std::string();
         }},
        {"glInterleavedArrays of no layout", [](const gl_calls &gl) {
             gl.InterleavedArrays(0x7777, 0, vertices);
             return std::string();
         }},
        {"glInterleavedArrays with a negative stride", [](const gl_calls &gl) {
             gl.InterleavedArrays(GL_V2F, -4, vertices);
             return std::string();
         }},
        {"glGetPolygonStipple", [](const gl_calls &gl) {
             GLubyte mask[128] = {};
             gl.GetPolygonStipple(mask);
             return std::to_string(std::count(mask, mask + 128, 0xFF));
         }},
        {"glPixelTransfer of the initial values", [](const gl_calls &gl) {
             gl.PixelTransferf(GL_RED_SCALE, 1), gl.PixelTransferi(GL_GREEN_BIAS, 0);
             gl.PixelTransferi(GL_MAP_COLOR, GL_FALSE), gl.PixelTransferf(GL_DEPTH_SCALE, 1);
             return std::string();
         }},
        {"glPixelTransfer of no parameter", [](const gl_calls &gl) {
             gl.PixelTransferf(GL_ZOOM_X, 1);
             return std::string();
         }},
        {"glPixelMap and the initial map", [](const gl_calls &gl) {
             const GLfloat map[2] = {0.5f, 1};
             gl.PixelMapfv(GL_PIXEL_MAP_R_TO_R, 2, map);
             GLuint first = 7;
             gl.GetPixelMapuiv(GL_PIXEL_MAP_G_TO_G, &first);
             return std::to_string(first);
         }},
        {"glPixelMap of no map", [](const gl_calls &gl) {
             const GLushort map[1] = {};
             gl.PixelMapusv(0x7777, 1, map);
             return std::string();
         }},
        {"glPixelMap of an index map of three", [](const gl_calls &gl) {
             const GLuint map[3] = {};
             gl.PixelMapuiv(GL_PIXEL_MAP_I_TO_R, 3, map);
             return std::string();
         }},
        {"the colour index and edge flag arrays' errors", [](const gl_calls &gl) {
             gl.IndexPointer(GL_FLOAT, 0, vertices), gl.EdgeFlagPointer(0, colours);
             std::string first = error_name(gl.GetError());
             gl.IndexPointer(GL_UNSIGNED_INT, 0, vertices);
             std::string second = error_name(gl.GetError());
             gl.EdgeFlagPointer(-1, colours);
             return first + " " + second;
         }},
        {"colour indices, edge flags and evaluations take nothing", [](const gl_calls &gl) {
             const GLdouble d[2] = {0.5, 0.5};
             const GLfloat f[2] = {0.5, 0.5};
             const GLboolean flag = GL_FALSE;
             gl.Begin(GL_TRIANGLES);
             gl.Indexd(1), gl.Indexf(1), gl.Indexs(1), gl.Indexub(1);
             gl.Indexiv(std::array{1}.data());
             gl.EdgeFlagv(&flag), gl.EvalCoord1d(0.5), gl.EvalCoord2dv(d), gl.EvalCoord2fv(f);
             gl.EvalPoint1(1), gl.EvalPoint2(1, 1);
             gl.End();
             return std::string();
         }},
    };
    for (const auto &c : cases) {
        auto answer = [&](const gl_calls &gl) {
            std::string text = c.ask(gl);
            return text + " " + error_name(gl.GetError());
        };
        EXPECT_EQ(on(the_bench().layer, answer), on(the_bench().desktop, answer)) << c.name;
    }
}

/* A call that sets state, made between glBegin and glEnd, is refused and changes nothing. */
TEST_F(Answers, StateCallsBetweenBeginAndEndAreRefused)
{
    const GLfloat m[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 2, 3, 1};
    const GLdouble md[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 2, 3, 1};
    const struct {
        const char *name;
        std::function<void(const gl_calls &)> call;
        GLenum query;
    } cases[] = {
        {"glViewport", [](const gl_calls &gl) { gl.Viewport(1, 2, 30, 40); }, GL_VIEWPORT},
        {"glScissor", [](const gl_calls &gl) { gl.Scissor(1, 2, 30, 40); }, GL_SCISSOR_BOX},
        {"glBlendFunc", [](const gl_calls &gl) { gl.BlendFunc(GL_SRC_ALPHA, GL_ONE); }, GL_BLEND_SRC},
        {"glBlendColor", [](const gl_calls &gl) { gl.BlendColor(1, 0.2f, 0.4f, 1); }, GL_BLEND_COLOR},
        {"glDepthFunc", [](const gl_calls &gl) { gl.DepthFunc(GL_GREATER); }, GL_DEPTH_FUNC},
        {"glDepthMask", [](const gl_calls &gl) { gl.DepthMask(GL_FALSE); }, GL_DEPTH_WRITEMASK},
        {"glColorMask", [](const gl_calls &gl) { gl.ColorMask(1, 0, 1, 0); }, GL_COLOR_WRITEMASK},
        {"glClearColor", [](const gl_calls &gl) { gl.ClearColor(1, 1, 0, 1); }, GL_COLOR_CLEAR_VALUE},
        {"glClearDepth", [](const gl_calls &gl) { gl.ClearDepth(0.5); }, GL_DEPTH_CLEAR_VALUE},
        {"glStencilFunc", [](const gl_calls &gl) { gl.StencilFunc(GL_EQUAL, 3, 7); }, GL_STENCIL_FUNC},
        {"glStencilOp", [](const gl_calls &gl) { gl.StencilOp(GL_ZERO, GL_INCR, GL_DECR); }, GL_STENCIL_FAIL},
        {"glStencilMask", [](const gl_calls &gl) { gl.StencilMask(5); }, GL_STENCIL_WRITEMASK},
        {"glClearStencil", [](const gl_calls &gl) { gl.ClearStencil(9); }, GL_STENCIL_CLEAR_VALUE},
        {"glShadeModel", [](const gl_calls &gl) { gl.ShadeModel(GL_FLAT); }, GL_SHADE_MODEL},
        {"glAlphaFunc", [](const gl_calls &gl) { gl.AlphaFunc(GL_LESS, 0.5f); }, GL_ALPHA_TEST_FUNC},
        {"glHint", [](const gl_calls &gl) { gl.Hint(GL_FOG_HINT, GL_NICEST); }, GL_FOG_HINT},
        {"glMatrixMode", [](const gl_calls &gl) { gl.MatrixMode(GL_PROJECTION); }, GL_MATRIX_MODE},
        {"glLoadIdentity", [](const gl_calls &gl) { gl.LoadIdentity(); }, GL_MODELVIEW_MATRIX},
        {"glLoadMatrixf", [&](const gl_calls &gl) { gl.LoadMatrixf(m); }, GL_MODELVIEW_MATRIX},
        {"glLoadMatrixd", [&](const gl_calls &gl) { gl.LoadMatrixd(md); }, GL_MODELVIEW_MATRIX},
        {"glMultMatrixf", [&](const gl_calls &gl) { gl.MultMatrixf(m); }, GL_MODELVIEW_MATRIX},
        {"glMultMatrixd", [&](const gl_calls &gl) { gl.MultMatrixd(md); }, GL_MODELVIEW_MATRIX},
        {"glTranslatef", [](const gl_calls &gl) { gl.Translatef(1, 2, 3); }, GL_MODELVIEW_MATRIX},
        {"glTranslated", [](const gl_calls &gl) { gl.Translated(1, 2, 3); }, GL_MODELVIEW_MATRIX},
        {"glScalef", [](const gl_calls &gl) { gl.Scalef(1, 2, 3); }, GL_MODELVIEW_MATRIX},
        {"glScaled", [](const gl_calls &gl) { gl.Scaled(1, 2, 3); }, GL_MODELVIEW_MATRIX},
        {"glRotatef", [](const gl_calls &gl) { gl.Rotatef(30, 0, 0, 1); }, GL_MODELVIEW_MATRIX},
        {"glRotated", [](const gl_calls &gl) { gl.Rotated(30, 0, 0, 1); }, GL_MODELVIEW_MATRIX},
        {"glOrtho", [](const gl_calls &gl) { gl.Ortho(0, 2, 0, 2, -1, 1); }, GL_MODELVIEW_MATRIX},
        {"glFrustum", [](const gl_calls &gl) { gl.Frustum(-1, 1, -1, 1, 1, 3); }, GL_MODELVIEW_MATRIX},
        {"glPushMatrix", [](const gl_calls &gl) { gl.PushMatrix(); }, GL_MODELVIEW_STACK_DEPTH},
        {"glPopMatrix", [](const gl_calls &gl) { gl.PopMatrix(); }, GL_MODELVIEW_STACK_DEPTH},
    };
    for (const auto &c : cases) {
        /* The errors left, then what the query answers. */
        auto answer = [&](const gl_calls &gl) {
            gl.PushMatrix();
            gl.Translatef(0.5f, 0.25f, 0);
            gl.Begin(GL_TRIANGLES);
            c.call(gl);
            gl.End();
            std::string text = error_name(gl.GetError());
            text += ", " + error_name(gl.GetError()) + ":";
            GLfloat values[16] = {};
            gl.GetFloatv(c.query, values);
            for (GLfloat value : values)
                text += " " + std::to_string(value);
            gl.PopMatrix();
            return text;
        };
        std::string desktop = on(the_bench().desktop, answer);
        EXPECT_EQ(desktop.substr(0, 34), "GL_INVALID_OPERATION, GL_NO_ERROR:") << c.name;
        EXPECT_EQ(on(the_bench().layer, answer), desktop) << c.name;
    }
}

/* Each call's error, and every error after it until none is left. */
TEST_F(Answers, ErrorsAreDesktopOpenGLs)
{
    const GLenum NOT_AN_ENUM = 0x7777;
    /* One push past the stack's depth, then the stack as it was. */
    auto overflow = [](GLenum mode, int depth) {
        return [=](const gl_calls &gl) {
            gl.MatrixMode(mode);
            for (int i = 0; i < depth; ++i)
                gl.PushMatrix();
            for (int i = 1; i < depth; ++i)
                gl.PopMatrix();
            gl.MatrixMode(GL_MODELVIEW);
        };
    };
    const struct {
        const char *name;
        std::function<void(const gl_calls &)> provoke;
    } cases[] = {
        {"a 33rd modelview matrix", overflow(GL_MODELVIEW, 32)},
        {"a 33rd projection matrix", overflow(GL_PROJECTION, 32)},
        {"an 11th texture matrix", overflow(GL_TEXTURE, 10)},
        {"glBegin with a mode that is none", [&](const gl_calls &gl) { gl.Begin(NOT_AN_ENUM); }},
        {"the error stays until read, through valid calls",
         [&](const gl_calls &gl) {
             gl.Begin(NOT_AN_ENUM);
             gl.Color3f(1, 0, 0);
             gl.Rectf(0, 0, 1, 1);
         }},
        {"glEnable of no capability", [&](const gl_calls &gl) { gl.Enable(NOT_AN_ENUM); }},
        {"glIsEnabled of no capability", [&](const gl_calls &gl) { gl.IsEnabled(NOT_AN_ENUM); }},
        {"glEnd without glBegin", [](const gl_calls &gl) { gl.End(); }},
        {"glBegin inside glBegin",
         [](const gl_calls &gl) {
             gl.Begin(GL_TRIANGLES);
             gl.Begin(GL_TRIANGLES);
             gl.End();
         }},
        {"glEnable between glBegin and glEnd",
         [](const gl_calls &gl) {
             gl.Begin(GL_TRIANGLES);
             gl.Enable(GL_BLEND);
             gl.End();
         }},
        {"glPopMatrix of the last matrix", [](const gl_calls &gl) { gl.PopMatrix(); }},
        {"glHint of no target", [&](const gl_calls &gl) { gl.Hint(NOT_AN_ENUM, GL_NICEST); }},
        {"glBindTexture of a 2D texture to the 1D target",
         [](const gl_calls &gl) {
             GLuint texture;
             gl.GenTextures(1, &texture);
             gl.BindTexture(GL_TEXTURE_2D, texture);
             gl.BindTexture(GL_TEXTURE_1D, texture);
             gl.DeleteTextures(1, &texture);
         }},
        {"glTexImage1D of the 2D target",
         [](const gl_calls &gl) {
             gl.TexImage1D(GL_TEXTURE_2D, 0, GL_RGB, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
         }},
        {"glTexImage2D of the 1D target",
         [](const gl_calls &gl) {
             gl.TexImage2D(GL_TEXTURE_1D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
         }},
        {"glHint of no mode", [&](const gl_calls &gl) { gl.Hint(GL_FOG_HINT, NOT_AN_ENUM); }},
        {"glGetString of no name", [&](const gl_calls &gl) { gl.GetString(NOT_AN_ENUM); }},
        {"glMatrixMode of no mode", [&](const gl_calls &gl) { gl.MatrixMode(NOT_AN_ENUM); }},
        {"glViewport of a negative width", [](const gl_calls &gl) { gl.Viewport(0, 0, -1, 4); }},
        {"glDepthFunc of no function", [&](const gl_calls &gl) { gl.DepthFunc(NOT_AN_ENUM); }},
        {"glTexEnvi of no mode",
         [&](const gl_calls &gl) { gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, NOT_AN_ENUM); }},
        {"glGenTextures of a negative count", [](const gl_calls &gl) { gl.GenTextures(-1, nullptr); }},
        {"glLightf of a light past the last", [](const gl_calls &gl) { gl.Lightf(GL_LIGHT0 + 8, GL_SPOT_CUTOFF, 30); }},
        {"glLightf of a spot cutoff past 90", [](const gl_calls &gl) { gl.Lightf(GL_LIGHT1, GL_SPOT_CUTOFF, 91); }},
        {"glLighti of a negative attenuation",
         [](const gl_calls &gl) { gl.Lighti(GL_LIGHT2, GL_LINEAR_ATTENUATION, -1); }},
        {"glMaterialf of a shininess past 128",
         [](const gl_calls &gl) { gl.Materialf(GL_FRONT, GL_SHININESS, 129); }},
        {"glColorMaterial of no face", [&](const gl_calls &gl) { gl.ColorMaterial(NOT_AN_ENUM, GL_DIFFUSE); }},
        {"glLightModeli of no colour control",
         [&](const gl_calls &gl) { gl.LightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, NOT_AN_ENUM); }},
        {"glFogi of no mode", [&](const gl_calls &gl) { gl.Fogi(GL_FOG_MODE, NOT_AN_ENUM); }},
        {"glActiveTexture of no unit", [&](const gl_calls &gl) { gl.ActiveTexture(NOT_AN_ENUM); }},
        {"glClientActiveTexture of no unit", [&](const gl_calls &gl) { gl.ClientActiveTexture(NOT_AN_ENUM); }},
        {"glTexEnvi of DOT3_RGB for alpha",
         [](const gl_calls &gl) { gl.TexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_DOT3_RGB); }},
        {"glTexEnvi of a colour operand for alpha",
         [](const gl_calls &gl) { gl.TexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_ALPHA, GL_SRC_COLOR); }},
        {"glTexEnvi of no source", [&](const gl_calls &gl) { gl.TexEnvi(GL_TEXTURE_ENV, GL_SOURCE2_RGB, NOT_AN_ENUM); }},
        {"glTexEnvf of a scale of 3", [](const gl_calls &gl) { gl.TexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 3); }},
        {"glTexGeni of the sphere map for r",
         [](const gl_calls &gl) { gl.TexGeni(GL_R, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP); }},
        {"glTexGeni of the reflection map for q",
         [](const gl_calls &gl) { gl.TexGeni(GL_Q, GL_TEXTURE_GEN_MODE, GL_REFLECTION_MAP); }},
        {"glTexGeni of no coordinate", [&](const gl_calls &gl) { gl.TexGeni(NOT_AN_ENUM, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR); }},
        {"glFogf of a negative density", [](const gl_calls &gl) { gl.Fogf(GL_FOG_DENSITY, -0.5f); }},
        {"glDrawPixels of a format that is none",
         [&](const gl_calls &gl) { gl.DrawPixels(1, 1, NOT_AN_ENUM, GL_UNSIGNED_BYTE, "abcd"); }},
        {"glDrawPixels of a negative width",
         [](const gl_calls &gl) { gl.DrawPixels(-1, 1, GL_RGBA, GL_UNSIGNED_BYTE, "abcd"); }},
        {"glBitmap of a negative height",
         [](const gl_calls &gl) { gl.Bitmap(8, -1, 0, 0, 0, 0, (const GLubyte *)"abcd"); }},
        {"glCopyPixels of a type that is none", [&](const gl_calls &gl) { gl.CopyPixels(0, 0, 1, 1, NOT_AN_ENUM); }},
        {"glRasterPos between glBegin and glEnd",
         [](const gl_calls &gl) {
             gl.Begin(GL_POINTS);
             gl.RasterPos2i(1, 1);
             gl.End();
         }},
        {"glWindowPos between glBegin and glEnd",
         [](const gl_calls &gl) {
             gl.Begin(GL_POINTS);
             gl.WindowPos2i(1, 1);
             gl.End();
         }},
        {"glLightfv between glBegin and glEnd",
         [](const gl_calls &gl) {
             gl.Begin(GL_TRIANGLES);
             gl.Lightfv(GL_LIGHT0, GL_DIFFUSE, std::array<GLfloat, 4>{1, 1, 1, 1}.data());
             gl.End();
         }},
        {"glBlendFunc of no factor",
         [&](const gl_calls &gl) { gl.BlendFunc(GL_ONE, NOT_AN_ENUM); }},
        {"glStencilFunc of no function",
         [&](const gl_calls &gl) { gl.StencilFunc(NOT_AN_ENUM, 0, 1); }},
        {"glStencilOp of no operation",
         [&](const gl_calls &gl) { gl.StencilOp(GL_KEEP, NOT_AN_ENUM, GL_KEEP); }},
        {"glScissor of a negative height", [](const gl_calls &gl) { gl.Scissor(0, 0, 4, -1); }},
        {"glNewList inside a list",
         [](const gl_calls &gl) {
             gl.NewList(1, GL_COMPILE);
             gl.NewList(2, GL_COMPILE);
             gl.EndList();
         }},
        {"glEndList without glNewList", [](const gl_calls &gl) { gl.EndList(); }},
        {"glNewList of the name 0", [](const gl_calls &gl) { gl.NewList(0, GL_COMPILE); }},
        {"glNewList of a mode that is none",
         [&](const gl_calls &gl) { gl.NewList(1, NOT_AN_ENUM); }},
        {"glNewList between glBegin and glEnd",
         [](const gl_calls &gl) {
             gl.Begin(GL_POINTS);
             gl.NewList(1, GL_COMPILE);
             gl.End();
         }},
        {"glCallLists of a negative count",
         [](const gl_calls &gl) { gl.CallLists(-1, GL_UNSIGNED_BYTE, "a"); }},
        {"glCallLists of a type that is none",
         [&](const gl_calls &gl) { gl.CallLists(1, NOT_AN_ENUM, "a"); }},
        {"glCallLists of a negative count from a list",
         [](const gl_calls &gl) {
             gl.NewList(1, GL_COMPILE);
             gl.CallLists(-1, GL_UNSIGNED_BYTE, nullptr);
             gl.EndList();
             gl.CallList(1);
         }},
        {"glDeleteLists of a negative range", [](const gl_calls &gl) { gl.DeleteLists(1, -1); }},
        {"glGenLists of a negative range", [](const gl_calls &gl) { gl.GenLists(-1); }},
        {"glPushAttrib past the deepest",
         [](const gl_calls &gl) {
             for (int i = 0; i < 17; ++i)
                 gl.PushAttrib(GL_CURRENT_BIT);
         }},
        {"glPopAttrib of no push", [](const gl_calls &gl) { gl.PopAttrib(); }},
        {"glPushClientAttrib past the deepest",
         [](const gl_calls &gl) {
             for (int i = 0; i < 17; ++i)
                 gl.PushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
         }},
        {"glPopClientAttrib of no push", [](const gl_calls &gl) { gl.PopClientAttrib(); }},
        {"glPushAttrib between glBegin and glEnd",
         [](const gl_calls &gl) {
             gl.Begin(GL_POINTS);
             gl.PushAttrib(GL_ALL_ATTRIB_BITS);
             gl.End();
         }},
        {"glPopClientAttrib between glBegin and glEnd",
         [](const gl_calls &gl) {
             gl.PushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
             gl.Begin(GL_POINTS);
             gl.PopClientAttrib();
             gl.End();
         }},
        {"glCreateShader of no type", [&](const gl_calls &gl) { gl.CreateShader(NOT_AN_ENUM); }},
        {"glCompileShader of no shader", [&](const gl_calls &gl) { gl.CompileShader(NOT_AN_ENUM); }},
        {"glShaderSource of a program",
         [](const gl_calls &gl) {
             const GLchar *text = "void main() {}";
             gl.ShaderSource(gl.CreateProgram(), 1, &text, nullptr);
         }},
        {"glGetShaderiv of no parameter",
         [&](const gl_calls &gl) {
             GLint value;
             gl.GetShaderiv(gl.CreateShader(GL_VERTEX_SHADER), NOT_AN_ENUM, &value);
         }},
        {"glAttachShader twice",
         [](const gl_calls &gl) {
             GLuint program = gl.CreateProgram(), shader = gl.CreateShader(GL_FRAGMENT_SHADER);
             gl.AttachShader(program, shader);
             gl.AttachShader(program, shader);
         }},
        {"glDeleteProgram of a shader",
         [](const gl_calls &gl) { gl.DeleteProgram(gl.CreateShader(GL_VERTEX_SHADER)); }},
        {"glUseProgram of no program", [&](const gl_calls &gl) { gl.UseProgram(NOT_AN_ENUM); }},
        {"glUseProgram of a program not linked",
         [](const gl_calls &gl) { gl.UseProgram(gl.CreateProgram()); }},
        {"glUseProgram between glBegin and glEnd",
         [](const gl_calls &gl) {
             GLuint program = glsl_program(gl, "void main() { gl_Position = gl_Vertex; }",
                                           "void main() { gl_FragColor = vec4(1.0); }");
             gl.Begin(GL_TRIANGLES);
             gl.UseProgram(program);
             gl.End();
         }},
        {"glGetUniformLocation of a program not linked",
         [](const gl_calls &gl) { gl.GetUniformLocation(gl.CreateProgram(), "colour"); }},
        {"glUniform1f with no program in use", [](const gl_calls &gl) { gl.Uniform1f(0, 1); }},
        {"glUniform of another type than the uniform's",
         [](const gl_calls &gl) {
             GLuint program = glsl_program(gl, "void main() { gl_Position = gl_Vertex; }",
                                           "uniform vec3 colour;\n"
                                           "void main() { gl_FragColor = vec4(colour, 1.0); }");
             gl.UseProgram(program);
             gl.Uniform4f(gl.GetUniformLocation(program, "colour"), 1, 1, 1, 1);
             gl.Uniform1i(gl.GetUniformLocation(program, "colour"), 1);
         }},
        {"glBindAttribLocation past the last index",
         [](const gl_calls &gl) { gl.BindAttribLocation(gl.CreateProgram(), 16, "tangent"); }},
        {"glBindAttribLocation of a built-in's name",
         [](const gl_calls &gl) { gl.BindAttribLocation(gl.CreateProgram(), 1, "gl_Color"); }},
        {"glVertexAttrib4f past the last index",
         [](const gl_calls &gl) { gl.VertexAttrib4f(16, 0, 0, 0, 1); }},
        {"glVertexAttribPointer of 5 components",
         [](const gl_calls &gl) { gl.VertexAttribPointer(1, 5, GL_FLOAT, GL_FALSE, 0, nullptr); }},
        {"glVertexAttribPointer of no type",
         [&](const gl_calls &gl) { gl.VertexAttribPointer(1, 2, NOT_AN_ENUM, GL_FALSE, 0, nullptr); }},
        {"glEnableVertexAttribArray past the last index",
         [](const gl_calls &gl) { gl.EnableVertexAttribArray(16); }},
        {"glPointSize of 0", [](const gl_calls &gl) { gl.PointSize(0); }},
        {"glLineWidth of a negative width", [](const gl_calls &gl) { gl.LineWidth(-1); }},
        {"glPolygonMode of no face",
         [&](const gl_calls &gl) { gl.PolygonMode(NOT_AN_ENUM, GL_LINE); }},
        {"glPolygonMode of no mode",
         [&](const gl_calls &gl) { gl.PolygonMode(GL_FRONT, NOT_AN_ENUM); }},
        {"glCullFace of no face", [&](const gl_calls &gl) { gl.CullFace(NOT_AN_ENUM); }},
        {"glFrontFace of no direction", [](const gl_calls &gl) { gl.FrontFace(GL_FRONT); }},
        {"glClipPlane of a plane past desktop OpenGL's last",
         [](const gl_calls &gl) {
             gl.ClipPlane(GL_CLIP_PLANE0 + 8, std::array<GLdouble, 4>{}.data());
         }},
        {"glGetClipPlane of no plane",
         [&](const gl_calls &gl) {
             gl.GetClipPlane(NOT_AN_ENUM, std::array<GLdouble, 4>{}.data());
         }},
        {"glPointSize, glLineWidth, glPolygonMode, glPolygonOffset, glCullFace, glFrontFace and "
         "glClipPlane between glBegin and glEnd",
         [](const gl_calls &gl) {
             gl.Begin(GL_POINTS);
             gl.PointSize(2);
             gl.LineWidth(2);
             gl.PolygonMode(GL_FRONT, GL_LINE);
             gl.PolygonOffset(1, 1);
             gl.CullFace(GL_FRONT);
             gl.FrontFace(GL_CW);
             gl.ClipPlane(GL_CLIP_PLANE0, std::array<GLdouble, 4>{1, 0, 0, 0}.data());
             gl.End();
         }},
    };
    for (const auto &c : cases) {
        auto errors = [&](const gl_calls &gl) {
            c.provoke(gl);
            std::string list;
            for (int i = 0; i < 4; ++i) {
                GLenum error = gl.GetError();
                list += error_name(error);
                if (error == GL_NO_ERROR)
                    break;
                list += ", ";
            }
            return list;
        };
        std::string desktop = on(the_bench().desktop, errors);
        EXPECT_NE(desktop, "GL_NO_ERROR") << c.name << ": desktop OpenGL takes it";
        EXPECT_EQ(on(the_bench().layer, errors), desktop) << c.name;
    }
}

/* A part of the framebuffer read through the calls, into a buffer whose bytes past each row
   show whether the pack alignment was kept. */
TEST_F(Answers, ReadPixelsReadsAsDesktopOpenGLReads)
{
    const struct {
        GLenum format;
        const char *name;
        int alignment;
    } cases[] = {{GL_RGBA, "GL_RGBA", 4}, {GL_RGB, "GL_RGB", 4},   {GL_RGB, "GL_RGB", 1},
                 {GL_RGBA, "GL_RGBA", 8}, {GL_BGRA, "GL_BGRA", 4}, {GL_BGR, "GL_BGR", 2},
                 {GL_ALPHA, "GL_ALPHA", 4}, {GL_LUMINANCE, "GL_LUMINANCE", 1}};
    for (const auto &c : cases) {
        auto read = [&](const gl_calls &gl) {
            for (int i = 0; i < 4; ++i) {
                gl.Color4f(PALETTE[i][0], PALETTE[i][1], PALETTE[i][2], 0.2f * (i + 1));
                rect(gl, 4 + 4 * i, 4 + 3 * i, 12 + 4 * i, 9 + 3 * i);
            }
            gl.PixelStorei(GL_PACK_ALIGNMENT, c.alignment);
            std::vector<GLubyte> bytes(16 * 16 * 4, 0xCD);
            gl.ReadPixels(5, 6, 13, 7, c.format, GL_UNSIGNED_BYTE, bytes.data());
            return std::make_pair(bytes, error_name(gl.GetError()));
        };
        auto desktop = on(the_bench().desktop, read);
        auto layer = on(the_bench().layer, read);
        std::string what = std::string(c.name) + ", alignment " + std::to_string(c.alignment);
        EXPECT_EQ(desktop.second, "GL_NO_ERROR") << what;
        EXPECT_EQ(layer.second, desktop.second) << what;
        size_t first = 0;
        while (first < desktop.first.size() && layer.first[first] == desktop.first[first])
            ++first;
        EXPECT_EQ(first, desktop.first.size())
            << what << ": the first differing byte, at " << first << ": layer "
            << (int)layer.first[first] << ", desktop OpenGL " << (int)desktop.first[first];
    }
}

/* The state that the layer keeps, asked in each type after calls that change it: each answer
   converted as desktop OpenGL converts it (a colour as an integer spans the integer range). */
TEST_F(Answers, QueriesAnswerAsDesktopOpenGL)
{
    const struct {
        GLenum name;
        const char *text;
    } names[] = {{GL_MODELVIEW_MATRIX, "GL_MODELVIEW_MATRIX"},
                 {GL_PROJECTION_MATRIX, "GL_PROJECTION_MATRIX"},
                 {GL_MODELVIEW_STACK_DEPTH, "GL_MODELVIEW_STACK_DEPTH"},
                 {GL_MATRIX_MODE, "GL_MATRIX_MODE"},
                 {GL_CURRENT_COLOR, "GL_CURRENT_COLOR"},
                 {GL_CURRENT_TEXTURE_COORDS, "GL_CURRENT_TEXTURE_COORDS"},
                 {GL_CURRENT_NORMAL, "GL_CURRENT_NORMAL"},
                 {GL_SHADE_MODEL, "GL_SHADE_MODEL"},
                 {GL_ALPHA_TEST_FUNC, "GL_ALPHA_TEST_FUNC"},
                 {GL_ALPHA_TEST_REF, "GL_ALPHA_TEST_REF"},
                 {GL_TEXTURE_BINDING_2D, "GL_TEXTURE_BINDING_2D"},
                 {GL_UNPACK_ALIGNMENT, "GL_UNPACK_ALIGNMENT"},
                 {GL_BLEND, "GL_BLEND"},
                 {GL_ALPHA_TEST, "GL_ALPHA_TEST"},
                 {GL_VIEWPORT, "GL_VIEWPORT"},
                 {GL_DEPTH_FUNC, "GL_DEPTH_FUNC"},
                 {GL_STENCIL_REF, "GL_STENCIL_REF"},
                 {GL_BLEND_SRC, "GL_BLEND_SRC"},
                 {GL_BLEND_DST_ALPHA, "GL_BLEND_DST_ALPHA"},
                 {GL_BLEND_COLOR, "GL_BLEND_COLOR"},
                 {GL_COLOR_WRITEMASK, "GL_COLOR_WRITEMASK"},
                 {GL_COLOR_CLEAR_VALUE, "GL_COLOR_CLEAR_VALUE"},
                 {GL_DEPTH_WRITEMASK, "GL_DEPTH_WRITEMASK"},
                 {GL_DEPTH_CLEAR_VALUE, "GL_DEPTH_CLEAR_VALUE"},
                 {GL_SCISSOR_BOX, "GL_SCISSOR_BOX"},
                 {GL_STENCIL_FUNC, "GL_STENCIL_FUNC"},
                 {GL_STENCIL_VALUE_MASK, "GL_STENCIL_VALUE_MASK"},
                 {GL_STENCIL_FAIL, "GL_STENCIL_FAIL"},
                 {GL_STENCIL_PASS_DEPTH_FAIL, "GL_STENCIL_PASS_DEPTH_FAIL"},
                 {GL_STENCIL_PASS_DEPTH_PASS, "GL_STENCIL_PASS_DEPTH_PASS"},
                 {GL_STENCIL_WRITEMASK, "GL_STENCIL_WRITEMASK"},
                 {GL_STENCIL_CLEAR_VALUE, "GL_STENCIL_CLEAR_VALUE"},
                 {GL_LIST_BASE, "GL_LIST_BASE"},
                 {GL_PERSPECTIVE_CORRECTION_HINT, "GL_PERSPECTIVE_CORRECTION_HINT"},
                 {GL_FOG_HINT, "GL_FOG_HINT"},
                 {GL_GENERATE_MIPMAP_HINT, "GL_GENERATE_MIPMAP_HINT"},
                 {GL_POINT_SIZE, "GL_POINT_SIZE"},
                 {GL_POINT_SIZE_RANGE, "GL_POINT_SIZE_RANGE"},
                 {GL_ALIASED_POINT_SIZE_RANGE, "GL_ALIASED_POINT_SIZE_RANGE"},
                 {GL_LINE_WIDTH, "GL_LINE_WIDTH"},
                 {GL_LINE_WIDTH_RANGE, "GL_LINE_WIDTH_RANGE"},
                 {GL_ALIASED_LINE_WIDTH_RANGE, "GL_ALIASED_LINE_WIDTH_RANGE"},
                 {GL_POLYGON_MODE, "GL_POLYGON_MODE"},
                 {GL_POLYGON_OFFSET_FACTOR, "GL_POLYGON_OFFSET_FACTOR"},
                 {GL_POLYGON_OFFSET_UNITS, "GL_POLYGON_OFFSET_UNITS"},
                 {GL_CULL_FACE_MODE, "GL_CULL_FACE_MODE"},
                 {GL_FRONT_FACE, "GL_FRONT_FACE"}};
    auto ask = [&](const gl_calls &gl) {
        gl.Hint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
        gl.Hint(GL_GENERATE_MIPMAP_HINT, GL_FASTEST);
        gl.MatrixMode(GL_PROJECTION);
        gl.Ortho(-2, 2, -1, 1, 1, 3);
        gl.MatrixMode(GL_MODELVIEW);
        gl.PushMatrix();
        gl.Rotatef(30, 0, 0, 1);
        gl.Translatef(0.5f, -0.25f, 0);
        gl.Color4f(0.2f, 0.4f, -0.6f, 0.8f);
        gl.TexCoord2f(0.25f, 0.75f);
        gl.Normal3f(0, 0.6f, 0.8f);
        gl.ShadeModel(GL_FLAT);
        gl.AlphaFunc(GL_GEQUAL, 0.3f);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 2);
        gl.Enable(GL_BLEND);
        gl.Enable(GL_ALPHA_TEST);
        gl.Viewport(1, 2, 30, 40);
        gl.DepthFunc(GL_GREATER);
        gl.StencilFunc(GL_EQUAL, 3, 0xFF);
        /* Colours out of range and a mask of every bit, as the layer shadows them. */
        gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
        gl.BlendColor(-0.5f, 1.5f, 0.25f, 0.7f);
        gl.ColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
        gl.ClearColor(0.6f, -1, 2, 0.3f);
        gl.DepthMask(GL_FALSE);
        gl.ClearDepth(0.3);
        gl.Scissor(3, 4, 20, 30);
        gl.StencilOp(GL_INCR, GL_DECR_WRAP, GL_INVERT);
        gl.StencilMask(~0u);
        gl.ClearStencil(-2);
        gl.ListBase(5);
        gl.PointSize(2.5f);
        gl.LineWidth(3.5f);
        gl.PolygonMode(GL_BACK, GL_POINT);
        gl.PolygonMode(GL_FRONT, GL_LINE);
        gl.PolygonOffset(1.5f, -2.25f);
        gl.CullFace(GL_FRONT_AND_BACK);
        gl.FrontFace(GL_CW);
        std::vector<std::string> answers;
        for (const auto &n : names) {
            GLint integers[16] = {};
            GLfloat floats[16] = {};
            GLdouble doubles[16] = {};
            GLboolean booleans[16] = {};
            gl.GetIntegerv(n.name, integers);
            gl.GetFloatv(n.name, floats);
            gl.GetDoublev(n.name, doubles);
            gl.GetBooleanv(n.name, booleans);
            std::string answer = n.text;
            for (int i = 0; i < 16; ++i)
                answer += " " + std::to_string(integers[i]) + "/" + std::to_string(floats[i]) + "/" +
                          std::to_string(doubles[i]) + "/" + std::to_string(booleans[i]);
            answers.push_back(answer);
        }
        gl.PopMatrix();
        answers.push_back(error_name(gl.GetError()));
        return answers;
    };
    std::vector<std::string> desktop = on(the_bench().desktop, ask);
    std::vector<std::string> layer = on(the_bench().layer, ask);
    EXPECT_EQ(desktop.back(), "GL_NO_ERROR");
    for (size_t i = 0; i < desktop.size(); ++i)
        EXPECT_EQ(layer[i], desktop[i]);
}

/* Per-unit state set differently on three units, then asked unit by unit: each answer is the
   active unit's (the client active unit's for the coordinate array). */
TEST_F(Answers, PerUnitStateAnswersForTheActiveUnit)
{
    const struct {
        GLenum name;
        const char *text;
    } names[] = {{GL_ACTIVE_TEXTURE, "GL_ACTIVE_TEXTURE"},
                 {GL_CLIENT_ACTIVE_TEXTURE, "GL_CLIENT_ACTIVE_TEXTURE"},
                 {GL_TEXTURE_BINDING_2D, "GL_TEXTURE_BINDING_2D"},
                 {GL_TEXTURE_BINDING_1D, "GL_TEXTURE_BINDING_1D"},
                 {GL_TEXTURE_2D, "GL_TEXTURE_2D"},
                 {GL_TEXTURE_1D, "GL_TEXTURE_1D"},
                 {GL_CURRENT_TEXTURE_COORDS, "GL_CURRENT_TEXTURE_COORDS"},
                 {GL_TEXTURE_MATRIX, "GL_TEXTURE_MATRIX"},
                 {GL_TEXTURE_STACK_DEPTH, "GL_TEXTURE_STACK_DEPTH"}};
    const GLenum capabilities[] = {GL_TEXTURE_2D,    GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T,
                                   GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q, GL_TEXTURE_COORD_ARRAY};
    auto ask = [&](const gl_calls &gl) {
        GLuint textures[6];
        gl.GenTextures(6, textures);
        for (int u = 0; u < 3; ++u) {
            gl.ActiveTexture(GL_TEXTURE0 + u);
            gl.ClientActiveTexture(GL_TEXTURE0 + u);
            gl.BindTexture(GL_TEXTURE_2D, textures[2 - u]);
            gl.BindTexture(GL_TEXTURE_1D, textures[3 + u]);
            if (u != 1)
                gl.Enable(GL_TEXTURE_2D);
            if (u != 0)
                gl.Enable(GL_TEXTURE_1D);
            gl.Enable(GL_TEXTURE_GEN_S + u);
            if (u == 2)
                gl.EnableClientState(GL_TEXTURE_COORD_ARRAY);
            gl.MultiTexCoord4f(GL_TEXTURE0 + u, 0.25f * u, 0.5f, -u, 2);
            gl.MatrixMode(GL_TEXTURE);
            for (int push = 0; push < u; ++push)
                gl.PushMatrix();
            gl.Translatef(u, 2, 0);
        }
        gl.TexCoord2f(0.75f, 0.125f);
        gl.MatrixMode(GL_MODELVIEW);
        std::vector<std::string> answers;
        for (int u = 0; u < 3; ++u) {
            gl.ActiveTexture(GL_TEXTURE0 + u);
            gl.ClientActiveTexture(GL_TEXTURE0 + (u + 2) % 3);
            for (const auto &n : names) {
                GLint integers[16] = {};
                GLfloat floats[16] = {};
                gl.GetIntegerv(n.name, integers);
                gl.GetFloatv(n.name, floats);
                std::string answer = "unit " + std::to_string(u) + " " + n.text;
                for (int i = 0; i < 16; ++i)
                    answer += " " + std::to_string(integers[i]) + "/" + std::to_string(floats[i]);
                answers.push_back(answer);
            }
            std::string enabled = "unit " + std::to_string(u) + " enabled ";
            for (GLenum capability : capabilities)
                enabled += gl.IsEnabled(capability) ? '1' : '0';
            answers.push_back(enabled);
        }
        for (int u = 1; u < 3; ++u) {
            gl.ActiveTexture(GL_TEXTURE0 + u);
            gl.MatrixMode(GL_TEXTURE);
            for (int pop = 0; pop < u; ++pop)
                gl.PopMatrix();
        }
        gl.MatrixMode(GL_MODELVIEW);
        gl.DeleteTextures(3, textures);
        answers.push_back(error_name(gl.GetError()));
        return answers;
    };
    std::vector<std::string> desktop = on(the_bench().desktop, ask);
    std::vector<std::string> layer = on(the_bench().layer, ask);
    EXPECT_EQ(desktop.back(), "GL_NO_ERROR");
    ASSERT_EQ(layer.size(), desktop.size());
    for (size_t i = 0; i < desktop.size(); ++i)
        EXPECT_EQ(layer[i], desktop[i]);
}

/* The raster position, whether it is valid, and what it latched, after each way of setting it;
   values chosen so that both sides' arithmetic is exact. */
TEST_F(Answers, RasterPositionAnswersAsDesktopOpenGL)
{
    const struct {
        const char *name;
        std::function<void(const gl_calls &)> set;
    } cases[] = {
        {"initially", [](const gl_calls &) {}},
        {"through a pixel projection, a translation and a texture matrix",
         [](const gl_calls &gl) {
             pixel_projection(gl);
             gl.Translatef(3, 4, 0);
             gl.MatrixMode(GL_TEXTURE);
             gl.Scalef(2, 4, 1);
             gl.MatrixMode(GL_MODELVIEW);
             gl.Color4f(0.2f, 0.4f, -0.6f, 1.6f);
             gl.TexCoord2f(0.25f, 0.75f);
             gl.RasterPos3f(10.5f, 20.25f, 0.5f);
             gl.Color3f(1, 0, 1);
             gl.PixelZoom(2, -0.5f);
         }},
        {"through a moved viewport",
         [](const gl_calls &gl) {
             gl.Viewport(8, 4, 32, 16);
             gl.RasterPos2f(0.5f, -0.25f);
         }},
        {"with w 2", [](const gl_calls &gl) { gl.RasterPos4f(0.5f, -0.5f, 0.25f, 2); }},
        {"through a frustum",
         [](const gl_calls &gl) {
             gl.Frustum(-1, 1, -1, 1, 1, 9);
             gl.RasterPos3f(0.5f, 0.25f, -4);
         }},
        {"behind the eye",
         [](const gl_calls &gl) {
             gl.Frustum(-1, 1, -1, 1, 1, 9);
             gl.RasterPos3f(0, 0, 2);
         }},
        {"right of the view, and glBitmap there",
         [](const gl_calls &gl) {
             gl.Color3f(0.2f, 0.4f, 0.6f);
             gl.RasterPos2f(1.5f, 0);
             gl.Bitmap(0, 0, 0, 0, -1, 0, nullptr);
         }},
        {"in window coordinates, outside the viewport and the frame",
         [](const gl_calls &gl) {
             gl.Viewport(8, 4, 32, 16);
             gl.Color4f(0.2f, 0.4f, -0.6f, 0.8f);
             gl.TexCoord2f(0.5f, 0.25f);
             gl.WindowPos2f(70.5f, -3.25f);
         }},
        {"moved by glBitmap",
         [](const gl_calls &gl) {
             gl.WindowPos2i(5, 6);
             gl.Bitmap(0, 0, 0, 0, 3.5f, -2.25f, nullptr);
             gl.Bitmap(0, 0, 0, 0, 1, 1, nullptr);
         }},
        {"behind a user's clip plane",
         [](const gl_calls &gl) {
             gl.ClipPlane(GL_CLIP_PLANE3, std::array<GLdouble, 4>{1, 0, 0, -0.25}.data());
             gl.Enable(GL_CLIP_PLANE3);
             gl.Translatef(0.5f, 0, 0);
             gl.RasterPos2f(-0.375f, 0.5f);
         }},
        {"in front of a user's clip plane",
         [](const gl_calls &gl) {
             gl.ClipPlane(GL_CLIP_PLANE3, std::array<GLdouble, 4>{1, 0, 0, -0.25}.data());
             gl.Enable(GL_CLIP_PLANE3);
             gl.Translatef(0.5f, 0, 0);
             gl.RasterPos2f(-0.125f, 0.5f);
         }},
    };
    for (const auto &c : cases) {
        auto ask = [&](const gl_calls &gl) {
            c.set(gl);
            std::string answer;
            auto floats = [&](const char *name, GLenum query, int count) {
                GLfloat values[4] = {};
                gl.GetFloatv(query, values);
                answer += name;
                for (int i = 0; i < count; ++i)
                    answer += " " + std::to_string(values[i]);
                answer += "; ";
            };
            floats("position", GL_CURRENT_RASTER_POSITION, 4);
            floats("colour", GL_CURRENT_RASTER_COLOR, 4);
            floats("texture coordinates", GL_CURRENT_RASTER_TEXTURE_COORDS, 4);
            floats("zoom", GL_ZOOM_X, 1);
            floats("", GL_ZOOM_Y, 1);
            GLint integers[4] = {};
            gl.GetIntegerv(GL_CURRENT_RASTER_POSITION, integers);
            answer += "as integers " + std::to_string(integers[0]) + " " + std::to_string(integers[1]);
            gl.GetIntegerv(GL_CURRENT_RASTER_COLOR, integers);
            answer += ", colour " + std::to_string(integers[0]) + " " + std::to_string(integers[2]);
            GLboolean valid = GL_FALSE;
            gl.GetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
            return answer + "; valid " + std::to_string(valid) + "; " + error_name(gl.GetError());
        };
        std::string desktop = on(the_bench().desktop, ask);
        EXPECT_EQ(on(the_bench().layer, ask), desktop) << c.name;
    }
}

/* Integer and float answers of each name, one line each. */
std::vector<std::string> answers_of(const gl_calls &gl,
                                    const std::vector<std::pair<GLenum, const char *>> &names)
{
    std::vector<std::string> answers;
    for (const auto &[name, text] : names) {
        GLint integers[4] = {};
        GLfloat floats[4] = {};
        gl.GetIntegerv(name, integers);
        gl.GetFloatv(name, floats);
        std::string answer = text;
        for (int i = 0; i < 4; ++i)
            answer += " " + std::to_string(integers[i]) + "/" + std::to_string(floats[i]);
        answers.push_back(answer);
    }
    return answers;
}

/* Names relative to the first that glGenLists gave, so that the answers do not depend on the
   lists that earlier cases made. */
TEST_F(Answers, ListsAnswerAsDesktopOpenGL)
{
    auto ask = [](const gl_calls &gl) {
        std::vector<std::string> answers;
        GLuint first = gl.GenLists(3);
        auto note = [&](const std::string &what, long long value) {
            answers.push_back(what + " " + std::to_string(value));
        };
        auto lists = [&](const char *when) {
            std::string known;
            for (GLuint i = 0; i < 8; ++i)
                known += gl.IsList(first + i) ? '1' : '0';
            GLint index = 0, mode = 0, base = 0;
            gl.GetIntegerv(GL_LIST_INDEX, &index);
            gl.GetIntegerv(GL_LIST_MODE, &mode);
            gl.GetIntegerv(GL_LIST_BASE, &base);
            GLfloat modelview[16];
            gl.GetFloatv(GL_MODELVIEW_MATRIX, modelview);
            answers.push_back(std::string(when) + ": lists " + known + ", index " +
                              std::to_string(index ? index - (GLint)first : -1) + ", mode " +
                              std::to_string(mode) + ", base " + std::to_string(base) +
                              ", moved " + std::to_string(modelview[12]) + ", " +
                              error_name(gl.GetError()));
        };
        GLint nesting = 0;
        gl.GetIntegerv(GL_MAX_LIST_NESTING, &nesting);
        note("GL_MAX_LIST_NESTING", nesting);
        note("glGenLists(0)", gl.GenLists(0));
        lists("names given");
        gl.NewList(first + 5, GL_COMPILE);
        gl.ListBase(9);
        gl.Translatef(1, 0, 0);
        lists("compiling");
        gl.EndList();
        lists("compiled");
        gl.CallList(first + 5);
        lists("called");
        gl.NewList(first + 4, GL_COMPILE_AND_EXECUTE);
        gl.CallList(first + 5);
        lists("compiling and running");
        gl.EndList();
        gl.DeleteLists(first + 1, 4);
        lists("deleted");
        note("glGenLists(2) after the deleted", (long long)gl.GenLists(2) - first);
        /* An error in a list is made when the list runs. */
        gl.NewList(first + 6, GL_COMPILE);
        gl.Enable(0x7777);
        gl.PopAttrib();
        gl.EndList();
        lists("an error compiled");
        gl.CallList(first + 6);
        lists("an error run");
        /* A list that calls itself runs as deep as the nesting allows. */
        gl.LoadIdentity();
        gl.NewList(first + 7, GL_COMPILE);
        gl.Translatef(1, 0, 0);
        gl.CallList(first + 7);
        gl.EndList();
        gl.CallList(first + 7);
        lists("nested");
        return answers;
    };
    std::vector<std::string> desktop = on(the_bench().desktop, ask);
    std::vector<std::string> layer = on(the_bench().layer, ask);
    ASSERT_EQ(layer.size(), desktop.size());
    for (size_t i = 0; i < desktop.size(); ++i)
        EXPECT_EQ(layer[i], desktop[i]);
}

/* Inside glNewList, the calls that OpenGL runs at once change the state as they are made; the
   listed ones change it only when the list runs. */
TEST_F(Answers, CallsThatOpenGLRunsAtOnceRunInsideNewList)
{
    static const GLfloat corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<std::pair<GLenum, const char *>> names = {
        {GL_UNPACK_ALIGNMENT, "GL_UNPACK_ALIGNMENT"},   {GL_PACK_ALIGNMENT, "GL_PACK_ALIGNMENT"},
        {GL_CLIENT_ACTIVE_TEXTURE, "GL_CLIENT_ACTIVE_TEXTURE"},
        {GL_CLIENT_ATTRIB_STACK_DEPTH, "GL_CLIENT_ATTRIB_STACK_DEPTH"},
        {GL_BLEND, "GL_BLEND"},                         {GL_CURRENT_COLOR, "GL_CURRENT_COLOR"},
        {GL_MATRIX_MODE, "GL_MATRIX_MODE"},             {GL_VIEWPORT, "GL_VIEWPORT"},
        {GL_ATTRIB_STACK_DEPTH, "GL_ATTRIB_STACK_DEPTH"}, {GL_LIST_BASE, "GL_LIST_BASE"},
        {GL_ACTIVE_TEXTURE, "GL_ACTIVE_TEXTURE"},
        {GL_STENCIL_WRITEMASK, "GL_STENCIL_WRITEMASK"}};
    auto ask = [&](const gl_calls &gl) {
        GLuint list = gl.GenLists(1), buffer = 0, texture = 0;
        GLubyte pixel[4] = {};
        std::vector<std::string> answers;
        auto bindings = [&](const char *when) {
            GLint array_buffer = 0, bound = 0;
            gl.GetIntegerv(GL_ARRAY_BUFFER_BINDING, &array_buffer);
            gl.GetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
            answers.push_back(std::string(when) + ": the buffer bound " +
                              std::to_string(array_buffer == (GLint)buffer) +
                              ", the texture bound " + std::to_string(bound == (GLint)texture) +
                              ", coordinate array " +
                              std::to_string(gl.IsEnabled(GL_TEXTURE_COORD_ARRAY)));
            for (const std::string &answer : answers_of(gl, names))
                answers.push_back(std::string(when) + ": " + answer);
        };
        gl.Color3f(0.2f, 0.4f, 0.6f);
        rect(gl, 0, 0, 4, 4);
        gl.NewList(list, GL_COMPILE);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 2);
        gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
        gl.PushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        gl.ClientActiveTexture(GL_TEXTURE1);
        gl.TexCoordPointer(2, GL_FLOAT, 0, corners);
        gl.EnableClientState(GL_TEXTURE_COORD_ARRAY);
        gl.GenBuffers(1, &buffer);
        gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
        gl.BufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
        gl.GenTextures(1, &texture);
        GLuint other = gl.GenLists(1);
        gl.ReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        gl.Flush();
        gl.Finish();
        gl.Enable(GL_BLEND);
        gl.Color3f(1, 0, 0);
        gl.MatrixMode(GL_PROJECTION);
        gl.Viewport(1, 2, 3, 4);
        gl.PushAttrib(GL_ALL_ATTRIB_BITS);
        gl.ListBase(4);
        gl.BindTexture(GL_TEXTURE_2D, texture);
        gl.ActiveTexture(GL_TEXTURE2);
        gl.StencilMask(0x0F);
        answers.push_back("texture named " + std::to_string(texture != 0) + ", list named " +
                          std::to_string(other != 0 && gl.IsList(other)) + ", pixel read " +
                          colour(pixel) + ", " + error_name(gl.GetError()));
        bindings("compiling");
        gl.EndList();
        bindings("compiled");
        gl.CallList(list);
        bindings("called");
        gl.PopAttrib();
        gl.PopClientAttrib();
        gl.DeleteTextures(1, &texture);
        gl.DeleteBuffers(1, &buffer);
        answers.push_back(error_name(gl.GetError()));
        return answers;
    };
    std::vector<std::string> desktop = on(the_bench().desktop, ask);
    std::vector<std::string> layer = on(the_bench().layer, ask);
    EXPECT_EQ(desktop.back(), "GL_NO_ERROR");
    ASSERT_EQ(layer.size(), desktop.size());
    for (size_t i = 0; i < desktop.size(); ++i)
        EXPECT_EQ(layer[i], desktop[i]);
}

/* The life of two shaders and a program, asked at each step: names are answered as which object
   they are, logs as whether they say anything, active uniforms and attributes in name order
   (OpenGL leaves their order to the implementation). */
TEST_F(Answers, ShadersAndProgramsAnswerAsDesktopOpenGL)
{
    auto ask = [](const gl_calls &gl) {
        std::vector<std::string> answers;
        GLuint vertex = gl.CreateShader(GL_VERTEX_SHADER);
        GLuint fragment = gl.CreateShader(GL_FRAGMENT_SHADER);
        GLuint program = gl.CreateProgram();
        auto which = [&](GLuint name) {
            return name == vertex ? "the vertex shader" : name == fragment ? "the fragment shader"
                   : name == program ? "the program" : name ? "another" : "none";
        };
        auto shader_value = [&](const char *what, GLuint shader, GLenum name) {
            GLint value = -7;
            gl.GetShaderiv(shader, name, &value);
            answers.push_back(std::string(what) + ": " + std::to_string(value));
        };
        auto program_value = [&](const char *what, GLenum name) {
            GLint value = -7;
            gl.GetProgramiv(program, name, &value);
            answers.push_back(std::string(what) + ": " + std::to_string(value));
        };
        auto log_of = [&](const char *what, GLuint object, bool is_program) {
            GLint length = 0;
            (is_program ? gl.GetProgramiv : gl.GetShaderiv)(object, GL_INFO_LOG_LENGTH, &length);
            std::string log = info_log(gl, object, is_program);
            answers.push_back(std::string(what) + ": says something " +
                              std::to_string(!log.empty()) + ", its length with the zero " +
                              std::to_string(length == (GLint)log.size() + 1));
        };
        auto existing = [&](const char *when) {
            std::string answer = std::string("existing ") + when + ":";
            for (GLuint name : {vertex, fragment, program, 0u, program + 1000})
                answer += std::string(" ") + which(name) + " shader " +
                          std::to_string(gl.IsShader(name)) + " program " +
                          std::to_string(gl.IsProgram(name));
            answers.push_back(answer);
        };

        shader_value("the vertex shader's type", vertex, GL_SHADER_TYPE);
        shader_value("the fragment shader's type", fragment, GL_SHADER_TYPE);
        shader_value("compiled before any source", vertex, GL_COMPILE_STATUS);
        shader_value("the length of no source", vertex, GL_SHADER_SOURCE_LENGTH);
        existing("at first");
        program_value("the log's length before a link", GL_INFO_LOG_LENGTH);

        /* The source in three pieces: one cut short by its length, one up to its zero. */
        const GLchar *pieces[] = {"attribute vec3 tangent;\n"
                                  "attribute vec4 position;\n"
                                  "uniform mat4 warp;\n"
                                  "uniform float scale[3];\n"
                                  "// cut here",
                                  "void main() {\n",
                                  "    gl_Position = warp * position +\n"
                                  "        vec4(tangent * scale[2], 0.0) + ftransform();\n}\n"};
        const GLint lengths[] = {(GLint)strlen(pieces[0]) - 11, -1, (GLint)strlen(pieces[2])};
        gl.ShaderSource(vertex, 3, pieces, lengths);
        shader_value("the source's length", vertex, GL_SHADER_SOURCE_LENGTH);
        GLchar text[512];
        GLsizei length = -1;
        gl.GetShaderSource(vertex, sizeof text, &length, text);
        answers.push_back("the source: " + std::string(text) + ", " + std::to_string(length));
        gl.GetShaderSource(vertex, 10, &length, text);
        answers.push_back("its start: " + std::string(text) + ", " + std::to_string(length));

        const GLchar *broken = "void main() { gl_FragColor = undeclared; }";
        gl.ShaderSource(fragment, 1, &broken, nullptr);
        gl.CompileShader(fragment);
        shader_value("a shader that does not compile", fragment, GL_COMPILE_STATUS);
        log_of("its log", fragment, false);
        gl.CompileShader(vertex);
        shader_value("one that does", vertex, GL_COMPILE_STATUS);

        gl.AttachShader(program, vertex);
        gl.AttachShader(program, fragment);
        gl.BindAttribLocation(program, 3, "tangent");
        gl.LinkProgram(program);
        program_value("linked with that shader", GL_LINK_STATUS);
        log_of("the program's log", program, true);
        const GLchar *fixed = "uniform sampler2D texture; uniform ivec2 steps;\n"
                              "void main() { gl_FragColor = texture2D(texture, vec2(steps)); }";
        gl.ShaderSource(fragment, 1, &fixed, nullptr);
        gl.CompileShader(fragment);
        gl.LinkProgram(program);
        program_value("linked with it mended", GL_LINK_STATUS);
        program_value("its log's length", GL_INFO_LOG_LENGTH);
        program_value("attached", GL_ATTACHED_SHADERS);
        program_value("active attributes", GL_ACTIVE_ATTRIBUTES);
        GLuint attached[4] = {};
        GLsizei count = -1;
        gl.GetAttachedShaders(program, 4, &count, attached);
        std::vector<std::string> shaders = {which(attached[0]), which(attached[1])};
        std::sort(shaders.begin(), shaders.end());
        answers.push_back("attached: " + std::to_string(count) + " " + shaders[0] + ", " +
                          shaders[1]);

        for (const char *name : {"tangent", "position", "gl_Vertex", "nothing"})
            answers.push_back(std::string("attribute ") + name + " at " +
                              std::to_string(gl.GetAttribLocation(program, name)));
        for (const char *name : {"warp", "scale", "scale[1]", "texture", "steps"})
            answers.push_back(std::string("uniform ") + name + " found " +
                              std::to_string(gl.GetUniformLocation(program, name) >= 0));
        for (const char *name : {"nothing", "gl_ModelViewProjectionMatrix", "scale[3]"})
            answers.push_back(std::string("uniform ") + name + " at " +
                              std::to_string(gl.GetUniformLocation(program, name)));
        for (bool uniforms : {true, false}) {
            GLint active = 0;
            gl.GetProgramiv(program, uniforms ? GL_ACTIVE_UNIFORMS : GL_ACTIVE_ATTRIBUTES, &active);
            std::vector<std::string> listed;
            for (GLint i = 0; i < active; ++i) {
                GLint size = 0;
                GLenum type = 0;
                (uniforms ? gl.GetActiveUniform : gl.GetActiveAttrib)(
                    program, (GLuint)i, sizeof text, &length, &size, &type, text);
                listed.push_back(std::string(text) + " " + std::to_string(length) + " " +
                                 std::to_string(size) + " " + std::to_string(type));
            }
            std::sort(listed.begin(), listed.end());
            for (const std::string &one : listed)
                answers.push_back((uniforms ? "active uniform " : "active attribute ") + one);
        }

        gl.UseProgram(program);
        GLint current = 0;
        gl.GetIntegerv(GL_CURRENT_PROGRAM, &current);
        answers.push_back(std::string("in use: ") + which((GLuint)current));
        const GLfloat warp[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        gl.UniformMatrix4fv(gl.GetUniformLocation(program, "warp"), 1, GL_TRUE, warp);
        gl.Uniform1fv(gl.GetUniformLocation(program, "scale[1]"), 2, warp + 4);
        gl.Uniform2i(gl.GetUniformLocation(program, "steps"), -3, 9);
        GLfloat floats[16] = {};
        GLint integers[2] = {};
        gl.GetUniformfv(program, gl.GetUniformLocation(program, "warp"), floats);
        gl.GetUniformfv(program, gl.GetUniformLocation(program, "scale[2]"), floats + 15);
        gl.GetUniformiv(program, gl.GetUniformLocation(program, "steps"), integers);
        std::string values = "uniform values:";
        for (GLfloat value : floats)
            values += " " + std::to_string(value);
        answers.push_back(values + " " + std::to_string(integers[0]) + " " +
                          std::to_string(integers[1]));

        /* Deleted while attached, or in use: each goes when nothing holds it. */
        gl.DeleteShader(vertex);
        shader_value("the vertex shader deleted while attached", vertex, GL_DELETE_STATUS);
        gl.DeleteProgram(program);
        program_value("the program deleted in use", GL_DELETE_STATUS);
        gl.GetIntegerv(GL_CURRENT_PROGRAM, &current);
        answers.push_back(std::string("in use after it: ") + which((GLuint)current));
        existing("when deleted in use");
        gl.UseProgram(0);
        gl.GetIntegerv(GL_CURRENT_PROGRAM, &current);
        answers.push_back(std::string("in use after glUseProgram(0): ") + which((GLuint)current));
        existing("once out of use");
        gl.DeleteShader(fragment);
        answers.push_back(error_name(gl.GetError()));
        return answers;
    };
    std::vector<std::string> desktop = on(the_bench().desktop, ask);
    std::vector<std::string> layer = on(the_bench().layer, ask);
    EXPECT_EQ(desktop.back(), "GL_NO_ERROR");
    ASSERT_EQ(layer.size(), desktop.size()) << testing::PrintToString(layer);
    for (size_t i = 0; i < desktop.size(); ++i)
        EXPECT_EQ(layer[i], desktop[i]);
}

/* The stacks' depths as they grow past their limits and empty, and the state that a pop of
   every group restores, asked while changed and after. */
TEST_F(Answers, AttributeStacksAnswerAsDesktopOpenGL)
{
    const std::vector<std::pair<GLenum, const char *>> names = {
        {GL_ATTRIB_STACK_DEPTH, "GL_ATTRIB_STACK_DEPTH"},
        {GL_CLIENT_ATTRIB_STACK_DEPTH, "GL_CLIENT_ATTRIB_STACK_DEPTH"},
        {GL_MAX_ATTRIB_STACK_DEPTH, "GL_MAX_ATTRIB_STACK_DEPTH"},
        {GL_MAX_CLIENT_ATTRIB_STACK_DEPTH, "GL_MAX_CLIENT_ATTRIB_STACK_DEPTH"},
        {GL_BLEND_SRC, "GL_BLEND_SRC"},                 {GL_BLEND_DST, "GL_BLEND_DST"},
        {GL_BLEND_COLOR, "GL_BLEND_COLOR"},             {GL_COLOR_WRITEMASK, "GL_COLOR_WRITEMASK"},
        {GL_COLOR_CLEAR_VALUE, "GL_COLOR_CLEAR_VALUE"}, {GL_DEPTH_FUNC, "GL_DEPTH_FUNC"},
        {GL_DEPTH_WRITEMASK, "GL_DEPTH_WRITEMASK"},
        {GL_DEPTH_CLEAR_VALUE, "GL_DEPTH_CLEAR_VALUE"},
        {GL_VIEWPORT, "GL_VIEWPORT"},                   {GL_SCISSOR_BOX, "GL_SCISSOR_BOX"},
        {GL_STENCIL_FUNC, "GL_STENCIL_FUNC"},           {GL_STENCIL_REF, "GL_STENCIL_REF"},
        {GL_STENCIL_VALUE_MASK, "GL_STENCIL_VALUE_MASK"}, {GL_STENCIL_FAIL, "GL_STENCIL_FAIL"},
        {GL_STENCIL_WRITEMASK, "GL_STENCIL_WRITEMASK"},
        {GL_STENCIL_CLEAR_VALUE, "GL_STENCIL_CLEAR_VALUE"},
        {GL_DEPTH_TEST, "GL_DEPTH_TEST"},               {GL_ACTIVE_TEXTURE, "GL_ACTIVE_TEXTURE"},
        {GL_MATRIX_MODE, "GL_MATRIX_MODE"},             {GL_LIST_BASE, "GL_LIST_BASE"},
        {GL_CURRENT_RASTER_POSITION, "GL_CURRENT_RASTER_POSITION"},
        {GL_ZOOM_X, "GL_ZOOM_X"},                       {GL_FOG, "GL_FOG"},
        {GL_UNPACK_ALIGNMENT, "GL_UNPACK_ALIGNMENT"},   {GL_PACK_ALIGNMENT, "GL_PACK_ALIGNMENT"},
        {GL_CLIENT_ACTIVE_TEXTURE, "GL_CLIENT_ACTIVE_TEXTURE"}};
    auto ask = [&](const gl_calls &gl) {
        std::vector<std::string> answers;
        auto depths = [&](const char *when) {
            GLint depth = 0, client_depth = 0;
            gl.GetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
            gl.GetIntegerv(GL_CLIENT_ATTRIB_STACK_DEPTH, &client_depth);
            answers.push_back(std::string(when) + ": " + std::to_string(depth) + ", " +
                              std::to_string(client_depth) + ", " + error_name(gl.GetError()));
        };
        for (int i = 0; i < 17; ++i) {
            gl.PushAttrib(GL_CURRENT_BIT);
            gl.PushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
            depths("pushed");
        }
        for (int i = 0; i < 17; ++i) {
            gl.PopAttrib();
            gl.PopClientAttrib();
            depths("popped");
        }
        GLuint list = gl.GenLists(1), buffer = 0;
        gl.NewList(list, GL_COMPILE);
        gl.PushAttrib(GL_ALL_ATTRIB_BITS);
        depths("compiled");
        gl.EndList();
        gl.CallList(list);
        depths("called");
        gl.PopAttrib();

        gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        gl.BlendColor(-0.5f, 1.5f, 0.25f, 0.7f);
        gl.ColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
        gl.ClearColor(0.2f, 0.4f, 0.6f, 0.8f);
        gl.DepthFunc(GL_GEQUAL);
        gl.DepthMask(GL_FALSE);
        gl.ClearDepth(0.3);
        gl.Viewport(1, 2, 100000, 40);
        gl.Scissor(3, 4, 20, 30);
        gl.StencilFunc(GL_EQUAL, 300, 0x80000001u);
        gl.StencilOp(GL_INCR, GL_DECR_WRAP, GL_INVERT);
        gl.StencilMask(0xF0);
        gl.ClearStencil(-2);
        gl.Enable(GL_DEPTH_TEST);
        gl.ActiveTexture(GL_TEXTURE2);
        gl.MatrixMode(GL_TEXTURE);
        gl.ListBase(6);
        gl.WindowPos2i(5, 7);
        gl.PixelZoom(2, 3);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 2);
        gl.PixelStorei(GL_PACK_ALIGNMENT, 8);
        gl.ClientActiveTexture(GL_TEXTURE3);
        gl.GenBuffers(1, &buffer);
        gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
        gl.PushAttrib(GL_ALL_ATTRIB_BITS);
        gl.PushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
        gl.BlendFunc(GL_ONE, GL_ONE);
        gl.BlendColor(1, 1, 1, 1);
        gl.ColorMask(GL_FALSE, GL_TRUE, GL_FALSE, GL_TRUE);
        gl.ClearColor(1, 1, 1, 1);
        gl.DepthFunc(GL_NEVER);
        gl.DepthMask(GL_TRUE);
        gl.ClearDepth(1);
        gl.Viewport(0, 0, 8, 8);
        gl.Scissor(0, 0, 8, 8);
        gl.StencilFunc(GL_NEVER, 1, 1);
        gl.StencilOp(GL_ZERO, GL_ZERO, GL_ZERO);
        gl.StencilMask(0);
        gl.ClearStencil(5);
        gl.Disable(GL_DEPTH_TEST);
        gl.Enable(GL_FOG);
        gl.ActiveTexture(GL_TEXTURE0);
        gl.MatrixMode(GL_MODELVIEW);
        gl.ListBase(0);
        gl.WindowPos2i(0, 0);
        gl.PixelZoom(1, 1);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
        gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
        gl.ClientActiveTexture(GL_TEXTURE0);
        gl.BindBuffer(GL_ARRAY_BUFFER, 0);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        for (const std::string &answer : answers_of(gl, names))
            answers.push_back("changed: " + answer);
        gl.PopAttrib();
        gl.PopClientAttrib();
        for (const std::string &answer : answers_of(gl, names))
            answers.push_back("popped: " + answer);
        GLint array_buffer = 0, element_buffer = 0;
        gl.GetIntegerv(GL_ARRAY_BUFFER_BINDING, &array_buffer);
        gl.GetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &element_buffer);
        answers.push_back("buffers bound again: " + std::to_string(array_buffer == (GLint)buffer) +
                          std::to_string(element_buffer == (GLint)buffer));
        /* A client push of the pixel store alone leaves the arrays as they were changed. */
        gl.PushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        gl.ClientActiveTexture(GL_TEXTURE1);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 8);
        gl.PopClientAttrib();
        for (const std::string &answer : answers_of(gl, names))
            answers.push_back("pixel store popped: " + answer);
        gl.DeleteBuffers(1, &buffer);
        return answers;
    };
    std::vector<std::string> desktop = on(the_bench().desktop, ask);
    std::vector<std::string> layer = on(the_bench().layer, ask);
    ASSERT_EQ(layer.size(), desktop.size());
    for (size_t i = 0; i < desktop.size(); ++i)
        EXPECT_EQ(layer[i], desktop[i]);
}

/* The layer's own limit: the program's attributes take ES's locations past the vertex's eight,
   eight vectors on Mesa's ES. One more fails the link with a log, as a program beyond
   OpenGL's limits fails it, without an error. */
/* Attributes that the program leaves unbound take the locations that desktop Mesa gives them,
   beside one bound and beside gl_Vertex or without it, matrices of several locations among
   them. */
TEST_F(Answers, UnboundAttributesTakeDesktopOpenGLsLocations)
{
    const char *vertices[] = {
        "attribute float c; attribute vec2 a; attribute vec4 b;\n"
        "void main() { gl_Position = ftransform() + b + vec4(a, c, 0.0); }\n",
        "attribute vec4 position; attribute vec3 normal; attribute vec2 uv; attribute float w;\n"
        "void main() { gl_Position = position + vec4(normal, w) + vec4(uv, 0.0, 0.0); }\n",
        "attribute float c; attribute mat2 a; attribute vec4 b; attribute mat3 uv;\n"
        "void main() { gl_Position = ftransform() + b + vec4(a * vec2(c), uv * vec3(c)); }\n"};
    for (const char *vertex : vertices)
        for (bool bound : {false, true}) {
            auto locations = [&](const gl_calls &gl) {
                GLuint program = gl.CreateProgram();
                const char *texts[] = {vertex, "void main() { gl_FragColor = vec4(1.0); }"};
                for (int i = 0; i < 2; ++i) {
                    GLuint shader = gl.CreateShader(i ? GL_FRAGMENT_SHADER : GL_VERTEX_SHADER);
                    gl.ShaderSource(shader, 1, &texts[i], nullptr);
                    gl.CompileShader(shader);
                    gl.AttachShader(program, shader);
                    gl.DeleteShader(shader);
                }
                if (bound)
                    gl.BindAttribLocation(program, 3, strstr(vertex, " uv;") ? "uv" : "a");
                gl.LinkProgram(program);
                std::string answer;
                for (const char *name : {"a", "b", "c", "position", "normal", "uv", "w"})
                    answer += std::string(name) + " " + std::to_string(gl.GetAttribLocation(program, name)) + ", ";
                gl.DeleteProgram(program);
                return answer + error_name(gl.GetError());
            };
            EXPECT_EQ(on(the_bench().layer, locations), on(the_bench().desktop, locations))
                << vertex << (bound ? "one bound at 3" : "");
        }
}

TEST_F(Answers, AttributesPastTheLayersLocationsFailTheLink)
{
    for (int vectors : {8, 9}) {
        std::string vertex;
        std::string sum = "vec4(0.0)";
        for (int i = 0; i < vectors; ++i) {
            vertex += "attribute vec4 a" + std::to_string(i) + ";\n";
            sum += " + a" + std::to_string(i);
        }
        vertex += "void main() { gl_Position = ftransform() + " + sum + "; }\n";
        auto link = [&](const gl_calls &gl) {
            GLuint program = gl.CreateProgram();
            const char *texts[] = {vertex.c_str(), "void main() { gl_FragColor = vec4(1.0); }"};
            for (int i = 0; i < 2; ++i) {
                GLuint shader = gl.CreateShader(i ? GL_FRAGMENT_SHADER : GL_VERTEX_SHADER);
                gl.ShaderSource(shader, 1, &texts[i], nullptr);
                gl.CompileShader(shader);
                gl.AttachShader(program, shader);
                gl.DeleteShader(shader);
            }
            gl.LinkProgram(program);
            GLint linked = -1;
            gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
            std::string answer =
                "linked " + std::to_string(linked) + ", log " + info_log(gl, program, true);
            gl.DeleteProgram(program);
            return answer + ", " + error_name(gl.GetError());
        };
        std::string answer = on(the_bench().layer, link);
        if (vectors == 8)
            EXPECT_EQ(answer, "linked 1, log , GL_NO_ERROR");
        else
            EXPECT_EQ(answer, "linked 0, log the vertex shader's attributes take more than 8 vectors, "
                              "GL_NO_ERROR");
        EXPECT_EQ(on(the_bench().desktop, link), "linked 1, log , GL_NO_ERROR")
            << vectors << " vectors";
    }
}

/* Each plane in eye coordinates, as the modelview of its glClipPlane call left it, kept through
   later changes of the modelview; planes never set are zero. Every plane below
   GL_MAX_CLIP_PLANES can be enabled, the next one cannot. */
TEST_F(Answers, ClipPlanesAnswerInEyeCoordinates)
{
    auto ask = [](const gl_calls &gl) {
        gl.Translatef(0.5f, -2, 0.25f);
        gl.Scalef(2, 0.5f, 4);
        gl.ClipPlane(GL_CLIP_PLANE1, std::array<GLdouble, 4>{1, 2, -0.5, 0.75}.data());
        gl.LoadIdentity();
        gl.Scalef(0.25f, 1, 1);
        gl.ClipPlane(GL_CLIP_PLANE5, std::array<GLdouble, 4>{0, 1, 1, -1}.data());
        gl.LoadIdentity();
        std::string answer;
        for (GLenum plane : {GL_CLIP_PLANE0, GL_CLIP_PLANE1, GL_CLIP_PLANE5}) {
            GLdouble equation[4] = {9, 9, 9, 9};
            gl.GetClipPlane(plane, equation);
            for (GLdouble e : equation)
                answer += std::to_string(e) + " ";
            answer += "; ";
        }
        GLint planes = 0;
        gl.GetIntegerv(GL_MAX_CLIP_PLANES, &planes);
        for (GLint i = 0; i <= planes; ++i) {
            gl.Enable(GL_CLIP_PLANE0 + i);
            GLenum error = gl.GetError();
            if (error != (i < planes ? GL_NO_ERROR : GL_INVALID_ENUM))
                answer += "plane " + std::to_string(i) + " of " + std::to_string(planes) +
                          " gives " + error_name(error) + "; ";
        }
        return answer + error_name(gl.GetError());
    };
    std::string desktop = on(the_bench().desktop, ask);
    EXPECT_EQ(on(the_bench().layer, ask), desktop);
}

} // namespace

/* wglGetProcAddress on the page answers from the layer: the core name, and the extension names
   under which OpenGL 1.x drivers give the same call. */
TEST(EntryPoints, AnswerTheLayersCallsByTheirCoreAndExtensionNames)
{
    using call = void (*)(void);
    const struct {
        const char *name;
        call expected;
    } CASES[] = {
        {"glBegin", reinterpret_cast<call>(&fixed_function::Begin)},
        {"glActiveTexture", reinterpret_cast<call>(&fixed_function::ActiveTexture)},
        {"glActiveTextureARB", reinterpret_cast<call>(&fixed_function::ActiveTexture)},
        {"glMultiTexCoord2fARB", reinterpret_cast<call>(&fixed_function::MultiTexCoord2f)},
        {"glBlendColorEXT", reinterpret_cast<call>(&fixed_function::BlendColor)},
        {"glGenFramebuffersEXT", reinterpret_cast<call>(&fixed_function::GenFramebuffers)},
        {"glGenBuffersARB", reinterpret_cast<call>(&fixed_function::GenBuffers)},
        {"glNoSuchFunctionARB", nullptr},
        {"glActiveTextureNV", nullptr},
        {"glActiveTex", nullptr},
        {"ARB", nullptr},
        {"", nullptr},
    };
    for (const auto &c : CASES)
        EXPECT_EQ(fixed_function::entry_point(c.name), c.expected) << c.name;
}

/* ARB_shader_objects through wglGetProcAddress's answers: a shader compiled and a program
   linked and used by the extension's names, each object asked by the calls that take either
   kind. */
TEST_F(Answers, ShaderObjectsAnswerByTheirExtensionNames)
{
    auto call = [](const char *name) { return fixed_function::entry_point(name); };
    auto create_shader = (PFNGLCREATESHADEROBJECTARBPROC)call("glCreateShaderObjectARB");
    auto shader_source = (PFNGLSHADERSOURCEARBPROC)call("glShaderSourceARB");
    auto compile = (PFNGLCOMPILESHADERARBPROC)call("glCompileShaderARB");
    auto create_program = (PFNGLCREATEPROGRAMOBJECTARBPROC)call("glCreateProgramObjectARB");
    auto attach = (PFNGLATTACHOBJECTARBPROC)call("glAttachObjectARB");
    auto link = (PFNGLLINKPROGRAMARBPROC)call("glLinkProgramARB");
    auto use = (PFNGLUSEPROGRAMOBJECTARBPROC)call("glUseProgramObjectARB");
    auto parameter = (PFNGLGETOBJECTPARAMETERIVARBPROC)call("glGetObjectParameterivARB");
    auto float_parameter = (PFNGLGETOBJECTPARAMETERFVARBPROC)call("glGetObjectParameterfvARB");
    auto info_log = (PFNGLGETINFOLOGARBPROC)call("glGetInfoLogARB");
    auto handle = (PFNGLGETHANDLEARBPROC)call("glGetHandleARB");
    auto delete_object = (PFNGLDELETEOBJECTARBPROC)call("glDeleteObjectARB");
    ASSERT_TRUE(create_shader && shader_source && compile && create_program && attach && link &&
                use && parameter && float_parameter && info_log && handle && delete_object);
    on(the_bench().layer, [&](const gl_calls &gl) {
        const char *broken = "void main() { gl_FragColor = nothing; }";
        const char *fine = "void main() { gl_FragColor = vec4(1.0); }";
        GLhandleARB bad = create_shader(GL_FRAGMENT_SHADER), good = create_shader(GL_FRAGMENT_SHADER);
        shader_source(bad, 1, &broken, nullptr);
        shader_source(good, 1, &fine, nullptr);
        compile(bad);
        compile(good);
        GLint compiled[2] = {-1, -1}, type = 0, log_length = 0;
        parameter(bad, GL_OBJECT_COMPILE_STATUS_ARB, &compiled[0]);
        parameter(good, GL_OBJECT_COMPILE_STATUS_ARB, &compiled[1]);
        parameter(good, GL_OBJECT_TYPE_ARB, &type);
        parameter(bad, GL_OBJECT_INFO_LOG_LENGTH_ARB, &log_length);
        EXPECT_EQ(compiled[0], 0);
        EXPECT_EQ(compiled[1], 1);
        EXPECT_EQ(type, GL_SHADER_OBJECT_ARB);
        GLcharARB log[256] = {};
        info_log(bad, sizeof log, nullptr, log);
        EXPECT_GT(log_length, 1);
        EXPECT_GT(strlen(log), 0u);

        const char *vertex_text = "void main() { gl_Position = ftransform(); }";
        GLhandleARB vertex = create_shader(GL_VERTEX_SHADER);
        shader_source(vertex, 1, &vertex_text, nullptr);
        compile(vertex);
        GLhandleARB program = create_program();
        attach(program, vertex);
        attach(program, good);
        link(program);
        GLint linked = -1;
        parameter(program, GL_OBJECT_LINK_STATUS_ARB, &linked);
        parameter(program, GL_OBJECT_TYPE_ARB, &type);
        EXPECT_EQ(linked, 1);
        EXPECT_EQ(type, GL_PROGRAM_OBJECT_ARB);
        GLfloat attached = -1;
        float_parameter(program, GL_OBJECT_ATTACHED_OBJECTS_ARB, &attached);
        EXPECT_EQ(attached, 2);
        float_parameter(program, 0x7777, &attached);
        EXPECT_EQ(error_name(gl.GetError()), "GL_INVALID_ENUM");
        EXPECT_EQ(attached, 2) << "a parameter that the object lacks writes nothing";
        use(program);
        EXPECT_EQ(handle(GL_PROGRAM_OBJECT_ARB), program);
        use(0);
        for (GLhandleARB object : {bad, good, vertex, program})
            delete_object(object);
        EXPECT_FALSE(gl.IsShader(good));
        EXPECT_FALSE(gl.IsProgram(program));
        EXPECT_EQ(error_name(gl.GetError()), "GL_NO_ERROR");
        return 0;
    });
}

/* WebGL has no texture 0: whatever the program binds, ES's unit holds a texture of the layer's,
   also once the program's bound texture is deleted. */
TEST_F(Answers, TheLayerNeverLeavesESWithoutATexture)
{
    const side &layer = the_bench().layer;
    on(layer, [&](const gl_calls &gl) {
        auto es_binding = [&] {
            GLint bound = 0;
            layer.direct.GetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
            return bound;
        };
        gl.BindTexture(GL_TEXTURE_2D, 0);
        EXPECT_NE(es_binding(), 0) << "the default texture";
        gl.BindTexture(GL_TEXTURE_2D, 5);
        EXPECT_NE(es_binding(), 0) << "a name never generated";
        gl.DeleteTextures(1, std::array<GLuint, 1>{5}.data());
        EXPECT_NE(es_binding(), 0) << "after the bound texture is deleted";
        return 0;
    });
}

/* Modes and capabilities that only the features left out have are modes that the layer lacks,
   and the accumulation buffer is one that the pixel format lacks: each call sets its error and
   changes nothing. */
TEST_F(Answers, WhatIsLeftOutSetsErrors)
{
    const GLfloat points[6] = {};
    const struct {
        const char *name;
        std::function<void(const gl_calls &)> call;
        GLenum error;
    } cases[] = {
        {"glAccum", [](const gl_calls &gl) { gl.Accum(GL_ACCUM, 1); }, GL_INVALID_OPERATION},
        {"glRenderMode(GL_SELECT)", [](const gl_calls &gl) { gl.RenderMode(GL_SELECT); },
         GL_INVALID_ENUM},
        {"glRenderMode(GL_FEEDBACK)", [](const gl_calls &gl) { gl.RenderMode(GL_FEEDBACK); },
         GL_INVALID_ENUM},
        {"glMap1f", [&](const gl_calls &gl) { gl.Map1f(GL_MAP1_VERTEX_3, 0, 1, 3, 2, points); },
         GL_INVALID_ENUM},
        {"glEnable(GL_MAP1_VERTEX_3)", [](const gl_calls &gl) { gl.Enable(GL_MAP1_VERTEX_3); },
         GL_INVALID_ENUM},
        {"glEnable(GL_COLOR_LOGIC_OP)", [](const gl_calls &gl) { gl.Enable(GL_COLOR_LOGIC_OP); },
         GL_INVALID_ENUM},
        {"glEnable(GL_LINE_STIPPLE)", [](const gl_calls &gl) { gl.Enable(GL_LINE_STIPPLE); },
         GL_INVALID_ENUM},
        {"glEnable(GL_POLYGON_STIPPLE)", [](const gl_calls &gl) { gl.Enable(GL_POLYGON_STIPPLE); },
         GL_INVALID_ENUM},
        {"glTexImage3D", [](const gl_calls &gl) {
             gl.TexImage3D(GL_TEXTURE_3D, 0, GL_RGBA, 1, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
         }, GL_INVALID_ENUM},
        {"glCompressedTexImage2D", [](const gl_calls &gl) {
             gl.CompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA, 4, 4, 0, 16, nullptr);
         }, GL_INVALID_ENUM},
        {"glGetCompressedTexImage", [](const gl_calls &gl) {
             gl.GetCompressedTexImage(GL_TEXTURE_2D, 0, nullptr);
         }, GL_INVALID_OPERATION},
        {"glPointParameterf(GL_POINT_SIZE_MIN, 2)", [](const gl_calls &gl) {
             gl.PointParameterf(GL_POINT_SIZE_MIN, 0);
             gl.PointParameterf(GL_POINT_SIZE_MIN, 2);
         }, GL_INVALID_ENUM},
        {"glPointParameterfv(GL_POINT_DISTANCE_ATTENUATION)", [](const gl_calls &gl) {
             gl.PointParameterfv(GL_POINT_DISTANCE_ATTENUATION, std::array<GLfloat, 3>{1, 0, 0}.data());
             gl.PointParameterfv(GL_POINT_DISTANCE_ATTENUATION, std::array<GLfloat, 3>{1, 0.5f, 0}.data());
         }, GL_INVALID_ENUM},
    };
    for (const auto &c : cases)
        on(the_bench().layer, [&](const gl_calls &gl) {
            c.call(gl);
            EXPECT_EQ(error_name(gl.GetError()), error_name(c.error)) << c.name;
            EXPECT_EQ(gl.RenderMode(GL_RENDER), 0) << c.name;
            EXPECT_EQ(error_name(gl.GetError()), "GL_NO_ERROR") << c.name;
            return 0;
        });
}

/* Framebuffer and renderbuffer objects asked about: whether names are objects, a
   renderbuffer's size and format, what is attached and by what name, and the errors of
   attaching what the layer has not. */
TEST_F(Answers, FramebufferObjectsAnswerAsDesktopOpenGL)
{
    auto ask = [](const gl_calls &gl) {
        std::vector<std::string> answers;
        auto note = [&](const std::string &what) {
            answers.push_back(what + " " + error_name(gl.GetError()));
        };
        GLint harness = 0;
        gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &harness);
        GLuint framebuffer = 0, renderbuffer = 0;
        gl.GenFramebuffers(1, &framebuffer);
        gl.GenRenderbuffers(1, &renderbuffer);
        note("named: " + std::to_string(gl.IsFramebuffer(framebuffer)) + " " +
             std::to_string(gl.IsRenderbuffer(renderbuffer)));
        gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gl.BindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        note("bound: " + std::to_string(gl.IsFramebuffer(framebuffer)) + " " +
             std::to_string(gl.IsRenderbuffer(renderbuffer)));
        gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, 40, 30);
        std::string sizes = "renderbuffer:";
        for (GLenum name : {GL_RENDERBUFFER_WIDTH, GL_RENDERBUFFER_HEIGHT,
                            GL_RENDERBUFFER_INTERNAL_FORMAT, GL_RENDERBUFFER_DEPTH_SIZE}) {
            GLint value = -1;
            gl.GetRenderbufferParameteriv(GL_RENDERBUFFER, name, &value);
            sizes += " " + std::to_string(value);
        }
        note(sizes);
        GLuint textures[2] = {};
        gl.GenTextures(2, textures);
        gl.BindTexture(GL_TEXTURE_2D, textures[1]);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 40, 30, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures[1], 0);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
        std::string attached = "attached:";
        for (GLenum attachment : {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT})
            for (GLenum name : {GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME}) {
                GLint value = -1;
                gl.GetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, name, &value);
                attached += " " + std::to_string(value);
            }
        note(attached + ", complete " +
             std::to_string(gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE));
        gl.FramebufferTexture3D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_3D, textures[1], 0, 0);
        note("a 2D texture attached as a 3D one");
        gl.FramebufferTexture1D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_1D, textures[1], 0);
        note("a 2D texture attached as a 1D one");
        gl.BindFramebuffer(GL_FRAMEBUFFER, (GLuint)harness);
        gl.DeleteFramebuffers(1, &framebuffer);
        gl.DeleteRenderbuffers(1, &renderbuffer);
        gl.DeleteTextures(2, textures);
        note("deleted: " + std::to_string(gl.IsFramebuffer(framebuffer)) + " " +
             std::to_string(gl.IsRenderbuffer(renderbuffer)));
        return answers;
    };
    std::vector<std::string> desktop = on(the_bench().desktop, ask);
    std::vector<std::string> layer = on(the_bench().layer, ask);
    ASSERT_EQ(layer.size(), desktop.size());
    for (size_t i = 0; i < desktop.size(); ++i)
        EXPECT_EQ(layer[i], desktop[i]);
}

/* A generic attribute's array and current value read back in every form. */
TEST_F(Answers, GenericAttributesAnswerAsDesktopOpenGL)
{
    static const GLshort values[12] = {};
    auto ask = [](const gl_calls &gl) {
        std::vector<std::string> answers;
        gl.VertexAttribPointer(3, 3, GL_SHORT, GL_TRUE, 12, values);
        gl.EnableVertexAttribArray(3);
        gl.VertexAttrib4f(2, 0.25f, 2.5f, -3.5f, 1);
        for (GLuint index : {2u, 3u, 0u, 16u})
            for (GLenum name : {GL_VERTEX_ATTRIB_ARRAY_ENABLED, GL_VERTEX_ATTRIB_ARRAY_SIZE,
                                GL_VERTEX_ATTRIB_ARRAY_STRIDE, GL_VERTEX_ATTRIB_ARRAY_TYPE,
                                GL_VERTEX_ATTRIB_ARRAY_NORMALIZED,
                                GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, GL_CURRENT_VERTEX_ATTRIB}) {
                GLfloat f[4] = {};
                GLdouble d[4] = {};
                GLint i[4] = {};
                gl.GetVertexAttribfv(index, name, f);
                std::string text = std::to_string(index) + " " + std::to_string(name) + ": " +
                                   error_name(gl.GetError());
                gl.GetVertexAttribdv(index, name, d);
                text += " " + error_name(gl.GetError());
                gl.GetVertexAttribiv(index, name, i);
                text += " " + error_name(gl.GetError());
                for (int c = 0; c < 4; ++c)
                    text += " " + std::to_string(f[c]) + "/" + std::to_string(d[c]) + "/" +
                            std::to_string(i[c]);
                answers.push_back(text);
            }
        GLvoid *pointer = nullptr;
        gl.GetVertexAttribPointerv(3, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
        answers.push_back("pointer " + std::to_string(pointer == values) + " " +
                          error_name(gl.GetError()));
        return answers;
    };
    std::vector<std::string> desktop = on(the_bench().desktop, ask);
    std::vector<std::string> layer = on(the_bench().layer, ask);
    ASSERT_EQ(layer.size(), desktop.size());
    for (size_t i = 0; i < desktop.size(); ++i)
        EXPECT_EQ(layer[i], desktop[i]);
}

/* Occlusion queries: names, the query begun, whether samples passed, and the errors of each
   call. The layer's counter has no bits, where Mesa's counts: the result is compared as
   whether any sample passed, and the bits as whether there are any. */
TEST_F(Answers, OcclusionQueriesAnswerAsDesktopOpenGL)
{
    auto ask = [](const gl_calls &gl) {
        std::vector<std::string> answers;
        auto note = [&](const std::string &what) {
            answers.push_back(what + " " + error_name(gl.GetError()));
        };
        GLuint queries[2] = {};
        gl.GenQueries(2, queries);
        GLint current = -1;
        gl.BeginQuery(GL_SAMPLES_PASSED, queries[0]);
        gl.GetQueryiv(GL_SAMPLES_PASSED, GL_CURRENT_QUERY, &current);
        note("begun, current is the first " + std::to_string(current == (GLint)queries[0]) +
             ", a query " + std::to_string(gl.IsQuery(queries[0])));
        gl.BeginQuery(GL_SAMPLES_PASSED, queries[1]);
        note("begun twice");
        rect(gl, 8, 8, 40, 40);
        gl.EndQuery(GL_SAMPLES_PASSED);
        gl.EndQuery(GL_SAMPLES_PASSED);
        note("ended twice");
        gl.BeginQuery(GL_SAMPLES_PASSED, queries[1]);
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(0, 0, 1, 1);
        rect(gl, 8, 8, 40, 40);
        gl.Disable(GL_SCISSOR_TEST);
        gl.EndQuery(GL_SAMPLES_PASSED);
        for (GLuint query : queries) {
            GLuint passed = 7;
            GLint available = -1;
            gl.GetQueryObjectuiv(query, GL_QUERY_RESULT, &passed);
            gl.GetQueryObjectiv(query, GL_QUERY_RESULT_AVAILABLE, &available);
            note("samples passed " + std::to_string(passed > 0) + ", available " +
                 std::to_string(available));
        }
        GLint bits = -1;
        gl.GetQueryiv(GL_SAMPLES_PASSED, GL_QUERY_COUNTER_BITS, &bits);
        note("bits asked");
        gl.BeginQuery(0x7777, queries[0]);
        note("begun for no target");
        gl.DeleteQueries(2, queries);
        note("deleted, a query " + std::to_string(gl.IsQuery(queries[0])));
        return answers;
    };
    std::vector<std::string> desktop = on(the_bench().desktop, ask);
    std::vector<std::string> layer = on(the_bench().layer, ask);
    ASSERT_EQ(layer.size(), desktop.size());
    for (size_t i = 0; i < desktop.size(); ++i)
        EXPECT_EQ(layer[i], desktop[i]);
}

/* GLU's mappings between object and window coordinates through a view of GLU's own, and its
   pick matrix. The matrices that each side keeps in single precision differ in their last
   bits: the numbers agree to a part in 10^5. */
TEST_F(Answers, GluProjectsAndPicksAsMesasGlu)
{
    using answer = std::pair<std::string, std::vector<GLdouble>>;
    auto ask = [](const gl_calls &gl) {
        const glu_calls &glu = glu_of(gl);
        std::vector<answer> answers;
        auto numbers = [&](const std::string &what, const GLdouble *values, int count) {
            answers.push_back({what + " " + error_name(gl.GetError()),
                               std::vector<GLdouble>(values, values + count)});
        };
        gl.MatrixMode(GL_PROJECTION);
        glu.Perspective(50, 1.25, 0.5, 40);
        gl.MatrixMode(GL_MODELVIEW);
        glu.LookAt(1, 2, 6, 0, 0, 0, 0, 1, 0);
        gl.Rotatef(20, 0.3f, 1, 0);
        GLdouble modelview[16], projection[16];
        gl.GetDoublev(GL_MODELVIEW_MATRIX, modelview);
        gl.GetDoublev(GL_PROJECTION_MATRIX, projection);
        const GLint viewport[4] = {10, 20, 320, 240};
        const GLdouble points[3][3] = {{0, 0, 0}, {1.5, -0.5, 2}, {-3, 1, -10}};
        for (const auto &p : points) {
            GLdouble window[3] = {}, back[3] = {};
            GLint projected = glu.Project(p[0], p[1], p[2], modelview, projection, viewport,
                                          &window[0], &window[1], &window[2]);
            numbers("projected " + std::to_string(projected), window, 3);
            GLint unprojected = glu.UnProject(window[0], window[1], window[2], modelview,
                                              projection, viewport, &back[0], &back[1], &back[2]);
            numbers("back " + std::to_string(unprojected), back, 3);
        }
        const GLdouble none[16] = {};
        GLdouble lost[3] = {7, 7, 7};
        numbers("with no inverse " + std::to_string(glu.UnProject(5, 5, 0.5, none, projection, viewport,
                                                                  &lost[0], &lost[1], &lost[2])),
                lost, 3);
        gl.MatrixMode(GL_PROJECTION);
        gl.LoadIdentity();
        GLint pick_viewport[4] = {10, 20, 320, 240};
        glu.PickMatrix(100, 80, 8, 6, pick_viewport);
        glu.Perspective(50, 1.25, 0.5, 40);
        gl.GetDoublev(GL_PROJECTION_MATRIX, projection);
        numbers("picked", projection, 16);
        glu.PickMatrix(100, 80, 0, 6, pick_viewport);
        gl.GetDoublev(GL_PROJECTION_MATRIX, projection);
        numbers("a region of no width", projection, 16);
        gl.MatrixMode(GL_MODELVIEW);
        return answers;
    };
    std::vector<answer> desktop = on(the_bench().desktop, ask);
    std::vector<answer> layer = on(the_bench().layer, ask);
    ASSERT_EQ(layer.size(), desktop.size());
    for (size_t i = 0; i < desktop.size(); ++i) {
        EXPECT_EQ(layer[i].first, desktop[i].first);
        ASSERT_EQ(layer[i].second.size(), desktop[i].second.size()) << desktop[i].first;
        for (size_t k = 0; k < desktop[i].second.size(); ++k)
            EXPECT_NEAR(layer[i].second[k], desktop[i].second[k],
                        1e-5 * std::max(1.0, fabs(desktop[i].second[k])))
                << desktop[i].first << ", number " << k;
    }
}

/* A buffer object's data read back, mapped, written through the mapping and drawn from, with
   its parameters and the errors of each call. */
TEST_F(Answers, BufferObjectsAnswerAsDesktopOpenGL)
{
    auto ask = [](const gl_calls &gl) {
        std::vector<std::string> answers;
        auto note = [&](const std::string &what) {
            answers.push_back(what + " " + error_name(gl.GetError()));
        };
        auto parameters = [&](const char *when) {
            std::string text = when;
            for (GLenum name : {GL_BUFFER_SIZE, GL_BUFFER_USAGE, GL_BUFFER_ACCESS, GL_BUFFER_MAPPED}) {
                GLint value = -1;
                gl.GetBufferParameteriv(GL_ARRAY_BUFFER, name, &value);
                text += " " + std::to_string(value);
            }
            GLvoid *pointer = &text;
            gl.GetBufferPointerv(GL_ARRAY_BUFFER, GL_BUFFER_MAP_POINTER, &pointer);
            note(text + (pointer ? " mapped at a pointer" : " no pointer"));
        };
        GLuint buffer = 0;
        gl.GenBuffers(1, &buffer);
        note(std::string("named, a buffer ") + std::to_string(gl.IsBuffer(buffer)));
        gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
        note(std::string("bound, a buffer ") + std::to_string(gl.IsBuffer(buffer)));
        const GLfloat corners[6] = {-1, -1, 3, -1, -1, 3};
        gl.BufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_DYNAMIC_DRAW);
        parameters("given");
        GLfloat read[2] = {};
        gl.GetBufferSubData(GL_ARRAY_BUFFER, 8, 8, read);
        note("read " + std::to_string(read[0]) + " " + std::to_string(read[1]));
        gl.GetBufferSubData(GL_ARRAY_BUFFER, 20, 8, read);
        note("read past the end");
        auto *mapped = (GLfloat *)gl.MapBuffer(GL_ARRAY_BUFFER, GL_READ_WRITE);
        note(std::string("mapped ") + std::to_string(mapped && mapped[2] == 3));
        parameters("while mapped");
        gl.MapBuffer(GL_ARRAY_BUFFER, GL_READ_WRITE);
        note("mapped twice");
        gl.BufferSubData(GL_ARRAY_BUFFER, 0, 4, corners);
        note("given a part while mapped");
        if (mapped)
            mapped[2] = 0.5f, mapped[3] = 0.25f;
        note(std::string("unmapped ") + std::to_string(gl.UnmapBuffer(GL_ARRAY_BUFFER)));
        note(std::string("unmapped twice ") + std::to_string(gl.UnmapBuffer(GL_ARRAY_BUFFER)));
        gl.MapBuffer(GL_ARRAY_BUFFER, GL_READ_ONLY + 7);
        note("mapped for no access");
        gl.BufferData(GL_ARRAY_BUFFER, 4, corners, GL_STATIC_DRAW + 3);
        note("given for no use");
        gl.VertexPointer(2, GL_FLOAT, 0, nullptr);
        gl.EnableClientState(GL_VERTEX_ARRAY);
        gl.DrawArrays(GL_TRIANGLES, 0, 3);
        gl.DisableClientState(GL_VERTEX_ARRAY);
        GLubyte pixels[2][4] = {};
        gl.ReadPixels(48, 16, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels[0]);
        gl.ReadPixels(60, 60, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels[1]);
        note("drawn with what the mapping wrote: " + colour(pixels[0]) + " " + colour(pixels[1]));
        gl.MapBuffer(GL_ARRAY_BUFFER, GL_WRITE_ONLY);
        gl.BufferData(GL_ARRAY_BUFFER, 8, corners, GL_STREAM_DRAW);
        parameters("given anew while mapped");
        gl.BindBuffer(GL_ARRAY_BUFFER, 0);
        gl.MapBuffer(GL_ARRAY_BUFFER, GL_READ_ONLY);
        note("mapped with none bound");
        gl.DeleteBuffers(1, &buffer);
        note(std::string("deleted, a buffer ") + std::to_string(gl.IsBuffer(buffer)));
        return answers;
    };
    std::vector<std::string> desktop = on(the_bench().desktop, ask);
    std::vector<std::string> layer = on(the_bench().layer, ask);
    ASSERT_EQ(layer.size(), desktop.size());
    for (size_t i = 0; i < desktop.size(); ++i)
        EXPECT_EQ(layer[i], desktop[i]);
}

/* Draws that would read past a buffer object refuse with GL_INVALID_OPERATION and draw
   nothing, where OpenGL leaves the read undefined and a driver may crash: a triangle of three
   vertices in a buffer, drawn with a fourth, through indices past it or past their own buffer,
   after the buffer is deleted, and from a list. */
TEST_F(Answers, DrawsPastABufferAreRefused)
{
    const GLfloat corners[6] = {-1, -1, 3, -1, -1, 3};
    const GLubyte past[3] = {0, 1, 3}, within[3] = {0, 1, 2};
    const struct {
        const char *name;
        std::function<void(const gl_calls &, GLuint indices)> draw;
    } cases[] = {
        {"glDrawArrays of four", [](const gl_calls &gl, GLuint) { gl.DrawArrays(GL_TRIANGLES, 0, 4); }},
        {"glDrawArrays from the second", [](const gl_calls &gl, GLuint) { gl.DrawArrays(GL_TRIANGLES, 1, 3); }},
        {"glDrawElements of an index past the vertices",
         [&](const gl_calls &gl, GLuint) { gl.DrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_BYTE, past); }},
        {"glDrawElements past the index buffer",
         [](const gl_calls &gl, GLuint indices) {
             gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
             gl.DrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_BYTE, (const GLvoid *)1);
         }},
        {"glArrayElement past the vertices",
         [](const gl_calls &gl, GLuint) {
             gl.Begin(GL_TRIANGLES);
             gl.ArrayElement(0), gl.ArrayElement(1), gl.ArrayElement(3);
             gl.End();
         }},
        {"glDrawArrays after the buffer is deleted",
         [](const gl_calls &gl, GLuint) {
             GLint buffer = 0;
             gl.GetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
             gl.DeleteBuffers(1, (const GLuint *)&buffer);
             gl.DrawArrays(GL_TRIANGLES, 0, 3);
         }},
        {"glDrawArrays of four from a list",
         [](const gl_calls &gl, GLuint) {
             GLuint list = gl.GenLists(1);
             gl.NewList(list, GL_COMPILE);
             gl.DrawArrays(GL_TRIANGLES, 0, 4);
             gl.EndList();
             gl.CallList(list);
         }},
    };
    const side &layer = the_bench().layer;
    for (const auto &c : cases)
        on(layer, [&](const gl_calls &gl) {
            GLuint buffers[2];
            gl.GenBuffers(2, buffers);
            gl.BindBuffer(GL_ARRAY_BUFFER, buffers[0]);
            gl.BufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
            gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
            gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof within, within, GL_STATIC_DRAW);
            gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
            gl.VertexPointer(2, GL_FLOAT, 0, nullptr);
            gl.EnableClientState(GL_VERTEX_ARRAY);
            gl.Color3f(1, 1, 1);
            c.draw(gl, buffers[1]);
            EXPECT_EQ(error_name(gl.GetError()), "GL_INVALID_OPERATION") << c.name;
            gl.Finish();
            GLubyte pixel[4] = {1, 1, 1, 1};
            layer.direct.ReadPixels(SIZE / 4, SIZE / 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
            EXPECT_EQ(colour(pixel), "(0, 0, 0, 0)") << c.name << " drew";
            gl.DeleteBuffers(2, buffers);
            return 0;
        });
}
