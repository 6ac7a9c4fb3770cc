// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/failurereason.h"

#include "ffmpeg/codecnames.h"
#include "ffmpeg/progressoutput.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

namespace Ffmpeg {

namespace {

// A cause as FFmpeg words it; a captured codec name takes the place of %1. The text is read in
// the user's language when it is told.
struct KnownCause {
    // The pattern is searched for anywhere in the line, so FFmpeg's prefixes and stream numbers
    // around the wording do not stop a match.
    QRegularExpression pattern;
    FailureCause cause;
    // The untranslated English text; QT_TRANSLATE_NOOP only marks it for extraction, and
    // failureReason translates it under the "Ffmpeg" context when it is told.
    const char *text;
};

const QList<KnownCause> &knownCauses()
{
    // Order matters: failureReason takes the first entry whose pattern matches, so a line that two
    // patterns would match gets the earlier cause. The list is built once, on the first call.
    static const QList<KnownCause> causes{
        {QRegularExpression(QStringLiteral("does not contain any stream")),
         FailureCause::NothingToWrite,
         QT_TRANSLATE_NOOP("Ffmpeg",
                           "This file has nothing the chosen output can hold, such as sound for a "
                           "sound format or a picture for a picture format.")},
        {QRegularExpression(QStringLiteral("Could not find tag for codec (\\S+)")),
         FailureCause::CodecNotInContainer,
         QT_TRANSLATE_NOOP(
             "Ffmpeg", "The chosen format cannot hold this file's %1 as it is; choose a row that "
                       "re-encodes it.")},
        {QRegularExpression(QStringLiteral("(\\S+) in \\S+ support is experimental")),
         FailureCause::ExperimentalInFormat,
         QT_TRANSLATE_NOOP("Ffmpeg",
                           "FFmpeg writes %1 into the chosen format only as an experiment; choose "
                           "a row that re-encodes it.")},
        {QRegularExpression(QStringLiteral("Can't write packet with unknown timestamp")),
         FailureCause::MissingTimestamps,
         QT_TRANSLATE_NOOP(
             "Ffmpeg", "This file's frames lack the time stamps the chosen format needs to copy "
                       "them; choose a row that re-encodes them.")},
        {QRegularExpression(QStringLiteral("Subtitle codec \\d+ is not supported")),
         FailureCause::SubtitlesNotTaken,
         QT_TRANSLATE_NOOP("Ffmpeg", "The chosen format cannot hold this file's subtitles.")},
        {QRegularExpression(QStringLiteral("Invalid data found when processing input")),
         FailureCause::UnreadableInput,
         QT_TRANSLATE_NOOP("Ffmpeg",
                           "This file is damaged, or it is not a sound or video file FFmpeg can "
                           "read.")},
        {QRegularExpression(QStringLiteral("No such file or directory")),
         FailureCause::FileNotFound,
         QT_TRANSLATE_NOOP(
             "Ffmpeg", "A file or folder is missing: it may have been moved, renamed or be on a "
                       "drive that is no longer connected.")},
        {QRegularExpression(QStringLiteral("Permission denied")), FailureCause::PermissionDenied,
         QT_TRANSLATE_NOOP("Ffmpeg",
                           "Mivora may not read this file or may not write into the output "
                           "folder.")},
        {QRegularExpression(QStringLiteral("No space left on device")), FailureCause::DiskFull,
         QT_TRANSLATE_NOOP("Ffmpeg",
                           "The disk is full; free some space or choose another output folder.")},
        {QRegularExpression(QStringLiteral(
             "Unknown encoder|Encoder\\b.*\\bnot found|Automatic encoder selection failed")),
         FailureCause::EncoderMissing,
         QT_TRANSLATE_NOOP("Ffmpeg", "The installed FFmpeg lacks the encoder this output needs.")},
        {QRegularExpression(QStringLiteral("Error while opening encoder")),
         FailureCause::EncoderRefusedSettings,
         QT_TRANSLATE_NOOP(
             "Ffmpeg", "The encoder refused the settings for this file, such as its frame size, "
                       "frame rate, sample rate or bit rate.")},
        {QRegularExpression(QStringLiteral("Unrecognized option|Option not found")),
         FailureCause::UnknownOption,
         QT_TRANSLATE_NOOP("Ffmpeg",
                           "The output's settings name an option the installed FFmpeg does not "
                           "know.")},
        {QRegularExpression(QStringLiteral("Stream map '.*' matches no streams")),
         FailureCause::MissingStream,
         QT_TRANSLATE_NOOP("Ffmpeg",
                           "The output's settings ask for a stream this file does not have.")},
    };
    return causes;
}

} // namespace

// For example, "Could not find tag for codec pcm_s24le in stream #1" matches the second entry;
// "pcm_s24le" is captured, and the text's %1 becomes readableCodecName of it.
FailureReason failureReason(const QString &failureLine)
{
    for (const KnownCause &known : knownCauses()) {
        const QRegularExpressionMatch match = known.pattern.match(failureLine);
        if (!match.hasMatch())
            continue;
        const QString text = QCoreApplication::translate("Ffmpeg", known.text);
        // Patterns without a capture group have texts without %1, so their text is returned as
        // translated.
        if (known.pattern.captureCount() == 0)
            return {known.cause, text};
        return {known.cause, text.arg(readableCodecName(match.captured(1)))};
    }
    // No pattern matched: the cause stays Unknown and the text empty, which explainedFailure takes
    // as "no known cause".
    return {};
}

QString explainedFailure(const QString &diagnostic)
{
    // The line failureLine picks from the whole diagnostic; it is shown below any reason, and
    // returned alone when no reason is found.
    const QString line = failureLine(diagnostic);
    // A file FFmpeg cannot read gets its reader's complaints ("moov atom not found") before the
    // line that says so, and an encoder names its objection before FFmpeg's general one: the
    // first line names the failure best, a later one may be the one whose cause is known.
    for (const QString &error : QStringList{line} + finalErrors(diagnostic)) {
        const QString reason = failureReason(error).text;
        if (!reason.isEmpty())
            return reason + QLatin1Char('\n') + line;
    }
    return line;
}

} // namespace Ffmpeg
