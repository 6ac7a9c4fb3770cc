// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace Intake {

// The media file extensions Mivora takes in, lower case, without the dot. "cda" is among them
// so that a dragged CD track can be answered with advice instead of a refused drag.
const QStringList &acceptedExtensions();

// Whether the file name's extension (after its last ".") is accepted, whatever its case.
bool hasAcceptedExtension(const QString &path);

// Why a path cannot enter the media list (its name is not valid text or too long, "file not
// found", "is a folder", "is not a media file Mivora takes in" when its extension was not
// accepted, "is empty"), or nothing when it can.
QString refusalReason(const QString &path, bool extensionAccepted);

// Why the media list does not take this path, judged before FFmpeg looks inside: for a CD track
// (".cda", which holds no sound of its own) the way to add it instead, else refusalReason with
// the extension judged by hasAcceptedExtension.
QString pathRefusal(const QString &path);

// What two paths of one file have in common (links and "." or ".." resolved), so that the same
// file named twice is taken once; a path to nothing is only cleaned.
QString sameFileOf(const QString &path);

// One message for every file an add refused, so each add gives one box however it came.
struct Refusal {
    QString path;
    QString reason;
};
QString refusalMessage(const QList<Refusal> &refusals);

} // namespace Intake
