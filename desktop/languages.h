// The language the three programs speak: the first of the user's languages
// (on Linux LANGUAGE, then LC_ALL, LC_MESSAGES and LANG; on Windows the
// display language) that Vocora has a catalogue for. Its catalogue and Qt's
// own for the same language, which holds the standard buttons and the file
// dialogs, are installed into the application before any window is made.
// English is the source and has an empty catalogue, so that a user who puts
// English first is not given the next language of their list.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace vocora {

// The shipped catalogue for the first of the user's languages (BCP 47 tags,
// as QLocale::uiLanguages gives them) that Vocora has one for, or "en". A
// country's language falls back to the written form it reads: Portuguese
// of any country to Brazilian Portuguese, Chinese to the simplified or the
// traditional characters.
QString CatalogueFor(const QStringList& uiLanguages, const QStringList& shipped);

// The languages Vocora ships a catalogue for, English first.
QStringList ShippedLanguages();

// Installs the catalogues for the first of the locale's UI languages that
// Vocora ships and returns its name ("de", "pt_BR"), or "en".
QString InstallTranslations(QCoreApplication& application,
                            const QLocale& locale = QLocale::system());

}  // namespace vocora
