// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to first frame with a kept list: `fill N FOLDER` writes a kept list of N waiting rows
// (their inputs made in FOLDER) and ends; `restore` starts the window, brings the kept list back
// before the first frame and ends at it; `empty` does the same with nothing kept.
#include "app/mainwindow.h"
#include "app/myapplication.h"
#include "app/startup.h"
#include "firstframe.h"
#include "platform/appfolders.h"
#include "run/runjournal.h"

#include <QDir>
#include <QFile>

namespace {

int fill(int count, const QString &folder)
{
    QDir().mkpath(folder);
    Run::Journal journal(AppFolders::listJournal());
    QList<RunQueue::Item> items;
    for (int number = 1; number <= count; ++number) {
        RunQueue::Item item;
        item.key = quint64(number);
        item.state = RunQueue::State::Waiting;
        item.input = QDir(folder).filePath(QStringLiteral("clip %1.mp4").arg(number));
        QFile(item.input).open(QIODevice::WriteOnly);
        item.outputName = item.plannedName = QStringLiteral("clip %1").arg(number);
        item.duration = QStringLiteral("00:03:20");
        item.durationSeconds = 200;
        item.videoCodec = QStringLiteral("h264");
        item.audioCodec = QStringLiteral("aac");
        item.frameSize = QStringLiteral("1920x1080");
        items << item;
    }
    journal.clear();
    journal.write(items);
    return journal.isOpen() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    MyApplication application(argc, argv);
    setApplicationIdentity();
    const QStringList arguments = application.arguments();
    if (arguments.value(1) == QLatin1String("fill"))
        return fill(arguments.value(2).toInt(), arguments.value(3));
    AppFolders::ensureTempFolder();
    QuitAfterFirstFrame quitter;
    application.installEventFilter(&quitter);
    MainWindow window;
    if (arguments.value(1) == QLatin1String("restore"))
        window.queue()->restoreKept();
    dressMainWindow(window);
    window.show();
    return application.exec();
}
