// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"

#include "app/helpactions.h"
#include "app/windowbridge.h"
#include "burn/discplayer.h"
#include "burn/discreadiness.h"
#include "burn/imagetarget.h"
#include "burn/selectdrive.h"
#include "cdrip/selectcd.h"
#include "dvdrip/selectdvd.h"
#include "intake/acceptedextensions.h"
#include "intake/droppablewidget.h"
#include "intake/inserteddisc.h"
#include "platform/appfolders.h"
#include "platform/desktopactions.h"
#include "platform/logfile.h"
#include "platform/tempfileremoval.h"
#include "platform/usersettings.h"
#include "qml/pagetypes.h"
#include "run/runjobs.h"
#include "run/runjournal.h"
#include "run/runqueue.h"
#include "session/runannouncer.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QQuickItem>
#include <QScreen>
#include <QSizeGrip>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Height in pixels of the page's title strip. Presses within it start a window drag, and the menus
// pop up at its lower edge.
constexpr int titleStripHeight = 30;
// Settings key for how many jobs run at once. It is read once here and written back whenever the
// queue's limit changes.
const QString jobLimitSetting = QStringLiteral("JobsAtOnce");

} // namespace

// Order matters here. The queue exists before the bridge and the page that bind to it. The page is
// loaded before followMediaList looks inside it. m_help is made before buildMenus asks it which
// Help entries to show.
MainWindow::MainWindow(std::unique_ptr<RunJobs> jobs)
    : m_presets(AppFolders::database())
{
    m_queue = new RunQueue(std::move(jobs), this);
    m_queue->setJournal(std::make_unique<Run::Journal>(AppFolders::listJournal()));
    // The stored text goes through toInt, so a key never set or holding no number gives 0.
    m_queue->setJobLimit(setting(jobLimitSetting).toInt());
    connect(m_queue, &RunQueue::jobLimitChanged, this,
            [this] { setSetting(jobLimitSetting, QString::number(m_queue->jobLimit())); });
    m_bridge = new WindowBridge(*this);
    // The bridge and the page types are registered before setSource, so the page's scripts find
    // them while main.qml loads.
    PageBridge::setInstance(m_bridge);
    registerPageTypes();
    setClearColor(Qt::transparent);
    // The root item follows the widget's size, so resizing the window resizes the page with it.
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QStringLiteral("qrc:/qml/main.qml")));

    // The drop target is not put in the layout. changeDroppableSize places it by hand over the
    // media list.
    m_dropTarget = new DroppableWidget(this);
    m_help =
        new HelpActions(WebAddresses::configured(), QCoreApplication::applicationVersion(), this);

    setMinimumSize(800, 552);
    buildMenus();

    // The layout holds only the size grip. Zero margins and bottom-right alignment keep the grip
    // in the corner of the frameless window.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QSizeGrip(this), 0, Qt::AlignBottom | Qt::AlignRight);

    followMediaList();
    // After the first frame: the check never delays the window, and never blocks it.
    QTimer::singleShot(0, m_help, [this] { m_help->checkForUpdates(true); });
    connect(m_dropTarget, &DroppableWidget::fileDropped, this, &MainWindow::fileDropped);
    // Drops and any other sender of fileDropped reach the queue the same way, as one add.
    connect(this, &MainWindow::fileDropped, m_queue,
            [this](const QStringList &files) { m_queue->addFiles(files); });
    connect(m_queue, &RunQueue::runningChanged, this, &MainWindow::announceRuns);
    connect(m_queue, &RunQueue::ffmpegMissing, this, &MainWindow::warnFfmpegMissing);
    // All files refused by one add are gathered into a single message box.
    connect(m_queue, &RunQueue::addRefused, this, [this](const QList<Intake::Refusal> &refusals) {
        warning(Intake::refusalMessage(refusals));
    });
    connect(m_queue, &RunQueue::runRefused, this, &MainWindow::warning);
    connect(m_queue, &RunQueue::burnFailed, this, &MainWindow::warning);
    connect(m_dropTarget, &DroppableWidget::openCDRipDialog, this, &MainWindow::openCDRipper);
}

void MainWindow::announceRuns()
{
    // Only one announcer is made, the first time the queue is running. After that this slot
    // returns at once.
    if (m_announcer || !m_queue->isRunning())
        return;
    // The announcer asks the window each time whether it is active and not minimised.
    m_announcer = new Session::RunAnnouncer(
        m_queue, [this] { return isActiveWindow() && !isMinimized(); }, this);
    connect(m_announcer, &Session::RunAnnouncer::openFolderRequested, this,
            &DesktopActions::openFolder);
}

// The dialogs are made when first needed, so that none of them delays the first frame.
SelectCD *MainWindow::cdDialog()
{
    if (!m_selectCd) {
        m_selectCd = new SelectCD(this);
        // Tracks from the CD dialog join the list with the CdTrack kind rather than as plain
        // files.
        connect(m_selectCd, &SelectCD::addAudioCD, m_queue, [this](const QStringList &tracks) {
            m_queue->addFiles(tracks, RunQueue::Kind::CdTrack);
        });
        connect(m_selectCd, &SelectCD::minimize, this, &MainWindow::minimize);
    }
    return m_selectCd;
}

SelectDVD *MainWindow::dvdDialog()
{
    if (!m_selectDvd) {
        m_selectDvd = new SelectDVD(this);
        // Each chosen title is added on its own, all with the same length string.
        connect(m_selectDvd, &SelectDVD::addDVD, m_queue,
                [this](const QStringList &titles, const QString &length) {
                    for (const QString &title : titles)
                        m_queue->addDvdTitle(title, length);
                });
        connect(m_selectDvd, &SelectDVD::minimize, this, &MainWindow::minimize);
    }
    return m_selectDvd;
}

SelectDrive *MainWindow::driveDialog()
{
    if (!m_selectDrive)
        m_selectDrive = new SelectDrive(this);
    return m_selectDrive;
}

MainWindow::~MainWindow()
{
    // The page goes first: it binds to the queue. The queue's jobs stop their tools and wait for
    // them, so none outlives the window.
    setSource({});
    // Deleted here explicitly while the window is still whole. This runs before QObject's teardown
    // of the children. Deleting it also removes it from the child list, so it is not deleted
    // twice.
    delete m_queue;
}

void MainWindow::offerKeptList()
{
    const QList<RunQueue::Item> &kept = m_queue->keptItems();
    // Every row not Done counts as waiting. For example, three kept rows with one Done give
    // waiting 2. The plural question then reads %n = 3 and %1 = 2.
    const auto waiting = std::count_if(kept.cbegin(), kept.cend(), [](const RunQueue::Item &item) {
        return item.state != RunQueue::State::Done;
    });
    // A list whose every row was converted asks nothing back.
    if (waiting == 0) {
        m_queue->discardKept();
        return;
    }
    // A single kept row must be the waiting one, since waiting is above 0 here.
    const QString question =
        kept.size() == 1
            ? tr("Mivora was closed with one item in the media list that was not converted yet. "
                 "Put it back in the list?")
            : tr("Mivora was closed with %n items in the media list, %1 of them not converted "
                 "yet. Put them back in the list?",
                 nullptr, int(kept.size()))
                  .arg(waiting);
    // Either answer settles the kept rows: they are restored or discarded.
    if (yesno(question))
        m_queue->restoreKept();
    else
        m_queue->discardKept();
}

void MainWindow::buildMenus()
{
    m_fileMenu = new QMenu(this);
    connect(m_fileMenu->addAction(tr("Add Audio File")), &QAction::triggered, this,
            &MainWindow::addAudioFile);
    connect(m_fileMenu->addAction(tr("Add Video File")), &QAction::triggered, this,
            &MainWindow::addVideoFile);
    // The window holds it too, so that Ctrl+O works while the menu is closed.
    QAction *addFiles = m_fileMenu->addAction(tr("Add Files\u2026"));
    // QKeySequence::Open is the platform's open shortcut, Ctrl+O on Linux desktops.
    addFiles->setShortcut(QKeySequence::Open);
    addAction(addFiles);
    connect(addFiles, &QAction::triggered, this, &MainWindow::addFilesFromChooser);
    m_fileMenu->addSeparator();
    connect(m_fileMenu->addAction(tr("Exit")), &QAction::triggered, this, &MainWindow::exitAction);

    // An entry whose address the build left empty is not shown; the menu folds the separators
    // that are left side by side.
    m_helpMenu = new QMenu(this);
    connect(m_helpMenu->addAction(tr("About")), &QAction::triggered, this,
            &MainWindow::aboutAction);
    m_helpMenu->addSeparator();
    QAction *manual = m_helpMenu->addAction(tr("Manual"));
    // Visibility is decided once, when the menu is built, from the addresses the build supplied.
    manual->setVisible(m_help->offers(HelpActions::Entry::Manual));
    connect(manual, &QAction::triggered, this, &MainWindow::manualAction);
    QAction *website = m_helpMenu->addAction(tr("Website"));
    website->setVisible(m_help->offers(HelpActions::Entry::Website));
    connect(website, &QAction::triggered, this, &MainWindow::websiteAction);
    m_helpMenu->addSeparator();
    QAction *update = m_helpMenu->addAction(tr("Check for Updates"));
    update->setVisible(m_help->offers(HelpActions::Entry::CheckForUpdates));
    connect(update, &QAction::triggered, this, &MainWindow::updateAction);
    QAction *bug = m_helpMenu->addAction(tr("Report a Bug"));
    bug->setVisible(m_help->offers(HelpActions::Entry::ReportBug));
    connect(bug, &QAction::triggered, this, &MainWindow::reportBugAction);
}

void MainWindow::showMaximized()
{
    // The current geometry is saved before the window fills the primary screen's available area.
    // With no primary screen, the geometry is saved but left unchanged.
    m_normalGeometry = geometry();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
}

void MainWindow::showNormal()
{
    // Returns to the geometry that the last showMaximized saved.
    setGeometry(m_normalGeometry);
}

QStringList MainWindow::getAddModel() const
{
    return m_presets.addList();
}

QStringList MainWindow::getDeviceModel() const
{
    return m_presets.deviceList();
}

QStringList MainWindow::getFormatModel() const
{
    return m_presets.formatList();
}

QStringList MainWindow::getOutputModel(const QString &id) const
{
    return m_presets.outputList(id);
}

void MainWindow::incrementCount(int formatId, int outputId)
{
    m_presets.incrementCount(formatId, outputId);
}

void MainWindow::showMenu(int menu, int x)
{
    // 0 picks the File menu and 1 the Help menu. Any other number shows nothing. x is taken in
    // window coordinates and mapped to the screen.
    QMenu *chosen = menu == 0 ? m_fileMenu : menu == 1 ? m_helpMenu : nullptr;
    if (chosen)
        chosen->popup(mapToGlobal(QPoint(x, titleStripHeight)));
}

// The choosers open where the user last was, while that folder is still there.
static QString chooserStart(const QString &key)
{
    const QString last = Platform::userSetting(key);
    // Falls back to the home folder when the key was never set or its folder no longer exists.
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : AppFolders::homeFolder();
}

QStringList MainWindow::openInputFile(const QString &title, const QString &filter)
{
    QStringList files = QFileDialog::getOpenFileNames(
        this, title, chooserStart(QStringLiteral("inputChooserFolder")), filter);
    // Remembers the folder of the first chosen file. A cancelled dialog returns no files and
    // leaves the setting as it was.
    if (!files.isEmpty())
        Platform::setUserSetting(QStringLiteral("inputChooserFolder"),
                                 QFileInfo(files.first()).absolutePath());
    // The dialog returns '/' separators; the page receives native ones.
    for (QString &file : files)
        file = QDir::toNativeSeparators(file);
    return files;
}

QString MainWindow::openOutputFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Open Output Folder"), chooserStart(QStringLiteral("outputChooserFolder")),
        QFileDialog::ShowDirsOnly);
    // An empty result means the dialog was cancelled. The stored folder is kept, and "" goes back
    // to the page.
    if (!folder.isEmpty())
        Platform::setUserSetting(QStringLiteral("outputChooserFolder"), folder);
    return QDir::toNativeSeparators(folder);
}

QString MainWindow::setting(const QString &key) const
{
    return Platform::userSetting(key);
}

void MainWindow::setSetting(const QString &key, const QString &value)
{
    Platform::setUserSetting(key, value);
}

QString MainWindow::selectCd()
{
    cdDialog()->execWithDriveList();
    return QStringLiteral("1");
}

void MainWindow::openCDRipper()
{
    cdDialog()->show();
}

void MainWindow::ripDisc(const Intake::InsertedDisc &disc)
{
    // Disc kinds other than an audio CD or video DVD open no dialog.
    if (disc.kind == Intake::InsertedDisc::Kind::AudioCd)
        cdDialog()->execWithDisc(disc.devicePath);
    else if (disc.kind == Intake::InsertedDisc::Kind::VideoDvd)
        dvdDialog()->execWithDisc(disc.devicePath, disc.folder);
}

void MainWindow::addFilesFromChooser()
{
    QStringList patterns;
    // For example, extensions mp3 and mkv give the filter "Media files (*.mp3 *.mkv);;All files
    // (*)".
    for (const QString &extension : Intake::acceptedExtensions())
        patterns << QStringLiteral("*.") + extension;
    const QStringList files =
        openInputFile(tr("Add Media Files"), tr("Media files (%1)").arg(patterns.join(' ')) +
                                                 QStringLiteral(";;") + tr("All files (*)"));
    if (!files.isEmpty())
        m_queue->addFiles(files);
}

QString MainWindow::selectDvd()
{
    dvdDialog()->exec();
    return QStringLiteral("1");
}

void MainWindow::warnFfmpegMissing()
{
    warning(tr("FFMpeg could not be located or is not responding.\n\n"
               "Please try re-installing Mivora."));
}

void MainWindow::startRun(const QString &ffmpegArgs, const QString &outExt,
                          const QString &outputFolder, const QString &burnDrive,
                          Burn::DiscKind kind, const QString &outputCaption)
{
    // The burn target stays empty unless a drive was chosen, and then the run only converts.
    Run::Plan plan{ffmpegArgs, outExt, outputFolder, std::nullopt, outputCaption};
    // The drive dialog has just handed the address over; it still knows the rest of its answer.
    if (!burnDrive.isEmpty())
        plan.burn = Run::BurnTarget{kind, burnDrive,
                                    Burn::isImageAddress(burnDrive) ? QString()
                                                                    : driveDialog()->driveRoot(),
                                    driveDialog()->layers(), driveDialog()->burnerOptions()};
    m_queue->start(plan);
}

void MainWindow::openFolder(const QString &path)
{
    DesktopActions::showInFileManager(path);
}

void MainWindow::close()
{
    QQuickWidget::close();
}

bool MainWindow::agreeToClose()
{
    if (m_queue->isRunning()) {
        const QString question =
            m_queue->canCancel()
                ? tr("Conversions will be cancelled - are you sure you want to close?")
                : tr("A disc is being burned - closing stops the burn and may leave the disc "
                     "unusable. Are you sure you want to close?");
        // When m_askBeforeClosing is false, the question is skipped but the stopping below still
        // runs.
        if (m_askBeforeClosing && !yesno(question))
            return false;
    }
    // Every tool is stopped and waited for: none outlives Mivora or holds files in temp. A rip
    // in the dialogs writes into temp too.
    if (m_selectCd)
        m_selectCd->stopJobs();
    if (m_selectDvd)
        m_selectDvd->stopJobs();
    m_queue->stopAll();
    Platform::emptyFolder(AppFolders::temp());
    // The folder itself is removed only when it was made for this run. Otherwise it is just
    // emptied.
    if (AppFolders::tempIsRunFolder())
        QDir().rmdir(AppFolders::temp());
    return true;
}

void MainWindow::closeWithoutAsking()
{
    // Clearing the flag makes agreeToClose skip its question. The close then takes the same road
    // through closeEvent.
    m_askBeforeClosing = false;
    QQuickWidget::close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!agreeToClose()) {
        // An ignored event keeps the window open and leaves the queue running.
        event->ignore();
        return;
    }
    QQuickWidget::closeEvent(event);
}

// The texts carry file names, which must show as written even when they look like markup. The
// box is the window's dialog, which the desktop keeps in front of it; a box of its own is stacked
// as any other window and can end up behind the window it holds still.
static int askPlainly(QWidget *window, QMessageBox::Icon icon, const QString &title,
                      const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, window);
    // PlainText stops a file name that looks like markup from being rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

void MainWindow::warning(const QString &text)
{
    askPlainly(this, QMessageBox::Warning, tr("Warning"), text, QMessageBox::Ok);
}

bool MainWindow::yesno(const QString &text)
{
    return askPlainly(this, QMessageBox::Question, tr("Confirmation Required"), text,
                      QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MainWindow::changeCursor(int shape)
{
    // Numbers outside the Qt::CursorShape range are ignored, so the page cannot set an undefined
    // shape.
    if (shape >= 0 && shape <= Qt::LastCursor)
        setCursor(Qt::CursorShape(shape));
}

void MainWindow::log(const QString &text)
{
    Platform::appendLogLine(AppFolders::diagnosticLog(), text);
}

void MainWindow::followMediaList()
{
    QQuickItem *page = rootObject();
    // When main.qml failed to load or has no item named mediaList, no list is followed, and the
    // drop target keeps its geometry.
    m_mediaList = page ? page->findChild<QQuickItem *>(QStringLiteral("mediaList")) : nullptr;
    if (!m_mediaList)
        return;
    // Any move or resize of the list places the drop target over it again.
    for (auto change : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                        &QQuickItem::heightChanged})
        connect(m_mediaList, change, this, &MainWindow::changeDroppableSize);
    changeDroppableSize();
}

QString MainWindow::selectBurnDisc(Burn::DiscKind kind, int seconds)
{
    const QString firstInput = m_queue->data(m_queue->index(0), RunQueue::InputRole).toString();
    // The first row's input suggests the disc label. For example, "Holiday.part1.mkv" gives
    // "Holiday.part1", since completeBaseName drops only the last suffix.
    driveDialog()->suggestDiscLabel(QFileInfo(firstInput).completeBaseName());
    return driveDialog()->selectBurnDisc(kind, seconds);
}

bool MainWindow::isCurrentDiscBlank(const QString &drive)
{
    // The report goes to the debug output once dvdinfo answers; nothing waits for it.
    Burn::logDiscReport(drive, this);
    return true;
}

void MainWindow::playDisc(const QString &)
{
    // The burn item names the tools' address; the player wants the drive chosen with it.
    Burn::playDisc(driveDialog()->driveRoot(), driveDialog()->discKind());
}

void MainWindow::changeDroppableSize()
{
    // The page lays the list out; the drop target only ever copies where it landed.
    if (m_mediaList)
        m_dropTarget->setGeometry(
            m_mediaList->mapRectToScene(QRectF(QPointF(), m_mediaList->size())).toRect());
}

void MainWindow::exitAction()
{
    // Goes through closeEvent, and so through agreeToClose, like every other close.
    close();
}

void MainWindow::aboutAction()
{
    m_help->about();
}

void MainWindow::reportBugAction()
{
    m_help->reportBug();
}

void MainWindow::manualAction()
{
    m_help->openManual();
}

void MainWindow::websiteAction()
{
    m_help->openWebsite();
}

void MainWindow::updateAction()
{
    m_help->checkForUpdates(false);
}

void MainWindow::minimize()
{
    showMinimized();
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    // The base class sees the press first, so the page still receives clicks in the title strip.
    QQuickWidget::mousePressEvent(event);
    m_pressPosition = event->position().toPoint();
    // A drag starts only with the left button, and only within the title strip.
    if (event->button() == Qt::LeftButton && m_pressPosition.y() <= titleStripHeight)
        m_dragging = true;
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    QQuickWidget::mouseMoveEvent(event);
    // Moves the window by the pointer's offset from the press point. For example, a press at (100,
    // 10) with the pointer now at (130, 15) moves the window 30 right and 5 down.
    if (m_dragging)
        move(pos() + event->position().toPoint() - m_pressPosition);
}

void MainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    QQuickWidget::mouseReleaseEvent(event);
    m_dragging = false;
}

void MainWindow::dragEnterEvent(QDragEnterEvent *)
{
    // The drop target normally lets mouse events through to the page. During a drag it takes them,
    // so a drop lands on it.
    m_dropTarget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent *)
{
    // When the drag leaves, the target lets clicks through to the page again.
    m_dropTarget->setAttribute(Qt::WA_TransparentForMouseEvents);
}
