#include "app/mainwindow.h"

#include "app/helpactions.h"
#include "burn/burndisc.h"
#include "burn/discplayer.h"
#include "burn/discreadiness.h"
#include "burn/selectdrive.h"
#include "cdrip/selectcd.h"
#include "conversion/conversionjob.h"
#include "conversion/outputnames.h"
#include "dvdrip/selectdvd.h"
#include "intake/droppablewidget.h"
#include "intake/probequeue.h"
#include "platform/appfolders.h"
#include "platform/desktopactions.h"
#include "platform/logfile.h"
#include "platform/tempfileremoval.h"
#include "platform/usersettings.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QQmlContext>
#include <QQuickItem>
#include <QScreen>
#include <QSizeGrip>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int titleStripHeight = 30;

} // namespace

MainWindow::MainWindow()
    : m_presets(AppFolders::database())
{
    setClearColor(Qt::transparent);
    rootContext()->setContextProperty(QStringLiteral("mainwnd"), this);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QStringLiteral("qrc:/qml/main.qml")));

    m_dropTarget = new DroppableWidget(this);
    m_probes = new ProbeQueue(AppFolders::temp(), this);
    m_selectCd = new SelectCD(this);
    m_selectDvd = new SelectDVD(this);
    m_selectDrive = new SelectDrive(this);
    m_burn = new BurnDisc(this);
    m_help =
        new HelpActions(WebAddresses::configured(), QCoreApplication::applicationVersion(), this);

    setMinimumSize(800, 552);
    buildMenus();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QSizeGrip(this), 0, Qt::AlignBottom | Qt::AlignRight);

    followMediaList();
    // After the first frame: the check never delays the window, and never blocks it.
    QTimer::singleShot(0, m_help, [this] { m_help->checkForUpdates(true); });
    connect(m_dropTarget, &DroppableWidget::fileDropped, this, &MainWindow::fileDropped);
    connect(m_probes, &ProbeQueue::probed, this, [this](const Intake::ProbeReport &report) {
        emit fileInfoReady(report.fileInfo, report.videoInfo, report.audioInfo);
    });
    connect(m_probes, &ProbeQueue::ffmpegMissing, this, &MainWindow::warnFfmpegMissing);
    connect(m_dropTarget, &DroppableWidget::openCDRipDialog, this, &MainWindow::openCDRipper);
    connect(m_selectCd, &SelectCD::addAudioCD, this, &MainWindow::addAudioCD);
    connect(m_selectCd, &SelectCD::minimize, this, &MainWindow::minimize);
    connect(m_selectDvd, &SelectDVD::addDVD, this, &MainWindow::addDVD);
    connect(m_selectDvd, &SelectDVD::minimize, this, &MainWindow::minimize);
    connect(m_burn, &BurnDisc::burnProgress, this, &MainWindow::burnProgress);
    connect(m_burn, &BurnDisc::textStatus, this, &MainWindow::burnTextStatus);
    connect(m_burn, &BurnDisc::burnEstTime, this, &MainWindow::burnEstTime);
    // The page ends a burn item as it ends a conversion.
    connect(m_burn, &BurnDisc::burnComplete, this, &MainWindow::conversionComplete);
}

MainWindow::~MainWindow()
{
    // Jobs stop their FFmpeg and wait for it: none outlives the window.
    delete m_probes;
    delete m_conversion;
}

void MainWindow::buildMenus()
{
    m_fileMenu = new QMenu(this);
    connect(m_fileMenu->addAction(tr("Add Audio File")), &QAction::triggered, this,
            &MainWindow::addAudioFile);
    connect(m_fileMenu->addAction(tr("Add Video File")), &QAction::triggered, this,
            &MainWindow::addVideoFile);
    m_fileMenu->addSeparator();
    connect(m_fileMenu->addAction(tr("Exit")), &QAction::triggered, this, &MainWindow::exitAction);

    // An address the build left empty disables the action that would open it.
    const WebAddresses &addresses = m_help->addresses();
    m_helpMenu = new QMenu(this);
    connect(m_helpMenu->addAction(tr("About")), &QAction::triggered, this,
            &MainWindow::aboutAction);
    m_helpMenu->addSeparator();
    QAction *manual = m_helpMenu->addAction(tr("Manual"));
    manual->setEnabled(Update::isWebAddress(addresses.manual));
    connect(manual, &QAction::triggered, this, &MainWindow::manualAction);
    QAction *website = m_helpMenu->addAction(tr("Website"));
    website->setEnabled(Update::isWebAddress(addresses.website));
    connect(website, &QAction::triggered, this, &MainWindow::websiteAction);
    m_helpMenu->addSeparator();
    QAction *update = m_helpMenu->addAction(tr("Check for Updates"));
    update->setEnabled(Update::isWebAddress(addresses.versionFile));
    connect(update, &QAction::triggered, this, &MainWindow::updateAction);
    QAction *bug = m_helpMenu->addAction(tr("Report a Bug"));
    bug->setEnabled(Update::isWebAddress(addresses.support));
    connect(bug, &QAction::triggered, this, &MainWindow::reportBugAction);
}

QString MainWindow::pathSeparator() const
{
    return QString(QDir::separator());
}

void MainWindow::showMaximized()
{
    m_normalGeometry = geometry();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
}

void MainWindow::showNormal()
{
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
    QMenu *chosen = menu == 0 ? m_fileMenu : menu == 1 ? m_helpMenu : nullptr;
    if (chosen)
        chosen->popup(mapToGlobal(QPoint(x, titleStripHeight)));
}

// The choosers open where the user last was, while that folder is still there.
static QString chooserStart(const QString &key)
{
    const QString last = Platform::userSetting(key);
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : AppFolders::homeFolder();
}

QStringList MainWindow::openInputFile(const QString &title, const QString &filter)
{
    QStringList files = QFileDialog::getOpenFileNames(
        this, title, chooserStart(QStringLiteral("inputChooserFolder")), filter);
    if (!files.isEmpty())
        Platform::setUserSetting(QStringLiteral("inputChooserFolder"),
                                 QFileInfo(files.first()).absolutePath());
    for (QString &file : files)
        file = QDir::toNativeSeparators(file);
    return files;
}

QString MainWindow::openOutputFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Open Output Folder"), chooserStart(QStringLiteral("outputChooserFolder")),
        QFileDialog::ShowDirsOnly);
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
    m_selectCd->execWithDriveList();
    return QStringLiteral("1");
}

void MainWindow::openCDRipper()
{
    m_selectCd->show();
}

QString MainWindow::selectDvd()
{
    m_selectDvd->exec();
    return QStringLiteral("1");
}

void MainWindow::getFileInfo(const QString &file)
{
    m_probes->add(file);
}

void MainWindow::warnFfmpegMissing()
{
    warning(QStringLiteral("FFMpeg could not be located or is not responding.\n\n"
                           "Please try re-installing Mivora."));
}

void MainWindow::startNewConversion(const QString &inFile, const QString &ffmpegArgs,
                                    const QString &aspect, const QString &outFile,
                                    const QString &outExt)
{
    // Fitting needs more than the size the page shows (duration, HDR, cover art): the run takes
    // the facts the list's probe found while the file is unchanged, and probes it otherwise.
    // The page still sends the size.
    Q_UNUSED(aspect)
    if (m_conversion) {
        // The page has moved on from it; it ends unheard and then goes.
        m_conversion->disconnect(this);
        m_conversion->cancel();
        if (m_conversion->state() == Jobs::Job::State::Finished)
            m_conversion->deleteLater();
        else
            connect(m_conversion, &Jobs::Job::finished, m_conversion, &QObject::deleteLater);
    }
    m_conversion = new ConversionJob({inFile, ffmpegArgs, outFile, outExt}, this);
    followConversion(m_conversion);
    m_conversion->start();
}

void MainWindow::followConversion(ConversionJob *job)
{
    connect(job, &ConversionJob::outputNamed, this,
            [this](const QString &path) { emit startConversion(Conversion::fileNamePart(path)); });
    // The page counts an item's progress in seconds of its media.
    connect(job, &Jobs::Job::progressChanged, this, [this, job](double fraction) {
        emit conversionProgress(int(fraction * job->durationSeconds()));
    });
    connect(job, &Jobs::Job::finished, this, [this, job](const Jobs::Result &result) {
        if (result.outcome == Jobs::Outcome::Cancelled)
            emit conversionCancelled();
        else
            emit conversionComplete(result.isSuccess(), job->outputPath(), result.message);
    });
}

void MainWindow::stopConversion()
{
    // The job takes its unfinished output away itself.
    if (m_conversion)
        m_conversion->cancel();
}

bool MainWindow::removeFile(const QString &path)
{
    return Platform::removeInsideFolder(path, AppFolders::temp());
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
    if (m_conversion && m_conversion->state() == Jobs::Job::State::Running) {
        if (m_askBeforeClosing &&
            !yesno(
                QStringLiteral("Conversions will be cancelled - are you sure you want to close?")))
            return false;
        // FFmpeg is stopped within a poll and waited for; it must not outlive Mivora nor hold
        // files in temp.
        delete m_conversion;
        m_conversion = nullptr;
    }
    if (m_burn->isRunning()) {
        if (m_askBeforeClosing &&
            !yesno(QStringLiteral("A disc is being burned - closing stops the burn and may leave "
                                  "the disc unusable. Are you sure you want to close?")))
            return false;
        // The burning tool is stopped within moments; it must not outlive Mivora.
        m_burn->stop();
        m_burn->wait();
    }
    Platform::emptyFolder(AppFolders::temp());
    if (AppFolders::tempIsRunFolder())
        QDir().rmdir(AppFolders::temp());
    return true;
}

void MainWindow::closeWithoutAsking()
{
    m_askBeforeClosing = false;
    QQuickWidget::close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!agreeToClose()) {
        event->ignore();
        return;
    }
    QQuickWidget::closeEvent(event);
}

// The texts carry file names, which must show as written even when they look like markup.
static int askPlainly(QMessageBox::Icon icon, const QString &title, const QString &text,
                      QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons);
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

void MainWindow::warning(const QString &text)
{
    askPlainly(QMessageBox::Warning, QStringLiteral("Warning"), text, QMessageBox::Ok);
}

bool MainWindow::yesno(const QString &text)
{
    return askPlainly(QMessageBox::Question, QStringLiteral("Confirmation Required"), text,
                      QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MainWindow::changeCursor(int shape)
{
    if (shape >= 0 && shape <= Qt::LastCursor)
        setCursor(Qt::CursorShape(shape));
}

void MainWindow::log(const QString &text)
{
    Platform::appendLogLine(AppFolders::diagnosticLog(), text);
}

QString MainWindow::getTempFolder() const
{
    return AppFolders::tempWithSeparator();
}

QString MainWindow::getMusicFolder() const
{
    return AppFolders::musicWithSeparator();
}

QString MainWindow::getVideoFolder() const
{
    // Ripped titles convert into it: a user without one would see every title fail.
    const QString folder = AppFolders::moviesWithSeparator();
    QDir().mkpath(folder);
    return folder;
}

void MainWindow::makeDir(const QString &path)
{
    QDir().mkpath(path);
}

void MainWindow::followMediaList()
{
    QQuickItem *page = rootObject();
    m_mediaList = page ? page->findChild<QQuickItem *>(QStringLiteral("mediaList")) : nullptr;
    if (!m_mediaList)
        return;
    for (auto change : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                        &QQuickItem::heightChanged})
        connect(m_mediaList, change, this, &MainWindow::changeDroppableSize);
    changeDroppableSize();
}

void MainWindow::startBurnDisc(const QString &type, const QString &drive, const QString &folder,
                               const QString &output)
{
    m_burn->startBurn(type, drive, AppFolders::tempWithSeparator() + folder, output);
}

QString MainWindow::selectBurnDisc(const QString &type, int seconds)
{
    return m_selectDrive->selectBurnDisc(type, seconds);
}

bool MainWindow::isCurrentDiscBlank(const QString &drive)
{
    return Burn::isCurrentDiscBlank(drive);
}

void MainWindow::playDisc(const QString &)
{
    // The burn item names the tools' address; the player wants the drive chosen with it.
    Burn::playDisc(m_selectDrive->driveRoot(), m_selectDrive->discType());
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
    QQuickWidget::mousePressEvent(event);
    m_pressPosition = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_pressPosition.y() <= titleStripHeight)
        m_dragging = true;
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    QQuickWidget::mouseMoveEvent(event);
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
    m_dropTarget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent *)
{
    m_dropTarget->setAttribute(Qt::WA_TransparentForMouseEvents);
}
