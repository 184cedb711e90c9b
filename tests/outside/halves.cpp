// A program of its own on qev, built from outside this tree by outside.sh. Full screen at
// 640x480 for four seconds: the left half red for the first second and green after it, the right
// half the image patch.png (one colour) that qev_add_program puts beside the program, drawn as a
// texture. Pure colours, so that a test reads them back exactly. It ends by itself with status 1,
// or at once with status 0 on Escape, as the demo does.
#include <windows.h>
#include <GL/gl.h>
#include "qev.h"
#include "ziz.h"

static const int WIDTH = 640;
static const int HEIGHT = 480;
static const double SECONDS = 4;
static const double GREEN_FROM = 1;

static void fill_left_half(double seconds)
{
    bool green = seconds >= GREEN_FROM;
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, WIDTH / 2, HEIGHT);
    glClearColor(green ? 0.0f : 1.0f, green ? 1.0f : 0.0f, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// The texture over the right half, in clip coordinates: the matrices are left as they start.
static void draw_right_half(int texture)
{
    TEX_Bind(texture);
    glEnable(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 1);
    glTexCoord2f(1, 0);
    glVertex2f(1, 1);
    glTexCoord2f(1, 1);
    glVertex2f(1, -1);
    glTexCoord2f(0, 1);
    glVertex2f(0, -1);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (!qev_open(WIDTH, HEIGHT, "halves", QEV_FULLSCREEN)) {
        MessageBoxA(NULL, qev_error_text(), "Error", MB_OK);
        ExitProcess(0);
    }
    int patch = TEX_Load("patch.png", 0);
    glViewport(0, 0, WIDTH, HEIGHT);
    qev_timer_start(0, 1);
    double seconds;
    do {
        seconds = qev_timer_read(0);
        fill_left_half(seconds);
        draw_right_half(patch);
        qev_present();
    } while (seconds < SECONDS);
    return qev_close();
}
