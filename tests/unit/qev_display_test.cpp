/*
 * Tests qev_open, qev_close and qev_error_text by comparing the recorded Win32 and WGL calls with
 * expected lists. expected_open builds a whole open: class registration, then a first window whose
 * plain pixel format and context let the ARB entry points be fetched, the teardown of that window,
 * and a second window whose format comes from wglChoosePixelFormatARB. Parameter tables make each
 * step fail in turn, vary the answers of the two format choices, and remove entry points. The
 * remaining cases check the order of close, the restored screen-saver setting, and opening again.
 */
#include <stdio.h>

#include <algorithm>

#include <gmock/gmock.h>

#include "qev_fixture.h"

using recording::calls;
using recording::calls_of;
using recording::script;
using Log = std::vector<std::string>;

namespace {

// The descriptor text as the recording prints it; both passes pass the same descriptor.
const char *const DESCRIPTOR =
    "{size=40, version=1, flags=0x25, type=0, color=32, depth=32, stencil=8, rest=0}";

// The procedure's address formatted with %p, so the expected RegisterClassA line carries the same
// text.
std::string window_procedure()
{
    char text[32];
    snprintf(text, sizeof text, "%p", (void *)qev_window_proc);
    return text;
}

struct open_mode {
    const char *name;
    int flags;
    bool fullscreen;
    const char *adjust;     /* the AdjustWindowRectEx arguments */
    const char *create;     /* CreateWindowExA's arguments up to the parent */
};

void PrintTo(const open_mode &row, std::ostream *out) { *out << row.name; }

// The rows with extra bits show that only the QEV_FULLSCREEN bit chooses full screen, and that
// flag 1 alone stays windowed.
const open_mode MODES[] = {
    {"fullscreen", QEV_FULLSCREEN, true, "{0, 0, 640, 480}, 0x80000000, 0, 0x40000",
     "0x40000, \"orvalune...\", \"orvalune...\", 0x86000000, CW_USEDEFAULT, CW_USEDEFAULT, 640, 480"},
    {"fullscreen_with_other_bits", QEV_FULLSCREEN | 1 | 0x100, true,
     "{0, 0, 640, 480}, 0x80000000, 0, 0x40000",
     "0x40000, \"orvalune...\", \"orvalune...\", 0x86000000, CW_USEDEFAULT, CW_USEDEFAULT, 640, 480"},
    /* The stand-in frame adds 3 on each side and a 26-pixel caption. */
    {"windowed", 0, false, "{0, 0, 640, 480}, 0xca0000, 0, 0x40100",
     "0x40100, \"orvalune...\", \"orvalune...\", 0x6ca0000, CW_USEDEFAULT, CW_USEDEFAULT, 646, 509"},
    {"windowed_flag_1", 1, false, "{0, 0, 640, 480}, 0xca0000, 0, 0x40100",
     "0x40100, \"orvalune...\", \"orvalune...\", 0x6ca0000, CW_USEDEFAULT, CW_USEDEFAULT, 646, 509"},
};

/* The calls of one window build, for window and device context number n. */
void append_build(Log &log, const open_mode &mode, int n)
{
    // The recording names handles by build, so the first window is hwnd1 and hdc1 and the second
    // is hwnd2 and hdc2.
    std::string number = std::to_string(n);
    // Full screen switches the mode and hides the cursor before the window is built.
    if (mode.fullscreen) {
        log.push_back("ChangeDisplaySettingsA({size=156, fields=0x1c0000, 640x480x32, rest=0}, 0x4)");
        log.push_back("ShowCursor(0)");
    }
    log.push_back(std::string("AdjustWindowRectEx(") + mode.adjust + ")");
    log.push_back(std::string("CreateWindowExA(") + mode.create + ", 0, 0, hinstance, 0)");
    log.push_back("GetDC(hwnd" + number + ")");
}

Log expected_open(const open_mode &mode)
{
    Log log = {
        "GetModuleHandleA(0)",
        "LoadIconA(hinstance, #102)",
        "LoadCursorA(0, #32512)",
        "RegisterClassA({style=0x23, proc=" + window_procedure() +
            ", extra=0/0, hinstance, hicon, hcursor, brush=0, menu=0, \"orvalune...\"})",
    };
    // The first window exists only to get a current context, so that wglGetProcAddress can return
    // the ARB entry points.
    append_build(log, mode, 1);
    Log first_pass = {
        std::string("ChoosePixelFormat(hdc1, ") + DESCRIPTOR + ")",
        std::string("SetPixelFormat(hdc1, 7, ") + DESCRIPTOR + ")",
        "wglCreateContext(hdc1)",
        "wglMakeCurrent(hdc1, hglrc1)",
        "wglGetProcAddress(\"wglGetExtensionsStringARB\")",
        "wglGetProcAddress(\"wglGetPixelFormatAttribivARB\")",
        "wglGetProcAddress(\"wglGetPixelFormatAttribfvARB\")",
        "wglGetProcAddress(\"wglChoosePixelFormatARB\")",
    };
    log.insert(log.end(), first_pass.begin(), first_pass.end());
    // The first window is torn down like a close, giving back the mode and cursor when full
    // screen, before the second build switches them again.
    if (mode.fullscreen) {
        log.push_back("ChangeDisplaySettingsA(0, 0x0)");
        log.push_back("ShowCursor(1)");
    }
    Log first_close = {"wglMakeCurrent(0, 0)", "wglDeleteContext(hglrc1)", "ReleaseDC(hwnd1, hdc1)",
                       "DestroyWindow(hwnd1)"};
    log.insert(log.end(), first_close.begin(), first_close.end());
    append_build(log, mode, 2);
    // The second choice adds two attribute pairs to the first. Its format, 12, is the one set.
    // Then the screen-saver setting is read and switched off, and the window is shown and focused.
    Log second_pass = {
        "wglChoosePixelFormatARB(hdc2, {0x2011, 0x1, 0x2003, 0x2027, 0x2014, 0x20, 0x2022, 0x18, "
        "0x2023, 0x8}, {}, 1)",
        "wglChoosePixelFormatARB(hdc2, {0x2011, 0x1, 0x2003, 0x2027, 0x2014, 0x20, 0x2022, 0x18, "
        "0x2023, 0x8, 0x2041, 0x1, 0x2042, 0x4}, {}, 1)",
        std::string("SetPixelFormat(hdc2, 12, ") + DESCRIPTOR + ")",
        "wglCreateContext(hdc2)",
        "wglMakeCurrent(hdc2, hglrc2)",
        "SystemParametersInfoA(0x10, 0, ptr, 0x0)",
        "SystemParametersInfoA(0x11, 0, 0, 0x0)",
        "ShowWindow(hwnd2, 5)",
        "SetForegroundWindow(hwnd2)",
        "SetFocus(hwnd2)",
    };
    log.insert(log.end(), second_pass.begin(), second_pass.end());
    return log;
}

// 640×480, full screen unless other flags are passed.
int open_default(int flags = QEV_FULLSCREEN)
{
    return qev_open(640, 480, "orvalune...", flags);
}

} // namespace

class QevOpenMode : public QevTest, public ::testing::WithParamInterface<open_mode> {};

TEST_P(QevOpenMode, MakesTheWholeCallSequenceAndClearsKeys)
{
    // Keys set before the open must all read 0 after it.
    qev_state.keys[0x41] = 1;
    qev_state.keys[255] = 1;

    ASSERT_EQ(open_default(GetParam().flags), 1);

    EXPECT_EQ(calls(), expected_open(GetParam()));
    EXPECT_EQ(qev_state.fullscreen, GetParam().fullscreen ? QEV_FULLSCREEN : 0);
    EXPECT_NE(qev_state.window, nullptr);
    EXPECT_NE(qev_state.device_context, nullptr);
    EXPECT_NE(qev_state.render_context, nullptr);
    EXPECT_STREQ(qev_error_text(), "");
    EXPECT_FALSE(recording::screen_saver_active());
    for (int key = 0; key < 256; ++key)
        EXPECT_EQ(qev_state.keys[key], 0) << "key " << key;
}

INSTANTIATE_TEST_SUITE_P(Modes, QevOpenMode, ::testing::ValuesIn(MODES),
                         [](const auto &info) { return std::string(info.param.name); });

// The three held flags say which handles qev_state still has after the failure; result is wide
// enough to hold a handle or an int.
struct failure_case {
    const char *function;
    int nth;            /* which call of it fails: counts both passes and the first close */
    intptr_t result;
    const char *message;
    bool window_held, device_context_held, render_context_held;
};

void PrintTo(const failure_case &row, std::ostream *out) { *out << row.function << " #" << row.nth; }

// The third ChangeDisplaySettingsA is the second build's mode switch: the first call is the first
// build's switch and the second is the first close's restore.
const failure_case FAILURES[] = {
    {"RegisterClassA", 1, 0, "QEV Error:: RegisterClass failed", false, false, false},
    {"ChangeDisplaySettingsA", 1, -2, "QEV Error:: ChangeDisplaySettings failed", false, false, false},
    {"ChangeDisplaySettingsA", 3, 1, "QEV Error:: ChangeDisplaySettings failed", false, false, false},
    {"CreateWindowExA", 1, 0, "QEV Error:: CreateWindowEx failed", false, false, false},
    {"CreateWindowExA", 2, 0, "QEV Error:: CreateWindowEx failed", false, false, false},
    {"GetDC", 1, 0, "QEV Error:: GetDC failed", true, false, false},
    {"GetDC", 2, 0, "QEV Error:: GetDC failed", true, false, false},
    {"ChoosePixelFormat", 1, 0, "QEV Error:: ChoosePixelFormat failed", true, true, false},
    {"SetPixelFormat", 1, 0, "QEV Error:: SetPixelFormat failed", true, true, false},
    {"SetPixelFormat", 2, 0, "QEV Error:: SetPixelFormat failed", true, true, false},
    {"wglCreateContext", 1, 0, "QEV Error:: wglCreateContext failed", true, true, false},
    {"wglCreateContext", 2, 0, "QEV Error:: wglCreateContext failed", true, true, false},
    {"wglMakeCurrent", 1, 0, "QEV Error:: wglMakeCurrent failed", true, true, true},
    /* The 2nd call releases the first pass's context. */
    {"wglMakeCurrent", 3, 0, "QEV Error:: wglMakeCurrent failed", true, true, true},
};

class QevOpenFailure : public QevTest, public ::testing::WithParamInterface<failure_case> {};

TEST_P(QevOpenFailure, ReportsTheStepAndReleasesNothing)
{
    const failure_case &row = GetParam();
    script(row.function, row.nth, row.result);
    // A stale message, which the failure must overwrite.
    snprintf(qev_state.error_text, sizeof qev_state.error_text, "QEV Error:: earlier failed");

    EXPECT_EQ(open_default(), 0);

    EXPECT_STREQ(qev_error_text(), row.message);
    // Exactly nth calls means none was made after the failing one.
    ASSERT_EQ(calls_of(row.function).size(), (size_t)row.nth);
    /* Only the query of why the class was refused may follow the failing call. */
    auto failing = std::find(calls().rbegin(), calls().rend(), calls_of(row.function).back());
    // Walks back from the end to the last call of the failing function.
    for (auto later = calls().rbegin(); later != failing; ++later)
        EXPECT_EQ(*later, "GetLastError()") << "a call followed the failing one";
    EXPECT_EQ(qev_state.window != nullptr, row.window_held);
    EXPECT_EQ(qev_state.device_context != nullptr, row.device_context_held);
    EXPECT_EQ(qev_state.render_context != nullptr, row.render_context_held);
    // The screen-saver setting is switched off only at the end of a whole open, so every failure
    // leaves it alone.
    EXPECT_TRUE(recording::screen_saver_active());
    EXPECT_TRUE(calls_of("SystemParametersInfoA").empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, QevOpenFailure, ::testing::ValuesIn(FAILURES),
                         [](const auto &info) {
                             return std::string(info.param.function) + "_" +
                                    std::to_string(info.param.nth);
                         });

TEST_F(QevTest, WindowedOpenFailsWithoutTouchingTheDisplayMode)
{
    // The second build's GetDC fails in a windowed open.
    script("GetDC", 2, 0);
    EXPECT_EQ(open_default(0), 0);
    EXPECT_STREQ(qev_error_text(), "QEV Error:: GetDC failed");
    EXPECT_TRUE(calls_of("ChangeDisplaySettingsA").empty());
    EXPECT_TRUE(calls_of("ShowCursor").empty());
}

/* How each of the second pass's two wglChoosePixelFormatARB calls answers. */
enum choice_answer { MATCH, FAILS, MATCHES_NONE };

struct format_case {
    const char *name;
    choice_answer answers[2];
    const char *set_format;  /* the SetPixelFormat call of the second pass */
    int result;
};

void PrintTo(const format_case &row, std::ostream *out) { *out << row.name; }

// A first choice that matches gives format 11 and a second that matches gives 12. The second
// replaces the first only when it matches, and with neither, format 0 is set and the open fails.
const format_case FORMAT_CASES[] = {
    {"multisampled", {MATCH, MATCH}, "SetPixelFormat(hdc2, 12, ", 1},
    {"no_multisample_keeps_first", {MATCH, FAILS}, "SetPixelFormat(hdc2, 11, ", 1},
    {"multisample_matching_none_keeps_first", {MATCH, MATCHES_NONE}, "SetPixelFormat(hdc2, 11, ", 1},
    {"only_multisample", {FAILS, MATCH}, "SetPixelFormat(hdc2, 12, ", 1},
    {"nothing_found", {FAILS, FAILS}, "SetPixelFormat(hdc2, 0, ", 0},
    {"nothing_matched", {MATCHES_NONE, MATCHES_NONE}, "SetPixelFormat(hdc2, 0, ", 0},
};

class QevPixelFormat : public QevTest, public ::testing::WithParamInterface<format_case> {};

TEST_P(QevPixelFormat, OnlyAFoundFormatReplacesTheChoice)
{
    // MATCH rows are not scripted. FAILS makes the call return 0, and MATCHES_NONE returns
    // recording::MATCHES_NOTHING.
    for (int nth = 1; nth <= 2; ++nth) {
        choice_answer answer = GetParam().answers[nth - 1];
        if (answer != MATCH)
            script("wglChoosePixelFormatARB", nth, answer == FAILS ? 0 : recording::MATCHES_NOTHING);
    }

    EXPECT_EQ(open_default(), GetParam().result);

    EXPECT_EQ(calls_of("SetPixelFormat").back(), GetParam().set_format + std::string(DESCRIPTOR) + ")");
    EXPECT_STREQ(qev_error_text(), GetParam().result ? "" : "QEV Error:: SetPixelFormat failed");
}

INSTANTIATE_TEST_SUITE_P(Choices, QevPixelFormat, ::testing::ValuesIn(FORMAT_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(QevTest, OpensAgainAfterCloseWithTheRegisteredClass)
{
    ASSERT_EQ(open_default(), 1);
    qev_close();

    EXPECT_EQ(open_default(), 1);
    EXPECT_EQ(calls_of("RegisterClassA").size(), 2u);
    // Two windows per open, so two opens make 4.
    EXPECT_EQ(calls_of("CreateWindowExA").size(), 4u);
    EXPECT_NE(qev_state.window, nullptr);
}

TEST_F(QevTest, AnyOtherClassRefusalFails)
{
    script("RegisterClassA", 1, 0);
    // Every GetLastError call answers 5, so the refused registration fails the open before any
    // window is created.
    script("GetLastError", 0, 5);
    EXPECT_EQ(open_default(), 0);
    EXPECT_STREQ(qev_error_text(), "QEV Error:: RegisterClass failed");
    EXPECT_TRUE(calls_of("CreateWindowExA").empty());
}

TEST_F(QevTest, ErrorTextIsEmptyBeforeAnyFailureAndAlwaysTheSameBuffer)
{
    EXPECT_STREQ(qev_error_text(), "");
    script("GetDC", 1, 0);
    open_default();
    // The same pointer each time, and it is qev_state's own buffer.
    EXPECT_EQ(qev_error_text(), qev_error_text());
    EXPECT_EQ(qev_error_text(), qev_state.error_text);
}

struct entry_point_case {
    int nth;
    const char *report;
};

void PrintTo(const entry_point_case &row, std::ostream *out) { *out << row.report; }

const entry_point_case ENTRY_POINTS[] = {
    {1, "wglGetExtensionsStringARB != NULL"},
    {2, "wglGetPixelFormatAttribivARB != NULL"},
    {3, "wglGetPixelFormatAttribfvARB != NULL"},
    {4, "wglChoosePixelFormatARB != NULL"},
};

class QevMissingEntryPoint : public QevTest,
                             public ::testing::WithParamInterface<entry_point_case> {};

// Scripting calls nth to 4 as null makes call nth the first missing entry point. The report must
// name that one, and the exit status is 3 even though the recorded report returns.
TEST_P(QevMissingEntryPoint, ReportsTheFirstMissingOneAndStopsWhateverTheReportDid)
{
    /* The later ones are missing too: the report must name the first. The recording report
       returns, as a GUI program's does after "Ignore": the program must stop all the same. */
    for (int nth = GetParam().nth; nth <= 4; ++nth)
        script("wglGetProcAddress", nth, 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(exit_status_of([] { open_default(); }), 3);
    std::string report = testing::internal::GetCapturedStderr();
    EXPECT_THAT(report, testing::StartsWith(std::string("Assertion failed: ") + GetParam().report +
                                            ", file qev/qev_display.cpp, line "));

    const Log &log = calls();
    ASSERT_GE(log.size(), 2u);
    EXPECT_THAT(log[log.size() - 2], testing::StartsWith(std::string("_assert(\"") + GetParam().report +
                                                          "\", \"qev/qev_display.cpp\", "));
    EXPECT_EQ(log.back(), "ExitProcess(3)");
}

INSTANTIATE_TEST_SUITE_P(Table, QevMissingEntryPoint, ::testing::ValuesIn(ENTRY_POINTS));

TEST_F(QevTest, CloseReleasesEverythingInOrder)
{
    ASSERT_EQ(open_default(), 1);
    recording::reset_log();

    // Close restores the mode and cursor, releases and deletes the context, releases the DC,
    // destroys the window and puts the screen-saver setting back.
    EXPECT_EQ(qev_close(), 1);

    EXPECT_EQ(calls(), (Log{"ChangeDisplaySettingsA(0, 0x0)", "ShowCursor(1)", "wglMakeCurrent(0, 0)",
                            "wglDeleteContext(hglrc2)", "ReleaseDC(hwnd2, hdc2)",
                            "DestroyWindow(hwnd2)", "SystemParametersInfoA(0x11, 1, 0, 0x0)"}));
    // The handles are cleared, while the full-screen flag and the fetched ARB entry point are
    // kept.
    EXPECT_EQ(qev_state.window, nullptr);
    EXPECT_EQ(qev_state.device_context, nullptr);
    EXPECT_EQ(qev_state.render_context, nullptr);
    EXPECT_EQ(qev_state.fullscreen, QEV_FULLSCREEN);
    EXPECT_NE(qev_state.wglChoosePixelFormatARB, nullptr);
}

TEST_F(QevTest, CloseRestoresTheScreenSaverSettingThatOpenFound)
{
    // For either starting setting, open switches the screen saver off and close puts back what
    // open found.
    for (BOOL found : {FALSE, TRUE}) {
        recording::set_screen_saver_active(found);
        ASSERT_EQ(open_default(0), 1);
        EXPECT_FALSE(recording::screen_saver_active());
        qev_close();
        EXPECT_EQ(recording::screen_saver_active(), found);
    }
}

TEST_F(QevTest, CloseWithNothingOpen)
{
    // Nothing is open, so close makes no calls and still reports success.
    EXPECT_EQ(qev_close(), 1);
    EXPECT_TRUE(calls().empty());

    /* After a full-screen open and close, the mode and cursor are given back again, and the
       screen-saver setting, already put back, is left alone. */
    ASSERT_EQ(open_default(), 1);
    qev_close();
    recording::reset_log();
    EXPECT_EQ(qev_close(), 1);
    EXPECT_EQ(calls(), (Log{"ChangeDisplaySettingsA(0, 0x0)", "ShowCursor(1)"}));
}
