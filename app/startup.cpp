// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/mainwindow.h"
#include "platform/appfolders.h"
#include "platform/terminationsignals.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QTimer>

namespace {

// Shows the text in a critical box with no parent window and returns 1, so that callers can return
// its result directly as runMivora's exit code.
int fatalError(const QString &text)
{
    QMessageBox::critical(nullptr, QCoreApplication::translate("Startup", "Fatal Error"), text);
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

QStringList commandLineFiles(const QStringList &arguments)
{
    QStringList files;
    // mid(1) skips the program's own name. For example, "mivora clip.mp4" started in /tmp gives
    // /tmp/clip.mp4 in native separators.
    for (const QString &argument : arguments.mid(1)) {
        // Any argument that Intake does not recognise as an inserted disc counts as a file, even
        // one that does not exist.
        if (Intake::insertedDisc(argument).kind == Intake::InsertedDisc::Kind::None)
            files << QDir::toNativeSeparators(QFileInfo(argument).absoluteFilePath());
    }
    return files;
}

void handOverCommandLineFiles(MainWindow &window, const QStringList &arguments)
{
    const QStringList files = commandLineFiles(arguments);
    if (!files.isEmpty())
        emit window.fileDropped(files);
}

Intake::InsertedDisc commandLineDisc(const QStringList &arguments,
                                     const Intake::MountedDevice &mountedDevice)
{
    // The first argument that names a disc wins, and any later ones are ignored, so at most one
    // rip dialog opens.
    for (const QString &argument : arguments.mid(1)) {
        const Intake::InsertedDisc disc = Intake::insertedDisc(argument, mountedDevice);
        if (disc.kind != Intake::InsertedDisc::Kind::None)
            return disc;
    }
    return {};
}

void openCommandLineDisc(MainWindow &window, const QStringList &arguments)
{
    window.ripDisc(commandLineDisc(arguments));
}

void closeOnTermination(MainWindow &window)
{
    // The watcher is parented to the window, so it is deleted with it. The lambda's reference to
    // the window therefore cannot outlive the window, because the connection goes when either
    // object goes.
    auto *termination = new Platform::TerminationSignals(&window);
    QObject::connect(termination, &Platform::TerminationSignals::received, &window, [&window] {
        // A box still open would keep Mivora alive with nobody there to answer it.
        const QWidgetList windows = QApplication::topLevelWidgets();
        // Only other top-level widgets that are both modal and visible are closed. Hidden or
        // modeless ones are left to go with the window.
        for (QWidget *box : windows) {
            if (box != &window && box->isModal() && box->isVisible())
                box->close();
        }
        window.closeWithoutAsking();
    });
}

void dressMainWindow(MainWindow &window)
{
    // setWindowFlags replaces every flag the window had, so this must come before show(): changing
    // flags on a visible widget hides it again.
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setAttribute(Qt::WA_TranslucentBackground);
    // With WA_TranslucentBackground, this keeps any QQuickWidget inside from painting an opaque
    // backdrop over the see-through window.
    window.setStyleSheet(QStringLiteral("QQuickWidget { background:transparent; }"));

    // Installed beside the program: the working directory is wherever the user started from.
    QImageReader reader(QDir(AppFolders::programFolder()).filePath(QStringLiteral("icon.ico")));
    // Image 0 becomes the application-wide default icon and image 1 the main window's own, so
    // icon.ico is read as holding at least two images.
    QApplication::setWindowIcon(iconImage(reader, 0));
    window.setWindowIcon(iconImage(reader, 1));
    window.setWindowTitle(QStringLiteral("Mivora"));
}

int runMivora(QApplication &application, const QStringList &arguments,
              const QString &pristineDatabase)
{
    // Must run first: AppFolders::ensureTempFolder and AppFolders::database() below build their
    // per-user paths from this name.
    setApplicationIdentity();
    AppFolders::ensureTempFolder();
    const UserDatabase::Preparation database =
        UserDatabase::prepare(AppFolders::database(), pristineDatabase);
    // Only Failed stops here, before any window exists. Kept, Installed and Restored all go on to
    // build the window.
    if (database.outcome == UserDatabase::Outcome::Failed)
        return fatalError(database.problem);

    // Lives on this stack frame until exec() returns, which is why the lambdas below may capture
    // it by reference.
    MainWindow window;
    // What the window itself has read, should the catalogue have failed it since.
    if (!window.hasUsablePresets())
        return fatalError(QCoreApplication::translate(
                              "Startup", "Mivora cannot read its preset catalogue %1. Please "
                                         "check that its folder allows file locking, then start "
                                         "Mivora again.")
                              .arg(QDir::toNativeSeparators(AppFolders::database())));
    closeOnTermination(window);
    // The files reach the window before it is shown or the event loop runs.
    handOverCommandLineFiles(window, arguments);
    if (database.outcome == UserDatabase::Outcome::Restored) {
        // A zero timer fires only once exec() is running, so the warning comes after show()
        // instead of before any window exists. keptAs is captured by value for the lambda.
        QTimer::singleShot(0, &window, [&window, keptAs = database.keptAs] {
            window.warning(QCoreApplication::translate(
                               "Startup",
                               "The preset catalogue was damaged and the original presets have "
                               "been restored. The damaged file is kept beside it as %1.")
                               .arg(keptAs));
        });
    }
    dressMainWindow(window);
    window.show();
    // After the first frame, so that the question has a window to stand in front of; the rip
    // dialog of a disc the desktop started Mivora for comes once it is answered.
    QTimer::singleShot(0, &window, [&window, arguments] {
        window.offerKeptList();
        openCommandLineDisc(window, arguments);
    });
    // The event loop's exit code becomes the program's.
    return application.exec();
}
