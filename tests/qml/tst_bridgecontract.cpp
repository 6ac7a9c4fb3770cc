#include "app/mainwindow.h"
#include "recordingbridge.h"

#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// The scripts reach the window only through "mainwnd": its methods and properties by name, its
// signals through the handlers of a Connections element. Nothing ties those names to the
// window until a script runs into a missing one, so this test reads every page script and
// holds each name against MainWindow, and against the stand-in the page tests use instead.
class TestBridgeContract : public QObject
{
    Q_OBJECT

private slots:
    void scannerReadsCallsAndHandlers();
    void scriptNamesExistOnTheWindow_data();
    void scriptNamesExistOnTheWindow();
};

namespace {

struct BridgeUse {
    QSet<QString> members;     // mainwnd.NAME: methods, slots and properties
    QSet<QString> signalNames; // handlers of Connections elements whose target is mainwnd
};

// The text of the braced block that opens at `open`, braces included.
QString blockAt(const QString &text, qsizetype open)
{
    int depth = 0;
    for (qsizetype at = open; at < text.size(); ++at) {
        if (text.at(at) == QLatin1Char('{'))
            ++depth;
        else if (text.at(at) == QLatin1Char('}') && --depth == 0)
            return text.mid(open, at - open + 1);
    }
    return text.mid(open);
}

void scan(const QString &script, BridgeUse *use)
{
    static const QRegularExpression member(QStringLiteral("\\bmainwnd\\s*\\.\\s*([A-Za-z_]\\w*)"));
    for (auto match = member.globalMatch(script); match.hasNext();)
        use->members.insert(match.next().captured(1));

    static const QRegularExpression connections(QStringLiteral("\\bConnections\\s*\\{"));
    static const QRegularExpression target(QStringLiteral("\\btarget\\s*:\\s*mainwnd\\b"));
    static const QRegularExpression handler(
        QStringLiteral("(?:\\bfunction\\s+on([A-Z]\\w*)\\s*\\(|^\\s*on([A-Z]\\w*)\\s*:)"),
        QRegularExpression::MultilineOption);
    for (auto found = connections.globalMatch(script); found.hasNext();) {
        const auto opening = found.next();
        const QString block = blockAt(script, opening.capturedEnd() - 1);
        if (!target.match(block).hasMatch())
            continue;
        for (auto match = handler.globalMatch(block); match.hasNext();) {
            const auto next = match.next();
            QString name = next.captured(1).isEmpty() ? next.captured(2) : next.captured(1);
            name[0] = name.at(0).toLower();
            use->signalNames.insert(name);
        }
    }
}

BridgeUse scanScripts()
{
    BridgeUse use;
    const QDir folder(QStringLiteral(QML_SOURCE_DIR));
    for (const QString &name : folder.entryList({QStringLiteral("*.qml")}, QDir::Files)) {
        QFile script(folder.filePath(name));
        if (script.open(QIODevice::ReadOnly))
            scan(QString::fromUtf8(script.readAll()), &use);
    }
    return use;
}

// How the pages meet `name` on `type`: a method's or signal's return type and normalised
// signature, or a property's type; empty when the type has no such public member. The most
// derived declaration wins, as it does for the scripts (MainWindow's close() hides QWidget's).
QString contractOf(const QMetaObject &type, const QString &name, bool asSignal)
{
    for (int index = type.methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = type.method(index);
        if (QLatin1String(method.name()) != name || method.access() != QMetaMethod::Public)
            continue;
        if ((method.methodType() == QMetaMethod::Signal) != asSignal)
            continue;
        return QString::fromLatin1(method.typeName() + QByteArray(" ") + method.methodSignature());
    }
    const int property = asSignal ? -1 : type.indexOfProperty(name.toLatin1().constData());
    if (property >= 0)
        return QStringLiteral("property ") + QLatin1String(type.property(property).typeName());
    return {};
}

} // namespace

// The scanner finds calls anywhere, handlers only in Connections aimed at mainwnd, and copes
// with braces inside handler bodies.
void TestBridgeContract::scannerReadsCallsAndHandlers()
{
    BridgeUse use;
    scan(QStringLiteral(R"(Item {
    readonly property string separator: mainwnd.pathSeparator
    function go() { mainwnd . warning("x") }
    function onNotAHandler() {}
    Connections {
        target: somethingElse
        function onClicked() {}
    }
    Connections {
        target: mainwnd
        function onFileDropped(file) { if (file) { list.add(file) } }
        onAddVideoFile: mainwnd.log("y")
        function onBurnEstTime(time) {}
    }
})"),
         &use);
    QCOMPARE(use.members, (QSet<QString>{"pathSeparator", "warning", "log"}));
    QCOMPARE(use.signalNames, (QSet<QString>{"fileDropped", "addVideoFile", "burnEstTime"}));
}

void TestBridgeContract::scriptNamesExistOnTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("asSignal");
    const BridgeUse use = scanScripts();
    // A scanner that finds nothing would pass everything.
    QVERIFY(use.members.contains("startRun"));
    QVERIFY(use.signalNames.contains("addVideoFile"));
    QStringList members = use.members.values();
    members.sort();
    for (const QString &name : std::as_const(members))
        QTest::newRow(qPrintable("mainwnd." + name)) << name << false;
    QStringList signalNames = use.signalNames.values();
    signalNames.sort();
    for (const QString &name : std::as_const(signalNames))
        QTest::newRow(qPrintable("signal " + name)) << name << true;
}

// Each name the scripts use is on MainWindow with the same signature as on the stand-in, so
// the page tests see the bridge the users' pages see.
void TestBridgeContract::scriptNamesExistOnTheWindow()
{
    QFETCH(QString, name);
    QFETCH(bool, asSignal);
    const QString window = contractOf(MainWindow::staticMetaObject, name, asSignal);
    QVERIFY2(!window.isEmpty(), "the scripts use it, but MainWindow has no such public member");
    QCOMPARE(contractOf(RecordingBridge::staticMetaObject, name, asSignal), window);
}

QTEST_APPLESS_MAIN(TestBridgeContract)
#include "tst_bridgecontract.moc"
