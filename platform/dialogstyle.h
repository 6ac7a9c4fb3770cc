// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Platform {

// The dark greys and white text of the main page, for a dialog and the boxes it opens.
QString dialogStyleSheet();

} // namespace Platform
