// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/userdatabase.h"
#include "intake/inserteddisc.h"

#include <QCoreApplication>
#include <QStringList>

class QApplication;
class MainWindow;

// Everything from naming the application to the end of the event loop; returns the exit code.
// The user's preset catalogue is made ready first (from the pristine one given, else the
// installed one): a problem the user must fix is shown in a box and ends the program, a
// catalogue restored is told once the window is up. The arguments are the program's own unless
// given.
int runMivora(QApplication &application,
              const QStringList &arguments = QCoreApplication::arguments(),
              const QString &pristineDatabase = UserDatabase::installedPristine());

// Sets the application's name and version, which every per-user path is built from.
void setApplicationIdentity();

// The files named after the program (the first argument), made absolute so that the probe can
// name their folders wherever Mivora was started from. Every one of them goes on, usable or not:
// the list judges them as one add and names what it refused. An inserted disc is no file.
QStringList commandLineFiles(const QStringList &arguments);

// Hands the command-line files to the window as if dropped; emits nothing when the program was
// started without files.
void handOverCommandLineFiles(MainWindow &window, const QStringList &arguments);

// The first inserted disc the arguments name (the desktop offers Mivora for audio CDs and video
// DVDs); Kind::None when they name none.
Intake::InsertedDisc
commandLineDisc(const QStringList &arguments,
                const Intake::MountedDevice &mountedDevice = Intake::deviceMountedAt);

// Opens the rip dialog of the disc the arguments name, with its drive or folder chosen; returns
// at once when they name none.
void openCommandLineDisc(MainWindow &window, const QStringList &arguments);

// A termination signal closes the window as its close button would, without the question.
void closeOnTermination(MainWindow &window);

// Frameless, translucent, titled and with its icons, ready to be shown.
void dressMainWindow(MainWindow &window);
