/* The texture library as the demo's tests see it: every call in the platform's call log, the
   nth TEX_Load returning handle 10 + n and the nth TEX_New 20 + n, and the texels of the last
   TEX_New kept. */
#ifndef ZIZ_RECORDING_H
#define ZIZ_RECORDING_H

#include <vector>

#include "ziz.h"

namespace ziz_recording {

/* The texels that the last TEX_New was given, as they stood during the call. */
const std::vector<unsigned char> &last_new_texels();

} // namespace ziz_recording

#endif
