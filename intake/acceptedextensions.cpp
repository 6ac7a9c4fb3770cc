// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/acceptedextensions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Intake {

namespace {

// Linux's limits for one name and for a whole path, in bytes.
constexpr qsizetype maxNameBytes = 255;
// Both limits are compared with the name's and path's length in bytes of the local 8-bit encoding,
// not in characters.
constexpr qsizetype maxPathBytes = 4095;

} // namespace

// The list is a function-local static, built once on the first call and kept until the program
// ends. Every caller gets a reference to the same list. All its entries are lower case, so a
// lookup must lower the suffix first.
const QStringList &acceptedExtensions()
{
    static const QStringList extensions{
        QStringLiteral("3g2"),  QStringLiteral("3gp"),  QStringLiteral("aa"),
        QStringLiteral("aac"),  QStringLiteral("aax"),  QStringLiteral("aif"),
        QStringLiteral("aifc"), QStringLiteral("aiff"), QStringLiteral("amr"),
        QStringLiteral("avi"),  QStringLiteral("cda"),  QStringLiteral("divx"),
        QStringLiteral("f4a"),  QStringLiteral("f4b"),  QStringLiteral("f4p"),
        QStringLiteral("f4v"),  QStringLiteral("flac"), QStringLiteral("flv"),
        QStringLiteral("m1a"),  QStringLiteral("m1v"),  QStringLiteral("m2a"),
        QStringLiteral("m2ts"), QStringLiteral("m4a"),  QStringLiteral("m4b"),
        QStringLiteral("m4p"),  QStringLiteral("m4r"),  QStringLiteral("m4v"),
        QStringLiteral("mk3d"), QStringLiteral("mka"),  QStringLiteral("mkv"),
        QStringLiteral("mov"),  QStringLiteral("mp1"),  QStringLiteral("mp2"),
        QStringLiteral("mp3"),  QStringLiteral("mp4"),  QStringLiteral("mpa"),
        QStringLiteral("mpeg"), QStringLiteral("mpg"),  QStringLiteral("mpv"),
        QStringLiteral("mts"),  QStringLiteral("oga"),  QStringLiteral("ogg"),
        QStringLiteral("ogv"),  QStringLiteral("ogx"),  QStringLiteral("qcp"),
        QStringLiteral("qt"),   QStringLiteral("ra"),   QStringLiteral("ram"),
        QStringLiteral("rm"),   QStringLiteral("spx"),  QStringLiteral("swf"),
        QStringLiteral("vob"),  QStringLiteral("wav"),  QStringLiteral("webm"),
        QStringLiteral("wma"),  QStringLiteral("wmv"),  QStringLiteral("xvid"),
    };
    return extensions;
}

bool hasAcceptedExtension(const QString &path)
{
    // suffix() is the text after the last dot, lowered to match the list. For example,
    // "clip.old.MP4" gives "mp4" and is accepted. A name without a dot gives an empty suffix,
    // which is not in the list.
    return acceptedExtensions().contains(QFileInfo(path).suffix().toLower());
}

// The checks run in a fixed order and only the first failing one is named. For example, a missing
// file with a foreign extension is told "file not found", and a folder is never judged by its
// extension.
QString refusalReason(const QString &path, bool extensionAccepted)
{
    // Bytes that are no text in the system's encoding come back as replacement characters: the
    // name can no longer reach the file, so "not found" would blame the wrong thing.
    if (path.contains(QChar::ReplacementCharacter))
        return QCoreApplication::translate("Intake",
                                           "has a name that is not valid text; please rename it");
    const QFileInfo file(path);
    // Measured in encoded bytes: in a UTF-8 locale, a name of 100 characters of three bytes each
    // is 300 bytes and is refused.
    if (QFile::encodeName(file.fileName()).size() > maxNameBytes ||
        QFile::encodeName(path).size() > maxPathBytes)
        return QCoreApplication::translate("Intake", "has a name or path that is too long");
    // The length test comes before this one, so an over-long name is reported as too long rather
    // than as missing.
    if (!file.exists())
        return QCoreApplication::translate("Intake", "file not found");
    if (file.isDir())
        return QCoreApplication::translate("Intake", "is a folder");
    if (!extensionAccepted)
        return QCoreApplication::translate("Intake", "is not a media file Mivora takes in");
    // Only an existing non-folder file with an accepted extension reaches this test. A zero-byte
    // file is refused here.
    if (file.size() == 0)
        return QCoreApplication::translate("Intake", "is empty");
    // An empty string means the path is taken; callers test isEmpty().
    return {};
}

QString pathRefusal(const QString &path)
{
    // This is tested before the general judgement and whatever its case, so "Track01.CDA" gets the
    // advice. The advice comes even when no such file exists, because "cda" is in the accepted
    // list and would otherwise pass.
    if (QFileInfo(path).suffix().compare(QLatin1String("cda"), Qt::CaseInsensitive) == 0)
        return QCoreApplication::translate(
            "Intake", "is a track of an audio CD; please add it with the CD button of the Add tab");
    return refusalReason(path, hasAcceptedExtension(path));
}

QString sameFileOf(const QString &path)
{
    // Surrounding spaces are dropped first, so " a.mp4" and "a.mp4" count as one file.
    const QFileInfo file(path.trimmed());
    const QString canonical = file.canonicalFilePath();
    // canonicalFilePath() is empty for a path to nothing. That path is only cleaned without
    // touching the disk, for example "/x/./y/../z.mp4" becomes "/x/z.mp4".
    return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
}

QString refusalMessage(const QList<Refusal> &refusals)
{
    // The count is passed as the plural argument, so a translation can choose the singular or
    // plural heading.
    QString text = QCoreApplication::translate(
                       "Intake", "These files were not added to the Media List:", nullptr,
                       int(refusals.size())) +
                   QLatin1Char('\n');
    // Each refusal gets its own line after a blank line below the heading, written as "path -
    // reason" with native separators.
    for (const Refusal &refusal : refusals)
        text += QLatin1Char('\n') + QDir::toNativeSeparators(refusal.path) + QStringLiteral(" - ") +
                refusal.reason;
    return text;
}

} // namespace Intake
