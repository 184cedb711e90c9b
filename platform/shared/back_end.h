/* What a back end that runs for real gives the shared layer, in one record: every duty of a
   back end is a field here.

   The shared layer (desktop.h: windows and messages; wgl.h: contexts and pixel formats;
   drawing.h: the program's frame on the drawing buffer) keeps every rule that Windows keeps the
   same everywhere and calls the back end only for what is its own: the native events, the
   native window and context, the drawing buffer, presentation, the driver's entry points. A
   back end defines the record once, and the linker binds it as it binds the Win32 calls:

       const platform::back_end platform::this_back_end = {
           .pump = pump_events,
           .forget_window = forget_window,
           ...
           .get_proc_address = get_proc_address,
       };

   A back end that leaves out the record fails to link, with its name in the error. Entries
   marked "may be null" are skipped when they are. Everything runs on the program's one thread.
   platform/README.md lists the Win32 calls that a back end defines besides. */
#ifndef PLATFORM_BACK_END_H
#define PLATFORM_BACK_END_H

#include "desktop.h"

namespace platform {

struct back_end {
    /* Windows and messages. Input arrives as messages that the back end posts or sends through
       desktop.h: keys (desktop::post_key), mouse moves, activation, close requests. */
    void (*pump)();                          /* native events into messages, before PeekMessageA
                                                reads the queue; may be null */
    void (*show_window)(desktop::window &, bool shown); /* ShowWindow, when it changes whether
                                                the window shows (the shared layer answers what
                                                Windows answers); may be null */
    void (*raise_window)(desktop::window &); /* SetForegroundWindow; may be null */
    void (*focus_window)(desktop::window &); /* SetFocus: the native window takes the keyboard;
                                                may be null */
    void (*forget_window)(desktop::window &);/* DestroyWindow, once no context is current on
                                                the window, before its record goes; may be null */
    void (*show_cursor)(bool shown);         /* ShowCursor's count crossed 0; may be null */

    /* Contexts. A context is the back end's own pointer; the shared layer hands out handles,
       keeps which one is current and puts the caller's current context back after
       create_context, whatever that left current. A failed make_current may leave anything
       current: the shared layer then has none current. */
    bool (*offers_samples)(int samples);     /* whether a window and context with that many
                                                samples per pixel can be made (0: plain) */
    bool (*set_pixel_format)(desktop::window &, int samples); /* SetPixelFormat, once a window,
                                                for an offered format; may be null */
    void *(*create_context)(desktop::window &, int samples);  /* null when it cannot */
    bool (*make_current)(desktop::window *, void *context);   /* both null: none current. On
                                                success the back end's own framebuffer (if it
                                                draws into one) is bound for drawing and reading */
    unsigned (*window_framebuffer)(void *context); /* that framebuffer, which the program's
                                                framebuffer 0 stands for; asked once, after the
                                                context's first make_current; may be null: the
                                                back end draws on the window's own */
    void (*drawing_size)(void *context, int *width, int *height); /* the drawing buffer of the
                                                current context, asked after each make_current
                                                and present; the frame is the window's client
                                                area, and the program's boxes are scaled to it */
    bool (*begin_frame_read)(void *context, int frame_width, int frame_height); /* binds, for
                                                reading, a framebuffer holding the frame as the
                                                program drew it: resolved, at the frame's size.
                                                Asked only while the program reads from the
                                                window. False where reading the window already
                                                is that; may be null */
    void (*end_frame_read)(void *context);   /* binds back what begin_frame_read replaced */
    bool (*present)(desktop::window &, void *context);        /* context current on window,
                                                the window bound; leaves its framebuffer bound
                                                as make_current */
    void (*delete_context)(void *context);                    /* never while current */
    void *(*get_proc_address)(const char *name); /* the driver's OpenGL function by name while
                                                a context is current, null where it has none */
};

extern const back_end this_back_end;

} // namespace platform

#endif
