#pragma once

#include <QStringList>

namespace Intake {

// The media file extensions Mivora takes in, lower case, without the dot. "cda" is among them
// so that a dragged CD track can be answered with advice instead of a refused drag.
const QStringList &acceptedExtensions();

// The text after the last "." (all of it when there is none), as the command line compares it.
QString extensionOf(const QString &path);

// Keeps the arguments whose extension is accepted, compared case-sensitively, in their order.
QStringList acceptedCommandLineFiles(const QStringList &arguments);

} // namespace Intake
