// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Drives {

// The write speeds a drive reports, for the disc it holds or, without one, for any it takes, in
// kB/s (1000 bytes a second), fastest first and each once; empty when it reports none or cannot
// be asked (no such device, no permission, no writer).
QList<int> writeSpeedsKBps(const QString &devicePath);

// The speeds in the answer to MODE SENSE(10) for the capabilities page (2Ah): its table of
// write speed descriptors, or its one maximum write speed when the table is empty, as
// writeSpeedsKBps gives them. An answer that is not that page gives none.
QList<int> writeSpeedsFromModeSense(const QByteArray &answer);

} // namespace Drives
