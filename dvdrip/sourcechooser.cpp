// SPDX-License-Identifier: GPL-3.0-or-later
#include "dvdrip/sourcechooser.h"

#include "dvdrip/discsource.h"

#include <QDir>
#include <QFileDialog>

namespace DvdRip {

QString chooseSourceWithFileDialog(QWidget *parent)
{
    // One chooser for both kinds: a folder is picked through the index file every DVD folder has.
    return sourceForChosenPath(QFileDialog::getOpenFileName(
        parent, QObject::tr("Open a disc image or a DVD folder (its VIDEO_TS.IFO)"),
        QDir::homePath(),
        QObject::tr("DVD images and folders (*.iso *.ISO VIDEO_TS.IFO video_ts.ifo);;"
                    "All files (*)")));
}

} // namespace DvdRip
