// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/burnerarguments.h"

namespace Burn {

// A speed of 0 or less leaves the speed option out, and an empty label leaves -V out.
QStringList dvdBurnArguments(const QString &device, const QString &dvdFolder,
                             const BurnerOptions &options)
{
    QStringList arguments;
    if (options.simulate)
        arguments << QStringLiteral("-dry-run");
    if (options.speed > 0)
        arguments << QStringLiteral("-speed=%1").arg(options.speed);
    arguments << QStringLiteral("-Z") << device << QStringLiteral("-dvd-video");
    if (!options.discLabel.isEmpty())
        arguments << QStringLiteral("-V") << options.discLabel;
    // The folder goes last, after the image maker's options that follow the device.
    return arguments << dvdFolder;
}

QStringList dvdImageArguments(const QString &image, const QString &dvdFolder,
                              const BurnerOptions &options)
{
    // Only the label is read from the options; speed and simulate play no part in writing an
    // image.
    const QString label =
        options.discLabel.isEmpty() ? QStringLiteral("MIVORA") : options.discLabel;
    return {QStringLiteral("-dvd-video"),
            QStringLiteral("-V"),
            label,
            QStringLiteral("-o"),
            image,
            dvdFolder};
}

// The tracks go in as a single argument, such as a wildcard path. A speed of 8 gives "speed=8".
QStringList cdBurnArguments(const QString &address, const QString &tracks,
                            const BurnerOptions &options)
{
    QStringList arguments{QStringLiteral("-v"), QStringLiteral("dev=") + address};
    if (options.speed > 0)
        arguments << QStringLiteral("speed=%1").arg(options.speed);
    if (options.simulate)
        arguments << QStringLiteral("-dummy");
    // Fixed options follow the optional ones, and the tracks go last.
    return arguments << QStringLiteral("-pad") << QStringLiteral("-audio") << QStringLiteral("-dao")
                     << QStringLiteral("gracetime=2") << tracks;
}

} // namespace Burn
