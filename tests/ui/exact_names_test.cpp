// Every kind of message of the three programs that names a file or a folder
// or quotes a word, with names that hold what a message template or a
// window title could read as its own: argument markers, a menu letter's
// "&", markup, Qt's modified mark "[*]" and right-to-left marks. Each is
// shown exactly as it is.
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "atomic_writer.h"
#include "config_form.h"
#include "fake_services.h"
#include "list_hints.h"
#include "practice.h"
#include "qt_text.h"
#include "settings.h"
#include "temp_dir.h"
#include "test_dialog.h"
#include "test_run.h"
#include "trainer_dialog.h"
#include "words_window.h"

using namespace vocora;
using namespace vocora::testing;

namespace {

namespace fs = std::filesystem;

// The message as shown, and what it must be.
using Shown = std::pair<QString, QString>;
// Runs in a scratch folder that is the current one, with `part` in the
// names or words the message shows.
using Provoke = std::function<Shown(const TempDir& folder, const QString& part)>;

std::string Utf8(const QString& text)
{
    return ToUtf8(text);
}

// The names handed to folder.Write() are relative to the scratch folder, so `in` must be that
// folder or lie inside it; for the folder itself fs::relative() gives ".". The sounds and the
// startup file stay empty.
void WriteConfig(const TempDir& folder, const fs::path& in, const QString& a, const QString& b)
{
    const fs::path relative = fs::relative(in, folder.Path());
    folder.Write((relative / "config.cfg").string(),
                 "Vocora\nWordFileA:  " + Utf8(a) + "\nWordFileB:  " + Utf8(b) +
                     "\nRightSound: \nWrongSound: \nStartupFile:    \n");
}

Shown WordsPairingNote(const TempDir& folder, const QString& part)
{
    const QString a = part + QStringLiteral("a.txt"), b = part + QStringLiteral("b.txt");
    WriteConfig(folder, folder.Path(), a, b);
    folder.Write(Utf8(a), "house\ntree\n");
    folder.Write(Utf8(b), "Haus\n");
    ScriptedMessages prompts;
    words::WordsWindow window({.Desktop = {.Messages = prompts}});
    window.OpenFolder(QString::fromStdString(folder.Path().string()));
    // Joined with +, as arg() would take a %1 in a file name for a marker, and the expectation
    // could then go wrong in the same way as the message.
    const QString expected = QStringLiteral("The lists are not in step: ") + a +
                             QStringLiteral(" has 2 words and ") + b +
                             QStringLiteral(" has 1 word, ");
    // Only the start is compared, since the note goes on after the comma. For a note that is too
    // short left() gives all of it, which then differs.
    return {window.Editor().PairingNote().left(expected.size()), expected};
}

Shown WordsTitle(const TempDir& folder, const QString& part)
{
    const fs::path sub = folder.Path() / Utf8(QStringLiteral("a") + part + QStringLiteral("b"));
    fs::create_directory(sub);
    WriteConfig(folder, sub, QStringLiteral("a.txt"), QStringLiteral("b.txt"));
    folder.Write((fs::relative(sub, folder.Path()) / "a.txt").string(), "house\n");
    folder.Write((fs::relative(sub, folder.Path()) / "b.txt").string(), "Haus\n");
    ScriptedMessages prompts;
    words::WordsWindow window({.Desktop = {.Messages = prompts}});
    const QString shown = QString::fromStdString(sub.string());
    window.OpenFolder(shown);
    // windowHandle() is null until the window has a native window, which show() gives it.
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return {};
    // The title as the window system is given it, modified mark and all.
    const QString unmodified = window.windowHandle()->title();
    // In a title Qt takes a lone [*] as the place of the modified mark and shows [*][*] as a plain
    // [*]. Put in unescaped, a folder aa[*]b would read aab, and aa*b once modified. The mark's
    // own star belongs after the whole name.
    window.setWindowModified(true);
    return {unmodified + QLatin1Char('|') + window.windowHandle()->title(),
            QDir::toNativeSeparators(shown) + QStringLiteral(" - Vocora words|") +
                QDir::toNativeSeparators(shown) + QStringLiteral("* - Vocora words")};
}

Shown WordsWordWindows1252CannotKeep(const TempDir& folder, const QString& part)
{
    const QString a = part + QStringLiteral("de.txt");
    WriteConfig(folder, folder.Path(), a, QStringLiteral("en.txt"));
    // The byte E4 is ä in Windows-1252. Followed by a plain s it is not valid UTF-8, so the file
    // cannot be read as that.
    folder.Write(Utf8(a), "Haus\nK\xE4se\n");
    folder.Write("en.txt", "house\ncheese\n");
    ScriptedMessages prompts;
    words::WordsWindow window({.Desktop = {.Messages = prompts}});
    window.OpenFolder(QString::fromStdString(folder.Path().string()));
    // U+0105 has no byte in Windows-1252, so the save has to ask, even where the part itself is
    // plain ASCII.
    const QString word = QStringLiteral("\u0105") + part;
    window.Editor().Model().setData(window.Editor().Model().index(0, 0), word);
    window.findChild<QAction*>(QStringLiteral("saveAction"))->trigger();
    // The question holds the file name twice and the word between. Filled in by one arg() after
    // another, a name with %1 in it would have the word put inside the name.
    return {prompts.Asked.value(0), a +
                                        QStringLiteral(" is written in Windows-1252, which cannot "
                                                       "keep the word \"") +
                                        word + QStringLiteral("\" as it is. Save ") + a +
                                        QStringLiteral(" as UTF-8 instead?")};
}

// Stages nothing, as a full disk would not let it.
class FullDiskWriter : public AtomicWriter {
public:
    // Fails before any byte is written, so no file is left behind. The message is to show the path
    // and the last text, the system's reason, but not the middle one.
    Result<StagedFile, WriteError> Stage(const std::string& path, std::string_view) override
    {
        return Fail(WriteError{path, "cannot be written", "No space left on device"});
    }
};

Shown ConfigSaveFails(const TempDir& folder, const QString& part)
{
    const fs::path sub = folder.Path() / Utf8(part + QStringLiteral("dir"));
    // No config.cfg yet: the save makes one.
    fs::create_directory(sub);
    // RecordingSounds keeps a reference to the log, so the log is declared first and outlives it.
    CallLog log;
    RecordingSounds sounds(log);
    ScriptedMessages prompts;
    // The fake declines questions unless told otherwise; a yes keeps a question on the way from
    // ending the save before it reaches the writer.
    prompts.Yes = true;
    FullDiskWriter writer;
    config::ConfigForm form(QString::fromStdString(sub.string()),
                            {.Sounds = sounds, .Desktop = {.Messages = prompts, .Writer = writer}});
    form.Save();
    return {prompts.Told.value(0),
            QDir::toNativeSeparators(QString::fromStdString((sub / "config.cfg").string())) +
                QStringLiteral(" could not be saved: No space left on device. The file on disk "
                               "was not changed.")};
}

// The labels have spaces here and none in WriteConfig(), yet they are equally wide: "Word file A:"
// and "WordFileA:  " are both 12 bytes, and the startup label with its padding is 16 in both. Keep
// these widths when editing either text.
const char TrainerConfig[] =
    "Vocora\nWord file A:a.txt\nWord file B:b.txt\nRight sound:right.wav\n"
    "Wrong sound:wrong.wav\nStartup file:   \n";

Shown VocoraCannotRead(const TempDir& folder, const QString& part)
{
    const QString name = part + QStringLiteral("a.txt");
    // The file named for list A is never written, while b.txt is, so the failure is list A's
    // alone.
    folder.Write("config.cfg", "Vocora\nWord file A:" + Utf8(name) +
                                   "\nWord file B:b.txt\nRight sound:\nWrong sound:\n"
                                   "Startup file:   \n");
    folder.Write("b.txt", "Haus\n");
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return {};
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listA"));
    auto* placeholder = view->viewport()->findChild<ListPlaceholder*>();
    // Without a placeholder the shown text is empty and the comparison fails, rather than a null
    // pointer being followed.
    return {placeholder ? placeholder->Text() : QString(), QStringLiteral("Cannot read ") + name};
}

Shown VocoraTestRunPartner(const TempDir& folder, const QString& part)
{
    const QString word = part + QStringLiteral("Haus");
    folder.Write("config.cfg", TrainerConfig);
    // With a single pair there is no other word to ask, whatever the random source gives, so the
    // partner in the message is known beforehand.
    folder.Write("a.txt", "house\n");
    folder.Write("b.txt", Utf8(word) + "\n");
    RecordingServices services;
    CTestDlg dialog(services.TestWindowServices());
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return {};
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("startButton")),
                      Qt::LeftButton);
    dialog.findChild<QLineEdit*>(QStringLiteral("answerEdit"))->setText(QStringLiteral("x"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    return {services.Messages.Told.value(0),
            QStringLiteral("Wrong - It should be \"") + word + QStringLiteral("\"")};
}

}  // namespace

// Lets a Provoke travel in a test data column. The macro specialises a Qt template, so it stands
// outside the anonymous namespace, and before the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(Provoke)

class ExactNamesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nameIsShownAsItIs_data();
    void nameIsShownAsItIs();

private:
    QString PreviousFolder_;
};

// Qt Test runs this before each data row. The four states are globals that outlive the windows, so
// what one row left in them would otherwise reach the next.
void ExactNamesTest::init()
{
    PreviousFolder_ = QDir::currentPath();
    PracticeState = {};
    MainSettings = {};
    TestRunState = {};
    TestSettings = {};
}

// Runs after a failed row too. Without it the next init() would record this row's scratch folder
// as the one to go back to.
void ExactNamesTest::cleanup()
{
    QDir::setCurrent(PreviousFolder_);
}

void ExactNamesTest::nameIsShownAsItIs_data()
{
    QTest::addColumn<Provoke>("provoke");
    QTest::addColumn<QString>("part");
    // Each message meets each part: 6 by 9 gives 54 rows, named like words_title_percent_1. A
    // further message needs a function that fits Provoke and a line here.
    const std::pair<const char*, Provoke> messages[] = {
        {"words_pairing_note", WordsPairingNote},
        {"words_title", WordsTitle},
        {"words_windows_1252_question", WordsWordWindows1252CannotKeep},
        {"config_save_failure", ConfigSaveFails},
        {"vocora_cannot_read", VocoraCannotRead},
        {"vocora_test_run_partner", VocoraTestRunPartner},
    };
    // The parts go into file and folder names, so none may hold a slash; that is why the markup is
    // an opening tag alone, as "</b>" would split the name into two.
    const std::pair<const char*, QString> parts[] = {
        {"percent_1", QStringLiteral("a%1")},
        {"percent_2_and_3", QStringLiteral("A %2 & %3 ")},
        {"percent_n", QStringLiteral("%n ")},
        {"percent_L1", QStringLiteral("%L1 ")},
        {"ampersand", QStringLiteral("Tom & Jerry ")},
        {"markup", QStringLiteral("<b>x")},
        {"modified_mark", QStringLiteral("a[*]")},
        {"two_modified_marks", QStringLiteral("[*][*]")},
        {"right_to_left_marks", QStringLiteral("\u200F\u05E9\u05DC\u05D5\u05DD\u202E")},
    };
    for (const auto& [message, provoke] : messages) {
        for (const auto& [name, part] : parts)
            QTest::addRow("%s_%s", message, name) << provoke << part;
    }
}

void ExactNamesTest::nameIsShownAsItIs()
{
    QFETCH(Provoke, provoke);
    QFETCH(QString, part);
    TempDir folder;
    // Comes before the windows are made: the trainer and test windows are given no folder, and
    // their lists are named by relative paths.
    QVERIFY(QDir::setCurrent(QString::fromStdString(folder.Path().string())));
    const auto [shown, expected] = provoke(folder, part);
    QCOMPARE(shown, expected);
}

QTEST_MAIN(ExactNamesTest)
#include "exact_names_test.moc"
