// SPDX-License-Identifier: GPL-3.0-or-later
#include "drives/driveidentity.h"

#include "drives/cdioopen.h"

#include <cstring>
#include <QByteArray>

namespace Drives {

namespace {

// The widths of the inquiry vendor, product and revision fields, 28 bytes in all.
constexpr int vendorLength = 8;
constexpr int productLength = 16;
constexpr int revisionLength = 4;

} // namespace

QString inquiryIdentity(const QString &devicePath)
{
    const CdioHandle cdio = openCdio(devicePath);
    cdio_hwinfo_t info{};
    // Empty when the device cannot be opened or gives no hardware info.
    if (!cdio || !cdio_get_hwinfo(cdio.get(), &info))
        return {};
    // The buffer starts as all zeros, and each field is copied at its fixed width with no
    // separator. An 8-byte vendor "ABC     " is therefore followed directly by the product.
    QByteArray identity(vendorLength + productLength + revisionLength, '\0');
    std::memcpy(identity.data(), info.psz_vendor, vendorLength);
    std::memcpy(identity.data() + vendorLength, info.psz_model, productLength);
    std::memcpy(identity.data() + vendorLength + productLength, info.psz_revision, revisionLength);
    // The text ends at the first zero byte, so a field padded with zeros rather than spaces cuts
    // off every field after it.
    return QString::fromLocal8Bit(identity.constData());
}

} // namespace Drives
