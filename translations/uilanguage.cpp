// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/uilanguage.h"

#include <memory>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Translations {

namespace {

const QString catalogueName = QStringLiteral("mivora");

// The application keeps the catalogues it speaks with.
void install(std::unique_ptr<QTranslator> translator)
{
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.release());
}

std::unique_ptr<QTranslator> catalogue(const QLocale &locale, const QString &name,
                                       const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return {};
    return translator;
}

} // namespace

void useLanguageOf(const QLocale &locale)
{
    const QString folder = QStringLiteral(":/translations");
    // The English catalogue holds nothing but the plural forms ("1 file", "2 files").
    std::unique_ptr<QTranslator> own = catalogue(locale, catalogueName, folder);
    if (!own)
        own = catalogue(QLocale(QLocale::English), catalogueName, folder);
    if (!own)
        return;
    const QLocale spoken(own->language());
    install(std::move(own));
    if (spoken.language() == QLocale::English)
        return;
    // Qt's own texts are a package of their own, which the system may lack.
    if (auto qt = catalogue(spoken, QStringLiteral("qtbase"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(std::move(qt));
}

} // namespace Translations
