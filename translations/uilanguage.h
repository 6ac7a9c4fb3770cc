// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace Translations {

// Puts the window's texts into the first language of the locale's list that Mivora speaks, and
// Qt's own texts (the buttons of its boxes) into the same language where the system has them.
// A list without such a language gets English. Only the window calls this: the command line
// speaks English for the scripts that read it. Needs the application object, which keeps the
// catalogues.
void useLanguageOf(const QLocale &locale);

} // namespace Translations
