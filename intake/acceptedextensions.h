#pragma once

#include <QStringList>

namespace Intake {

// The media file extensions Mivora takes in, lower case, without the dot. "cda" is among them
// so that a dragged CD track can be answered with advice instead of a refused drag.
const QStringList &acceptedExtensions();

// The text after the last "." (all of it when there is none), as the command line compares it.
QString extensionOf(const QString &path);

// Keeps the arguments whose extension is accepted, compared as a drop compares them (whatever
// the case: a camera's "DSC_0001.MP4" is a media file too), in their order.
QStringList acceptedCommandLineFiles(const QStringList &arguments);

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

// One message for every file an add refused, so each add gives one box however it came.
struct Refusal {
    QString path;
    QString reason;
};
QString refusalMessage(const QList<Refusal> &refusals);

} // namespace Intake
