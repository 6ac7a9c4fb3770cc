// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helpactions.h"

#include "app/abouttext.h"
#include "platform/desktopactions.h"

#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>

namespace {

// Opens only addresses that Update::isWebAddress accepts, so an entry whose build address was left
// empty does nothing even when it is triggered.
void openIfWebAddress(const QUrl &address)
{
    if (Update::isWebAddress(address))
        DesktopActions::openWebPage(address.toString());
}

// The box has no parent window. The update check can answer while no particular window is in
// front.
void warn(const QString &text)
{
    QMessageBox::warning(nullptr, HelpActions::tr("Warning"), text);
}

} // namespace

// Each address comes from a build setting. An empty one yields an empty address, and offers() then
// keeps its entry out of the menu.
WebAddresses WebAddresses::configured()
{
    return {QUrl(QStringLiteral(MIVORA_WEBSITE_URL)), QUrl(QStringLiteral(MIVORA_MANUAL_URL)),
            QUrl(QStringLiteral(MIVORA_SUPPORT_URL)), QUrl(QStringLiteral(MIVORA_VERSION_FILE_URL)),
            QStringLiteral(MIVORA_DOWNLOAD_URL_PREFIX)};
}

// m_check is handed the trimmed m_runningVersion. This works only because the header declares
// m_runningVersion before m_check, and members are built in declaration order. Swapping the two
// would hand the check a string not yet built.
HelpActions::HelpActions(const WebAddresses &addresses, const QString &runningVersion,
                         QObject *parent)
    : QObject(parent)
    , m_addresses(addresses)
    , m_runningVersion(runningVersion.trimmed())
    , m_check(addresses.versionFile, m_runningVersion)
{
    // Every answer of the check, silent or interactive, comes back through answer(), which reads
    // m_silent to decide whether to speak.
    connect(&m_check, &Update::UpdateCheck::finished, this, &HelpActions::answer);
}

void HelpActions::about()
{
    QMessageBox box;
    box.setWindowTitle(tr("About"));
    box.setText(QStringLiteral("Mivora v") + m_runningVersion);
    box.setInformativeText(licenceNotice(m_runningVersion));
    QImageReader icon(QStringLiteral(":/qml/images/icon.ico"));
    // Takes the image at index 2 of the icon file. When the file has fewer images or cannot be
    // read, no pixmap is set.
    if (icon.jumpToImage(2))
        box.setIconPixmap(QPixmap::fromImage(icon.read()));
    box.exec();
}

bool HelpActions::offers(Entry entry) const
{
    switch (entry) {
    case Entry::Manual:
        return Update::isWebAddress(m_addresses.manual);
    case Entry::Website:
        return Update::isWebAddress(m_addresses.website);
    case Entry::CheckForUpdates:
        return Update::isWebAddress(m_addresses.versionFile);
    case Entry::ReportBug:
        return Update::isWebAddress(m_addresses.support);
    }
    // Reached only for a value outside the four enumerators, such as one cast from an int.
    return false;
}

void HelpActions::openWebsite()
{
    openIfWebAddress(m_addresses.website);
}

void HelpActions::openManual()
{
    openIfWebAddress(m_addresses.manual);
}

void HelpActions::reportBug()
{
    openIfWebAddress(m_addresses.support);
}

void HelpActions::checkForUpdates(bool silent)
{
    // Stored before the check starts, because answer() reads it when the result arrives.
    m_silent = silent;
    // With no usable version file address, nothing is fetched. Only an interactive check tells the
    // user so.
    if (!Update::isWebAddress(m_addresses.versionFile)) {
        if (!silent)
            warn(tr("Unable to check for updates at this time"));
        return;
    }
    m_check.start();
}

void HelpActions::answer(Update::UpdateCheck::Answer answer, const Update::VersionFile &file)
{
    if (answer == Update::UpdateCheck::Answer::Failed) {
        if (!m_silent)
            warn(tr("Unable to check for updates at this time"));
        return;
    }
    if (answer == Update::UpdateCheck::Answer::NotNewer) {
        if (!m_silent)
            warn(tr("You have the most up to date version installed"));
        return;
    }
    QMessageBox question(QMessageBox::Question, tr("New Update Available"),
                         Update::newVersionQuestion(file), QMessageBox::Yes | QMessageBox::No);
    question.setDefaultButton(QMessageBox::NoButton);
    // Yes opens the download prefix followed by the running version. For example, prefix P and
    // version 2.1 give P2.1. The address is opened only if it is a web address.
    if (question.exec() == QMessageBox::Yes)
        openIfWebAddress(QUrl(m_addresses.downloadPrefix + m_runningVersion));
}
