/* A program that ends by ExitProcess in the middle of its capture, as one does when it meets a
   fault: three frames, each presented at the time the capture moves the clock to, then status 7. */
#include <windows.h>
#include <GL/gl.h>

#include "qev.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (!qev_open(640, 480, "early end", 0)) {
        MessageBoxA(NULL, qev_error_text(), "Error", MB_OK);
        ExitProcess(0);
    }
    for (int frame = 0; frame < 3; ++frame) {
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        qev_present();
    }
    ExitProcess(7);
}
