// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

namespace Platform {

// Cuts a stream of chunks into lines at "\n", dropping a "\r" before it. A line that grows
// past maxLineBytes without an end is handed out in pieces, so memory stays bounded.
class LineSplitter
{
public:
    static constexpr qsizetype maxLineBytes = 64 * 1024;

    QList<QByteArray> feed(const QByteArray &chunk);
    // What is left after the last line end, once the stream has ended.
    QByteArray rest();

private:
    QByteArray m_pending;
};

} // namespace Platform
