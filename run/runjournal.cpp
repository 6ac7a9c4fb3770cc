// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/runjournal.h"

#include "conversion/outputnames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace Run {

namespace {

const QString createItems = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS item (key INTEGER PRIMARY KEY, kind INTEGER NOT NULL, "
    "state INTEGER NOT NULL, input TEXT NOT NULL, output_name TEXT, planned_name TEXT, "
    "duration TEXT, duration_seconds REAL, video_codec TEXT, audio_codec TEXT, "
    "frame_size TEXT, thumbnail TEXT, output_path TEXT, partial_path TEXT, failure TEXT, "
    "output_caption TEXT)");

// The columns a row is written to and read back from, in the order of both statements.
const QString itemColumns = QStringLiteral(
    "key, kind, state, input, output_name, planned_name, duration, duration_seconds, "
    "video_codec, audio_codec, frame_size, thumbnail, output_path, partial_path, failure, "
    "output_caption");

bool execute(QSqlDatabase database, const QString &statement)
{
    QSqlQuery query(database);
    return query.exec(statement);
}

template <typename Enum> std::optional<Enum> enumFrom(const QVariant &value, Enum last)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < 0 || number > int(last))
        return std::nullopt;
    return Enum(number);
}

} // namespace

Journal::Journal(const QString &path)
    : m_lock(std::make_unique<QLockFile>(path + QStringLiteral(".lock")))
    , m_connection(QStringLiteral("journal-") + QUuid::createUuid().toString())
{
    QDir().mkpath(QFileInfo(path).path());
    // A lock left by a Mivora that died is stale and taken over.
    if (!m_lock->tryLock(0))
        return;
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    database.setDatabaseName(path);
    // WAL keeps every commit whole without a sync of the file on each one.
    m_open = database.open() && execute(database, QStringLiteral("PRAGMA journal_mode=WAL")) &&
             execute(database, QStringLiteral("PRAGMA synchronous=NORMAL")) &&
             execute(database, createItems);
}

Journal::~Journal()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

void Journal::write(const QList<RunQueue::Item> &items)
{
    if (!m_open || items.isEmpty())
        return;
    QSqlDatabase database = QSqlDatabase::database(m_connection);
    database.transaction();
    QSqlQuery query(database);
    const QString placeholders =
        QStringList(itemColumns.count(QLatin1Char(',')) + 1, QStringLiteral("?"))
            .join(QStringLiteral(", "));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO item (%1) VALUES (%2)")
                      .arg(itemColumns, placeholders));
    for (const RunQueue::Item &item : items) {
        const QVariantList values = {
            item.key,        int(item.kind),   int(item.state), item.input,
            item.outputName, item.plannedName, item.duration,   item.durationSeconds,
            item.videoCodec, item.audioCodec,  item.frameSize,  item.thumbnail,
            item.outputPath, item.partialPath, item.failure,    item.outputCaption};
        for (int at = 0; at < values.size(); ++at)
            query.bindValue(at, values.at(at));
        if (!query.exec()) {
            database.rollback();
            return;
        }
    }
    database.commit();
}

void Journal::erase(const QList<quint64> &keys)
{
    if (!m_open || keys.isEmpty())
        return;
    QSqlDatabase database = QSqlDatabase::database(m_connection);
    database.transaction();
    QSqlQuery query(database);
    query.prepare(QStringLiteral("DELETE FROM item WHERE key = ?"));
    for (quint64 key : keys) {
        query.bindValue(0, key);
        query.exec();
    }
    database.commit();
}

void Journal::clear()
{
    if (m_open)
        execute(QSqlDatabase::database(m_connection), QStringLiteral("DELETE FROM item"));
}

QList<RunQueue::Item> Journal::items() const
{
    QList<RunQueue::Item> items;
    if (!m_open)
        return items;
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM item ORDER BY key").arg(itemColumns)))
        return items;
    while (query.next()) {
        const auto kind = enumFrom(query.value(1), RunQueue::Kind::Burn);
        const auto state = enumFrom(query.value(2), RunQueue::State::Failed);
        // A record this version cannot make sense of is left out rather than guessed at.
        if (!kind || !state || *kind == RunQueue::Kind::Burn || query.value(3).toString().isEmpty())
            continue;
        RunQueue::Item item;
        item.key = query.value(0).toULongLong();
        item.kind = *kind;
        item.state = *state;
        item.input = query.value(3).toString();
        item.outputName = query.value(4).toString();
        item.plannedName = query.value(5).toString();
        item.duration = query.value(6).toString();
        item.durationSeconds = query.value(7).toDouble();
        item.videoCodec = query.value(8).toString();
        item.audioCodec = query.value(9).toString();
        item.frameSize = query.value(10).toString();
        item.thumbnail = query.value(11).toString();
        item.outputPath = query.value(12).toString();
        item.partialPath = query.value(13).toString();
        item.failure = query.value(14).toString();
        item.outputCaption = query.value(15).toString();
        items << item;
    }
    return items;
}

quint64 Journal::largestKey() const
{
    if (!m_open)
        return 0;
    QSqlQuery query(QSqlDatabase::database(m_connection));
    return query.exec(QStringLiteral("SELECT MAX(key) FROM item")) && query.next()
               ? query.value(0).toULongLong()
               : 0;
}

QList<RunQueue::Item> recoveredItems(const QList<RunQueue::Item> &kept)
{
    QList<RunQueue::Item> items;
    for (RunQueue::Item item : kept) {
        // Only a name of the partial shape is ever removed: a damaged record cannot point the
        // removal at somebody's file.
        if (!item.partialPath.isEmpty() && Conversion::isPartialOutputPath(item.partialPath))
            QFile::remove(item.partialPath);
        item.partialPath.clear();
        const bool outputGone =
            item.state == RunQueue::State::Done && !QFileInfo::exists(item.outputPath);
        if (!QFileInfo::exists(item.input.trimmed()) && item.state != RunQueue::State::Done) {
            // Ripped tracks and titles lived in the temp folder, which went with Mivora.
            item.state = RunQueue::State::Failed;
            item.outputPath.clear();
            item.failure = QCoreApplication::translate("Run", "The file is no longer there.");
        } else if (item.state == RunQueue::State::Running || outputGone) {
            item.state = RunQueue::State::Waiting;
            item.outputName = item.plannedName;
            item.outputPath.clear();
            item.failure.clear();
        }
        if (!item.thumbnail.isEmpty() && !QFileInfo::exists(item.thumbnail))
            item.thumbnail.clear();
        item.progress = item.state == RunQueue::State::Done ? 1 : 0;
        item.selected = false;
        item.inRun = false;
        items << item;
    }
    return items;
}

} // namespace Run
