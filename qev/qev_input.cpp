/* Window messages, input state and presentation. */
#include "qev.h"
#include "qev_state.h"

// With a callback, returning 0 keeps DefWindowProcA from destroying the window on WM_CLOSE;
// without one, ExitProcess never returns.
static LRESULT handle_close(void)
{
    if (qev_state.close_callback) {
        qev_state.close_callback(0);
        return 0;
    }
    qev_close();
    ExitProcess(0);
}

LRESULT WINAPI qev_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_ACTIVATE:
        /* The high word says minimised; activation itself does not stop presentation. */
        qev_state.presenting = HIWORD(wparam) == 0;
        return 0;
    case WM_CLOSE:
        return handle_close();
    case WM_KEYDOWN: {
        // Only the low 8 bits are kept, so every code indexes keys[256].
        int key = (int)(wparam & 0xFF);
        qev_state.last_key = key;
        qev_state.keys[key] = 1;
        if (key == VK_ESCAPE)
            return handle_close();
        break;
    }
    case WM_KEYUP:
        qev_state.last_key = -1;
        qev_state.keys[wparam & 0xFF] = 0;
        break;
    case WM_MOUSEMOVE:
        qev_state.mouse_buttons = (int)wparam;
        qev_state.mouse_x = LOWORD(lparam);
        qev_state.mouse_y = HIWORD(lparam);
        break;
    }
    // Key and mouse messages still reach DefWindowProcA after they are recorded.
    return DefWindowProcA(window, message, wparam, lparam);
}

/* Dispatches every message of the framework's window, including those posted meanwhile. */
static void drain_messages(void)
{
    MSG message;
    // Only messages for qev_state.window are taken; messages for other windows stay queued.
    while (PeekMessageA(&message, qev_state.window, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

int qev_present(void)
{
    drain_messages();
    // While minimised, WaitMessage blocks until a message arrives, and the next call dispatches
    // it.
    if (qev_state.presenting)
        SwapBuffers(qev_state.device_context);
    else
        WaitMessage();
    return 1;
}

int qev_wait_key_release(int key)
{
    key &= 0xFF;
    if (!qev_state.keys[key])
        return 0;
    // Loops until a WM_KEYUP for the key clears it; Sleep(1) keeps the loop from spinning.
    do {
        drain_messages();
        Sleep(1);
    } while (qev_state.keys[key]);
    return 1;
}

int qev_last_key(void)
{
    return qev_state.last_key;
}

void qev_get_mouse(int *x, int *y, int *buttons)
{
    if (x)
        *x = qev_state.mouse_x;
    if (y)
        *y = qev_state.mouse_y;
    if (buttons)
        *buttons = qev_state.mouse_buttons;
}

void qev_set_close_callback(void (*callback)(int))
{
    qev_state.close_callback = callback;
}
