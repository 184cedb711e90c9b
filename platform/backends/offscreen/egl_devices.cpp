/*
 * Sorts EGL devices into GPUs and software devices by their extension strings, then offers each
 * index in that order to a caller's start function until one is taken.
 */
#include "egl_devices.h"

#include <string.h>

bool has_extension(const char *extensions, const char *name)
{
    size_t length = strlen(name);
    // Each match counts only when bounded by a space or the string's ends, so a name that merely
    // prefixes a longer extension is skipped.
    for (const char *at = extensions; at && (at = strstr(at, name)); at += length)
        if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || !at[length]))
            return true;
    return false;
}

std::vector<int> devices_in_order(const std::vector<const char *> &extensions, bool software_only)
{
    std::vector<int> gpus, software;
    for (int i = 0; i < (int)extensions.size(); ++i)
        (has_extension(extensions[i], "EGL_MESA_device_software") ? software : gpus).push_back(i);
    // GPUs are inserted ahead of the software devices, keeping EGL's order within each group.
    if (!software_only)
        software.insert(software.begin(), gpus.begin(), gpus.end());
    return software;
}

int first_device_started(const std::vector<const char *> &extensions, bool software_only,
                         const std::function<bool(int device)> &start)
{
    for (int i : devices_in_order(extensions, software_only))
        if (start(i))
            return i;
    return -1;
}
