// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/shippedrow.h"

#include "presets/presetcatalogue.h"

ShippedRow shippedRow(int outputId)
{
    // The database path comes from the PRISTINE_DATABASE build definition, so the lookup always
    // reads the catalogue as shipped.
    const PresetCatalogue catalogue(QStringLiteral(PRISTINE_DATABASE));
    // The group key is the id's hundreds, so id 106 is looked up in group "1" and id 204 in group
    // "2".
    const QStringList rows = catalogue.outputList(QString::number(outputId / 100));
    // The list is flat, with outputStride strings per row and the row's id first, so only those
    // first strings are compared. Strings 8 and 4 of the row become the arguments and the
    // extension.
    for (qsizetype row = 0; row < rows.size(); row += PresetCatalogue::outputStride) {
        if (rows.at(row).toInt() == outputId)
            return {rows.at(row + 8), rows.at(row + 4)};
    }
    return {};
}
