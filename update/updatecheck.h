// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "update/versionfile.h"

#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace Update {

// Asks the web site for its version file, without ever blocking: the answer comes by signal, and
// an answer that does not come within the time limit is a failed check. Shows nothing itself.
class UpdateCheck : public QObject
{
    Q_OBJECT

public:
    enum class Answer { Newer, NotNewer, Failed };

    static constexpr int defaultTimeoutMs = 15000;
    // A version file is a few lines; anything larger is not one.
    static constexpr qint64 maxBodyBytes = 64 * 1024;

    UpdateCheck(const QUrl &versionFile, const QString &runningVersion, QObject *parent = nullptr);

    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    // A later start supersedes a check still running: only the newest one reports.
    void start();

signals:
    void finished(Update::UpdateCheck::Answer answer, const Update::VersionFile &file);

private:
    void handleReply(QNetworkReply *reply);

    QUrl m_versionFile;
    QString m_runningVersion;
    int m_timeoutMs = defaultTimeoutMs;
    QNetworkAccessManager *m_network = nullptr;
    QNetworkReply *m_current = nullptr;
};

// Only web pages are opened in the browser: an address of another kind is never handed on.
bool isWebAddress(const QUrl &address);

} // namespace Update
