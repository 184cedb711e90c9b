/*
 * Drives qev's window procedure and message pump on the recording platform, checking what each
 * message writes into qev_state and which platform calls it causes. Table rows feed one message
 * straight to qev_window_proc. The QevOpenTest fixture opens a window and then clears the log, so
 * its tests see only the calls made by qev_present or qev_wait_key_release while they drain
 * messages queued with post. Expected calls are compared as the recording's formatted lines. The
 * last test checks the recording queue itself, because the drain tests depend on its filtering by
 * window and message range.
 */
#include "qev_fixture.h"

using recording::calls;
using recording::calls_of;
using recording::post;
using Log = std::vector<std::string>;

namespace {

// A window handle that differs from the one qev_open makes; the log prints it as 0x77, which the
// expected DefWindowProcA line is built from.
const HWND OTHER_WINDOW = (HWND)0x77;
// Stored in state fields before a row runs; a field still holding it afterwards shows the message
// left that field alone.
const int UNTOUCHED = -7;

// One message fed straight to the window procedure and the state expected after it; default_called
// means DefWindowProcA must be called and its scripted 42 returned, and UNTOUCHED in a field means
// the field must not change.
struct procedure_case {
    const char *name;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    bool default_called;
    // key_41 and key_42 are the expected keys[0x41] and keys[0x42]; keys[0x41] starts at 1 in
    // every row.
    int presenting, last_key, key_41, key_42, mouse_x, mouse_y, mouse_buttons;
};

// gtest prints a failing parameter with PrintTo; printing only the row name keeps the report
// short.
void PrintTo(const procedure_case &row, std::ostream *out) { *out << row.name; }

// Worked rows: wParam 0x142 sets keys[0x42] and last key 0x42, and 0x141 clears keys[0x41] and
// sets last key -1, so only the low 8 bits pick the entry; lParam 0xFFFF8001 gives x 0x8001 and y
// 0xFFFF, with the buttons taken from wParam 0x9; system keys and characters go to the default
// procedure and change no key entry.
const procedure_case PROCEDURE_CASES[] = {
    /* Only the minimised flag in the high word counts, not the activation state. */
    {"activate_inactive", WM_ACTIVATE, WA_INACTIVE, 0, false, 1, UNTOUCHED, 1, 0, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    {"activate_minimised", WM_ACTIVATE, 0x10000 | WA_ACTIVE, 0, false, 0, UNTOUCHED, 1, 0, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    {"deactivate_minimised", WM_ACTIVATE, 0x10000 | WA_INACTIVE, 0, false, 0, UNTOUCHED, 1, 0, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    {"key_down_low_8_bits", WM_KEYDOWN, 0x142, 0x1C0001, true, UNTOUCHED, 0x42, 1, 1, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    {"key_up_low_8_bits", WM_KEYUP, 0x141, 0x1C0001, true, UNTOUCHED, -1, 0, 0, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    /* Halves with the top bit set read as large positive values. */
    {"mouse_move", WM_MOUSEMOVE, 0x9, (LPARAM)(LONG)0xFFFF8001, true, UNTOUCHED, UNTOUCHED, 1, 0, 0x8001, 0xFFFF, 0x9},
    {"system_key_down", WM_SYSKEYDOWN, 0x42, 0, true, UNTOUCHED, UNTOUCHED, 1, 0, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    {"system_key_up", WM_SYSKEYUP, 0x41, 0, true, UNTOUCHED, UNTOUCHED, 1, 0, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    {"character", WM_CHAR, 'a', 0, true, UNTOUCHED, UNTOUCHED, 1, 0, UNTOUCHED, UNTOUCHED, UNTOUCHED},
};

class QevWindowProcedure : public QevTest, public ::testing::WithParamInterface<procedure_case> {};

TEST_P(QevWindowProcedure, RecordsAndPassesOnAsItsTableSays)
{
    const procedure_case &row = GetParam();
    // Sentinels go in first, so each row's UNTOUCHED columns can detect any write.
    qev_state.presenting = qev_state.last_key = UNTOUCHED;
    qev_state.mouse_x = qev_state.mouse_y = qev_state.mouse_buttons = UNTOUCHED;
    // Key 0x41 starts down so the key-up row has an entry to clear and every other row must leave
    // it at 1.
    qev_state.keys[0x41] = 1;
    // Makes the recorded DefWindowProcA give 42, so the result shows whether the procedure handed
    // back the default's value or its own 0.
    recording::script("DefWindowProcA", 0, 42);

    LRESULT result = qev_window_proc(OTHER_WINDOW, row.message, row.wparam, row.lparam);

    Log expected_default;
    if (row.default_called) {
        // Built in the recording's own format: the message in hex, and wParam and lParam widened
        // to unsigned long long so 64-bit values print in full.
        char line[96];
        snprintf(line, sizeof line, "DefWindowProcA(0x77, 0x%x, 0x%llx, 0x%llx)", row.message,
                 (unsigned long long)row.wparam, (unsigned long long)row.lparam);
        expected_default.push_back(line);
    }
    EXPECT_EQ(calls(), expected_default);
    EXPECT_EQ(result, row.default_called ? 42 : 0);
    EXPECT_EQ(qev_state.presenting, row.presenting);
    EXPECT_EQ(qev_last_key(), row.last_key);
    EXPECT_EQ(qev_state.keys[0x41], row.key_41);
    EXPECT_EQ(qev_state.keys[0x42], row.key_42);
    // qev_get_mouse writes through each pointer it is given; the zeros are overwritten whenever it
    // does.
    int x = 0, y = 0, buttons = 0;
    qev_get_mouse(&x, &y, &buttons);
    EXPECT_EQ(x, row.mouse_x);
    EXPECT_EQ(y, row.mouse_y);
    EXPECT_EQ(buttons, row.mouse_buttons);
}

// The name generator labels each instance with its row name, e.g.
// Messages/QevWindowProcedure.RecordsAndPassesOnAsItsTableSays/mouse_move.
INSTANTIATE_TEST_SUITE_P(Messages, QevWindowProcedure, ::testing::ValuesIn(PROCEDURE_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

// Releasing A while B is still held sets the last key to -1 rather than back to B, and clears only
// A's entry.
TEST_F(QevTest, KeyReleaseAfterOverlappingPressesLeavesTheOtherKeyDown)
{
    qev_window_proc(OTHER_WINDOW, WM_KEYDOWN, 'A', 0);
    qev_window_proc(OTHER_WINDOW, WM_KEYDOWN, 'B', 0);
    qev_window_proc(OTHER_WINDOW, WM_KEYUP, 'A', 0);
    EXPECT_EQ(qev_last_key(), -1);
    EXPECT_EQ(qev_state.keys['B'], 1);
    EXPECT_EQ(qev_state.keys['A'], 0);
}

// A fresh state reports last key 0; qev_get_mouse fills only the pointers that are not null, and
// the call with every pointer null must return without writing.
TEST_F(QevTest, QueriesBeforeAnyMessageAndNullPointers)
{
    EXPECT_EQ(qev_last_key(), 0);
    qev_state.mouse_x = 10;
    qev_state.mouse_y = 20;
    qev_state.mouse_buttons = 1;
    int y = 0;
    qev_get_mouse(nullptr, &y, nullptr);
    EXPECT_EQ(y, 20);
    qev_get_mouse(nullptr, nullptr, nullptr);
}

// Each test starts with a 320x240 window already open; reset_log drops the opening calls from
// calls() but keeps the window and the state qev_open set up.
class QevOpenTest : public QevTest {
protected:
    void SetUp() override
    {
        QevTest::SetUp();
        // ASSERT in SetUp stops the test if the window could not be opened, since every later
        // check posts to qev_state.window.
        ASSERT_EQ(qev_open(320, 240, "qev test", 0), 1);
        recording::reset_log();
    }
};

// A message that asks to close: WM_CLOSE, or an Escape key-down; escape_high_bits shows that only
// the low 8 bits of wParam are compared with VK_ESCAPE.
struct close_request {
    const char *name;
    UINT message;
    WPARAM wparam;
};

void PrintTo(const close_request &row, std::ostream *out) { *out << row.name; }

const close_request CLOSE_REQUESTS[] = {
    {"close", WM_CLOSE, 0},
    {"escape", WM_KEYDOWN, VK_ESCAPE},
    {"escape_high_bits", WM_KEYDOWN, 0x100 | VK_ESCAPE},
};

class QevCloseHandling : public QevOpenTest, public ::testing::WithParamInterface<close_request> {};

TEST_P(QevCloseHandling, WithoutCallbackClosesAndExitsWithStatusZero)
{
    // Posted to the opened window so that qev_present's drain dispatches it to the window
    // procedure.
    post(qev_state.window, GetParam().message, GetParam().wparam, 0);

    // exit_status_of catches the process_exit that the recorded ExitProcess raises and returns its
    // status.
    EXPECT_EQ(exit_status_of([] { qev_present(); }), 0);

    // The last six calls are the teardown sequence in order: release and delete the GL context,
    // release the device context, destroy the window, restore a system setting, then
    // ExitProcess(0).
    Log tail(calls().end() - 6, calls().end());
    EXPECT_EQ(tail, (Log{"wglMakeCurrent(0, 0)", "wglDeleteContext(hglrc2)", "ReleaseDC(hwnd2, hdc2)",
                         "DestroyWindow(hwnd2)", "SystemParametersInfoA(0x11, 1, 0, 0x0)",
                         "ExitProcess(0)"}));
    // The process ends during the drain, before any swap, and the close request never reaches the
    // default procedure.
    EXPECT_TRUE(calls_of("SwapBuffers").empty());
    EXPECT_TRUE(calls_of("DefWindowProcA").empty());
}

// File-scope counters written by count_close; the fixtures do not reset them, so each test that
// reads them sets them first.
int callback_calls;
int callback_argument;

void count_close(int argument)
{
    ++callback_calls;
    callback_argument = argument;
}

// With a callback set, each of the two queued requests calls it with argument 0, the window stays
// open, and present still swaps once and returns 1.
TEST_P(QevCloseHandling, CallbackReplacesTheDefaultEveryTime)
{
    callback_calls = 0;
    callback_argument = -1;
    qev_set_close_callback(count_close);
    post(qev_state.window, GetParam().message, GetParam().wparam, 0);
    post(qev_state.window, GetParam().message, GetParam().wparam, 0);

    EXPECT_EQ(qev_present(), 1);

    EXPECT_EQ(callback_calls, 2);
    EXPECT_EQ(callback_argument, 0);
    EXPECT_NE(qev_state.window, nullptr);
    EXPECT_TRUE(calls_of("DestroyWindow").empty());
    EXPECT_EQ(calls_of("SwapBuffers"), Log{"SwapBuffers(hdc2)"});
    // Only the character message (0x102) that translation posts for the Escape key-down may reach
    // DefWindowProcA; the close request itself must never do so.
    for (const std::string &line : calls_of("DefWindowProcA"))
        EXPECT_NE(line.find("0x102"), std::string::npos) << line << " reached the default procedure";
}

INSTANTIATE_TEST_SUITE_P(Requests, QevCloseHandling, ::testing::ValuesIn(CLOSE_REQUESTS),
                         [](const auto &info) { return std::string(info.param.name); });

// A close callback does not swallow Escape as a key: its key-down is recorded in keys and as last
// key like any other, and its key-up clears both.
TEST_F(QevOpenTest, EscapeWithCallbackRecordsTheKeyAndTheReleaseClearsIt)
{
    qev_set_close_callback(count_close);
    post(qev_state.window, WM_KEYDOWN, VK_ESCAPE, 0);
    qev_present();
    EXPECT_EQ(qev_state.keys[VK_ESCAPE], 1);
    EXPECT_EQ(qev_last_key(), VK_ESCAPE);

    post(qev_state.window, WM_KEYUP, VK_ESCAPE, 0);
    qev_present();
    EXPECT_EQ(qev_state.keys[VK_ESCAPE], 0);
    EXPECT_EQ(qev_last_key(), -1);
}

// Setting a null callback brings back the default, so a close request exits with status 0 again.
TEST_F(QevOpenTest, NullCallbackBringsBackTheDefault)
{
    qev_set_close_callback(count_close);
    qev_set_close_callback(nullptr);
    post(qev_state.window, WM_CLOSE, 0, 0);
    EXPECT_EQ(exit_status_of([] { qev_present(); }), 0);
}

// Only messages for the opened window are drained: the drain filters on its handle, so B for the
// other window and C for no window stay queued and their keys stay 0.
TEST_F(QevOpenTest, PresentDrainsTheWindowsMessagesThenSwaps)
{
    post(qev_state.window, WM_KEYDOWN, 'A', 0);
    post(OTHER_WINDOW, WM_KEYDOWN, 'B', 0);
    post(nullptr, WM_KEYDOWN, 'C', 0);

    EXPECT_EQ(qev_present(), 1);

    /* The character message is posted by the translation while the drain runs. */
    EXPECT_EQ(calls(), (Log{
        "PeekMessageA(hwnd2, 0x0, 0x0, 0x1)",
        "TranslateMessage(hwnd2, 0x100, 0x41, 0x0)",
        "DispatchMessageA(hwnd2, 0x100, 0x41, 0x0)",
        "DefWindowProcA(hwnd2, 0x100, 0x41, 0x0)",
        "PeekMessageA(hwnd2, 0x0, 0x0, 0x1)",
        "TranslateMessage(hwnd2, 0x102, 0x41, 0x0)",
        "DispatchMessageA(hwnd2, 0x102, 0x41, 0x0)",
        "DefWindowProcA(hwnd2, 0x102, 0x41, 0x0)",
        "PeekMessageA(hwnd2, 0x0, 0x0, 0x1)",
        "SwapBuffers(hdc2)",
    }));
    // 'A' is 0x41, the key in the dispatched key-down; the drain ends at the PeekMessageA that
    // finds nothing, and the swap follows.
    EXPECT_EQ(qev_last_key(), 'A');
    EXPECT_EQ(qev_state.keys['B'], 0);
    EXPECT_EQ(qev_state.keys['C'], 0);
}

// The presenting flag before present, an activation wParam queued for the drain (~0 queues none),
// and the call expected last.
struct presentation_case {
    const char *name;
    int presenting;
    WPARAM queued_activation;   /* ~0: none */
    const char *last_call;
};

void PrintTo(const presentation_case &row, std::ostream *out) { *out << row.name; }

// The drain runs before the check: restored_in_the_drain starts at 0 but its WA_ACTIVE sets
// presenting to 1, so it swaps; minimised_in_the_drain starts at 1 but its minimised flag clears
// it, so it waits.
const presentation_case PRESENTATION_CASES[] = {
    {"shown_swaps", 1, ~(WPARAM)0, "SwapBuffers(hdc2)"},
    {"minimised_waits", 0, ~(WPARAM)0, "WaitMessage()"},
    {"restored_in_the_drain_swaps", 0, WA_ACTIVE, "SwapBuffers(hdc2)"},
    {"minimised_in_the_drain_waits", 1, 0x10000 | WA_INACTIVE, "WaitMessage()"},
};

class QevPresentation : public QevOpenTest,
                        public ::testing::WithParamInterface<presentation_case> {};

// Each present ends in exactly one of SwapBuffers or WaitMessage and returns 1 either way.
TEST_P(QevPresentation, SwapsOnlyWhileNotMinimised)
{
    qev_state.presenting = GetParam().presenting;
    if (GetParam().queued_activation != ~(WPARAM)0)
        post(qev_state.window, WM_ACTIVATE, GetParam().queued_activation, 0);

    EXPECT_EQ(qev_present(), 1);

    EXPECT_EQ(calls().back(), GetParam().last_call);
    EXPECT_EQ(calls_of("SwapBuffers").size() + calls_of("WaitMessage").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(States, QevPresentation, ::testing::ValuesIn(PRESENTATION_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

// The queued key-down is never drained: keys['A'] is still 0, so the wait returns 0 from the state
// alone, with no platform call.
TEST_F(QevOpenTest, WaitKeyReleaseForAKeyThatIsUpReturnsAtOnce)
{
    post(qev_state.window, WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(qev_wait_key_release('A'), 0);
    EXPECT_TRUE(calls().empty());
}

// key is passed to qev_wait_key_release and index is the keys entry it waits on; 0x141 maps to 'A'
// and 0x11B to 0x1B, showing only the low 8 bits select the entry.
struct release_case {
    int key;        /* the argument */
    int index;      /* the entry it waits on */
};

void PrintTo(const release_case &row, std::ostream *out) { *out << "key " << row.key; }

class QevWaitKeyRelease : public QevOpenTest, public ::testing::WithParamInterface<release_case> {};

TEST_P(QevWaitKeyRelease, WaitsUntilThatKeysReleaseIsDispatched)
{
    int index = GetParam().index;
    qev_state.keys[index] = 1;
    qev_state.keys['B'] = 1;
    HWND window = qev_state.window;
    // The hooks post B's release at the first Sleep and the awaited key's release, with high bits
    // set, at the second; B's release must not end the wait.
    recording::on_call("Sleep", 1, [=] { post(window, WM_KEYUP, 'B', 0); });
    recording::on_call("Sleep", 2, [=] { post(window, WM_KEYUP, 0x200 | index, 0); });

    // Three one-millisecond sleeps, the last being the final call: the release posted during the
    // second is dispatched by the next drain, and the wait returns after the Sleep that follows
    // it.
    EXPECT_EQ(qev_wait_key_release(GetParam().key), 1);

    // The wait drains messages before its first sleep.
    EXPECT_EQ(calls().front(), "PeekMessageA(hwnd2, 0x0, 0x0, 0x1)");
    EXPECT_EQ(calls_of("Sleep"), (Log{"Sleep(1)", "Sleep(1)", "Sleep(1)"}));
    EXPECT_EQ(calls().back(), "Sleep(1)");
    EXPECT_EQ(qev_state.keys[index], 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, QevWaitKeyRelease,
                         ::testing::Values(release_case{'A', 'A'}, release_case{0x141, 'A'},
                                           release_case{0x11B, 0x1B}));

} // namespace

namespace {

/* The recording back end reads its queue as the real back ends' shared layer does: by window
   and message range, first in, first out. */
TEST_F(QevTest, TheRecordedQueueIsReadByWindowAndRangeInOrder)
{
    post(OTHER_WINDOW, WM_KEYDOWN, 1, 0);
    post(OTHER_WINDOW, WM_MOUSEMOVE, 2, 0);
    post(OTHER_WINDOW, WM_KEYUP, 3, 0);
    MSG message;
    // A range of WM_MOUSEMOVE alone takes the mouse move although it was queued second, and a
    // repeat finds nothing more in that range.
    ASSERT_TRUE(PeekMessageA(&message, OTHER_WINDOW, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    EXPECT_EQ(message.wParam, 2u);
    EXPECT_FALSE(PeekMessageA(&message, OTHER_WINDOW, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    // A window with nothing queued gets nothing, though other windows have messages.
    EXPECT_FALSE(PeekMessageA(&message, (HWND)0x78, 0, 0, PM_REMOVE)) << "another window's";
    // No window and range 0 to 0 match everything, so the oldest message, the key-down, comes out.
    ASSERT_TRUE(PeekMessageA(&message, NULL, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.wParam, 1u);
    // The key range takes the key-up, the only message still queued.
    ASSERT_TRUE(PeekMessageA(&message, OTHER_WINDOW, WM_KEYDOWN, WM_KEYUP, PM_REMOVE));
    EXPECT_EQ(message.wParam, 3u);
}

} // namespace
