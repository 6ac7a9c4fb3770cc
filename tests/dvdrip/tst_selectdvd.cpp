// SPDX-License-Identifier: GPL-3.0-or-later
#include "dvdrip/selectdvd.h"
#include "support/faketools.h"
#include "support/messageboxanswerer.h"
#include "support/testenvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// `streams` holds the stream lines of each title after "TITLE_nn ", as ripper prints them.
QStringList listingSays(const QList<qint64> &lengthsMs, const QString &volume = "MOVIE",
                        const QList<QStringList> &streams = {})
{
    // The count is zero-padded to two digits, as are the title numbers: {1000, 2000} gives "say
    // TITLES: 02", "say TITLE_01 LENGTH_IN_MS: 1000", "say TITLE_02 LENGTH_IN_MS: 2000", each
    // title's stream lines right after its length, and the volume line last.
    QStringList steps{QStringLiteral("say TITLES: %1").arg(lengthsMs.size(), 2, 10, QChar('0'))};
    for (int i = 0; i < lengthsMs.size(); ++i) {
        const QString title = QStringLiteral("TITLE_%1").arg(i + 1, 2, 10, QChar('0'));
        steps << QStringLiteral("say %1 LENGTH_IN_MS: %2").arg(title).arg(lengthsMs[i]);
        // streams.value(i) gives an empty list past the end, so titles beyond the given stream
        // lists get no stream lines.
        for (const QString &stream : streams.value(i))
            steps << "say " + title + ' ' + stream;
    }
    return steps << "say VOLUME: " + volume;
}

DvdRip::DriveSource drives(const QList<DvdRip::Drive> &list)
{
    // The list is captured by value, so the source stays valid after the argument is gone and
    // returns the same drives on every call.
    return [list] { return list; };
}

} // namespace

// The title dialog over a fake ripper and injected drives: the drive box, the title rows and
// which one is checked, what OK and Cancel start, and how results and failures reach the user.
class TestSelectDvd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsTitlesAndChecksTheLongest_data();
    void listsTitlesAndChecksTheLongest();
    void driveBoxShowsDevicesAndEndsWithTheImageEntry();
    void noDriveIsSaidPlainly();
    void discImageIsListedLikeADrive();
    void listingFailureIsShown_data();
    void listingFailureIsShown();
    void listingDoesNotBlockAndCancelStopsIt();
    void okNeedsACheckedTitle();
    void okStaysOffWithNothingListed();
    void titlesOfferTheirStreams();
    void ripKeepsTheChosenStreams();
    void sourceBoxShowsTheListedLabel();
    void okRipsTheCheckedTitlesAndAnnouncesThem();
    void ripFailureWarnsAndReenables();
    void cancelStopsTheRipAndClosesWithoutABox();
    void minimisingIsRelayed();

private:
    // Widgets are looked up by object name on each call, so these tests depend on the dialog
    // keeping those names.
    QTreeWidget *tree() { return m_dialog->findChild<QTreeWidget *>("titleTree"); }
    QComboBox *combo() { return m_dialog->findChild<QComboBox *>("driveCombo"); }
    QPushButton *button(const char *name) { return m_dialog->findChild<QPushButton *>(name); }
    QString status() { return m_dialog->findChild<QLabel *>("statusLabel")->text(); }
    QList<bool> checks();
    // Lists the drives and waits until the first one's titles are read.
    bool listed();

    TestAppData *m_appData = nullptr;
    FakeTools *m_tools = nullptr;
    SelectDVD *m_dialog = nullptr;
};

QList<bool> TestSelectDvd::checks()
{
    QList<bool> result;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i)
        result << (tree()->topLevelItem(i)->checkState(0) == Qt::Checked);
    return result;
}

bool TestSelectDvd::listed()
{
    m_dialog->listDrives();
    // isBusy turns false when a listing ends, whether it succeeded or failed, so true here only
    // means the listing ended within ten seconds and says nothing about titles found.
    return QTest::qWaitFor([this] { return !m_dialog->isBusy(); }, 10000);
}

void TestSelectDvd::init()
{
    m_appData = new TestAppData;
    m_tools = new FakeTools;
    m_dialog = new SelectDVD;
    // Every test starts with a chooser that returns an empty string, so no test opens a real file
    // dialog unless it installs its own chooser.
    m_dialog->setSourceChooser([](QWidget *) { return QString(); });
}

void TestSelectDvd::cleanup()
{
    delete m_dialog;
    delete m_tools;
    delete m_appData;
}

void TestSelectDvd::listsTitlesAndChecksTheLongest_data()
{
    QTest::addColumn<QList<qint64>>("lengths");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<bool>>("checked");
    // 6303000 ms is 6303 s, shown as 01:45:03; it is the longest, so only the middle row is
    // checked.
    QTest::newRow("longest in the middle")
        << QList<qint64>{130000, 6303000, 1200000}
        << QStringList{"00:02:10", "01:45:03", "00:20:00"} << QList<bool>{false, true, false};
    // Two titles tie at 7 s; the first of them, the second row, is checked and the third row is
    // not.
    QTest::newRow("equal greatest: the first")
        << QList<qint64>{5000, 7000, 7000} << QStringList{"00:00:05", "00:00:07", "00:00:07"}
        << QList<bool>{false, true, false};
    // An empty listing gives no rows and nothing checked.
    QTest::newRow("no titles") << QList<qint64>{} << QStringList{} << QList<bool>{};
}

void TestSelectDvd::listsTitlesAndChecksTheLongest()
{
    QFETCH(QList<qint64>, lengths);
    QFETCH(QStringList, texts);
    QFETCH(QList<bool>, checked);
    const QString record = m_tools->file("runs");
    m_tools->add("ripper", QStringList{"record " + record} << listingSays(lengths));
    m_dialog->setDriveSource(drives({{"/dev/sr0", "MOVIE"}}));
    QVERIFY(listed());

    // A listing runs the ripper with the device as its only argument, once, for the first drive.
    QCOMPARE(m_tools->recordedRuns(record), QList<QStringList>({{"/dev/sr0"}}));
    QCOMPARE(tree()->topLevelItemCount(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(tree()->topLevelItem(i)->text(1), QStringLiteral("Title %1").arg(i + 1));
        QCOMPARE(tree()->topLevelItem(i)->text(2), texts[i]);
    }
    QCOMPARE(checks(), checked);
}

void TestSelectDvd::driveBoxShowsDevicesAndEndsWithTheImageEntry()
{
    const QString record = m_tools->file("runs");
    m_tools->add("ripper", QStringList{"record " + record} << listingSays({1000}));
    // A drive with an empty label shows its device alone; a label is added after a space.
    m_dialog->setDriveSource(drives({{"/dev/sr0", "MUSIC"}, {"/dev/sr1", ""}}));
    QVERIFY(listed());
    QCOMPARE(combo()->count(), 3);
    QCOMPARE(combo()->itemText(0), QString("/dev/sr0 MUSIC"));
    QCOMPARE(combo()->itemText(1), QString("/dev/sr1"));
    QCOMPARE(combo()->itemText(2), QString("Disc image or folder…"));
    QCOMPARE(combo()->itemData(1).toString(), QString("/dev/sr1"));

    // The first drive is listed once; choosing another lists that one.
    combo()->setCurrentIndex(1);
    // Changing the current index alone starts a listing of the newly chosen drive.
    QTRY_VERIFY(!m_dialog->isBusy());
    QCOMPARE(m_tools->recordedRuns(record), QList<QStringList>({{"/dev/sr0"}, {"/dev/sr1"}}));
}

void TestSelectDvd::noDriveIsSaidPlainly()
{
    const QString record = m_tools->file("runs");
    // No drive source is injected here, and the test expects the box to hold only the image entry.
    m_tools->add("ripper", {"record " + record});
    m_dialog->listDrives();
    QCOMPARE(combo()->count(), 1);
    QVERIFY2(status().contains("No optical drive was found"), qPrintable(status()));
    QCOMPARE(tree()->topLevelItemCount(), 0);
    // Filling the box never opens a chooser nor runs ripper.
    QCOMPARE(m_tools->recordedRuns(record).size(), 0);
}

void TestSelectDvd::discImageIsListedLikeADrive()
{
    const QString record = m_tools->file("runs");
    m_tools->add("ripper", QStringList{"record " + record} << listingSays({2000, 4000}, "IMAGE"));
    int asked = 0;
    m_dialog->setSourceChooser([&asked](QWidget *) {
        ++asked;
        return QStringLiteral("/home/me/movie.iso");
    });
    m_dialog->listDrives();
    // Filling the box asks for no image; the chooser runs only when the image entry, index 0 since
    // no drive source is set, is activated.
    QCOMPARE(asked, 0);
    emit combo()->activated(0);
    QTRY_VERIFY(!m_dialog->isBusy());

    QCOMPARE(asked, 1);
    // The image shows the label ripper found in it.
    QCOMPARE(combo()->currentText(), QString("/home/me/movie.iso IMAGE"));
    QCOMPARE(combo()->itemText(combo()->count() - 1), QString("Disc image or folder…"));
    // The ripper is run on the chosen path, just as on a device.
    QCOMPARE(m_tools->recordedRuns(record), QList<QStringList>({{"/home/me/movie.iso"}}));
    // 4000 ms is longer than 2000 ms, so the second title is the checked one.
    QCOMPARE(checks(), QList<bool>({false, true}));
}

void TestSelectDvd::listingFailureIsShown_data()
{
    QTest::addColumn<QStringList>("scenario");
    QTest::addColumn<QString>("message");
    // The ripper's own line must appear at the start of the status text.
    QTest::newRow("no disc") << QStringList{"write ripper: /dev/sr0: No medium found", "exit 1"}
                             << "ripper: /dev/sr0: No medium found";
    // No script added leaves the ripper tool absent, so starting it fails.
    QTest::newRow("ripper missing") << QStringList() << "The DVD ripper could not be started";
}

void TestSelectDvd::listingFailureIsShown()
{
    QFETCH(QStringList, scenario);
    QFETCH(QString, message);
    if (!scenario.isEmpty())
        m_tools->add("ripper", scenario);
    m_dialog->setDriveSource(drives({{"/dev/sr0", ""}}));
    QVERIFY(listed());
    QVERIFY2(status().startsWith(message), qPrintable(status()));
    QCOMPARE(tree()->topLevelItemCount(), 0);
}

// A drive that takes its time to answer never holds the window, and Cancel ends the wait.
void TestSelectDvd::listingDoesNotBlockAndCancelStopsIt()
{
    const QString record = m_tools->file("runs");
    // The fake waits two seconds before printing the listing, long enough that any wait for it in
    // the GUI thread would show as a gap.
    m_tools->add("ripper",
                 QStringList{"record " + record, "sleep 2000"} << listingSays({1000, 2000}));
    m_dialog->setDriveSource(drives({{"/dev/sr0", "MOVIE"}}));
    m_dialog->show();

    // longestGap is the greatest time between two ticks of a 10 ms timer; if the listing waited on
    // the ripper in the GUI thread, no tick could fire for about two seconds.
    qint64 longestGap = 0;
    QElapsedTimer sinceLast;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this,
            [&] { longestGap = qMax(longestGap, sinceLast.restart()); });
    sinceLast.start();
    ticker.start(10);
    m_dialog->listDrives();
    // Right after listDrives returns the dialog is busy: the box and OK are off, Cancel stays on
    // and the status is not empty.
    QVERIFY(m_dialog->isBusy());
    QVERIFY(!combo()->isEnabled());
    QVERIFY(!button("okButton")->isEnabled());
    QVERIFY(button("cancelButton")->isEnabled());
    QVERIFY(!status().isEmpty());
    // A plain event loop, as the application runs: the test's own waiting adds no gaps.
    QEventLoop loop;
    connect(&ticker, &QTimer::timeout, &loop, [&] {
        if (!m_dialog->isBusy())
            loop.quit();
    });
    // A ten-second limit ends the loop even if the dialog stays busy; the check below then fails.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    ticker.stop();
    QVERIFY(!m_dialog->isBusy());
    // Waiting for the ripper would stall the window for its two seconds; a loaded machine alone
    // can stall it a few hundred milliseconds.
    QVERIFY2(longestGap < 1000, qPrintable(QString::number(longestGap)));
    // With 1000 and 2000 ms the second title is checked, so the slow listing still completed.
    QCOMPARE(checks(), QList<bool>({false, true}));

    // Listed again and stopped by Cancel: nothing is listed and the dialog stays for another try.
    m_dialog->listDrives();
    // Waiting for the second recorded run makes sure the ripper is running, inside its two-second
    // sleep, when Cancel is pressed.
    QTRY_COMPARE(m_tools->recordedRuns(record).size(), 2);
    QElapsedTimer clock;
    clock.start();
    button("cancelButton")->click();
    QTRY_VERIFY(!m_dialog->isBusy());
    // Under 1.5 s means Cancel stopped the ripper instead of waiting out its sleep.
    QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    // Cancel during a listing keeps the dialog open, whereas Cancel during a rip hides it.
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(tree()->topLevelItemCount(), 0);
    QVERIFY(combo()->isEnabled());
}

void TestSelectDvd::okNeedsACheckedTitle()
{
    const QString record = m_tools->file("runs");
    m_tools->add("ripper", QStringList{"record " + record} << listingSays({1000, 2000}));
    m_dialog->setDriveSource(drives({{"/dev/sr0", "MOVIE"}}));
    QVERIFY(listed());
    QVERIFY(button("okButton")->isEnabled());
    button("selectNoneButton")->click();
    QCOMPARE(checks(), QList<bool>({false, false}));
    QVERIFY(!button("okButton")->isEnabled());
    // click() on a disabled button does nothing in Qt, so this only checks that the disabled state
    // keeps the dialog idle.
    button("okButton")->click();
    QVERIFY(!m_dialog->isBusy());
    tree()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    QVERIFY(button("okButton")->isEnabled());
    button("selectNoneButton")->click();
    QVERIFY(!button("okButton")->isEnabled());

    // The pause gives any rip that did start time to record a run before the runs are counted.
    QTest::qWait(100);
    QCOMPARE(m_tools->recordedRuns(record).size(), 1); // the listing only
}

// Nothing listed, by a disc without titles or a listing that failed after one that worked:
// OK stays off, and pressing it all the same neither starts a rip nor greys the dialog.
void TestSelectDvd::okStaysOffWithNothingListed()
{
    const QString record = m_tools->file("runs");
    m_tools->add("ripper", QStringList{"record " + record} << listingSays({}));
    m_dialog->setDriveSource(drives({{"/dev/sr0", "MOVIE"}}));
    QVERIFY(listed());
    QCOMPARE(tree()->topLevelItemCount(), 0);
    QVERIFY(!button("okButton")->isEnabled());
    // Invoking the clicked signal by name goes past the button's disabled state, so the dialog's
    // own handler must refuse to rip with no titles.
    QMetaObject::invokeMethod(button("okButton"), "clicked");
    QVERIFY(!m_dialog->isBusy());
    QVERIFY(combo()->isEnabled());
    QVERIFY(tree()->isEnabled());

    // Adding the ripper again replaces the script for the next listing; all three listings record
    // into the same file.
    m_tools->add("ripper", QStringList{"record " + record} << listingSays({1000, 2000}));
    QVERIFY(listed());
    QVERIFY(button("okButton")->isEnabled());
    // A failed listing after a good one must clear the earlier rows and turn OK off again.
    m_tools->add("ripper", {"record " + record, "write ripper: no disc in /dev/sr0", "exit 1"});
    QVERIFY(listed());
    QCOMPARE(tree()->topLevelItemCount(), 0);
    QVERIFY(!button("okButton")->isEnabled());
    QMetaObject::invokeMethod(button("okButton"), "clicked");
    QVERIFY(!m_dialog->isBusy());
    QVERIFY(combo()->isEnabled());
    QTest::qWait(100);
    QCOMPARE(m_tools->recordedRuns(record).size(), 3); // the listings only
}

// Each title opens onto its sound and subtitle streams: by default the first sound (the test's
// locale names no language) and no subtitles. A stream's box alone starts no rip.
void TestSelectDvd::titlesOfferTheirStreams()
{
    // Only the first title gets stream lines; the second lists none.
    m_tools->add("ripper", listingSays({3000, 1000}, "MOVIE",
                                       {{"SOUND: 128 en ac3 6", "SOUND: 129 de ac3 2",
                                         "SUBTITLES: 32 en", "SUBTITLES: 33 de"}}));
    m_dialog->setDriveSource(drives({{"/dev/sr0", "MOVIE"}}));
    QVERIFY(listed());
    QCOMPARE(tree()->topLevelItemCount(), 2);
    QTreeWidgetItem *first = tree()->topLevelItem(0);
    QCOMPARE(first->childCount(), 4);
    QCOMPARE(tree()->topLevelItem(1)->childCount(), 0);
    QList<bool> streamChecks;
    for (int i = 0; i < first->childCount(); ++i) {
        QVERIFY(!first->child(i)->text(0).isEmpty());
        QVERIFY(first->child(i)->flags() & Qt::ItemIsUserCheckable);
        streamChecks << (first->child(i)->checkState(0) == Qt::Checked);
    }
    // Only the first sound is checked by default; the other sound and both subtitles start
    // unchecked.
    QCOMPARE(streamChecks, QList<bool>({true, false, false, false}));
    // The title row starts expanded, so its streams show without a click.
    QVERIFY(first->isExpanded());
    // Two sounds and two subtitles in two languages: four different lines.
    QStringList texts;
    for (int i = 0; i < first->childCount(); ++i)
        texts << first->child(i)->text(0);
    texts.removeDuplicates();
    QCOMPARE(texts.size(), 4);

    button("selectNoneButton")->click();
    QVERIFY(!button("okButton")->isEnabled());
    // Checking a stream of an unchecked title does not check the title, so OK stays off.
    first->child(1)->setCheckState(0, Qt::Checked);
    QVERIFY(!button("okButton")->isEnabled());
}

void TestSelectDvd::ripKeepsTheChosenStreams()
{
    m_tools->add("ripper",
                 listingSays({3000, 1000}, "MOVIE",
                             {{"SOUND: 128 en ac3 6", "SOUND: 129 de ac3 2", "SUBTITLES: 32 en"}}));
    m_dialog->setDriveSource(drives({{"/dev/sr0", "MOVIE"}}));
    QVERIFY(listed());
    // The second language instead of the first, with its subtitles; and a title that lists no
    // streams, which keeps all it has.
    QTreeWidgetItem *first = tree()->topLevelItem(0);
    first->child(0)->setCheckState(0, Qt::Unchecked);
    first->child(1)->setCheckState(0, Qt::Checked);
    first->child(2)->setCheckState(0, Qt::Checked);
    // The second title, which lists no streams, is checked too, giving two rips.
    tree()->topLevelItem(1)->setCheckState(0, Qt::Checked);

    const QString record = m_tools->file("runs");
    // From here on the ripper script acts as a rip instead of a listing.
    m_tools->add("ripper", {"record " + record, "say 100%", "touchlast"});
    m_dialog->show();
    button("okButton")->click();
    QVERIFY(QTest::qWaitFor([&] { return !m_dialog->isVisible(); }, 10000));
    const QList<QStringList> runs = m_tools->recordedRuns(record);
    QCOMPARE(runs.size(), 2);
    // --keep names the checked stream ids in tree order: 129 for the second sound, then 32 for the
    // subtitles.
    QVERIFY2(runs[0].contains("--keep=129,32"), qPrintable(runs[0].join(' ')));
    // A title without listed streams gets no --keep at all.
    QVERIFY(!runs[1].join(' ').contains("--keep"));
    // Device and title number are the third- and second-to-last arguments; the last one is the
    // output file.
    QCOMPARE(runs[0].mid(runs[0].size() - 3, 2), QStringList({"/dev/sr0", "1"}));
    QCOMPARE(runs[1].mid(runs[1].size() - 3, 2), QStringList({"/dev/sr0", "2"}));
}

// A disc image has no label of its own in the box until ripper names it; the name keeps its
// letters and names the rip's files.
void TestSelectDvd::sourceBoxShowsTheListedLabel()
{
    const QString label = QStringLiteral("Summer 2024: Été & Co (v2)");
    m_tools->add("ripper", listingSays({2000}, label));
    m_dialog->setSourceChooser([](QWidget *) { return QStringLiteral("/home/me/movie.iso"); });
    m_dialog->listDrives();
    emit combo()->activated(0);
    QTRY_VERIFY(!m_dialog->isBusy());
    // The label ripper reports replaces the bare path in the box text, while the item's data stays
    // the path itself.
    QCOMPARE(combo()->currentText(), "/home/me/movie.iso " + label);
    QCOMPARE(combo()->currentData().toString(), QString("/home/me/movie.iso"));

    const QString record = m_tools->file("runs");
    m_tools->add("ripper", {"record " + record, "say 100%", "touchlast"});
    QSignalSpy added(m_dialog, &SelectDVD::addDVD);
    m_dialog->show();
    button("okButton")->click();
    QVERIFY(QTest::qWaitFor([&] { return !m_dialog->isVisible(); }, 10000));
    QCOMPARE(added.size(), 1);
    // The file name keeps the label's accents, spaces, colon, ampersand and parentheses unchanged.
    QCOMPARE(QFileInfo(added[0][0].toStringList().value(0)).fileName(), label + "_Title_1.vob");
    QVERIFY(QFileInfo::exists(added[0][0].toStringList().value(0)));
}

void TestSelectDvd::okRipsTheCheckedTitlesAndAnnouncesThem()
{
    m_tools->add("ripper", listingSays({130000, 6303000, 1200000}));
    m_dialog->setDriveSource(drives({{"/dev/sr0", "MOVIE"}}));
    QVERIFY(listed());
    // Title 2 is already checked as the longest; checking title 3 makes two rips, run in title
    // order.
    tree()->topLevelItem(2)->setCheckState(0, Qt::Checked);

    const QString record = m_tools->file("runs");
    m_tools->add("ripper", {"record " + record, "say   0%", "say  50%", "say 100%", "touchlast"});
    QSignalSpy added(m_dialog, &SelectDVD::addDVD);
    QSignalSpy progress(m_dialog->findChild<QProgressBar *>("progressBar"),
                        &QProgressBar::valueChanged);
    m_dialog->show();
    button("okButton")->click();
    QVERIFY(QTest::qWaitFor([&] { return !m_dialog->isVisible(); }, 10000));

    const QList<QStringList> runs = m_tools->recordedRuns(record);
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs[0].mid(runs[0].size() - 3, 2), QStringList({"/dev/sr0", "2"}));
    QCOMPARE(runs[1].mid(runs[1].size() - 3, 2), QStringList({"/dev/sr0", "3"}));
    QVERIFY(runs[0].last().endsWith("/MOVIE_Title_2.vob"));
    QCOMPARE(added.size(), 2);
    QCOMPARE(added[0][0].toStringList(), QStringList{runs[0].last()});
    // Each addDVD carries a one-file list and that title's length as listed.
    QCOMPARE(added[0][1].toString(), QString("01:45:03"));
    QCOMPARE(added[1][0].toStringList(), QStringList{runs[1].last()});
    QCOMPARE(added[1][1].toString(), QString("00:20:00"));
    // 75 is halfway through the second of two titles: 50 for the first plus half of the remaining
    // 50.
    QVERIFY(progress.contains(QVariantList{75}));
    // Back to idle for the next time.
    QVERIFY(button("okButton")->isEnabled());
    // After the dialog closes, the progress bar is back at 0 and OK is on for the next use.
    QCOMPARE(m_dialog->findChild<QProgressBar *>("progressBar")->value(), 0);
}

void TestSelectDvd::ripFailureWarnsAndReenables()
{
    // The listed label is made of parent references; this test checks only how the rip's failure
    // is reported.
    m_tools->add("ripper", listingSays({1000}, "../../x"));
    m_dialog->setDriveSource(drives({{"/dev/sr0", ""}}));
    QVERIFY(listed());
    m_tools->add("ripper", {"say  10%", "write ripper: cannot read block 7 of title 1", "exit 1"});
    QSignalSpy added(m_dialog, &SelectDVD::addDVD);
    MessageBoxAnswerer answerer;
    m_dialog->show();
    button("okButton")->click();
    // The answerer keeps the boxes shown, so the test waits until one appears and then reads its
    // title and text.
    QVERIFY(QTest::qWaitFor([&] { return !answerer.seen().isEmpty(); }, 10000));

    // A plain warning that names the title and ripper's own words, and the dialog stays.
    QVERIFY(answerer.seen()[0].title != QString("Error"));
    QVERIFY2(answerer.seen()[0].text.contains("Title 1"), qPrintable(answerer.seen()[0].text));
    QVERIFY2(answerer.seen()[0].text.contains("ripper: cannot read block 7 of title 1"),
             qPrintable(answerer.seen()[0].text));
    // A failed title is not announced through addDVD.
    QCOMPARE(added.size(), 0);
    QTRY_VERIFY(!m_dialog->isBusy());
    QVERIFY(m_dialog->isVisible());
    QVERIFY(button("okButton")->isEnabled());
    QVERIFY(tree()->isEnabled());
}

void TestSelectDvd::cancelStopsTheRipAndClosesWithoutABox()
{
    m_tools->add("ripper", listingSays({1000, 2000, 3000}));
    m_dialog->setDriveSource(drives({{"/dev/sr0", "MOVIE"}}));
    QVERIFY(listed());
    // All three titles are checked, so the status counts three.
    button("selectAllButton")->click();
    const QString record = m_tools->file("runs");
    // After 5% the fake sleeps 30 s, so the first title is still running when Cancel is clicked.
    m_tools->add("ripper", {"record " + record, "say   5%", "sleep 30000", "touchlast"});
    QSignalSpy added(m_dialog, &SelectDVD::addDVD);
    QSignalSpy progress(m_dialog->findChild<QProgressBar *>("progressBar"),
                        &QProgressBar::valueChanged);
    m_dialog->show();
    button("okButton")->click();
    // The first progress change means title 1 has started.
    QVERIFY(QTest::qWaitFor([&] { return progress.size() > 0; }, 10000));
    QCOMPARE(status(), QString("Ripping title 1 of 3"));

    MessageBoxAnswerer answerer;
    button("cancelButton")->click();
    // Cancel during a rip hides the dialog at once; isBusy turns false only later, once the rip
    // has ended.
    QVERIFY(!m_dialog->isVisible());
    QTRY_VERIFY(!m_dialog->isBusy());
    QTest::qWait(100);
    // The pause gives a late box time to show; a cancelled rip must not warn.
    QVERIFY(answerer.seen().isEmpty());
    // Only title 1 ran, so the rip ended before titles 2 and 3.
    QCOMPARE(m_tools->recordedRuns(record).size(), 1);
    QCOMPARE(added.size(), 0);
    // OK is back on for the next time the dialog is shown.
    QVERIFY(button("okButton")->isEnabled());
}

void TestSelectDvd::minimisingIsRelayed()
{
    QSignalSpy minimized(m_dialog, &SelectDVD::minimize);
    m_dialog->show();
    // Minimising the window must emit minimize exactly once.
    m_dialog->setWindowState(Qt::WindowMinimized);
    QVERIFY(QTest::qWaitFor([&] { return minimized.size() == 1; }, 2000));
}

QTEST_MAIN(TestSelectDvd)
#include "tst_selectdvd.moc"
