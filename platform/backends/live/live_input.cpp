/* SDL's events as the window messages of the framework's window procedure. */
#include "live.h"
#include "keys.h"

#include <vector>

namespace {

void post_key(const SDL_KeyboardEvent &event)
{
    /* NOTE: SDL on X takes a window's keyboard focus only a moment after X gives it, and
       until then reports keys for no window: they are the shown window's, as Windows gives
       keys to the window that SetFocus named. */
    desktop::window *window = live::window_of(event.windowID);
    if (!window)
        window = live::shown_window();
    const keys::key *key = live::key_of(event.keysym.scancode);
    if (!window || !key)
        return;
    desktop::post_key(window->handle, {key->virtual_key, event.type == SDL_KEYDOWN,
                                       event.repeat != 0, (event.keysym.mod & KMOD_ALT) != 0,
                                       key->scan_code, key->extended});
}

void post_mouse_move(const SDL_MouseMotionEvent &event)
{
    desktop::window *window = live::window_of(event.windowID);
    if (!window)
        return;
    WPARAM flags = 0;
    if (event.state & SDL_BUTTON_LMASK)
        flags |= MK_LBUTTON;
    if (event.state & SDL_BUTTON_RMASK)
        flags |= MK_RBUTTON;
    if (event.state & SDL_BUTTON_MMASK)
        flags |= MK_MBUTTON;
    if (SDL_GetModState() & KMOD_SHIFT)
        flags |= MK_SHIFT;
    if (SDL_GetModState() & KMOD_CTRL)
        flags |= MK_CONTROL;
    POINT client = live::client_point(*window, event.x, event.y);
    desktop::post(window->handle, WM_MOUSEMOVE, flags, MAKELPARAM(client.x, client.y));
}

/* Activation carries whether the window is minimised in its high word. */
void send_window_event(const SDL_WindowEvent &event)
{
    desktop::window *window = live::window_of(event.windowID);
    if (!window)
        return;
    SDL_Window *sdl = ((live::native_window *)window->native)->sdl;
    WORD minimised = (SDL_GetWindowFlags(sdl) & SDL_WINDOW_MINIMIZED) != 0;
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        desktop::send(window->handle, WM_CLOSE, 0, 0);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        desktop::send(window->handle, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1), 0);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        desktop::send(window->handle, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, minimised), 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        desktop::send(window->handle, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, minimised), 0);
        break;
    }
}

/* Each window shown is asked to close, as Windows asks a program's windows when it is told to
   end; false when none is shown. */
bool ask_shown_windows_to_close()
{
    std::vector<HWND> shown = live::shown_windows();
    for (HWND handle : shown)
        desktop::send(handle, WM_CLOSE, 0, 0);
    return !shown.empty();
}

} // namespace

const keys::key *live::key_of(SDL_Scancode scancode)
{
    return keys::by_usage((int)scancode);
}

void live::pump_events()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            post_key(event.key);
            break;
        case SDL_MOUSEMOTION:
            post_mouse_move(event.motion);
            break;
        case SDL_WINDOWEVENT:
            send_window_event(event.window);
            break;
        case SDL_QUIT:
            ask_shown_windows_to_close();
            break;
        }
    }
    /* SIGINT or SIGTERM that came while a window was shown. */
    if (int signal_number = live::take_end_request()) {
        if (!ask_shown_windows_to_close())
            live::end_by_signal(signal_number);
    }
}

/* NOTE: a signal handled on another of SDL's threads does not wake the wait: the end request
   is looked for every tenth of a second. */
extern "C" BOOL WINAPI WaitMessage(void)
{
    if (!live::video_ready())
        return FALSE;
    while (!live::end_requested() && !SDL_WaitEventTimeout(nullptr, 100))
        ;
    return TRUE;
}
