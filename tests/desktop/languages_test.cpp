// The language the programs choose from the desktop's settings: each row runs
// this test program again in a fresh process with only those settings, as
// a program started from that desktop sees them.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstring>

#include "languages.h"

namespace {

// The child's part: installs the catalogues and prints the language chosen
// and Qt's own word for Cancel in it.
int PrintLanguage(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString language = vocora::InstallTranslations(application);
    // Qt returns the source text when no installed catalogue translates it, so English prints
    // "Cancel" with no translation needed.
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // The parent compares this whole line, so the order and the single space are part of the
    // agreement between the two processes. The word is written as UTF-8 because the parent decodes
    // it as UTF-8.
    std::printf("%s %s\n", qPrintable(language), cancel.toUtf8().constData());
    return 0;
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the function whose name ends in _data first, then calls the test of the same
    // name once for each row it added.
    void followsTheDesktopsLanguages_data();
    void followsTheDesktopsLanguages();
    void everyShippedLanguageHasItsCatalogue();
    void countriesFallBackToTheWrittenFormTheyRead_data();
    void countriesFallBackToTheWrittenFormTheyRead();
};

void LanguagesTest::followsTheDesktopsLanguages_data()
{
    // Each setting is one NAME=value string for the child's environment. The columns are filled in
    // this order by <<, and the test fetches them by these names and types.
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("no_settings_is_english") << QStringList{} << "en"
                                            << "Cancel";
    QTest::newRow("c_locale_is_english") << QStringList{"LANG=C"} << "en"
                                         << "Cancel";
    QTest::newRow("lang_german") << QStringList{"LANG=de_DE.UTF-8"} << "de"
                                 << "Abbrechen";
    QTest::newRow("lc_all_wins_over_lang")
        << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8"} << "fr"
        << "Annuler";
    QTest::newRow("lc_messages_wins_over_lang")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=es_ES.UTF-8"} << "es"
        << "Cancelar";
    QTest::newRow("language_list_wins_over_lang")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=ja"} << "ja"
        << "キャンセル";
    // Esperanto (eo) is not shipped, so the search moves on to nl and stops there, before it
    // reaches de.
    QTest::newRow("first_shipped_language_of_the_list")
        << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=eo:nl:de"} << "nl"
        << "Annuleren";
    // English counts as a match like the other shipped languages, so the de after it is not used.
    QTest::newRow("english_first_stays_english")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << "en"
        << "Cancel";
    QTest::newRow("brazilian_portuguese") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR"
                                          << "Cancelar";
    QTest::newRow("simplified_chinese") << QStringList{"LANG=zh_CN.UTF-8"} << "zh_CN"
                                        << "取消";
    QTest::newRow("arabic_of_any_country") << QStringList{"LANG=ar_EG.UTF-8"} << "ar"
                                           << "ألغِ";
    QTest::newRow("czech") << QStringList{"LANG=cs_CZ.UTF-8"} << "cs"
                           << "Zrušit";
    QTest::newRow("hungarian") << QStringList{"LANG=hu_HU.UTF-8"} << "hu"
                               << "Mégse";
    QTest::newRow("catalan_of_valencia") << QStringList{"LANG=ca_ES.UTF-8@valencia"} << "ca"
                                         << "Cancel·la";
    QTest::newRow("hebrew") << QStringList{"LANG=he_IL.UTF-8"} << "he"
                            << "ביטול";
    QTest::newRow("persian") << QStringList{"LANG=fa_IR.UTF-8"} << "fa"
                             << "انصراف";
    QTest::newRow("language_not_shipped_is_english") << QStringList{"LANG=fi_FI.UTF-8"} << "en"
                                                     << "Cancel";
    QTest::newRow("korean") << QStringList{"LANG=ko_KR.UTF-8"} << "ko"
                            << "취소";
    // No plain pt or pt_PT is shipped, so the expected catalogue is pt_BR. "Cancelar" is also the
    // Spanish word, so it is the language code that tells the two apart.
    QTest::newRow("portuguese_of_portugal_reads_brazilian")
        << QStringList{"LANG=pt_PT.UTF-8"} << "pt_BR"
        << "Cancelar";
    QTest::newRow("chinese_of_singapore_reads_simplified")
        << QStringList{"LANG=zh_SG.UTF-8"} << "zh_CN"
        << "取消";
    // Both Chinese catalogues give the same word here, so the printed code is what separates zh_TW
    // from zh_CN.
    QTest::newRow("chinese_of_taiwan_reads_traditional")
        << QStringList{"LANG=zh_TW.UTF-8"} << "zh_TW"
        << "取消";
    QTest::newRow("chinese_of_hong_kong_reads_traditional")
        << QStringList{"LANGUAGE=zh_HK:de", "LANG=en_US.UTF-8"} << "zh_TW"
        << "取消";
}

void LanguagesTest::followsTheDesktopsLanguages()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QProcess child;
    // Starts empty instead of copying the parent's environment, so the tester's own LANG or LC_ALL
    // cannot change a row's result.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    for (const QString& setting : settings) {
        // Splits at the first equals sign: "LANGUAGE=eo:nl:de" has it at 8, giving the name
        // "LANGUAGE" and the value "eo:nl:de". Every row has to contain one.
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        environment.insert(setting.left(equals), setting.mid(equals + 1));
    }
    // Has to come before start(), which is when the child receives its environment.
    child.setProcessEnvironment(environment);
    // Runs this same executable; the argument makes main() print the language instead of running
    // the tests again.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-language")});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitCode(), 0);
    // trimmed() drops the newline that the child prints after the word.
    const QString said = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    QCOMPARE(said, language + QLatin1Char(' ') + cancel);
}

void LanguagesTest::everyShippedLanguageHasItsCatalogue()
{
    const QStringList expected{"en", "ar", "ca", "cs", "de", "es", "fa", "fr", "he", "hu", "it", "ja", "ko", "nl", "pl", "pt_BR", "ru", "tr", "uk", "zh_CN", "zh_TW"};
    QStringList shipped = vocora::ShippedLanguages();
    // Equal sizes plus every expected name found means the two lists hold the same languages,
    // since the expected names are all different. The order is left free.
    QCOMPARE(shipped.size(), expected.size());
    for (const QString& language : expected)
        QVERIFY2(shipped.contains(language), qPrintable(language));
}

// These rows hand the lists straight to CatalogueFor, with no child process or environment. The
// wanted languages are written with hyphens, as in "pt-BR", and the catalogues with underscores,
// as in "pt_BR".
void LanguagesTest::countriesFallBackToTheWrittenFormTheyRead_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("shipped");
    QTest::addColumn<QString>("language");
    // The two lists differ just in zh_TW, so the rows can show what a reader of traditional
    // Chinese gets with and without that catalogue.
    const QStringList today{"en", "de", "pt_BR", "zh_CN"};
    const QStringList withTraditional{"en", "de", "pt_BR", "zh_CN", "zh_TW"};
    QTest::newRow("nothing_is_english") << QStringList{} << today << "en";
    QTest::newRow("c_is_skipped") << QStringList{"C", "de"} << today << "de";
    QTest::newRow("country_of_a_bare_language") << QStringList{"de-AT"} << today << "de";
    QTest::newRow("portugal") << QStringList{"pt-PT"} << today << "pt_BR";
    QTest::newRow("bare_portuguese") << QStringList{"pt"} << today << "pt_BR";
    QTest::newRow("brazil") << QStringList{"pt-BR"} << today << "pt_BR";
    QTest::newRow("singapore") << QStringList{"zh-SG"} << today << "zh_CN";
    QTest::newRow("malaysia") << QStringList{"zh-MY"} << today << "zh_CN";
    QTest::newRow("script_tag") << QStringList{"zh-Hans"} << today << "zh_CN";
    // Simplified Chinese is shipped here but is not offered in place of traditional; with nothing
    // else in the list, the result is English.
    QTest::newRow("taiwan_without_traditional") << QStringList{"zh-TW"} << today << "en";
    // An entry without a catalogue passes the choice to the next one, so de is taken before the
    // English fallback.
    QTest::newRow("taiwan_then_german") << QStringList{"zh-TW", "de"} << today << "de";
    QTest::newRow("taiwan") << QStringList{"zh-TW"} << withTraditional << "zh_TW";
    QTest::newRow("hong_kong") << QStringList{"zh-HK"} << withTraditional << "zh_TW";
    QTest::newRow("macao") << QStringList{"zh-MO"} << withTraditional << "zh_TW";
    QTest::newRow("mainland") << QStringList{"zh-CN"} << withTraditional << "zh_CN";
    QTest::newRow("english_first") << QStringList{"en-GB", "de"} << today << "en";
    QTest::newRow("first_shipped_of_the_list") << QStringList{"eo", "fi", "de-CH"} << today << "de";
}

void LanguagesTest::countriesFallBackToTheWrittenFormTheyRead()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, shipped);
    QFETCH(QString, language);
    QCOMPARE(vocora::CatalogueFor(uiLanguages, shipped), language);
}

int main(int argc, char** argv)
{
    // Checked before the application below is created, because PrintLanguage makes its own and a
    // process may have just one at a time. It also keeps the argument away from qExec, which does
    // not know it.
    if (argc > 1 && std::strcmp(argv[1], "--print-language") == 0) return PrintLanguage(argc, argv);
    QCoreApplication application(argc, argv);
    LanguagesTest test;
    // Returns the number of failed tests, so the exit code is 0 when all pass.
    return QTest::qExec(&test, argc, argv);
}

#include "languages_test.moc"
