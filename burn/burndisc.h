#pragma once

#include <atomic>
#include <QString>
#include <QThread>

namespace Burn {

// The television standard and aspect ratio read from a DVD output's caption, such as
// "PAL 16:9": "PAL" only for exactly that first word, otherwise "NTSC".
struct DvdFormat {
    QString videoFormat;
    bool widescreen = false;
};
DvdFormat dvdFormat(const QString &outputCaption);

} // namespace Burn

// The last step of a burn job: the job's conversions have written MPEG files (video DVD) or WAV
// files (audio CD) into the job folder; this writes them to a disc, or to a disc image when
// the address is an image address, reporting progress and phase texts as it goes.
class BurnDisc : public QThread
{
    Q_OBJECT

public:
    explicit BurnDisc(QObject *parent = nullptr);
    // Stops a running burn and waits for it, so no burning tool outlives the window.
    ~BurnDisc() override;

    // For "dvd" the caption of the output gives format and aspect; any other type burns an
    // audio CD. A burn that is still running is not started a second time.
    void startBurn(const QString &discType, const QString &burnDevice, const QString &jobFolder,
                   const QString &outputCaption);
    // Ends a running burn as failed, stopping its tool; for closing the window.
    void stop() { m_stopRequested = true; }

    QString videoFormat() const { return m_videoFormat; }
    bool widescreen() const { return m_widescreen; }
    QString jobFolder() const { return m_jobFolder; }

signals:
    // Success, then two texts: no output file, and why the burn failed where that is known.
    void burnComplete(bool, QString, QString);
    void burnProgress(int);
    void textStatus(QString);
    void burnEstTime(QString);

protected:
    void run() override;

private:
    void setJob(const QString &discType, const QString &burnDevice, const QString &jobFolder,
                const QString &videoFormat, bool widescreen);
    void burnVideoDvd();
    void burnAudioCd();
    void writeCdImage();
    // Why the MPEG files cannot make a video DVD, or "".
    QString picturelessFile();
    void writeAuthoringFile();
    void renameByCreationTime(const QString &pattern, const QString &extension);
    void writeLog(const QString &text);
    void finish(bool succeeded, const QString &why = {});
    QString mpegPath(const QString &name) const;

    QString m_burnDevice;
    QString m_jobFolder;
    QString m_videoFormat;
    bool m_widescreen = false;
    qint64 m_totalBytes = 0;
    QString m_discType;
    std::atomic_bool m_stopRequested = false;
};
