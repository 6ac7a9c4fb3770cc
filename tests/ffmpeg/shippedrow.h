// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A shipped output row of the pristine catalogue: its arguments and its file extension; both
// empty for an id the catalogue does not have.
struct ShippedRow {
    QString arguments;
    QString extension;
};

ShippedRow shippedRow(int outputId);
