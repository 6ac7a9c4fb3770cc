// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/fakerunjobs.h"

#include "burn/imagetarget.h"

#include <mutex>
#include <QFileInfo>
#include <QThread>

namespace {

// The work of a held job: runs until the test ends it or the job is cancelled.
class Hold : public FakeRunJobs::Held
{
public:
    // Marks the job running, reports half its work, then polls every 2 ms for a result set through
    // end() and returns it. Between polls it asks whether a stop was requested; if so it sets
    // stopped and fails with "stopped". The result is checked first, so when an end and a stop are
    // both pending the end's result wins.
    Jobs::Result wait(const std::function<bool()> &stopAsked,
                      const std::function<void(double)> &progress)
    {
        // Set before the first progress report, so a test waiting on running() sees the job as
        // soon as its thread enters the work.
        running = true;
        progress(0.5);
        while (true) {
            {
                std::lock_guard lock(m_lock);
                if (m_result)
                    return *m_result;
            }
            if (stopAsked()) {
                stopped = true;
                return Jobs::Result::failed(QStringLiteral("stopped"));
            }
            QThread::msleep(2);
        }
    }

protected:
    // Called from the test's thread while wait() reads m_result on the job's thread, hence the
    // lock on both sides.
    void setEnd(const Jobs::Result &result) override
    {
        std::lock_guard lock(m_lock);
        m_result = result;
    }

private:
    std::mutex m_lock;
    // Empty until the test ends the job; while empty, wait() keeps polling.
    std::optional<Jobs::Result> m_result;
};

class FakeProbe : public ProbeJob
{
public:
    FakeProbe(const QString &path, const QString &refusal, std::optional<FakeRunJobs::Facts> facts,
              bool missing)
        : ProbeJob(path, QString())
        , m_refusal(refusal)
        , m_facts(facts)
        , m_missing(missing)
    {}
    ~FakeProbe() override { stopWork(); }

protected:
    // A refusal wins over everything: it is reported as a success with pathRefusal set. Next, a
    // missing FFmpeg cannot start. Otherwise the file facts come from the path, e.g. "/in/0.mkv"
    // gives "0.mkv", "/in/" and "0". The duration and streams appear only when facts were set for
    // the path, so a path with none probes with no duration and no streams.
    Jobs::Result work() override
    {
        m_report.pathRefusal = m_refusal;
        if (!m_refusal.isEmpty())
            return Jobs::Result::succeeded();
        if (m_missing)
            return {Jobs::Outcome::CouldNotStart, QStringLiteral("no FFmpeg"), {}};
        const QFileInfo file(path());
        m_report.fileInfo = {file.fileName(), file.path() + QLatin1Char('/'),
                             file.completeBaseName(), m_facts ? m_facts->duration : QString(),
                             QString()};
        if (m_facts && m_facts->video)
            m_report.videoInfo = {QStringLiteral("h264"), QStringLiteral("yuv420p"),
                                  QStringLiteral("640x360")};
        if (m_facts && m_facts->audio)
            m_report.audioInfo = {QStringLiteral("aac"), QStringLiteral("48000 Hz")};
        return Jobs::Result::succeeded();
    }

private:
    QString m_refusal;
    std::optional<FakeRunJobs::Facts> m_facts;
    bool m_missing;
};

class FakeConversion : public ConversionJob
{
public:
    FakeConversion(const Conversion::Request &request, std::shared_ptr<Hold> hold)
        : ConversionJob(request)
        , m_hold(std::move(hold))
    {}
    ~FakeConversion() override { stopWork(); }

protected:
    Jobs::Result work() override
    {
        // The output name is the hold's base plus ".mp3", e.g. "song" becomes "song.mp3"; it is
        // emitted through onJobThread before the job starts waiting.
        const QString named = m_hold->what + QStringLiteral(".mp3");
        onJobThread([this, named] { emit outputNamed(named); });
        return m_hold->wait(
            [this] { return stopAsked(); },
            [this](double share) { workProgress(share, QStringLiteral("Converting")); });
    }

private:
    std::shared_ptr<Hold> m_hold;
};

class FakeBurn : public Burn::BurnJob
{
public:
    FakeBurn(const Burn::BurnRequest &request, std::shared_ptr<Hold> hold)
        : Burn::BurnJob(request)
        , m_hold(std::move(hold))
        , m_toDisc(!Burn::isImageAddress(request.address))
    {}
    ~FakeBurn() override { stopWork(); }

protected:
    Jobs::Result work() override
    {
        // Said before waiting, so a burn to a drive reports that it writes the disc from the
        // moment it runs.
        setWritingDisc(m_toDisc);
        return m_hold->wait([this] { return stopAsked(); },
                            [this](double share) {
                                workProgress(share, m_toDisc
                                                        ? QStringLiteral("Burning the disc")
                                                        : QStringLiteral("Writing the disc image"));
                            });
    }

private:
    std::shared_ptr<Hold> m_hold;
    bool m_toDisc;
};

} // namespace

ProbeJob *FakeRunJobs::probe(const QString &path)
{
    probed << path;
    // A path with no refusal gets an empty one from value(), and a path with no facts passes
    // nullopt.
    const auto known = facts.find(path);
    return new FakeProbe(path, refused.value(path),
                         known == facts.end() ? std::nullopt : std::optional(*known),
                         ffmpegMissing);
}

ConversionJob *FakeRunJobs::convert(const Conversion::Request &request)
{
    // The hold is shared by the job and the held list, so the test can end the job through it; the
    // list keeps the creation order that held indexes rely on.
    auto hold = std::make_shared<Hold>();
    hold->what = request.outputBase;
    hold->tags = request.tags;
    auto *job = new FakeConversion(request, hold);
    hold->job = job;
    held << hold;
    return job;
}

Burn::BurnJob *FakeRunJobs::burn(const Burn::BurnRequest &request)
{
    auto hold = std::make_shared<Hold>();
    hold->what = request.jobFolder;
    auto *job = new FakeBurn(request, hold);
    hold->job = job;
    held << hold;
    // Each burn's request is recorded, letting tests compare job folders across retries.
    burns << request;
    return job;
}

QString FakeRunJobs::burnTargetProblem(const Run::BurnTarget &target, qint64 bytes)
{
    // With realTargetCheck the base class checks the real folders; otherwise an address absent
    // from unwritableTargets yields an empty string, meaning writable.
    if (realTargetCheck)
        return RunJobs::burnTargetProblem(target, bytes);
    return unwritableTargets.value(target.address);
}
