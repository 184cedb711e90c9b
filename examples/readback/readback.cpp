/* readback: the frame's colour under the mouse pointer, read back from OpenGL.

   What it shows of qev and OpenGL, beyond what the demo uses:
   - the timers: stopwatch 0, started before the first frame and read in seconds
     (qev_timer_start, qev_timer_read), times the animation;
   - an OpenGL entry point past 1.1: Windows' opengl32 exports only OpenGL 1.1, so the vertex
     buffer object functions (ARB_vertex_buffer_object) are fetched with wglGetProcAddress once
     the context is current; the wheel's triangles are uploaded once into a buffer and drawn
     from it every frame;
   - reading pixels back: each frame glReadPixels reads the pixel under the pointer
     (qev_get_mouse) after the scene is drawn and before anything else is, and a swatch at the
     bottom right shows its colour, with a bar for each of its red, green and blue;
   - a 640x480 window rather than full screen. Escape or the close button ends the program
     with status 0, the framework's own close handling.

   A wheel of twelve flat-coloured sectors turns a sector a second over a background whose
   shade follows the time. What is drawn depends only on the time and the pointer, so a
   capture, which moves the clock and sends no input (the pointer stays at the window's top
   left corner), gives the same frame at the same time, every time. */
#include <windows.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <math.h>
#include <stddef.h>

#include "qev.h"

#define WIDTH 640
#define HEIGHT 480
#define SECTORS 12
#define TRIANGLES_PER_SECTOR 4
#define WHEEL_VERTICES (SECTORS * TRIANGLES_PER_SECTOR * 3)
#define WHEEL_RADIUS 200.0f
#define DEGREES_PER_SECOND 30.0
#define PI 3.14159265f

struct vertex {
    GLfloat x, y;
    GLfloat rgba[4];
};

static struct {
    PFNGLGENBUFFERSARBPROC glGenBuffersARB;
    PFNGLBINDBUFFERARBPROC glBindBufferARB;
    PFNGLBUFFERDATAARBPROC glBufferDataARB;
    GLuint wheel; /* the buffer holding the wheel's triangles */
} readback;

/* 0 when the driver lacks any of them. */
static int load_buffer_functions(void)
{
    readback.glGenBuffersARB = (PFNGLGENBUFFERSARBPROC)(void (*)(void))wglGetProcAddress("glGenBuffersARB");
    readback.glBindBufferARB = (PFNGLBINDBUFFERARBPROC)(void (*)(void))wglGetProcAddress("glBindBufferARB");
    readback.glBufferDataARB = (PFNGLBUFFERDATAARBPROC)(void (*)(void))wglGetProcAddress("glBufferDataARB");
    return readback.glGenBuffersARB && readback.glBindBufferARB && readback.glBufferDataARB;
}

/* The fully saturated colour of a hue from 0 to 6 (red, yellow, green, cyan, blue, magenta). */
static void hue_colour(float hue, GLfloat rgba[4])
{
    for (int channel = 0; channel < 3; ++channel) {
        /* How far round the circle of hues from the channel's own (red 0, green 2, blue 4). */
        float distance = fabsf(fmodf(hue - channel * 2 + 9, 6) - 3);
        rgba[channel] = fminf(fmaxf(2 - distance, 0), 1);
    }
    rgba[3] = 1;
}

/* Each sector a fan of triangles from the centre, all of one colour. */
static void make_wheel(void)
{
    struct vertex vertices[WHEEL_VERTICES];
    int count = 0;
    for (int sector = 0; sector < SECTORS; ++sector) {
        GLfloat rgba[4];
        hue_colour(sector * 6.0f / SECTORS, rgba);
        for (int step = 0; step < TRIANGLES_PER_SECTOR; ++step) {
            float from = (sector * TRIANGLES_PER_SECTOR + step) * 2 * PI / (SECTORS * TRIANGLES_PER_SECTOR);
            float to = from + 2 * PI / (SECTORS * TRIANGLES_PER_SECTOR);
            const float corners[3][2] = {{0, 0},
                                         {WHEEL_RADIUS * cosf(from), WHEEL_RADIUS * sinf(from)},
                                         {WHEEL_RADIUS * cosf(to), WHEEL_RADIUS * sinf(to)}};
            for (const float *corner : corners)
                vertices[count++] = {corner[0], corner[1], {rgba[0], rgba[1], rgba[2], rgba[3]}};
        }
    }
    readback.glGenBuffersARB(1, &readback.wheel);
    readback.glBindBufferARB(GL_ARRAY_BUFFER_ARB, readback.wheel);
    readback.glBufferDataARB(GL_ARRAY_BUFFER_ARB, sizeof vertices, vertices, GL_STATIC_DRAW_ARB);
    readback.glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
}

static void fill_rect(float x0, float y0, float x1, float y1)
{
    glBegin(GL_QUADS);
    glVertex2f(x0, y0);
    glVertex2f(x1, y0);
    glVertex2f(x1, y1);
    glVertex2f(x0, y1);
    glEnd();
}

/* With a buffer bound, the array pointers are offsets into it. */
static void draw_wheel(double seconds)
{
    glPushMatrix();
    glTranslatef(WIDTH / 2, HEIGHT / 2, 0);
    glRotatef((GLfloat)fmod(seconds * DEGREES_PER_SECOND, 360), 0, 0, 1);
    readback.glBindBufferARB(GL_ARRAY_BUFFER_ARB, readback.wheel);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, sizeof(struct vertex), (const void *)offsetof(struct vertex, x));
    glColorPointer(4, GL_FLOAT, sizeof(struct vertex), (const void *)offsetof(struct vertex, rgba));
    glDrawArrays(GL_TRIANGLES, 0, WHEEL_VERTICES);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    readback.glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    glPopMatrix();
}

/* The read colour in a swatch at the bottom right, on a dark panel with its three channels as
   bars beside it. */
static void draw_swatch(const GLubyte rgba[4])
{
    glColor3f(0.15f, 0.15f, 0.15f);
    fill_rect(464, 368, 632, 472);
    for (int channel = 0; channel < 3; ++channel) {
        GLfloat colour[3] = {0, 0, 0};
        colour[channel] = 1;
        glColor3fv(colour);
        float x = 472 + channel * 20.0f;
        fill_rect(x, 464 - rgba[channel] * 88 / 255.0f, x + 14, 464);
    }
    glColor3ub(rgba[0], rgba[1], rgba[2]);
    fill_rect(544, 376, 624, 464);
}

/* A white square frame around the pointer that leaves the pixel read, and its neighbours, as
   drawn. */
static void draw_pointer_frame(int x, int y)
{
    glColor3f(1, 1, 1);
    fill_rect(x - 7, y - 7, x + 8, y - 5);
    fill_rect(x - 7, y + 6, x + 8, y + 8);
    fill_rect(x - 7, y - 5, x - 5, y + 6);
    fill_rect(x + 6, y - 5, x + 8, y + 6);
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (!qev_open(WIDTH, HEIGHT, "readback", 0)) {
        MessageBoxA(NULL, qev_error_text(), "Error", MB_OK);
        ExitProcess(0);
    }
    if (!load_buffer_functions()) {
        qev_close();
        MessageBoxA(NULL, "This OpenGL has no vertex buffer objects.", "Error", MB_OK);
        return 0;
    }
    make_wheel();

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    /* Window pixels, y downwards as the mouse gives them. */
    glOrtho(0, WIDTH, HEIGHT, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    qev_timer_start(0, 1);
    for (;;) {
        double seconds = qev_timer_read(0);
        float shade = 0.2f + 0.1f * (float)sin(seconds);
        glClearColor(shade, shade, shade + 0.1f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        draw_wheel(seconds);

        int x, y;
        qev_get_mouse(&x, &y, NULL);
        /* OpenGL counts rows from the bottom, the mouse from the top. */
        GLubyte rgba[4];
        glReadPixels(x, HEIGHT - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        draw_swatch(rgba);
        draw_pointer_frame(x, y);
        qev_present();
    }
}
