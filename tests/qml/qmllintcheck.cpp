// SPDX-License-Identifier: GPL-3.0-or-later
// Runs qmllint over the page scripts and fails on every finding, of whatever kind:
//   qmllintcheck QMLLINT [QMLLINT ARGUMENTS...] FILE.qml...
// qmllint's own exit code lets some kinds of findings pass; a page that leans on a name qmllint
// cannot check is a page whose mistakes only a user's click would find.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTextStream>

namespace {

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
            ++offences;
            err << fileName << ':' << warning.value(QStringLiteral("line")).toInt() << ':'
                << warning.value(QStringLiteral("column")).toInt() << ": "
                << warning.value(QStringLiteral("message")).toString() << " (\""
                << markedText(source, warning) << "\")\n";
        }
    }
    for (const QString &missing : std::as_const(expected)) {
        err << missing << ": not in qmllint's report\n";
        ++offences;
    }
    if (offences > 0)
        err << offences << " finding(s)\n";
    return offences == 0 ? 0 : 1;
}
