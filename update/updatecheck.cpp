// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/updatecheck.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Update {

bool isWebAddress(const QUrl &address)
{
    return address.isValid() && !address.host().isEmpty() &&
           (address.scheme() == QLatin1String("http") ||
            address.scheme() == QLatin1String("https"));
}

UpdateCheck::UpdateCheck(const QUrl &versionFile, const QString &runningVersion, QObject *parent)
    : QObject(parent)
    , m_versionFile(versionFile)
    , m_runningVersion(runningVersion)
{}

void UpdateCheck::start()
{
    if (!isWebAddress(m_versionFile)) {
        emit finished(Answer::Failed, {});
        return;
    }
    // Made on first use, so a window that never checks pays nothing for the network stack.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(m_versionFile);
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = m_network->get(request);
    m_current = reply;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > maxBodyBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { handleReply(reply); });
}

void UpdateCheck::handleReply(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_current)
        return;
    m_current = nullptr;
    // An error page or a body that is no version file says nothing about newer versions: the
    // check failed, which is not the same as being up to date.
    if (reply->error() != QNetworkReply::NoError) {
        emit finished(Answer::Failed, {});
        return;
    }
    const VersionFile file = readVersionFile(reply->read(maxBodyBytes));
    if (!isVersionText(file.firstLine)) {
        emit finished(Answer::Failed, {});
        return;
    }
    emit finished(isNewer(file.firstLine, m_runningVersion) ? Answer::Newer : Answer::NotNewer,
                  file);
}

} // namespace Update
