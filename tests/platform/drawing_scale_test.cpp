/* The program's viewport and scissor box on a drawing buffer of another size, as OpenGL gets
   them: recorded_boxes.cpp stands in for OpenGL's two calls. */
#include <gtest/gtest.h>

#include "drawing_scale.h"
#include "recorded_boxes.h"

namespace {

TEST(DrawingScale, ANewContextHasTheWholeFrameAtTheDrawingSize)
{
    drawing_scale::start(640, 480, 1280, 960);
    EXPECT_EQ(viewport, (box{0, 0, 1280, 960}));
    EXPECT_EQ(scissor, (box{0, 0, 1280, 960}));
}

TEST(DrawingScale, TheProgramsBoxesAreScaledEdgeByEdge)
{
    drawing_scale::start(640, 480, 1440, 1080);
    const struct {
        box frame, drawn;
    } cases[] = {
        {{0, 0, 640, 480}, {0, 0, 1440, 1080}},
        {{10, 20, 100, 50}, {22, 45, 225, 112}},
        {{1, 1, 3, 1}, {2, 2, 7, 2}},     /* 2.25 to 9: the edges are scaled, not the size */
        {{-1, -1, 2, 2}, {-3, -3, 5, 5}}, /* -2.25 goes down to -3 */
        {{320, 0, 320, 480}, {720, 0, 720, 1080}},
        {{10, 20, 0, 0}, {22, 45, 0, 0}}, /* an empty box is still placed */
    };
    for (const auto &c : cases) {
        glViewport(c.frame[0], c.frame[1], c.frame[2], c.frame[3]);
        glScissor(c.frame[0], c.frame[1], c.frame[2], c.frame[3]);
        EXPECT_EQ(viewport, c.drawn) << c.frame[0] << "," << c.frame[1];
        EXPECT_EQ(scissor, c.drawn) << c.frame[0] << "," << c.frame[1];
    }
}

TEST(DrawingScale, BoxesThatMeetInTheFrameMeetInTheDrawing)
{
    drawing_scale::start(640, 480, 1000, 750);
    for (int split = 1; split < 640; ++split) {
        glScissor(0, 0, split, 480);
        box left = scissor;
        glScissor(split, 0, 640 - split, 480);
        ASSERT_EQ(left[0] + left[2], scissor[0]) << "split at " << split;
        ASSERT_EQ(scissor[0] + scissor[2], 1000) << "split at " << split;
    }
}

TEST(DrawingScale, AResizeGivesTheProgramsBoxesAgain)
{
    drawing_scale::start(640, 480, 640, 480);
    glViewport(10, 20, 100, 50);
    glScissor(0, 0, 320, 240);
    EXPECT_EQ(viewport, (box{10, 20, 100, 50})) << "the frame's own size: unchanged";
    drawing_scale::resize(1280, 960);
    EXPECT_EQ(viewport, (box{20, 40, 200, 100}));
    EXPECT_EQ(scissor, (box{0, 0, 640, 480}));
}

TEST(DrawingScale, NegativeSizesReachOpenGLUnchanged)
{
    drawing_scale::start(640, 480, 1280, 960);
    glViewport(5, 5, -1, 10);
    EXPECT_EQ(viewport, (box{5, 5, -1, 10}));
    drawing_scale::resize(1280, 960);
    EXPECT_EQ(viewport, (box{0, 0, 1280, 960})) << "the refused box was not kept";
}

} // namespace
