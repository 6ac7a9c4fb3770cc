// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdrip/imagesheet.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace CdRip {

namespace {

// A data file's line: the keyword, then the name in quotes (or, in a CUE sheet, a bare word).
// The sheet is matched as Latin-1, which maps every byte to one character and back, so names in
// any encoding pass through unchanged.
const QRegularExpression &fileLine()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"re(^([ \t]*(?:FILE|AUDIOFILE|DATAFILE)[ \t]+)(?:"([^"]*)"|([^\s"]+)))re"),
        QRegularExpression::MultilineOption);
    return pattern;
}

QString nameIn(const QRegularExpressionMatch &match)
{
    const QString quoted = match.captured(2);
    return QFile::decodeName((quoted.isEmpty() ? match.captured(3) : quoted).toLatin1());
}

} // namespace

bool isImageSheet(const QString &path)
{
    return path.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".toc"), Qt::CaseInsensitive);
}

QStringList sheetDataFiles(const QByteArray &sheet, const QString &folder)
{
    QStringList files;
    const QDir base(folder);
    QRegularExpressionMatchIterator lines = fileLine().globalMatch(QString::fromLatin1(sheet));
    while (lines.hasNext()) {
        const QString name = nameIn(lines.next());
        if (!name.isEmpty())
            files << QDir::cleanPath(base.absoluteFilePath(name));
    }
    return files;
}

bool cueHoldsRawSectors(const QByteArray &cue)
{
    static const QRegularExpression fileType(
        QStringLiteral(R"(^[ \t]*FILE[ \t]+(?:"[^"]*"|[^\s"]+)[ \t]*(\S*))"),
        QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator lines = fileType.globalMatch(QString::fromLatin1(cue));
    bool any = false;
    while (lines.hasNext()) {
        if (lines.next().captured(1).compare(QLatin1String("BINARY"), Qt::CaseInsensitive) != 0)
            return false;
        any = true;
    }
    return any;
}

QByteArray tocWithAbsoluteFiles(const QByteArray &toc, const QString &folder)
{
    // Byte for byte: the folder as the file system spells it, the name as the TOC does.
    const QString text = QString::fromLatin1(toc);
    // Never two slashes in a row: libcdio takes them for the start of a comment.
    QString prefix = QString::fromLatin1(QFile::encodeName(folder));
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    QString rewritten;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator lines = fileLine().globalMatch(text);
    while (lines.hasNext()) {
        const QRegularExpressionMatch line = lines.next();
        // libcdio reads a TOC's names only in quotes.
        const QString name = line.captured(2);
        if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
            continue;
        rewritten += QStringView(text).mid(copied, line.capturedEnd(1) - copied);
        rewritten += QLatin1Char('"') + prefix + name + QLatin1Char('"');
        copied = line.capturedEnd(0);
    }
    rewritten += QStringView(text).mid(copied);
    return rewritten.toLatin1();
}

} // namespace CdRip
