// Runs qmllint over the page scripts and fails on every unqualified access except to mainwnd:
//   qmllintcheck QMLLINT [QMLLINT ARGUMENTS...] FILE.qml...
// The window publishes the bridge as the context property "mainwnd", and qmllint has no way to
// be told about context properties, so it reports every use of that one name. Any other
// unqualified name is a script leaning on an id or property of some other file.
// Other kinds of findings are qmllint's business and do not decide the result here.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTextStream>

namespace {

const QString allowedName = QStringLiteral("mainwnd");

// The name a warning points at. Offsets count UTF-16 units of the file's text, as QString does.
QString markedText(const QString &source, const QJsonObject &warning)
{
    const int length = warning.value(QStringLiteral("length")).toInt();
    if (warning.contains(QStringLiteral("charOffset")))
        return source.mid(warning.value(QStringLiteral("charOffset")).toInt(), length);
    const QStringList lines = source.split(QLatin1Char('\n'));
    const int line = warning.value(QStringLiteral("line")).toInt() - 1;
    const int column = warning.value(QStringLiteral("column")).toInt() - 1;
    return line >= 0 && line < lines.size() ? lines.at(line).mid(column, length) : QString();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTextStream err(stderr);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 2) {
        err << "usage: qmllintcheck QMLLINT [QMLLINT ARGUMENTS...] FILE.qml...\n";
        return 2;
    }
    const QString qmllint = arguments.takeFirst();
    QSet<QString> expected;
    for (const QString &argument : arguments) {
        if (argument.endsWith(QLatin1String(".qml")))
            expected.insert(argument);
    }

    QProcess lint;
    lint.setProcessChannelMode(QProcess::SeparateChannels);
    lint.start(qmllint, QStringList{QStringLiteral("--json"), QStringLiteral("-")} + arguments);
    if (!lint.waitForFinished(120000) || lint.exitStatus() != QProcess::NormalExit) {
        err << "qmllint did not run to its end (" << qmllint << "): " << lint.errorString() << '\n';
        return 2;
    }
    QJsonParseError parseError;
    const QJsonDocument report = QJsonDocument::fromJson(lint.readAllStandardOutput(), &parseError);
    if (report.isNull()) {
        err << "qmllint gave no readable report: " << parseError.errorString() << '\n'
            << lint.readAllStandardError() << '\n';
        return 2;
    }

    int offences = 0;
    const QJsonArray files = report.object().value(QStringLiteral("files")).toArray();
    for (const QJsonValue &entry : files) {
        const QJsonObject file = entry.toObject();
        const QString fileName = file.value(QStringLiteral("filename")).toString();
        expected.remove(fileName);
        QFile script(fileName);
        if (!script.open(QIODevice::ReadOnly)) {
            err << fileName << ": cannot be read back\n";
            return 2;
        }
        const QString source = QString::fromUtf8(script.readAll());
        for (const QJsonValue &item : file.value(QStringLiteral("warnings")).toArray()) {
            const QJsonObject warning = item.toObject();
            if (warning.value(QStringLiteral("message")).toString() !=
                QLatin1String("Unqualified access"))
                continue;
            const QString name = markedText(source, warning);
            if (name == allowedName)
                continue;
            ++offences;
            err << fileName << ':' << warning.value(QStringLiteral("line")).toInt() << ':'
                << warning.value(QStringLiteral("column")).toInt() << ": unqualified access to \""
                << name << "\"\n";
        }
    }
    for (const QString &missing : std::as_const(expected)) {
        err << missing << ": not in qmllint's report\n";
        ++offences;
    }
    if (offences > 0)
        err << offences
            << " finding(s); qualify the name with an id, or hand the value in as a "
               "property\n";
    return offences == 0 ? 0 : 1;
}
