/* Which of EGL's devices the offscreen back end draws on: a GPU where the machine has one,
   Mesa's software device otherwise or when asked for. */
#ifndef PLATFORM_EGL_DEVICES_H
#define PLATFORM_EGL_DEVICES_H

#include <vector>

/* The devices to try, best first, as indices into `extensions`, each device's EGL extension
   string: every GPU in the order EGL lists them, then the software devices; only the software
   devices when `software_only`. */
std::vector<int> devices_in_order(const std::vector<const char *> &extensions, bool software_only);

#endif
