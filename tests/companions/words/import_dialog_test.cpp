// What the import dialog's summary line says of a reading, and whether it
// offers the pairs: for each kind of file, one that cannot be read, one too
// large for the memory left and two languages that are the same.
#include "import_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <optional>

#include "allocation_limit.h"

using vocora::words::AllocationLimit;
using vocora::words::ImportDialog;

namespace {

// Two languages, the second entry without its English word.
const char* const TwoEntries =
    "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><identifiers>"
    "<identifier id=\"0\"><name>Deutsch</name></identifier>"
    "<identifier id=\"1\"><name>English</name></identifier></identifiers><entries>"
    "<entry id=\"0\"><translation id=\"0\"><text>Haus</text></translation>"
    "<translation id=\"1\"><text>house</text></translation></entry>"
    "<entry id=\"1\"><translation id=\"0\"><text>Baum</text></translation></entry>"
    "</entries></kvtml>";

}  // namespace

class ImportDialogTest : public QObject {
    Q_OBJECT
private slots:
    void summaryTellsWhatTheReadingGave_data();
    void summaryTellsWhatTheReadingGave();
};

// The values of a row are streamed in the order of the columns and must have their exact types: a
// bare char literal for a QString column would fail while the test runs, not when it is built.
void ImportDialogTest::summaryTellsWhatTheReadingGave_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // Above 0, no allocation larger than this is allowed while the file is read.
    QTest::addColumn<int>("memory");
    // At 0 or above, the second language chosen once the file is read.
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<bool>("importable");

    // Three lines give two pairs, as "Baum" has no second field; the count of one takes the
    // singular "line".
    QTest::newRow("separated_values_with_a_line_of_one_word")
        << QStringLiteral("words.csv") << QByteArray("Haus;house\nBaum\nKatze;cat\n") << 0 << -1
        << QStringLiteral(
               "2 pairs to import. Fields separated by semicolon. "
               "1 line without two words is left out.")
        << true;
    // The header line is neither a pair nor a line left out. Its separator has no word in the
    // summary and is shown as the character itself.
    QTest::newRow("separated_values_named_by_a_header_line")
        << QStringLiteral("words.csv") << QByteArray("#separator:|\nHaus|house\n") << 0 << -1
        << QStringLiteral("1 pair to import. Fields separated by |.") << true;
    QTest::newRow("flash_cards_say_nothing_of_a_separator")
        << QStringLiteral("cards.txt") << QByteArray("Haus\thouse\nBaum\ttree\n") << 0 << -1
        << QStringLiteral("2 pairs to import.") << true;
    QTest::newRow("vocabulary_file_with_an_entry_of_one_word")
        << QStringLiteral("words.kvtml") << QByteArray(TwoEntries) << 0 << -1
        << QStringLiteral("1 pair to import. 1 entry without both words is left out.") << true;
    // The file reads well here, but choosing index 0 as the second language must take the offer
    // away.
    QTest::newRow("vocabulary_file_with_one_language_chosen_twice")
        << QStringLiteral("words.kvtml") << QByteArray(TwoEntries) << 0 << 0
        << QStringLiteral("Choose two different languages.") << false;
    // The expected text stops after the line number, because the rest is the XML reader's own
    // wording.
    QTest::newRow("broken_vocabulary_file")
        << QStringLiteral("words.kvtml") << QByteArray("<kvtml><e><o>Haus</o>") << 0 << -1
        << QStringLiteral("This file cannot be read as a vocabulary file: Line 1: ") << false;
    // At least 2 MB, twice the 1 MB limit of the row; built here, before any limit is set.
    QByteArray large;
    while (large.size() < (2 << 20)) large += "Haus;house\n";
    QTest::newRow("file_too_large_for_the_memory_left")
        << QStringLiteral("large.csv") << large << (1 << 20) << -1
        << QStringLiteral(
               "This file cannot be read as a vocabulary file: "
               "it is too large for the memory left")
        << false;
}

void ImportDialogTest::summaryTellsWhatTheReadingGave()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, memory);
    QFETCH(int, second);
    QFETCH(QString, summary);
    QFETCH(bool, importable);
    // The count is static and runs on through the program, so only its growth during this row
    // tells anything.
    const std::size_t refusedBefore = AllocationLimit::Refused();
    std::optional<AllocationLimit> limit;
    if (memory > 0) limit.emplace(static_cast<std::size_t>(memory));
    // The limit is set before the dialog exists, so that it covers the reading from its start.
    ImportDialog dialog(name, bytes);
    QVERIFY(QTest::qWaitFor([&] { return !dialog.IsReading(); }, 20000));
    // Lifted before the checks, whose own strings must not be refused.
    limit.reset();
    // Shows that the summary came from a refused allocation and not from another failure.
    if (memory > 0) QVERIFY(AllocationLimit::Refused() > refusedBefore);
    if (second >= 0) {
        dialog.findChild<QComboBox*>(QStringLiteral("secondLanguageBox"))->setCurrentIndex(second);
        // A new choice of language may start another reading, so the old summary must not be
        // checked yet.
        QVERIFY(QTest::qWaitFor([&] { return !dialog.IsReading(); }, 20000));
    }
    const QString shown = dialog.findChild<QLabel*>(QStringLiteral("summaryLabel"))->text();
    QVERIFY2(shown.startsWith(summary), qPrintable(shown));
    QCOMPARE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled(),
             importable);
    QCOMPARE(dialog.Result().Pairs.empty(), !importable);
}

QTEST_MAIN(ImportDialogTest)
#include "import_dialog_test.moc"
