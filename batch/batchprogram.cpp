// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/batchprogram.h"

#include "batch/batchoptions.h"
#include "batch/batchreport.h"
#include "batch/batchrun.h"
#include "batch/presetrows.h"
#include "platform/appfolders.h"
#include "platform/tempfileremoval.h"
#include "platform/terminationsignals.h"
#include "presets/presetcatalogue.h"
#include "run/runjobs.h"
#include "run/runqueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace Batch {

namespace {

// The exit status that the usage text gives for wrong usage.
constexpr int badUsageExitCode = 2;

int badUsage(QTextStream &errors, const QString &problem)
{
    // Qt::endl flushes, so the message is out before the program exits.
    errors << QStringLiteral("mivora: %1").arg(problem) << Qt::endl;
    return badUsageExitCode;
}

// The rows of the user's catalogue; an empty list once the problem has been told.
QList<PresetRow> readRows(QTextStream &errors)
{
    // An absent file and an unreadable one get different messages, but both return an empty list,
    // which runBatch treats as exit status 2.
    const QFileInfo database(AppFolders::database());
    if (!database.exists()) {
        badUsage(errors, QStringLiteral("the preset catalogue %1 was not found, and the one "
                                        "installed with Mivora could not be put in its place "
                                        "(the reason is given above).")
                             .arg(QDir::toNativeSeparators(database.filePath())));
        return {};
    }
    const PresetCatalogue catalogue(database.filePath());
    if (!catalogue.isUsable()) {
        badUsage(errors, QStringLiteral("the preset catalogue %1 cannot be read, and the "
                                        "original presets could not be restored (the reason is "
                                        "given above).")
                             .arg(QDir::toNativeSeparators(database.filePath())));
        return {};
    }
    return presetRows(catalogue);
}

// The plan of the row, or nothing once the problem has been told.
std::optional<Run::Plan> planFor(const Options &options, const QList<PresetRow> &rows,
                                 QTextStream &errors)
{
    // Looked up by the trimmed FORMAT/ROW text. An unknown row gets advice built from the rows
    // that do exist.
    const std::optional<PresetRow> row = findRow(rows, options.preset);
    if (!row) {
        badUsage(errors, unknownRowAdvice(rows, options.preset));
        return std::nullopt;
    }
    // Refused before any file is touched, because the batch makes files only.
    if (row->burnsDisc()) {
        badUsage(errors, QStringLiteral("\"%1\" ends with burning a disc, which needs the "
                                        "window; the batch makes files only.")
                             .arg(row->name));
        return std::nullopt;
    }
    QString folder;
    if (!options.outputFolder.isEmpty()) {
        const QFileInfo chosen(options.outputFolder);
        if (!chosen.isDir()) {
            badUsage(errors, QStringLiteral("the output folder %1 does not exist.")
                                 .arg(QDir::toNativeSeparators(options.outputFolder)));
            return std::nullopt;
        }
        // Made absolute and native. An empty folder means each output goes next to its input.
        folder = QDir::toNativeSeparators(chosen.absoluteFilePath());
    }
    // The plan is made from the row's own arguments, extension and name, with the checked folder.
    return Run::Plan{row->arguments, row->extension, folder, std::nullopt, row->name};
}

int convert(const Options &options, const Run::Plan &plan, QTextStream &errors)
{
    // A window of the same user empties the shared temp folder when it closes.
    AppFolders::keepTempToThisRun();
    // Comes after keepTempToThisRun, so the folder created is this run's own.
    AppFolders::ensureTempFolder();
    RunQueue queue(std::make_unique<RunJobs>());
    // A limit of 0 leaves the number of jobs at once to the queue.
    queue.setJobLimit(options.jobs);
    BatchReport report(errors, options.progress, int(options.files.size()));
    BatchRun run(queue, plan, report);
    // Lives on this stack frame for the whole event loop. A termination signal asks the run to
    // stop instead of killing the process outright.
    Platform::TerminationSignals termination;
    QObject::connect(&termination, &Platform::TerminationSignals::received, &run, &BatchRun::stop);
    // When the run finishes, the event loop ends, and exec() below returns the code that exit was
    // given.
    QObject::connect(&run, &BatchRun::finished, QCoreApplication::instance(),
                     &QCoreApplication::exit);
    run.start(options.files);
    const int exitCode = QCoreApplication::exec();
    // The temp folder of this run's own goes with it.
    Platform::emptyFolder(AppFolders::temp());
    QDir().rmdir(AppFolders::temp());
    return exitCode;
}

} // namespace

int runBatch(const QStringList &arguments)
{
    QTextStream output(stdout);
    QTextStream errors(stderr);
    const ParsedArguments parsed = parseArguments(arguments);
    // Every parse error goes to standard error with a pointer to --help and gives exit status 2.
    if (!parsed.error.isEmpty())
        return badUsage(errors, parsed.error + QStringLiteral("\nmivora --help shows the usage."));
    const Options &options = parsed.options;
    switch (options.action) {
    case Action::Help:
        // Flushed explicitly, because the usage text already ends in its own line break.
        output << usageText() << Qt::flush;
        return 0;
    case Action::Version:
        output << QStringLiteral("Mivora %1").arg(QCoreApplication::applicationVersion())
               << Qt::endl;
        return 0;
    case Action::ListPresets:
    case Action::Convert:
        break;
    }

    const QList<PresetRow> rows = readRows(errors);
    // readRows has already printed the reason.
    if (rows.isEmpty())
        return badUsageExitCode;
    if (options.action == Action::ListPresets) {
        for (const PresetRow &row : rows)
            output << row.name << QLatin1Char('\t') << row.description << QLatin1Char('\n');
        output << Qt::flush;
        return 0;
    }
    const std::optional<Run::Plan> plan = planFor(options, rows, errors);
    // A plan that could not be made has already been explained, so only the exit status is left.
    return plan ? convert(options, *plan, errors) : badUsageExitCode;
}

} // namespace Batch
