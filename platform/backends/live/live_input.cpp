/* SDL's events as the window messages of the framework's window procedure. */
#include "live.h"

namespace {

/* Keys whose virtual-key code is not their character. */
const struct {
    SDL_Keycode key;
    WPARAM code;
} VIRTUAL_KEYS[] = {
    {SDLK_BACKSPACE, VK_BACK},   {SDLK_TAB, VK_TAB},         {SDLK_RETURN, VK_RETURN},
    {SDLK_LSHIFT, VK_SHIFT},     {SDLK_RSHIFT, VK_SHIFT},    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},    {SDLK_LALT, VK_MENU},       {SDLK_RALT, VK_MENU},
    {SDLK_PAUSE, VK_PAUSE},      {SDLK_CAPSLOCK, VK_CAPITAL}, {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},      {SDLK_PAGEUP, VK_PRIOR},    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},          {SDLK_HOME, VK_HOME},       {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},            {SDLK_RIGHT, VK_RIGHT},     {SDLK_DOWN, VK_DOWN},
    {SDLK_INSERT, VK_INSERT},    {SDLK_DELETE, VK_DELETE},   {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},      {SDLK_KP_MINUS, VK_SUBTRACT}, {SDLK_KP_PERIOD, VK_DECIMAL},
    {SDLK_KP_DIVIDE, VK_DIVIDE},
};

/* The virtual-key code of a key, 0 for a key that has none. */
WPARAM virtual_key(SDL_Keycode key)
{
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return (WPARAM)SDL_toupper(key);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return VK_F1 + (key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return VK_NUMPAD0 + 1 + (key - SDLK_KP_1);
    if (key == SDLK_KP_0)
        return VK_NUMPAD0;
    for (const auto &entry : VIRTUAL_KEYS)
        if (entry.key == key)
            return entry.code;
    return 0;
}

void post_key(const SDL_KeyboardEvent &event)
{
    /* NOTE: SDL on X takes a window's keyboard focus only a moment after X gives it, and
       until then reports keys for no window: they are the shown window's, as Windows gives
       keys to the window that SetFocus named. */
    desktop::window *window = live::window_of(event.windowID);
    if (!window)
        window = live::shown_window();
    WPARAM code = virtual_key(event.keysym.sym);
    if (!window || !code)
        return;
    desktop::post_key(window->handle, {code, event.type == SDL_KEYDOWN, event.repeat != 0,
                                       (event.keysym.mod & KMOD_ALT) != 0,
                                       (int)event.keysym.scancode});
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

} // namespace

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
            /* SIGINT or SIGTERM: the shown window is asked to close, as Windows asks a
               program's windows when it is told to end. */
            if (desktop::window *shown = live::shown_window())
                desktop::send(shown->handle, WM_CLOSE, 0, 0);
            break;
        }
    }
}

extern "C" BOOL WINAPI WaitMessage(void)
{
    return live::video_ready() && SDL_WaitEvent(nullptr);
}
