/* What a back end that runs for real gives the shared layer, in one record.

   The shared layer (desktop.h: windows and messages; wgl.h: contexts and pixel formats) keeps
   every rule that Windows keeps the same everywhere and calls the back end only for what is its
   own: the native events, the native window and context, presentation. A back end defines the
   record once, and the linker binds it as it binds the Win32 calls themselves:

       const platform::back_end platform::this_back_end = {
           pump_events, forget_window, show_cursor,
           offers_samples, make_native_window, create_context, make_current, present,
           delete_context,
       };

   A back end that leaves out the record fails to link, with its name in the error. Entries
   marked "may be null" are skipped when they are. platform/README.md lists the rest of what a
   back end defines. */
#ifndef PLATFORM_BACK_END_H
#define PLATFORM_BACK_END_H

#include "desktop.h"

namespace platform {

struct back_end {
    /* Windows and messages. */
    void (*pump)();                          /* native events into messages, before PeekMessageA
                                                reads the queue; may be null */
    void (*forget_window)(desktop::window &);/* DestroyWindow, once the window is no longer
                                                current, before its record goes; may be null */
    void (*show_cursor)(bool shown);         /* ShowCursor's count crossed 0; may be null */

    /* Contexts. A context is the back end's own pointer; the shared layer hands out handles. */
    bool (*offers_samples)(int samples);     /* whether a window and context with that many
                                                samples per pixel can be made (0: plain) */
    bool (*set_pixel_format)(desktop::window &, int samples); /* SetPixelFormat, once a window,
                                                for an offered format; may be null */
    void *(*create_context)(desktop::window &, int samples);  /* null when it cannot */
    bool (*make_current)(desktop::window *, void *context);   /* both null: none current */
    bool (*present)(desktop::window &, void *context);        /* context current on window */
    void (*delete_context)(void *context);                    /* never while current */
};

extern const back_end this_back_end;

} // namespace platform

#endif
