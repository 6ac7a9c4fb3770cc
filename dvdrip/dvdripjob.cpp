// SPDX-License-Identifier: GPL-3.0-or-later
#include "dvdrip/dvdripjob.h"

#include "dvdrip/ripfiles.h"
#include "dvdrip/ripperoutput.h"
#include "jobs/toolfailure.h"
#include "platform/toolrun.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace DvdRip {

// `figure` is a percent. Title index 1 of 4 at 50 % gives (1 + 0.5) / 4 = 0.375.
double ripFraction(int index, int count, int figure)
{
    return (index + figure / 100.0) / count;
}

QStringList copyArguments(const QString &source, const RipTitle &title, const QString &outputPath)
{
    // The options go first: the output stays the last word, where ripper's callers find it.
    QStringList arguments{QStringLiteral("--chapters=") + chaptersFileFor(outputPath)};
    // A title without a stream list gets no --keep option. Streams {1, 3} give "--keep=1,3".
    if (title.keptStreams) {
        QStringList ids;
        for (const int id : *title.keptStreams)
            ids << QString::number(id);
        arguments << QStringLiteral("--keep=") + ids.join(QLatin1Char(','));
    }
    // The source, the title number and the output path follow the options in that order.
    return arguments << source << QString::number(title.number) << outputPath;
}

} // namespace DvdRip

DvdRipJob::DvdRipJob(const QString &source, const QList<DvdRip::RipTitle> &titles,
                     const QString &volumeName, QObject *parent)
    : Jobs::ThreadJob(parent)
    , m_source(source)
    , m_titles(titles)
    , m_volumeName(volumeName)
{}

DvdRipJob::~DvdRipJob()
{
    // Runs first in the destructor, while the members that work() reads are still alive.
    stopWork();
}

Jobs::Result DvdRipJob::copyTitle(int index, const QString &outputPath)
{
    Platform::ToolRun ripper(QStringLiteral("ripper"),
                             DvdRip::copyArguments(m_source, m_titles[index], outputPath));
    // The same silence limit applies to each title's ripper run on its own.
    ripper.setSilenceLimit(m_silenceLimitMs);
    // A stop asked of the job also cancels the ripper run in progress, not only the titles after
    // it.
    ripper.cancelWhen([this] { return stopAsked(); });
    const int count = int(m_titles.size());
    // Only ripper's standard output carries progress. Lines where readProgress finds no figure (a
    // negative result) are passed over.
    ripper.onLine([this, index, count](Platform::ToolChannel channel, const QString &line) {
        if (channel != Platform::ToolChannel::Output)
            return;
        const int figure = DvdRip::readProgress(line);
        if (figure >= 0)
            workProgress(DvdRip::ripFraction(index, count, figure));
    });
    // The tool's outcome becomes the title's result, with messages that name the DVD ripper.
    return Jobs::resultOfTool(ripper.run(), tr("The DVD ripper"));
}

Jobs::Result DvdRipJob::work()
{
    const int count = int(m_titles.size());
    // The folder is named after the start in seconds, so two rips that start in the same second
    // share one folder.
    const QString folder = DvdRip::ripFolder(QDateTime::currentSecsSinceEpoch());
    QDir().mkpath(folder);

    QStringList made;
    Jobs::Result ending = Jobs::Result::succeeded();
    for (int i = 0; i < count; ++i) {
        // Checked before each title, so a stop between titles ends the rip as cancelled and keeps
        // the titles already made.
        if (stopAsked()) {
            ending = Jobs::Result::cancelled();
            break;
        }
        // Each title starts at the beginning of its share: title 2 of 4 starts at 0.25. The step
        // text counts from 1.
        workProgress(DvdRip::ripFraction(i, count, 0),
                     tr("Ripping title %1 of %2").arg(i + 1).arg(count));
        const QString number = QString::number(m_titles[i].number);
        // The file name comes from the volume label and the title number, not from the loop index.
        const QString path =
            folder + QDir::separator() + DvdRip::titleFileName(m_volumeName, number);
        const Jobs::Result copy = copyTitle(i, path);
        if (!copy.isSuccess()) {
            // A title cut short is no item for the media list, and the titles after it would
            // most likely fail the same way.
            QFile::remove(path);
            QFile::remove(DvdRip::chaptersFileFor(path));
            // The title's result, failed or cancelled, becomes the rip's ending. A nonempty
            // message is wrapped with the title number.
            ending = copy;
            if (!copy.message.isEmpty())
                ending.message = tr("Title %1 could not be ripped: %2").arg(number, copy.message);
            break;
        }
        made << path;
        // Emitted on the job's thread, with the length that RipTitle only carries through.
        onJobThread([this, path, length = m_titles[i].length] { emit titleRipped(path, length); });
    }
    // A rip folder that received nothing is no use to anyone.
    QDir().rmdir(folder);
    // Lists the titles made before any stop or failure; all of them when the rip succeeded.
    ending.files = made;
    return ending;
}
