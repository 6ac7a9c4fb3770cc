// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helpactions.h"
#include "support/messageboxanswerer.h"
#include "update/versionfile.h"

#include <QDesktopServices>
#include <QImageReader>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// A web site on this machine that answers every request with the same canned response, or
// never answers at all.
class TinyWebSite : public QObject
{
    Q_OBJECT

public:
    // Port 0 is the default, so the system picks a free port; url() reads it back.
    TinyWebSite()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection, because one newConnection signal can stand for
            // several.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // m_request collects bytes from every connection, so after two checks it holds
                    // both requests one after the other.
                    m_request += socket->readAll();
                    // Answers only after the blank line that ends the headers. A silent site reads
                    // but never replies, which leaves the client to its own timeout.
                    if (!m_request.contains("\r\n\r\n") || m_silent)
                        return;
                    socket->write("HTTP/1.1 " + m_status + "\r\nContent-Type: text/plain\r\n" +
                                  "Content-Length: " + QByteArray::number(m_body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + m_body);
                    // Closing after the write, together with "Connection: close", ends the body
                    // for the client at Content-Length.
                    socket->disconnectFromHost();
                });
            }
        });
    }

    void answer(const QByteArray &status, const QByteArray &body, bool silent)
    {
        m_status = status;
        m_body = body;
        m_silent = silent;
    }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    QByteArray request() const { return m_request; }

private:
    QTcpServer m_server;
    QByteArray m_status = "200 OK";
    QByteArray m_body;
    bool m_silent = false;
    QByteArray m_request;
};

// Catches what would be handed to the browser.
class BrowserStandIn : public QObject
{
    Q_OBJECT

public:
    BrowserStandIn()
    {
        // The slot is found by its name "open", so it has to stay a slot. A URL with any of these
        // schemes lands in opened instead of reaching a real browser.
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // Removes the handlers again, so QDesktopServices does not keep calling this object after it
    // is destroyed.
    ~BrowserStandIn() override
    {
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

// These are compared against a box's title or its text, whichever of the two carries them.
const QString upToDate = QStringLiteral("You have the most up to date version installed");
const QString unable = QStringLiteral("Unable to check for updates at this time");

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void comparesVersions_data();
    void comparesVersions();
    void readsTheVersionFile();
    void answersTheUser_data();
    void answersTheUser();
    void yesOpensTheDownloadPage();
    void unconfiguredAddresses();
    void aboutBox();

private:
    QList<MessageBoxAnswerer::Seen> check(const WebAddresses &addresses, bool silent,
                                          int timeoutMs = 5000);
};

void TestUpdateCheck::comparesVersions_data()
{
    QTest::addColumn<QString>("remote");
    QTest::addColumn<bool>("isVersion");
    QTest::addColumn<bool>("newer");

    // Only a numeric comparison makes 1.6.10 newer than 1.6.3; compared as text, "1.6.10" sorts
    // before "1.6.3".
    QTest::newRow("numeric, not text") << "1.6.10" << true << true;
    QTest::newRow("carriage return ignored") << "1.7.0\r" << true << true;
    QTest::newRow("major wins over minor") << "2.0.0" << true << true;
    QTest::newRow("same") << "1.6.3" << true << false;
    QTest::newRow("older") << "1.5.9" << true << false;
    QTest::newRow("surrounding blanks") << "  1.6.4 " << true << true;
    // "1.6" is read as 1.6.0, which is older than 1.6.3, so it is not newer.
    QTest::newRow("missing patch counts as 0") << "1.6" << true << false;
    QTest::newRow("missing minor and patch") << "2" << true << true;
    QTest::newRow("too many parts") << "1.6.3.1" << false << false;
    QTest::newRow("html") << "<html>" << false << false;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("huge numbers do not overflow") << "999999999.0.0" << true << true;
}

void TestUpdateCheck::comparesVersions()
{
    QFETCH(QString, remote);
    QFETCH(bool, isVersion);
    QFETCH(bool, newer);
    // isNewer is asked only for text that isVersionText accepts.
    QCOMPARE(Update::isVersionText(remote), isVersion);
    if (isVersion)
        QCOMPARE(Update::isNewer(remote, "1.6.3"), newer);
}

void TestUpdateCheck::readsTheVersionFile()
{
    // The body holds a NUL followed by "x". sizeof - 1 drops only the array's terminator, and the
    // expected features end at "Two", so nothing from the NUL on may appear.
    static const char body[] = "1.7.0\r\nOne\n\nTwo\0x";
    const Update::VersionFile file = Update::readVersionFile(QByteArray(body, sizeof body - 1));
    // Only the line feed splits lines, so the first line keeps its "\r". It also appears in the
    // question text below.
    QCOMPARE(file.firstLine, QStringLiteral("1.7.0\r"));
    QCOMPARE(file.features, (QStringList{"One", "", "Two"}));
    QCOMPARE(Update::newVersionQuestion(file),
             QStringLiteral("Version 1.7.0\r is available for download!\n\nNew features:\nOne\n\n"
                            "Two\n\nWould you like to download this now?"));

    const Update::VersionFile onlyVersion = Update::readVersionFile("1.6.4\n");
    // The empty text after the final line feed still counts as one feature line.
    QCOMPARE(onlyVersion.features, QStringList{""});
    QCOMPARE(Update::readVersionFile("").firstLine, QString());
}

QList<MessageBoxAnswerer::Seen> TestUpdateCheck::check(const WebAddresses &addresses, bool silent,
                                                       int timeoutMs)
{
    HelpActions help(addresses, QStringLiteral("1.6.3"));
    help.updateCheck().setTimeout(timeoutMs);
    QSignalSpy finished(&help.updateCheck(), &Update::UpdateCheck::finished);
    // Answering No keeps a "download now?" box from opening anything.
    MessageBoxAnswerer answerer({QMessageBox::No});
    help.checkForUpdates(silent);
    // The finished signal is awaited only for a web address. For any other address, the boxes are
    // read without waiting for it. If no signal comes, the one "no answer" entry makes the
    // caller's comparison fail under that title.
    if (Update::isWebAddress(addresses.versionFile) &&
        !QTest::qWaitFor([&] { return finished.size() == 1; }, timeoutMs + 5000))
        return {{QStringLiteral("no answer"), {}}};
    QTest::qWait(50); // let a box that the answer opened be seen and answered
    return answerer.seen();
}

void TestUpdateCheck::answersTheUser_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("serverSilent");
    QTest::addColumn<QString>("silentBox");
    QTest::addColumn<QString>("interactiveBox");

    const QString newer = QStringLiteral("New Update Available");
    // An empty silentBox means the silent check must show no box at all.
    QTest::newRow("1.6.10") << QByteArray("200 OK") << QByteArray("1.6.10\nFaster\n") << false
                            << newer << newer;
    QTest::newRow("1.7.0 with carriage return")
        << QByteArray("200 OK") << QByteArray("1.7.0\r\nX") << false << newer << newer;
    QTest::newRow("2.0.0") << QByteArray("200 OK") << QByteArray("2.0.0") << false << newer
                           << newer;
    // At the same version, only the interactive check says so. The silent one stays quiet.
    QTest::newRow("same version") << QByteArray("200 OK") << QByteArray("1.6.3\n") << false
                                  << QString() << upToDate;
    QTest::newRow("only the version line")
        << QByteArray("200 OK") << QByteArray("1.6.4\n") << false << newer << newer;
    QTest::newRow("not a version file")
        << QByteArray("200 OK") << QByteArray("<html>hi</html>") << false << QString() << unable;
    // 4 << 20 is 4194304 bytes of '7', and the check must not take this as a version.
    QTest::newRow("huge body") << QByteArray("200 OK") << QByteArray(4 << 20, '7') << false
                               << QString() << unable;
    // A 404 status counts as a failure even when its body is a valid, newer version.
    QTest::newRow("404 with a body")
        << QByteArray("404 Not Found") << QByteArray("9.9.9") << false << QString() << unable;
    // The site never replies, so the 500 ms timeout passed by answersTheUser ends the check.
    QTest::newRow("never answers")
        << QByteArray("200 OK") << QByteArray("9.9.9") << true << QString() << unable;
}

void TestUpdateCheck::answersTheUser()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, serverSilent);
    QFETCH(QString, silentBox);
    QFETCH(QString, interactiveBox);

    TinyWebSite site;
    site.answer(status, body, serverSilent);
    WebAddresses addresses;
    addresses.versionFile = site.url("/current-version");
    for (bool silent : {true, false}) {
        // A short timeout keeps the "never answers" row fast. check still waits up to 500 + 5000
        // ms for finished.
        const QList<MessageBoxAnswerer::Seen> seen = check(addresses, silent, 500);
        const QString expected = silent ? silentBox : interactiveBox;
        QCOMPARE(seen.size(), expected.isEmpty() ? 0 : 1);
        if (!expected.isEmpty())
            QVERIFY2(seen.first().title == expected || seen.first().text == expected,
                     qPrintable(seen.first().title + ": " + seen.first().text));
    }
    // Only the start is checked, because the request holds both checks' requests back to back.
    QVERIFY(site.request().startsWith("GET /current-version HTTP/1.1\r\n"));
}

void TestUpdateCheck::yesOpensTheDownloadPage()
{
    TinyWebSite site;
    site.answer("200 OK", "1.7.0\nBetter\n", false);
    WebAddresses addresses;
    addresses.versionFile = site.url("/current-version");
    addresses.downloadPrefix = site.url("/update?version=").toString();
    BrowserStandIn browser;
    // The blanks around the version must not reach the download address. The expected URL below
    // ends in the trimmed "1.6.3".
    HelpActions help(addresses, QStringLiteral(" 1.6.3 "));
    MessageBoxAnswerer answerer({QMessageBox::Yes});
    help.checkForUpdates(true);
    QTRY_COMPARE(browser.opened.size(), 1);
    QCOMPARE(browser.opened.first(), site.url("/update?version=1.6.3"));
    // features is {"Better", ""}. Joined by line feeds and followed by "\n\nWould", this gives
    // "Better\n\n\nWould".
    QCOMPARE(answerer.seen().first().text,
             QStringLiteral("Version 1.7.0 is available for download!\n\nNew features:\nBetter\n"
                            "\n\nWould you like to download this now?"));

    // Only web pages reach the browser, whatever the build settings say.
    addresses.downloadPrefix = QStringLiteral("file:///etc/passwd?");
    // The answerer above still answers Yes, so only the file scheme of the prefix can keep the
    // count at 1.
    HelpActions local(addresses, QStringLiteral("1.6.3"));
    local.checkForUpdates(true);
    QTest::qWait(500);
    QCOMPARE(browser.opened.size(), 1);
}

void TestUpdateCheck::unconfiguredAddresses()
{
    BrowserStandIn browser;
    const WebAddresses none;
    // Without a version file address, the silent check shows nothing and the interactive one says
    // it is unable.
    QCOMPARE(check(none, true).size(), 0);
    const QList<MessageBoxAnswerer::Seen> interactive = check(none, false);
    QCOMPARE(interactive.size(), 1);
    QCOMPARE(interactive.first().text, unable);

    HelpActions help(none, QStringLiteral("1.6.3"));
    help.openWebsite();
    help.openManual();
    help.reportBug();
    // With no addresses configured, none of the three links reaches the browser.
    QCOMPARE(browser.opened.size(), 0);

    // No server at the address: the interactive check says so, the silent one stays quiet.
    QTcpServer closed;
    // Listening and then closing reserves a port number that nothing listens on, so the connection
    // is refused.
    closed.listen(QHostAddress::LocalHost);
    WebAddresses nobody;
    nobody.versionFile = QUrl(QStringLiteral("http://127.0.0.1:%1/v").arg(closed.serverPort()));
    closed.close();
    QCOMPARE(check(nobody, true).size(), 0);
    // value(0) yields an empty Seen when no box was shown, so the comparison fails instead of
    // reading past the end.
    QCOMPARE(check(nobody, false).value(0).text, unable);
}

void TestUpdateCheck::aboutBox()
{
    HelpActions help(WebAddresses{}, QStringLiteral("1.6.3"));
    MessageBoxAnswerer answerer;
    help.about();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("About"));
    QCOMPARE(answerer.seen().first().text, QStringLiteral("Mivora v1.6.3"));
    QImageReader icon(QStringLiteral(":/qml/images/icon.ico"));
    // Index 2 exists only if the icon file holds at least three images.
    QVERIFY(icon.jumpToImage(2));
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
