// SPDX-License-Identifier: GPL-3.0-or-later
#include "dvdrip/sourcechooser.h"

#include "dvdrip/discsource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace DvdRip {

QString chooseSourceWithFileDialog(QWidget *parent)
{
    // One chooser for both kinds: a folder is picked through the index file every DVD folder has.
    return sourceForChosenPath(QFileDialog::getOpenFileName(
        parent,
        QCoreApplication::translate("DvdRip",
                                    "Open a disc image or a DVD folder (its VIDEO_TS.IFO)"),
        QDir::homePath(),
        QCoreApplication::translate("DvdRip", "DVD images and folders (*.iso *.ISO VIDEO_TS.IFO "
                                              "video_ts.ifo);;All files (*)")));
}

} // namespace DvdRip
