// SPDX-License-Identifier: GPL-3.0-or-later
// The two dialogs that wait on a slow tool, in-process and as the user meets them: the longest
// the GUI thread's event loop goes without turning while the tool takes its time, and the wall
// time of the whole wait, which must show the tool's own delay (else nothing was measured).
//   bench_dialogs dvd|burn [TOOL_DELAY_MS]   (default 3000; QT_QPA_PLATFORM=offscreen will do)
// dvd:  the DVD title dialog lists a drive's titles through a ripper that answers after the delay.
// burn: the burn drive dialog checks a blank DVD through a dvdinfo that answers after the delay.
#include "bench/support/stallmeter.h"
#include "burn/burndrives.h"
#include "burn/selectdrive.h"
#include "dvdrip/selectdvd.h"
#include "support/faketools.h"
#include "support/testenvironment.h"

#include <cstdio>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The longest wait either case may take before it counts as a failure rather than a figure.
constexpr int giveUpMs = 20000;

struct Figures {
    double wallMs = 0;
    double stallMs = 0;
    QString outcome; // what the user ends up with, to show the wait really ended as it should
    bool ok = false;
};

// Lets the dialog draw itself before anything is timed, so first painting is not counted.
void settle()
{
    for (int round = 0; round < 10; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

Figures listTitles(FakeTools &tools, int delayMs)
{
    // Three titles, the longest in the middle, the way ripper lists a disc.
    tools.add("ripper", {QStringLiteral("sleep %1").arg(delayMs), "say TITLES: 03",
                         "say TITLE_01 LENGTH_IN_MS: 130000", "say TITLE_02 LENGTH_IN_MS: 6303000",
                         "say TITLE_03 LENGTH_IN_MS: 1200000", "say VOLUME: MOVIE"});
    SelectDVD dialog;
    dialog.setSourceChooser([](QWidget *) { return QString(); });
    dialog.setDriveSource([] { return QList<DvdRip::Drive>{{"/dev/sr0", "MOVIE"}}; });
    dialog.show();
    settle();

    Figures figures;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!dialog.isBusy())
            loop.quit();
    });
    QTimer::singleShot(giveUpMs, &loop, &QEventLoop::quit);
    {
        Bench::StallMeter stalls;
        QElapsedTimer clock;
        clock.start();
        dialog.listDrives();
        poll.start(5);
        // A plain event loop, as the application runs.
        loop.exec();
        figures.wallMs = clock.nsecsElapsed() / 1e6;
        figures.stallMs = stalls.longestMs();
    }
    auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("titleTree"));
    const int titles = tree ? tree->topLevelItemCount() : 0;
    figures.ok =
        !dialog.isBusy() && titles == 3 && tree->topLevelItem(1)->checkState(0) == Qt::Checked;
    figures.outcome = QStringLiteral("%1 titles listed").arg(titles);
    return figures;
}

Figures checkDisc(FakeTools &tools, int delayMs)
{
    tools.add("dvdinfo", {QStringLiteral("sleep %1").arg(delayMs),
                          "say INQUIRY:                [TSSTcorp][CDDVDW SH-S223C ][SB02]",
                          "say READ DISC INFORMATION:", "say  Disc status:           blank",
                          "say READ TRACK INFORMATION[#1]:", "say  Track State:           blank",
                          "say  Free Blocks:           2295104*2KB"});
    SelectDrive dialog([] { return QList<Burn::BurnDrive>{{"/dev/sr0", "TSSTcorpCDDVDW"}}; });

    Figures figures;
    QElapsedTimer clock;
    std::unique_ptr<Bench::StallMeter> stalls;
    // The user presses OK once the modal dialog is up and drawn; the check then runs beside it
    // and the dialog closes itself when the disc will do.
    QTimer::singleShot(0, &dialog, [&] {
        settle();
        QPushButton *ok = nullptr;
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("OK"))
                ok = button;
        }
        stalls = std::make_unique<Bench::StallMeter>();
        clock.start();
        ok->click();
    });
    QTimer::singleShot(giveUpMs, &dialog, &SelectDrive::onCancel);
    const QString chosen = dialog.selectBurnDisc(Burn::DiscKind::VideoDvd, 60);
    figures.wallMs = clock.nsecsElapsed() / 1e6;
    figures.stallMs = stalls ? stalls->longestMs() : 0;
    figures.ok = chosen == QLatin1String("/dev/sr0");
    figures.outcome = chosen.isEmpty() ? QStringLiteral("no drive chosen")
                                       : QStringLiteral("%1 chosen").arg(chosen);
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QByteArray which = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const int delayMs = argc > 2 ? QByteArray(argv[2]).toInt() : 3000;
    if (which != "dvd" && which != "burn") {
        std::fputs("usage: bench_dialogs dvd|burn [TOOL_DELAY_MS]\n", stderr);
        return 2;
    }
    TestAppData appData;
    FakeTools tools;
    const Figures figures = which == "dvd" ? listTitles(tools, delayMs) : checkDisc(tools, delayMs);
    std::printf(
        "%s wait: %.0f ms wall, tool delay %d ms, longest GUI stall %.1f ms (goal < 50); %s\n",
        which == "dvd" ? "dvd-titles" : "burn-check", figures.wallMs, delayMs, figures.stallMs,
        qPrintable(figures.outcome));
    if (!figures.ok) {
        std::fputs("the wait did not end as the user expects\n", stderr);
        return 1;
    }
    return 0;
}
