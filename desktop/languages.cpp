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

// The catalogues to look for for one of the user's languages, best first: the
// language of that country, then the written form that country reads where
// Vocora ships one form for several countries, then the bare language.
QStringList CandidatesFor(const QLocale& locale)
{
    const QString language = QLocale::languageToCode(locale.language());
    const QString country = QLocale::territoryToCode(locale.territory());
    QStringList candidates;
    if (!country.isEmpty()) candidates.append(language + QLatin1Char('_') + country);
    if (locale.language() == QLocale::Portuguese) {
        candidates.append(QStringLiteral("pt_BR"));
    } else if (locale.language() == QLocale::Chinese) {
        // Taiwan, Hong Kong and Macao read the traditional characters, and
        // Singapore and Malaysia the simplified ones mainland China reads.
        candidates.append(locale.script() == QLocale::TraditionalHanScript
                              ? QStringLiteral("zh_TW")
                              : QStringLiteral("zh_CN"));
    }
    candidates.append(language);
    return candidates;
}

}  // namespace

QString CatalogueFor(const QStringList& uiLanguages, const QStringList& shipped)
{
    for (const QString& tag : uiLanguages) {
        const QLocale locale(tag);
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) continue;
        for (const QString& candidate : CandidatesFor(locale)) {
            if (shipped.contains(candidate)) return candidate;
        }
    }
    return QStringLiteral("en");
}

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
    const QString language = CatalogueFor(locale.uiLanguages(), ShippedLanguages());
    // Owned by the application, which outlives every window.
    auto* own = new QTranslator(&application);
    if (!own->load(QStringLiteral("vocora_") + language, CatalogueFolder)) {
        delete own;
        return QStringLiteral("en");
    }
    QCoreApplication::installTranslator(own);
    if (language == QLatin1String("en")) return language;

    auto* qt = new QTranslator(&application);
    bool loaded = false;
    for (const QString& folder : QtCatalogueFolders()) {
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
