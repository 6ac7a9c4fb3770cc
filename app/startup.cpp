#include "app/startup.h"

#include "app/mainwindow.h"
#include "intake/acceptedextensions.h"
#include "platform/appfolders.h"
#include "platform/terminationsignals.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>

namespace {

int fatalError(const QString &text)
{
    QMessageBox::critical(nullptr, QStringLiteral("Fatal Error"), text);
    return 1;
}

QIcon iconImage(QImageReader &reader, int number)
{
    if (!reader.jumpToImage(number))
        return {};
    const QImage image = reader.read();
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

} // namespace

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Mivora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MIVORA_VERSION));
}

QStringList commandLineMediaFiles(const QStringList &arguments)
{
    QStringList files;
    for (const QString &file : Intake::acceptedCommandLineFiles(arguments.mid(1)))
        files << QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    return files;
}

void handOverCommandLineFiles(MainWindow &window, const QStringList &arguments)
{
    if (arguments.size() > 1)
        emit window.fileDropped(commandLineMediaFiles(arguments));
}

void closeOnTermination(MainWindow &window)
{
    auto *termination = new Platform::TerminationSignals(&window);
    QObject::connect(termination, &Platform::TerminationSignals::received, &window,
                     &MainWindow::closeWithoutAsking);
}

void dressMainWindow(MainWindow &window)
{
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setAttribute(Qt::WA_TranslucentBackground);
    window.setStyleSheet(QStringLiteral("QQuickWidget { background:transparent; }"));

    // Installed beside the program: the working directory is wherever the user started from.
    QImageReader reader(QDir(AppFolders::programFolder()).filePath(QStringLiteral("icon.ico")));
    QApplication::setWindowIcon(iconImage(reader, 0));
    window.setWindowIcon(iconImage(reader, 1));
    window.setWindowTitle(QStringLiteral("Mivora"));
}

int runMivora(QApplication &application)
{
    setApplicationIdentity();
    AppFolders::ensureTempFolder();
    if (!QFileInfo(AppFolders::database()).isFile())
        return fatalError(QStringLiteral("data.db not found. Please try re-installing!"));

    MainWindow window;
    closeOnTermination(window);
    handOverCommandLineFiles(window, application.arguments());
    dressMainWindow(window);
    window.show();
    return application.exec();
}
