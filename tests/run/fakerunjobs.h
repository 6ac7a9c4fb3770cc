// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ffmpeg/audiotags.h"
#include "run/runjobs.h"

#include <QHash>

// Stand-ins for the run queue's jobs. Probes answer at once with the refusal or the facts set for
// their path (neither: a file FFmpeg cannot read); conversions and burns wait until the test ends
// them, so a test can act at every moment of a run. A burn to a drive says it writes the disc as
// soon as it runs. Burn targets can be written unless the test says otherwise.
class FakeRunJobs : public RunJobs
{
public:
    struct Facts {
        QString duration = QStringLiteral("00:00:10");
        bool video = true;
        bool audio = true;
    };

    // A job the test ends. It reports half its work as soon as it runs.
    class Held
    {
    public:
        virtual ~Held() = default;
        QString what;           // the conversion's output base, or the burn's job folder
        Ffmpeg::AudioTags tags; // a conversion's tags
        Jobs::Job *job = nullptr;
        std::atomic<bool> running{false};
        std::atomic<bool> stopped{false}; // it saw the cancel
        // Ends the job with this result; the conversion names `output` first.
        void end(const Jobs::Result &result) { setEnd(result); }

    protected:
        virtual void setEnd(const Jobs::Result &result) = 0;
    };

    QHash<QString, Facts> facts;
    // Paths the probe refuses before FFmpeg would look, with the reason it gives.
    QHash<QString, QString> refused;
    bool ffmpegMissing = false;
    QList<QString> probed;
    QList<std::shared_ptr<Held>> held; // in the order the jobs were made
    QList<Burn::BurnRequest> burns;
    // Why these burn targets (by address) cannot be written.
    QHash<QString, QString> unwritableTargets;
    // Targets are checked as the program checks them, on the real folders they name.
    bool realTargetCheck = false;

    ProbeJob *probe(const QString &path) override;
    ConversionJob *convert(const Conversion::Request &request) override;
    Burn::BurnJob *burn(const Burn::BurnRequest &request) override;
    QString burnTargetProblem(const Run::BurnTarget &target, qint64 bytes) override;
};
