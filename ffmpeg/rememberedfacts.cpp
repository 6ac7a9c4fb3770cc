// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/rememberedfacts.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace Ffmpeg {

namespace {

// The size and modification time record the file the facts were read from; they are compared on
// lookup.
struct Entry {
    qint64 size = -1;
    QDateTime modified;
    SourceFacts facts;
};

// Far more files than a list holds; past it the memory starts afresh rather than grow forever.
constexpr qsizetype maximumEntries = 20000;

QMutex &lock()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, Entry> &entries()
{
    static QHash<QString, Entry> remembered;
    return remembered;
}

} // namespace

void rememberFacts(const QString &input, const SourceFacts &facts)
{
    const QFileInfo file(input);
    if (!file.isFile())
        return;
    // The file is examined before the lock is taken, so file-system calls do not hold up other
    // threads.
    Entry entry{file.size(), file.lastModified(), facts};
    QMutexLocker locker(&lock());
    // At the limit every entry is dropped at once rather than evicting any single one.
    if (entries().size() >= maximumEntries)
        entries().clear();
    entries().insert(input, std::move(entry));
}

std::optional<SourceFacts> rememberedFacts(const QString &input)
{
    const QFileInfo file(input);
    QMutexLocker locker(&lock());
    const auto found = entries().constFind(input);
    // A file that is gone or has changed counts as unknown; its stale entry stays until the next
    // rememberFacts for it replaces it.
    if (found == entries().cend() || !file.isFile() || file.size() != found->size ||
        file.lastModified() != found->modified)
        return std::nullopt;
    return found->facts;
}

} // namespace Ffmpeg
