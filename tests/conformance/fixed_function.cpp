/* The fixed-function pipeline of OpenGL 1.x as the classic demos drive it, and the extensions
   that they fetch through wglGetProcAddress (multitexture, texture combiners, framebuffer
   objects, GLSL 1.10), on a full-screen 640x480 display with a multisampled pixel format. Each
   feature draws a 64x64 tile in a viewport of its own, on a grid of 10 columns and 7 rows filled
   from the bottom left, and prints a line: the feature and the colour at the tile's centre, whose
   expected value each tile's comments give. Besides, a line says whether each extension's entry
   points were found, a few tiles print what they read back (the framebuffer object's status and
   binding, the boxes after glPopAttrib), and an OpenGL error adds a line naming its tile.

   The frame may be drawn larger than 640x480, with samples, and read back scaled: every tile is
   flat over its central 32x32 pixels, and its colours lie on steps of 0.2 (51 of 255). Where a
   colour comes out of arithmetic (lighting, fog, blending, texture environments, a shader),
   drivers may round it a unit apart, so those tiles print each channel rounded to the nearest
   multiple of 17 (steps of 1/15, on which steps of 0.2 lie); the others print it exactly.

   Points, lines, pixel rectangles and bitmaps are sized in the frame's pixels, as on Windows,
   at whatever scale the frame is drawn: points and lines are 16 pixels wide, their middle 6
   pixels left of and below the centre, and pixel rectangles start 8 pixels into the tile and
   are 48 wide. Drawn in the drawing buffer's pixels instead, points and lines would miss the
   centre at every scale from 4/3 up, and pixel rectangles and bitmaps at scale 2.

   Left out: the accumulation buffer (qev's pixel format asks for none); line and polygon
   stipples (their patterns are in drawing pixels, so a frame drawn larger shows another
   period); smooth shading and filtered or mipmapped textures (the centre's colour is then an
   interpolation whose rounding each driver chooses). */
#include "conformance.h"

#include <stdio.h>
#include <string.h>

#ifndef GL_ARB_multitexture
typedef void(APIENTRY *PFNGLACTIVETEXTUREARBPROC)(GLenum texture);
typedef void(APIENTRY *PFNGLMULTITEXCOORD2FARBPROC)(GLenum target, GLfloat s, GLfloat t);
#endif
#ifndef GL_ARB_texture_env_combine
#define GL_COMBINE_ARB 0x8570
#define GL_COMBINE_RGB_ARB 0x8571
#define GL_RGB_SCALE_ARB 0x8573
#define GL_INTERPOLATE_ARB 0x8575
#define GL_CONSTANT_ARB 0x8576
#define GL_PRIMARY_COLOR_ARB 0x8577
#define GL_SOURCE1_RGB_ARB 0x8581
#define GL_SOURCE2_RGB_ARB 0x8582
#define GL_OPERAND0_RGB_ARB 0x8590
#define GL_OPERAND2_RGB_ARB 0x8592
#endif
#ifndef GL_EXT_framebuffer_object
#define GL_FRAMEBUFFER_BINDING_EXT 0x8CA6
#define GL_COLOR_ATTACHMENT0_EXT 0x8CE0
#define GL_FRAMEBUFFER_EXT 0x8D40
typedef void(APIENTRY *PFNGLGENFRAMEBUFFERSEXTPROC)(GLsizei n, GLuint *framebuffers);
typedef void(APIENTRY *PFNGLDELETEFRAMEBUFFERSEXTPROC)(GLsizei n, const GLuint *framebuffers);
typedef void(APIENTRY *PFNGLBINDFRAMEBUFFEREXTPROC)(GLenum target, GLuint framebuffer);
typedef void(APIENTRY *PFNGLFRAMEBUFFERTEXTURE2DEXTPROC)(GLenum target, GLenum attachment,
                                                         GLenum textarget, GLuint texture,
                                                         GLint level);
typedef GLenum(APIENTRY *PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC)(GLenum target);
#endif
#ifndef GL_VERSION_2_0
typedef char GLchar;
#define GL_FRAGMENT_SHADER 0x8B30
#define GL_VERTEX_SHADER 0x8B31
#define GL_LINK_STATUS 0x8B82
typedef GLuint(APIENTRY *PFNGLCREATESHADERPROC)(GLenum type);
typedef void(APIENTRY *PFNGLSHADERSOURCEPROC)(GLuint shader, GLsizei count,
                                              const GLchar *const *string, const GLint *length);
typedef void(APIENTRY *PFNGLCOMPILESHADERPROC)(GLuint shader);
typedef GLuint(APIENTRY *PFNGLCREATEPROGRAMPROC)(void);
typedef void(APIENTRY *PFNGLATTACHSHADERPROC)(GLuint program, GLuint shader);
typedef void(APIENTRY *PFNGLLINKPROGRAMPROC)(GLuint program);
typedef void(APIENTRY *PFNGLGETPROGRAMIVPROC)(GLuint program, GLenum pname, GLint *params);
typedef void(APIENTRY *PFNGLUSEPROGRAMPROC)(GLuint program);
typedef GLint(APIENTRY *PFNGLGETUNIFORMLOCATIONPROC)(GLuint program, const GLchar *name);
typedef void(APIENTRY *PFNGLUNIFORM4FPROC)(GLint location, GLfloat v0, GLfloat v1, GLfloat v2,
                                           GLfloat v3);
#endif

static const int WIDTH = 640, HEIGHT = 480, TILE = 64, COLUMNS = 10;

/* The entry points that only wglGetProcAddress gives, null where the driver has none. */
#define ENTRY_POINTS(X)                                                                            \
    X(PFNGLACTIVETEXTUREARBPROC, ActiveTextureARB)                                                 \
    X(PFNGLMULTITEXCOORD2FARBPROC, MultiTexCoord2fARB)                                             \
    X(PFNGLGENFRAMEBUFFERSEXTPROC, GenFramebuffersEXT)                                             \
    X(PFNGLDELETEFRAMEBUFFERSEXTPROC, DeleteFramebuffersEXT)                                       \
    X(PFNGLBINDFRAMEBUFFEREXTPROC, BindFramebufferEXT)                                             \
    X(PFNGLFRAMEBUFFERTEXTURE2DEXTPROC, FramebufferTexture2DEXT)                                   \
    X(PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC, CheckFramebufferStatusEXT)                               \
    X(PFNGLCREATESHADERPROC, CreateShader)                                                         \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                         \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                                       \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                                       \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                                         \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                           \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                         \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                                             \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                             \
    X(PFNGLUNIFORM4FPROC, Uniform4f)

#define DECLARE(type, name) type name;
static struct {
    ENTRY_POINTS(DECLARE)
} ext;

static void fetch_entry_points()
{
#define FETCH(type, name) ext.name = (type)(void (*)(void))wglGetProcAddress("gl" #name);
    ENTRY_POINTS(FETCH)
}

/* The tile being drawn: its bottom-left corner and its centre, in frame pixels. */
static struct {
    int index, x, y, cx, cy;
} tile = {-1, 0, 0, 0, 0};

/* The next tile, cleared to its background, with every attribute and client attribute saved,
   identity matrices and drawing confined to it. */
static void begin_tile(GLfloat red = 0, GLfloat green = 0, GLfloat blue = 0)
{
    tile.index++;
    tile.x = tile.index % COLUMNS * TILE;
    tile.y = tile.index / COLUMNS * TILE;
    tile.cx = tile.x + TILE / 2;
    tile.cy = tile.y + TILE / 2;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glViewport(tile.x, tile.y, TILE, TILE);
    glScissor(tile.x, tile.y, TILE, TILE);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(red, green, blue, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

/* The tile's fact, its colour read before the attributes are given back. */
static void end_tile(const char *name, const char *colour)
{
    fact("%s: %s", name, colour);
    const char *error = gl_error();
    if (strcmp(error, "none"))
        fact("%s: %s", name, error);
    glPopClientAttrib();
    glPopAttrib();
}

static const char *centre()
{
    return pixel_at(tile.cx, tile.cy);
}

/* The centre's colour, each channel rounded to the nearest multiple of 17. */
static const char *rounded_centre()
{
    unsigned char pixel[4] = {1, 2, 3, 4};
    glReadPixels(tile.cx, tile.cy, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    for (int i = 0; i < 3; ++i)
        pixel[i] = (unsigned char)((pixel[i] + 8) / 17 * 17);
    return pixel_in(pixel, 1, 0, 0);
}

static void fill_tile()
{
    glRectf(-1, -1, 1, 1);
}

static void textured_square()
{
    static const GLfloat corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    glBegin(GL_QUADS);
    for (const auto &corner : corners) {
        glTexCoord2f(corner[0], corner[1]);
        glVertex2f(corner[0] * 2 - 1, corner[1] * 2 - 1);
    }
    glEnd();
}

static const GLubyte BLACK[TILE * TILE * 4] = {};

/* A texture of width x height texels, bound and enabled, sampled without filtering. */
static GLuint make_texture(int width, int height, GLenum format, const GLubyte *texels)
{
    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, format, GL_UNSIGNED_BYTE, texels);
    glEnable(GL_TEXTURE_2D);
    return texture;
}

/* The square drawn by list 2 in the colour that list 1 takes from list 0, called through
   glCallLists from a list base; list 3 is only compiled. */
static void display_lists()
{
    begin_tile();
    GLfloat colour[3] = {0.2f, 0.8f, 0.4f};
    GLuint base = glGenLists(4);
    glNewList(base, GL_COMPILE);
    glColor3fv(colour);
    glEndList();
    glNewList(base + 1, GL_COMPILE);
    glCallList(base);
    glEndList();
    glNewList(base + 2, GL_COMPILE);
    fill_tile();
    glEndList();
    /* A list keeps the values that it was compiled with. */
    colour[0] = 1;
    static const GLubyte names[] = {1, 2};
    glListBase(base);
    glCallLists(2, GL_UNSIGNED_BYTE, names);
    glNewList(base + 3, GL_COMPILE);
    glColor3f(1, 0, 0);
    fill_tile();
    glEndList();
    glDeleteLists(base, 4);
    end_tile("display lists, nested, through glCallLists and glListBase", centre());
}

/* A white directional light at N.L = 0.6 on a square facing the viewer, with the default
   global ambient light of 0.2. */
static void lit(bool colour_material)
{
    begin_tile();
    static const GLfloat direction[4] = {0, 0.8f, 0.6f, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    if (colour_material) {
        /* 0.8 of the colour: (0.8, 0.2, 0.4). */
        glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        glColor3f(1, 0.25f, 0.5f);
    } else {
        /* 0.2 of the ambient and 0.6 of the diffuse reflectance: (0.8, 0.2, 0.6). */
        static const GLfloat ambient[4] = {1, 1, 0, 1}, diffuse[4] = {1, 0, 1, 1};
        glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
        glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    }
    glNormal3f(0, 0, 1);
    fill_tile();
    end_tile(colour_material ? "lighting, glColorMaterial" : "lighting, a light and a material",
             rounded_centre());
}

/* Fog 0.4 deep between 0 and 1: 0.6 of red and 0.4 of the blue fog. The square is small in eye
   space, so that a fog by radial distance finds the same depth as one by the eye's z. */
static void fogged()
{
    begin_tile();
    const GLfloat half = 0.05f;
    glMatrixMode(GL_PROJECTION);
    glOrtho(-half, half, -half, half, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(0, 0, -0.4f);
    static const GLfloat blue[4] = {0, 0, 1, 1};
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, 0);
    glFogf(GL_FOG_END, 1);
    glFogfv(GL_FOG_COLOR, blue);
    glEnable(GL_FOG);
    glColor3f(1, 0, 0);
    glRectf(-half, -half, half, half);
    end_tile("linear fog", rounded_centre());
}

static void alpha_tested()
{
    begin_tile();
    glAlphaFunc(GL_GREATER, 0.4f);
    glEnable(GL_ALPHA_TEST);
    glColor4f(0.2f, 0.8f, 0.4f, 0.6f);
    fill_tile();
    glColor4f(1, 0, 0, 0.2f);
    fill_tile();
    end_tile("alpha test GL_GREATER 0.4, alpha 0.6 then 0.2 drawn", centre());
}

static void blended()
{
    static const struct {
        const char *name;
        GLfloat background[3];
        GLenum source, destination;
        GLfloat colour[4];
    } CASES[] = {
        {"blending GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA", {0, 1, 0}, GL_SRC_ALPHA,
         GL_ONE_MINUS_SRC_ALPHA, {1, 0, 0, 0.6f}},
        {"blending GL_ONE, GL_ONE", {0.2f, 0.4f, 0}, GL_ONE, GL_ONE, {0.4f, 0.2f, 0.6f, 1}},
    };
    for (const auto &blend : CASES) {
        begin_tile(blend.background[0], blend.background[1], blend.background[2]);
        glBlendFunc(blend.source, blend.destination);
        glEnable(GL_BLEND);
        glColor4fv(blend.colour);
        fill_tile();
        end_tile(blend.name, rounded_centre());
    }
}

/* A near red square, then a far blue one. */
static void depth_tested()
{
    static const struct {
        const char *name;
        GLboolean near_writes;
    } CASES[] = {
        {"depth test GL_LESS, a far square after a near one", GL_TRUE},
        {"depth test GL_LESS, the near square drawn under glDepthMask(GL_FALSE)", GL_FALSE},
    };
    for (const auto &test : CASES) {
        begin_tile();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(test.near_writes);
        glColor3f(0.8f, 0.2f, 0.2f);
        glTranslatef(0, 0, -0.5f);
        fill_tile();
        glDepthMask(GL_TRUE);
        glColor3f(0.2f, 0.2f, 0.8f);
        glTranslatef(0, 0, 1);
        fill_tile();
        end_tile(test.name, centre());
    }
}

/* A stencil mask over the middle, then a square drawn through it. */
static void stencilled()
{
    static const struct {
        const char *name;
        GLenum function;
    } CASES[] = {
        {"stencil, drawn where the mask is set", GL_EQUAL},
        {"stencil, drawn where the mask is not set", GL_NOTEQUAL},
    };
    for (const auto &test : CASES) {
        begin_tile();
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glRectf(-0.6f, -0.6f, 0.6f, 0.6f);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilFunc(test.function, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glColor3f(0.6f, 1, 0.2f);
        fill_tile();
        end_tile(test.name, centre());
    }
}

/* A texel of (1, 1, 0) and alpha 0.6, given in BGRA order, under each environment, with an
   environment colour of (0.2, 0.4, 0.6) and alpha 0.4; each case's fragment colour makes every
   product a step of 0.2 (the result in its comment). Unlisted combiner settings keep their
   defaults: source 0 the texture, operands 0 and 1 the colour, operand 2 the alpha. */
static void texture_environments()
{
    static constexpr GLint MODE = GL_TEXTURE_ENV_MODE;
    static const struct {
        const char *name;
        GLfloat fragment[3];
        GLint settings[5][2];
    } CASES[] = {
        {"texture environment GL_MODULATE", {0.6f, 0.4f, 1}, {{MODE, GL_MODULATE}}}, /* .6 .4 0 */
        {"texture environment GL_REPLACE", {0.6f, 0.4f, 1}, {{MODE, GL_REPLACE}}},   /* 1 1 0 */
        {"texture environment GL_DECAL", {0, 0, 1}, {{MODE, GL_DECAL}}},             /* .6 .6 .4 */
        {"texture environment GL_BLEND", {0, 0, 0.8f}, {{MODE, GL_BLEND}}},          /* .2 .4 .8 */
        {"texture environment GL_ADD", {0, 0, 0.6f}, {{MODE, GL_ADD}}},              /* 1 1 .6 */
        /* .4 1 .6 */
        {"texture environment GL_COMBINE_ARB, GL_INTERPOLATE_ARB of the texture and the colour by "
         "the constant alpha",
         {0, 1, 1},
         {{MODE, GL_COMBINE_ARB},
          {GL_COMBINE_RGB_ARB, GL_INTERPOLATE_ARB},
          {GL_SOURCE1_RGB_ARB, GL_PRIMARY_COLOR_ARB},
          {GL_SOURCE2_RGB_ARB, GL_CONSTANT_ARB},
          {GL_OPERAND2_RGB_ARB, GL_SRC_ALPHA}}},
        /* .4 .8 1 */
        {"texture environment GL_COMBINE_ARB, GL_ADD of 1 - texture and the colour, scaled by 2",
         {0.2f, 0.4f, 0},
         {{MODE, GL_COMBINE_ARB},
          {GL_COMBINE_RGB_ARB, GL_ADD},
          {GL_OPERAND0_RGB_ARB, GL_ONE_MINUS_SRC_COLOR},
          {GL_SOURCE1_RGB_ARB, GL_PRIMARY_COLOR_ARB},
          {GL_RGB_SCALE_ARB, 2}}},
    };
    static const GLubyte texel[4] = {0, 255, 255, 153};
    static const GLfloat environment[4] = {0.2f, 0.4f, 0.6f, 0.4f};
    for (const auto &test : CASES) {
        begin_tile();
        GLuint texture = make_texture(1, 1, GL_BGRA_EXT, texel);
        glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, environment);
        for (const auto &setting : test.settings)
            if (setting[0])
                glTexEnvi(GL_TEXTURE_ENV, (GLenum)setting[0], setting[1]);
        glColor3fv(test.fragment);
        textured_square();
        glDeleteTextures(1, &texture);
        end_tile(test.name, rounded_centre());
    }
}

/* Unit 0 modulates white by its second texel (0.6, 0.2, 0), unit 1 adds its first (0, 0.4,
   0.2): each unit's coordinates pick its texel, and the other texels are white. */
static void multitextured()
{
    begin_tile();
    static const GLubyte first[] = {255, 255, 255, 255, 153, 51, 0, 255};
    static const GLubyte second[] = {0, 102, 51, 255, 255, 255, 255, 255};
    GLuint textures[2];
    ext.ActiveTextureARB(GL_TEXTURE0_ARB);
    textures[0] = make_texture(2, 1, GL_RGBA, first);
    ext.ActiveTextureARB(GL_TEXTURE1_ARB);
    textures[1] = make_texture(2, 1, GL_RGBA, second);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD);
    glColor3f(1, 1, 1);
    ext.MultiTexCoord2fARB(GL_TEXTURE0_ARB, 0.75f, 0.5f);
    ext.MultiTexCoord2fARB(GL_TEXTURE1_ARB, 0.25f, 0.5f);
    fill_tile();
    ext.ActiveTextureARB(GL_TEXTURE0_ARB);
    glDeleteTextures(2, textures);
    end_tile("multitexture, GL_MODULATE on unit 0 and GL_ADD on unit 1", rounded_centre());
}

/* s = z + 0.875 in the square's own coordinates picks the fourth texel (yellow); the eye's z,
   0.5 further, would pick the second, and no generation at all the first. */
static void texture_generated()
{
    begin_tile();
    static const GLubyte texels[] = {255, 0,   0,   255, 0,   255, 0, 255,
                                     0,   0,   255, 255, 255, 255, 0, 255};
    static const GLfloat plane[4] = {0, 0, 1, 0.875f};
    GLuint texture = make_texture(4, 1, GL_RGBA, texels);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGenfv(GL_S, GL_OBJECT_PLANE, plane);
    glEnable(GL_TEXTURE_GEN_S);
    glTexCoord2f(0, 0);
    glTranslatef(0, 0, -0.5f);
    fill_tile();
    glDeleteTextures(1, &texture);
    end_tile("texture generation GL_OBJECT_LINEAR", centre());
}

/* Two squares over the whole tile in one interleaved array: the first orange, the second
   sky blue. */
static void client_arrays()
{
    static const struct vertex {
        GLfloat x, y;
        GLubyte colour[4];
    } VERTICES[8] = {
        {-1, -1, {255, 153, 0, 255}}, {1, -1, {255, 153, 0, 255}},
        {1, 1, {255, 153, 0, 255}},   {-1, 1, {255, 153, 0, 255}},
        {-1, -1, {0, 153, 255, 255}}, {1, -1, {0, 153, 255, 255}},
        {1, 1, {0, 153, 255, 255}},   {-1, 1, {0, 153, 255, 255}},
    };
    static const GLubyte second_square[6] = {4, 5, 6, 4, 6, 7};
    for (int elements = 0; elements < 2; ++elements) {
        begin_tile();
        glVertexPointer(2, GL_FLOAT, sizeof(vertex), &VERTICES[0].x);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(vertex), VERTICES[0].colour);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        if (elements)
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_BYTE, second_square);
        else
            glDrawArrays(GL_QUADS, 0, 4);
        end_tile(elements ? "glDrawElements(GL_TRIANGLES) of the second square"
                          : "glDrawArrays(GL_QUADS) of the first square",
                 centre());
    }
}

/* Each list of vertices puts the centre inside the last primitive that its mode makes of it,
   away from its edges; most other modes would leave the centre out. The 16-pixel point and
   lines have their middle 6 pixels below the centre (the point left of it too): they reach 2
   pixels past it at the frame's scale, and stop short of it drawn three quarters that size. */
static void primitives()
{
    static constexpr GLfloat M = -6.0f / (TILE / 2);
    static const struct {
        const char *name;
        GLenum mode;
        int count;
        GLfloat vertices[8][2];
    } CASES[] = {
        {"GL_POINTS", GL_POINTS, 1, {{M, M}}},
        {"GL_LINES", GL_LINES, 4, {{-0.8f, -0.6f}, {0.8f, -0.6f}, {-0.8f, M}, {0.8f, M}}},
        {"GL_LINE_STRIP", GL_LINE_STRIP, 3, {{-0.8f, 0.8f}, {-0.8f, M}, {0.8f, M}}},
        {"GL_LINE_LOOP (its closing line)", GL_LINE_LOOP, 4,
         {{0.8f, M}, {0.8f, 0.8f}, {-0.8f, 0.8f}, {-0.8f, M}}},
        {"GL_TRIANGLES", GL_TRIANGLES, 6,
         {{-1, -1}, {1, -1}, {-1, -0.8f}, {-1, -1}, {3, -1}, {-1, 3}}},
        {"GL_TRIANGLE_STRIP", GL_TRIANGLE_STRIP, 4, {{-1, -1}, {1, -1}, {-1, -0.8f}, {-1, 9}}},
        {"GL_TRIANGLE_FAN", GL_TRIANGLE_FAN, 4, {{-1, -1}, {3, -1}, {3, -0.9f}, {-1, 3}}},
        {"GL_QUADS", GL_QUADS, 8,
         {{-1, -1}, {1, -1}, {1, -0.8f}, {-1, -0.8f}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
        {"GL_QUAD_STRIP", GL_QUAD_STRIP, 6,
         {{-1, -1}, {1, -1}, {-1, -0.8f}, {1, -0.8f}, {-1, 1}, {1, 1}}},
        {"GL_POLYGON", GL_POLYGON, 5, {{-1, -1}, {1, -1}, {1, 1}, {0, 1.5f}, {-1, 1}}},
    };
    for (const auto &primitive : CASES) {
        begin_tile();
        glPointSize(16);
        glLineWidth(16);
        glColor3f(0.2f, 0.6f, 1);
        glBegin(primitive.mode);
        for (int i = 0; i < primitive.count; ++i)
            glVertex2fv(primitive.vertices[i]);
        glEnd();
        end_tile(primitive.name, centre());
    }
}

/* One red, green and blue triangle over the tile: a triangle takes its last vertex's colour, a
   polygon its first's. */
static void flat_shaded()
{
    static const GLfloat corners[3][2] = {{-1, -1}, {3, -1}, {-1, 3}};
    static const GLubyte colours[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    static const GLenum MODES[] = {GL_TRIANGLES, GL_POLYGON};
    for (GLenum mode : MODES) {
        begin_tile();
        glShadeModel(GL_FLAT);
        glBegin(mode);
        for (int i = 0; i < 3; ++i) {
            glColor3ubv(colours[i]);
            glVertex2fv(corners[i]);
        }
        glEnd();
        end_tile(mode == GL_POLYGON ? "flat shading, GL_POLYGON" : "flat shading, GL_TRIANGLES",
                 centre());
    }
}

/* A front-facing square, then a back-facing one over it. */
static void culled()
{
    begin_tile();
    glEnable(GL_CULL_FACE);
    glColor3f(0.4f, 0.8f, 1);
    glRectf(-1, -1, 1, 1);
    glColor3f(1, 0, 0);
    glRectf(1, -1, -1, 1);
    end_tile("back faces culled", centre());
}

static void clipped()
{
    static const struct {
        const char *name;
        GLdouble plane[4];
    } CASES[] = {
        {"user clip plane keeping x <= 0.6", {-1, 0, 0, 0.6}},
        {"user clip plane keeping x >= 0.6", {1, 0, 0, -0.6}},
    };
    for (const auto &test : CASES) {
        begin_tile();
        glClipPlane(GL_CLIP_PLANE0, test.plane);
        glEnable(GL_CLIP_PLANE0);
        glColor3f(1, 0.4f, 0);
        fill_tile();
        end_tile(test.name, centre());
    }
}

/* Pixel rectangles from 8 pixels into the tile (-0.75), 48 pixels square. */
static void pixel_paths()
{
    begin_tile();
    static GLubyte image[48 * 48 * 3];
    for (int i = 0; i < 48 * 48 * 3; i += 3) {
        image[i] = 51;
        image[i + 1] = 102;
        image[i + 2] = 204;
    }
    glRasterPos2f(-0.75f, -0.75f);
    glDrawPixels(48, 48, GL_RGB, GL_UNSIGNED_BYTE, image);
    end_tile("glDrawPixels", centre());

    begin_tile();
    /* Rows of 6 bytes, each taking 8 at the unpack alignment of 4. */
    static GLubyte bits[48 * 8];
    memset(bits, 0xFF, sizeof bits);
    glColor3f(0.8f, 0.2f, 0.6f);
    glRasterPos2f(-0.75f, -0.75f);
    /* The bitmap takes the colour current at glRasterPos. */
    glColor3f(0, 1, 0);
    glBitmap(48, 48, 0, 0, 0, 0, bits);
    end_tile("glBitmap in the raster colour", centre());

    /* The tile's left 24 pixels, copied to the right from 8 pixels short of the centre and 8
       into the tile. */
    begin_tile();
    glColor3f(0.4f, 0.8f, 0.2f);
    glRectf(-1, -1, -0.25f, 1);
    glRasterPos2f(-0.25f, -0.75f);
    glCopyPixels(tile.x + 2, tile.y + 8, 22, 48, GL_COLOR);
    end_tile("glCopyPixels", centre());
}

/* What is drawn between a push and its pop lands outside the tile, and a pop that failed would
   leave the square there or a hundredth of its size. */
static void matrix_stack()
{
    begin_tile();
    glColor3f(1, 0.8f, 0.2f);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glScalef(0.01f, 0.01f, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(400, 0, 0);
    fill_tile();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    fill_tile();
    end_tile("glPushMatrix and glPopMatrix", centre());
}

/* A colour, an enable, the viewport and the scissor box changed after a push and restored by
   its pop: any one left changed would hide the square or paint it red. */
static void attribute_stack()
{
    begin_tile();
    glColor3f(0.4f, 0.2f, 0.8f);
    glAlphaFunc(GL_NEVER, 0);
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_VIEWPORT_BIT | GL_SCISSOR_BIT);
    glColor3f(1, 0, 0);
    glEnable(GL_ALPHA_TEST);
    glViewport(0, 0, 16, 16);
    glScissor(0, 0, 16, 16);
    glPopAttrib();
    GLint viewport[4] = {-1, -1, -1, -1}, scissor[4] = {-1, -1, -1, -1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    fact("glPopAttrib, then GL_VIEWPORT and GL_SCISSOR_BOX (the tile's %d %d 64 64): "
         "%d %d %d %d; %d %d %d %d",
         tile.x, tile.y, viewport[0], viewport[1], viewport[2], viewport[3], scissor[0],
         scissor[1], scissor[2], scissor[3]);
    fill_tile();
    end_tile("glPushAttrib and glPopAttrib", centre());
}

/* The tile's middle copied into the middle of a black texture, the tile cleared, and the
   texture drawn back over it. */
static void copied_to_texture()
{
    begin_tile(0.8f, 0.4f, 0.2f);
    GLuint texture = make_texture(TILE, TILE, GL_RGBA, BLACK);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 16, 16, tile.x + 16, tile.y + 16, 32, 32);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    textured_square();
    glDeleteTextures(1, &texture);
    end_tile("glCopyTexSubImage2D of the frame, drawn back", centre());
}

/* Draws into a new 64x64 texture through a framebuffer object, at the texture's own size: the
   left half orange, the right half cleared blue; then binds framebuffer 0 again. The texture
   stays bound and enabled; returns the framebuffer object's status. */
static GLenum render_to_texture(GLuint *texture, GLuint *framebuffer)
{
    *texture = make_texture(TILE, TILE, GL_RGBA, BLACK);
    ext.GenFramebuffersEXT(1, framebuffer);
    ext.BindFramebufferEXT(GL_FRAMEBUFFER_EXT, *framebuffer);
    ext.FramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D,
                                *texture, 0);
    GLenum status = ext.CheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_TEXTURE_2D);
    glViewport(0, 0, TILE, TILE);
    glClearColor(0.2f, 0.4f, 0.8f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 0.6f, 0);
    glRectf(-1, -1, 0, 1);
    ext.BindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    glEnable(GL_TEXTURE_2D);
    return status;
}

static void rendered_to_texture()
{
    begin_tile();
    GLuint texture, framebuffer;
    GLenum status = render_to_texture(&texture, &framebuffer);
    fact("render to texture, glCheckFramebufferStatusEXT: 0x%X", status);
    GLint bound = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &bound);
    fact("render to texture, GL_FRAMEBUFFER_BINDING_EXT after binding 0: %d", bound);
    glViewport(tile.x, tile.y, TILE, TILE);
    glEnable(GL_SCISSOR_TEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    textured_square();
    ext.DeleteFramebuffersEXT(1, &framebuffer);
    glDeleteTextures(1, &texture);
    char halves[64];
    snprintf(halves, sizeof halves, "left half %s, right half %s",
             pixel_at(tile.x + TILE / 4, tile.cy), pixel_at(tile.x + TILE * 3 / 4, tile.cy));
    end_tile("render to texture, drawn back", halves);

    /* The frame's tile, purple, and not the texture's colours. */
    begin_tile(0.6f, 0.2f, 0.8f);
    render_to_texture(&texture, &framebuffer);
    const char *colour = centre();
    ext.DeleteFramebuffersEXT(1, &framebuffer);
    glDeleteTextures(1, &texture);
    end_tile("glReadPixels right after rendering to a texture and binding 0", colour);
}

static void attach_shader(GLuint program, GLenum type, const GLchar *source)
{
    GLuint shader = ext.CreateShader(type);
    ext.ShaderSource(shader, 1, &source, NULL);
    ext.CompileShader(shader);
    ext.AttachShader(program, shader);
}

/* Half the vertex colour (1, 0.2, 0.6) and half the tint (0.2, 0.6, 1): (0.6, 0.4, 0.8). */
static void shaded()
{
    begin_tile();
    GLuint program = ext.CreateProgram();
    attach_shader(program, GL_VERTEX_SHADER,
                  "#version 110\n"
                  "void main() { gl_FrontColor = gl_Color; gl_Position = ftransform(); }\n");
    attach_shader(program, GL_FRAGMENT_SHADER,
                  "#version 110\n"
                  "uniform vec4 tint;\n"
                  "void main() { gl_FragColor = mix(gl_Color, tint, 0.5); }\n");
    ext.LinkProgram(program);
    GLint linked = 0;
    ext.GetProgramiv(program, GL_LINK_STATUS, &linked);
    fact("GLSL 1.10 program linked: %d", linked);
    ext.UseProgram(program);
    ext.Uniform4f(ext.GetUniformLocation(program, "tint"), 0.2f, 0.6f, 1, 1);
    glColor3f(1, 0.2f, 0.6f);
    fill_tile();
    ext.UseProgram(0);
    end_tile("GLSL, gl_Color mixed with a uniform", rounded_centre());
}

/* Says whether a feature's entry points are all there: its tiles are drawn only then. */
static bool found(const char *feature, bool all)
{
    fact("wglGetProcAddress of the %s calls: %s", feature, all ? "found" : "not found");
    return all;
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    open_display(WIDTH, HEIGHT, QEV_FULLSCREEN);
    fetch_entry_points();
    display_lists();
    lit(false);
    lit(true);
    fogged();
    alpha_tested();
    blended();
    depth_tested();
    stencilled();
    texture_environments();
    if (found("multitexture", ext.ActiveTextureARB && ext.MultiTexCoord2fARB))
        multitextured();
    texture_generated();
    client_arrays();
    primitives();
    flat_shaded();
    culled();
    clipped();
    pixel_paths();
    matrix_stack();
    attribute_stack();
    copied_to_texture();
    if (found("framebuffer object", ext.GenFramebuffersEXT && ext.DeleteFramebuffersEXT &&
                                        ext.BindFramebufferEXT && ext.FramebufferTexture2DEXT &&
                                        ext.CheckFramebufferStatusEXT))
        rendered_to_texture();
    if (found("GLSL", ext.CreateShader && ext.ShaderSource && ext.CompileShader &&
                          ext.CreateProgram && ext.AttachShader && ext.LinkProgram &&
                          ext.GetProgramiv && ext.UseProgram && ext.GetUniformLocation &&
                          ext.Uniform4f))
        shaded();
    qev_present();
    qev_close();
    fact("end");
    return 0;
}
