#include "presets/presetcatalogue.h"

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

QStringList readRows(const QString &statement, int stride)
{
    QSqlQuery query;
    if (!query.exec(statement))
        return {};
    return flattenRows(query, stride);
}

void incrementRow(const QString &statement, int id)
{
    QSqlQuery query;
    if (!query.prepare(statement))
        return;
    query.addBindValue(id);
    query.exec();
}

} // namespace

PresetCatalogue::PresetCatalogue(const QString &databasePath)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    if (!QFileInfo(databasePath).isFile())
        return;
    database.setDatabaseName(databasePath);
    if (!database.open())
        return;

    m_addList = readRows(QStringLiteral("SELECT * FROM tbl_AddCategories"), addStride);
    m_deviceList = readRows(QStringLiteral("SELECT * FROM tbl_FormatCategories WHERE device=1 "
                                           "ORDER BY count DESC, default_pos ASC"),
                            categoryStride);
    m_formatList = readRows(QStringLiteral("SELECT * FROM tbl_FormatCategories WHERE device!=1 "
                                           "ORDER BY count DESC, default_pos ASC"),
                            categoryStride);
}

PresetCatalogue::~PresetCatalogue()
{
    QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

QStringList PresetCatalogue::outputList(const QString &categoryId) const
{
    bool isNumber = false;
    const qlonglong id = categoryId.toLongLong(&isNumber);
    if (!isNumber)
        return {};

    QSqlQuery query;
    if (!query.prepare(QStringLiteral("SELECT * FROM tbl_OutputCategories WHERE format=? "
                                      "ORDER BY count DESC, default_pos ASC")))
        return {};
    query.addBindValue(id);
    if (!query.exec())
        return {};
    return flattenRows(query, outputStride);
}

void PresetCatalogue::incrementCount(int formatId, int outputId)
{
    incrementRow(QStringLiteral("UPDATE tbl_FormatCategories SET count=(count+1) WHERE id=?"),
                 formatId);
    incrementRow(QStringLiteral("UPDATE tbl_OutputCategories SET count=(count+1) WHERE id=?"),
                 outputId);
}
