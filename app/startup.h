#pragma once

#include <QStringList>

class QApplication;
class MainWindow;

// How the program tells its launcher that data.db cannot be read, so that the launcher puts the
// pristine copy in its place.
inline constexpr int damagedCatalogueExitCode = MIVORA_DAMAGED_CATALOGUE_EXIT_CODE;
inline constexpr char checkCatalogueFlag[] = MIVORA_CHECK_CATALOGUE_FLAG;
// The launcher hands over what went wrong for the program to show, or that it restored data.db.
inline constexpr char launcherErrorFlag[] = MIVORA_LAUNCHER_ERROR_FLAG;
inline constexpr char catalogueRestoredFlag[] = MIVORA_CATALOGUE_RESTORED_FLAG;

// Everything from naming the application to the end of the event loop; returns the exit code.
int runMivora(QApplication &application);

// The launcher's question, answered without a window: 0 when data.db is usable, else
// damagedCatalogueExitCode.
int checkCatalogue();

// Sets the application's name and version, which every per-user path is built from.
void setApplicationIdentity();

// Accepted media files among the program's arguments (the first is the program itself), made
// absolute so that the probe can name their folders wherever Mivora was started from.
QStringList commandLineMediaFiles(const QStringList &arguments);

// Hands the usable command-line files to the page as if dropped; emits nothing when the program
// was started without arguments, and an empty list when none was usable. Returns one message
// naming every refused file with its reason, empty when none was refused.
QString handOverCommandLineFiles(MainWindow &window, const QStringList &arguments);

// A termination signal closes the window as its close button would, without the question.
void closeOnTermination(MainWindow &window);

// Frameless, translucent, titled and with its icons, ready to be shown.
void dressMainWindow(MainWindow &window);
