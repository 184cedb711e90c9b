/* A program whose own size no video takes, 321x240, which draws black frames until it is
   stopped. */
#include <windows.h>
#include <GL/gl.h>

#include "qev.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (!qev_open(321, 240, "misfit", 0)) {
        MessageBoxA(NULL, qev_error_text(), "Error", MB_OK);
        ExitProcess(0);
    }
    for (;;) {
        glClear(GL_COLOR_BUFFER_BIT);
        qev_present();
    }
}
