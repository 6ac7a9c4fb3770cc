// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/probejob.h"

#include "ffmpeg/probeoutput.h"
#include "ffmpeg/rememberedfacts.h"
#include "intake/acceptedextensions.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace Intake {

namespace {

// Under this size a file is taken for a clip whose thumbnail's run also describes it.
constexpr qint64 describedByThumbnailBytes = 64 * 1024 * 1024;

} // namespace

ProbeReport probeInput(const QString &path, const QString &tempFolder,
                       const Ffmpeg::CancelCheck &cancelled)
{
    const QString input = path.trimmed();
    // FFmpeg describes its input on every run, so the thumbnail's run can stand for the probe.
    // Its place depends on the length: a small file, nearly always a clip too short to be
    // thumbnailed anywhere but the first place, gets the thumbnail's run alone; a bigger one is
    // probed first, so that a long film does not decode pictures in the wrong place.
    const int firstPlace = thumbnailSeekSeconds(QStringLiteral("00:00:00"));
    const bool thumbnailFirst = QFileInfo(input).size() <= describedByThumbnailBytes;
    QString thumbnail = reserveThumbnailPath(tempFolder, QDateTime::currentSecsSinceEpoch());
    const Platform::ToolResult probed =
        thumbnailFirst && !thumbnail.isEmpty()
            ? Ffmpeg::makeThumbnail(input, firstPlace, thumbnail, cancelled)
            : Ffmpeg::probe(input, cancelled);
    const QString diagnostic = Ffmpeg::inputReport(probed.diagnostic);
    // The conversion needs the same facts; it takes them from here while the file is unchanged.
    // A probe stopped short described nothing, and must not stand for the file.
    if (probed.outcome == Platform::ToolOutcome::Failed ||
        probed.outcome == Platform::ToolOutcome::Succeeded)
        Ffmpeg::rememberFacts(input, Ffmpeg::sourceFactsFrom(diagnostic));

    ProbeReport report;
    report.fileInfo = pathParts(path);
    const QString duration = Ffmpeg::durationText(diagnostic);
    report.fileInfo << duration;
    report.videoInfo = Ffmpeg::streamFields(diagnostic, QStringLiteral("Video:"));
    report.audioInfo = Ffmpeg::streamFields(diagnostic, QStringLiteral("Audio:"));

    // Without a picture stream FFmpeg has nothing to draw.
    const int place = thumbnailSeekSeconds(duration);
    if (!report.videoInfo.isEmpty() && !thumbnail.isEmpty() &&
        (!thumbnailFirst || place != firstPlace) &&
        probed.outcome != Platform::ToolOutcome::Cancelled)
        Ffmpeg::makeThumbnail(input, place, thumbnail, cancelled);
    if (QFileInfo(thumbnail).size() == 0) {
        QFile::remove(thumbnail);
        thumbnail.clear();
    }
    report.fileInfo << thumbnail;
    return report;
}

} // namespace Intake

ProbeJob::ProbeJob(const QString &path, const QString &tempFolder, QObject *parent)
    : Jobs::ThreadJob(parent)
    , m_path(path)
    , m_tempFolder(tempFolder)
{}

ProbeJob::~ProbeJob()
{
    stopWork();
}

Jobs::Result ProbeJob::work()
{
    // Judged here, beside what FFmpeg finds, so every road into the list (command line, drop,
    // chooser, a list put back) is judged alike and off the window's thread. A refused path is
    // told even when FFmpeg is missing.
    m_report.pathRefusal = Intake::pathRefusal(m_path.trimmed());
    if (!m_report.pathRefusal.isEmpty())
        return Jobs::Result::succeeded();
    if (Ffmpeg::program().isEmpty())
        return {Jobs::Outcome::CouldNotStart, tr("FFmpeg could not be found."), {}};
    workProgress(0, tr("Reading the file"));
    m_report = Intake::probeInput(m_path, m_tempFolder, [this] { return stopAsked(); });
    return stopAsked() ? Jobs::Result::cancelled() : Jobs::Result::succeeded();
}
