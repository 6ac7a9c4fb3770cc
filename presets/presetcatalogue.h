// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QSqlDatabase;

// The preset database as the scripts see it: every list is flat, each row contributing its
// values in column order as text, so row r's value at position p sits at r * stride + p.
class PresetCatalogue
{
public:
    static constexpr int addStride = 6;
    static constexpr int categoryStride = 7;
    static constexpr int outputStride = 9;
    // The two formats whose run ends with a disc burn.
    static constexpr int videoDvdFormatId = 7;
    static constexpr int audioCdFormatId = 36;

    // Opens the database on a connection of its own and reads the category lists once; a missing
    // or unusable database leaves them empty. The file is never created here.
    explicit PresetCatalogue(const QString &databasePath);
    ~PresetCatalogue();

    // False for a database that is missing, not a file, unreadable, or without the preset
    // tables and their rows: the pages would be empty with no word why.
    bool isUsable() const { return m_usable; }

    QStringList addList() const { return m_addList; }
    QStringList deviceList() const { return m_deviceList; }
    QStringList formatList() const { return m_formatList; }

    // In the order of their use as it stood when the list was first read in this run: a row
    // counted while the window is open never moves under the pointer. An id that is not a
    // whole number gives an empty list.
    QStringList outputList(const QString &categoryId) const;

    void incrementCount(int formatId, int outputId);

private:
    QSqlDatabase database() const;

    QString m_connection;
    QStringList m_addList;
    QStringList m_deviceList;
    QStringList m_formatList;
    mutable QHash<qlonglong, QStringList> m_outputLists;
    bool m_usable = false;
};
