/* The demo's entry, timeline and scenes. */
#include <windows.h>
#include <GL/gl.h>
#include <GL/glu.h>
#include <math.h>

#include "c.h"
#include "qev.h"
#include "ziz.h"

#define SCREEN_WIDTH 640
#define SCREEN_HEIGHT 480

/* Sequence time t counts tenths of a second; the phases begin at these values of t. */
#define BANNER_START 100.0f
#define OVERLAY_START 200.0f
#define ALL_START 250.0f
#define BLACK_START 350.0f
#define END 400.0f

/* The scenes' factors are single-precision constants widened to double: the arithmetic runs in
   double, but with the values these floats hold (0.2f is 0.200000003), which fix the exact
   parameters every frame gets. Ten is exact either way. */
#define ANGLE_PER_TENTH 10.0             /* degrees the clouds turn per tenth of a second */
#define FADE_RATE ((double)0.2f)         /* radians of the pulse per tenth of a second */
#define SCROLL_PER_TENTH ((double)0.01f) /* texture units the banner moves per tenth */
#define MS_TO_TENTHS ((double)0.01f)     /* tick milliseconds to sequence time */
#define STRIP_WIDTH ((double)0.1f)       /* the banner's strip, in texture units along s */

static int background_texture;
static int banner_texture;
static int overlay_texture;

void set_ortho_2d(double x0, double y0, double x1, double y1)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluOrtho2D(x0, x1, y0, y1);
}

static void bind_repeating(int texture)
{
    TEX_Bind(texture);
    TEX_SetFilter(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
    TEX_SetWrap(GL_REPEAT, GL_REPEAT);
}

/* A tint channel between 0.2 and 1.0 that cycles with the turn (angle x scale). */
static float tint(double turn, float reciprocal)
{
    return (float)(0.6f + 0.4f * cos(turn * reciprocal));
}

void draw_background(float angle, float scale)
{
    set_ortho_2d(-1, -1, 1, 1);
    glEnable(GL_TEXTURE_2D);
    bind_repeating(background_texture);
    glScalef(scale, scale, 1);
    glRotatef(angle, 0, 0, 1);

    /* The product of two floats is exact in double. */
    double turn = (double)angle * scale;
    glColor4f(tint(turn, 1.0f / 71), tint(turn, 1.0f / 401), tint(turn, 1.0f / 151), 1);

    glBegin(GL_QUADS);
    glTexCoord2d(0, 0);
    glVertex2f(-10, -10);
    glTexCoord2d(10, 0);
    glVertex2f(10, -10);
    glTexCoord2d(10, 10);
    glVertex2f(10, 10);
    glTexCoord2d(0, 10);
    glVertex2f(-10, 10);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

void draw_banner(float offset)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 4.0f / 3.0f, 0.1f, 100);
    glMatrixMode(GL_MODELVIEW);
    glClearDepth(1);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    bind_repeating(banner_texture);
    glColor4f(1, 1, 1, 1);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glLoadIdentity();
    glScalef(1, 1, 0.7f);
    glTranslatef(-0.3f, 0, -3);
    glRotatef(30, 0, 1, 0);

    float right = (float)(offset + STRIP_WIDTH);
    glBegin(GL_QUADS);
    glTexCoord2f(offset, 0);
    glVertex3f(-1, -1, 1);
    glTexCoord2f(right, 0);
    glVertex3f(1, -1, 1);
    glTexCoord2f(right, 1);
    glVertex3f(1, 1, 1);
    glTexCoord2f(offset, 1);
    glVertex3f(-1, 1, 1);
    glEnd();
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
}

void draw_overlay(float opacity)
{
    glEnable(GL_TEXTURE_2D);
    bind_repeating(overlay_texture);
    set_ortho_2d(0, 0, 1, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1, 1, 1, opacity);

    /* t = 0 is the picture's top row, at the top of the screen. */
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 1);
    glTexCoord2f(0, 1);
    glVertex2f(0, 0);
    glTexCoord2f(1, 1);
    glVertex2f(1, 0);
    glTexCoord2f(1, 0);
    glVertex2f(1, 1);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}

/* The pulse, between 0 and 1, repeating every 10 pi tenths of a second. */
static double fade_at(float t)
{
    return (cos(t * FADE_RATE) + 1) * 0.5;
}

static void draw_scenes(float t)
{
    if (t < BANNER_START) {
        draw_background((float)(t * ANGLE_PER_TENTH), (float)(fade_at(t) + 0.5));
    } else if (t < OVERLAY_START) {
        draw_banner((float)(t * SCROLL_PER_TENTH));
    } else if (t < ALL_START) {
        draw_overlay(1);
    } else if (t < BLACK_START) {
        /* One cosine for both: the overlay is opaque exactly when the clouds are largest. */
        double fade = fade_at(t);
        draw_background((float)(t * ANGLE_PER_TENTH), (float)(fade + 0.5));
        draw_banner((float)(t * SCROLL_PER_TENTH));
        draw_overlay((float)fade);
    }
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    DWORD start = GetTickCount();
    if (!qev_open(SCREEN_WIDTH, SCREEN_HEIGHT, "orvalune...", QEV_FULLSCREEN)) {
        MessageBoxA(NULL, qev_error_text(), "Error", MB_OK);
        ExitProcess(0);
    }
    background_texture = TEX_Load("clouds.png", TEX_MIPMAPS);
    banner_texture = TEX_Load("pelk.png", TEX_MIPMAPS);
    overlay_texture = TEX_Load("redezevi.jpg", TEX_MIPMAPS);
    glViewport(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);

    float t;
    do {
        /* Unsigned difference: right across the tick counter's wrap. The product is rounded
           once to float, so 10 000 ms gives exactly 100 and 9 999 ms less. */
        DWORD elapsed = GetTickCount() - start;
        t = (float)(elapsed * MS_TO_TENTHS);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        draw_scenes(t);
        qev_present();
    } while (t < END);
    return qev_close();
}
