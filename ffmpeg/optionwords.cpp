// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/optionwords.h"

namespace Ffmpeg {

QStringList takeOption(QStringList &words, const QString &option)
{
    QStringList values;
    for (qsizetype at = words.indexOf(option); at >= 0 && at + 1 < words.size();
         at = words.indexOf(option, at)) {
        values << words.at(at + 1);
        words.remove(at, 2);
    }
    return values;
}

QString optionValue(const QStringList &words, const QString &option)
{
    const qsizetype at = words.indexOf(option);
    return at >= 0 ? words.value(at + 1) : QString();
}

} // namespace Ffmpeg
