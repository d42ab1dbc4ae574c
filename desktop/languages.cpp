/*
 * Lists the catalogues embedded as resources and installs the one that fits the locale, then Qt's
 * own for the language which that catalogue reports.
 */
#include "languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace vocora {

namespace {

const QString CatalogueFolder = QStringLiteral(":/i18n");

// Qt's catalogues lie in its translations folder; beside the program on
// Windows, where a program carries its own Qt.
QStringList QtCatalogueFolders()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
}

}  // namespace

QStringList ShippedLanguages()
{
    QStringList languages;
    const QStringList names = QDir(CatalogueFolder).entryList({QStringLiteral("vocora_*.qm")});
    for (const QString& name : names) {
        // Drops "vocora_" (7) and ".qm" (3): "vocora_pt_BR.qm" has 15 characters, so mid(7, 5)
        // gives "pt_BR".
        languages.append(name.mid(7, name.size() - 7 - 3));
    }
    // Removed before it is prepended, so English is listed once and first, whether or not its
    // catalogue was found.
    languages.removeAll(QStringLiteral("en"));
    languages.prepend(QStringLiteral("en"));
    return languages;
}

QString InstallTranslations(QCoreApplication& application, const QLocale& locale)
{
    // Owned by the application, which outlives every window.
    auto* own = new QTranslator(&application);
    if (!own->load(locale, QStringLiteral("vocora"), QStringLiteral("_"), CatalogueFolder)) {
        delete own;
        return QStringLiteral("en");
    }
    const QString language = own->language().isEmpty() ? QStringLiteral("en") : own->language();
    QCoreApplication::installTranslator(own);
    // Qt's source texts are English already, so no second catalogue is needed.
    if (language == QLatin1String("en")) return language;

    auto* qt = new QTranslator(&application);
    bool loaded = false;
    for (const QString& folder : QtCatalogueFolders()) {
        // Loads by the language chosen above, not the user's locale, so standard buttons don't
        // speak another language than the windows.
        loaded = qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"), folder);
        if (loaded) break;
    }
    if (loaded) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return language;
}

}  // namespace vocora
