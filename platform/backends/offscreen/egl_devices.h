/* Which of EGL's devices the offscreen back end draws on: a GPU where the machine has one,
   Mesa's software device otherwise or when asked for. */
#ifndef PLATFORM_EGL_DEVICES_H
#define PLATFORM_EGL_DEVICES_H

#include <functional>
#include <vector>

/* Whether an EGL extension string names `name` as a whole word; a null string names none. */
bool has_extension(const char *extensions, const char *name);

/* The devices to try, best first, as indices into `extensions`, each device's EGL extension
   string: every GPU in the order EGL lists them, then the software devices; only the software
   devices when `software_only`. */
std::vector<int> devices_in_order(const std::vector<const char *> &extensions, bool software_only);

/* The first device, in the order of devices_in_order, that `start` takes: its index into
   `extensions`, or -1 when `start` takes none. `start` is asked once for each device, up to the
   one it takes; one it refuses it leaves as it found it. */
int first_device_started(const std::vector<const char *> &extensions, bool software_only,
                         const std::function<bool(int device)> &start);

#endif
