/* Any bytes at all, decoded and uploaded as TEX_Load would: no crash, no sanitizer report, and
   always a texture with its chain complete down to 1x1, be it the image or the placeholder. */
#include <stdint.h>
#include <stdlib.h>

#include "recording.h"
#include "ziz.h"
#include "ziz_memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    /* A fresh back end per input, and a small limit so that decoding stays fast. */
    recording::reset();
    recording::set_max_texture_size(256);
    int handle = ziz_load_memory(data, size, "input", TEX_MIPMAPS);

    const recording::texture_record *texture = recording::gl_texture((GLuint)handle);
    if (!texture || texture->levels.empty() || recording::gl_bound_texture() != (GLuint)handle)
        abort();
    const recording::texture_level &last = texture->levels.back();
    if (last.width != 1 || last.height != 1)
        abort();
    return 0;
}
