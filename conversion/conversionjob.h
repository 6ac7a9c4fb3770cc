// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ffmpeg/audiotags.h"
#include "jobs/threadjob.h"

#include <atomic>
#include <optional>
#include <QMutex>

namespace Platform {
struct ToolResult;
}

namespace Conversion {

// An input that is a title ripped from a DVD: it holds only the sound and subtitle streams the
// user kept, which the output keeps all of (see Ffmpeg::rippedTitleWords), and the disc's
// chapters lie beside it.
struct RippedTitle {
    QString chaptersFile; // an FFmpeg metadata file; a missing one gives no chapters
};

// One input to one output with FFmpeg.
struct Request {
    QString input;
    QString presetArguments; // the row's words before they are fitted to the input
    QString outputBase;      // the output's path without extension
    QString extension;
    // Where FFmpeg writes until the job succeeds (see partialOutputPath); empty lets the job
    // pick it.
    QString partialPath = {};
    std::optional<RippedTitle> rippedTitle = std::nullopt;
    // Given to the output in place of what the input says of itself, where they differ.
    Ffmpeg::AudioTags tags = {};
};

} // namespace Conversion

// Converts one input with FFmpeg. The preset's words are fitted to the input as the job finds
// it (probed here unless the list's probe is still good); words that ask for a second pass get
// FFmpeg's first pass before it, with its files in the temp folder only while the job runs;
// words that still name a size limit are refused before FFmpeg runs. FFmpeg writes under a
// hidden partial name, made by the job before FFmpeg runs, and only a job that succeeds gives
// the file its final name: the first free one when it ends, never replacing a file that took a
// name meanwhile, which the result's files then name. A job that does not succeed leaves no
// output behind, partial or final.
class ConversionJob : public Jobs::ThreadJob
{
    Q_OBJECT

public:
    // Beyond this long without a word from FFmpeg, which the job runs at the info level with
    // its progress line every half second however slow the encoder, the run is taken for hung.
    static constexpr int defaultSilenceLimitMs = 60000;

    explicit ConversionJob(Conversion::Request request, QObject *parent = nullptr);
    ~ConversionJob() override;

    void setSilenceLimit(int milliseconds) { m_silenceLimitMs = milliseconds; }
    // Freezes FFmpeg where it is, or lets it go on; safe on the job's thread at any time, also
    // before the start, and holds for every pass that runs or starts while it is set. A paused
    // run counts against no limit and still ends at once when cancelled.
    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused.load(); }
    // The name the output is meant to get once the job has chosen it, and the name it got once
    // the job has succeeded; empty before.
    QString outputPath() const;
    // The input's length as the job learned it; 0 while unknown. Progress is a share of it.
    double durationSeconds() const;

signals:
    // FFmpeg has started on the output meant to get this name.
    void outputNamed(const QString &path);

protected:
    Jobs::Result work() override;

private:
    // One FFmpeg run of the job; the first one to start announces the job's output.
    Platform::ToolResult runPass(const QStringList &arguments, const QString &output,
                                 const QString &phase);
    // The first pass if the words need one, then the pass that writes into `partial`.
    Platform::ToolResult runPasses(const QString &input, const QStringList &words,
                                   const QString &partial, const QString &output,
                                   const QString &chaptersFile);
    void reportSeconds(const QString &chunk, const QString &phase);

    const Conversion::Request m_request;
    int m_silenceLimitMs = defaultSilenceLimitMs;
    std::atomic<bool> m_paused{false};
    mutable QMutex m_factsLock; // the job's thread reads what the work thread learned
    QString m_outputPath;
    double m_durationSeconds = 0;
    // Only the work thread touches these.
    bool m_announced = false;
    int m_passCount = 1;
    int m_secondsDone = 0; // the time the passes before this one reached
    int m_passSeconds = 0; // the time this pass has reached
    qint64 m_lastProgressMs = 0;
};
