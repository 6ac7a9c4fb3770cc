#include "dvdrip/dvdripthread.h"

#include "dvdrip/ripfiles.h"
#include "dvdrip/ripperfailure.h"
#include "dvdrip/ripperoutput.h"
#include "platform/toolrun.h"

#include <QDateTime>
#include <QDir>

namespace DvdRip {

int overallProgress(int index, int count, int figure)
{
    return int(100.0 / count * index + figure / count);
}

} // namespace DvdRip

namespace {

const QString ripperName = QStringLiteral("ripper");

} // namespace

DVDRipThread::DVDRipThread() = default;

DVDRipThread::~DVDRipThread()
{
    m_keepRunning = false;
    wait();
}

void DVDRipThread::setParameters(const QString &drive, const QStringList &titles,
                                 const QString &volumeName, const QStringList &lengths)
{
    m_drive = drive;
    m_titles = titles;
    m_volumeName = volumeName;
    m_lengths = lengths;
    // Armed here rather than in run(), so a Cancel that comes before the thread gets going
    // is not undone by it.
    m_keepRunning = true;
}

QString DVDRipThread::copyTitle(int index, const QString &outputPath)
{
    Platform::ToolRun ripper(ripperName, {m_drive, m_titles[index], outputPath});
    ripper.cancelWhen([this] { return !m_keepRunning; });
    ripper.onLine([this, index](Platform::ToolChannel channel, const QString &line) {
        if (channel != Platform::ToolChannel::Output)
            return;
        const int figure = DvdRip::readProgress(line);
        if (figure >= 0)
            emit progress(DvdRip::overallProgress(index, int(m_titles.size()), figure));
    });
    const Platform::ToolResult result = ripper.run();
    // After a Cancel, however ripper ended, the rip ends as cancelled.
    if (result.outcome == Platform::ToolOutcome::Succeeded || !m_keepRunning)
        return {};
    return DvdRip::failureMessage(result);
}

void DVDRipThread::run()
{
    const int count = int(m_titles.size());
    emit ripStarted(count);
    const QString folder = DvdRip::ripFolder(QDateTime::currentSecsSinceEpoch());
    QDir().mkpath(folder);

    for (int i = 0; i < count && m_keepRunning; ++i) {
        emit ripTitleStarted(i + 1);
        const QString path =
            folder + QDir::separator() + DvdRip::titleFileName(m_volumeName, m_titles[i]);
        const QString failure = copyTitle(i, path);
        if (!failure.isEmpty()) {
            // A title that was not copied is no item for the media list, and the titles after
            // it would most likely fail the same way.
            emit error(failure);
            return;
        }
        if (m_keepRunning)
            emit ripTitleFinished(path, m_lengths.value(i));
    }
    if (m_keepRunning)
        emit ripComplete();
    else
        emit error(QStringLiteral("Rip was cancelled!"));
}
