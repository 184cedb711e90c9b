/* What the live back end keeps itself: the native cursor follows the display count. */
#include <windows.h>

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(LiveCursor, TheCursorShowsAgainWhenTheCountIsBackAtZero)
{
    DEVMODEA mode = {};
    mode.dmPelsWidth = 640;
    mode.dmPelsHeight = 480;
    mode.dmBitsPerPel = 32;
    ASSERT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
    ShowCursor(FALSE);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    ShowCursor(FALSE);
    ShowCursor(TRUE);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "count -1";
    ShowCursor(TRUE);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE) << "count 0";
    ChangeDisplaySettingsA(NULL, 0);
}

} // namespace
