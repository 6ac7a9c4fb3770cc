// SPDX-License-Identifier: GPL-3.0-or-later
// The half of the crash test that is killed: converts one file with a kept list, slowed to the
// pace of playback so that the test finds it mid-way, and never ends by itself.
#include "run/runjobs.h"
#include "run/runjournal.h"
#include "run/runqueue.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4)
        return 2;
    RunQueue queue(std::make_unique<RunJobs>());
    queue.setJournal(std::make_unique<Run::Journal>(arguments.at(1)));
    const Run::Plan plan{QStringLiteral("-vn -af arealtime -c:a pcm_s16le"), QStringLiteral("wav"),
                         arguments.at(3), std::nullopt, QStringLiteral("WAV")};
    QObject::connect(&queue, &RunQueue::contentChanged, &queue, [&] {
        if (!queue.isRunning() && queue.canStart() && !queue.hasFinished())
            queue.start(plan);
    });
    queue.addFiles({arguments.at(2)});
    return application.exec();
}
