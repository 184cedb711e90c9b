/* Reads and copies of the frame, and the viewport and scissor box read back, on a full-screen
   640x480 display with a multisampled pixel format: what a program that reads its own pixels
   sees. */
#include "conformance.h"

#include <vector>

// WIDTH and HEIGHT are both the size handed to open_display and the frame size that every read,
// copy and draw below works in; MIDDLES and the corner reads are written for 640x480.
static const int WIDTH = 640, HEIGHT = 480;

// Reads the viewport as qev_open left it, then sets a viewport and a scissor box and reads each
// back, the viewport through both the integer and the float getter, and ends by putting the
// viewport back over the whole frame.
static void boxes_read_back()
{
    // Each entry starts at -1, so an entry that a query leaves unwritten shows as -1 in the fact.
    GLint box[4] = {-1, -1, -1, -1};
    glGetIntegerv(GL_VIEWPORT, box);
    fact("viewport after qev_open: %d %d %d %d", box[0], box[1], box[2], box[3]);
    glViewport(10, 20, 300, 200);
    glGetIntegerv(GL_VIEWPORT, box);
    fact("glViewport(10, 20, 300, 200), glGetIntegerv: %d %d %d %d", box[0], box[1], box[2], box[3]);
    GLfloat floats[4] = {-1, -1, -1, -1};
    glGetFloatv(GL_VIEWPORT, floats);
    fact("glGetFloatv(GL_VIEWPORT): %g %g %g %g", floats[0], floats[1], floats[2], floats[3]);
    glScissor(5, 6, 7, 8);
    glGetIntegerv(GL_SCISSOR_BOX, box);
    fact("glScissor(5, 6, 7, 8), GL_SCISSOR_BOX: %d %d %d %d", box[0], box[1], box[2], box[3]);
    // The following steps start from a viewport covering the full 640x480 frame; the scissor box
    // set just above is left as it is.
    glViewport(0, 0, WIDTH, HEIGHT);
}

/* The middle of each quarter, in the frame's pixels. */
static const int MIDDLES[][2] = {{160, 120}, {480, 120}, {160, 360}, {480, 360}};

// Clears the frame with clear_quarters, then reads it two ways: pixel by pixel through pixel_at,
// and in one glReadPixels of the whole frame into a buffer inspected with pixel_in. The middles
// are quarter points of the frame: 160 = 640/4 and 480 = 3*640/4 across, 120 = 480/4 and 360 =
// 3*480/4 up.
static void frame_read()
{
    clear_quarters(WIDTH, HEIGHT);
    for (const auto &middle : MIDDLES)
        fact("glReadPixels at %d,%d: %s", middle[0], middle[1], pixel_at(middle[0], middle[1]));
    fact("glReadPixels at the corners: %s, %s", pixel_at(0, 0), pixel_at(WIDTH - 1, HEIGHT - 1));
    // 640*480*4 = 1,228,800 bytes, four per RGBA pixel, all preset to 7 so that any byte
    // glReadPixels leaves unwritten stands out. A row is 2560 bytes, a multiple of every pack
    // alignment, so rows lie back to back with no padding.
    std::vector<unsigned char> rows(WIDTH * HEIGHT * 4, 7);
    glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // glReadPixels fills rows from the bottom of the frame up, so (100, 100) falls in the
    // bottom-left quarter and (540, 380) in the top-right.
    fact("the whole frame read: %s; %s", pixel_in(rows.data(), WIDTH, 100, 100),
         pixel_in(rows.data(), WIDTH, 540, 380));
    // Row HEIGHT - 1 = 479 is the last in the buffer, which is the frame's top row.
    fact("the whole frame's last row: %s", pixel_in(rows.data(), WIDTH, 600, HEIGHT - 1));
    fact("errors after the reads: %s", gl_error());
}

/* A 64x64 piece around the frame's middle, copied into a texture and drawn back five times as
   large over the bottom-left quarter: its four quarters are the frame's. */
static void copied_into_texture(const char *how)
{
    // Clearing to opaque black first means that whatever draw_texture leaves uncovered reads as
    // black.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The target rectangle is 320x240 at the bottom-left; its quarters are centred at (80, 60),
    // (240, 60), (80, 180) and (240, 180), the four points read next.
    draw_texture(WIDTH, HEIGHT, 0, 0, 320, 240);
    fact("%s, drawn back: %s; %s; %s; %s", how, pixel_at(80, 60), pixel_at(240, 60),
         pixel_at(80, 180), pixel_at(240, 180));
}

// Makes three copies into one texture object, each from a fresh clear_quarters frame and each
// drawn back with copied_into_texture. Pack alignment 2 and unpack alignment 8 are set beforehand,
// so the fact at the end shows whether the copies or draws changed them or the binding.
static void frame_copied()
{
    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 2);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
    clear_quarters(WIDTH, HEIGHT);
    // The source rectangle spans x 288 to 351 and y 208 to 271; it is centred on (320, 240), since
    // 288 + 32 = 320 and 208 + 32 = 240, so it takes 32x32 pixels from each quarter.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 288, 208, 64, 64, 0);
    fact("glCopyTexImage2D(GL_RGBA): %s", gl_error());
    copied_into_texture("glCopyTexImage2D");

    clear_quarters(WIDTH, HEIGHT);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 288, 208, 64, 64, 0);
    fact("glCopyTexImage2D(GL_RGB): %s", gl_error());
    copied_into_texture("glCopyTexImage2D(GL_RGB)");

    std::vector<unsigned char> black(64 * 64 * 4, 0);
    // Replaces the copied image with a defined 64x64 black RGBA level for glCopyTexSubImage2D to
    // write into; rows are 256 bytes, a multiple of the unpack alignment of 8, so the 16,384-byte
    // buffer needs no padding.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, black.data());
    clear_quarters(WIDTH, HEIGHT);
    // Copies the 32x32 frame block whose corner is the frame's middle (320, 240) to texel offset
    // (32, 32), the texture's top-right quarter; the other three quarters stay black.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 32, 32, 320, 240, 32, 32);
    fact("glCopyTexSubImage2D: %s", gl_error());
    copied_into_texture("glCopyTexSubImage2D into the top-right quarter");

    GLint pack = 0, unpack = 0, bound = 0;
    glGetIntegerv(GL_PACK_ALIGNMENT, &pack);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpack);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    fact("after the copies: pack alignment %d, unpack alignment %d, the program's texture %s", pack,
         unpack, (GLuint)bound == texture ? "bound" : "not bound");
    // Alignments go back to 4, their GL initial value, before the texture is deleted.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glDeleteTextures(1, &texture);
}

// Runs the three steps in order on one full-screen display. It then presents, clears to yellow and
// reads the centre, so the fact shows what the back buffer holds after a swap and a new clear.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    open_display(WIDTH, HEIGHT, QEV_FULLSCREEN);
    boxes_read_back();
    frame_read();
    frame_copied();

    qev_present();
    glClearColor(1, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    fact("after qev_present, a clear to yellow reads: %s", pixel_at(320, 240));
    qev_present();
    qev_close();
    fact("end");
    return 0;
}
