// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/cuetext.h"

#include <QRegularExpression>
#include <QtEndian>

namespace Burn {

namespace {

// What a disc's CD-Text pack holds for one name, at most; readers cut longer ones anyway.
constexpr qsizetype longestCueText = 160;

// INFO texts end with NUL padding; FFmpeg writes them in UTF-8.
QString infoValue(const QByteArray &bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end)).trimmed();
}

// The value every non-empty one of `values` shares; empty when they differ or none has one.
QString shared(const QStringList &values)
{
    QString common;
    for (const QString &value : values) {
        if (value.isEmpty())
            continue;
        if (!common.isEmpty() && common != value)
            return {};
        common = value;
    }
    return common;
}

QString cueLine(const QString &indent, const char *keyword, const QString &value)
{
    const QString quoted = cueQuoted(value);
    if (quoted.isEmpty())
        return {};
    return indent + QLatin1String(keyword) + QStringLiteral(" \"") + quoted +
           QStringLiteral("\"\n");
}

} // namespace

TrackText infoListText(const QByteArray &listBody)
{
    TrackText text;
    if (!listBody.startsWith("INFO"))
        return text;
    qsizetype at = 4;
    while (at + 8 <= listBody.size()) {
        const QByteArray id = listBody.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(listBody.constData() + at + 4);
        if (size > listBody.size() - at - 8)
            break;
        const QString value = infoValue(listBody.mid(at + 8, size));
        if (id == "INAM")
            text.title = value;
        else if (id == "IART")
            text.performer = value;
        else if (id == "IPRD")
            text.album = value;
        at += 8 + size + (size & 1);
    }
    return text;
}

QString cueQuoted(const QString &value)
{
    static const QRegularExpression breaks(QStringLiteral(R"([\x00-\x1f\x7f\x{2028}\x{2029}]+)"));
    QString quoted = value;
    quoted.replace(breaks, QStringLiteral(" ")).replace(QLatin1Char('"'), QLatin1Char('\''));
    quoted = quoted.trimmed();
    if (quoted.size() > longestCueText) {
        quoted.truncate(longestCueText);
        // Never half a character outside the basic plane.
        if (quoted.back().isHighSurrogate())
            quoted.chop(1);
    }
    return quoted.trimmed();
}

QString cueDiscText(const QList<TrackText> &tracks)
{
    QStringList albums;
    QStringList performers;
    for (const TrackText &track : tracks) {
        albums << track.album;
        performers << track.performer;
    }
    return cueLine({}, "TITLE", shared(albums)) + cueLine({}, "PERFORMER", shared(performers));
}

QString cueTrackText(const TrackText &track)
{
    const QString indent = QStringLiteral("    ");
    return cueLine(indent, "TITLE", track.title) + cueLine(indent, "PERFORMER", track.performer);
}

} // namespace Burn
