// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "presets/presetcatalogue.h"
#include "run/runjobs.h"
#include "run/runqueue.h"

#include <memory>
#include <QQuickWidget>
#include <QRect>

class HelpActions;
class SelectCD;
class SelectDrive;
class SelectDVD;
class DroppableWidget;
class QAction;
class QMenu;
class QQuickItem;
class WindowBridge;
namespace Session {
class RunAnnouncer;
}
namespace Intake {
struct InsertedDisc;
}

// The program's only window. The scripts reach it through its page bridge (WindowBridge), whose
// every member is one of the window's own below. It draws no chrome of its own: the page is
// frameless, so dragging by the title strip, maximising by geometry and the resize grip live here.
class MainWindow : public QQuickWidget
{
    Q_OBJECT

public:
    // The jobs the run queue makes; a benchmark may hand in its own.
    explicit MainWindow(std::unique_ptr<RunJobs> jobs = std::make_unique<RunJobs>());
    ~MainWindow() override;

    RunQueue *queue() const { return m_queue; }
    DroppableWidget *dropTarget() const { return m_dropTarget; }
    HelpActions *helpActions() const { return m_help; }
    // The rip and burn dialogs, made on first use.
    SelectCD *cdDialog();
    SelectDVD *dvdDialog();
    SelectDrive *driveDialog();
    // Whether the preset catalogue the window reads from could be read.
    bool hasUsablePresets() const { return m_presets.isUsable(); }

    // Asks whether the rows kept from the last list should come back, when some were kept.
    void offerKeptList();

    void showMaximized();
    void showNormal();
    QStringList getAddModel() const;
    QStringList getDeviceModel() const;
    QStringList getFormatModel() const;
    QStringList getOutputModel(const QString &id) const;
    void incrementCount(int formatId, int outputId);
    void showMenu(int menu, int x);
    QStringList openInputFile(const QString &title, const QString &filter);
    QString openOutputFolder();
    QString selectCd();
    QString selectDvd();
    // The rip dialog of a disc the desktop started Mivora for, with its drive or folder chosen.
    void ripDisc(const Intake::InsertedDisc &disc);
    // Runs the list to the chosen output. An empty folder puts outputs next to their inputs;
    // a burn drive ends the run with a burn of that kind to it.
    void startRun(const QString &ffmpegArgs, const QString &outExt, const QString &outputFolder,
                  const QString &burnDrive, Burn::DiscKind kind, const QString &outputCaption);
    void openFolder(const QString &path);
    void close();
    // The same road as close(), for when nobody is there to answer a question (the session
    // ends, the terminal closes).
    void closeWithoutAsking();
    void warning(const QString &text);
    bool yesno(const QString &text);
    void changeCursor(int shape);
    void log(const QString &text);
    QString selectBurnDisc(Burn::DiscKind kind, int seconds);
    bool isCurrentDiscBlank(const QString &drive);
    void playDisc(const QString &drive);
    // What the user chose last, kept between launches; "" for a key never set.
    QString setting(const QString &key) const;
    void setSetting(const QString &key, const QString &value);

signals:
    // Files handed to the window from outside (a drop, the command line); they join the list as
    // one add, whose refused files are named in one box.
    void fileDropped(const QStringList &file);
    void addAudioFile();
    void addVideoFile();

public slots:
    void changeDroppableSize();
    void exitAction();
    void aboutAction();
    void reportBugAction();
    void manualAction();
    void websiteAction();
    void updateAction();
    void openCDRipper();
    // Ctrl+O: a chooser for every kind of media file Mivora takes in.
    void addFilesFromChooser();
    void minimize();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    // Every way of closing ends here: the page's button, "Exit", the window manager's close
    // button and shortcut, the application quitting.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    // Asks while a run or a burn goes on, then stops it and empties the temp folder.
    bool agreeToClose();
    void warnFfmpegMissing();
    // The drop target lies exactly over the page's media list, wherever the page puts it.
    void followMediaList();
    // Notices and the sleep lock go by the desktop's buses, which are first spoken to when a run
    // starts: a start that converts nothing connects to neither.
    void announceRuns();

    RunQueue *m_queue = nullptr;
    WindowBridge *m_bridge = nullptr;
    DroppableWidget *m_dropTarget = nullptr;
    HelpActions *m_help = nullptr;
    SelectCD *m_selectCd = nullptr;
    SelectDVD *m_selectDvd = nullptr;
    SelectDrive *m_selectDrive = nullptr;
    Session::RunAnnouncer *m_announcer = nullptr;
    QQuickItem *m_mediaList = nullptr;
    QPoint m_pressPosition;
    bool m_dragging = false;
    bool m_askBeforeClosing = true;
    PresetCatalogue m_presets;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QRect m_normalGeometry;
};
