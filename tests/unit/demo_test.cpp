/*
 * Runs the demo's WinMain and its helpers against recorded Win32 and OpenGL calls, then compares
 * the logged call strings with what each case expects. Scripted GetTickCount answers drive the
 * run: the first answer is the start time and each later one is the time of one frame. frames()
 * splits the log into per-frame lists, binds_of keeps a frame's texture binds, and tail reads the
 * calls that ended the run. The xor texture cases use next_malloc to choose what the texture's
 * allocation returns and to read the size it asked for.
 */
#include <GL/gl.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>

#include <gmock/gmock.h>

#include "c.h"
#include "next_malloc.h"
#include "qev_fixture.h"
#include "ziz_recording.h"

using recording::calls;
using recording::calls_of;
using Log = std::vector<std::string>;

namespace {

// Cuts at the first '('. A line without one comes back whole, since find gives npos and substr(0,
// npos) keeps everything. For example, "TEX_Bind(11)" gives "TEX_Bind".
std::string function_of(const std::string &line)
{
    return line.substr(0, line.find('('));
}

/* Each frame's drawing: from its clear colour up to the message drain of its present. */
std::vector<Log> frames()
{
    // Lines before the first clear colour and lines between a drain and the next clear colour
    // belong to no frame and are dropped.
    std::vector<Log> found;
    Log *frame = nullptr;
    for (const std::string &line : calls()) {
        if (line == "glClearColor(0, 0, 0, 1)") {
            found.emplace_back();
            frame = &found.back();
        } else if (function_of(line) == "PeekMessageA") {
            frame = nullptr;
        }
        // This is checked after the switch, so the clear colour that opens a frame is its first
        // line, and the PeekMessageA line, which has just reset frame, is left out.
        if (frame)
            frame->push_back(line);
    }
    return found;
}

// Keeps the TEX_Bind lines in frame order, so a test can compare which textures a frame bound and
// in what order.
Log binds_of(const Log &frame)
{
    Log binds;
    for (const std::string &line : frame)
        if (function_of(line) == "TEX_Bind")
            binds.push_back(line);
    return binds;
}

// Script calls are counted from 1, so ticks[i] answers call i + 1. For {0, 40000}, the first call
// returns 0 and the second returns 40000.
void script_ticks(const std::vector<DWORD> &ticks)
{
    for (size_t i = 0; i < ticks.size(); ++i)
        recording::script("GetTickCount", (int)i + 1, ticks[i]);
}

// The demo's status when WinMain returns; runs that end through ExitProcess are read with
// exit_status_of instead.
int run_demo()
{
    return WinMain(nullptr, nullptr, (LPSTR) "", 1);
}

// The calls a full-screen close of the second-pass window makes, in order. A log that ends with
// them shows that the run finished through a close.
const Log CLOSE = {"ChangeDisplaySettingsA(0, 0x0)", "ShowCursor(1)", "wglMakeCurrent(0, 0)",
                   "wglDeleteContext(hglrc2)", "ReleaseDC(hwnd2, hdc2)", "DestroyWindow(hwnd2)",
                   "SystemParametersInfoA(0x11, 1, 0, 0x0)"};

// Takes the last count recorded calls; count must not exceed calls().size().
Log tail(size_t count)
{
    return Log(calls().end() - count, calls().end());
}

class DemoTest : public QevTest {};

TEST_F(DemoTest, StartsTheClockOpensLoadsThenSetsTheViewport)
{
    // The first tick is the start, read before the window opens. The second is 40000 ms later, so
    // there is one frame, with nothing bound.
    script_ticks({0, 40000});
    ASSERT_EQ(run_demo(), 1);

    // Keeps only these functions, so their relative order is checked whatever else is called
    // between them.
    const std::set<std::string> startup = {"GetTickCount", "GetModuleHandleA", "SetFocus",
                                           "TEX_Load", "glViewport"};
    Log seen;
    for (const std::string &line : calls())
        if (startup.count(function_of(line)))
            seen.push_back(line);
    // The second GetTickCount comes after glViewport, so the clock starts before the open and the
    // first frame's time is read only after loading.
    EXPECT_EQ(seen, (Log{"GetTickCount()", "GetModuleHandleA(0)", "SetFocus(hwnd2)",
                         "TEX_Load(\"clouds.png\", 1)", "TEX_Load(\"pelk.png\", 1)",
                         "TEX_Load(\"redezevi.jpg\", 1)", "glViewport(0, 0, 640, 480)",
                         "GetTickCount()"}));
    // Open builds a window twice, so back() is the window the demo keeps.
    EXPECT_EQ(calls_of("CreateWindowExA").back(),
              "CreateWindowExA(0x40000, \"orvalune...\", \"orvalune...\", 0x86000000, CW_USEDEFAULT, "
              "CW_USEDEFAULT, 640, 480, 0, 0, hinstance, 0)");
}

TEST_F(DemoTest, FailedOpenShowsTheErrorAndExitsWithStatusZero)
{
    // The first mode switch fails, so open fails before any texture is loaded.
    recording::script("ChangeDisplaySettingsA", 1, -2);

    EXPECT_EQ(exit_status_of(run_demo), 0);

    EXPECT_EQ(tail(2), (Log{"MessageBoxA(0, \"QEV Error:: ChangeDisplaySettings failed\", \"Error\", 0x0)",
                            "ExitProcess(0)"}));
    // Nothing was loaded, because the demo exits before loading.
    EXPECT_TRUE(calls_of("TEX_Load").empty());
    EXPECT_EQ(calls_of("ChangeDisplaySettingsA").size(), 1u) << "the display was closed";
}

// One frame of the timeline table. binds must match exactly, while each entry of lines only has to
// appear somewhere in the frame, in any order.
struct frame_case {
    DWORD elapsed;
    Log binds;          /* 11 clouds, 12 banner, 13 picture */
    Log lines;          /* lines the frame must hold */
};

// Labels a row in failure traces by its elapsed time.
void PrintTo(const frame_case &row, std::ostream *out) { *out << row.elapsed << " ms"; }

// By the FRAMES table, elapsed times below 10000 ms bind only the background, 10000–19999 the
// banner, 20000–24999 the overlay, 25000–34999 all three in order, and 35000 or more nothing.
const Log NONE;
const Log BACKGROUND = {"TEX_Bind(11)"};
const Log BANNER = {"TEX_Bind(12)"};
const Log OVERLAY = {"TEX_Bind(13)"};
const Log ALL = {"TEX_Bind(11)", "TEX_Bind(12)", "TEX_Bind(13)"};

/* The frames of one run, in order; each phase begins exactly at its bound. */
const frame_case FRAMES[] = {
    {0, BACKGROUND, {"glScalef(1.5, 1.5, 1)", "glRotatef(0, 0, 0, 1)", "glColor4f(1, 1, 1, 1)"}},
    {512, BACKGROUND, {"glScalef(1.25997663, 1.25997663, 1)", "glRotatef(51.1999969, 0, 0, 1)",
                       "glColor4f(0.845939338, 0.994835019, 0.964047849, 1)"}},
    {9999, BACKGROUND, {"glRotatef(999.899963, 0, 0, 1)"}},
    {10000, BANNER, {"glTexCoord2f(1, 0)", "glTexCoord2f(1.10000002, 0)"}},
    {19999, BANNER, {}},
    {20000, OVERLAY, {"glColor4f(1, 1, 1, 1)"}},
    {24999, OVERLAY, {}},
    {25000, ALL, {"glScalef(1.48248315, 1.48248315, 1)", "glTexCoord2f(2.5, 0)",
                  "glTexCoord2f(2.5999999, 0)", "glColor4f(1, 1, 1, 0.982483089)"}},
    {34999, ALL, {}},
    {35000, NONE, {}},
    {39999, NONE, {}},
    {40000, NONE, {}},
};

TEST_F(DemoTest, TimelineChoosesTheScenesAndParametersOfEachFrame)
{
    // A start of 1000 rather than 0 shows that times are measured from the first tick: the row for
    // 512 ms is answered with 1512.
    const DWORD start = 1000;
    std::vector<DWORD> ticks = {start};
    for (const frame_case &row : FRAMES)
        ticks.push_back(start + row.elapsed);
    script_ticks(ticks);

    ASSERT_EQ(run_demo(), 1);

    std::vector<Log> drawn = frames();
    // One frame per row, so the 40000 ms row is still drawn as the last frame before the close.
    ASSERT_EQ(drawn.size(), std::size(FRAMES));
    EXPECT_EQ(calls_of("SwapBuffers").size(), std::size(FRAMES));
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(::testing::PrintToString(FRAMES[i]));
        // Index 1, because index 0 is the clear colour that opened the frame.
        EXPECT_EQ(drawn[i][1], "glClear(0x4100)");
        EXPECT_EQ(binds_of(drawn[i]), FRAMES[i].binds);
        // The banner's texture offset follows elapsed / 10000: 1 at 10000 ms and 2.5 at 25000 ms.
        // The background angle is elapsed / 10, so 512 ms gives 51.2.
        for (const std::string &line : FRAMES[i].lines)
            EXPECT_NE(std::find(drawn[i].begin(), drawn[i].end(), line), drawn[i].end()) << line;
    }
    EXPECT_EQ(tail(CLOSE.size()), CLOSE) << "the last frame is followed by the close";
    // The viewport is set once at startup, not once per frame.
    EXPECT_EQ(calls_of("glViewport").size(), 1u);
}

TEST_F(DemoTest, FrameWithAllThreeScenes)
{
    // The single frame is at 30000 ms, inside the span where all three scenes draw. Its background
    // scale 0.5238 exceeds the overlay alpha 0.0238 by exactly 0.5, as at 25000 ms (1.4825 and
    // 0.9825).
    script_ticks({0, 30000, 40000});
    ASSERT_EQ(run_demo(), 1);

    /* t = 300: angle 3000, and scale and opacity from the same pulse. */
    EXPECT_EQ(frames().at(0), (Log{
        "glClearColor(0, 0, 0, 1)", "glClear(0x4100)",
        "glMatrixMode(GL_PROJECTION)", "glLoadIdentity()", "glMatrixMode(GL_MODELVIEW)",
        "glLoadIdentity()", "gluOrtho2D(-1, 1, -1, 1)", "glEnable(GL_TEXTURE_2D)", "TEX_Bind(11)",
        "TEX_SetFilter(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR)", "TEX_SetWrap(GL_REPEAT, GL_REPEAT)",
        "glScalef(0.523793638, 0.523793638, 1)", "glRotatef(3000, 0, 0, 1)",
        "glColor4f(0.203968316, 0.31480965, 0.377762109, 1)", "glBegin(GL_QUADS)",
        "glTexCoord2d(0, 0)", "glVertex2f(-10, -10)", "glTexCoord2d(10, 0)", "glVertex2f(10, -10)",
        "glTexCoord2d(10, 10)", "glVertex2f(10, 10)", "glTexCoord2d(0, 10)", "glVertex2f(-10, 10)",
        "glEnd()", "glDisable(GL_TEXTURE_2D)",

        "glMatrixMode(GL_PROJECTION)", "glLoadIdentity()",
        "gluPerspective(45, 1.3333333730697632, 0.10000000149011612, 100)",
        "glMatrixMode(GL_MODELVIEW)", "glClearDepth(1)", "glEnable(GL_DEPTH_TEST)",
        "glEnable(GL_TEXTURE_2D)", "glEnable(GL_BLEND)", "TEX_Bind(12)",
        "TEX_SetFilter(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR)", "TEX_SetWrap(GL_REPEAT, GL_REPEAT)",
        "glColor4f(1, 1, 1, 1)", "glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA)",
        "glLoadIdentity()", "glScalef(1, 1, 0.699999988)", "glTranslatef(-0.300000012, 0, -3)",
        "glRotatef(30, 0, 1, 0)", "glBegin(GL_QUADS)",
        "glTexCoord2f(3, 0)", "glVertex3f(-1, -1, 1)", "glTexCoord2f(3.0999999, 0)",
        "glVertex3f(1, -1, 1)", "glTexCoord2f(3.0999999, 1)", "glVertex3f(1, 1, 1)",
        "glTexCoord2f(3, 1)", "glVertex3f(-1, 1, 1)", "glEnd()",
        "glDisable(GL_BLEND)", "glDisable(GL_DEPTH_TEST)", "glDisable(GL_TEXTURE_2D)",

        "glEnable(GL_TEXTURE_2D)", "TEX_Bind(13)", "TEX_SetFilter(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR)",
        "TEX_SetWrap(GL_REPEAT, GL_REPEAT)", "glMatrixMode(GL_PROJECTION)", "glLoadIdentity()",
        "glMatrixMode(GL_MODELVIEW)", "glLoadIdentity()", "gluOrtho2D(0, 1, 0, 1)",
        "glEnable(GL_BLEND)", "glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA)",
        "glColor4f(1, 1, 1, 0.0237936452)", "glBegin(GL_QUADS)",
        "glTexCoord2f(0, 0)", "glVertex2f(0, 1)", "glTexCoord2f(0, 1)", "glVertex2f(0, 0)",
        "glTexCoord2f(1, 1)", "glVertex2f(1, 0)", "glTexCoord2f(1, 0)", "glVertex2f(1, 1)",
        "glEnd()", "glDisable(GL_TEXTURE_2D)", "glDisable(GL_BLEND)",
    }));
}

TEST_F(DemoTest, TickCounterWrapBetweenStartAndFrame)
{
    // The counter wraps between the start and the first frame. In unsigned arithmetic, 0x100 −
    // 0xFFFFFF00 is 0x200 = 512 ms, so the frame matches the 512 ms row. The last tick then gives
    // exactly 40000 ms, which binds nothing.
    script_ticks({0xFFFFFF00u, 0x100u, 40000u - 0x100u});
    ASSERT_EQ(run_demo(), 1);
    std::vector<Log> drawn = frames();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NE(std::find(drawn[0].begin(), drawn[0].end(), "glRotatef(51.1999969, 0, 0, 1)"),
              drawn[0].end()) << "512 ms after the start";
    EXPECT_EQ(binds_of(drawn[1]), NONE);
}

TEST_F(DemoTest, SetUpOfFortySecondsGivesOneBlackFrame)
{
    // 45000 ms is past the end, so the only frame is a clear, with no scene drawn.
    script_ticks({0, 45000});
    ASSERT_EQ(run_demo(), 1);
    ASSERT_EQ(frames().size(), 1u);
    EXPECT_EQ(frames()[0], (Log{"glClearColor(0, 0, 0, 1)", "glClear(0x4100)"}));
    EXPECT_EQ(calls_of("SwapBuffers").size(), 1u);
    EXPECT_EQ(tail(CLOSE.size()), CLOSE);
}

TEST_F(DemoTest, EscapeEndsTheRunInsideThePresentWithStatusZero)
{
    script_ticks({0, 1000, 2000, 3000});
    // This fires on the third GetTickCount, which reads the second frame's time, so the escape key
    // is queued while that frame draws. Its present drains the queue, meets the key, closes and
    // exits before SwapBuffers, and the fourth tick is never read.
    recording::on_call("GetTickCount", 3, [] {
        recording::post(qev_state.window, WM_KEYDOWN, VK_ESCAPE, 0x10001);
    });

    EXPECT_EQ(exit_status_of(run_demo), 0);

    EXPECT_EQ(calls_of("SwapBuffers").size(), 1u) << "the frame before the drain is not shown";
    EXPECT_EQ(calls_of("GetTickCount").size(), 3u);
    EXPECT_EQ(tail(CLOSE.size() + 1), [] {
        Log expected = CLOSE;
        expected.push_back("ExitProcess(0)");
        return expected;
    }());
}

// One scene's draw call with fixed arguments, and whether blending and depth testing must be on
// while it draws.
struct scene_case {
    const char *name;
    void (*draw)(void);
    bool blends, tests_depth;
};

void PrintTo(const scene_case &row, std::ostream *out) { *out << row.name; }

const scene_case SCENES[] = {
    {"background", [] { draw_background(123, 0.75f); }, false, false},
    {"banner", [] { draw_banner(1.5f); }, true, true},
    {"overlay", [] { draw_overlay(0.5f); }, true, false},
};

class DemoScene : public QevTest, public ::testing::WithParamInterface<scene_case> {};

// Records the capabilities that are on at the scene's glBegin. Afterwards the scene must have
// switched them all off and left the modelview matrix current, so the next scene starts from the
// same state.
TEST_P(DemoScene, DrawsWithWhatItNeedsAndLeavesTheStateBetweenScenes)
{
    bool texturing = false, blending = false, depth_testing = false;
    recording::on_call("glBegin", 0, [&] {
        texturing = recording::gl_enabled(GL_TEXTURE_2D);
        blending = recording::gl_enabled(GL_BLEND);
        depth_testing = recording::gl_enabled(GL_DEPTH_TEST);
    });

    GetParam().draw();

    EXPECT_TRUE(texturing);
    EXPECT_EQ(blending, GetParam().blends);
    EXPECT_EQ(depth_testing, GetParam().tests_depth);
    EXPECT_EQ(recording::gl_matrix_mode(), (GLenum)GL_MODELVIEW);
    EXPECT_FALSE(recording::gl_enabled(GL_TEXTURE_2D));
    EXPECT_FALSE(recording::gl_enabled(GL_BLEND));
    EXPECT_FALSE(recording::gl_enabled(GL_DEPTH_TEST));
}

INSTANTIATE_TEST_SUITE_P(Scenes, DemoScene, ::testing::ValuesIn(SCENES),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DemoTest, XorTextureOfFourByTwo)
{
    // Texel (x, y) is x xor y. Row 1 is 1^0, 1^1, 1^2, 1^3 = 1, 0, 3, 2.
    EXPECT_EQ(make_xor_texture(4, 2), 21);
    EXPECT_EQ(calls_of("TEX_New"), Log{"TEX_New(4, 2, 8, {0, 1, 2, 3, 1, 0, 3, 2}, 1)"});
}

TEST_F(DemoTest, XorTextureOf256HoldsEachValueOnceInEveryRowAndColumn)
{
    // For a fixed row, xor with the columns 0–255 gives a permutation, so every byte appears once.
    // The spot checks are 0^255 = 255, 255^255 = 0 and 85^170 = 255.
    make_xor_texture(256, 256);
    const std::vector<unsigned char> &texels = ziz_recording::last_new_texels();
    ASSERT_EQ(texels.size(), 256u * 256u);
    for (int line = 0; line < 256; ++line) {
        std::set<int> row, column;
        for (int i = 0; i < 256; ++i) {
            row.insert(texels[line * 256 + i]);
            column.insert(texels[i * 256 + line]);
        }
        EXPECT_EQ(row.size(), 256u) << "row " << line;
        EXPECT_EQ(column.size(), 256u) << "column " << line;
    }
    EXPECT_EQ(texels[0 * 256 + 255], 255);
    EXPECT_EQ(texels[255 * 256 + 255], 0);
    EXPECT_EQ(texels[85 * 256 + 170], 255);
}

TEST_F(DemoTest, XorTextureRepeatsEvery256Columns)
{
    // Texels are bytes, so they repeat every 256 columns: column 256 matches column 0, and column
    // 299 matches column 43.
    make_xor_texture(300, 3);
    const std::vector<unsigned char> &texels = ziz_recording::last_new_texels();
    ASSERT_EQ(texels.size(), 900u);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(texels[y * 300 + 256], texels[y * 300 + 0]);
        EXPECT_EQ(texels[y * 300 + 299], texels[y * 300 + 43]);
    }
    make_xor_texture(1, 1);
    EXPECT_EQ(calls_of("TEX_New").back(), "TEX_New(1, 1, 8, {0}, 1)");
}

// Zero and negative sides, and products beyond int. For example, 46341 × 46341 = 2147488281, just
// above INT_MAX (2147483647).
struct sides_case {
    int width, height;
};

void PrintTo(const sides_case &row, std::ostream *out) { *out << row.width << "x" << row.height; }

/* Sides that no buffer can hold, and the zero sides that behave the same. */
const sides_case UNUSABLE_SIDES[] = {
    {0, 5}, {5, 0}, {-1, 4}, {4, -3}, {-2, -2}, {65536, 65536}, {46341, 46341}, {INT_MAX, 2},
};

class XorTextureSides : public DemoTest, public ::testing::WithParamInterface<sides_case> {};

TEST_P(XorTextureSides, WriteNoTexelAndReachTexNewAsGiven)
{
    unsigned char guard[64];
    memset(guard, 0xA5, sizeof guard);
    // The next malloc returns guard, and every byte of guard starts as 0xA5.
    next_malloc::answer_with(guard);

    EXPECT_EQ(make_xor_texture(GetParam().width, GetParam().height), 21);

    // The allocation asked for 0 bytes, and the untouched guard shows that nothing was written
    // into the block it got. TEX_New still receives the sides as given, with no texels.
    EXPECT_EQ(next_malloc::size_asked(), 0);
    for (unsigned char byte : guard)
        ASSERT_EQ(byte, 0xA5) << "a texel was written";
    char expected[64];
    snprintf(expected, sizeof expected, "TEX_New(%d, %d, 8, {}, 1)", GetParam().width, GetParam().height);
    EXPECT_EQ(calls_of("TEX_New"), Log{expected});
}

INSTANTIATE_TEST_SUITE_P(Table, XorTextureSides, ::testing::ValuesIn(UNUSABLE_SIDES));

TEST_F(DemoTest, XorTextureStopsAfterTheReportWhenTheAllocationFails)
{
    /* The recording report returns, as a GUI program's does after "Ignore". */
    next_malloc::answer_with(nullptr);
    // Captured so the assertion report written to stderr can be read after the exit.
    testing::internal::CaptureStderr();

    EXPECT_EQ(exit_status_of([] { make_xor_texture(4, 2); }), 3);

    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::StartsWith("Assertion failed: data != NULL, file demo/xor_texture.cpp, line "));
    ASSERT_GE(calls().size(), 2u);
    // The recorded _assert call comes just before ExitProcess(3), and TEX_New is never reached.
    EXPECT_THAT(tail(2)[0], testing::StartsWith("_assert(\"data != NULL\", \"demo/xor_texture.cpp\", "));
    EXPECT_EQ(tail(1)[0], "ExitProcess(3)");
    EXPECT_TRUE(calls_of("TEX_New").empty());
}

} // namespace
