// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cdio/cdio.h>
#include <memory>
#include <QString>

namespace Drives {

struct CdioClose {
    void operator()(CdIo_t *cdio) const { cdio_destroy(cdio); }
};
using CdioHandle = std::unique_ptr<CdIo_t, CdioClose>;

// A drive by its device path, or a disc image by its file name (the driver chosen by suffix).
CdioHandle openCdio(const QString &path);

} // namespace Drives
