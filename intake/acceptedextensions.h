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

// Why a path cannot enter the media list (its name is not valid text or too long, "file not
// found", "is a folder", "is not a media file Mivora takes in" when its extension was not
// accepted, "is empty"), or nothing when it can.
QString refusalReason(const QString &path, bool extensionAccepted);

// One message for every refused file, so a drop or a start with several of them gives one box.
struct Refusal {
    QString path;
    QString reason;
};
QString refusalMessage(const QList<Refusal> &refusals);

} // namespace Intake
