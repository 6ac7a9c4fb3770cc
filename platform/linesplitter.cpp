// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linesplitter.h"

namespace Platform {

namespace {

QByteArray withoutCarriageReturn(QByteArray line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace

QList<QByteArray> LineSplitter::feed(const QByteArray &chunk)
{
    QList<QByteArray> lines;
    m_pending += chunk;
    qsizetype start = 0;
    // Each complete line is copied out: for "ab\r\ncd" the loop yields "ab" and leaves start at 4,
    // so "cd" stays pending.
    for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n', start)) {
        lines << withoutCarriageReturn(m_pending.mid(start, end - start));
        start = end + 1;
    }
    m_pending.remove(0, start);
    // An unended remainder longer than maxLineBytes is cut into full pieces; the shorter tail
    // waits for the next chunk.
    while (m_pending.size() > maxLineBytes) {
        lines << m_pending.left(maxLineBytes);
        m_pending.remove(0, maxLineBytes);
    }
    return lines;
}

QByteArray LineSplitter::rest()
{
    QByteArray last = withoutCarriageReturn(m_pending);
    m_pending.clear();
    return last;
}

} // namespace Platform
