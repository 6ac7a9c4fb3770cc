// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/versionfile.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Update {

namespace {

// Splits a published version file into its first line and its feature lines, checks that the first
// line looks like a version, compares it as numbers with the running version and builds the
// question for the user. Every version is cut or padded to three numbers first, so the comparison
// always sees lists of equal length.
constexpr int components = 3;

// "2.10" gives 2, 10, 0; a part that is not a number, such as "rc1", gives 0.
QList<qulonglong> numbers(const QString &version)
{
    const QStringList parts = version.trimmed().split(QLatin1Char('.'));
    QList<qulonglong> values;
    for (int i = 0; i < components; ++i)
        values << (i < parts.size() ? parts.at(i).toULongLong() : 0);
    return values;
}

} // namespace

VersionFile readVersionFile(const QByteArray &body)
{
    const qsizetype nul = body.indexOf('\0');
    const QString text = QString::fromUtf8(nul < 0 ? body : body.left(nul));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // split always yields at least one element, so first() holds even for an empty body.
    return {lines.first(), lines.mid(1)};
}

bool isVersionText(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d{1,9}(\\.\\d{1,9}){0,2}$"));
    return pattern.match(text.trimmed()).hasMatch();
}

bool isNewer(const QString &remote, const QString &local)
{
    const QList<qulonglong> theirs = numbers(remote);
    const QList<qulonglong> ours = numbers(local);
    for (int i = 0; i < components; ++i) {
        // The first differing number decides: remote "1.10" against local "1.9" compares 10 with
        // 9, so it is newer. Equal in all three gives false.
        if (theirs.at(i) != ours.at(i))
            return theirs.at(i) > ours.at(i);
    }
    return false;
}

QString newVersionQuestion(const VersionFile &file)
{
    QString features;
    for (const QString &feature : file.features)
        features += feature + QLatin1Char('\n');
    return QCoreApplication::translate("Update",
                                       "Version %1 is available for download!\n\nNew "
                                       "features:\n%2\nWould you like to download this now?")
        .arg(file.firstLine, features);
}

} // namespace Update
