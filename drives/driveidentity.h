// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Drives {

// The three inquiry fields of a drive side by side: vendor (8), product (16) and revision (4),
// read as text up to the first zero byte; empty when the device cannot be opened or asked.
QString inquiryIdentity(const QString &devicePath);

} // namespace Drives
