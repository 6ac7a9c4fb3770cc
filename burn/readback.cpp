// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/readback.h"

#include <QCoreApplication>

namespace Burn {

QString verifyStopped()
{
    return QCoreApplication::translate("Burn::ReadBack", "The check was stopped.");
}

} // namespace Burn
