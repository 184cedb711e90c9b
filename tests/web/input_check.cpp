/* The framework's input on the web back end, for page_test.py: opens the display as the demo
   does and presents frames; it prints to the page's console each key message as it comes, as
   "MESSAGE CODE KEYDATA" (KEYDATA in hexadecimal), and whenever the last key or the mouse
   changes, "key CODE" and "mouse X Y FLAGS". Escape ends it as it ends the demo. */
#include <windows.h>
#include <GL/gl.h>
#include <stdio.h>

#include "qev.h"

static const char *key_message_name(UINT message)
{
    switch (message) {
    case WM_KEYDOWN:
        return "WM_KEYDOWN";
    case WM_KEYUP:
        return "WM_KEYUP";
    case WM_SYSKEYDOWN:
        return "WM_SYSKEYDOWN";
    case WM_SYSKEYUP:
        return "WM_SYSKEYUP";
    }
    return nullptr;
}

/* The messages that came while the last frame was shown, each handed on to the framework. */
static void print_and_dispatch_messages(void)
{
    MSG message;
    while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
        if (const char *name = key_message_name(message.message))
            printf("%s %u %08x\n", name, (unsigned)message.wParam, (DWORD)message.lParam);
        DispatchMessageA(&message);
    }
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (!qev_open(640, 480, "qev input check", QEV_FULLSCREEN))
        return 2;
    int key = 0, x = 0, y = 0, buttons = 0;
    for (;;) {
        glClearColor(0, 0, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        qev_present();
        print_and_dispatch_messages();
        if (qev_last_key() != key) {
            key = qev_last_key();
            printf("key %d\n", key);
        }
        int new_x, new_y, new_buttons;
        qev_get_mouse(&new_x, &new_y, &new_buttons);
        if (new_x != x || new_y != y || new_buttons != buttons) {
            x = new_x;
            y = new_y;
            buttons = new_buttons;
            printf("mouse %d %d %d\n", x, y, buttons);
        }
    }
}
