// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/runqueue.h"

#include <memory>
#include <QList>
#include <QLockFile>
#include <QString>

namespace Run {

// The media list kept in a small SQLite file in the user's data folder, one record per row,
// each change its own transaction: whatever ends Mivora, the file holds the list as it was at
// the last change, never half of one.
class Journal
{
public:
    // Opens the file, creating it when missing; a file that cannot be opened or read leaves the
    // journal closed, which keeps nothing and restores nothing. So does a file another Mivora
    // has open: its running rows are not this one's to clean up.
    explicit Journal(const QString &path);
    ~Journal();
    Journal(const Journal &) = delete;
    Journal &operator=(const Journal &) = delete;

    bool isOpen() const { return m_open; }
    void write(const QList<RunQueue::Item> &items);
    void erase(const QList<quint64> &keys);
    void clear();
    // In the order of the list.
    QList<RunQueue::Item> items() const;
    // The largest key of any record, kept rows or not; 0 when there is none.
    quint64 largestKey() const;

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_connection;
    bool m_open = false;
};

// A kept list as the next start gives it back: rows that were converting wait again and their
// partial outputs are removed; rows whose output has gone since wait again too.
QList<RunQueue::Item> recoveredItems(const QList<RunQueue::Item> &kept);

} // namespace Run
