// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/outputproblem.h"

#include "ffmpeg/codecnames.h"
#include "ffmpeg/containercopies.h"

#include <QCoreApplication>
#include <QHash>

namespace Ffmpeg {

namespace {

// The format as people name it, from the output's extension.
QString formatName(const QString &extension)
{
    // Only these extensions have names other than their upper-cased form.
    static const QHash<QString, QString> names{
        {QStringLiteral("ogg"), QStringLiteral("Ogg")},
        {QStringLiteral("opus"), QStringLiteral("Opus")},
        {QStringLiteral("webm"), QStringLiteral("WebM")},
        {QStringLiteral("ac3"), QStringLiteral("AC-3")},
    };
    const QString key = extension.toLower();
    // Any other extension is shown upper-cased, so "mp4" becomes "MP4" and "mkv" becomes "MKV".
    return names.value(key, key.toUpper());
}

} // namespace

OutputProblem outputProblem(const QString &presetArguments, const QString &extension,
                            const SourceFacts &source)
{
    // Trimming makes a field of only spaces count as absent.
    const bool hasPicture = !source.frameSize.trimmed().isEmpty();
    const bool hasSound = !source.audioCodec.trimmed().isEmpty();
    if (!hasPicture && !hasSound)
        return {};
    // The catalogue's text is split on spaces, with empty pieces dropped, so each option and value
    // is one word for the checks below.
    QStringList words = presetArguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &word : words)
        word = word.trimmed();
    const QString format = formatName(extension);

    // A sound row's "-c:v copy" only carries a cover picture, so sound rows end here.
    if (words.value(0) == QLatin1String("-vn")) {
        if (hasSound)
            return {};
        return {OutputProblemCause::NoSound,
                QCoreApplication::translate(
                    "Ffmpeg", "This file has no sound, so it cannot be converted to %1.")
                    .arg(format)};
    }
    if (!hasPicture) {
        // A picture-less source with a row lacking "-an" is not judged here; FFmpeg's own run
        // tells what happens.
        if (!words.contains(QLatin1String("-an")))
            return {};
        return {OutputProblemCause::NoPicture,
                QCoreApplication::translate(
                    "Ffmpeg", "This file has no picture, so it cannot be converted to %1.")
                    .arg(format)};
    }
    // An unknown video codec is not judged. containerTakesCopy accepts every picture for
    // extensions other than MP4, so only a copied picture outside MP4's list, such as VP9, ends
    // here. Both %2 take the format name.
    if (copiesStream(words, StreamKind::Picture) && !source.videoCodec.trimmed().isEmpty() &&
        !containerTakesCopy(extension, StreamKind::Picture, source.videoCodec))
        return {OutputProblemCause::VideoNotCopyable,
                QCoreApplication::translate("Ffmpeg",
                                            "This file's video (%1) cannot be copied into %2; "
                                            "choose another %2 row to re-encode it.")
                    .arg(readableCodecName(source.videoCodec), format)};
    return {};
}

} // namespace Ffmpeg
