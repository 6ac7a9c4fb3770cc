// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/batchoptions.h"

#include <QTextStream>

namespace Batch {

// How a batch goes, one line per event, in the chosen style. Items are known by their place
// among the files of the command line, counted from 1. The plain lines are a stable record of
// tab-separated fields, the first naming the event (see usageText()); a backslash, tab or line
// break inside a field is escaped so that one record always stays one line.
class BatchReport
{
public:
    BatchReport(QTextStream &stream, ProgressStyle style, int itemCount);

    void started(int index, const QString &input);
    void progressed(int index, int percent, const QString &input);
    void converted(int index, const QString &output);
    void failed(int index, const QString &input, const QString &reason);
    void stopped(int signalNumber);
    void summary(int converted, int failed);

private:
    void plain(const QStringList &fields);
    void human(int index, const QString &text);

    QTextStream &m_stream;
    const ProgressStyle m_style;
    const int m_itemCount;
};

} // namespace Batch
