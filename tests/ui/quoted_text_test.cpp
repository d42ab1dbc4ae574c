// Every message that quotes a word of the lists or a value of config.cfg,
// in all three programs, with one far too long to show: the word is shown
// as its first letters and "…", and the message's own words stay whole
// around it, also in the message box, which cuts nothing of such a line.
// A path the system gave is shown whole, its sentence too.
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

#include "config_form.h"
#include "fake_services.h"
#include "list_hints.h"
#include "practice.h"
#include "qt_text.h"
#include "settings.h"
#include "shown_text.h"
#include "temp_dir.h"
#include "test_dialog.h"
#include "test_run.h"
#include "trainer_dialog.h"
#include "words_window.h"

using namespace vocora;
using namespace vocora::testing;

namespace {

// A partner of 2,504 letters, the first one beyond ASCII and beyond Windows-1252.
const QString LongWord = QStringLiteral("\u0105") + QString(2503, QLatin1Char('w'));

// A path of some 3,000 letters, as deep folders give; no folder name is
// longer than the system allows.
QString LongPath(const QString& start)
{
    QString path = start;
    for (int i = 0; i < 12; ++i) path += QLatin1Char('/') + QString(250, QLatin1Char('d'));
    return path;
}

// Runs in a scratch folder that is the current one, as Vocora's is; shows
// the message and returns its text as the message box was given it.
using Provoke = std::function<QString(const TempDir& folder)>;

const char TrainerConfig[] =
    "Vocora\nWord file A:a.txt\nWord file B:b.txt\nRight sound:right.wav\n"
    "Wrong sound:wrong.wav\nStartup file:   \n";

QString PracticeHint(const TempDir& folder)
{
    folder.Write("config.cfg", TrainerConfig);
    folder.Write("a.txt", "house\n");
    folder.Write("b.txt", ToUtf8(LongWord) + "\n");
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return {};
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listA"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(0, 0)).center());
    auto* answer = dialog.findChild<QLineEdit*>(QStringLiteral("answerEdit"));
    answer->setText(QStringLiteral("x"));
    QTest::keyClick(answer, Qt::Key_Return);
    // As after 2,600 wrong answers: the hint is the whole word.
    PracticeState.WrongAttempts = 2600;
    answer->setText(QStringLiteral("x"));
    QTest::keyClick(answer, Qt::Key_Return);
    return services.Messages.Told.value(1);
}

QString UnreadableListName(const TempDir& folder)
{
    folder.Write("config.cfg", "Vocora\nWord file A:" + ToUtf8(LongWord) +
                                   "\nWord file B:b.txt\nRight sound:\nWrong sound:\n"
                                   "Startup file:   \n");
    folder.Write("b.txt", "Haus\n");
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return {};
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listA"));
    auto* placeholder = view->viewport()->findChild<ListPlaceholder*>();
    return placeholder ? placeholder->Text() : QString();
}

QString TestRunPartner(const TempDir& folder)
{
    folder.Write("config.cfg", TrainerConfig);
    folder.Write("a.txt", "house\n");
    folder.Write("b.txt", ToUtf8(LongWord) + "\n");
    RecordingServices services;
    CTestDlg dialog(services.TestWindowServices());
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return {};
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("startButton")),
                      Qt::LeftButton);
    dialog.findChild<QLineEdit*>(QStringLiteral("answerEdit"))->setText(QStringLiteral("x"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    return services.Messages.Told.value(0);
}

QString WordsWordWindows1252CannotKeep(const TempDir& folder)
{
    folder.Write("config.cfg", "Vocora\nWordFileA:  de.txt\nWordFileB:  en.txt\n");
    folder.Write("de.txt", "Haus\nK\xE4se\n");
    folder.Write("en.txt", "house\ncheese\n");
    ScriptedMessages prompts;
    words::WordsWindow window({.Desktop = {.Messages = prompts}});
    window.OpenFolder(QString::fromStdString(folder.Path().string()));
    window.Editor().Model().setData(window.Editor().Model().index(0, 0), LongWord);
    window.findChild<QAction*>(QStringLiteral("saveAction"))->trigger();
    return prompts.Asked.value(0);
}

// config.cfg names a file by a path of 2,606 letters, "./" after "./".
std::string LongValue()
{
    std::string value;
    for (int i = 0; i < 1300; ++i) value += "./";
    return value + "de.txt";
}

QString WordsConfigNamesOtherFiles(const TempDir& folder)
{
    folder.Write("config.cfg", "Vocora\nWordFileA:  " + LongValue() + "\nWordFileB:  en.txt\n");
    folder.Write("de.txt", "Haus\n");
    folder.Write("en.txt", "house\n");
    ScriptedMessages prompts;
    // The new files keep the names the dialog offers.
    prompts.RunDialog = [](QDialog&) { return true; };
    words::WordsWindow window({.Desktop = {.Messages = prompts}});
    window.OpenFolder(QString::fromStdString(folder.Path().string()));
    window.findChild<QAction*>(QStringLiteral("newFilesAction"))->trigger();
    return prompts.Asked.value(0);
}

QString WordsImportCannotBeRead(const TempDir&)
{
    ScriptedMessages prompts;
    ScriptedPicker picker;
    picker.Picks = {LongPath(QStringLiteral("/nowhere")) + QStringLiteral("/pairs.csv")};
    words::WordsWindow window({.Desktop = {.Messages = prompts, .Picker = picker}});
    window.findChild<QAction*>(QStringLiteral("importAction"))->trigger();
    return prompts.Told.value(0);
}

QString ConfigVocoraNotStarted(const TempDir& folder)
{
    folder.Write("config.cfg", TrainerConfig);
    CallLog log;
    RecordingSounds sounds(log);
    ScriptedMessages prompts;
    RecordingStarter starter;
    starter.Succeeds = false;
    config::Services services{.Sounds = sounds,
                              .Desktop = {.Messages = prompts, .Programs = starter}};
    services.VocoraProgram = LongPath(QStringLiteral("/opt")) + QStringLiteral("/vocora");
    config::ConfigForm form(QString::fromStdString(folder.Path().string()), std::move(services));
    form.SaveAndStartVocora();
    return prompts.Told.value(0);
}

}  // namespace

Q_DECLARE_METATYPE(Provoke)

class QuotedTextTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void longTextIsCutAndTheMessageKeptWhole_data();
    void longTextIsCutAndTheMessageKeptWhole();

private:
    QString PreviousFolder_;
};

void QuotedTextTest::init()
{
    PreviousFolder_ = QDir::currentPath();
    PracticeState = {};
    MainSettings = {};
    TestRunState = {};
    TestSettings = {};
}

void QuotedTextTest::cleanup()
{
    QDir::setCurrent(PreviousFolder_);
}

void QuotedTextTest::longTextIsCutAndTheMessageKeptWhole_data()
{
    QTest::addColumn<Provoke>("provoke");
    // The message is `before`, the quoted text as shown, then `after`.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("quoted");
    QTest::addColumn<QString>("after");
    const QString cut = LongWord.left(MostShownLetters) + QStringLiteral("\u2026");

    QTest::newRow("practice_hint_of_a_long_partner")
        << Provoke(PracticeHint) << QStringLiteral("Wrong. hint: ") << cut << QString();
    QTest::newRow("vocora_list_that_cannot_read_a_long_name")
        << Provoke(UnreadableListName) << QStringLiteral("Cannot read ") << cut << QString();
    QTest::newRow("test_run_long_partner_keeps_its_closing_quote")
        << Provoke(TestRunPartner) << QStringLiteral("Wrong - It should be \"") << cut
        << QStringLiteral("\"");
    QTest::newRow("words_windows_1252_cannot_keep_a_long_word")
        << Provoke(WordsWordWindows1252CannotKeep)
        << QStringLiteral("de.txt is written in Windows-1252, which cannot keep the word \"") << cut
        << QStringLiteral("\" as it is. Save de.txt as UTF-8 instead?");
    // The folder is the scratch folder's; it is put in by the test.
    QTest::newRow("words_config_names_a_long_value")
        << Provoke(WordsConfigNamesOtherFiles)
        << QStringLiteral("config.cfg in %1 names other word files: ")
        << QString::fromStdString(LongValue()).left(MostShownLetters) + QStringLiteral("\u2026")
        << QStringLiteral(
               " and en.txt.\n\nShould config.cfg name list-a.txt and list-b.txt, so "
               "that Vocora shows them?");
    QTest::newRow("words_import_of_a_long_path_that_cannot_be_read")
        << Provoke(WordsImportCannotBeRead) << QString()
        << LongPath(QStringLiteral("/nowhere")) + QStringLiteral("/pairs.csv")
        << QStringLiteral(" cannot be read.");
    QTest::newRow("config_vocora_at_a_long_path_not_started")
        << Provoke(ConfigVocoraNotStarted)
        << QStringLiteral("The settings are saved, but Vocora could not be started: ")
        << LongPath(QStringLiteral("/opt")) + QStringLiteral("/vocora") << QString();
}

void QuotedTextTest::longTextIsCutAndTheMessageKeptWhole()
{
    QFETCH(Provoke, provoke);
    QFETCH(QString, before);
    QFETCH(QString, quoted);
    QFETCH(QString, after);
    TempDir folder;
    QVERIFY(QDir::setCurrent(QString::fromStdString(folder.Path().string())));
    if (before.contains(QLatin1String("%1")))
        before = before.arg(QString::fromStdString(folder.Path().string()));

    const QString told = provoke(folder);

    QCOMPARE(told, before + quoted + after);
    QCOMPARE(ShownLines(told), told);
}

QTEST_MAIN(QuotedTextTest)
#include "quoted_text_test.moc"
