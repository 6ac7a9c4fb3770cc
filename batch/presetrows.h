// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QList>
#include <QString>

class PresetCatalogue;

namespace Batch {

// One output row of the Format tab, named as the user sees it there.
struct PresetRow {
    int formatId = 0;
    QString name; // "Format/Row name"
    QString description;
    QString arguments;
    QString extension;

    // The run of a disc format ends with a burn, which the batch does not do.
    bool burnsDisc() const;
};

// Every output row: the formats first, then the devices, each in the order the Format tab
// gives them before any use reorders them, so that a listing stays the same from run to run.
QList<PresetRow> presetRows(const PresetCatalogue &catalogue);

// The row of that name, whatever the case and the spaces around its words.
std::optional<PresetRow> findRow(const QList<PresetRow> &rows, const QString &name);

// What to tell someone whose name matched no row: the rows they most likely meant, and where
// every name can be seen.
QString unknownRowAdvice(const QList<PresetRow> &rows, const QString &name);

} // namespace Batch
