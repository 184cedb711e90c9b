/* The decoding path of TEX_Load on bytes already in memory, so that the fuzz target drives the
   same code as a file load. Internal to the library: not exported from ziz.dll. */
#ifndef ZIZ_MEMORY_H
#define ZIZ_MEMORY_H

#include <stddef.h>

/* As TEX_Load, with `name` used only in the failure reason. */
int ziz_load_memory(const unsigned char *bytes, size_t size, const char *name, int flag);

#endif
