// SPDX-License-Identifier: GPL-3.0-or-later
#include "drives/cdioopen.h"

#include <QFile>

namespace Drives {

namespace {

// The suffix is compared case-insensitively. Any other suffix, device paths included, gets
// DRIVER_UNKNOWN, which leaves the choice of driver to libcdio.
driver_id_t driverFor(const QString &path)
{
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".cue")))
        return DRIVER_BINCUE;
    if (lower.endsWith(QLatin1String(".toc")))
        return DRIVER_CDRDAO;
    if (lower.endsWith(QLatin1String(".nrg")))
        return DRIVER_NRG;
    return DRIVER_UNKNOWN;
}

} // namespace

CdioHandle openCdio(const QString &path)
{
    // An empty path gives a null handle without calling cdio_open. A handle that was opened is
    // closed by cdio_destroy when it goes out of scope.
    if (path.isEmpty())
        return nullptr;
    return CdioHandle(cdio_open(QFile::encodeName(path).constData(), driverFor(path)));
}

} // namespace Drives
