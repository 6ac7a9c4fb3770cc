// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/jobresult.h"

namespace Jobs {

// Gives each outcome a short lower-case wording, such as "could not start" for CouldNotStart.
QString outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Succeeded:
        return QStringLiteral("succeeded");
    case Outcome::Failed:
        return QStringLiteral("failed");
    case Outcome::Cancelled:
        return QStringLiteral("cancelled");
    case Outcome::CouldNotStart:
        return QStringLiteral("could not start");
    case Outcome::StoppedResponding:
        return QStringLiteral("stopped responding");
    }
    // Reached only for a value outside the five enumerators, which gets an empty string.
    return {};
}

} // namespace Jobs
