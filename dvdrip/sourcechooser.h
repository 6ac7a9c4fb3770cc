// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QString>

class QWidget;

namespace DvdRip {

// Asks the user for a disc image or a DVD folder; an empty text when they gave up.
using SourceChooser = std::function<QString(QWidget *parent)>;

// A file chooser for a disc image, or for the VIDEO_TS.IFO that stands for its DVD folder.
QString chooseSourceWithFileDialog(QWidget *parent);

} // namespace DvdRip
