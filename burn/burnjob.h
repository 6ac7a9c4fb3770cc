// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/burneroptions.h"
#include "burn/disckind.h"
#include "jobs/threadjob.h"

#include <optional>

namespace Burn {

// What one burn writes, and where to.
struct BurnRequest {
    DiscKind kind = DiscKind::VideoDvd;
    QString address;   // a drive's address for the burning tools, or an image address
    QString jobFolder; // where the conversions left the MPEG (video DVD) or WAV (audio CD) files
    // Video DVD only. The authoring file declares no aspect ratio, as the MPEG files carry
    // their own; the flag travels with the request for the day it does.
    TvStandard standard = TvStandard::Pal;
    bool widescreen = false;
    // The device path of the drive the written disc is read back from to check it; "" reads
    // nothing back. An image is always read back.
    QString drivePath = {};
    // Speed and simulation are for drives; the label is for a video DVD, disc or image. The
    // disc is ejected through drivePath.
    BurnerOptions options = {};
};

// How long each tool may print nothing before it is taken for hung. A drive can go quiet for
// minutes while it calibrates or closes a disc; authoring and imaging only read and write files.
struct SilenceLimits {
    int authoringMs = 2 * 60 * 1000;
    int imagingMs = 2 * 60 * 1000;
    int burningMs = 10 * 60 * 1000;
};

// The last step of a burn run: the files the conversions wrote into the job folder go onto a
// disc, or into a disc image file when the address is an image address. A video DVD is
// authored first, then written in up to three attempts; an audio CD is burned in the order the
// files were made. What was written is then read back and compared with what was meant to go
// on it (the "Verifying" phase): an image always, before it gets its name, so a wrong image is
// never left under it; a disc through its drive. One burn runs at a time: a job started while
// another burns ends as CouldNotStart. A successful image burn hands back the image's files;
// a success says the check's verdict in its message.
class BurnJob : public Jobs::ThreadJob
{
    Q_OBJECT

public:
    explicit BurnJob(BurnRequest request, QObject *parent = nullptr);
    ~BurnJob() override;

    // Before start().
    void setSilenceLimits(const SilenceLimits &limits) { m_limits = limits; }

signals:
    // The tools' own estimate of the time left, or what they are busy with when they give none.
    void timeLeft(const QString &text);
    // A burner writes to a disc from now on, or no longer: stopping it meanwhile would leave
    // the disc half-written. Writing a file can always be stopped.
    void writingDiscChanged(bool writing);

protected:
    Jobs::Result work() override;
    // Safe on the work thread.
    void setWritingDisc(bool writing);

private:
    Jobs::Result burnVideoDvd();
    Jobs::Result writeDvd(bool toImage, const QString &image);
    // Pads, checks and names the written image.
    Jobs::Result finishDvdImage(const QString &part, const QString &image);
    Jobs::Result burnAudioCd();
    Jobs::Result writeCdImage();
    // Reads the written disc back through its drive and compares it.
    Jobs::Result checkDisc();
    // What follows a disc's writing: its check, unless it was only simulated, then the eject
    // the user asked for once it succeeded.
    Jobs::Result finishDisc();
    void ejectDisc();
    // The checks after writing: "" when what `source` holds matches, else the failure to report.
    QString verifyDvd(const QString &source);
    QString verifyCd(const QString &source);
    // Checks the complete BIN before it gets its name, through a cue sheet of its own.
    QString verifyCdImagePart(const QString &binPart, const QList<qint64> &trackSectors);
    // A burn whose check found `failure` ("" when it found none) ends so.
    Jobs::Result checked(const QString &failure, const QString &verdict,
                         const QStringList &files = {});
    void verifyProgress(double share);
    // The WAV files in the order they go on the disc.
    QStringList cdTracks() const;
    // Why the MPEG files cannot make a video DVD; nothing when they can.
    std::optional<Jobs::Result> picturelessFile();
    // Writes preparedvd's instructions; the bytes of the MPEG files, for its progress.
    qint64 writeAuthoringFile();
    void renameByCreationTime(const QString &pattern, const QString &extension);
    void tellTimeLeft(const QString &text);
    QString jobPath(const QString &name) const;

    const BurnRequest m_request;
    SilenceLimits m_limits;
};

} // namespace Burn
