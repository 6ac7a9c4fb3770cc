// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/presetcatalogue.h"

#include <atomic>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

// Rows are read by position; a short row is padded so that the stride stays exact.
QStringList flattenRows(QSqlQuery &query, int stride)
{
    QStringList values;
    while (query.next()) {
        const int columns = query.record().count();
        for (int position = 0; position < stride; ++position)
            values << (position < columns ? query.value(position).toString() : QString());
    }
    return values;
}

QStringList readRows(const QSqlDatabase &database, const QString &statement, int stride)
{
    QSqlQuery query(database);
    if (!query.exec(statement))
        return {};
    return flattenRows(query, stride);
}

void incrementRow(const QSqlDatabase &database, const QString &statement, int id)
{
    QSqlQuery query(database);
    if (!query.prepare(statement))
        return;
    query.addBindValue(id);
    query.exec();
}

// Each catalogue has a connection of its own, so two of them never close each other's.
QString newConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("presets-%1").arg(++counter);
}

} // namespace

PresetCatalogue::PresetCatalogue(const QString &databasePath)
    : m_connection(newConnectionName())
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!QFileInfo(databasePath).isFile())
        return;
    database.setDatabaseName(databasePath);
    if (!database.open())
        return;

    m_addList = readRows(database, QStringLiteral("SELECT * FROM tbl_AddCategories"), addStride);
    m_deviceList = readRows(database,
                            QStringLiteral("SELECT * FROM tbl_FormatCategories WHERE device=1 "
                                           "ORDER BY count DESC, default_pos ASC"),
                            categoryStride);
    m_formatList = readRows(database,
                            QStringLiteral("SELECT * FROM tbl_FormatCategories WHERE device!=1 "
                                           "ORDER BY count DESC, default_pos ASC"),
                            categoryStride);
    m_usable = !m_addList.isEmpty() && !(m_deviceList.isEmpty() && m_formatList.isEmpty()) &&
               !outputList(m_formatList.value(0, m_deviceList.value(0))).isEmpty();
}

PresetCatalogue::~PresetCatalogue()
{
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

QStringList PresetCatalogue::outputList(const QString &categoryId) const
{
    bool isNumber = false;
    const qlonglong id = categoryId.toLongLong(&isNumber);
    if (!isNumber)
        return {};
    const auto known = m_outputLists.constFind(id);
    if (known != m_outputLists.cend())
        return *known;

    QSqlQuery query(database());
    if (!query.prepare(QStringLiteral("SELECT * FROM tbl_OutputCategories WHERE format=? "
                                      "ORDER BY count DESC, default_pos ASC")))
        return {};
    query.addBindValue(id);
    if (!query.exec())
        return {};
    const QStringList rows = flattenRows(query, outputStride);
    m_outputLists.insert(id, rows);
    return rows;
}

QSqlDatabase PresetCatalogue::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

void PresetCatalogue::incrementCount(int formatId, int outputId)
{
    incrementRow(database(),
                 QStringLiteral("UPDATE tbl_FormatCategories SET count=(count+1) WHERE id=?"),
                 formatId);
    incrementRow(database(),
                 QStringLiteral("UPDATE tbl_OutputCategories SET count=(count+1) WHERE id=?"),
                 outputId);
}
