/*
 * Serves the WGL ARB pixel-format entry points by name from a fixed table and answers pixel-format
 * choices through a replaceable offer function. A program fetches the functions through
 * entry_point; choose_pixel_format reads only the sample attributes and asks the current offer,
 * which is two_formats until set_format_offer replaces it.
 */
#include "wgl_arb.h"

#include <string.h>

#define WGL_SAMPLE_BUFFERS_ARB 0x2041
#define WGL_SAMPLES_ARB 0x2042

namespace {

/* The plain format, and the 4-sample one for any request of 1 to 4. */
int two_formats(int samples)
{
    // No samples asked gives the plain format; for example, 2 samples gives MULTISAMPLED_FORMAT
    // and 8 gives 0, meaning no format.
    if (samples == 0)
        return wgl_arb::PLAIN_FORMAT;
    return samples <= wgl_arb::SAMPLES ? wgl_arb::MULTISAMPLED_FORMAT : 0;
}

wgl_arb::format_offer offered = two_formats;

const char *WINAPI get_extensions_string(HDC)
{
    return "WGL_ARB_extensions_string WGL_ARB_pixel_format WGL_ARB_multisample";
}

BOOL WINAPI get_pixel_format_attributes(HDC, int, int, UINT, const int *, void *)
{
    return FALSE;
}

BOOL WINAPI choose_pixel_format(HDC, const int *int_attributes, const FLOAT *, UINT max_formats,
                                int *formats, UINT *count)
{
    int sample_buffers = 0, samples = 0;
    // Attributes come as name and value pairs ended by a zero name; a null list leaves both counts
    // at 0.
    for (int i = 0; int_attributes && int_attributes[i]; i += 2) {
        if (int_attributes[i] == WGL_SAMPLE_BUFFERS_ARB)
            sample_buffers = int_attributes[i + 1];
        if (int_attributes[i] == WGL_SAMPLES_ARB)
            samples = int_attributes[i + 1];
    }
    *count = 0;
    // Samples count only when sample buffers are asked for too; with max_formats 0 the result is
    // TRUE with a count of 0.
    int format = max_formats > 0 ? offered(sample_buffers && samples > 0 ? samples : 0) : 0;
    if (format) {
        formats[0] = format;
        *count = 1;
    }
    return TRUE;
}

} // namespace

void wgl_arb::set_format_offer(format_offer offer)
{
    offered = offer;
}

PROC wgl_arb::entry_point(LPCSTR name)
{
    static const struct {
        const char *name;
        void (*entry)(void);
    } entries[] = {
        {"wglGetExtensionsStringARB", (void (*)(void))get_extensions_string},
        {"wglGetPixelFormatAttribivARB", (void (*)(void))get_pixel_format_attributes},
        {"wglGetPixelFormatAttribfvARB", (void (*)(void))get_pixel_format_attributes},
        {"wglChoosePixelFormatARB", (void (*)(void))choose_pixel_format},
    };
    // A plain linear search by strcmp, so `name` must not be null.
    for (const auto &entry : entries)
        if (strcmp(entry.name, name) == 0)
            return (PROC)entry.entry;
    return NULL;
}
