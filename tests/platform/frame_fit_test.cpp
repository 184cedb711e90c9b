/* A 640x480 frame on displays of other sizes: where it goes, and mouse positions taken back to
   its pixels, the bars and the far edges included. */
#include <gtest/gtest.h>

#include "frame_fit.h"

namespace {

TEST(FrameFit, TheFrameIsScaledToFitAndCentred)
{
    const struct {
        int outer_width, outer_height;
        frame_rect shown;
    } cases[] = {
        {640, 480, {0, 0, 640, 480}},
        {1024, 768, {0, 0, 1024, 768}},
        {1920, 1080, {240, 0, 1440, 1080}},
        {1024, 600, {112, 0, 800, 600}},
        {1280, 1024, {0, 32, 1280, 960}},
        {1920, 999, {294, 0, 1332, 999}},  /* the side that fits fills it: no bar of one pixel */
    };
    for (const auto &c : cases) {
        frame_rect shown = fit_frame(640, 480, c.outer_width, c.outer_height);
        EXPECT_EQ(shown.x, c.shown.x) << c.outer_width << "x" << c.outer_height;
        EXPECT_EQ(shown.y, c.shown.y) << c.outer_width << "x" << c.outer_height;
        EXPECT_EQ(shown.width, c.shown.width) << c.outer_width << "x" << c.outer_height;
        EXPECT_EQ(shown.height, c.shown.height) << c.outer_width << "x" << c.outer_height;
    }
}

TEST(FrameFit, PointsGoToTheNearestFramePixel)
{
    frame_rect shown = fit_frame(640, 480, 1920, 1080);
    const struct {
        int x, y;
        LONG frame_x, frame_y;
    } cases[] = {
        {240, 0, 0, 0},        {960, 540, 320, 240}, {1679, 1079, 639, 479},
        {1919, 1079, 639, 479}, {0, 0, 0, 0},         {1680, 500, 639, 222},
        {-5, -5, 0, 0},
    };
    for (const auto &c : cases) {
        POINT p = frame_point(shown, 640, 480, c.x, c.y);
        EXPECT_EQ(p.x, c.frame_x) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.frame_y) << c.x << "," << c.y;
    }
    POINT far = frame_point(fit_frame(640, 480, 1024, 768), 640, 480, 1023, 767);
    EXPECT_EQ(far.x, 639);
    EXPECT_EQ(far.y, 479);
}

} // namespace
