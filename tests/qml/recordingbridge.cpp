// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingbridge.h"

#include "run/fakerunjobs.h"

#include <QMetaEnum>

namespace {

// Gives the kind's enumerator name from Qt's meta-object data, so a recorded call holds the name
// rather than a number; a value the enum lacks gives an empty string.
QString kindName(Burn::DiscKind kind)
{
    return QString::fromLatin1(QMetaEnum::fromType<Burn::DiscKind>().valueToKey(int(kind)));
}

} // namespace

RecordingBridge::RecordingBridge()
{
    auto jobs = std::make_unique<FakeRunJobs>();
    // The raw pointer is taken before the jobs move into the queue, which then owns them; it stays
    // valid as long as m_queue does.
    m_jobs = jobs.get();
    m_queue = std::make_unique<RunQueue>(std::move(jobs));
    // One conversion at a time unless a test asks for more, so the page's rows run in order.
    m_queue->setJobLimit(1);
    // The boxes the window shows for a refused run and a failed burn.
    connect(m_queue.get(), &RunQueue::runRefused, this, &RecordingBridge::warning);
    connect(m_queue.get(), &RunQueue::burnFailed, this, &RecordingBridge::warning);
}

RecordingBridge::~RecordingBridge() = default;

void RecordingBridge::reset()
{
    // Runs are stopped before their rows go, and the job limit returns to one in case a test
    // raised it.
    m_queue->stopAll();
    m_queue->setJobLimit(1);
    // Row 0 is removed until none is left, since each removal shifts the rest up.
    while (m_queue->rowCount() > 0)
        m_queue->remove(0);
    // Emptying the fake jobs makes the next test's job numbers for jobCount and endJob start from
    // 0 again; the models a test set are kept.
    m_jobs->held.clear();
    m_jobs->burns.clear();
    m_jobs->facts.clear();
    m_calls.clear();
    m_warnings.clear();
    m_yesnoAnswer = true;
    m_chosenFiles.clear();
    m_chosenFolder.clear();
    m_burnDrive.clear();
    m_settings.clear();
    // One signal covers both calls and warnings, which share it as their notify signal.
    emit callsChanged();
}

void RecordingBridge::record(const QString &name, const QStringList &arguments)
{
    // For example, showMenu(2, 40) is kept as "showMenu(2|40)", and a call without arguments as
    // "close()".
    m_calls << name + QLatin1Char('(') + arguments.join(QLatin1Char('|')) + QLatin1Char(')');
    emit callsChanged();
}

QStringList RecordingBridge::getOutputModel(const QString &id) const
{
    // An id with no entry gives an empty list.
    return m_outputModels.value(id).toStringList();
}

void RecordingBridge::incrementCount(int formatId, int outputId)
{
    record("incrementCount", {QString::number(formatId), QString::number(outputId)});
}

void RecordingBridge::showMenu(int menu, int x)
{
    record("showMenu", {QString::number(menu), QString::number(x)});
}

QStringList RecordingBridge::openInputFile(const QString &title, const QString &filter)
{
    record("openInputFile", {title, filter});
    return m_chosenFiles;
}

QString RecordingBridge::openOutputFolder()
{
    record("openOutputFolder");
    return m_chosenFolder;
}

void RecordingBridge::probeAs(const QString &path, const QString &duration, bool video, bool audio)
{
    m_jobs->facts.insert(path, {duration, video, audio});
}

int RecordingBridge::jobCount() const
{
    return int(m_jobs->held.size());
}

bool RecordingBridge::jobRunning(int index) const
{
    // An index past the jobs started reads as not running.
    return index < m_jobs->held.size() && m_jobs->held.at(index)->running;
}

void RecordingBridge::endJob(int index, bool succeeded, const QString &output,
                             const QString &message)
{
    m_jobs->held.at(index)->end(succeeded ? Jobs::Result::succeeded({output})
                                          : Jobs::Result::failed(message));
}

void RecordingBridge::startRun(const QString &ffmpegArgs, const QString &outExt,
                               const QString &outputFolder, const QString &burnDrive,
                               Burn::DiscKind kind, const QString &outputCaption)
{
    record("startRun",
           {ffmpegArgs, outExt, outputFolder, burnDrive, kindName(kind), outputCaption});
    Run::Plan plan{ffmpegArgs, outExt, outputFolder, std::nullopt, outputCaption};
    // An empty drive leaves the plan without a burn, so only the conversion runs and the kind
    // appears only in the record.
    if (!burnDrive.isEmpty())
        plan.burn = Run::BurnTarget{kind, burnDrive};
    m_queue->start(plan);
}

void RecordingBridge::warning(const QString &text)
{
    m_warnings << text;
    // The text goes to both lists; record's signal tells QML that both changed.
    record("warning", {text});
}

bool RecordingBridge::yesno(const QString &text)
{
    record("yesno", {text});
    emit questionAsked(text);
    return m_yesnoAnswer;
}

QString RecordingBridge::selectBurnDisc(Burn::DiscKind kind, int seconds)
{
    record("selectBurnDisc", {kindName(kind), QString::number(seconds)});
    return m_burnDrive;
}

QString RecordingBridge::selectCd()
{
    record("selectCd");
    // Always returns an empty string, as if no drive had been chosen.
    return {};
}

QString RecordingBridge::selectDvd()
{
    record("selectDvd");
    return {};
}
