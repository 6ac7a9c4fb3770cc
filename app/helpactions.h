// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "update/updatecheck.h"

#include <QObject>
#include <QUrl>

// Where the Help menu leads. Each address is a build setting; the entry of one left empty is not
// shown, and without a version file address there is no update check.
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

    // The Help menu's entries that lead to an address.
    enum class Entry { Manual, Website, CheckForUpdates, ReportBug };

    // Whether the build gave the entry a web address to lead to; the menu shows only those.
    bool offers(Entry entry) const;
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
