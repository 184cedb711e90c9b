#include "egl_devices.h"

#include <string.h>

namespace {

bool has_extension(const char *extensions, const char *name)
{
    size_t length = strlen(name);
    for (const char *at = extensions; at && (at = strstr(at, name)); at += length)
        if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || !at[length]))
            return true;
    return false;
}

} // namespace

std::vector<int> devices_in_order(const std::vector<const char *> &extensions, bool software_only)
{
    std::vector<int> gpus, software;
    for (int i = 0; i < (int)extensions.size(); ++i)
        (has_extension(extensions[i], "EGL_MESA_device_software") ? software : gpus).push_back(i);
    if (!software_only)
        software.insert(software.begin(), gpus.begin(), gpus.end());
    return software;
}
