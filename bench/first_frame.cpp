/* The demo's display set-up and one presented frame, without its textures: the baseline of its
   start-up time. */
#include <windows.h>
#include <GL/gl.h>

#include "qev.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (!qev_open(640, 480, "orvalune...", QEV_FULLSCREEN))
        return 2;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    qev_present();
    qev_close();
    return 0;
}
