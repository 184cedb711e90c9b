/* The Win32 and WGL calls as the recording back end answers them. */
#include "recording_internal.h"

#include <stdio.h>
#include <string.h>

using namespace recording;

namespace {

// wParam and lParam are widened to 64 bits, so one format string serves both pointer sizes.
std::string message_args(const MSG *message)
{
    return format("%s, 0x%x, 0x%llx, 0x%llx", name(message->hwnd).c_str(), message->message,
                  (unsigned long long)message->wParam, (unsigned long long)message->lParam);
}

/* "rest=0" when every byte of the record outside the named fields is zero. */
template <typename T> const char *rest(T copy)
{
    // The copy comes by value so that the caller can clear its named fields first; the comparison
    // covers every byte, padding included.
    static const T zero = {};
    return memcmp(&copy, &zero, sizeof copy) == 0 ? "rest=0" : "rest=dirty";
}

std::string devmode_args(const DEVMODEA *mode)
{
    if (!mode)
        return "0";
    // The copy has the printed fields cleared, so "rest=dirty" appears only when something else,
    // such as dmDisplayFrequency, is set; the values printed come from the original.
    DEVMODEA copy = *mode;
    copy.dmSize = 0;
    copy.dmFields = copy.dmPelsWidth = copy.dmPelsHeight = copy.dmBitsPerPel = 0;
    return format("{size=%u, fields=0x%x, %ux%ux%u, %s}", mode->dmSize, mode->dmFields,
                  mode->dmPelsWidth, mode->dmPelsHeight, mode->dmBitsPerPel, rest(copy));
}

std::string descriptor_args(const PIXELFORMATDESCRIPTOR *pfd)
{
    // As with the display mode, the printed fields are cleared in the copy only, and every other
    // field decides between "rest=0" and "rest=dirty".
    PIXELFORMATDESCRIPTOR copy = *pfd;
    copy.nSize = copy.nVersion = 0;
    copy.dwFlags = 0;
    copy.iPixelType = copy.cColorBits = copy.cDepthBits = copy.cStencilBits = 0;
    return format("{size=%u, version=%u, flags=0x%x, type=%u, color=%u, depth=%u, stencil=%u, %s}",
                  pfd->nSize, pfd->nVersion, pfd->dwFlags, pfd->iPixelType, pfd->cColorBits,
                  pfd->cDepthBits, pfd->cStencilBits, rest(copy));
}

/* Attribute lists are read as the driver reads them: pairs up to the first attribute 0. */
std::string int_attribute_args(const int *list)
{
    std::string text = "{";
    // Only even positions are tested for the end, so a value of 0 does not stop the list: {0x2001,
    // 1, 0} logs as "{0x2001, 0x1}".
    for (int i = 0; list && list[i]; i += 2)
        text += format("%s0x%x, 0x%x", i ? ", " : "", list[i], list[i + 1]);
    return text + "}";
}

std::string float_attribute_args(const FLOAT *list)
{
    std::string text = "{";
    // The float list ends the same way, at the first attribute equal to 0, with each pair written
    // by %g.
    for (int i = 0; list && list[i] != 0; i += 2)
        text += format("%s%g, %g", i ? ", " : "", list[i], list[i + 1]);
    return text + "}";
}

const char *WINAPI fake_wglGetExtensionsStringARB(HDC dc)
{
    begin("wglGetExtensionsStringARB", name(dc));
    // The string advertises pixel format and multisample support, so a program goes on to look up
    // wglChoosePixelFormatARB.
    return "WGL_ARB_extensions_string WGL_ARB_pixel_format WGL_ARB_multisample";
}

BOOL WINAPI fake_wglGetPixelFormatAttribivARB(HDC, int, int, UINT, const int *, int *)
{
    // Each query is logged with no arguments and returns FALSE whatever a script says.
    begin("wglGetPixelFormatAttribivARB", "");
    return FALSE;
}

BOOL WINAPI fake_wglGetPixelFormatAttribfvARB(HDC, int, int, UINT, const int *, FLOAT *)
{
    begin("wglGetPixelFormatAttribfvARB", "");
    return FALSE;
}

/* Finds format 10 + n at the nth call; a call scripted to fail finds none and writes nothing;
   one scripted to match nothing succeeds with a count of 0 over a format it still wrote. */
BOOL WINAPI fake_wglChoosePixelFormatARB(HDC dc, const int *int_attributes,
                                         const FLOAT *float_attributes, UINT max_formats,
                                         int *formats, UINT *format_count)
{
    call_record call = begin("wglChoosePixelFormatARB",
                             format("%s, %s, %s, %u", name(dc).c_str(),
                                    int_attribute_args(int_attributes).c_str(),
                                    float_attribute_args(float_attributes).c_str(), max_formats));
    // MATCHES_NOTHING is tested first: cast to BOOL, -1 would be non-zero and read as a success
    // with one format found.
    bool matches_nothing = call.scripted && call.result == MATCHES_NOTHING;
    // A scripted 0 fails, leaving both outputs as the caller had them.
    BOOL succeeded = matches_nothing || result<BOOL>(call, TRUE);
    if (succeeded) {
        *formats = 10 + call.nth;
        *format_count = matches_nothing ? 0 : 1;
    }
    return succeeded;
}

void send_activation(HWND window, WORD state_word)
{
    // The activation state travels in wParam with lParam 0; send logs nothing, so only the calls
    // the procedure makes show in the log.
    send(window, WM_ACTIVATE, state_word, 0);
}

} // namespace

extern "C" {

HMODULE WINAPI GetModuleHandleA(LPCSTR module)
{
    // Any module name, null included, gets the same "hinstance".
    return result(begin("GetModuleHandleA", quoted(module)), (HMODULE)make_handle("hinstance", false));
}

DWORD WINAPI GetLastError(void)
{
    // Only RegisterClassA sets this value, and no call here clears it, so it keeps the last class
    // error until a reset.
    return result(begin("GetLastError", ""), state.last_error);
}

DWORD WINAPI GetTickCount(void)
{
    call_record call = begin("GetTickCount", "");
    // The count changes only through set_tick_count, so calls made in a row all read the same
    // value.
    return result(call, state.tick_count);
}

BOOL WINAPI QueryPerformanceFrequency(LARGE_INTEGER *frequency)
{
    // Scripted to fail, it leaves the caller's frequency unwritten; the counter below behaves the
    // same.
    BOOL ok = result<BOOL>(begin("QueryPerformanceFrequency", ""), TRUE);
    if (ok)
        frequency->QuadPart = state.frequency;
    return ok;
}

BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER *count)
{
    BOOL ok = result<BOOL>(begin("QueryPerformanceCounter", ""), TRUE);
    if (ok)
        count->QuadPart = state.counter;
    return ok;
}

void WINAPI Sleep(DWORD milliseconds)
{
    begin("Sleep", format("%u", milliseconds));
}

void WINAPI ExitProcess(UINT status)
{
    begin("ExitProcess", format("%u", status));
    // Thrown once the call is logged, so the program's code after ExitProcess never runs and the
    // test catches the status.
    throw process_exit{status};
}

/* The runtime's assertion report, logged and written out as the console runtime does; it
   returns, as the dialog of a GUI program does after "Ignore". */
void _assert(const char *message, const char *file, unsigned line)
{
    begin("_assert", quoted(message) + ", " + quoted(file) + format(", %u", line));
    fprintf(stderr, "Assertion failed: %s, file %s, line %u\n", message, file, line);
}

HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR icon)
{
    call_record call = begin("LoadIconA", name(instance) + ", " + quoted(icon));
    // The resource name is logged but does not choose the handle: every icon is the one "hicon",
    // as every cursor below is the one "hcursor".
    return result(call, (HICON)make_handle("hicon", false));
}

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR cursor)
{
    call_record call = begin("LoadCursorA", name(instance) + ", " + quoted(cursor));
    return result(call, (HCURSOR)make_handle("hcursor", false));
}

/* A class name registers once per process; a second registration is refused as on the
   platform. */
WORD WINAPI RegisterClassA(const WNDCLASSA *c)
{
    call_record call = begin("RegisterClassA",
        format("{style=0x%x, proc=%p, extra=%d/%d, %s, %s, %s, brush=%s, menu=%s, %s}", c->style,
               (void *)c->lpfnWndProc, c->cbClsExtra, c->cbWndExtra, name(c->hInstance).c_str(),
               name(c->hIcon).c_str(), name(c->hCursor).c_str(), name(c->hbrBackground).c_str(),
               quoted(c->lpszMenuName).c_str(), quoted(c->lpszClassName).c_str()));
    // A scripted non-zero atom records the class, so CreateWindowExA can make windows of it; a
    // scripted 0 records nothing and leaves the last error as it was.
    if (call.scripted) {
        if (call.result)
            state.classes[c->lpszClassName] = c->lpfnWndProc;
        return (WORD)call.result;
    }
    // The first registration's procedure stays in force when a name is registered again.
    if (state.classes.count(c->lpszClassName)) {
        state.last_error = ERROR_CLASS_ALREADY_EXISTS;
        return 0;
    }
    state.classes[c->lpszClassName] = c->lpfnWndProc;
    // Atoms follow the number of classes: the first class gets 0xC001 and the second 0xC002.
    return (WORD)(0xC000 + state.classes.size());
}

LONG WINAPI ChangeDisplaySettingsA(DEVMODEA *mode, DWORD flags)
{
    // Succeeds unless scripted; no mode is kept, so a later call sees nothing of an earlier one.
    return result<LONG>(begin("ChangeDisplaySettingsA", devmode_args(mode) + format(", 0x%x", flags)),
                        DISP_CHANGE_SUCCESSFUL);
}

int WINAPI ShowCursor(BOOL show)
{
    // The count moves before the call is logged and whether or not it is scripted: show, show,
    // hide return 1, 2 and 1.
    state.cursor_count += show ? 1 : -1;
    return result(begin("ShowCursor", format("%d", show)), state.cursor_count);
}

/* A caption and a thin frame around the client area, in the platform's way. */
BOOL WINAPI AdjustWindowRectEx(RECT *rect, DWORD style, BOOL menu, DWORD ex_style)
{
    call_record call = begin("AdjustWindowRectEx",
                             format("{%d, %d, %d, %d}, 0x%x, %d, 0x%x", rect->left, rect->top,
                                    rect->right, rect->bottom, style, menu, ex_style));
    // WS_CAPTION is two bits and both are needed; the client rectangle {0, 0, 640, 480} becomes
    // {-3, -26, 643, 483}, also when the call is scripted to fail.
    if ((style & WS_CAPTION) == WS_CAPTION) {
        rect->left -= 3;
        rect->top -= 26;
        rect->right += 3;
        rect->bottom += 3;
    }
    return result<BOOL>(call, TRUE);
}

HWND WINAPI CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style,
                            int x, int y, int width, int height, HWND parent, HMENU menu,
                            HINSTANCE instance, LPVOID param)
{
    // CW_USEDEFAULT is logged by name so the log line reads the same on every build.
    auto position = [](int value) {
        return value == CW_USEDEFAULT ? std::string("CW_USEDEFAULT") : std::to_string(value);
    };
    call_record call = begin("CreateWindowExA",
        format("0x%x, %s, %s, 0x%x, %s, %s, %d, %d, %s, %s, %s, %s", ex_style,
               quoted(class_name).c_str(), quoted(window_name).c_str(), style,
               position(x).c_str(), position(y).c_str(), width, height, name(parent).c_str(),
               name(menu).c_str(), name(instance).c_str(), name(param).c_str()));
    // A scripted handle is returned without recording a window, so send and DispatchMessageA reach
    // no procedure for it.
    if (call.scripted)
        return (HWND)call.result;
    auto found = state.classes.find(class_name);
    // An unregistered class yields NULL, makes no handle and leaves the last error unchanged.
    if (found == state.classes.end())
        return NULL;
    HWND window = (HWND)make_handle("hwnd");
    // The window takes its class's procedure at creation and starts hidden.
    state.windows[window] = {found->second, false};
    return window;
}

HDC WINAPI GetDC(HWND window)
{
    call_record call = begin("GetDC", name(window));
    // Every GetDC makes a new "hdc", even for a window that already has one; ReleaseDC only logs.
    return call.scripted ? (HDC)call.result : (HDC)make_handle("hdc");
}

int WINAPI ReleaseDC(HWND window, HDC dc)
{
    return result(begin("ReleaseDC", name(window) + ", " + name(dc)), 1);
}

BOOL WINAPI DestroyWindow(HWND window)
{
    call_record call = begin("DestroyWindow", name(window));
    auto found = state.windows.find(window);
    // An unknown window fails and is sent nothing.
    if (found == state.windows.end())
        return result<BOOL>(call, FALSE);
    // WA_INACTIVE is sent while the window is still recorded; erased first, send would find no
    // procedure and the window would never hear of it.
    if (found->second.shown)
        send_activation(window, WA_INACTIVE);
    state.windows.erase(window);
    return result<BOOL>(call, TRUE);
}

BOOL WINAPI SystemParametersInfoA(UINT action, UINT param, PVOID data, UINT flags)
{
    call_record call = begin("SystemParametersInfoA",
                             format("0x%x, %u, %s, 0x%x", action, param, data ? "ptr" : "0", flags));
    BOOL ok = result<BOOL>(call, TRUE);
    // The get writes through data and the set takes param as the new setting; any other action
    // succeeds and changes nothing.
    if (ok && action == SPI_GETSCREENSAVEACTIVE)
        *(BOOL *)data = state.screen_saver_active;
    if (ok && action == SPI_SETSCREENSAVEACTIVE)
        state.screen_saver_active = param;
    return ok;
}

BOOL WINAPI ShowWindow(HWND window, int command)
{
    call_record call = begin("ShowWindow", name(window) + format(", %d", command));
    auto found = state.windows.find(window);
    bool was_shown = found != state.windows.end() && found->second.shown;
    // Only SW_SHOW on a known hidden window activates it; any other command or window is just
    // logged. The result is the earlier visibility, FALSE at the first showing.
    if (found != state.windows.end() && !was_shown && command == SW_SHOW) {
        // Marked shown before WM_ACTIVATE goes out, so a procedure that calls ShowWindow again
        // while handling it activates nothing twice.
        found->second.shown = true;
        send_activation(window, WA_ACTIVE);
    }
    return result<BOOL>(call, was_shown);
}

BOOL WINAPI SetForegroundWindow(HWND window)
{
    return result<BOOL>(begin("SetForegroundWindow", name(window)), TRUE);
}

HWND WINAPI SetFocus(HWND window)
{
    // Reports no window as having had the focus.
    return result<HWND>(begin("SetFocus", name(window)), NULL);
}

LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // The fields are, in order, window, message, wParam, lParam, time and point, the last two
    // zero.
    MSG entry = {window, message, wparam, lparam, 0, {0, 0}};
    // Only logs: no message gets default handling, and the result is 0 unless scripted.
    return result<LRESULT>(begin("DefWindowProcA", message_args(&entry)), 0);
}

BOOL WINAPI PeekMessageA(MSG *message, HWND window, UINT first, UINT last, UINT remove)
{
    begin("PeekMessageA", format("%s, 0x%x, 0x%x, 0x%x", name(window).c_str(), first, last, remove));
    // A range of 0 to 0 takes any message, as on the platform; otherwise both ends are included.
    bool any_message = first == 0 && last == 0;
    // The first match in queue order is taken, so messages for other windows or outside the range
    // stay ahead of it.
    for (auto entry = state.queue.begin(); entry != state.queue.end(); ++entry)
        if ((!window || entry->hwnd == window) &&
            (any_message || (entry->message >= first && entry->message <= last))) {
            *message = *entry;
            // Without PM_REMOVE the message is copied and stays queued; with it, the erased
            // iterator is not touched again because the call returns at once.
            if (remove & PM_REMOVE)
                state.queue.erase(entry);
            return TRUE;
        }
    return FALSE;
}

/* Posts the character message of a key press, so a drain meets a message posted while it runs. */
BOOL WINAPI TranslateMessage(const MSG *message)
{
    begin("TranslateMessage", message_args(message));
    // Only key-downs post a character; key 0x41 yields WM_CHAR 0x41 at the back of the queue,
    // reached by the same drain.
    if (message->message != WM_KEYDOWN)
        return FALSE;
    post(message->hwnd, WM_CHAR, message->wParam, message->lParam);
    return TRUE;
}

LRESULT WINAPI DispatchMessageA(const MSG *message)
{
    begin("DispatchMessageA", message_args(message));
    // A message for a window never created, or with no window, gets 0 and reaches no procedure.
    return send(message->hwnd, message->message, message->wParam, message->lParam);
}

BOOL WINAPI WaitMessage(void)
{
    // Returns at once: messages come only from the test, so there is nothing to wait for.
    return result<BOOL>(begin("WaitMessage", ""), TRUE);
}

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    call_record call = begin("MessageBoxA", format("%s, %s, %s, 0x%x", name(owner).c_str(),
                                                   quoted(text).c_str(), quoted(caption).c_str(), type));
    // Returns 1, IDOK, unless scripted.
    return result(call, 1);
}

int WINAPI ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR *descriptor)
{
    // Format 7 whatever the descriptor asks for.
    return result(begin("ChoosePixelFormat", name(dc) + ", " + descriptor_args(descriptor)), 7);
}

/* Format 0 names no format and is refused, as on the platform. */
BOOL WINAPI SetPixelFormat(HDC dc, int format_number, const PIXELFORMATDESCRIPTOR *descriptor)
{
    call_record call = begin("SetPixelFormat", name(dc) + format(", %d, ", format_number) +
                                                   descriptor_args(descriptor));
    // Any number above 0 is accepted unless scripted.
    return result<BOOL>(call, format_number > 0);
}

BOOL WINAPI SwapBuffers(HDC dc)
{
    return result<BOOL>(begin("SwapBuffers", name(dc)), TRUE);
}

HGLRC WINAPI wglCreateContext(HDC dc)
{
    call_record call = begin("wglCreateContext", name(dc));
    // Each call makes a new "hglrc"; making it current and deleting it only log.
    return call.scripted ? (HGLRC)call.result : (HGLRC)make_handle("hglrc");
}

BOOL WINAPI wglMakeCurrent(HDC dc, HGLRC context)
{
    return result<BOOL>(begin("wglMakeCurrent", name(dc) + ", " + name(context)), TRUE);
}

BOOL WINAPI wglDeleteContext(HGLRC context)
{
    return result<BOOL>(begin("wglDeleteContext", name(context)), TRUE);
}

PROC WINAPI wglGetProcAddress(LPCSTR function)
{
    static const struct {
        const char *name;
        void (*entry)(void);
    } entries[] = {
        {"wglGetExtensionsStringARB", (void (*)(void))fake_wglGetExtensionsStringARB},
        {"wglGetPixelFormatAttribivARB", (void (*)(void))fake_wglGetPixelFormatAttribivARB},
        {"wglGetPixelFormatAttribfvARB", (void (*)(void))fake_wglGetPixelFormatAttribfvARB},
        {"wglChoosePixelFormatARB", (void (*)(void))fake_wglChoosePixelFormatARB},
    };
    call_record call = begin("wglGetProcAddress", quoted(function));
    PROC entry = NULL;
    // Any other name, such as an extension the program tries but is not listed here, gets NULL.
    for (const auto &known : entries)
        if (strcmp(known.name, function) == 0)
            entry = (PROC)known.entry;
    // A scripted result replaces the entry, so script(name, 0, 0) makes the extension look
    // missing.
    return result(call, entry);
}

} // extern "C"
