// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/discplayer.h"
#include "burn/discreadiness.h"
#include "burn/discverdict.h"
#include "support/faketools.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using Burn::DiscKind;
using Jobs::Outcome;
using Jobs::Result;

namespace {

// These are the exact DVD warnings the verdicts return: one for a disc that is used or missing,
// and one for a blank disc too small for the duration.
const QString notBlankDvd = QStringLiteral("Please insert a blank DVD into the selected drive");
const QString tooSmallDvd = QStringLiteral("The disc is not large enough.\n\n"
                                           "A Single Layer disc can hold 2 hours of video\n"
                                           "while a Dual Layer disc can hold 3.5 hours.");

// dvd+rw-mediainfo on a DVD recordable, shortened to the header and the sections the check reads.
QString mediainfoReport(const QString &status, const QString &freeBlocks)
{
    // status fills both Disc status and Track State, and freeBlocks fills both Free Blocks and
    // Track Size, so the two sections always agree.
    return QStringLiteral("INQUIRY:                [TSSTcorp][CDDVDW SH-S223C ][SB02]\n"
                          "GET [CURRENT] CONFIGURATION:\n"
                          " Mounted Media:         1Bh, DVD+R\n"
                          " Media ID:              MCC/004\n"
                          "READ DISC INFORMATION:\n"
                          " Disc status:           %1\n"
                          " Number of Sessions:    1\n"
                          "READ TRACK INFORMATION[#1]:\n"
                          " Track State:           %1\n"
                          " Free Blocks:           %2*2KB\n"
                          " Track Size:            %2*2KB\n"
                          "READ CAPACITY:          0*2048=0\n")
        .arg(status, freeBlocks);
}

// What it prints on standard output for an empty drive (the complaint goes to standard error).
const QString mediainfoNoMedia =
    QStringLiteral("INQUIRY:                [TSSTcorp][CDDVDW SH-S223C ][SB02]\n");

// Runs a disc check to its end.
Jobs::Result checked(Jobs::ToolJob *check)
{
    // Owning the job here deletes it on every return, the timeout included.
    const std::unique_ptr<Jobs::ToolJob> owned(check);
    // The spy is attached before start, so a finish emitted during start itself is not missed.
    QSignalSpy finished(check, &Jobs::Job::finished);
    check->start();
    // Ten seconds bound the wait. The hanging scenarios sleep far longer, so their end must come
    // from the job itself.
    if (!finished.wait(10000))
        return Result::failed(QStringLiteral("the check never ended"));
    // The first emission's single argument is the Result, taken out of its QVariant.
    return finished.first().first().value<Jobs::Result>();
}

} // namespace

Q_DECLARE_METATYPE(Burn::DiscKind)
Q_DECLARE_METATYPE(Jobs::Outcome)

class TestDiscReadiness : public QObject
{
    Q_OBJECT

private slots:
    void dvdVerdict_data();
    void dvdVerdict();
    void cdVerdict_data();
    void cdVerdict();
    void probesRunOnTheirDrives();
    void probeFailures_data();
    void probeFailures();
    void discReportGoesToTheDebugOutput();
    void discPlayerUrl();
};

void TestDiscReadiness::dvdVerdict_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("duration");
    QTest::addColumn<QString>("warning");

    // Free counts of 2 KB blocks, for a single-layer and a dual-layer blank disc.
    const QString singleLayer = QStringLiteral("2295104");
    const QString dualLayer = QStringLiteral("4173824");
    // Up to two hours no space is checked: a report of zero free blocks still passes 7,200
    // seconds.
    QTest::newRow("two hours on any blank disc")
        << mediainfoReport("blank", "0") << 7200 << QString();
    // From 7,201 seconds on, a blank disc must be bigger than a single layer, and 2,295,104 free
    // blocks are not enough.
    QTest::newRow("a second more on a single layer")
        << mediainfoReport("blank", singleLayer) << 7201 << tooSmallDvd;
    // 2,297,888 blocks are still refused and one more passes, so the dual-layer test needs
    // strictly more than that count.
    QTest::newRow("just at the dual-layer threshold")
        << mediainfoReport("blank", "2297888") << 7201 << tooSmallDvd;
    QTest::newRow("just above the dual-layer threshold")
        << mediainfoReport("blank", "2297889") << 7201 << QString();
    // A dual-layer disc holds 12,600 seconds, three and a half hours, but not one second more.
    QTest::newRow("three and a half hours on a dual layer")
        << mediainfoReport("blank", dualLayer) << 12600 << QString();
    QTest::newRow("a second more on a dual layer")
        << mediainfoReport("blank", dualLayer) << 12601 << tooSmallDvd;
    // Free blocks that are not a number count as zero, so anything over two hours is refused.
    QTest::newRow("unreadable free blocks count as none")
        << mediainfoReport("blank", "many") << 7201 << tooSmallDvd;
    // Complete or appendable discs are refused as not blank, whatever their free space.
    QTest::newRow("written disc, whatever its space")
        << mediainfoReport("complete", dualLayer) << 60 << notBlankDvd;
    QTest::newRow("appendable disc")
        << mediainfoReport("appendable", dualLayer) << 60 << notBlankDvd;
    // A report with no media sections gets the same not-blank warning as a used disc.
    QTest::newRow("no disc") << mediainfoNoMedia << 60 << notBlankDvd;
}

void TestDiscReadiness::dvdVerdict()
{
    QFETCH(QString, output);
    QFETCH(int, duration);
    QFETCH(QString, warning);
    QCOMPARE(Burn::dvdVerdict(output, duration), warning);
}

void TestDiscReadiness::cdVerdict_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("duration");
    QTest::addColumn<QString>("warning");

    // The CD probe reports the disc status and the free playing time in seconds as KEY=VALUE
    // lines.
    const QString blank = QStringLiteral("DISC_STATUS=BLANK\nFREE_SECONDS=4797\n");
    const QString tooSmall = QStringLiteral("The disc in drive /dev/sr0 is not large enough.");
    // The duration must be strictly below the free seconds: 4,796 passes, and 4,797 is already too
    // large.
    QTest::newRow("a second to spare") << blank << 4796 << QString();
    QTest::newRow("exactly full") << blank << 4797 << tooSmall;
    // Carriage returns before the line ends are tolerated, so 4797 still reads as a number.
    QTest::newRow("carriage return before the line end")
        << QStringLiteral("DISC_STATUS=BLANK\r\nFREE_SECONDS=4797\r\n") << 4796 << QString();
    // A blank disc with no FREE_SECONDS line counts as having none, so even a zero duration is
    // refused.
    QTest::newRow("blank without free time")
        << QStringLiteral("DISC_STATUS=BLANK\n") << 0 << tooSmall;
    QTest::newRow("not blank") << QStringLiteral("DISC_STATUS=NOT_BLANK\n") << 60
                               << QStringLiteral("The CD in drive /dev/sr0 is not blank");
    const QString noDisc = QStringLiteral("Please make sure there is a disc in drive /dev/sr0\n");
    // Output that is neither BLANK nor NOT_BLANK comes back unchanged as the warning, trailing
    // newline included.
    QTest::newRow("no disc: the probe's own words") << noDisc << 60 << noDisc;
    const QString noRecorder = QStringLiteral("/dev/sr0 does not seem to be a valid CD drive\n");
    QTest::newRow("not a recorder: the probe's own words") << noRecorder << 60 << noRecorder;
}

void TestDiscReadiness::cdVerdict()
{
    QFETCH(QString, output);
    QFETCH(int, duration);
    QFETCH(QString, warning);
    QCOMPARE(Burn::cdVerdict(output, QStringLiteral("/dev/sr0"), duration), warning);
}

// dvdinfo gets the burn address, Tamsel the drive's device path; both reports are read through.
void TestDiscReadiness::probesRunOnTheirDrives()
{
    // The dvdinfo fake prints the saved report and the Tamsel fake says the two key lines. Each
    // records its arguments to a file for comparison at the end.
    FakeTools fakes;
    QFile report(fakes.file("mediainfo.txt"));
    QVERIFY(report.open(QIODevice::WriteOnly));
    report.write(mediainfoReport("blank", "2295104").toLatin1());
    report.close();
    fakes.add("dvdinfo", {"record " + fakes.file("dvdinfo.args"), "stdout " + report.fileName()});
    fakes.add("Tamsel", {"record " + fakes.file("tamsel.args"), "say DISC_STATUS=BLANK",
                         "say FREE_SECONDS=4797"});

    const auto warning = [](Jobs::ToolJob *check) {
        const Result result = checked(check);
        return result.isSuccess() ? QString() : result.message;
    };
    // For DVDs the burn address and the device path are the same. On this single-layer report
    // 7,200 seconds pass and 7,201 do not.
    QCOMPARE(warning(Burn::discCheckJob(DiscKind::VideoDvd, "/dev/sr1", "/dev/sr1", 7200)),
             QString());
    QCOMPARE(warning(Burn::discCheckJob(DiscKind::VideoDvd, "/dev/sr1", "/dev/sr1", 7201)),
             tooSmallDvd);
    // For CDs the two differ, 1,0,0 against /dev/sr1, so the recorded arguments show which one
    // Tamsel got.
    QCOMPARE(warning(Burn::discCheckJob(DiscKind::AudioCd, "1,0,0", "/dev/sr1", 4796)), QString());
    QCOMPARE(warning(Burn::discCheckJob(DiscKind::AudioCd, "1,0,0", "/dev/sr1", 4797)),
             QStringLiteral("The disc in drive /dev/sr1 is not large enough."));

    // Each probe ran twice, each time with /dev/sr1 alone, so Tamsel got the device path and not
    // the 1,0,0 address.
    const QList<QStringList> dvdRuns{{"/dev/sr1"}, {"/dev/sr1"}};
    QCOMPARE(fakes.recordedRuns(fakes.file("dvdinfo.args")), dvdRuns);
    QCOMPARE(fakes.recordedRuns(fakes.file("tamsel.args")), dvdRuns);
}

// A probe that gives no report must never let a burn start.
void TestDiscReadiness::probeFailures_data()
{
    QTest::addColumn<DiscKind>("kind");
    QTest::addColumn<QStringList>("scenario");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("cause");  // after the drive and the tool's name
    QTest::addColumn<bool>("unchecked"); // the warning says the disc could not be checked

    for (const DiscKind kind : {DiscKind::VideoDvd, DiscKind::AudioCd}) {
        const QByteArray name = kind == DiscKind::VideoDvd ? "dvd" : "cd";
        // An empty scenario means no tool at all: the test then points PATH at the fakes' folder,
        // where nothing of that name was added.
        QTest::newRow(name + ", missing")
            << kind << QStringList() << Outcome::CouldNotStart << "could not be started" << true;
        // Exiting with nothing on standard output counts as a failure even without a complaint.
        QTest::newRow(name + ", silent")
            << kind << QStringList{"exit 1"} << Outcome::Failed << "reported nothing." << true;
        // The tool's complaint follows "reported nothing." after a blank line.
        QTest::newRow(name + ", only a complaint")
            << kind << QStringList{"write usage: probe DEVICE", "write no such device", "exit 1"}
            << Outcome::Failed << "reported nothing.\n\nno such device" << true;
        // Sleeping with no output must end in StoppedResponding well inside checked's ten-second
        // wait.
        QTest::newRow(name + ", hangs silently")
            << kind << QStringList{"sleep 10000"} << Outcome::StoppedResponding
            << "stopped responding" << true;
    }
    // Once the CD probe has said NOT_BLANK, a later hang still gives that verdict as a plain
    // failure, without the could-not-be-checked wording.
    QTest::newRow("cd, hangs after its report")
        << DiscKind::AudioCd << QStringList{"say DISC_STATUS=NOT_BLANK", "sleep 10000"}
        << Outcome::Failed << QStringLiteral("The CD in drive /dev/sr0 is not blank") << false;
}

void TestDiscReadiness::probeFailures()
{
    QFETCH(DiscKind, kind);
    QFETCH(QStringList, scenario);
    QFETCH(Outcome, outcome);
    QFETCH(QString, cause);
    QFETCH(bool, unchecked);

    const QString tool = kind == DiscKind::VideoDvd ? "dvdinfo" : "Tamsel";
    FakeTools fakes;
    // PATH is saved and put back before any comparison. A failing QCOMPARE returns at once and
    // would otherwise leave PATH changed for later rows.
    const QByteArray path = qgetenv("PATH");
    if (scenario.isEmpty())
        qputenv("PATH", fakes.folder().toLocal8Bit());
    else
        fakes.add(tool, scenario);
    const Result result =
        checked(Burn::discCheckJob(kind, "/dev/sr0", "/dev/sr0", 60, nullptr, 300));
    qputenv("PATH", path);
    QCOMPARE(result.outcome, outcome);
    // Rows where no report came must open with the drive and the tool's name. The cause is checked
    // after it in every row.
    if (unchecked) {
        QVERIFY2(
            result.message.startsWith("The disc in drive /dev/sr0 could not be checked: " + tool),
            qPrintable(result.message));
    }
    QVERIFY2(result.message.contains(cause), qPrintable(result.message));
}

void TestDiscReadiness::discReportGoesToTheDebugOutput()
{
    FakeTools fakes;
    // The fake probe records its arguments and prints one status line.
    fakes.add("dvdinfo", {"record " + fakes.file("args"), "say Disc status: complete"});
    // The debug line is the probe's output as qDebug prints a QString: quoted, with its newline
    // escaped.
    QTest::ignoreMessage(QtDebugMsg, "\"Disc status: complete\\n\"");
    QObject owner;
    // owner's children are watched below to tell when the probe has finished and gone.
    Burn::logDiscReport("/dev/sr0", &owner);
    // QTRY_VERIFY keeps the event loop running until owner has no children left, which also lets
    // the probe's output arrive and be logged.
    QTRY_VERIFY(owner.children().isEmpty());
    QCOMPARE(fakes.recordedRuns(fakes.file("args")), QList<QStringList>{{"/dev/sr0"}});
}

void TestDiscReadiness::discPlayerUrl()
{
    // A DVD is opened through the dvd scheme and a CD through cdda, each followed by the device
    // path.
    QCOMPARE(Burn::discPlayerUrl("/dev/sr0", Burn::DiscKind::VideoDvd).toString(),
             QStringLiteral("dvd:///dev/sr0"));
    QCOMPARE(Burn::discPlayerUrl("/dev/sr1", Burn::DiscKind::AudioCd).toString(),
             QStringLiteral("cdda:///dev/sr1"));
}

QTEST_GUILESS_MAIN(TestDiscReadiness)
#include "tst_discreadiness.moc"
