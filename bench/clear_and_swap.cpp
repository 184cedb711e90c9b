/* The demo's frame loop with nothing drawn: the display set-up, then a clear and a present
   per frame for 40 seconds. The baseline of the native player's processor time per frame. */
#include <windows.h>
#include <GL/gl.h>

#include "qev.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (!qev_open(640, 480, "orvalune...", QEV_FULLSCREEN))
        return 2;
    DWORD start = GetTickCount();
    while (GetTickCount() - start < 40000) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        qev_present();
    }
    qev_close();
    return 1;
}
