/* What desktop OpenGL has and WebGL lacks: the reads of the frame that it has besides
   (glCopyPixels, the 1D copies, glGetDoublev) and multitexturing in immediate mode, on a
   full-screen 640x480 display with a multisampled pixel format. */
#include "conformance.h"

#ifndef GL_CURRENT_TEXTURE_COORDS
#define GL_CURRENT_TEXTURE_COORDS 0x0B03
#endif

static const int WIDTH = 640, HEIGHT = 480;

static void pixels_copied()
{
    clear_quarters(WIDTH, HEIGHT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, WIDTH, 0, HEIGHT, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    /* The white quarter's middle copied onto the red quarter's. */
    glRasterPos2i(140, 100);
    // The 40x40 block centred on (480, 360) lands with its lower left at the raster position,
    // covering x 140 to 180 and y 100 to 140, so (160, 120) falls inside the copy and (100, 60)
    // stays outside it.
    glCopyPixels(460, 340, 40, 40, GL_COLOR);
    fact("glCopyPixels: %s", gl_error());
    fact("glCopyPixels, the copy's middle: %s; beside it: %s", pixel_at(160, 120), pixel_at(100, 60));
}

static void copied_into_1d_texture()
{
    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_1D, texture);
    clear_quarters(WIDTH, HEIGHT);
    // The 64 pixels of row 120 from x 288 run across x 320, so texel 8 comes from x 296, left of
    // that boundary, and texel 56 from x 344, right of it.
    glCopyTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, 288, 120, 64, 0);
    fact("glCopyTexImage1D: %s", gl_error());
    // Texels 0 to 15 are overwritten from row 360 starting at x 448, so texel 8 ends up from the
    // white quarter; texel 24 keeps x 312 from row 120.
    glCopyTexSubImage1D(GL_TEXTURE_1D, 0, 0, 448, 360, 16);
    fact("glCopyTexSubImage1D: %s", gl_error());
    unsigned char texels[64 * 4];
    glGetTexImage(GL_TEXTURE_1D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    fact("the 1D texture: %s; %s; %s", pixel_in(texels, 64, 8, 0), pixel_in(texels, 64, 24, 0),
         pixel_in(texels, 64, 56, 0));
    glDeleteTextures(1, &texture);
}

static void second_texture_coordinates()
{
    using multi_coordinate_function = void(APIENTRY *)(GLenum, GLfloat, GLfloat);
    using active_texture_function = void(APIENTRY *)(GLenum);
    auto multi_coordinate =
        (multi_coordinate_function)(void (*)(void))wglGetProcAddress("glMultiTexCoord2fARB");
    auto active_texture = (active_texture_function)(void (*)(void))wglGetProcAddress("glActiveTextureARB");
    fact("wglGetProcAddress(\"glMultiTexCoord2fARB\"): %s", multi_coordinate ? "found" : "not found");
    if (!multi_coordinate || !active_texture)
        return;
    multi_coordinate(GL_TEXTURE1_ARB, 0.25f, 0.75f);
    // GL_CURRENT_TEXTURE_COORDS reports the active unit's coordinates, so unit 1 is made active
    // only for the query and unit 0 is restored afterwards.
    active_texture(GL_TEXTURE1_ARB);
    GLfloat coordinates[4] = {};
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, coordinates);
    active_texture(GL_TEXTURE0_ARB);
    fact("glMultiTexCoord2fARB(GL_TEXTURE1_ARB, 0.25, 0.75), then unit 1's coordinates: %.2f %.2f "
         "%.2f %.2f", coordinates[0], coordinates[1], coordinates[2], coordinates[3]);
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    open_display(WIDTH, HEIGHT, QEV_FULLSCREEN);
    second_texture_coordinates();
    glViewport(10, 20, 300, 200);
    glScissor(1, 2, 3, 4);
    // The -1 prefill shows any element that glGetDoublev left unwritten; distinct viewport and
    // scissor values tell the two boxes apart.
    GLdouble box[4] = {-1, -1, -1, -1};
    glGetDoublev(GL_VIEWPORT, box);
    fact("glGetDoublev(GL_VIEWPORT): %g %g %g %g", box[0], box[1], box[2], box[3]);
    glGetDoublev(GL_SCISSOR_BOX, box);
    fact("glGetDoublev(GL_SCISSOR_BOX): %g %g %g %g", box[0], box[1], box[2], box[3]);
    // The full-frame viewport is restored before the pixel copies.
    glViewport(0, 0, WIDTH, HEIGHT);
    pixels_copied();
    copied_into_1d_texture();
    qev_present();
    qev_close();
    fact("end");
    return 0;
}
