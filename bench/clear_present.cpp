/* The display set-up of the demo and a loop that only clears and presents: the baseline of the
   web build's frame rate. Escape or a close request ends it. */
#include <windows.h>
#include <GL/gl.h>

#include "qev.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (!qev_open(640, 480, "orvalune...", QEV_FULLSCREEN))
        return 2;
    for (;;) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        qev_present();
    }
}
