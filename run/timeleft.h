#pragma once

#include <QString>

namespace Run {

// "About 3 min left" from the seconds a run has taken and the share of it done; nothing while
// the figures say too little (under two seconds in, nothing done yet, or all done).
QString timeLeftText(double elapsedSeconds, double doneShare);

} // namespace Run
