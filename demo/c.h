/* Module c: the demo. WinMain opens a full-screen 640x480 display, loads three textures and
   plays a 40-second sequence of three textured-quad scenes, chosen by the time since start:

       0 - 10 s   draw_background: the cloud layer, turning, pulsing and tinted
      10 - 20 s   draw_banner: a strip of the banner image scrolling across a tilted plane
      20 - 25 s   draw_overlay: the full-screen picture
      25 - 35 s   all three, the picture fading in and out with the pulse
      35 - 40 s   black

   It then closes the display and returns 1. Escape or a close request ends it at once with
   status 0. Each scene sets the matrices, colour, texture and blending it needs and disables
   what it enabled: between scenes the matrix mode is GL_MODELVIEW and texturing, blending and
   the depth test are off. */
#ifndef DEMO_C_H
#define DEMO_C_H

/* A 2D view from (x0, y0) at the bottom left to (x1, y1) at the top right, multiplied onto an
   identity modelview matrix; the projection is the identity. Leaves GL_MODELVIEW current. */
void set_ortho_2d(double x0, double y0, double x1, double y1);

/* The cloud texture repeated 10 x 10 over a quad that covers the screen at every angle
   (degrees) and every scale from 0.5 to 1.5, tinted by the product of the two. */
void draw_background(float angle, float scale);

/* A strip one tenth of the banner image wide, starting at `offset` along s, on a plane tilted
   in perspective and blended by the image's alpha. */
void draw_banner(float offset);

/* The picture over the whole screen, blended with weight `opacity` times its alpha. */
void draw_overlay(float opacity);

/* A width x height luminance texture of (x XOR y) & 255, through TEX_New with mipmaps. The
   buffer stays allocated. Sides that are negative, zero, or whose product does not fit in an
   int write no texel: TEX_New still gets them as given and answers as for any unusable size. */
int make_xor_texture(int width, int height);

#endif
