// Every shipped catalogue, read as the translation tools write it: each
// message translated (no unfinished, vanished or missing one), the source's
// place markers and menu mnemonic kept, and the language's glossary terms
// used wherever the English names the thing. Every context is a class's or a
// module's own, and a text that moved to another context kept the
// translation it had.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include "catalogue_reader.h"

using namespace vocora::testing;

namespace {

// The macro must be a string literal, because QStringLiteral needs one when compiling. The folder
// holds the catalogues and a "glossary" folder.
const QString Catalogues = QStringLiteral(VOCORA_CATALOGUE_FOLDER);

// %1 to %9 and %n, each as often as it appears; %L1 and %Ln, the number in
// the language's own digits, stand for %1 and %n.
QStringList Markers(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%L?([1-9n])"));
    QStringList found;
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found.append(QLatin1Char('%') + match.next().captured(1));
    found.sort();
    found.removeDuplicates();
    return found;
}

// Menu mnemonics: a single & before a letter; && is a plain ampersand.
int Mnemonics(const QString& text)
{
    int count = 0;
    // The loop stops before the last character, so an & at the very end is not counted. "&Save &&
    // E&xit" gives 2, as the pair in the middle is stepped over.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        ++count;
    }
    return count;
}

// An English term and the word stems that may stand for it. The stems must be in lower case, as
// they are looked for in a translation turned to lower case.
struct Term {
    QString English;
    QStringList Stems;
};

// Lines of "english term<TAB>stem|stem".
QList<Term> ReadGlossary(const QString& language)
{
    QFile file(Catalogues + QStringLiteral("/glossary/%1.txt").arg(language));
    // A missing glossary gives an empty list, which the test then rejects for having fewer than
    // five terms.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QList<Term> terms;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        // Only lines with exactly one tab count. Trimming comes first, so a term with nothing
        // after its tab loses the tab and is passed over too.
        if (parts.size() != 2) continue;
        terms.append({parts[0], parts[1].split(QLatin1Char('|'))});
    }
    return terms;
}

// git's answer, or nothing where the tree is not a git checkout.
QByteArray Git(const QStringList& arguments)
{
    QProcess git;
    git.setWorkingDirectory(Catalogues);
    git.start(QStringLiteral("git"), arguments);
    if (!git.waitForFinished(30000) || git.exitStatus() != QProcess::NormalExit ||
        git.exitCode() != 0)
        return {};
    return git.readAllStandardOutput();
}

// The catalogue before the change at hand: the committed one while the
// working copy differs from it, else the one before the last commit that
// changed it. Empty where git cannot tell.
struct Previous {
    QByteArray Text;
    // The change at hand merges two lines of work: one may have moved a text
    // and the other translated it anew, so only lost translations count.
    bool Merge = false;
};

Previous PreviousCatalogue(const QString& name)
{
    const QString path = QStringLiteral("./") + name;
    QString revision = QStringLiteral("HEAD");
    QProcess diff;
    diff.setWorkingDirectory(Catalogues);
    diff.start(QStringLiteral("git"), {"diff", "--quiet", "HEAD", "--", path});
    if (!diff.waitForFinished(30000) || diff.exitStatus() != QProcess::NormalExit) return {};
    bool merge = false;
    if (diff.exitCode() == 0) {
        const QByteArray last = Git({"log", "-1", "--format=%H %P", "--", path}).trimmed();
        if (last.isEmpty()) return {};
        const QList<QByteArray> commits = last.split(' ');
        merge = commits.size() > 2;
        revision = QString::fromLatin1(commits.front()) + QStringLiteral("^");
    }
    return {Git({"show", revision + QStringLiteral(":./") + name}), merge};
}

// Takes the languages from the file names, so a new catalogue joins the tests below without being
// listed there.
QStringList TranslatedLanguages()
{
    QStringList languages;
    for (const QString& name : QDir(Catalogues).entryList({QStringLiteral("vocora_*.ts")})) {
        // "vocora_" has 7 characters and ".ts" has 3, together 10. For "vocora_pt_BR.ts", 15 long,
        // the 5 characters from position 7 are "pt_BR".
        const QString language = name.mid(7, name.size() - 10);
        if (language != QLatin1String("en")) languages.append(language);
    }
    return languages;
}

}  // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void everyLanguageIsShipped();
    void everyMessageIsTranslatedWithItsMarkers_data();
    void everyMessageIsTranslatedWithItsMarkers();
    void glossaryTermsAreUsedThroughout_data();
    void glossaryTermsAreUsedThroughout();
    void everyContextIsAClassOrAModule();
    void movedTextsKeepTheirTranslations_data();
    void movedTextsKeepTheirTranslations();
};

void CatalogueTest::everyLanguageIsShipped()
{
    const QStringList expected{"ar", "ca", "cs", "de", "es",    "fa", "fr", "he", "hu",    "it",
                               "ja", "ko", "nl", "pl", "pt_BR", "ru", "tr", "uk", "zh_CN", "zh_TW"};
    QStringList shipped = TranslatedLanguages();
    shipped.sort();
    QCOMPARE(shipped, expected);
}

void CatalogueTest::everyMessageIsTranslatedWithItsMarkers_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : TranslatedLanguages()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Checks one catalogue against the English one for its size, then each message against its own
// source text. Faults are gathered, so that one run lists them all.
void CatalogueTest::everyMessageIsTranslatedWithItsMarkers()
{
    QFETCH(QString, language);
    QString declared, english;
    const QList<Message> messages =
        ReadCatalogue(Catalogues + QStringLiteral("/vocora_%1.ts").arg(language), declared);
    const QList<Message> sources =
        ReadCatalogue(Catalogues + QStringLiteral("/vocora_en.ts"), english);
    QVERIFY2(!messages.isEmpty(), "the catalogue cannot be read");
    // The language written inside the file must be the one in its name.
    QCOMPARE(declared, language);
    QCOMPARE(messages.size(), sources.size());
    QStringList faults;
    // Set by the first message with plural forms; each later one must have the same number,
    // whatever that is for the language.
    qsizetype forms = -1;
    for (const Message& message : messages) {
        const QString where = message.Context + QStringLiteral(": ") + message.Source;
        if (!message.Type.isEmpty()) {
            faults << message.Type + QStringLiteral(" ") + where;
            // A message that is not finished is reported once, without further faults for the text
            // it lacks.
            continue;
        }
        if (message.Numerus) {
            if (forms < 0) forms = message.Forms.size();
            if (message.Forms.size() != forms) faults << QStringLiteral("plural forms ") + where;
        }
        for (const QString& form : message.Forms) {
            if (form.trimmed().isEmpty()) faults << QStringLiteral("empty ") + where;
            // Each plural form is compared with the source by itself, so a form that leaves out %n
            // is a fault.
            if (Markers(form) != Markers(message.Source)) {
                faults << QStringLiteral("markers %1 in \"%2\" of ")
                                  .arg(Markers(form).join(' '), form) +
                              where;
            }
            if (Mnemonics(form) != Mnemonics(message.Source)) {
                faults << QStringLiteral("mnemonic in \"%1\" of ").arg(form) + where;
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void CatalogueTest::glossaryTermsAreUsedThroughout_data()
{
    everyMessageIsTranslatedWithItsMarkers_data();
}

// For each term, finds the finished messages whose English names it, and demands one of its stems
// in every form of their translation.
void CatalogueTest::glossaryTermsAreUsedThroughout()
{
    QFETCH(QString, language);
    const QList<Term> terms = ReadGlossary(language);
    QVERIFY2(terms.size() >= 5, "the glossary is missing or has fewer than five terms");
    QString declared;
    const QList<Message> messages =
        ReadCatalogue(Catalogues + QStringLiteral("/vocora_%1.ts").arg(language), declared);
    QStringList faults;
    for (const Term& term : terms) {
        // Whole words only, in either case and with an optional s: "word" finds "Word" and "words"
        // but not "password". Escaping keeps signs within a term from acting as pattern syntax.
        const QRegularExpression named(
            QStringLiteral("\\b%1s?\\b").arg(QRegularExpression::escape(term.English)),
            QRegularExpression::CaseInsensitiveOption);
        for (const Message& message : messages) {
            // Unfinished ones are the other test's finding.
            if (!message.Type.isEmpty() || !message.Source.contains(named)) continue;
            for (const QString& form : message.Forms) {
                QString plain = form.toLower();
                // A mnemonic may stand inside a word, so "Be&arbeiten" must become "bearbeiten"
                // before a stem can be found in it.
                plain.remove(QLatin1Char('&'));
                // One stem found anywhere in the text is enough, which leaves room for endings and
                // compound words.
                const bool used =
                    std::any_of(term.Stems.begin(), term.Stems.end(),
                                [&](const QString& stem) { return plain.contains(stem); });
                if (!used)
                    faults << QStringLiteral("\"%1\" not in \"%2\" (%3)")
                                  .arg(term.English, form, message.Source);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A text is filed under its window's class or its module's own name, never
// the generic "QObject" nor a bare namespace (lower case, as "vocora::config"),
// which is where a marked text lands when the tools cannot tell whose it is.
// The core's "vocora" is the one namespace that is a module's context.
void CatalogueTest::everyContextIsAClassOrAModule()
{
    QString declared;
    QSet<QString> faults;
    for (const Message& message :
         ReadCatalogue(Catalogues + QStringLiteral("/vocora_en.ts"), declared)) {
        const QString last = message.Context.section(QStringLiteral("::"), -1);
        const bool named = message.Context == QLatin1String("vocora") ||
                           (!last.isEmpty() && last.front().isUpper());
        if (!named || message.Context == QLatin1String("QObject")) faults << message.Context;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringList(faults.values()).join(QLatin1Char(' '))));
}

void CatalogueTest::movedTextsKeepTheirTranslations_data()
{
    everyMessageIsTranslatedWithItsMarkers_data();
}

// Against the catalogue before the change at hand: a text that had a
// finished translation there is finished now wherever it stands, and where
// it moved to another context, it took one of the translations it had.
void CatalogueTest::movedTextsKeepTheirTranslations()
{
    QFETCH(QString, language);
    const QString name = QStringLiteral("vocora_%1.ts").arg(language);
    const Previous previous = PreviousCatalogue(name);
    if (previous.Text.isEmpty()) QSKIP("no git history of the catalogue to compare with");
    QString declared;
    QHash<QString, QList<QStringList>> before;  // source -> its finished translations
    QSet<QPair<QString, QString>> placed;       // (context, source) that were there
    for (const Message& message : ReadCatalogueText(previous.Text, declared)) {
        placed.insert({message.Context, message.Source});
        if (message.Type.isEmpty()) before[message.Source].append(message.Forms);
    }
    QStringList faults;
    for (const Message& message : ReadCatalogue(Catalogues + QLatin1Char('/') + name, declared)) {
        if (!before.contains(message.Source)) continue;
        const QString where = message.Context + QStringLiteral(": ") + message.Source;
        if (!message.Type.isEmpty()) {
            faults << QStringLiteral("lost its translation: ") + where;
        } else if (!previous.Merge && !placed.contains({message.Context, message.Source}) &&
                   !before.value(message.Source).contains(message.Forms)) {
            faults << QStringLiteral("moved and translated anew as \"%1\": ")
                              .arg(message.Forms.join(QLatin1Char('|'))) +
                          where;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The tests only read files, so they run without a display.
QTEST_GUILESS_MAIN(CatalogueTest)
#include "catalogue_test.moc"
