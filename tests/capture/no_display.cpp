/* Preloaded into the capture, OSMesa makes no context: the display set-up fails as it does on a
   machine whose driver has none to give. */
#include <GL/osmesa.h>

extern "C" OSMesaContext OSMesaCreateContextAttribs(const int *, OSMesaContext)
{
    return nullptr;
}
