// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The About box's account of Mivora's licence, and of each library it links and each program it
// runs with the licence Debian ships it under. Plain text, one line a library or program.
QString licenceNotice(const QString &version);
