// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/batchoptions.h"

#include <QTest>

using Batch::Action;
using Batch::ProgressStyle;

// Declaring both enums as metatypes lets QTest store them in data columns and compare them with
// QFETCH and QCOMPARE.
Q_DECLARE_METATYPE(Batch::Action)
Q_DECLARE_METATYPE(Batch::ProgressStyle)

class TestBatchOptions : public QObject
{
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
    void refuses_data();
    void refuses();
    void batchOptionsAreKnownWithTheirValues();
};

// Each row pairs a command line with the options it must yield. Options a row leaves out are
// expected at their defaults: empty preset and folder, jobs 0 and human progress.
void TestBatchOptions::parses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("outputFolder");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<ProgressStyle>("progress");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("preset and files")
        << QStringList{"--preset", "MP4/HD (720p)", "a.mp4", "b.mkv"} << Action::Convert
        << "MP4/HD (720p)"
        << "" << 0 << ProgressStyle::Human << QStringList{"a.mp4", "b.mkv"};
    // The same options given as name=value in one argument parse like the two-argument form, and
    // "--progress=plain" selects the plain style.
    QTest::newRow("every option, values after =")
        << QStringList{"--preset=MP3/320 kbps", "--output-folder=/out", "--jobs=3",
                       "--progress=plain", "a.wav"}
        << Action::Convert << "MP3/320 kbps"
        << "/out" << 3 << ProgressStyle::Plain << QStringList{"a.wav"};
    // Options may come before, between or after the files, and the files keep their command-line
    // order: a, b, then c.
    QTest::newRow("options among the files in any order")
        << QStringList{"a.mp4",    "--jobs",        "8",    "b.mp4", "--output-folder", "/o",
                       "--preset", "MKV/SD (480p)", "c.mp4"}
        << Action::Convert << "MKV/SD (480p)"
        << "/o" << 8 << ProgressStyle::Human << QStringList{"a.mp4", "b.mp4", "c.mp4"};
    // A separate value is taken whole, even "/a=b c". The preset " WAV/16-bit PCM " is expected
    // back trimmed, while the folder keeps its inner space.
    QTest::newRow("a value may hold = and spaces")
        << QStringList{"--output-folder", "/a=b c", "--preset", " WAV/16-bit PCM ", "x.flac"}
        << Action::Convert << "WAV/16-bit PCM"
        << "/a=b c" << 0 << ProgressStyle::Human << QStringList{"x.flac"};
    // After "--", even "--jobs" is a file and sets no job count, so jobs stays 0.
    QTest::newRow("after -- a file may look like an option")
        << QStringList{"--preset", "MP4/HD (720p)", "--", "--jobs", "-x.mp4"} << Action::Convert
        << "MP4/HD (720p)"
        << "" << 0 << ProgressStyle::Human << QStringList{"--jobs", "-x.mp4"};
    QTest::newRow("a lone dash is a file")
        << QStringList{"--preset", "MP4/HD (720p)", "-"} << Action::Convert << "MP4/HD (720p)"
        << "" << 0 << ProgressStyle::Human << QStringList{"-"};
    QTest::newRow("list presets") << QStringList{"--list-presets"} << Action::ListPresets << ""
                                  << "" << 0 << ProgressStyle::Human << QStringList{};
    // Help is chosen over a conversion, but the preset and files are still recorded. The last row
    // shows help also beats version, whichever comes first.
    QTest::newRow("help wins over a conversion")
        << QStringList{"--preset", "X/Y", "a.mp4", "--help"} << Action::Help << "X/Y"
        << "" << 0 << ProgressStyle::Human << QStringList{"a.mp4"};
    QTest::newRow("version needs no preset") << QStringList{"--version"} << Action::Version << ""
                                             << "" << 0 << ProgressStyle::Human << QStringList{};
    QTest::newRow("help before version") << QStringList{"--version", "--help"} << Action::Help << ""
                                         << "" << 0 << ProgressStyle::Human << QStringList{};
}

// A row passes only if parsing reports no error and every field matches. The error text is printed
// when the error is not empty.
void TestBatchOptions::parses()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, preset);
    QFETCH(QString, outputFolder);
    QFETCH(int, jobs);
    QFETCH(ProgressStyle, progress);
    QFETCH(QStringList, files);

    const Batch::ParsedArguments parsed = Batch::parseArguments(arguments);
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    QCOMPARE(parsed.options.action, action);
    QCOMPARE(parsed.options.preset, preset);
    QCOMPARE(parsed.options.outputFolder, outputFolder);
    QCOMPARE(parsed.options.jobs, jobs);
    QCOMPARE(parsed.options.progress, progress);
    QCOMPARE(parsed.options.files, files);
}

// Each is bad usage; the message names what is wrong.
void TestBatchOptions::refuses_data()
{
    // "named" is text the error message must contain, usually the option at fault.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");

    const QString preset = "MP4/HD (720p)";
    QTest::newRow("unknown option")
        << QStringList{"--preset", preset, "--fast", "a.mp4"} << "--fast";
    QTest::newRow("single-dash option") << QStringList{"--preset", preset, "-j", "a.mp4"} << "-j";
    QTest::newRow("no preset") << QStringList{"--jobs", "2", "a.mp4"} << "--preset";
    QTest::newRow("preset without value at the end")
        << QStringList{"a.mp4", "--preset"} << "--preset";
    // An option cannot be the value of "--preset". So "--jobs" is not swallowed as the preset
    // name, and the preset counts as missing a value.
    QTest::newRow("preset followed by an option")
        << QStringList{"--preset", "--jobs", "2", "a.mp4"} << "--preset";
    QTest::newRow("empty preset") << QStringList{"--preset=", "a.mp4"} << "--preset";
    // A repeated preset is refused even when both values are the same.
    QTest::newRow("preset twice") << QStringList{"--preset", preset, "--preset", preset, "a.mp4"}
                                  << "--preset";
    QTest::newRow("no files") << QStringList{"--preset", preset} << "";
    QTest::newRow("only -- and no files") << QStringList{"--preset", preset, "--"} << "";
    // 0 and 9 are refused here, while 3 and 8 are accepted in parses_data.
    QTest::newRow("jobs 0") << QStringList{"--preset", preset, "--jobs", "0", "a.mp4"} << "--jobs";
    QTest::newRow("jobs 9") << QStringList{"--preset", preset, "--jobs=9", "a.mp4"} << "--jobs";
    QTest::newRow("jobs not a number")
        << QStringList{"--preset", preset, "--jobs", "two", "a.mp4"} << "--jobs";
    // "-1" after "--jobs" is read as its value and refused as a bad count, so the message names
    // "--jobs" rather than an unknown option "-1".
    QTest::newRow("jobs negative")
        << QStringList{"--preset", preset, "--jobs", "-1", "a.mp4"} << "--jobs";
    QTest::newRow("unknown progress style")
        << QStringList{"--preset", preset, "--progress=json", "a.mp4"} << "--progress";
    // Flags that take no value refuse one given after "=".
    QTest::newRow("flag with a value") << QStringList{"--list-presets=all"} << "--list-presets";
}

void TestBatchOptions::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);

    // A refusal must both set an error and name the culprit. A message that is merely present is
    // not enough.
    const Batch::ParsedArguments parsed = Batch::parseArguments(arguments);
    QVERIFY(!parsed.error.isEmpty());
    QVERIFY2(parsed.error.contains(named), qPrintable(parsed.error));
}

// isBatchOption is checked on known option names, with or without an attached value.
// "--output-folder" counts even with its value missing.
void TestBatchOptions::batchOptionsAreKnownWithTheirValues()
{
    for (const char *option : {"--preset", "--preset=MP4/HD (720p)", "--list-presets", "--help",
                               "--version", "--jobs=2", "--output-folder", "--progress=plain"})
        QVERIFY2(Batch::isBatchOption(option), qPrintable(option));
    // What the window takes: files, even those named like a batch option, and what stands
    // for the standard input or the end of the options.
    for (const char *argument : {"a.mp4", "--presets", "--list-presets.mp4", "-", "--"})
        QVERIFY2(!Batch::isBatchOption(argument), qPrintable(argument));
}

// Runs the tests under a QCoreApplication without a GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestBatchOptions)
#include "tst_batchoptions.moc"
