#pragma once

#include "cdrip/cddevice.h"
#include "cdrip/opticaldrives.h"
#include "platform/ripdialog.h"

#include <functional>

namespace CdRip {

// The image file the user picked in a file chooser, or empty when it was cancelled.
QString chooseDiscImage(QWidget *parent);

// Where the dialog finds its discs; the defaults are the real drives and a file chooser.
struct DiscSources {
    DeviceOpener openDevice = openCdioDevice;
    std::function<QList<OpticalDrive>()> listDrives = listOpticalDrives;
    std::function<QString(QWidget *parent)> chooseImage = chooseDiscImage;
};

} // namespace CdRip

class CDRipThread;
class QLabel;

// Picks a drive (or a disc image) and the tracks to rip, runs the rip and shows its progress;
// every finished track is announced by addAudioCD.
class SelectCD : public Platform::RipDialog
{
    Q_OBJECT

public:
    explicit SelectCD(QWidget *parent = nullptr, CdRip::DiscSources sources = {});
    ~SelectCD() override;

    // Lists the drives, then runs the dialog modally.
    int execWithDriveList();
    void listDrives();
    bool fillTrackList(const QString &devicePath);

signals:
    void addAudioCD(QStringList filename);

public slots:
    void onSelectNone();
    void onSelectAll();
    void onComboChanged(int index);
    void onComboActivated(int index);
    void onOK();
    void onCancel();
    void ripStarted(int count);
    void startedFile(int track);
    void updateProgress(int percentage);
    void finishedFile(const QString &filename);
    void onComplete();
    void ripError(const QString &msg);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString currentDevicePath() const;
    void setCheckStates(Qt::CheckState state);
    void resetControls();
    void updateOkButton();
    void onThreadFinished();

    CdRip::DiscSources m_sources;
    QLabel *noDriveLabel;
    std::unique_ptr<CDRipThread> m_thread;
    bool m_ripping = false; // from OK until the thread has ended, whatever it reported
    int currentFile = 0;
    int fileCount = 0;
    int m_imageEntry = -1;  // index of the "Disc image…" entry
    int m_sourceIndex = -1; // the drive or image shown before the chooser opened
};
