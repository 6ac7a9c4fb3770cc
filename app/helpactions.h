#pragma once

#include "update/updatecheck.h"

#include <QObject>
#include <QUrl>

// Where the Help menu leads. Each address is a build setting; one left empty disables its
// action, and without a version file address there is no update check.
struct WebAddresses {
    QUrl website;
    QUrl manual;
    QUrl support;
    QUrl versionFile;
    QString downloadPrefix; // the running version is appended
    static WebAddresses configured();
};

// The Help menu's work: the about box, the web pages and the update check with its boxes.
class HelpActions : public QObject
{
    Q_OBJECT

public:
    HelpActions(const WebAddresses &addresses, const QString &runningVersion,
                QObject *parent = nullptr);

    const WebAddresses &addresses() const { return m_addresses; }
    Update::UpdateCheck &updateCheck() { return m_check; }

    void about();
    void openWebsite();
    void openManual();
    void reportBug();
    // A silent check speaks only of a newer version; an interactive one always answers.
    void checkForUpdates(bool silent);

private:
    void answer(Update::UpdateCheck::Answer answer, const Update::VersionFile &file);

    WebAddresses m_addresses;
    QString m_runningVersion;
    Update::UpdateCheck m_check;
    bool m_silent = true;
};
