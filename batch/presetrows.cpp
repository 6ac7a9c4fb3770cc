// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/presetrows.h"

#include "presets/presetcatalogue.h"

#include <algorithm>
#include <QStringList>

namespace Batch {

namespace {

// Column positions in the catalogue's flat lists.
constexpr int categoryId = 0;
constexpr int categoryName = 1;
constexpr int categoryDefaultPosition = 5;
constexpr int outputName = 1;
constexpr int outputExtension = 4;
constexpr int outputDefaultPosition = 6;
constexpr int outputDescription = 7;
constexpr int outputArguments = 8;

constexpr int mostSuggestions = 3;

// The rows of a flat list, each a slice of `stride` values, in their default order.
QList<QStringList> rowsByDefaultPosition(const QStringList &flat, int stride, int position)
{
    QList<QStringList> rows;
    for (qsizetype at = 0; at + stride <= flat.size(); at += stride)
        rows << flat.mid(at, stride);
    std::stable_sort(rows.begin(), rows.end(),
                     [position](const QStringList &a, const QStringList &b) {
                         return a.at(position).toInt() < b.at(position).toInt();
                     });
    return rows;
}

QString comparable(const QString &text)
{
    return text.simplified().toCaseFolded();
}

// "Format/Row" compared part by part, so "mp4 / hd (720p)" finds "MP4/HD (720p)".
QString comparableName(const QString &name)
{
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return comparable(name);
    return comparable(name.left(slash)) + QLatin1Char('/') + comparable(name.mid(slash + 1));
}

QString formatPart(const QString &comparableName)
{
    return comparableName.section(QLatin1Char('/'), 0, 0);
}

QString rowPart(const QString &comparableName)
{
    return comparableName.section(QLatin1Char('/'), 1);
}

int editDistance(const QString &a, const QString &b)
{
    QList<int> previous(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        QList<int> current(b.size() + 1);
        current[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int substitution = previous[j - 1] + (a.at(i - 1) == b.at(j - 1) ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        previous = current;
    }
    return previous.last();
}

QString quotedNames(const QList<PresetRow> &rows)
{
    QStringList names;
    for (const PresetRow &row : rows)
        names << QLatin1Char('"') + row.name + QLatin1Char('"');
    return names.join(QStringLiteral(", "));
}

// The rows someone who typed `wanted` most likely meant: those of the format they named, else
// those with the row name they typed under any format, else the nearest names by spelling.
QList<PresetRow> likelyRows(const QList<PresetRow> &rows, const QString &wanted)
{
    const bool namesFormat = wanted.contains(QLatin1Char('/'));
    QList<PresetRow> sameFormat;
    QList<PresetRow> sameRowName;
    for (const PresetRow &row : rows) {
        const QString name = comparableName(row.name);
        if (namesFormat && formatPart(name) == formatPart(wanted))
            sameFormat << row;
        if (rowPart(name) == (namesFormat ? rowPart(wanted) : wanted))
            sameRowName << row;
    }
    if (!sameFormat.isEmpty())
        return sameFormat;
    if (!sameRowName.isEmpty())
        return sameRowName;

    QList<std::pair<int, PresetRow>> near;
    const int tolerance = std::max(2, int(wanted.size()) / 3);
    for (const PresetRow &row : rows) {
        const int distance = editDistance(wanted, comparableName(row.name));
        if (distance <= tolerance)
            near.append({distance, row});
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<PresetRow> nearest;
    for (qsizetype at = 0; at < near.size() && at < mostSuggestions; ++at)
        nearest << near.at(at).second;
    return nearest;
}

} // namespace

bool PresetRow::burnsDisc() const
{
    return formatId == PresetCatalogue::videoDvdFormatId ||
           formatId == PresetCatalogue::audioCdFormatId;
}

QList<PresetRow> presetRows(const PresetCatalogue &catalogue)
{
    QList<PresetRow> rows;
    for (const QStringList &categories : {catalogue.formatList(), catalogue.deviceList()}) {
        for (const QStringList &category : rowsByDefaultPosition(
                 categories, PresetCatalogue::categoryStride, categoryDefaultPosition)) {
            const QStringList outputs = catalogue.outputList(category.at(categoryId));
            for (const QStringList &output : rowsByDefaultPosition(
                     outputs, PresetCatalogue::outputStride, outputDefaultPosition)) {
                PresetRow row;
                row.formatId = category.at(categoryId).toInt();
                row.name = category.at(categoryName) + QLatin1Char('/') + output.at(outputName);
                row.description = output.at(outputDescription);
                row.arguments = output.at(outputArguments);
                row.extension = output.at(outputExtension);
                rows << row;
            }
        }
    }
    return rows;
}

std::optional<PresetRow> findRow(const QList<PresetRow> &rows, const QString &name)
{
    const QString wanted = comparableName(name);
    for (const PresetRow &row : rows) {
        if (comparableName(row.name) == wanted)
            return row;
    }
    return std::nullopt;
}

QString unknownRowAdvice(const QList<PresetRow> &rows, const QString &name)
{
    QString advice = QStringLiteral("no output row is named \"%1\".").arg(name);
    const QList<PresetRow> likely = likelyRows(rows, comparableName(name));
    if (!likely.isEmpty())
        advice += QStringLiteral(" Did you mean %1?").arg(quotedNames(likely));
    return advice + QStringLiteral(" mivora --list-presets shows every row.");
}

} // namespace Batch
