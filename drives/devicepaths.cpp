// SPDX-License-Identifier: GPL-3.0-or-later
#include "drives/devicepaths.h"

#include <cdio/cdio.h>
#include <memory>
// Needs the types that cdio.h declares.
#include <cdio/cd_types.h>

namespace Drives {

namespace {

// Returns the list from cdio_get_devices_with_cap through cdio_free_device_list, however the
// function leaves.
struct DeviceListFree {
    void operator()(char **devices) const { cdio_free_device_list(devices); }
};

} // namespace

std::vector<std::string> opticalDevicePaths()
{
    std::vector<std::string> paths;
    const std::unique_ptr<char *[], DeviceListFree> devices(
        cdio_get_devices_with_cap(nullptr, CDIO_FS_MATCH_ALL, false));
    // The loop stops at the first null entry and also copes with a null list, which gives an empty
    // result.
    for (char **device = devices.get(); device && *device; ++device)
        paths.emplace_back(*device);
    return paths;
}

} // namespace Drives
