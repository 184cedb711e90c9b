/* A program with no fixed length of its own: it draws 30 frames, at whatever times the clock
   reads, and then returns 0. Each frame is cleared to a grey that tells when it was drawn: the
   tenths of a second since its start, modulo 256. */
#include <windows.h>
#include <GL/gl.h>

#include "qev.h"

static const int FRAMES = 30;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (!qev_open(320, 240, "open end", 0)) {
        MessageBoxA(NULL, qev_error_text(), "Error", MB_OK);
        ExitProcess(0);
    }
    DWORD start = GetTickCount();
    for (int frame = 0; frame < FRAMES; ++frame) {
        float grey = (float)((GetTickCount() - start) / 100 % 256) / 255;
        glClearColor(grey, grey, grey, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        qev_present();
    }
    qev_close();
    return 0;
}
