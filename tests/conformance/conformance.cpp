/*
 * Helpers shared by the conformance programs. fact writes one line and flushes it; open_display
 * either opens qev and records that, or records why not and exits with status 2. pixel_at reads
 * one pixel back from the frame, and pixel_in formats a pixel of memory already read. Both hand
 * out texts from one ring of eight static buffers. clear_quarters and draw_texture lay down frames
 * whose colours are known. gl_error names the error glGetError reports.
 */
#include "conformance.h"

#include <stdarg.h>
#include <stdio.h>

void fact(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vprintf(format, arguments);
    va_end(arguments);
    // The newline and the flush come after the formatted text, so each fact reaches standard
    // output whole and in order.
    printf("\n");
    fflush(stdout);
}

void open_display(int width, int height, int flags)
{
    if (!qev_open(width, height, "conformance", flags)) {
        fact("qev_open %dx%d: %s", width, height, qev_error_text());
        qev_close();
        ExitProcess(2);
    }
    fact("qev_open %dx%d%s: 1", width, height, flags & QEV_FULLSCREEN ? " full screen" : "");
}

/* NOTE: a fact takes several colours at once, each in a text of its own. */
const char *pixel_in(const unsigned char *rows, int width, int x, int y)
{
    static char texts[8][16];
    static int next;
    // Rotates through eight buffers, so two pixel_at calls in one fact get distinct texts. The
    // ninth call overwrites the first.
    char *text = texts[next++ % 8];
    const unsigned char *pixel = rows + ((size_t)y * width + x) * 4;
    // Sixteen bytes fit the longest text, "255 255 255", with its terminator.
    snprintf(text, sizeof texts[0], "%d %d %d", pixel[0], pixel[1], pixel[2]);
    return text;
}

const char *pixel_at(int x, int y)
{
    // The pixel starts as 1 2 3, not stack contents, so a read that writes nothing prints a fixed
    // colour.
    unsigned char pixel[4] = {1, 2, 3, 4};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return pixel_in(pixel, 1, 0, 0);
}

void clear_quarters(int width, int height)
{
    const struct {
        int x, y;
        float red, green, blue;
    } quarters[] = {{0, 0, 1, 0, 0}, {1, 0, 0, 1, 0}, {0, 1, 0, 0, 1}, {1, 1, 1, 1, 1}};
    glEnable(GL_SCISSOR_TEST);
    for (const auto &quarter : quarters) {
        // For 640x480, quarter (1, 0) scissors the box from x 320, y 0, 320 wide and 240 high.
        glScissor(quarter.x * width / 2, quarter.y * height / 2, width / 2, height / 2);
        glClearColor(quarter.red, quarter.green, quarter.blue, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Turning the scissor off lets later clears cover the whole frame.
    glDisable(GL_SCISSOR_TEST);
}

void draw_texture(int frame_width, int frame_height, int left, int bottom, int right, int top)
{
    glViewport(0, 0, frame_width, frame_height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one pixel, so the vertices below are frame pixel coordinates.
    glOrtho(0, frame_width, 0, frame_height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_2D);
    // White leaves texel colours unchanged under the default modulate environment.
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f((float)left, (float)bottom);
    glTexCoord2f(1, 0);
    glVertex2f((float)right, (float)bottom);
    glTexCoord2f(1, 1);
    glVertex2f((float)right, (float)top);
    glTexCoord2f(0, 1);
    glVertex2f((float)left, (float)top);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

const char *gl_error()
{
    // glGetError returns one pending error and clears it, so each call names at most one.
    switch (glGetError()) {
    case GL_NO_ERROR: return "none";
    case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
    case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
    default: return "another error";
    }
}
