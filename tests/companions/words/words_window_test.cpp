#include "words_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "allocation_limit.h"
#include "desktop_fakes.h"
#include "desktop_services.h"
#include "import_dialog.h"
#include "own_folder_offer.h"
#include "pair_commands.h"
#include "spoken_events.h"
#include "temp_dir.h"
#include "word_files_dialog.h"

using namespace vocora::words;
using vocora::testing::RecordingStarter;
using vocora::testing::ScriptedMessages;
using vocora::testing::ScriptedPicker;

namespace {

std::string Bytes(const std::string& path)
{
    // Binary mode keeps CR LF and byte order marks as they are on disk. A file that cannot be
    // opened gives an empty string, so a test that expects an empty file has to check its
    // existence separately.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A folder with config.cfg and its two word files.
struct Folder {
    // The defaults make three pairs in plain ASCII with LF ends. Lists of different lengths can be
    // given to get rows with a word on one side only.
    explicit Folder(const std::string& a = "Haus\nBaum\nApfel\n",
                    const std::string& b = "house\ntree\napple\n")
    {
        A = Dir.Write("de.txt", a);
        B = Dir.Write("en.txt", b);
        // The names are relative, so they are looked up in the folder itself and still hold if the
        // folder is copied.
        Dir.Write("config.cfg", "Vocora\nWordFileA:  de.txt\nWordFileB:  en.txt\n");
    }
    QString Path() const { return QString::fromStdString(Dir.Path().string()); }

    vocora::testing::TempDir Dir;
    std::string A, B;
};

// Fills in the dialog for two word files; the other dialogs are accepted.
// Waits, as the user does, until the import dialog has read its file; its
// Import button stays disabled until then.
bool WaitUntilRead(QDialog& dialog)
{
    auto* import = qobject_cast<ImportDialog*>(&dialog);
    // Any other dialog needs no waiting and passes at once. For an import the wait runs the event
    // loop and gives up after 20 seconds, which callers turn into a cancelled dialog.
    return !import || QTest::qWaitFor([import] { return !import->IsReading(); }, 20000);
}

// Makes a function for RunDialog; its answer says whether the dialog is accepted. The names are
// captured by value because the function is called long after the arguments are gone.
std::function<bool(QDialog&)> NameFiles(const QString& a, const QString& b, bool utf8 = false)
{
    return [=](QDialog& dialog) {
        if (!WaitUntilRead(dialog)) return false;
        if (auto* files = qobject_cast<WordFilesDialog*>(&dialog)) {
            files->findChild<QLineEdit*>(QStringLiteral("nameAEdit"))->setText(a);
            files->findChild<QLineEdit*>(QStringLiteral("nameBEdit"))->setText(b);
            // The box is ticked only in a dialog that has one.
            if (auto* check = files->findChild<QCheckBox*>(QStringLiteral("utf8Check")))
                check->setChecked(utf8);
        }
        return true;
    };
}

// The own folder in a scratch home, and `readOnly` a folder that cannot be
// written (root writes anywhere, so the test says so).
vocora::own::Places PlacesFor(const vocora::testing::TempDir& home, const QString& readOnly,
                              const QString& demo = {})
{
    vocora::own::Places places;
    places.Own = home.Path() / "vocora";
    places.Demo = demo.toStdString();
    // A copy goes into the function below, which outlives this call and the reference it was
    // given.
    const std::filesystem::path locked = readOnly.toStdString();
    places.Writable = [locked](const std::filesystem::path& folder) {
        return !vocora::own::SameFolder(folder, locked);
    };
    return places;
}

// The window over a folder of word files, opened, with what it asks and
// starts recorded. Tests name the parts:
//     auto& [folder, prompts, starter, window] = fixture;
struct OpenWindow {
    explicit OpenWindow(const std::string& a = "Haus\nBaum\nApfel\n",
                        const std::string& b = "house\ntree\napple\n")
        : Files(a, b)
    {
        // The opening waits until the members are built, because it may already tell the user
        // something through Prompts. Such messages are in Told before the test body begins.
        Window.OpenFolder(Files.Path());
    }

    // The names in a structured binding are given in the order of declaration, so moving a member
    // here changes what "folder" or "window" means in the tests.
    Folder Files;
    ScriptedMessages Prompts;
    RecordingStarter Starter;
    // Declared last because it uses Prompts and Starter: it is built after them and destroyed
    // before them.
    WordsWindow Window{{.Desktop = {.Messages = Prompts, .Programs = Starter}}};
};

// Ends the process at the rename of one file, as a kill between the two
// renames of a save would.
class KilledAtRename final : public vocora::AtomicWriter {
public:
    explicit KilledAtRename(std::string target) : Target_(std::move(target)) {}

protected:
    bool Rename(const std::string& from, const std::string& to) override
    {
        // _Exit runs no destructors and no cleanup, so the folder stays just as a kill would leave
        // it. The parent process looks for exit code 7 to know that this point was reached. A
        // rename to another target goes ahead as usual.
        if (to == Target_) std::_Exit(7);
        return AtomicWriter::Rename(from, to);
    }

private:
    std::string Target_;
};

// Rows and columns count from 0; column 0 is list A and column 1 is list B. The edit role gives
// the word an editor would start with.
QString Cell(WordsWindow& window, int row, int column)
{
    PairModel& model = window.Editor().Model();
    return model.data(model.index(row, column), Qt::EditRole).toString();
}

}  // namespace

// Qt Test runs the private slots as tests in the order declared here, so a test method that is not
// listed does not run. A slot ending in _data fills the table for the slot of the same name, which
// is then run once for each row and reads its values with QFETCH. The column names and types in
// both must match.
class WordsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensTheFolderAndMarksUnpairedRows();
    void firstSizeFitsTheAvailableScreen_data();
    void firstSizeFitsTheAvailableScreen();
    void folderWithoutConfigSaysSo();
    void statusBarAgreesWithTheNoteOnAMissingOrUnreadableFile_data();
    void statusBarAgreesWithTheNoteOnAMissingOrUnreadableFile();
    void keyboardEditsUndoesAndRemoves();
    void undoShowsWhereTheChangeWas();
    void aListThatLostALineIsMendedInPlace();
    void saveTakesTheWordBeingTyped();
    void closingWithUnsavedChangesAsks_data();
    void closingWithUnsavedChangesAsks();
    void saveAndStartVocoraSavesStartsAndCloses();
    void importShowsAPreviewAndIsOneUndoStep();
    void cancelledImportChangesNothing();
    void sortWithoutMemoryIsToldAndTheOrderStays();
    void tooLargeForMemoryIsToldAndTheTableStays_data();
    void tooLargeForMemoryIsToldAndTheTableStays();
    void importPreviewFollowsTheChoices();
    void importOfAFolderSaysItCannotBeRead();
    void importLanguageRowShowsOnlyForVocabularyFiles_data();
    void importLanguageRowShowsOnlyForVocabularyFiles();
    void importPreviewOfAOneLanguageFile_data();
    void importPreviewOfAOneLanguageFile();
    void findMovesToTheWord();
    void everyNamedKeyWorksWithoutStandardKeys_data();
    void everyNamedKeyWorksWithoutStandardKeys();
    void importIsReadAsideAndCanBeCancelled();
    void saveKilledBetweenTheRenamesIsFinishedOnOpen();
    void twoWindowsOnOneFolderNeverPutTheFilesOutOfStep();
    void writeProtectedWordFileIsNamedAndKept();
    void saveOutcomeIsTheStatusBarsName();
    void readOnlyFolderOffersTheOwnFolderAtSave();
    void declinedOwnFolderWritesNothing();
    void installedDemoOffersTheOwnFolderAtOnce();
    void newWordFilesAreEmptyAndConfigNamesThemOnRequest_data();
    void newWordFilesAreEmptyAndConfigNamesThemOnRequest();
    void newWordFilesNeverReplaceAFile();
    void saveAsKeepsOrChangesTheForm_data();
    void saveAsKeepsOrChangesTheForm();
    void importWithNothingOpenAsksWhereFirst();
    void unsavedChangesSaveWithoutFilesAsksWhere_data();
    void unsavedChangesSaveWithoutFilesAsksWhere();
    void cancelledFileChoiceChangesNothing_data();
    void cancelledFileChoiceChangesNothing();
    void exportWritesTheShownPairs();
    void chosenWordFilesAreOpened();
    void newWordFilesGoToTheChosenFolder();
    void paintingMarkedRowHeadersKeepsTheHeapFlat();
    void aFolderThatWentAwayMakesNoOwnFolder();
    void aNewReadingOfTheImportStopsTheLast();
};

void WordsWindowTest::opensTheFolderAndMarksUnpairedRows()
{
    // Three words against one: the table is as long as the longer list, and rows 1 and 2, shown as
    // 2 and 3, lack their second word.
    OpenWindow fixture("eins\nzwei\ndrei\n", "one\n");
    auto& [folder, prompts, starter, window] = fixture;
    auto* note = window.findChild<QLabel*>(QStringLiteral("noteLabel"));
    QVERIFY(note);
    QVERIFY(!note->isHidden());
    QVERIFY(note->text().contains(QLatin1String("not in step")));
    auto* table = window.findChild<QTableView*>(QStringLiteral("pairTable"));
    QCOMPARE(table->model()->rowCount(), 3);
    // Header sections count from 0 and the numbers shown from 1, so section 2 reads "! 3"; the
    // mark tells that the row has no partner.
    QCOMPARE(table->model()->headerData(2, Qt::Vertical).toString(), QStringLiteral("! 3"));
    QCOMPARE(table->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("de.txt"));

    // Typing the missing words puts the lists in step, and the note goes.
    table->model()->setData(table->model()->index(1, 1), QStringLiteral("two"));
    table->model()->setData(table->model()->index(2, 1), QStringLiteral("three"));
    QVERIFY(note->isHidden());
}

void WordsWindowTest::firstSizeFitsTheAvailableScreen_data()
{
    QTest::addColumn<QSize>("asked");
    // False means only that the size afterwards is not compared; the window must fit the screen in
    // each row.
    QTest::addColumn<bool>("kept");

    // A default QSize is not valid, so the test leaves the window at the size it gives itself.
    QTest::newRow("own_first_size") << QSize() << false;
    QTest::newRow("wider_than_the_screen") << QSize(4000, 300) << false;
    QTest::newRow("taller_than_the_screen") << QSize(600, 3000) << false;
    QTest::newRow("smaller_than_the_screen_is_kept") << QSize(560, 380) << true;
}

// The window opens wholly inside the screen's available area, frame and all
// (words.exe opened 1284 pixels wide on a screen of 1280).
void WordsWindowTest::firstSizeFitsTheAvailableScreen()
{
    QFETCH(QSize, asked);
    QFETCH(bool, kept);
    OpenWindow fixture("eins\n", "one\n");
    auto& window = fixture.Window;
    if (asked.isValid()) window.resize(asked);
    // Taken just before the fitting, so that the last row can show that a size that already fits
    // is left alone.
    const QSize before = window.size();
    const QRect available = window.screen()->availableGeometry();
    // Called before show, as the first size has to be settled before the window appears.
    window.FitFirstSize();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The frame's geometry is compared only after the window is exposed, since the title bar and
    // borders are not known earlier. The frame has to lie inside in position as well as in size.
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                            .arg(window.frameGeometry().x())
                            .arg(window.frameGeometry().y())
                            .arg(window.frameGeometry().width())
                            .arg(window.frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    if (kept) QCOMPARE(window.size(), before);
}

void WordsWindowTest::folderWithoutConfigSaysSo()
{
    vocora::testing::TempDir empty;
    ScriptedMessages prompts;
    RecordingStarter starter;
    WordsWindow window({.Desktop = {.Messages = prompts, .Programs = starter}});
    window.OpenFolder(QString::fromStdString(empty.Path().string()));
    auto* note = window.findChild<QLabel*>(QStringLiteral("noteLabel"));
    QVERIFY(!note->isHidden());
    QVERIFY(note->text().contains(QLatin1String("no config.cfg")));
    QVERIFY(note->text().contains(QLatin1String("New Word Files")));
    // Save asks where the files go.
    QVERIFY(window.findChild<QAction*>(QStringLiteral("saveAction"))->isEnabled());
    // Adding a pair keeps the note: there is still nowhere to save it.
    window.AddPair();
    QVERIFY(!note->isHidden());

    // Two files picked by hand can be saved, but Vocora would not show them.
    Folder other;
    window.OpenFiles(QString::fromStdString(other.A), QString::fromStdString(other.B));
    // The note was about the missing config.cfg, and two files opened by hand now have a place to
    // be saved.
    QVERIFY(note->isHidden());
    QVERIFY(window.findChild<QAction*>(QStringLiteral("saveAction"))->isEnabled());
    // Starting Vocora needs files that its config.cfg names, and these were opened without one.
    QVERIFY(!window.findChild<QAction*>(QStringLiteral("saveAndStartAction"))->isEnabled());
}

void WordsWindowTest::statusBarAgreesWithTheNoteOnAMissingOrUnreadableFile_data()
{
    QTest::addColumn<QString>("folderOfA");
    QTest::addColumn<bool>("folderAtPath");
    QTest::addColumn<QString>("described");
    QTest::addColumn<QString>("noted");
    QTest::newRow("nothing_there_is_a_new_file")
        << QString() << false << QStringLiteral("a.txt (new file)") << QString();
    QTest::newRow("folder_there_cannot_be_read")
        << QString() << true << QStringLiteral("a.txt (cannot be read)")
        << QStringLiteral("a.txt is there but cannot be read");
    // The 300 letters are one folder name, and Linux allows 255 bytes in a name.
    QTest::newRow("path_longer_than_the_system_allows")
        << QString(300, QLatin1Char('x')) << false << QStringLiteral("a.txt (path too long)")
        << QStringLiteral("a.txt: the path is longer than the system allows");
    // Every folder's name is allowed, but not all of them together.
    QStringList deep(24, QString(200, QLatin1Char('y')));
    QTest::newRow("path_of_folders_longer_than_the_system_allows")
        << deep.join(QLatin1Char('/')) << false << QStringLiteral("a.txt (path too long)")
        << QStringLiteral("a.txt: the path is longer than the system allows");
}

void WordsWindowTest::statusBarAgreesWithTheNoteOnAMissingOrUnreadableFile()
{
    QFETCH(QString, folderOfA);
    QFETCH(bool, folderAtPath);
    QFETCH(QString, described);
    QFETCH(QString, noted);
    vocora::testing::TempDir dir;
    const std::string a = folderOfA.isEmpty() ? "a.txt" : folderOfA.toStdString() + "/a.txt";
    dir.Write("config.cfg", "Vocora\nWordFileA:  " + a + "\nWordFileB:  b.txt\n");
    dir.Write("b.txt", "one\n");
    // A folder with the name of the word file exists but cannot be read as one, which must be told
    // apart from a file that is not there yet.
    if (folderAtPath) std::filesystem::create_directory(dir.Path() / "a.txt");
    ScriptedMessages prompts;
    RecordingStarter starter;
    WordsWindow window({.Desktop = {.Messages = prompts, .Programs = starter}});
    window.OpenFolder(QString::fromStdString(dir.Path().string()));
    const QString status = window.findChild<QLabel*>(QStringLiteral("formatLabel"))->text();
    QVERIFY2(status.startsWith(described), qPrintable(status));
    auto* note = window.findChild<QLabel*>(QStringLiteral("noteLabel"));
    // A file that is not there is no error, so this row checks that the note speaks of nothing
    // that "cannot" be done.
    if (noted.isEmpty())
        QVERIFY2(!note->text().contains(QLatin1String("cannot")), qPrintable(note->text()));
    else
        QVERIFY2(note->text().contains(noted), qPrintable(note->text()));
    // A note of a save that the system could not even look up is none.
    const QString told = prompts.Told.join(QLatin1Char('\n'));
    QVERIFY2(!told.contains(QLatin1String("note that a save leaves")), qPrintable(told));
}

void WordsWindowTest::keyboardEditsUndoesAndRemoves()
{
    OpenWindow fixture;
    auto& [folder, prompts, starter, window] = fixture;
    window.show();
    // Key presses and shortcuts go to the active window, so the test waits for that before it
    // types.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* table = window.findChild<QTableView*>(QStringLiteral("pairTable"));
    table->setFocus();
    table->setCurrentIndex(table->model()->index(1, 0));

    // Enter edits the cell; Tab takes the word and moves to the next cell.
    QTest::keyClick(table, Qt::Key_Return);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QVERIFY(table->isAncestorOf(editor));
    // With the old word selected, the first key replaces it; otherwise "B" would be added to
    // "Baum".
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("B"));
    editor->insert(QStringLiteral("\u00E4ume"));
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(Cell(window, 1, 0), QStringLiteral("B\u00E4ume"));
    QCOMPARE(table->currentIndex(), table->model()->index(1, 1));
    // Tab may have opened an editor in the next cell. It has to be closed first, or Ctrl+Z would
    // undo typing inside that editor instead of the change in the table.
    if (auto* next = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        QTest::keyClick(next, Qt::Key_Escape);
    }
    QVERIFY(window.isWindowModified());

    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Cell(window, 1, 0), QStringLiteral("Baum"));
    // Undoing the one change brings the table back to what the files hold, so the window no longer
    // counts as modified.
    QVERIFY(!window.isWindowModified());
    QTest::keyClick(table, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Cell(window, 1, 0), QStringLiteral("B\u00E4ume"));

    // One cell is made both current and selected. Delete then takes out the whole pair Haus and
    // house, not just the word in that cell.
    table->selectionModel()->setCurrentIndex(table->model()->index(0, 1),
                                             QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(table->model()->rowCount(), 2);
    QCOMPARE(Cell(window, 0, 0), QStringLiteral("B\u00E4ume"));

    QTest::keyClick(table, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(Cell(window, 1, 0), QStringLiteral("B\u00E4ume"));

    QTest::keyClick(table, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Bytes(folder.A), std::string("Apfel\nB\xC3\xA4ume\n"));
    QCOMPARE(Bytes(folder.B), std::string("apple\ntree\n"));
    QVERIFY(!window.isWindowModified());
}

void WordsWindowTest::aListThatLostALineIsMendedInPlace()
{
    // Someone deleted "tree" from en.txt in a text editor: every later pair is off by one.
    OpenWindow fixture("Haus\nBaum\nApfel\n", "house\napple\n");
    auto& [folder, prompts, starter, window] = fixture;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* table = window.findChild<QTableView*>(QStringLiteral("pairTable"));
    table->setFocus();
    table->setCurrentIndex(table->model()->index(1, 1));
    // Inserts a cell in list B alone: "apple" moves from row 1 to row 2, next to "Apfel", while
    // list A stays where it is. Adding a whole pair would leave the lists just as far out of step.
    QTest::keyClick(table, Qt::Key_Insert, Qt::ControlModifier);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->setText(QStringLiteral("tree"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate takes the word on Return through a queued call.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(Cell(window, 1, 1), QStringLiteral("tree"));
    QCOMPARE(Cell(window, 2, 1), QStringLiteral("apple"));
    QCOMPARE(window.Editor().Model().UnpairedCount(), 0);
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("noteLabel"))->isHidden());
    QTest::keyClick(table, Qt::Key_S, Qt::ControlModifier);
    // The missing line is back in its old place, and the save went through without a question.
    QCOMPARE(Bytes(folder.B), std::string("house\ntree\napple\n"));
    QVERIFY(prompts.Asked.isEmpty());
}

void WordsWindowTest::undoShowsWhereTheChangeWas()
{
    OpenWindow fixture;
    auto& [folder, prompts, starter, window] = fixture;
    auto* table = window.findChild<QTableView*>(QStringLiteral("pairTable"));
    PairModel& model = window.Editor().Model();
    model.setData(model.index(2, 1), QStringLiteral("apples"));
    // The current cell is moved away first, so that the next check passes only if undo itself goes
    // back to row 2 of list B. The same is done before redo.
    table->setCurrentIndex(model.index(0, 0));
    window.Editor().Undo().undo();
    QCOMPARE(table->currentIndex(), model.index(2, 1));
    table->setCurrentIndex(model.index(0, 0));
    window.Editor().Undo().redo();
    QCOMPARE(table->currentIndex(), model.index(2, 1));
}

void WordsWindowTest::saveTakesTheWordBeingTyped()
{
    OpenWindow fixture;
    auto& [folder, prompts, starter, window] = fixture;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* table = window.findChild<QTableView*>(QStringLiteral("pairTable"));
    table->setCurrentIndex(table->model()->index(0, 1));
    QTest::keyClick(table, Qt::Key_Return);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->setText(QStringLiteral("home"));
    // The key goes to the cell's editor while it is still open, so "home" is not yet in the model.
    // A save that took only the model would write "house" and lose the word being typed.
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Bytes(folder.B), std::string("home\ntree\napple\n"));
    QVERIFY(!window.isWindowModified());
}

void WordsWindowTest::importPreviewFollowsTheChoices()
{
    // The folder of fixtures comes from the build as a string literal, which the compiler joins
    // with the file name.
    QFile fixture(QStringLiteral(VOCORA_WORDS_FIXTURES "/spreadsheet.csv"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    ImportDialog dialog(fixture.fileName(), fixture.readAll());
    auto* preview = dialog.findChild<QTableView*>(QStringLiteral("previewTable"));
    auto* summary = dialog.findChild<QLabel*>(QStringLiteral("summaryLabel"));
    auto* heading = dialog.findChild<QCheckBox*>(QStringLiteral("headingCheck"));
    auto* kind = dialog.findChild<QComboBox*>(QStringLiteral("kindBox"));
    // The constructor only starts the reading, so there are no rows to count before this wait.
    QVERIFY(WaitUntilRead(dialog));
    QCOMPARE(preview->model()->rowCount(), 6);
    QVERIFY(summary->text().contains(QLatin1String("semicolon")));

    // Ticking the box starts a new reading, so the test waits again. The first of the six rows
    // then counts as a heading, which leaves five pairs with "Haus" in front.
    heading->setChecked(true);
    QVERIFY(WaitUntilRead(dialog));
    QCOMPARE(preview->model()->rowCount(), 5);
    QCOMPARE(preview->model()->index(0, 0).data().toString(), QStringLiteral("Haus"));
    QCOMPARE(dialog.Result().Pairs.front().A, std::string("Haus"));

    // Read as flash cards the file has no tabs, so no pairs: nothing to import.
    kind->setCurrentIndex(kind->findData(static_cast<int>(ImportKind::FlashCards)));
    QVERIFY(WaitUntilRead(dialog));
    QCOMPARE(preview->model()->rowCount(), 0);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    // With no pairs there is nothing to take over, so the user can only cancel or choose another
    // kind.
    QVERIFY(!buttons->button(QDialogButtonBox::Ok)->isEnabled());
}

void WordsWindowTest::importOfAFolderSaysItCannotBeRead()
{
    OpenWindow fixture;
    auto& [folder, prompts, starter, window] = fixture;
    bool ran = false;
    // The assignment notes that a dialog was opened and at the same time is the answer, accepted.
    // An import that went on by mistake would therefore run to its end and be caught.
    prompts.RunDialog = [&](QDialog&) { return ran = true; };
    window.ImportFile(folder.Path());
    QVERIFY(!ran);
    // The failure is told once, before a dialog opens, and the three pairs stay as they were.
    QCOMPARE(prompts.Told.size(), 1);
    QCOMPARE(window.Editor().Model().Count(), 3);
}

void WordsWindowTest::importLanguageRowShowsOnlyForVocabularyFiles_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("shown");
    // The middle fields of separated values and flash cards name no languages, while a vocabulary
    // file can hold several to choose from.
    QTest::newRow("separated_values_hide_it") << QStringLiteral("spreadsheet.csv") << false;
    QTest::newRow("flash_cards_hide_it") << QStringLiteral("flashcards.txt") << false;
    QTest::newRow("vocabulary_file_shows_it") << QStringLiteral("three.kvtml") << true;
}

void WordsWindowTest::importLanguageRowShowsOnlyForVocabularyFiles()
{
    QFETCH(QString, fixture);
    QFETCH(bool, shown);
    QFile file(QStringLiteral(VOCORA_WORDS_FIXTURES "/") + fixture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    ImportDialog dialog(file.fileName(), file.readAll());
    QVERIFY(WaitUntilRead(dialog));
    // The whole row goes together: its label, both boxes and the word between them.
    QList<QWidget*> row;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == QLatin1String("Languages:") || label->text() == QLatin1String("and"))
            row << label;
    }
    // The two labels are found by their text, so a reworded label fails here rather than being
    // left out of the check.
    QCOMPARE(row.size(), 2);
    row << dialog.findChild<QComboBox*>(QStringLiteral("firstLanguageBox"))
        << dialog.findChild<QComboBox*>(QStringLiteral("secondLanguageBox"));
    for (QWidget* widget : row) {
        QVERIFY(widget);
        // The dialog is not shown in this test, so isVisible would be false for each widget.
        // isHidden tells whether the widget itself was hidden.
        QCOMPARE(!widget->isHidden(), shown);
    }
}

void WordsWindowTest::importPreviewOfAOneLanguageFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("summary");
    // Read here, where the table is filled, so that the row carries the bytes and the test needs
    // no file of its own.
    QFile oneLanguage(QStringLiteral(VOCORA_WORDS_FIXTURES "/one_language.kvtml"));
    QVERIFY(oneLanguage.open(QIODevice::ReadOnly));
    QTest::newRow("one_named_language") << QStringLiteral("capitals.kvtml") << oneLanguage.readAll()
                                        << QStringLiteral("This file has one language: English.");
    QTest::newRow("older_form_with_originals_only")
        << QStringLiteral("old.kvtml")
        << QByteArray(
               "<?xml version=\"1.0\"?><kvtml><e><o l=\"fr\">chat</o></e>"
               "<e><o l=\"fr\">chien</o></e></kvtml>")
        << QStringLiteral("This file has one language: fr.");
    QTest::newRow("no_language_at_all")
        << QStringLiteral("empty.kvtml") << QByteArray("<?xml version=\"1.0\"?><kvtml/>")
        << QStringLiteral("This file names no languages");
}

void WordsWindowTest::importPreviewOfAOneLanguageFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, summary);
    ImportDialog dialog(name, bytes);
    QVERIFY(WaitUntilRead(dialog));
    const QString shown = dialog.findChild<QLabel*>(QStringLiteral("summaryLabel"))->text();
    QVERIFY2(shown.startsWith(summary), qPrintable(shown));
    // A file with one language makes no pairs, so the summary gives the reason in place of a count
    // and Import stays disabled.
    QVERIFY(!shown.contains(QLatin1String("pairs to import")));
    QVERIFY(!dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
}

void WordsWindowTest::closingWithUnsavedChangesAsks_data()
{
    // The answer travels through the table as an int and is turned back into a SaveAnswer in the
    // test.
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QByteArray>("fileA");
    QTest::newRow("cancel_keeps_the_window_and_the_edit")
        << static_cast<int>(vocora::SaveAnswer::Cancel) << false
        << QByteArray("Haus\nBaum\nApfel\n");
    QTest::newRow("discard_closes_without_writing") << static_cast<int>(vocora::SaveAnswer::Discard)
                                                    << true << QByteArray("Haus\nBaum\nApfel\n");
    // The saved file has the umlaut as UTF-8, because a file with plain ASCII letters only counts
    // as UTF-8 when it is opened.
    QTest::newRow("save_writes_and_closes") << static_cast<int>(vocora::SaveAnswer::Save) << true
                                            << QByteArray("Häuser\nBaum\nApfel\n");
}

void WordsWindowTest::closingWithUnsavedChangesAsks()
{
    QFETCH(int, choice);
    QFETCH(bool, closes);
    QFETCH(QByteArray, fileA);
    OpenWindow fixture;
    auto& [folder, prompts, starter, window] = fixture;
    prompts.SaveChoice = static_cast<vocora::SaveAnswer>(choice);
    window.show();
    PairModel& model = window.Editor().Model();
    model.setData(model.index(0, 0), QStringLiteral("H\u00E4user"));
    // close returns false when the window refuses to go, which is what Cancel must lead to.
    QCOMPARE(window.close(), closes);
    QCOMPARE(prompts.Asked.size(), 1);
    QCOMPARE(QByteArray::fromStdString(Bytes(folder.A)), fileA);
    // Only a word of list A was changed, so list B's file holds the same words after each of the
    // three answers.
    QCOMPARE(QByteArray::fromStdString(Bytes(folder.B)), QByteArray("house\ntree\napple\n"));
}

void WordsWindowTest::saveAndStartVocoraSavesStartsAndCloses()
{
    OpenWindow fixture;
    auto& [folder, prompts, starter, window] = fixture;
    window.show();
    PairModel& model = window.Editor().Model();
    model.setData(model.index(2, 1), QStringLiteral("apples"));
    // The action writes the files first, then starts the program and closes. In any other order
    // Vocora could read the old words.
    window.findChild<QAction*>(QStringLiteral("saveAndStartAction"))->trigger();
    QCOMPARE(Bytes(folder.B), std::string("house\ntree\napples\n"));
    QCOMPARE(starter.Started,
             (QList<RecordingStarter::Start>{{QStringLiteral("vocora"), folder.Path()}}));
    QVERIFY(!window.isVisible());
    // The changes were saved before the window closed, so closing has no reason to ask about them.
    QVERIFY(prompts.Asked.isEmpty());
}

void WordsWindowTest::importShowsAPreviewAndIsOneUndoStep()
{
    OpenWindow fixture;
    auto& [folder, prompts, starter, window] = fixture;
    QStringList previewed;
    prompts.RunDialog = [&](QDialog& dialog) {
        auto* preview = dialog.findChild<QTableView*>(QStringLiteral("previewTable"));
        auto* second = dialog.findChild<QComboBox*>(QStringLiteral("secondLanguageBox"));
        if (!preview || !second || !WaitUntilRead(dialog)) return false;
        // Column 1 of the first row shows the second language, which makes a change of that
        // language visible in one cell.
        previewed << preview->model()->index(0, 1).data().toString();
        second->setCurrentIndex(2);  // French instead of German
        // The new language starts another reading; without this wait the preview could still show
        // "Katze".
        if (!WaitUntilRead(dialog)) return false;
        previewed << preview->model()->index(0, 1).data().toString();
        return true;
    };
    window.ImportFile(QStringLiteral(VOCORA_WORDS_FIXTURES "/three.kvtml"));
    QCOMPARE(previewed, QStringList({QStringLiteral("Katze"), QStringLiteral("chat")}));
    PairModel& model = window.Editor().Model();
    // The file brings two pairs, added after the three that were there. They arrive as one step,
    // so a single undo below goes from 5 back to 3.
    QCOMPARE(model.Count(), 5);
    QCOMPARE(Cell(window, 3, 0), QStringLiteral("cat"));
    QCOMPARE(Cell(window, 3, 1), QStringLiteral("chat"));
    QCOMPARE(Cell(window, 4, 1), QStringLiteral("gras"));
    window.Editor().Undo().undo();
    QCOMPARE(model.Count(), 3);
}

void WordsWindowTest::tooLargeForMemoryIsToldAndTheTableStays_data()
{
    QTest::addColumn<bool>("import");
    QTest::newRow("opening_the_folder") << false;
    QTest::newRow("importing_the_file") << true;
}

// With no allocation over 1 MB allowed, neither a 2 MB word file nor a 2 MB
// import can be held: the user is told, and the table and title stay.
void WordsWindowTest::tooLargeForMemoryIsToldAndTheTableStays()
{
    QFETCH(bool, import);
    OpenWindow fixture;
    auto& [folder, prompts, starter, window] = fixture;
    const QString title = window.windowTitle();
    bool ran = false;
    prompts.RunDialog = [&](QDialog&) { return ran = true; };
    const std::string big(2 << 20, 'x');
    // The text and the files are made before the limit starts, since they need more than it allows
    // themselves: 2,097,152 letters against 1,048,576 bytes.
    const Folder large(big + "\n", "house\n");
    {
        // The limit ends with this block, so the checks that follow have all the memory they need.
        const vocora::words::AllocationLimit limit(1 << 20);
        if (import)
            window.ImportFile(QString::fromStdString(large.A));
        else
            window.OpenFolder(large.Path());
    }
    // The import must give up while reading, before its dialog opens.
    QVERIFY(!ran);
    QCOMPARE(prompts.Told.size(), 1);
    QVERIFY(prompts.Told[0].contains(QLatin1String("too large")));
    QCOMPARE(window.Editor().Model().Count(), 3);
    QCOMPARE(Cell(window, 0, 0), QStringLiteral("Haus"));
    // The title is compared because a half-finished opening could already name the new folder
    // above the old table.
    QCOMPARE(window.windowTitle(), title);
}

// With no allocation over 1 MB allowed, the order of 200,000 pairs cannot
// be worked out: the user is told, and no row moves.
void WordsWindowTest::sortWithoutMemoryIsToldAndTheOrderStays()
{
    std::string a, b;
    // Counts down, so the table starts with w200000 and a finished sort is easy to see in the
    // first row.
    for (int i = 200000; i > 0; --i) {
        a += "w" + std::to_string(i) + "\n";
        b += "v" + std::to_string(i) + "\n";
    }
    const Folder folder(a, b);
    ScriptedMessages prompts;
    WordsWindow window({.Desktop = {.Messages = prompts}});
    window.OpenFolder(folder.Path());
    auto* sort = window.findChild<QAction*>(QStringLiteral("sortAAction"));
    {
        const vocora::words::AllocationLimit limit(1 << 20);
        sort->trigger();
    }
    QCOMPARE(prompts.Told.size(), 1);
    QVERIFY(prompts.Told[0].contains(QLatin1String("not enough memory")));
    QCOMPARE(Cell(window, 0, 0), QStringLiteral("w200000"));
    // A sort that failed must not leave a step behind, or undo would seem to do something while no
    // row moves.
    QCOMPARE(window.Editor().Undo().count(), 0);

    // With the memory there, the same sort is done.
    sort->trigger();
    QCOMPARE(Cell(window, 0, 0), QStringLiteral("w1"));
    // Each pair has the same number on both sides, so v1 next to w1 shows that list B moved along
    // with list A.
    QCOMPARE(Cell(window, 0, 1), QStringLiteral("v1"));
    QCOMPARE(window.Editor().Undo().count(), 1);
}

void WordsWindowTest::cancelledImportChangesNothing()
{
    OpenWindow fixture;
    auto& [folder, prompts, starter, window] = fixture;
    prompts.RunDialog = [](QDialog& dialog) {
        // The choice to replace the table is made and the dialog then cancelled. If the choice
        // took effect at once, the three pairs would be gone.
        auto* replace = dialog.findChild<QRadioButton*>(QStringLiteral("replaceRadio"));
        if (replace) replace->setChecked(true);
        return false;
    };
    window.ImportFile(QStringLiteral(VOCORA_WORDS_FIXTURES "/spreadsheet.csv"));
    QCOMPARE(window.Editor().Model().Count(), 3);
    QCOMPARE(window.Editor().Undo().count(), 0);
}

void WordsWindowTest::findMovesToTheWord()
{
    OpenWindow fixture;
    auto& [folder, prompts, starter, window] = fixture;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    auto* find = window.findChild<QLineEdit*>(QStringLiteral("findEdit"));
    QCOMPARE(QApplication::focusWidget(), find);
    // Capital letters must find "apple" in row 2 of list B. "Apfel" in the same row does not
    // contain "app", so the column is checked as well.
    QTest::keyClicks(find, QStringLiteral("APP"));
    QTest::keyClick(find, Qt::Key_Return);
    auto* table = window.findChild<QTableView*>(QStringLiteral("pairTable"));
    QCOMPARE(table->currentIndex(), table->model()->index(2, 1));
    find->setText(QStringLiteral("nowhere"));
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("findStatus"))->text(),
             QStringLiteral("Not found"));
    // Escape gives the keyboard back to the table, so the user can go on editing the word that was
    // found.
    QTest::keyClick(find, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), table);
}

void WordsWindowTest::everyNamedKeyWorksWithoutStandardKeys_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("key");
    // The menu shows this key beside the command; false for a second key.
    QTest::addColumn<bool>("shown");
    // "sorted": a step to undo first; "undone": a step to redo.
    QTest::addColumn<QString>("before");
    // Most commands need no step before them and show their key in the menu, so these two values
    // have defaults.
    auto row = [](const char* name, const char* action, const QKeySequence& key, bool shown = true,
                  const char* before = "") {
        QTest::newRow(name) << QString::fromLatin1(action) << key << shown
                            << QString::fromLatin1(before);
    };
    const auto ctrl = Qt::CTRL, shift = Qt::SHIFT;
    row("new_word_files_ctrl_shift_n", "newFilesAction", QKeySequence(ctrl | shift | Qt::Key_N));
    row("open_folder_ctrl_o", "openFolderAction", QKeySequence(ctrl | Qt::Key_O));
    row("save_ctrl_s", "saveAction", QKeySequence(ctrl | Qt::Key_S));
    row("save_as_ctrl_shift_s", "saveAsAction", QKeySequence(ctrl | shift | Qt::Key_S));
    row("save_and_start_ctrl_r", "saveAndStartAction", QKeySequence(ctrl | Qt::Key_R));
    row("import_ctrl_i", "importAction", QKeySequence(ctrl | Qt::Key_I));
    row("export_ctrl_e", "exportAction", QKeySequence(ctrl | Qt::Key_E));
    row("quit_ctrl_q", "quitAction", QKeySequence(ctrl | Qt::Key_Q));
    row("undo_ctrl_z", "undoAction", QKeySequence(ctrl | Qt::Key_Z), true, "sorted");
    row("redo_ctrl_y", "redoAction", QKeySequence(ctrl | Qt::Key_Y), true, "undone");
    // Redo has two keys. This one must work too, but the menu shows Ctrl+Y.
    row("redo_ctrl_shift_z", "redoAction", QKeySequence(ctrl | shift | Qt::Key_Z), false, "undone");
    row("add_pair_insert", "addAction", QKeySequence(Qt::Key_Insert));
    row("add_pair_ctrl_n", "addAction", QKeySequence(ctrl | Qt::Key_N), false);
    row("remove_pairs_delete", "removeAction", QKeySequence(Qt::Key_Delete));
    row("move_up_ctrl_up", "moveUpAction", QKeySequence(ctrl | Qt::Key_Up));
    row("move_down_ctrl_down", "moveDownAction", QKeySequence(ctrl | Qt::Key_Down));
    row("insert_word_ctrl_insert", "insertWordAction", QKeySequence(ctrl | Qt::Key_Insert));
    row("remove_word_ctrl_delete", "removeWordAction", QKeySequence(ctrl | Qt::Key_Delete));
    row("find_ctrl_f", "findAction", QKeySequence(ctrl | Qt::Key_F));
    row("find_next_f3", "findNextAction", QKeySequence(Qt::Key_F3));
    row("find_previous_shift_f3", "findPreviousAction", QKeySequence(shift | Qt::Key_F3));
}

void WordsWindowTest::everyNamedKeyWorksWithoutStandardKeys()
{
    QFETCH(QString, action);
    QFETCH(QKeySequence, key);
    QFETCH(bool, shown);
    QFETCH(QString, before);
    // This platform, like Windows and an X11 desktop without a GNOME or KDE
    // theme, has no standard keys for these two commands.
    QVERIFY(QKeySequence::keyBindings(QKeySequence::SaveAs).isEmpty());
    QVERIFY(QKeySequence::keyBindings(QKeySequence::Quit).isEmpty());

    Folder folder;
    ScriptedMessages prompts;
    RecordingStarter starter;
    ScriptedPicker picker;
    WordsWindow window({.Desktop = {.Messages = prompts, .Programs = starter, .Picker = picker}});
    window.OpenFolder(folder.Path());
    // Sorting makes one step that can be undone. For "undone" the next line takes it back, because
    // redo is disabled, and its key dead, until something has been undone.
    if (!before.isEmpty()) window.findChild<QAction*>(QStringLiteral("sortAAction"))->trigger();
    if (before == QLatin1String("undone")) window.Editor().Undo().undo();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* table = window.findChild<QTableView*>(QStringLiteral("pairTable"));
    table->setFocus();
    // The middle one of three rows, so that moving up, moving down and removing each have
    // something to act on.
    table->setCurrentIndex(table->model()->index(1, 0));

    auto* command = window.findChild<QAction*>(action);
    QVERIFY(command);
    QVERIFY(command->shortcuts().contains(key));
    if (shown) QCOMPARE(command->shortcut(), key);
    // The spy starts after the preparations, so the sort and the undo above are not counted.
    QSignalSpy triggered(command, &QAction::triggered);
    QTest::keySequence(table, key);
    // Qt triggers neither command when two of them share a key in the same place, so a count of 0
    // also points to a clash of shortcuts.
    QCOMPARE(triggered.count(), 1);
}

void WordsWindowTest::importIsReadAsideAndCanBeCancelled()
{
    QByteArray csv;
    for (int i = 0; i < 100000; ++i)
        csv += "word" + QByteArray::number(i) + ";Wort" + QByteArray::number(i) + "\n";
    {
        ImportDialog dialog(QStringLiteral("big.csv"), csv);
        auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        // The window answers while the file is read.
        QVERIFY(dialog.IsReading());
        QVERIFY(!ok->isEnabled());
        // The wait runs the event loop, and the result appears in the dialog while it runs.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.IsReading(), 20000);
        QCOMPARE(dialog.Result().Pairs.size(), std::size_t{100000});
        QVERIFY(ok->isEnabled());
        auto* preview = dialog.findChild<QTableView*>(QStringLiteral("previewTable"));
        QCOMPARE(preview->model()->rowCount(), 100000);
    }

    // Cancel while reading closes the dialog at once and imports nothing.
    OpenWindow fixture;
    auto& [folder, prompts, starter, window] = fixture;
    const std::string path = folder.Dir.Write("big.csv", csv.toStdString());
    bool wasReading = false;
    prompts.RunDialog = [&](QDialog& dialog) {
        // The cast holds because word files are already open, so the import dialog is the one that
        // comes up here.
        wasReading = static_cast<ImportDialog&>(dialog).IsReading();
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        // Passes on the dialog's own result: Cancel must have rejected it although the reading was
        // not finished.
        return dialog.result() == QDialog::Accepted;
    };
    window.ImportFile(QString::fromStdString(path));
    QVERIFY(wasReading);
    QCOMPARE(window.Editor().Model().Count(), 3);
    // A stopped reading may go on for a moment after its dialog is gone. The count has to come
    // back to 0, which shows that it does end and does not run on into later tests.
    QTRY_COMPARE_WITH_TIMEOUT(ImportDialog::ReadingsUnderway(), 0, 20000);
}

void WordsWindowTest::saveKilledBetweenTheRenamesIsFinishedOnOpen()
{
    Folder files;
    // The save runs in a child process, because ending it in the middle would otherwise end the
    // test program too.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // List B is the second to be renamed, so the process ends when list A already has its new
        // content and list B still has the old one.
        KilledAtRename writer(files.B);
        const std::vector<vocora::FileToWrite> both{
            {vocora::FilePath(files.A), "Hund\nKatze\n", std::nullopt},
            {vocora::FilePath(files.B), "dog\ncat\n", std::nullopt}};
        (void)writer.WriteFiles(both);
        // Reached only if the rename of list B did not happen; the exit code 0 then fails the
        // check for 7 below. Leaving through _Exit keeps the child from running the rest of the
        // tests.
        std::_Exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QCOMPARE(WEXITSTATUS(status), 7);
    // As the kill left them: the pairs are crossed.
    QCOMPARE(Bytes(files.A), std::string("Hund\nKatze\n"));
    QCOMPARE(Bytes(files.B), std::string("house\ntree\napple\n"));

    ScriptedMessages prompts;
    WordsWindow window({.Desktop = {.Messages = prompts}});
    // Opening the folder finds what the broken save left behind and carries it to its end before
    // the words are read.
    window.OpenFolder(files.Path());
    // The words of list B were never in place before this, so they can come only from what the
    // save had written beforehand.
    QCOMPARE(Bytes(files.B), std::string("dog\ncat\n"));
    QCOMPARE(window.Editor().Model().rowCount(), 2);
    QCOMPARE(Cell(window, 1, 0), QStringLiteral("Katze"));
    QCOMPARE(Cell(window, 1, 1), QStringLiteral("cat"));
    QCOMPARE(prompts.Told.size(), 1);
    QVERIFY(prompts.Told[0].contains(QLatin1String("finished")));
    QVERIFY(prompts.Told[0].contains(QString::fromStdString(files.B)));
    // Nothing is left beside the files but config.cfg.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(files.Dir.Path()))
        ++entries;
    // Both word files and config.cfg; a temporary file or a note left behind would raise the
    // count.
    QCOMPARE(entries, 3);

    // The next open has nothing to finish and says nothing.
    window.OpenFolder(files.Path());
    QCOMPARE(prompts.Told.size(), 1);
}

// Ctrl+S in the window, made active first as the user's click would.
void PressSave(WordsWindow& window)
{
    window.activateWindow();
    // QVERIFY returns from this helper only. If it fails, the test is marked as failed but the
    // caller goes on without the key press.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.findChild<QTableView*>(QStringLiteral("pairTable")), Qt::Key_S,
                    Qt::ControlModifier);
}

void WordsWindowTest::twoWindowsOnOneFolderNeverPutTheFilesOutOfStep()
{
    Folder files;
    ScriptedMessages firstPrompts, secondPrompts;
    WordsWindow first({.Desktop = {.Messages = firstPrompts}});
    WordsWindow second({.Desktop = {.Messages = secondPrompts}});
    first.OpenFolder(files.Path());
    second.OpenFolder(files.Path());
    first.show();
    second.show();
    QVERIFY(firstPrompts.Told.isEmpty());
    // Only the window that comes second is told, as the first found nobody else in the folder.
    QCOMPARE(secondPrompts.Told.size(), 1);
    QVERIFY(secondPrompts.Told[0].contains(QLatin1String("open in another words.exe")));

    // The first removes pair 1 and saves.
    first.Editor().Undo().push(new RemovePairsCommand(first.Editor().Model(), {0}));
    PressSave(first);
    QCOMPARE(Bytes(files.A), std::string("Baum\nApfel\n"));
    QCOMPARE(Bytes(files.B), std::string("tree\napple\n"));

    // The second, opened before, changes a word of list A and saves.
    QVERIFY(second.Editor().Model().setData(second.Editor().Model().index(2, 0),
                                            QStringLiteral("Birne")));
    // No refuses to read the files again. Only list A was changed here, so a save without the
    // question would put Haus, Baum and Birne beside tree and apple, and every pair would be
    // wrong.
    secondPrompts.Yes = false;
    PressSave(second);
    QCOMPARE(Bytes(files.A), std::string("Baum\nApfel\n"));
    QCOMPARE(Bytes(files.B), std::string("tree\napple\n"));
    QCOMPARE(secondPrompts.Asked.size(), 1);
    QVERIFY(secondPrompts.Asked[0].contains(QLatin1String("en.txt was changed")));
    QVERIFY(secondPrompts.Asked[0].contains(QLatin1String("Open both files again")));
    // Refusing costs nothing: the edit stays in the table and still counts as unsaved.
    QVERIFY(second.isWindowModified());
    QCOMPARE(Cell(second, 2, 0), QStringLiteral("Birne"));

    // Yes reads both files again.
    secondPrompts.Yes = true;
    PressSave(second);
    QVERIFY(!second.isWindowModified());
    QCOMPARE(secondPrompts.Told.size(), 1);  // not told again of the other window
    // Two pairs are left, as the first window saved them, and the edit to Birne is gone with the
    // old table. That is the price of reading again, which is why it is asked.
    QCOMPARE(second.Editor().Model().rowCount(), 2);
    QCOMPARE(Cell(second, 0, 0), QStringLiteral("Baum"));

    // Now the second saves, and the first, with nothing changed in it, is
    // told the file changed on disk rather than that there is nothing to save.
    QVERIFY(second.Editor().Model().setData(second.Editor().Model().index(1, 0),
                                            QStringLiteral("Birne")));
    PressSave(second);
    QCOMPARE(Bytes(files.A), std::string("Baum\nBirne\n"));
    firstPrompts.Yes = true;
    // This window has no changes of its own, yet it has to look at the disk before it can say that
    // there is nothing to save.
    PressSave(first);
    QCOMPARE(firstPrompts.Asked.size(), 1);
    QVERIFY(firstPrompts.Asked[0].contains(QLatin1String("de.txt was changed on disk")));
    QVERIFY(!first.statusBar()->currentMessage().contains(QLatin1String("Nothing to save")));
    // The answer Yes brought in the word that the second window had saved.
    QCOMPARE(Cell(first, 1, 0), QStringLiteral("Birne"));
}

// A screen reader reads the status bar by its accessible name; it follows
// the message, and goes with it. Each outcome is said aloud too, since the
// keyboard stays in the table.
void WordsWindowTest::saveOutcomeIsTheStatusBarsName()
{
    OpenWindow fixture;
    auto& window = fixture.Window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Starts listening only after the window is up, so what is said while it opens does not get
    // into the list.
    vocora::testing::SpokenEvents spoken;
    QVERIFY(window.Editor().Model().setData(window.Editor().Model().index(0, 1),
                                            QStringLiteral("home")));
    PressSave(window);
    QCOMPARE(window.statusBar()->accessibleName(), QStringLiteral("Saved both files."));
    PressSave(window);
    QCOMPARE(window.statusBar()->accessibleName(),
             QStringLiteral("Nothing to save: both files hold these words."));
    // Both outcomes are in the list, in their order; the second save may not go unsaid because it
    // wrote nothing.
    QCOMPARE(spoken.Announced(),
             (QStringList{"Saved both files.", "Nothing to save: both files hold these words."}));
    window.statusBar()->clearMessage();
    QCOMPARE(window.statusBar()->accessibleName(), QString());
}

void WordsWindowTest::writeProtectedWordFileIsNamedAndKept()
{
    OpenWindow fixture;
    auto& [folder, prompts, starter, window] = fixture;
    // Only the file is write-protected, not its folder. A rename can replace such a file as long
    // as the folder is writable, so the save has to look at the file's own permissions to respect
    // them.
    std::filesystem::permissions(folder.B, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    PairModel& model = window.Editor().Model();
    model.setData(model.index(0, 1), QStringLiteral("home"));
    // Calls the editor's own Save with messages tied to the window, and the result must be false
    // so that a caller does not go on as if the words were on disk.
    QVERIFY(!window.Editor().Save(vocora::WindowMessages(prompts, &window, QString())));
    QCOMPARE(prompts.Told.size(), 1);
    // The message has to name the file with its full path, so the user knows which of the two to
    // unlock.
    QVERIFY2(prompts.Told[0].contains(QString::fromStdString(folder.B) +
                                      QLatin1String(": is write-protected")),
             qPrintable(prompts.Told[0]));
    QCOMPARE(Bytes(folder.B), std::string("house\ntree\napple\n"));
}

// Needs only the class, which is declared in full above, so test methods may still be defined
// after it.
QTEST_MAIN(WordsWindowTest)
void WordsWindowTest::readOnlyFolderOffersTheOwnFolderAtSave()
{
    Folder folder;
    vocora::testing::TempDir home;
    const std::filesystem::path own = home.Path() / "vocora";
    // The user's own en.txt is there already with other words.
    std::filesystem::create_directories(own);
    // Takes the name en.txt in the own folder, so the copy of list B has to give way to another
    // name.
    std::ofstream(own / "en.txt") << "mine\n";
    ScriptedMessages prompts;
    // Agrees to the offer that the save is going to make.
    prompts.Yes = true;
    RecordingStarter starter;
    // PlacesFor puts the own folder into the scratch home and reports the opened folder as not
    // writable, so no real home is touched.
    WordsWindow window({.Desktop = {.Messages = prompts, .Programs = starter},
                        .Places = PlacesFor(home, folder.Path())});
    window.OpenFolder(folder.Path());
    PairModel& model = window.Editor().Model();
    model.setData(model.index(0, 0), QStringLiteral("H\u00E4user"));
    model.setData(model.index(0, 1), QStringLiteral("houses"));

    // One call does all of it: it finds the folder read-only, asks, makes the copies, writes the
    // edits into them and goes on in the own folder.
    QVERIFY(window.Save());
    QCOMPARE(prompts.Asked.size(), 1);
    QVERIFY(prompts.Asked[0].contains(QString::fromStdString(own.string())));
    QVERIFY(prompts.Told.isEmpty());
    // The read-only folder is as it was; the edits went to the copies.
    QCOMPARE(Bytes(folder.A), std::string("Haus\nBaum\nApfel\n"));
    QCOMPARE(Bytes(folder.B), std::string("house\ntree\napple\n"));
    QCOMPARE(Bytes((own / "de.txt").string()), std::string("H\u00E4user\nBaum\nApfel\n"));
    QCOMPARE(Bytes((own / "en.txt").string()), std::string("mine\n"));
    // The name is taken, so the copy becomes "en 2.txt" and the user's own words stay as they are.
    // The new config.cfg must name this file and not en.txt, or Vocora would show "mine" beside
    // the German words.
    QCOMPARE(Bytes((own / "en 2.txt").string()), std::string("houses\ntree\napple\n"));
    QCOMPARE(Bytes((own / "config.cfg").string()),
             std::string("Vocora\nWordFileA:  de.txt\nWordFileB:  en 2.txt\nRight sound:\n"
                         "Wrong sound:\nStartup file:   \n"));
    // From here on the editor works in the own folder, so the next save goes there without a
    // question.
    QCOMPARE(window.Editor().Folder(), QString::fromStdString(own.string()));
    QVERIFY(!window.isWindowModified());
    // Vocora started from here shows these files.
    window.SaveAndStartVocora();
    QCOMPARE(starter.Started,
             (QList<RecordingStarter::Start>{
                 {QStringLiteral("vocora"), QString::fromStdString(own.string())}}));
}

void WordsWindowTest::declinedOwnFolderWritesNothing()
{
    Folder folder;
    vocora::testing::TempDir home;
    ScriptedMessages prompts;
    prompts.Answers = {false};
    RecordingStarter starter;
    WordsWindow window({.Desktop = {.Messages = prompts, .Programs = starter},
                        .Places = PlacesFor(home, folder.Path())});
    window.OpenFolder(folder.Path());
    PairModel& model = window.Editor().Model();
    model.setData(model.index(0, 0), QStringLiteral("H\u00E4user"));
    QVERIFY(!window.Save());
    // The refusal is told too, since the user pressed Save and could otherwise believe that the
    // words are on disk.
    QCOMPARE(prompts.Told, QStringList{QStringLiteral("Nothing was saved.")});
    // Not even an empty folder may be made before the user has agreed.
    QVERIFY(!std::filesystem::exists(home.Path() / "vocora"));
    QCOMPARE(Bytes(folder.A), std::string("Haus\nBaum\nApfel\n"));
    QCOMPARE(window.Editor().Folder(), folder.Path());
    // The edit is still there, so the user can try another way to save it.
    QVERIFY(window.Editor().IsModified());
}

void WordsWindowTest::installedDemoOffersTheOwnFolderAtOnce()
{
    Folder demo;
    vocora::testing::TempDir home;
    const std::filesystem::path own = home.Path() / "vocora";
    ScriptedMessages prompts;
    prompts.Yes = true;
    RecordingStarter starter;
    // The demo is installed read-only; a writable one is offered all the same.
    WordsWindow window({.Desktop = {.Messages = prompts, .Programs = starter},
                        .Places = PlacesFor(home, {}, demo.Path())});
    window.OpenFolder(demo.Path());
    // The offer is a call of its own after the opening, and it comes before anything was changed
    // or saved.
    window.OfferOwnFolderForDemo();
    QCOMPARE(prompts.Asked.size(), 1);
    QVERIFY(prompts.Asked[0].contains(QLatin1String("demo")));
    QCOMPARE(window.Editor().Folder(), QString::fromStdString(own.string()));
    // The own folder has a config.cfg that names the copies, which is what makes Save and Start
    // possible below.
    QVERIFY(window.Editor().FilesFromConfig());
    QCOMPARE(Bytes((own / "de.txt").string()), Bytes(demo.A));

    PairModel& model = window.Editor().Model();
    model.setData(model.index(1, 0), QStringLiteral("Turm"));
    window.SaveAndStartVocora();
    // The edit went into the copy, while the demo's file below keeps its words.
    QCOMPARE(Bytes((own / "de.txt").string()), std::string("Haus\nTurm\nApfel\n"));
    QCOMPARE(Bytes(demo.A), std::string("Haus\nBaum\nApfel\n"));
    QCOMPARE(starter.Started,
             (QList<RecordingStarter::Start>{
                 {QStringLiteral("vocora"), QString::fromStdString(own.string())}}));
    // Still the one question from the beginning: saving in the own folder does not raise the offer
    // again.
    QCOMPARE(prompts.Asked.size(), 1);
}

void WordsWindowTest::newWordFilesAreEmptyAndConfigNamesThemOnRequest_data()
{
    QTest::addColumn<QByteArray>("config");  // "-": none
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QByteArray>("expected");  // "-": none
    QTest::addColumn<QString>("question");
    // A config.cfg as a user may have it, with its own heading, uneven spaces, CR LF ends and a
    // line of another kind at the end. Only the two file names may change; everything else has to
    // come back byte for byte.
    const QByteArray other =
        "My words\r\nWordFileA = old-a.txt\r\nWordFileB = old-b.txt\r\n"
        "RightSound= yes.wav\r\nWrongSound= no.wav\r\nStartupFile   = \r\nkeep\r\n";
    QTest::newRow("names_other_files_yes")
        << other << true
        << QByteArray(
               "My words\r\nWordFileA = es.txt\r\nWordFileB = en.txt\r\n"
               "RightSound= yes.wav\r\nWrongSound= no.wav\r\nStartupFile   = \r\nkeep\r\n")
        << QStringLiteral("Should config.cfg name es.txt and en.txt");
    QTest::newRow("names_other_files_no")
        << other << false << other << QStringLiteral("Should config.cfg name es.txt and en.txt");
    // Without a config.cfg a new one is written in full, with the sound and startup lines left
    // without a value.
    QTest::newRow("no_config_yes")
        << QByteArray("-") << true
        << QByteArray(
               "Vocora settings\nWord file A:es.txt\nWord file B:en.txt\nRight sound:\n"
               "Wrong sound:\nStartup file:   \n")
        << QStringLiteral("Should a new config.cfg name es.txt and en.txt");
    QTest::newRow("no_config_no") << QByteArray("-") << false << QByteArray("-")
                                  << QStringLiteral(
                                         "Should a new config.cfg name es.txt and en.txt");
}

void WordsWindowTest::newWordFilesAreEmptyAndConfigNamesThemOnRequest()
{
    QFETCH(QByteArray, config);
    QFETCH(bool, yes);
    QFETCH(QByteArray, expected);
    QFETCH(QString, question);
    vocora::testing::TempDir dir;
    // The marker "-" leaves the folder without a config.cfg.
    if (config != "-") dir.Write("config.cfg", config.toStdString());
    ScriptedMessages prompts;
    prompts.Answers = {yes};
    prompts.RunDialog = NameFiles(QStringLiteral("es.txt"), QStringLiteral("en.txt"));
    RecordingStarter starter;
    WordsWindow window({.Desktop = {.Messages = prompts, .Programs = starter}});
    window.OpenFolder(QString::fromStdString(dir.Path().string()));
    window.findChild<QAction*>(QStringLiteral("newFilesAction"))->trigger();

    for (const char* name : {"es.txt", "en.txt"}) {
        QVERIFY(std::filesystem::exists(dir.Path() / name));
        // The new files are made at once but hold nothing until the first save, not even a line
        // end or a byte order mark.
        QCOMPARE(std::filesystem::file_size(dir.Path() / name), std::uintmax_t{0});
    }
    QCOMPARE(window.Editor().Model().Count(), 0);
    QCOMPARE(prompts.Asked.size(), 1);
    // The question names the file it means, not just "it".
    QVERIFY2(prompts.Asked[0].contains(question), qPrintable(prompts.Asked[0]));
    const std::filesystem::path cfg = dir.Path() / "config.cfg";
    if (expected == "-")
        QVERIFY(!std::filesystem::exists(cfg));
    else
        QCOMPARE(QByteArray::fromStdString(Bytes(cfg.string())), expected);
    // With No the files are open all the same, but Vocora would not show them, so they do not
    // count as named by config.cfg and Save and Start stays disabled.
    QCOMPARE(window.Editor().FilesFromConfig(), yes);
    QCOMPARE(window.findChild<QAction*>(QStringLiteral("saveAndStartAction"))->isEnabled(), yes);

    // Words typed in go into the new files, UTF-8 with LF line ends.
    window.AddPair();
    PairModel& model = window.Editor().Model();
    model.setData(model.index(0, 0), QStringLiteral("espa\u00F1ol"));
    model.setData(model.index(0, 1), QStringLiteral("Spanish"));
    QVERIFY(window.Save());
    QCOMPARE(Bytes((dir.Path() / "es.txt").string()), std::string("espa\u00F1ol\n"));
    QCOMPARE(Bytes((dir.Path() / "en.txt").string()), std::string("Spanish\n"));
}

void WordsWindowTest::newWordFilesNeverReplaceAFile()
{
    Folder folder;
    ScriptedMessages prompts;
    // The first name is free and the second is taken, so the refusal has to come from the second
    // one.
    prompts.RunDialog = NameFiles(QStringLiteral("new.txt"), QStringLiteral("en.txt"));
    RecordingStarter starter;
    WordsWindow window({.Desktop = {.Messages = prompts, .Programs = starter}});
    window.OpenFolder(folder.Path());
    QVERIFY(!window.NewWordFiles());
    QCOMPARE(prompts.Told.size(), 1);
    QVERIFY(prompts.Told[0].contains(QLatin1String("is there already")));
    QCOMPARE(Bytes(folder.B), std::string("house\ntree\napple\n"));
    // Both names must be checked before either file is made. Otherwise the refusal would leave an
    // empty new.txt behind.
    QVERIFY(!std::filesystem::exists(folder.Dir.Path() / "new.txt"));
    // The table still shows the three pairs of the folder that was open.
    QCOMPARE(window.Editor().Model().Count(), 3);
}

void WordsWindowTest::saveAsKeepsOrChangesTheForm_data()
{
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QByteArray>("newA");
    QTest::addColumn<QByteArray>("newB");
    QTest::newRow("each_keeps_its_form") << false << QByteArray("H\xE4user\r\nB\xE4ume\r\n")
                                         << QByteArray("\xEF\xBB\xBFhouses\ntrees\n");
    // As UTF-8 the umlaut E4 becomes C3 A4, but the CR LF ends stay. List B is UTF-8 already and
    // keeps its byte order mark, so its bytes are the same in both rows.
    QTest::newRow("both_as_utf8") << true << QByteArray("H\xC3\xA4user\r\nB\xC3\xA4ume\r\n")
                                  << QByteArray("\xEF\xBB\xBFhouses\ntrees\n");
}

void WordsWindowTest::saveAsKeepsOrChangesTheForm()
{
    QFETCH(bool, utf8);
    QFETCH(QByteArray, newA);
    QFETCH(QByteArray, newB);
    vocora::testing::TempDir dir;
    // Windows-1252 with CR LF, and UTF-8 with a byte order mark.
    const std::string oldA = "H\xE4user\r\nB\xE4ume\r\n", oldB = "\xEF\xBB\xBFhouses\ntrees\n";
    dir.Write("de.txt", oldA);
    dir.Write("en.txt", oldB);
    const std::string config = "Vocora\nWordFileA:  de.txt\nWordFileB:  en.txt\n";
    dir.Write("config.cfg", config);
    ScriptedMessages prompts;
    prompts.Answers = {false};  // config.cfg stays as it is
    prompts.RunDialog =
        NameFiles(QStringLiteral("copy/de.txt"), QStringLiteral("copy/en.txt"), utf8);
    // The folder has to be there before the names in the dialog can point into it.
    std::filesystem::create_directory(dir.Path() / "copy");
    RecordingStarter starter;
    WordsWindow window({.Desktop = {.Messages = prompts, .Programs = starter}});
    window.OpenFolder(QString::fromStdString(dir.Path().string()));
    QVERIFY(window.findChild<QAction*>(QStringLiteral("saveAsAction")));
    QVERIFY(window.SaveAs());
    QCOMPARE(QByteArray::fromStdString(Bytes((dir.Path() / "copy" / "de.txt").string())), newA);
    QCOMPARE(QByteArray::fromStdString(Bytes((dir.Path() / "copy" / "en.txt").string())), newB);
    // The old files and config.cfg are compared as whole byte strings, so even a change of line
    // ends in them would be noticed.
    QCOMPARE(Bytes((dir.Path() / "de.txt").string()), oldA);
    QCOMPARE(Bytes((dir.Path() / "en.txt").string()), oldB);
    QCOMPARE(Bytes((dir.Path() / "config.cfg").string()), config);
    QCOMPARE(prompts.Asked.size(), 1);
    QVERIFY(prompts.Asked[0].contains(QLatin1String("names other word files")));
    // The editor goes on with the new files.
    QCOMPARE(window.Editor().File(vocora::ListSide::A).Path.Utf8(),
             (dir.Path() / "copy" / "de.txt").string());
    // The answer was No, so config.cfg still names the old files and the editor knows that it
    // holds others.
    QVERIFY(!window.Editor().FilesFromConfig());
    PairModel& model = window.Editor().Model();
    model.setData(model.index(1, 1), QStringLiteral("tree"));
    QVERIFY(window.Save());
    // A later save goes to the copy too; the file the words came from is still as it was at the
    // start.
    QCOMPARE(Bytes((dir.Path() / "en.txt").string()), oldB);
}

void WordsWindowTest::importWithNothingOpenAsksWhereFirst()
{
    vocora::testing::TempDir dir;
    const std::string csv = dir.Write("pairs.csv", "Haus;house\nBaum;tree\n");
    ScriptedMessages prompts;
    prompts.Yes = true;
    QStringList dialogs;
    prompts.RunDialog = [&](QDialog& dialog) {
        // Notes each dialog by its object name, since the order in which they come is what is
        // checked.
        dialogs << dialog.objectName();
        // The same function serves both dialogs: it fills in the names in the first and only waits
        // for the reading in the second.
        return NameFiles(QStringLiteral("de.txt"), QStringLiteral("en.txt"))(dialog);
    };
    RecordingStarter starter;
    WordsWindow window({.Desktop = {.Messages = prompts, .Programs = starter}});
    window.OpenFolder(QString::fromStdString(dir.Path().string()));
    window.ImportFile(QString::fromStdString(csv));
    // The place for the words is settled before the import begins, so the user does not choose
    // pairs that then have nowhere to go.
    QCOMPARE(dialogs,
             (QStringList{QStringLiteral("wordFilesDialog"), QStringLiteral("importDialog")}));
    QCOMPARE(window.Editor().Model().Count(), 2);
    QVERIFY(window.isWindowModified());
    QVERIFY(window.Editor().FilesFromConfig());
    // The import changes the table alone; the new files stay empty until the save below.
    QCOMPARE(std::filesystem::file_size(dir.Path() / "de.txt"), std::uintmax_t{0});
    QVERIFY(window.Save());
    QCOMPARE(Bytes((dir.Path() / "de.txt").string()), std::string("Haus\nBaum\n"));
    QCOMPARE(Bytes((dir.Path() / "en.txt").string()), std::string("house\ntree\n"));
}

void WordsWindowTest::unsavedChangesSaveWithoutFilesAsksWhere_data()
{
    QTest::addColumn<bool>("given");
    QTest::newRow("where_given_saves_and_closes") << true;
    QTest::newRow("where_cancelled_keeps_the_window") << false;
}

void WordsWindowTest::unsavedChangesSaveWithoutFilesAsksWhere()
{
    QFETCH(bool, given);
    vocora::testing::TempDir dir;
    ScriptedMessages prompts;
    // The window asks on closing whether to save, and the answer is to save although no files are
    // open.
    prompts.SaveChoice = vocora::SaveAnswer::Save;
    prompts.Answers = {false};  // no config.cfg wanted
    int asked = 0;
    prompts.RunDialog = [&](QDialog& dialog) {
        ++asked;
        // In the row where nothing is given the answer is false, as if the user had cancelled the
        // choice of files.
        return given && NameFiles(QStringLiteral("a.txt"), QStringLiteral("b.txt"))(dialog);
    };
    RecordingStarter starter;
    WordsWindow window({.Desktop = {.Messages = prompts, .Programs = starter}});
    window.OpenFolder(QString::fromStdString(dir.Path().string()));
    window.show();
    window.AddPair();
    PairModel& model = window.Editor().Model();
    model.setData(model.index(0, 0), QStringLiteral("uno"));
    model.setData(model.index(0, 1), QStringLiteral("one"));
    // Closing succeeds only when the words found a place. A cancelled choice must stop it, or the
    // words would be lost.
    QCOMPARE(window.close(), given);
    QCOMPARE(asked, 1);
    QCOMPARE(std::filesystem::exists(dir.Path() / "a.txt"), given);
    if (given) {
        QCOMPARE(Bytes((dir.Path() / "a.txt").string()), std::string("uno\n"));
        QCOMPARE(Bytes((dir.Path() / "b.txt").string()), std::string("one\n"));
    } else {
        QVERIFY(window.isWindowModified());
    }
}

// What is exported is the table as shown, edits and missing words included,
// not the files as saved.
void WordsWindowTest::exportWritesTheShownPairs()
{
    // List B is one word short, so the last pair has an empty second side.
    Folder folder("Haus\nBaum\nApfel\n", "house\ntree\n");
    ScriptedMessages prompts;
    ScriptedPicker picker;
    WordsWindow window({.Desktop = {.Messages = prompts, .Picker = picker}});
    window.OpenFolder(folder.Path());
    window.Editor().Model().setData(window.Editor().Model().index(1, 1), QStringLiteral("oak"));
    const std::string path = (folder.Dir.Path() / "out.tsv").string();
    picker.Picks = {QString::fromStdString(path)};

    window.findChild<QAction*>(QStringLiteral("exportAction"))->trigger();

    QVERIFY(prompts.Told.isEmpty());
    // The row without a partner keeps its tab, so each line still has two fields. "oak" is there
    // although it was not saved, as the check of list B's file below shows.
    QCOMPARE(Bytes(path), std::string("Haus\thouse\nBaum\toak\nApfel\t\n"));
    QCOMPARE(Bytes(folder.B), std::string("house\ntree\n"));
}

void WordsWindowTest::cancelledFileChoiceChangesNothing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<ScriptedPicker::Kind>("kind");
    QTest::addColumn<QString>("caption");
    // The start, relative to the open folder.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("filter");
    QTest::newRow("open_folder") << QStringLiteral("openFolderAction")
                                 << ScriptedPicker::Kind::Folder
                                 << QStringLiteral("Folder with config.cfg") << QString()
                                 << QString();
    QTest::newRow("open_files") << QStringLiteral("openFilesAction") << ScriptedPicker::Kind::Open
                                << QStringLiteral("Word file of list A") << QString() << QString();
    QTest::newRow("import") << QStringLiteral("importAction") << ScriptedPicker::Kind::Open
                            << QStringLiteral("Import pairs") << QString()
                            << QStringLiteral(
                                   "Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)");
    QTest::newRow("export") << QStringLiteral("exportAction") << ScriptedPicker::Kind::Save
                            << QStringLiteral("Export pairs") << QStringLiteral("pairs.tsv")
                            << QStringLiteral("Tab-separated (*.tsv *.txt)");
}

void WordsWindowTest::cancelledFileChoiceChangesNothing()
{
    QFETCH(QString, action);
    QFETCH(ScriptedPicker::Kind, kind);
    QFETCH(QString, caption);
    QFETCH(QString, start);
    QFETCH(QString, filter);
    Folder folder;
    ScriptedMessages prompts;
    // No picks are set, so each request comes back empty, as when the user cancels.
    ScriptedPicker picker;
    WordsWindow window({.Desktop = {.Messages = prompts, .Picker = picker}});
    window.OpenFolder(folder.Path());
    const vocora::FilePath pathA = window.Editor().File(vocora::ListSide::A).Path;

    window.findChild<QAction*>(action)->trigger();

    // Without a start of its own, the choice opens in the folder that is shown; for the export the
    // suggested file name is added to that folder.
    const QString shown = start.isEmpty() ? folder.Path() : QDir(folder.Path()).filePath(start);
    // There must be exactly one request. When two word files are to be opened and the first choice
    // is cancelled, the second may not be asked for.
    QCOMPARE(picker.Requests, QList<ScriptedPicker::Request>({{kind, caption, shown, filter}}));
    QVERIFY(prompts.Asked.isEmpty());
    // Cancelling is no failure, so nothing is told either.
    QVERIFY(prompts.Told.isEmpty());
    QCOMPARE(window.Editor().Folder(), folder.Path());
    QCOMPARE(window.Editor().File(vocora::ListSide::A).Path, pathA);
    QCOMPARE(window.Editor().Model().Count(), 3);
    QCOMPARE(window.Editor().Undo().count(), 0);
}

void WordsWindowTest::chosenWordFilesAreOpened()
{
    Folder folder;
    std::filesystem::create_directory(folder.Dir.Path() / "other");
    const std::string a = folder.Dir.Write("other/fr.txt", "maison\narbre\n");
    const std::string b = folder.Dir.Write("other/it.txt", "casa\nalbero\n");
    ScriptedMessages prompts;
    ScriptedPicker picker;
    // The picks are handed out in turn, the first for list A and the second for list B.
    picker.Picks = {QString::fromStdString(a), QString::fromStdString(b)};
    WordsWindow window({.Desktop = {.Messages = prompts, .Picker = picker}});
    window.OpenFolder(folder.Path());

    window.findChild<QAction*>(QStringLiteral("openFilesAction"))->trigger();

    // List B's file is looked for where list A's was found.
    QCOMPARE(picker.Requests.size(), 2);
    QCOMPARE(picker.Requests[0].Start, folder.Path());
    QCOMPARE(picker.Requests[1].Caption, QStringLiteral("Word file of list B"));
    QCOMPARE(picker.Requests[1].Start,
             QString::fromStdString((folder.Dir.Path() / "other").string()));
    QCOMPARE(window.Editor().File(vocora::ListSide::A).Path.Utf8(), a);
    QCOMPARE(window.Editor().File(vocora::ListSide::B).Path.Utf8(), b);
    // Row 1 of list B comes from the second file, so the files went to the right sides.
    QCOMPARE(Cell(window, 1, 1), QStringLiteral("albero"));
}

void WordsWindowTest::newWordFilesGoToTheChosenFolder()
{
    Folder folder;
    vocora::testing::TempDir chosen;
    const QString there = QString::fromStdString(chosen.Path().string());
    ScriptedMessages prompts;
    prompts.Answers = {false};  // config.cfg stays as it is
    const auto name = NameFiles(QStringLiteral("es.txt"), QStringLiteral("it.txt"));
    prompts.RunDialog = [&](QDialog& dialog) {
        // The click opens the folder choice, which the scripted picker answers with the other
        // folder. The names are filled in afterwards and belong to that folder.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("folderChoose")),
                          Qt::LeftButton);
        return name(dialog);
    };
    ScriptedPicker picker;
    picker.Picks = {there};
    WordsWindow window({.Desktop = {.Messages = prompts, .Picker = picker}});
    window.OpenFolder(folder.Path());

    QVERIFY(window.NewWordFiles());

    QCOMPARE(picker.Requests,
             QList<ScriptedPicker::Request>(
                 {{ScriptedPicker::Kind::Folder, QStringLiteral("Folder for the word files"),
                   folder.Path(), QString()}}));
    for (const char* file : {"es.txt", "it.txt"}) {
        QVERIFY(std::filesystem::exists(chosen.Path() / file));
        // The folder that was open must get neither file, although it was where the choice
        // started.
        QVERIFY(!std::filesystem::exists(folder.Dir.Path() / file));
    }
}

void WordsWindowTest::paintingMarkedRowHeadersKeepsTheHeapFlat()
{
    // Rows 2 to 40 have a word on one side only, so their headers carry "!".
    std::string a = "eins\n", b = "one\n";
    // List A gets 40 words and list B has one, so 39 headers have to be painted with a mark.
    for (int row = 2; row <= 40; ++row) a += "Wort" + std::to_string(row) + "\n";
    OpenWindow fixture(a, b);
    auto& window = fixture.Window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* header =
        window.findChild<QTableView*>(QStringLiteral("pairTable"))->verticalHeader()->viewport();
    auto paint = [header](int times) {
        // repaint draws at once, while update would merge many requests into a single painting.
        for (int i = 0; i < times; ++i) header->repaint();
    };
    // The first paintings fill the caches a painting may keep.
    paint(200);
    // Counts the bytes in use on the heap, not the memory taken from the system, so a small leak
    // in each painting adds up here.
    const std::size_t before = mallinfo2().uordblks;
    paint(3000);
    const std::size_t after = mallinfo2().uordblks;
    // 262,144 bytes over 3,000 paintings allow about 87 bytes for each, so a leak of even one
    // small object per header would go beyond it. The allowance is added to the first count
    // because both are unsigned, and a difference would wrap round if the heap had shrunk.
    QVERIFY2(after < before + (256u << 10),
             qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(after - before)));

    // The marked rows still show in their colour.
    const QImage shown = header->grab().toImage();
    bool coloured = false;
    for (int y = 0; y < shown.height() && !coloured; ++y) {
        for (int x = 0; x < shown.width() && !coloured; ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            // Looks for a clearly red pixel: 200, 40, 40 passes, while black, white and grey have
            // equal parts and cannot. The loops stop at the first one found.
            coloured = pixel.red() > pixel.green() + 60 && pixel.red() > pixel.blue() + 60;
        }
    }
    QVERIFY(coloured);
}

void WordsWindowTest::aFolderThatWentAwayMakesNoOwnFolder()
{
    Folder folder;
    vocora::testing::TempDir home;
    vocora::own::Places places;
    places.Own = home.Path() / "vocora";
    ScriptedMessages prompts;
    // An offer would be accepted, so if one were made by mistake the own folder would appear and
    // the test would fail.
    prompts.Yes = true;
    WordsWindow window({.Desktop = {.Messages = prompts}, .Places = places});
    window.OpenFolder(folder.Path());
    PairModel& model = window.Editor().Model();
    model.setData(model.index(0, 0), QStringLiteral("H\u00E4user"));
    // Renamed away while open, as pulling out a USB stick leaves it.
    std::filesystem::rename(folder.Dir.Path(), folder.Dir.Path().string() + "-gone");

    // A missing folder cannot be written either, but it must not be taken for a read-only one. The
    // user is told that it is gone instead of being led to another place.
    QVERIFY(!window.Save());

    QVERIFY(prompts.Asked.isEmpty());
    QCOMPARE(prompts.Told.size(), 1);
    QVERIFY(prompts.Told[0].contains(QLatin1String("is not there any more")));
    QVERIFY(!std::filesystem::exists(home.Path() / "vocora"));
    // The edit is kept, so the user can save it once the folder is back.
    QVERIFY(window.isWindowModified());
    // Gives the folder its old name again, under which the scratch folder knows it.
    std::filesystem::rename(folder.Dir.Path().string() + "-gone", folder.Dir.Path());
}

void WordsWindowTest::aNewReadingOfTheImportStopsTheLast()
{
    QByteArray csv = "List A;List B\n";
    for (int i = 0; i < 400000; ++i)
        csv += "word" + QByteArray::number(i) + ";Wort" + QByteArray::number(i) + "\n";
    // The number of readings is shared by all dialogs, so one left over from an earlier test would
    // spoil the count below.
    QTRY_COMPARE_WITH_TIMEOUT(ImportDialog::ReadingsUnderway(), 0, 20000);
    {
        ImportDialog dialog(QStringLiteral("big.csv"), csv);
        auto* heading = dialog.findChild<QCheckBox*>(QStringLiteral("headingCheck"));
        // Each tick while the file is read asks for a reading of its own;
        // every reading holds the whole text and its pairs, so only one runs.
        int mostUnderway = 0;
        for (int tick = 0; tick < 7; ++tick) {
            heading->toggle();
            // Lets the dialog act on the tick before the next one comes, so the readings really
            // follow each other.
            QCoreApplication::processEvents();
            // Keeps the highest number seen, since a second reading might run for a short time
            // only.
            mostUnderway = std::max(mostUnderway, ImportDialog::ReadingsUnderway());
        }
        QVERIFY(dialog.IsReading());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.IsReading(), 20000);
        QCOMPARE(mostUnderway, 1);
        // The pairs shown are those of the last choice: the heading line left out.
        QVERIFY(heading->isChecked());
        // The text has 400,001 lines. Without the heading 400,000 pairs are left and the first is
        // word0, while the result of an earlier choice would have one more and begin with the
        // heading.
        QCOMPARE(dialog.Result().Pairs.size(), std::size_t{400000});
        QCOMPARE(dialog.Result().Pairs.front(), (WordPair{"word0", "Wort0"}));
    }
    QTRY_COMPARE_WITH_TIMEOUT(ImportDialog::ReadingsUnderway(), 0, 20000);
}

#include "words_window_test.moc"
