/* The program's frame on a drawing buffer of another size, as OpenGL gets it: recorded_gl.cpp
   stands in for OpenGL's calls of window pixels and for the back end. */
#include <windows.h>

#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <limits.h>

#include "drawing.h"
#include "recorded_gl.h"

namespace {

class Drawing : public testing::Test {
protected:
    void TearDown() override { drawing::select(nullptr); }

    void start(int frame_width, int frame_height, int width, int height)
    {
        drawing::start(context, nullptr, 0, frame_width, frame_height, width, height);
    }

    drawing::frame_drawing context = {};
};

TEST_F(Drawing, ANewContextHasTheWholeFrameAtTheDrawingSize)
{
    start(640, 480, 1280, 960);
    EXPECT_EQ(viewport, (box{0, 0, 1280, 960}));
    EXPECT_EQ(scissor, (box{0, 0, 1280, 960}));
}

TEST_F(Drawing, TheProgramsBoxesAreScaledEdgeByEdgeAndRoundedDown)
{
    start(640, 480, 1440, 1080);
    const struct {
        box frame, drawn;
    } cases[] = {
        {{0, 0, 640, 480}, {0, 0, 1440, 1080}},
        {{10, 20, 100, 50}, {22, 45, 225, 112}},
        {{1, 1, 3, 1}, {2, 2, 7, 2}},         /* 2.25 to 9: the edges are scaled, not the size */
        {{-1, -1, 2, 2}, {-3, -3, 5, 5}},     /* -2.25 goes down to -3 */
        {{-128, -64, 0, 0}, {-288, -144, 0, 0}}, /* exact: -288 stays, not -289 */
        {{320, 0, 320, 480}, {720, 0, 720, 1080}},
        {{10, 20, 0, 0}, {22, 45, 0, 0}},     /* an empty box is still placed */
    };
    for (const auto &c : cases) {
        glViewport(c.frame[0], c.frame[1], c.frame[2], c.frame[3]);
        glScissor(c.frame[0], c.frame[1], c.frame[2], c.frame[3]);
        EXPECT_EQ(viewport, c.drawn) << c.frame[0] << "," << c.frame[1];
        EXPECT_EQ(scissor, c.drawn) << c.frame[0] << "," << c.frame[1];
    }
}

TEST_F(Drawing, BoxesThatMeetInTheFrameMeetInTheDrawing)
{
    start(640, 480, 1000, 750);
    for (int split = 1; split < 640; ++split) {
        glScissor(0, 0, split, 480);
        box left = scissor;
        glScissor(split, 0, 640 - split, 480);
        ASSERT_EQ(left[0] + left[2], scissor[0]) << "split at " << split;
        ASSERT_EQ(scissor[0] + scissor[2], 1000) << "split at " << split;
    }
}

TEST_F(Drawing, BoxesBeyondOpenGLsIntegersStayWithinThem)
{
    start(640, 480, 1280, 960);
    glScissor(0, 0, INT_MAX, INT_MAX);
    EXPECT_EQ(scissor, (box{0, 0, INT_MAX, INT_MAX}));
    glScissor(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(scissor, (box{INT_MIN, INT_MIN, INT_MAX - 1, INT_MAX - 1}));
    glViewport(INT_MAX, 0, INT_MAX, 1);
    EXPECT_EQ(viewport, (box{INT_MAX, 0, 0, 2}));
}

TEST_F(Drawing, AFrameOfNoPixelsIsDrawnAsOne)
{
    start(0, 0, 640, 480);
    glViewport(0, 0, 1, 1);
    EXPECT_EQ(viewport, (box{0, 0, 640, 480}));
}

TEST_F(Drawing, AResizeGivesTheProgramsBoxesAgain)
{
    start(640, 480, 640, 480);
    glViewport(10, 20, 100, 50);
    glScissor(0, 0, 320, 240);
    EXPECT_EQ(viewport, (box{10, 20, 100, 50})) << "the frame's own size: unchanged";
    drawing::resize(1280, 960);
    EXPECT_EQ(viewport, (box{20, 40, 200, 100}));
    EXPECT_EQ(scissor, (box{0, 0, 640, 480}));
}

TEST_F(Drawing, NegativeSizesReachOpenGLUnchanged)
{
    start(640, 480, 1280, 960);
    glViewport(5, 5, -1, 10);
    EXPECT_EQ(viewport, (box{5, 5, -1, 10}));
    drawing::resize(1280, 960);
    EXPECT_EQ(viewport, (box{0, 0, 1280, 960})) << "the refused box was not kept";
}

TEST_F(Drawing, EachContextKeepsItsOwnScale)
{
    drawing::frame_drawing other = {};
    start(640, 480, 1280, 960);
    drawing::start(other, nullptr, 0, 320, 240, 320, 240);
    glViewport(10, 10, 100, 100);
    EXPECT_EQ(viewport, (box{10, 10, 100, 100}));
    drawing::select(&context);
    glViewport(10, 10, 100, 100);
    EXPECT_EQ(viewport, (box{20, 20, 200, 200}));
    drawing::select(&other);
    GLint kept[4];
    glGetIntegerv(GL_VIEWPORT, kept);
    EXPECT_EQ((box{kept[0], kept[1], kept[2], kept[3]}), (box{10, 10, 100, 100}));
}

TEST_F(Drawing, TheProgramsBoxesComeBackAsItSetThem)
{
    start(640, 480, 1000, 750);
    glViewport(10, 20, 300, 200);
    glScissor(1, 2, 3, 4);
    GLint integers[4];
    GLfloat floats[4];
    GLdouble doubles[4];
    GLboolean booleans[4];
    glGetIntegerv(GL_VIEWPORT, integers);
    glGetFloatv(GL_SCISSOR_BOX, floats);
    glGetDoublev(GL_VIEWPORT, doubles);
    glGetBooleanv(GL_SCISSOR_BOX, booleans);
    EXPECT_EQ((box{integers[0], integers[1], integers[2], integers[3]}), (box{10, 20, 300, 200}));
    EXPECT_EQ((box{(int)floats[0], (int)floats[1], (int)floats[2], (int)floats[3]}), (box{1, 2, 3, 4}));
    EXPECT_EQ((box{(int)doubles[0], (int)doubles[1], (int)doubles[2], (int)doubles[3]}),
              (box{10, 20, 300, 200}));
    for (GLboolean value : booleans)
        EXPECT_EQ(value, GL_TRUE);

    GLint other = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, &other);
    EXPECT_EQ(other, DRIVER_VALUE) << "other names are OpenGL's";
    drawing::select(nullptr);
    glGetIntegerv(GL_VIEWPORT, integers);
    EXPECT_EQ(integers[0], DRIVER_VALUE) << "with no context current, OpenGL answers";
}

TEST_F(Drawing, APopGivesBackThePushedBoxesItHolds)
{
    start(640, 480, 1280, 960);
    glViewport(10, 10, 100, 100);
    glPushAttrib(GL_VIEWPORT_BIT);
    glViewport(0, 0, 64, 64);
    glScissor(5, 6, 7, 8);
    glPopAttrib();
    GLint kept[4];
    glGetIntegerv(GL_VIEWPORT, kept);
    EXPECT_EQ((box{kept[0], kept[1], kept[2], kept[3]}), (box{10, 10, 100, 100}));
    EXPECT_EQ(viewport, (box{20, 20, 200, 200}));
    glGetIntegerv(GL_SCISSOR_BOX, kept);
    EXPECT_EQ((box{kept[0], kept[1], kept[2], kept[3]}), (box{5, 6, 7, 8})) << "not pushed";

    /* The third push is refused, so the pops give back the second and the first. */
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glScissor(1, 1, 1, 1);
    glPushAttrib(GL_SCISSOR_BIT);
    glScissor(2, 2, 2, 2);
    glPushAttrib(GL_SCISSOR_BIT);
    glScissor(3, 3, 3, 3);
    glPopAttrib();
    EXPECT_EQ(scissor, (box{2, 2, 2, 2}));
    glPopAttrib();
    EXPECT_EQ(scissor, (box{10, 12, 14, 16}));
    glPopAttrib();
    EXPECT_EQ(scissor, (box{10, 12, 14, 16})) << "a pop of an empty stack";
}

TEST_F(Drawing, PointsAndLinesAreDrawnAtTheSmallerScale)
{
    const struct {
        int width, height;
        float given, drawn;
    } cases[] = {
        {640, 480, 16, 16},
        {1280, 960, 16, 32},
        {1000, 750, 16, 25},
        {960, 720, 0.5f, 0.75f},
        {1280, 1440, 3, 6},  /* 2 across, 3 down */
        {1920, 960, 3, 6},   /* 3 across, 2 down */
        {320, 240, 3, 1.5f}, /* drawn smaller */
    };
    for (const auto &c : cases) {
        start(640, 480, c.width, c.height);
        glPointSize(c.given);
        glLineWidth(c.given * 2);
        EXPECT_EQ(point_size, c.drawn) << c.width << "x" << c.height;
        EXPECT_EQ(line_width, c.drawn * 2) << c.width << "x" << c.height;
    }
}

TEST_F(Drawing, ThePixelZoomIsScaledOnEachAxis)
{
    start(640, 480, 1280, 1440);
    glPixelZoom(1, -1);
    EXPECT_EQ(zoom, (std::array<float, 2>{2, -3}));
    glPixelZoom(0.5f, 0);
    EXPECT_EQ(zoom, (std::array<float, 2>{1, 0}));
}

TEST_F(Drawing, ANewContextsSizesAreOneFramePixel)
{
    start(640, 480, 1280, 960);
    EXPECT_EQ(point_size, 2);
    EXPECT_EQ(line_width, 2);
    EXPECT_EQ(zoom, (std::array<float, 2>{2, 2}));
}

TEST_F(Drawing, TheProgramsSizesComeBackAsItSetThem)
{
    start(640, 480, 1000, 750);
    glPointSize(2.5f);
    glLineWidth(3);
    glPixelZoom(1.25f, -2);
    const struct {
        GLenum name;
        float value;
        GLint integer;
    } cases[] = {
        {GL_POINT_SIZE, 2.5f, 3}, /* rounded to the nearest, as OpenGL gives a float */
        {GL_LINE_WIDTH, 3, 3},
        {GL_ZOOM_X, 1.25f, 1},
        {GL_ZOOM_Y, -2, -2},
    };
    for (const auto &c : cases) {
        GLint integer = 0;
        GLfloat real = 0;
        GLdouble precise = 0;
        GLboolean boolean = GL_FALSE;
        glGetIntegerv(c.name, &integer);
        glGetFloatv(c.name, &real);
        glGetDoublev(c.name, &precise);
        glGetBooleanv(c.name, &boolean);
        EXPECT_EQ(integer, c.integer) << c.name;
        EXPECT_EQ(real, c.value) << c.name;
        EXPECT_EQ(precise, c.value) << c.name;
        EXPECT_EQ(boolean, GL_TRUE) << c.name;
    }
}

TEST_F(Drawing, SizesOfNoWidthReachOpenGLUnchangedAndAreNotKept)
{
    start(640, 480, 1280, 960);
    glPointSize(4);
    glLineWidth(5);
    glPointSize(0);
    glLineWidth(-1);
    EXPECT_EQ(point_size, 0);
    EXPECT_EQ(line_width, -1);
    GLfloat kept[2];
    glGetFloatv(GL_POINT_SIZE, &kept[0]);
    glGetFloatv(GL_LINE_WIDTH, &kept[1]);
    EXPECT_EQ(kept[0], 4);
    EXPECT_EQ(kept[1], 5);
}

TEST_F(Drawing, AResizeGivesTheProgramsSizesAgain)
{
    start(640, 480, 640, 480);
    glPointSize(16);
    glLineWidth(4);
    glPixelZoom(1, 2);
    drawing::resize(1280, 960);
    EXPECT_EQ(point_size, 32);
    EXPECT_EQ(line_width, 8);
    EXPECT_EQ(zoom, (std::array<float, 2>{2, 4}));
    drawing::resize(960, 720);
    EXPECT_EQ(point_size, 24);
    EXPECT_EQ(zoom, (std::array<float, 2>{1.5f, 3}));
}

TEST_F(Drawing, APopGivesBackThePushedSizesItHolds)
{
    start(640, 480, 1280, 960);
    glPointSize(3);
    glLineWidth(4);
    glPixelZoom(1, 1);
    glPushAttrib(GL_POINT_BIT | GL_PIXEL_MODE_BIT);
    glPointSize(7);
    glLineWidth(9);
    glPixelZoom(3, 3);
    glPopAttrib();
    EXPECT_EQ(point_size, 6);
    EXPECT_EQ(zoom, (std::array<float, 2>{2, 2}));
    GLfloat kept;
    glGetFloatv(GL_LINE_WIDTH, &kept);
    EXPECT_EQ(kept, 9) << "not pushed";
    glPushAttrib(GL_LINE_BIT);
    glLineWidth(1);
    drawing::resize(640, 480);
    glPopAttrib();
    EXPECT_EQ(line_width, 9) << "given at the scale of the pop";
}

/* A bitmap's bits as glBitmap reads them, rows from the lowest, each padded to `alignment`. */
std::vector<GLubyte> bits_of(const std::vector<std::string> &rows, int alignment)
{
    size_t stride = (rows[0].size() + 7) / 8;
    stride = (stride + alignment - 1) / alignment * alignment;
    std::vector<GLubyte> bits(stride * rows.size(), 0xA5); /* padding that must not show */
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) {
            GLubyte &byte = bits[y * stride + x / 8];
            byte = rows[y][x] == '#' ? byte | 0x80 >> x % 8 : byte & ~(0x80 >> x % 8);
        }
    return bits;
}

TEST_F(Drawing, ABitmapIsEnlargedToTheScaleWithItsOriginAndMove)
{
    const std::vector<std::string> image = {"#.#", ".##"};
    const struct {
        int width, height, alignment;
        recorded_bitmap drawn;
    } cases[] = {
        {640, 480, 4, {3, 2, 1, 0.5f, 3, -1, image}},
        {1280, 960, 4, {6, 4, 2, 1, 6, -2, {"##..##", "##..##", "..####", "..####"}}},
        {1280, 960, 1, {6, 4, 2, 1, 6, -2, {"##..##", "##..##", "..####", "..####"}}},
        /* 4.5 across and 3 down: the side rounded up, each drawn bit the one under its corner */
        {960, 720, 2, {5, 3, 1.5f, 0.75f, 4.5f, -1.5f, {"##..#", "##..#", "..###"}}},
        {320, 240, 8, {2, 1, 0.5f, 0.25f, 1.5f, -0.5f, {"#."}}},
    };
    for (const auto &c : cases) {
        start(640, 480, c.width, c.height);
        unpack_alignment = c.alignment;
        std::vector<GLubyte> bits = bits_of(image, c.alignment);
        glBitmap(3, 2, 1, 0.5f, 3, -1, bits.data());
        const recorded_bitmap &drawn = bitmap;
        EXPECT_EQ((std::array<int, 2>{drawn.width, drawn.height}),
                  (std::array<int, 2>{c.drawn.width, c.drawn.height}))
            << c.width << "x" << c.height;
        EXPECT_EQ((std::array<float, 4>{drawn.x_origin, drawn.y_origin, drawn.x_move, drawn.y_move}),
                  (std::array<float, 4>{c.drawn.x_origin, c.drawn.y_origin, c.drawn.x_move,
                                        c.drawn.y_move}))
            << c.width << "x" << c.height;
        EXPECT_EQ(drawn.rows, c.drawn.rows) << c.width << "x" << c.height;
    }
    unpack_alignment = 4;
}

TEST_F(Drawing, ABitmapWithNoImageStillMovesAtTheScale)
{
    start(640, 480, 1280, 960);
    glBitmap(0, 0, 0, 0, 8, 4, nullptr);
    EXPECT_EQ(bitmap.width, 0);
    EXPECT_EQ(bitmap.x_move, 16);
    EXPECT_EQ(bitmap.y_move, 8);
    GLubyte bits[4] = {};
    glBitmap(-1, 2, 0, 0, 1, 1, bits);
    EXPECT_EQ(bitmap.width, -1) << "for OpenGL to refuse";
}

TEST_F(Drawing, ReadsSeeTheFrameWhereTheBackEndDrawsElsewhere)
{
    start(640, 480, 1280, 960);
    for (bool binds : {true, false}) {
        back_end_binds_frame = binds;
        reads.clear();
        unsigned char pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        glCopyPixels(0, 0, 1, 1, GL_COLOR);
        glCopyTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, 0, 0, 1, 0);
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, 1, 1, 0);
        glCopyTexSubImage1D(GL_TEXTURE_1D, 0, 0, 0, 0, 1);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, 1, 1);
        const char *read = binds ? ": frame" : ": bound";
        std::vector<std::string> expected;
        for (const char *call : {"glReadPixels", "glCopyPixels", "glCopyTexImage1D", "glCopyTexImage2D",
                                 "glCopyTexSubImage1D", "glCopyTexSubImage2D"})
            expected.push_back(std::string(call) + read);
        EXPECT_EQ(reads, expected);
    }
    back_end_binds_frame = true;
    drawing::select(nullptr);
    reads.clear();
    glCopyPixels(0, 0, 1, 1, GL_COLOR);
    EXPECT_EQ(reads, std::vector<std::string>{"glCopyPixels: bound"}) << "no context current";
}

/* The same rules through the WGL layer, as a program meets them: its window and context on a
   back end that draws into a framebuffer of its own. */
class WindowDrawing : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WNDCLASSA window_class = {};
        window_class.lpfnWndProc = DefWindowProcA;
        window_class.lpszClassName = "drawing";
        RegisterClassA(&window_class);
    }

    void SetUp() override
    {
        drawing_width = 1280;
        drawing_height = 960;
        window = CreateWindowExA(0, "drawing", "", 0, 0, 0, 640, 480, NULL, NULL, NULL, NULL);
        dc = GetDC(window);
        PIXELFORMATDESCRIPTOR descriptor = {};
        ASSERT_TRUE(SetPixelFormat(dc, 1, &descriptor));
        context = wglCreateContext(dc);
        ASSERT_TRUE(wglMakeCurrent(dc, context));
    }

    void TearDown() override
    {
        wglMakeCurrent(NULL, NULL);
        wglDeleteContext(context);
        DestroyWindow(window);
    }

    using bind_function = void(APIENTRY *)(GLenum, GLuint);
    using delete_function = void(APIENTRY *)(GLsizei, const GLuint *);

    static bind_function bind_named(const char *name)
    {
        return (bind_function)(void (*)(void))wglGetProcAddress(name);
    }

    static GLint binding(GLenum name)
    {
        GLint value = -1;
        glGetIntegerv(name, &value);
        return value;
    }

    HWND window;
    HDC dc;
    HGLRC context;
};

/* NOTE: a canvas that follows the page changes one side at a time (1282 to 1283 wide at 962
   high), where both Linux back ends keep the size they started with. */
TEST_F(WindowDrawing, TheBoxesFollowEachSideOfTheDrawingBuffer)
{
    glViewport(0, 0, 640, 480);
    const struct {
        int width, height;
    } sizes[] = {{1282, 962}, {1283, 962}, {1283, 961}, {640, 480}};
    for (const auto &size : sizes) {
        drawing_width = size.width;
        drawing_height = size.height;
        ASSERT_TRUE(SwapBuffers(dc));
        EXPECT_EQ(viewport, (box{0, 0, size.width, size.height})) << size.width << "x" << size.height;
        EXPECT_EQ(scissor, (box{0, 0, size.width, size.height})) << size.width << "x" << size.height;
    }
}

TEST_F(WindowDrawing, FramebufferZeroIsTheWindowThroughEitherName)
{
    for (const char *name : {"glBindFramebuffer", "glBindFramebufferEXT"}) {
        bind_function bind = bind_named(name);
        ASSERT_NE(bind, nullptr) << name;
        bind(GL_FRAMEBUFFER, 5);
        EXPECT_EQ(drawn_into, 5u) << name;
        EXPECT_EQ(binding(GL_FRAMEBUFFER_BINDING), 5) << name;
        bind(GL_FRAMEBUFFER, 0);
        EXPECT_EQ(drawn_into, WINDOW_FRAMEBUFFER) << name;
        EXPECT_EQ(read_from, WINDOW_FRAMEBUFFER) << name;
        GLint integer = -1;
        GLfloat real = -1;
        GLboolean boolean = GL_TRUE;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &integer);
        glGetFloatv(GL_READ_FRAMEBUFFER_BINDING, &real);
        glGetBooleanv(GL_FRAMEBUFFER_BINDING, &boolean);
        EXPECT_EQ(integer, 0) << name;
        EXPECT_EQ(real, 0) << name;
        EXPECT_EQ(boolean, GL_FALSE) << name;
    }
    EXPECT_EQ(wglGetProcAddress("glBindRenderbufferEXT"), nullptr) << "what the driver lacks";
}

TEST_F(WindowDrawing, TheProgramsFramebufferTakesItsBoxesAsGiven)
{
    bind_function bind = bind_named("glBindFramebufferEXT");
    bind(GL_FRAMEBUFFER, 5);
    glViewport(0, 0, 64, 64);
    glScissor(8, 8, 32, 32);
    EXPECT_EQ(viewport, (box{0, 0, 64, 64}));
    EXPECT_EQ(scissor, (box{8, 8, 32, 32}));
    bind(GL_FRAMEBUFFER, 0);
    EXPECT_EQ(viewport, (box{0, 0, 128, 128})) << "the window's scale again";
    EXPECT_EQ(scissor, (box{16, 16, 64, 64}));
    bind(GL_DRAW_FRAMEBUFFER, 5);
    EXPECT_EQ(viewport, (box{0, 0, 64, 64}));
    drawing_width = 1920;
    drawing_height = 1440;
    SwapBuffers(dc);
    EXPECT_EQ(viewport, (box{0, 0, 64, 64})) << "a new drawing size leaves it alone";
    GLint kept[4];
    glGetIntegerv(GL_VIEWPORT, kept);
    EXPECT_EQ((box{kept[0], kept[1], kept[2], kept[3]}), (box{0, 0, 64, 64}));
}

TEST_F(WindowDrawing, TheProgramsFramebufferTakesItsSizesAsGiven)
{
    bind_function bind = bind_named("glBindFramebuffer");
    bind(GL_FRAMEBUFFER, 5);
    glPointSize(4);
    glLineWidth(3);
    glPixelZoom(1, -1);
    EXPECT_EQ(point_size, 4);
    EXPECT_EQ(line_width, 3);
    EXPECT_EQ(zoom, (std::array<float, 2>{1, -1}));
    GLubyte bits[8] = {0x80};
    glBitmap(1, 1, 0, 0, 2, 0, bits);
    EXPECT_EQ(bitmap.width, 1);
    EXPECT_EQ(bitmap.x_move, 2);
    bind(GL_FRAMEBUFFER, 0);
    EXPECT_EQ(point_size, 8) << "the window's scale again";
    EXPECT_EQ(line_width, 6);
    EXPECT_EQ(zoom, (std::array<float, 2>{2, -2}));
}

TEST_F(WindowDrawing, AWindowPositionIsScaledUnderEachName)
{
    using position_2i = void(APIENTRY *)(GLint, GLint);
    using position_2fv = void(APIENTRY *)(const GLfloat *);
    using position_3d = void(APIENTRY *)(GLdouble, GLdouble, GLdouble);
    auto at_2i = (position_2i)(void (*)(void))wglGetProcAddress("glWindowPos2i");
    auto at_2fv = (position_2fv)(void (*)(void))wglGetProcAddress("glWindowPos2fvARB");
    auto at_3d = (position_3d)(void (*)(void))wglGetProcAddress("glWindowPos3dMESA");
    ASSERT_TRUE(at_2i && at_2fv && at_3d);
    at_2i(10, 20);
    EXPECT_EQ(window_position, (std::vector<float>{20, 40}));
    const GLfloat place[2] = {0.5f, 1.25f};
    at_2fv(place);
    EXPECT_EQ(window_position, (std::vector<float>{1, 2.5f}));
    at_3d(3, 4, 0.5);
    EXPECT_EQ(window_position, (std::vector<float>{6, 8, 0.5f})) << "the depth as given";
    bind_named("glBindFramebuffer")(GL_FRAMEBUFFER, 5);
    at_2i(10, 20);
    EXPECT_EQ(window_position, (std::vector<float>{10, 20})) << "in the program's framebuffer";
}

TEST_F(WindowDrawing, AWrappedCallFetchedByNameIsTheWrapper)
{
    auto line_width_named = (void(APIENTRY *)(GLfloat))(void (*)(void))wglGetProcAddress("glLineWidth");
    ASSERT_NE(line_width_named, nullptr);
    line_width_named(3);
    EXPECT_EQ(line_width, 6);
    EXPECT_EQ(wglGetProcAddress("glPointSize"), nullptr) << "what the driver lacks";
}

TEST_F(WindowDrawing, AFramebufferOfTheProgramsOwnIsReadAsItIs)
{
    back_end_binds_frame = true;
    bind_function bind = bind_named("glBindFramebuffer");
    glViewport(0, 0, 640, 480);
    bind(GL_READ_FRAMEBUFFER, 5);
    EXPECT_EQ(viewport, (box{0, 0, 1280, 960})) << "drawn on the window still";
    EXPECT_EQ(binding(GL_READ_FRAMEBUFFER_BINDING), 5);
    EXPECT_EQ(binding(GL_DRAW_FRAMEBUFFER_BINDING), 0);
    reads.clear();
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    bind(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(reads, (std::vector<std::string>{"glReadPixels: bound", "glReadPixels: frame"}));
}

TEST_F(WindowDrawing, PresentingAndMakingCurrentKeepTheProgramsBindings)
{
    bind_function bind = bind_named("glBindFramebuffer");
    const struct {
        GLuint drawn_into, read_from;
    } bindings[] = {{5, 6}, {5, 0}, {0, 6}, {5, 5}};
    for (const auto &program : bindings) {
        bind(GL_DRAW_FRAMEBUFFER, program.drawn_into);
        bind(GL_READ_FRAMEBUFFER, program.read_from);
        std::array<unsigned, 2> expected = {program.drawn_into ? program.drawn_into : WINDOW_FRAMEBUFFER,
                                            program.read_from ? program.read_from : WINDOW_FRAMEBUFFER};
        ASSERT_TRUE(SwapBuffers(dc));
        EXPECT_EQ(bound_at_present, (std::array<unsigned, 2>{WINDOW_FRAMEBUFFER, WINDOW_FRAMEBUFFER}));
        EXPECT_EQ((std::array<unsigned, 2>{drawn_into, read_from}), expected) << "after SwapBuffers";
        wglMakeCurrent(NULL, NULL);
        ASSERT_TRUE(wglMakeCurrent(dc, context));
        EXPECT_EQ((std::array<unsigned, 2>{drawn_into, read_from}), expected) << "after wglMakeCurrent";
    }
}

TEST_F(WindowDrawing, DeletingABoundFramebufferBindsTheWindow)
{
    bind_function bind = bind_named("glBindFramebufferEXT");
    auto erase = (delete_function)(void (*)(void))wglGetProcAddress("glDeleteFramebuffersEXT");
    glViewport(0, 0, 640, 480);
    bind(GL_FRAMEBUFFER, 5);
    const GLuint others[] = {0, 6};
    erase(2, others);
    EXPECT_EQ(drawn_into, 5u) << "another framebuffer went";
    EXPECT_EQ(read_from, 5u) << "another framebuffer went";
    const GLuint bound[] = {5};
    erase(1, bound);
    EXPECT_EQ(drawn_into, WINDOW_FRAMEBUFFER);
    EXPECT_EQ(read_from, WINDOW_FRAMEBUFFER);
    EXPECT_EQ(binding(GL_FRAMEBUFFER_BINDING), 0);
    EXPECT_EQ(viewport, (box{0, 0, 1280, 960}));
}

} // namespace
