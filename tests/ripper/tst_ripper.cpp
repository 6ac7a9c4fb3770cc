// SPDX-License-Identifier: GPL-3.0-or-later
#include "dvdrip/ripperoutput.h"
#include "platform/toolrun.h"
#include "support/dvdauthoring.h"
#include "support/mediafixtures.h"

#include <csignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// What one run of ripper left behind; exitCode stays -1 and crashed false when the run did not
// finish in time, so a hang fails every exit-code check.
struct Run {
    int exitCode = -1;
    bool crashed = false;
    QByteArray out;
    QByteArray err;
};

// Starts the built ripper and waits up to 60 s; inChild, when given, runs in the child between
// fork and exec, so limits and signal actions it sets apply to ripper itself.
Run runRipper(const QStringList &arguments, std::function<void()> inChild = {})
{
    QProcess process;
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(QStringLiteral(RIPPER_PATH), arguments);
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    // A death by signal gives CrashExit; exitCode only means something after a normal exit.
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.exitCode = process.exitCode();
    // Both channels are read only after the exit; QProcess buffers them while waiting.
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// A file's bytes, or an empty array when it cannot be opened, so a missing file compares equal to
// an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The real ripper on a two-title PAL DVD-Video (2 s and 4 s) authored once by FFmpeg and
// dvdauthor, as a folder and as a UDF disc image; and on a one-title disc with two sound
// tracks, subtitles and chapters, as a folder and as an image with a label in UTF-8.
class TestRipper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsTheTitles_data();
    void listsTheTitles();
    void copiesATitleByteForByte_data();
    void copiesATitleByteForByte();
    void refusals_data();
    void refusals();
    void existingOutputIsNeverTouched();
    void scrambledDataIsRefusedAsEncrypted();
    void failedWriteLeavesNoFile();
    void vanishedReaderLeavesNoFile();
    void listsTheStreamsAndTheLabel_data();
    void listsTheStreamsAndTheLabel();
    void keepsOnlyTheChosenStreams_data();
    void keepsOnlyTheChosenStreams();
    void writesTheChapters();
    void existingChapterFileIsRefusedFirst();

private:
    // ripper refuses an existing output file, so each test and data row must choose a name of its
    // own in the work folder.
    QString output(const QString &name) const { return m_work.filePath(name); }

    // Discs and images built once in initTestCase and only read by the tests; m_work holds what
    // the tests write.
    QTemporaryDir m_fixtures;
    QTemporaryDir m_work;
    QString m_disc;
    QString m_image;
    QString m_tracksDisc;
    QString m_labelledImage;
};

// Builds every fixture before the first test; if a tool is absent, the whole case fails here with
// the message naming it.
void TestRipper::initTestCase()
{
    QVERIFY2(QFile::exists("/usr/bin/dvdauthor") && QFile::exists("/usr/bin/genisoimage"),
             "dvdauthor and genisoimage are needed (build.sh installs them)");
    m_disc = m_fixtures.filePath("TESTDISC");
    // Title lengths in seconds, giving the 2 s and 4 s titles the length checks expect.
    QVERIFY(DvdAuthoring::authorDisc(m_disc, {2, 4}));
    m_image = m_fixtures.filePath("disc.iso");
    QVERIFY(DvdAuthoring::runProgram("/usr/bin/genisoimage", {"-quiet", "-dvd-video", "-V",
                                                              "IMAGEDISC", "-o", m_image, m_disc}));
    m_tracksDisc = m_fixtures.filePath("TRACKS");
    QVERIFY(DvdAuthoring::authorDiscWithTracks(m_tracksDisc));
    m_labelledImage = m_fixtures.filePath("labelled.iso");
    // The label holds accented letters and punctuation, and -input-charset tells genisoimage to
    // read them as UTF-8.
    QVERIFY(DvdAuthoring::runProgram("/usr/bin/genisoimage",
                                     {"-quiet", "-input-charset", "utf-8", "-dvd-video", "-V",
                                      "Summer 2024: Été & Co (v2)", "-o", m_labelledImage,
                                      m_tracksDisc}));
}

void TestRipper::listsTheTitles_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("volume");
    // The folder holding VIDEO_TS and the VIDEO_TS folder itself must give the same listing and
    // volume name.
    QTest::newRow("folder holding VIDEO_TS") << m_disc << "TESTDISC";
    QTest::newRow("VIDEO_TS folder") << m_disc + "/VIDEO_TS"
                                     << "TESTDISC";
    QTest::newRow("disc image") << m_image << "IMAGEDISC";
}

void TestRipper::listsTheTitles()
{
    QFETCH(QString, source);
    QFETCH(QString, volume);
    const Run run = runRipper({source});
    QVERIFY2(run.exitCode == 0, run.err.constData());

    // The output goes through the same decoding and parser the application uses, so a format
    // change on either side fails here.
    const DvdRip::TitleListing listing = DvdRip::readListing(Platform::decodeToolText(run.out));
    QCOMPARE(listing.count, 2);
    // Each length may be off by up to half a second from the authored 2 s and 4 s.
    QVERIFY2(qAbs(listing.lengthsMs[0] - 2000) <= 500, run.out.constData());
    QVERIFY2(qAbs(listing.lengthsMs[1] - 4000) <= 500, run.out.constData());
    // The volume line must be the very last line of the listing.
    QVERIFY2(run.out.endsWith("\nVOLUME: " + volume.toLatin1() + "\n"), run.out.constData());
}

void TestRipper::copiesATitleByteForByte_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("title");
    QTest::addColumn<double>("seconds");
    QTest::newRow("title 1 of the folder") << m_disc << 1 << 2.0;
    QTest::newRow("title 2 of the folder") << m_disc << 2 << 4.0;
    QTest::newRow("title 2 of the image") << m_image << 2 << 4.0;
}

void TestRipper::copiesATitleByteForByte()
{
    QFETCH(QString, source);
    QFETCH(int, title);
    QFETCH(double, seconds);
    // The data tag goes into the name so the three rows write three distinct files.
    const QString vob =
        output(QStringLiteral("%1_Title_%2.vob").arg(QTest::currentDataTag()).arg(title));
    const Run run = runRipper({source, QString::number(title), vob});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The last progress figure printed must be 100.
    QCOMPARE(DvdRip::readProgress(Platform::decodeToolText(run.out)), 100);
    // A successful copy writes nothing to standard error.
    QVERIFY(run.err.isEmpty());

    // dvdauthor puts each title in a title set of its own, so its VOB is exactly the title.
    const QString authored =
        QStringLiteral("%1/VIDEO_TS/VTS_%2_1.VOB").arg(m_disc).arg(title, 2, 10, QChar('0'));
    // The copy must equal the authored VOB byte for byte; the image row compares against the same
    // file, since the image was built from that folder.
    QVERIFY(contents(vob) == contents(authored));
    // The copy's playing time must also lie within half a second of the title's length.
    QVERIFY2(qAbs(MediaFixtures::durationSeconds(vob) - seconds) <= 0.5,
             qPrintable(QString::number(MediaFixtures::durationSeconds(vob))));
}

void TestRipper::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("exitCode");
    const QString vob = output("refused.vob");
    // Removed up front, so refusals can require that no refused run leaves this file behind.
    QFile::remove(vob);
    QTest::newRow("title beyond the disc")
        << QStringList{m_disc, "3", vob}
        << QByteArray("title 3 does not exist; the disc has 2 titles") << 1;
    QTest::newRow("title 0") << QStringList{m_disc, "0", vob}
                             << QByteArray("\"0\" is not a title number") << 1;
    QTest::newRow("title in words")
        << QStringList{m_disc, "two", vob} << QByteArray("\"two\" is not a title number") << 1;
    QTest::newRow("no such source") << QStringList{m_work.filePath("gone"), "1", vob}
                                    << QByteArray("No such file or directory") << 1;
    // The work folder exists but holds no DVD-Video.
    QTest::newRow("folder without a DVD")
        << QStringList{m_work.path(), "1", vob} << QByteArray("no DVD-Video in") << 1;
    QTest::newRow("listing of no such source")
        << QStringList{m_work.filePath("gone")} << QByteArray("No such file or directory") << 1;
    QTest::newRow("output folder missing")
        << QStringList{m_disc, "1", output("gone/x.vob")} << QByteArray("cannot create") << 1;
    // Files cannot be created under /proc, so this row fails even when the tests run as root.
    QTest::newRow("output folder unwritable")
        << QStringList{m_disc, "1", "/proc/ripper-test.vob"} << QByteArray("cannot create") << 1;
    // Permissions do not hold root back, so this case needs an ordinary user.
    if (geteuid() != 0) {
        const QString readOnly = m_work.filePath("read-only");
        QDir().mkpath(readOnly);
        // The owner may read and enter the folder but not create files in it.
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
        QTest::newRow("output folder read-only") << QStringList{m_disc, "1", readOnly + "/x.vob"}
                                                 << QByteArray("Permission denied") << 1;
    }
    // A single bad item in --keep refuses the whole run.
    QTest::newRow("stream that is no number") << QStringList{"--keep=128,x", m_disc, "1", vob}
                                              << QByteArray("\"x\" is not a stream") << 1;
    QTest::newRow("unknown option")
        << QStringList{"--fast", m_disc, "1", vob} << QByteArray("unknown option --fast") << 1;
    // Two plain words are neither a listing nor a copy, so ripper prints its usage and exits with
    // 2 rather than 1.
    QTest::newRow("two arguments") << QStringList{m_disc, "1"} << QByteArray("usage: ripper") << 2;
    QTest::newRow("no arguments") << QStringList{} << QByteArray("usage: ripper") << 2;
}

void TestRipper::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    QFETCH(int, exitCode);
    const Run run = runRipper(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), run.err.constData());
    // Every refusal is exactly one line on standard error.
    QCOMPARE(run.err.count('\n'), 1);
    // Standard output must hold no titles, so a refused run never looks like a disc.
    QCOMPARE(DvdRip::readListing(Platform::decodeToolText(run.out)).count, 0);
    // With three or more arguments the last is the output path, which must not exist after a
    // refusal.
    if (arguments.size() >= 3)
        QVERIFY(!QFile::exists(arguments.last()));
}

void TestRipper::existingOutputIsNeverTouched()
{
    const QString vob = output("users_own.vob");
    QFile file(vob);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the user's own file");
    file.close();

    const Run run = runRipper({m_disc, "1", vob});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(vob.toUtf8() + " already exists and is never overwritten"),
             run.err.constData());
    // The user's bytes must be exactly as they were written.
    QCOMPARE(contents(vob), QByteArray("the user's own file"));
}

void TestRipper::scrambledDataIsRefusedAsEncrypted()
{
    // A copy of the disc whose first video pack claims to be CSS-scrambled.
    const QString disc = m_work.filePath("ENCRYPTED");
    // Copies only the files of VIDEO_TS, which is all a disc folder needs.
    QVERIFY(QDir().mkpath(disc + "/VIDEO_TS"));
    for (const QString &name : QDir(m_disc + "/VIDEO_TS").entryList(QDir::Files))
        QVERIFY(QFile::copy(m_disc + "/VIDEO_TS/" + name, disc + "/VIDEO_TS/" + name));
    QFile vobs(disc + "/VIDEO_TS/VTS_01_1.VOB");
    QVERIFY(vobs.open(QIODevice::ReadWrite));
    QByteArray data = vobs.readAll();
    qsizetype pack = 0;
    // Steps through 2048-byte packs to the first whose first packet, at 14 + 3 when there is no
    // stuffing, carries the video stream id 0xe0.
    while (pack < data.size() && uchar(data[pack + 17]) != 0xe0)
        pack += 2048;
    QVERIFY(pack < data.size());
    // Byte 20 is that packet's flags byte; OR-ing 0x10 sets the low bit of the PES scrambling
    // control field.
    data[pack + 20] = char(data[pack + 20] | 0x10);
    QVERIFY(vobs.seek(0));
    // Writes the whole file back over itself from the start, so its size is unchanged.
    QCOMPARE(vobs.write(data), data.size());
    vobs.close();

    const QString vob = output("encrypted.vob");
    const Run run = runRipper({disc, "1", vob});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(
                 "is encrypted (CSS); Debian's libdvdread cannot decrypt it without libdvdcss"),
             run.err.constData());
    QVERIFY(!QFile::exists(vob));
}

void TestRipper::failedWriteLeavesNoFile()
{
    // A file size limit makes a write fail part way, as a full disk would.
    const QString vob = output("limited.vob");
    // The limit and the ignored SIGXFSZ survive exec: a write past 64 KiB then fails with EFBIG
    // instead of killing ripper, so ripper itself must report and clean up.
    const Run run = runRipper({m_disc, "2", vob}, [] {
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
    });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("cannot write " + vob.toUtf8() + ": File too large"),
             run.err.constData());
    // The part already written must be gone.
    QVERIFY(!QFile::exists(vob));
}

void TestRipper::vanishedReaderLeavesNoFile()
{
    // Standard output is a pipe nobody reads any more, as when Mivora dies during a rip: the
    // first progress line ends ripper, which takes its half file with it.
    const QString vob = output("orphan.vob");
    const Run run = runRipper({m_disc, "2", vob}, [] {
        // A fresh pipe replaces standard output and both original descriptors are closed, so
        // nothing can ever read what ripper prints.
        int ends[2];
        if (pipe(ends) == 0) {
            dup2(ends[1], STDOUT_FILENO);
            close(ends[0]);
            close(ends[1]);
        }
        // With the default action the first write to the readerless pipe kills ripper with SIGPIPE
        // rather than failing with EPIPE.
        std::signal(SIGPIPE, SIG_DFL);
    });
    // A death by signal shows as a crash, and still no output file may remain.
    QVERIFY(run.crashed);
    QVERIFY(!QFile::exists(vob));
}

void TestRipper::listsTheStreamsAndTheLabel_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("volume");
    QTest::newRow("folder") << m_tracksDisc << "TRACKS";
    // The label must come back exactly, accents included.
    QTest::newRow("image labelled in UTF-8") << m_labelledImage << "Summer 2024: Été & Co (v2)";
}

void TestRipper::listsTheStreamsAndTheLabel()
{
    QFETCH(QString, source);
    QFETCH(QString, volume);
    const Run run = runRipper({source});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The label as UTF-8 bytes, whatever the locale.
    QVERIFY2(run.out.endsWith("\nVOLUME: " + volume.toUtf8() + "\n"), run.out.constData());

    const DvdRip::TitleListing listing = DvdRip::readListing(QString::fromUtf8(run.out));
    // The tracks disc has one title; streams.value(0) gives its streams, or an empty list if none
    // were read.
    QCOMPARE(listing.count, 1);
    using DvdRip::DiscStream;
    using Kind = DvdRip::StreamKind;
    // FFmpeg encodes the mono tones as mono AC-3.
    QCOMPARE(listing.streams.value(0), QList<DiscStream>({{Kind::Sound, 0x80, "en", "ac3", 1},
                                                          {Kind::Sound, 0x81, "de", "ac3", 1},
                                                          {Kind::Subtitles, 0x20, "en", "", 0}}));
}

void TestRipper::keepsOnlyTheChosenStreams_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("streams");
    // Every copy keeps the video, whatever --keep says.
    const QString video = "video mpeg2video 0x1e0";
    // --keep takes decimal ids: 129 is sound 0x81 and 32 is the subtitles 0x20.
    QTest::newRow("the second sound")
        << m_tracksDisc << QStringList{"--keep=129"} << QStringList{video, "audio ac3 0x81"};
    QTest::newRow("the second sound and the subtitles, from the image")
        << m_labelledImage << QStringList{"--keep=32,129"}
        << QStringList{video, "audio ac3 0x81", "subtitle dvd_subtitle 0x20"};
    // An empty --keep keeps only the picture, unlike no --keep at all, which keeps every stream.
    QTest::newRow("nothing but the picture")
        << m_tracksDisc << QStringList{"--keep="} << QStringList{video};
    QTest::newRow("everything") << m_tracksDisc << QStringList()
                                << QStringList{video, "audio ac3 0x80", "audio ac3 0x81",
                                               "subtitle dvd_subtitle 0x20"};
}

void TestRipper::keepsOnlyTheChosenStreams()
{
    QFETCH(QString, source);
    QFETCH(QStringList, options);
    QFETCH(QStringList, streams);
    const QString vob = output(QStringLiteral("kept %1.vob").arg(QTest::currentDataTag()));
    const Run run = runRipper(options + QStringList{source, "1", vob});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QStringList found = MediaFixtures::streams(vob);
    // ffprobe lists streams in the order their first packets come; the order is not the point.
    std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) {
        // Video sorts first and the rest alphabetically, matching the order of the expected lists.
        return a.startsWith("video") != b.startsWith("video") ? a.startsWith("video") : a < b;
    });
    QCOMPARE(found, streams);
    // Dropped packets become padding: the copy keeps every block where the disc has it.
    QCOMPARE(QFileInfo(vob).size(), QFileInfo(m_tracksDisc + "/VIDEO_TS/VTS_01_1.VOB").size());
    // The copy must still decode with packets turned into padding.
    QVERIFY(MediaFixtures::decodes(vob));
}

void TestRipper::writesTheChapters()
{
    const QString vob = output("chapters.vob");
    const QString chapters = output("chapters.ffmetadata");
    const Run run = runRipper({"--chapters=" + chapters, m_tracksDisc, "1", vob});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The file is FFmpeg metadata text: a header line, then per chapter a block with START and END
    // in milliseconds.
    const QStringList lines = QString::fromUtf8(contents(chapters)).split('\n');
    QCOMPARE(lines.first(), QString(";FFMETADATA1"));
    QList<int> starts;
    for (const QString &line : lines) {
        if (line.startsWith("START="))
            starts << line.mid(6).toInt();
    }
    // Chapters at 0, 1 and 2 s, each where a group of pictures starts near it.
    QCOMPARE(starts.size(), 3);
    QCOMPARE(starts[0], 0);
    QVERIFY2(qAbs(starts[1] - 1000) <= 600, qPrintable(lines.join('|')));
    QVERIFY2(qAbs(starts[2] - 2000) <= 600 && starts[2] > starts[1], qPrintable(lines.join('|')));
    // The last chapter ends at the title's 3000 ms length.
    QVERIFY(lines.contains("END=3000"));
}

void TestRipper::existingChapterFileIsRefusedFirst()
{
    const QString vob = output("second.vob");
    const QString chapters = output("users_chapters.txt");
    QFile file(chapters);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the user's own file");
    file.close();

    // The chapter file already exists, so the run is refused before the VOB is even created.
    const Run run = runRipper({"--chapters=" + chapters, m_tracksDisc, "1", vob});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(chapters.toUtf8() + " already exists and is never overwritten"),
             run.err.constData());
    QVERIFY(!QFile::exists(vob));
    QCOMPARE(contents(chapters), QByteArray("the user's own file"));
}

QTEST_GUILESS_MAIN(TestRipper)
#include "tst_ripper.moc"
