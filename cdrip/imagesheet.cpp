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

SheetKind sheetKind(const QString &path)
{
    if (path.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive))
        return SheetKind::Cue;
    if (path.endsWith(QLatin1String(".toc"), Qt::CaseInsensitive))
        return SheetKind::Toc;
    return SheetKind::None;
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

bool cueReadsOneRawFile(const QByteArray &cue)
{
    static const QRegularExpression fileType(
        QStringLiteral(R"(^[ \t]*FILE[ \t]+(?:"[^"]*"|[^\s"]+)[ \t]*(\S*))"),
        QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator lines = fileType.globalMatch(QString::fromLatin1(cue));
    return lines.hasNext() &&
           lines.next().captured(1).compare(QLatin1String("BINARY"), Qt::CaseInsensitive) == 0 &&
           !lines.hasNext();
}

LinkedToc tocOverLinks(const QByteArray &toc, const QString &folder, const QString &linkFolder)
{
    // Byte for byte: the folders as the file system spells them, the names as the TOC does.
    const QString text = QString::fromLatin1(toc);
    const QByteArray tocFolder = QFile::encodeName(folder) + '/';
    const QString links = QString::fromLatin1(QFile::encodeName(linkFolder)) + QLatin1Char('/');
    LinkedToc linked;
    QString rewritten;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator lines = fileLine().globalMatch(text);
    while (lines.hasNext()) {
        const QRegularExpressionMatch line = lines.next();
        // libcdio reads a TOC's names only in quotes.
        const QByteArray name = line.captured(2).toLatin1();
        if (name.isEmpty())
            continue;
        const QByteArray target = name.startsWith('/') ? name : tocFolder + name;
        // Every track of a disc copied whole names the same file: it gets one link.
        qsizetype link = 0;
        while (link < linked.links.size() && linked.links.at(link).target != target)
            ++link;
        if (link == linked.links.size())
            linked.links.append({QStringLiteral("file%1.bin").arg(link + 1), target});
        rewritten += QStringView(text).mid(copied, line.capturedEnd(1) - copied);
        rewritten += QLatin1Char('"') + links + linked.links.at(link).name + QLatin1Char('"');
        copied = line.capturedEnd(0);
    }
    rewritten += QStringView(text).mid(copied);
    linked.toc = rewritten.toLatin1();
    return linked;
}

} // namespace CdRip
