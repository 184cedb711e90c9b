/* The program's frame on a drawing buffer of another size, as OpenGL gets it: recorded_gl.cpp
   stands in for OpenGL's calls of window pixels and for the back end. */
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
        drawing::start(context, nullptr, frame_width, frame_height, width, height);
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
    drawing::start(other, nullptr, 320, 240, 320, 240);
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

} // namespace
