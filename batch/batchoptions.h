// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Batch {

enum class Action { Convert, ListPresets, Help, Version };

// Sentences for a person at a terminal, or one tab-separated record a line for a script.
enum class ProgressStyle { Human, Plain };

struct Options {
    Action action = Action::Convert;
    QString preset;       // "Format/Row name"
    QString outputFolder; // empty: next to each input
    int jobs = 0;         // conversions at once; 0 leaves it to the queue
    ProgressStyle progress = ProgressStyle::Human;
    QStringList files;
};

// What the command line asked for, or why it cannot be done: a non-empty error is bad usage.
struct ParsedArguments {
    Options options;
    QString error;
};

// The arguments after the program's own name. Options come in any order among the files, each
// with its value as the next argument or after "="; "--" ends the options, so a file may begin
// with "-". --help, then --version, then --list-presets win over a conversion.
ParsedArguments parseArguments(const QStringList &arguments);

// Whether an argument is one of the batch's options: the program is then started without a
// window.
bool isBatchOption(const QString &argument);

// The text of --help.
QString usageText();

} // namespace Batch
