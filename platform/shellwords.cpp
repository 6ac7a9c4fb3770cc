// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shellwords.h"

namespace Platform {

namespace {

bool needsNoQuotes(const QString &word)
{
    if (word.isEmpty())
        return false;
    for (const QChar character : word) {
        const bool plain = (character >= QLatin1Char('a') && character <= QLatin1Char('z')) ||
                           (character >= QLatin1Char('A') && character <= QLatin1Char('Z')) ||
                           (character >= QLatin1Char('0') && character <= QLatin1Char('9')) ||
                           QStringLiteral("_@%+=:,./-").contains(character);
        if (!plain)
            return false;
    }
    return true;
}

// Inside single quotes nothing is special but the quote itself, which is closed, escaped and
// opened again.
QString shellWord(const QString &word)
{
    if (needsNoQuotes(word))
        return word;
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

QString shellCommand(const QStringList &words)
{
    QStringList quoted;
    for (const QString &word : words)
        quoted << shellWord(word);
    return quoted.join(QLatin1Char(' '));
}

} // namespace Platform
