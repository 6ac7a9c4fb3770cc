// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/batchoptions.h"

#include "run/jobcount.h"

#include <optional>

namespace Batch {

namespace {

// One value for each entry of optionNames; parseArguments records which ones it has seen.
enum class Option { Preset, OutputFolder, Jobs, Progress, ListPresets, Help, Version };

struct OptionName {
    const char *name;
    Option option;
    // Whether the option needs a value, given either after "=" or as the next argument. Options
    // without one are flags.
    bool takesValue;
};

// Matched by exact name only, so an abbreviation such as "--pre" is an unknown option.
constexpr OptionName optionNames[] = {
    {"--preset", Option::Preset, true},
    {"--output-folder", Option::OutputFolder, true},
    {"--jobs", Option::Jobs, true},
    {"--progress", Option::Progress, true},
    {"--list-presets", Option::ListPresets, false},
    {"--help", Option::Help, false},
    {"--version", Option::Version, false},
};

// Lowest value --jobs accepts; the highest is Run::maximumJobCount.
constexpr int fewestJobs = 1;

// Laid out as it prints, so that the columns line up in a terminal.
constexpr char usage[] =
    R"usage(Usage: mivora --preset "FORMAT/ROW" [--output-folder DIR] [--jobs N]
              [--progress=plain] FILE...
       mivora --list-presets
       mivora --help | --version
       mivora [FILE...]            opens the window with the files in its list

Converts the files without a window, with the output row the Format tab offers as
FORMAT (a format or device) and ROW, keeping every rule of the window: the preset is
fitted to each input, no file is overwritten, and a failed conversion leaves nothing.

  --preset FORMAT/ROW   the output row, for example "MP4/HD (720p)"
  --output-folder DIR   an existing folder for the outputs; without it each output
                        goes next to its input
  --jobs N              conversions at once, 1 to %1; without it Mivora chooses
  --progress=plain      progress on standard error as tab-separated lines:
                          start    INDEX INPUT
                          progress INDEX PERCENT INPUT
                          done     INDEX OUTPUT
                          failed   INDEX REASON
                          stopped  SIGNAL
                          summary  CONVERTED FAILED
                        INDEX counts the FILE arguments from 1; a backslash, tab or
                        line break inside a field is written as \\, \t or \n
  --list-presets        every output row as FORMAT/ROW, a tab, and its description
  --help                this text
  --version             the version of Mivora
  --                    every argument after it is a file

Exit status: 0 when every file was converted, 1 when some failed, 2 for wrong usage
(an unknown option or preset, no files, or a row that burns a disc: the batch makes
files only), 128 plus the signal's number when SIGINT, SIGTERM or SIGHUP stopped it.
)usage";

// A linear scan of the table that returns a copy of the matching entry, or nullopt for any other
// text.
std::optional<OptionName> optionNamed(const QString &name)
{
    for (const OptionName &known : optionNames) {
        if (name == QLatin1String(known.name))
            return known;
    }
    return std::nullopt;
}

// The text before the first "=": "--jobs=4" gives "--jobs". An argument without "=" comes back
// whole.
QString nameOf(const QString &argument)
{
    return argument.section(QLatin1Char('='), 0, 0);
}

ParsedArguments failure(const QString &error)
{
    return {Options{}, error};
}

// Stores one option's value; returns why it cannot be taken, or nothing.
QString apply(Option option, const QString &value, Options &options)
{
    switch (option) {
    case Option::Preset:
        // Trimmed, so that " MP4/HD (720p) " names the same row. The output folder below is kept
        // as given and checked only when the plan is made.
        options.preset = value.trimmed();
        return {};
    case Option::OutputFolder:
        options.outputFolder = value;
        return {};
    case Option::Jobs: {
        bool isNumber = false;
        const int jobs = value.toInt(&isNumber);
        // toInt fails on text such as "4x", which gives isNumber false. For example, "--jobs 0"
        // gives 0 < 1, so the error reads: --jobs takes a whole number from 1 to the maximum, not
        // "0".
        if (!isNumber || jobs < fewestJobs || jobs > Run::maximumJobCount)
            return QStringLiteral("--jobs takes a whole number from %1 to %2, not \"%3\"")
                .arg(fewestJobs)
                .arg(Run::maximumJobCount)
                .arg(value);
        options.jobs = jobs;
        return {};
    }
    case Option::Progress:
        if (value == QLatin1String("plain"))
            options.progress = ProgressStyle::Plain;
        else if (value == QLatin1String("human"))
            options.progress = ProgressStyle::Human;
        else
            return QStringLiteral("--progress is \"plain\" or \"human\", not \"%1\"").arg(value);
        return {};
    case Option::ListPresets:
    case Option::Help:
    case Option::Version:
        // Flags never reach apply, because parseArguments handles them before calling it. These
        // cases only complete the switch.
        break;
    }
    return {};
}

} // namespace

// True for a bare or "="-joined known option, for example "--jobs=3". parseArguments also uses it
// to refuse an option standing where a value should be.
bool isBatchOption(const QString &argument)
{
    return optionNamed(nameOf(argument)).has_value();
}

ParsedArguments parseArguments(const QStringList &arguments)
{
    Options options;
    QList<Option> seen;
    bool optionsEnded = false;
    // An index loop instead of range-for, because taking a value from the next argument advances
    // the index past it.
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString &argument = arguments.at(at);
        // Anything after "--", any argument not starting with "-", and "-" alone are all taken as
        // files, in their order on the command line.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) ||
            argument == QLatin1String("-")) {
            options.files << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const QString name = nameOf(argument);
        const std::optional<OptionName> option = optionNamed(name);
        if (!option)
            return failure(QStringLiteral("unknown option %1").arg(argument));
        // "--jobs=4" is 8 characters against the name's 6, so its value is inline. "--jobs=" is
        // inline too, with an empty value, and fails below as needing one.
        const bool hasInlineValue = argument.size() > name.size();
        if (!option->takesValue) {
            if (hasInlineValue)
                return failure(QStringLiteral("%1 takes no value").arg(name));
            seen << option->option;
            continue;
        }
        // Options that take a value may appear only once; flags may repeat harmlessly.
        if (seen.contains(option->option))
            return failure(QStringLiteral("%1 is given twice").arg(name));
        seen << option->option;
        QString value;
        if (hasInlineValue)
            value = argument.mid(name.size() + 1);
        // An option where the value should be means the value was left out.
        else if (at + 1 < arguments.size() && !isBatchOption(arguments.at(at + 1)))
            value = arguments.at(++at);
        // A value made only of spaces counts as missing.
        if (value.trimmed().isEmpty())
            return failure(QStringLiteral("%1 needs a value").arg(name));
        const QString problem = apply(option->option, value, options);
        if (!problem.isEmpty())
            return failure(problem);
    }

    // Checked in this order, so --help beats --version, which beats --list-presets. None of them
    // needs a preset or files, but the values and errors handled above still apply.
    for (const auto &[option, action] :
         {std::pair{Option::Help, Action::Help}, std::pair{Option::Version, Action::Version},
          std::pair{Option::ListPresets, Action::ListPresets}}) {
        if (seen.contains(option)) {
            options.action = action;
            return {options, {}};
        }
    }
    // Reached only for a conversion, which needs both a row and at least one file.
    if (options.preset.isEmpty())
        return failure(QStringLiteral("--preset is missing: name the output row to convert to, "
                                      "as --list-presets shows it"));
    if (options.files.isEmpty())
        return failure(QStringLiteral("no files to convert"));
    return {options, {}};
}

QString usageText()
{
    // Fills in the highest --jobs in the usage text, so the help always matches the check in
    // apply.
    return QString::fromUtf8(usage).arg(Run::maximumJobCount);
}

} // namespace Batch
