/* The recording back end's engine: the call log, scripted results and hooks, and the test API. */
#include "recording_internal.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

namespace recording {

platform_state state;

// Formats into a fixed 512-byte buffer; vsnprintf cuts longer text to 511 characters and still
// ends it with a null, so a log line never overruns.
std::string format(const char *text, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, text);
    vsnprintf(buffer, sizeof buffer, text, args);
    va_end(args);
    return buffer;
}

// Handles the back end never made have no entry and are written as a pointer in hex, so a handle a
// program invented still shows in the log.
std::string name(const void *handle)
{
    if (!handle)
        return "0";
    auto found = state.handle_names.find(handle);
    return found != state.handle_names.end() ? found->second : format("%p", handle);
}

std::string quoted(const char *text)
{
    if (!text)
        return "0";
    // Values below 0x10000 are integer resource identifiers, as MAKEINTRESOURCE makes them, not
    // pointers to text: (LPCSTR)32512 logs as #32512 and is never read.
    if ((uintptr_t)text < 0x10000)
        return format("#%u", (unsigned)(uintptr_t)text);
    return format("\"%s\"", text);
}

void *make_handle(const std::string &kind, bool numbered)
{
    // An unnumbered kind reuses the handle already named by it, so every GetModuleHandleA call
    // returns the one "hinstance".
    if (!numbered)
        for (auto &entry : state.handle_names)
            if (entry.second == kind)
                return (void *)entry.first;
    // Handles count up from 0x1000, so none is null or shared; each kind keeps its own count, so
    // the third window is "hwnd3" even when device contexts were made between.
    void *handle = (void *)state.next_handle++;
    state.handle_names[handle] =
        numbered ? kind + std::to_string(++state.handles_made[kind]) : kind;
    return handle;
}

call_record begin(const char *function, const std::string &args)
{
    // The call is logged before scripts and hooks are looked at, so any calls a hook makes appear
    // after it in the log.
    state.log.push_back(std::string(function) + "(" + args + ")");
    call_record call = {++state.counts[function], false, 0};
    // Every entry is scanned and a later match overwrites an earlier one: script(f, 0, 1) then
    // script(f, 2, 5) makes the second call return 5 and all others 1.
    for (const scripted_result &entry : state.scripts[function])
        if (entry.nth == 0 || entry.nth == call.nth) {
            call.scripted = true;
            call.result = entry.result;
        }
    // The hooks are copied before any runs, as an action may call on_call for this same function
    // and grow the vector being walked.
    std::vector<hook> hooks = state.hooks[function];
    for (const hook &entry : hooks)
        if (entry.nth == 0 || entry.nth == call.nth)
            entry.action();
    return call;
}

void reset()
{
    state = platform_state();
}

void reset_log()
{
    state.log.clear();
}

const std::vector<std::string> &calls()
{
    return state.log;
}

// The prefix includes the parenthesis, so calls_of("glVertex") matches neither glVertex2f nor
// glVertex3f lines.
std::vector<std::string> calls_of(const char *function)
{
    std::vector<std::string> lines;
    std::string prefix = std::string(function) + "(";
    for (const std::string &line : state.log)
        if (line.compare(0, prefix.size(), prefix) == 0)
            lines.push_back(line);
    return lines;
}

void script(const char *function, int nth, intptr_t result)
{
    state.scripts[function].push_back({nth, result});
}

void on_call(const char *function, int nth, std::function<void()> action)
{
    state.hooks[function].push_back({nth, std::move(action)});
}

// Only queues the message, with time and point zero; no procedure sees it until PeekMessageA takes
// it and DispatchMessageA hands it on.
void post(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    MSG entry = {};
    entry.hwnd = window;
    entry.message = message;
    entry.wParam = wparam;
    entry.lParam = lparam;
    state.queue.push_back(entry);
}

// Calls the procedure straight away and logs nothing of its own; a window never created or already
// destroyed gets 0.
LRESULT send(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    auto found = state.windows.find(window);
    return found != state.windows.end() ? found->second.procedure(window, message, wparam, lparam) : 0;
}

void set_tick_count(DWORD milliseconds) { state.tick_count = milliseconds; }
void set_counter(long long count) { state.counter = count; }
void set_frequency(long long frequency) { state.frequency = frequency; }
BOOL screen_saver_active() { return state.screen_saver_active; }
void set_screen_saver_active(BOOL active) { state.screen_saver_active = active; }

} // namespace recording
