/*
 * Stands in for the texture library: each call is logged through the recording layer and answered
 * with a fixed result, 10 plus the call record's nth for TEX_Load, 20 plus it for TEX_New, and 1
 * for the setters. TEX_New also keeps its texels for last_new_texels.
 */
#include "ziz_recording.h"

#include "recording_internal.h"

using recording::begin;
using recording::format;
using recording::gl_enum_name;

// Replaced whole by each TEX_New, and left empty when that call's size is out of range.
static std::vector<unsigned char> new_texels;

const std::vector<unsigned char> &ziz_recording::last_new_texels()
{
    return new_texels;
}

extern "C" {

int TEX_Load(const char *file_name, int flag)
{
    recording::call_record call = begin("TEX_Load", recording::quoted(file_name) + format(", %d", flag));
    return recording::result(call, 10 + call.nth);
}

/* Small buffers are written out in the log; larger ones are read through last_new_texels.
   Like the library, it reads no texel of a size outside 1 to GL_MAX_TEXTURE_SIZE. */
int TEX_New(int width, int height, int bits, const void *data, int flag)
{
    const unsigned char *bytes = (const unsigned char *)data;
    GLint limit = recording::state.max_texture_size;
    bool usable = width > 0 && height > 0 && width <= limit && height <= limit;
    // For example, 4 x 2 at 32 bits copies 4 * 2 * 4 = 32 bytes; bits below 8 give 0.
    size_t size = usable ? (size_t)width * height * (bits / 8) : 0;
    new_texels.assign(bytes, bytes + size);
    std::string texels = "{";
    // Only buffers of 16 bytes or fewer are written out, so the 32-byte example logs as "{...}".
    for (size_t i = 0; size <= 16 && i < size; ++i)
        texels += format("%s%u", i ? ", " : "", bytes[i]);
    texels += size <= 16 ? "}" : "...}";
    recording::call_record call =
        begin("TEX_New", format("%d, %d, %d, ", width, height, bits) + texels + format(", %d", flag));
    return recording::result(call, 20 + call.nth);
}

int TEX_Bind(int handle)
{
    return recording::result(begin("TEX_Bind", format("%d", handle)), 1);
}

int TEX_SetFilter(int min_filter, int mag_filter)
{
    // Enum arguments are logged by name, not by number.
    return recording::result(
        begin("TEX_SetFilter", gl_enum_name(min_filter) + ", " + gl_enum_name(mag_filter)), 1);
}

int TEX_SetWrap(int wrap_s, int wrap_t)
{
    return recording::result(begin("TEX_SetWrap", gl_enum_name(wrap_s) + ", " + gl_enum_name(wrap_t)), 1);
}

const char *TEX_FailureReason(void)
{
    return "";
}

} // extern "C"
