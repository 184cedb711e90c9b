/* The framework's input on the web back end, for page_test.py: opens the display as the demo
   does and presents frames; whenever the last key or the mouse changes it prints them to the
   page's console, as "key CODE" and "mouse X Y FLAGS". Escape ends it as it ends the demo. */
#include <windows.h>
#include <GL/gl.h>
#include <stdio.h>

#include "qev.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (!qev_open(640, 480, "qev input check", QEV_FULLSCREEN))
        return 2;
    int key = 0, x = 0, y = 0, buttons = 0;
    for (;;) {
        glClearColor(0, 0, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        qev_present();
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
