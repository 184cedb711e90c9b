/* sketch: drawing with the mouse in a window, and a close that asks first.

   What it shows of qev, beyond what the demo uses:
   - a window of 800x600 rather than full screen: qev_open without QEV_FULLSCREEN;
   - the mouse: qev_get_mouse, a stroke drawn while the left button is held;
   - keys: qev_last_key read once a frame, 1 to 5 choose the pen's colour, C clears the page;
     qev_wait_key_release makes each press act once, however long the key is held;
   - the close callback: qev_set_close_callback replaces the framework's own ending, so Escape
     or the window's close button only asks. The page dims under a panel with a green box (Y:
     quit) and a red one (N: go on drawing); Y closes the display and ends with status 0.

   Until C clears it, a curve draws itself on the page over the first four seconds. What is drawn
   depends only on the time (GetTickCount) and the input, so a capture, which moves the clock
   and sends no input, gives the same frame at the same time, every time.

   The program's keys and mouse are read once a frame: a key pressed and released between two
   frames is not seen, and a stroke joins the pointer's positions frame by frame. */
#include <windows.h>
#include <GL/gl.h>
#include <math.h>

#include "qev.h"

#define WIDTH 800
#define HEIGHT 600
#define MAX_POINTS 20000 /* the pen stops drawing once the page holds this many, until C */
#define PEN_RADIUS 3.0f
#define CURVE_MS 4000 /* how long the curve takes to draw itself */
#define CURVE_POINTS 400

static const float PALETTE[][3] = {
    {0.10f, 0.10f, 0.12f}, /* 1: ink */
    {0.85f, 0.15f, 0.15f}, /* 2: red */
    {0.15f, 0.55f, 0.20f}, /* 3: green */
    {0.15f, 0.30f, 0.80f}, /* 4: blue */
    {0.95f, 0.65f, 0.05f}, /* 5: amber */
};
#define PALETTE_SIZE (int)(sizeof PALETTE / sizeof PALETTE[0])

struct point {
    float x, y;
    int colour;      /* index into PALETTE */
    int starts_line; /* the first point of a stroke: no segment joins it to the one before */
};

static struct {
    struct point points[MAX_POINTS];
    int point_count;
    int pen;              /* the colour of the next stroke */
    int drawing;          /* the left button was held at the last frame */
    int curve_shown;      /* the self-drawing curve, until C clears the page */
    int asking;           /* a close was requested: the question is shown */
    int quit;             /* Y answered the question */
} sketch;

/* The close callback. It runs inside the framework's message handling, so it only records the
   request; the frame loop shows the question. */
static void ask_before_closing(int)
{
    sketch.asking = 1;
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

/* A segment as a quad PEN_RADIUS either side of the line, with a square at its far end to
   round off the joins: wide lines are not drawn alike everywhere (WebGL draws them one pixel
   wide). */
static void draw_segment(float x0, float y0, float x1, float y1)
{
    float dx = x1 - x0, dy = y1 - y0;
    float length = sqrtf(dx * dx + dy * dy);
    if (length > 0) {
        float nx = -dy / length * PEN_RADIUS, ny = dx / length * PEN_RADIUS;
        glBegin(GL_QUADS);
        glVertex2f(x0 + nx, y0 + ny);
        glVertex2f(x1 + nx, y1 + ny);
        glVertex2f(x1 - nx, y1 - ny);
        glVertex2f(x0 - nx, y0 - ny);
        glEnd();
    }
    fill_rect(x1 - PEN_RADIUS, y1 - PEN_RADIUS, x1 + PEN_RADIUS, y1 + PEN_RADIUS);
}

static void draw_strokes(void)
{
    for (int i = 0; i < sketch.point_count; ++i) {
        struct point to = sketch.points[i];
        struct point from = to.starts_line ? to : sketch.points[i - 1];
        glColor3fv(PALETTE[to.colour]);
        draw_segment(from.x, from.y, to.x, to.y);
    }
}

/* A rose of three petals around the page's centre, drawn as far as `elapsed` has got. */
static void draw_curve(DWORD elapsed)
{
    int last = elapsed >= CURVE_MS ? CURVE_POINTS : (int)(elapsed * CURVE_POINTS / CURVE_MS);
    float previous_x = WIDTH / 2, previous_y = HEIGHT / 2;
    glColor3fv(PALETTE[3]);
    for (int i = 0; i <= last; ++i) {
        float angle = (float)i / CURVE_POINTS * 3.14159265f;
        float radius = 220 * sinf(3 * angle);
        float x = WIDTH / 2 + radius * cosf(angle), y = HEIGHT / 2 + radius * sinf(angle);
        draw_segment(previous_x, previous_y, x, y);
        previous_x = x;
        previous_y = y;
    }
}

/* The colours along the top left, the pen's own framed in white. */
static void draw_palette(void)
{
    for (int i = 0; i < PALETTE_SIZE; ++i) {
        float x = 10 + i * 40.0f;
        if (i == sketch.pen) {
            glColor3f(1, 1, 1);
            fill_rect(x - 4, 6, x + 34, 44);
        }
        glColor3fv(PALETTE[i]);
        fill_rect(x, 10, x + 30, 40);
    }
}

/* The page dimmed, and the question's panel: Y (green) on the left, N (red) on the right. */
static void draw_question(void)
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0, 0, 0, 0.5f);
    fill_rect(0, 0, WIDTH, HEIGHT);
    glDisable(GL_BLEND);
    glColor3f(0.9f, 0.9f, 0.9f);
    fill_rect(250, 225, 550, 375);
    glColor3f(0.2f, 0.7f, 0.2f);
    fill_rect(290, 260, 380, 340);
    glColor3f(0.8f, 0.2f, 0.2f);
    fill_rect(420, 260, 510, 340);
}

static void add_point(float x, float y, int starts_line)
{
    if (sketch.point_count < MAX_POINTS)
        sketch.points[sketch.point_count++] = {x, y, sketch.pen, starts_line};
}

/* Extends the stroke while the left button is held; a press starts a new one. */
static void follow_mouse(void)
{
    int x, y, buttons;
    qev_get_mouse(&x, &y, &buttons);
    int held = (buttons & MK_LBUTTON) != 0;
    if (held)
        add_point((float)x, (float)y, !sketch.drawing);
    sketch.drawing = held;
}

/* Acts on the key that is down, once: the program then waits for its release. */
static void act_on_key(void)
{
    int key = qev_last_key();
    if (sketch.asking && key == 'Y')
        sketch.quit = 1;
    else if (sketch.asking && key == 'N')
        sketch.asking = 0;
    else if (!sketch.asking && key >= '1' && key < '1' + PALETTE_SIZE)
        sketch.pen = key - '1';
    else if (!sketch.asking && key == 'C') {
        sketch.point_count = 0;
        sketch.curve_shown = 0;
    } else
        return;
    qev_wait_key_release(key);
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    DWORD start = GetTickCount();
    if (!qev_open(WIDTH, HEIGHT, "sketch", 0)) {
        MessageBoxA(NULL, qev_error_text(), "Error", MB_OK);
        ExitProcess(0);
    }
    qev_set_close_callback(ask_before_closing);
    sketch.curve_shown = 1;

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    /* Window pixels, y downwards as the mouse gives them. */
    glOrtho(0, WIDTH, HEIGHT, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    while (!sketch.quit) {
        if (!sketch.asking)
            follow_mouse();
        glClearColor(0.96f, 0.95f, 0.90f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (sketch.curve_shown)
            draw_curve(GetTickCount() - start);
        draw_strokes();
        draw_palette();
        if (sketch.asking)
            draw_question();
        qev_present();
        act_on_key();
    }
    qev_close();
    return 0;
}
