/*
 * Drives the settings form as a user would, by typing into fields and clicking buttons, and checks
 * the labels, the bytes on disk and what the form asked, told, played or started. A Folder holds
 * the files on disk together with the fakes, and With() hands those fakes to a form. A test sets
 * the fakes' answers before the step that needs them, works the form, then reads the fakes'
 * records and the files back. The form finds its files when it is built, so changes to the folder
 * made before and after that point test different things.
 */
#include "config_form.h"

#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop_fakes.h"
#include "settings.h"
#include "spoken_events.h"
#include "temp_dir.h"

namespace vocora::config {
namespace {

namespace fs = std::filesystem;

// Keeps the paths it is asked to play, in order, so a test can tell which file a button leads to
// without any sound being made.
class RecordingSound final : public SoundService {
public:
    void PlayFile(const vocora::FilePath& path) override { Played.push_back(path.Utf8()); }
    void PlayResource(const QString&) override {}
    void Stop() override {}
    std::vector<std::string> Played;
};

// Counts the files it is asked to write; fails them all, as a full disk
// would, when told to.
class TestWriter final : public AtomicWriter {
public:
    // Counts attempts, not successes: the counter goes up before the failure is decided. A count
    // of 0 therefore proves that the form did not even try to write.
    Result<StagedFile, WriteError> Stage(const std::string& path, std::string_view bytes) override
    {
        ++Writes;
        // Returns before the real writer is reached, so a failing write leaves the disk untouched.
        if (Fails) return Fail(WriteError{path, "cannot be written", Reason});
        return AtomicWriter::Stage(path, bytes);
    }
    bool Fails = false;
    // The system's words for the failure; none where the writer has only its own.
    std::string Reason = "No space left on device";
    int Writes = 0;
};

// Ends the process at the rename that would replace the file.
class KilledAtRename final : public AtomicWriter {
protected:
    // _Exit runs no destructors and no exit handlers, so whatever was staged stays behind as it
    // would after a kill. The code 7 tells this end from the ordinary 0.
    bool Rename(const std::string&, const std::string&) override { std::_Exit(7); }
};

using testing::Contents;

// A catalogue that brackets every message of one context, installed while
// it lives, so a test sees which texts went through it.
class BracketingCatalogue final : public QTranslator {
public:
    // Only the pointer is kept, so the context must live as long as the catalogue; the tests pass
    // string literals.
    explicit BracketingCatalogue(const char* context) : Context_(context)
    {
        QCoreApplication::installTranslator(this);
    }
    // Removed here, while this class's translate() still exists, rather than left to the base
    // class.
    ~BracketingCatalogue() override { QCoreApplication::removeTranslator(this); }
    // No translation file is loaded, so the base class would call this catalogue empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means that this catalogue has no translation, and Qt goes on to the next
        // one or to the source text. Texts of other contexts thus stay without brackets.
        if (qstrcmp(context, Context_) != 0) return {};
        return u'[' + QString::fromUtf8(source) + u']';
    }

private:
    const char* Context_;
};

QString Q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Several tests compare a saved file with this byte for byte. The \r\n line ends, the three spaces
// that stand for an empty start-up file and the unknown last line are there to show that a save
// leaves them alone.
const std::string Config =
    "Vocora settings\r\nWord file A:english.txt\r\nWord file B:german.txt\r\n"
    "Right sound:right.wav\r\nWrong sound:missing.wav\r\nStartup file:   \r\nkeep me\r\n";

// A 44-byte header and 8 bytes of silence: 16-bit mono at 1000 Hz, so 4 frames or 0.004 s. The
// RIFF size 0x2c is 44, the whole 52 bytes less the first 8.
std::string Wav()
{
    // The length 44 is given because the header holds zero bytes, and a string made from the
    // literal alone would end at the first. The literal is broken before "data" because its d and
    // a would be read as digits of the \x00 in front.
    std::string wav(
        "RIFF\x2c\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00"
        "\xe8\x03\x00\x00\xd0\x07\x00\x00\x02\x00\x10\x00"
        "data\x08\x00\x00\x00",
        44);
    return wav + std::string(8, '\0');
}

// A folder as Vocora's user has it: a config.cfg, word files of 3 and 2
// rows, one sound that plays and one that is missing.
struct Folder {
    // english.txt and german.txt differ in rows on purpose, so the form opens with a mismatch;
    // french.txt has 3 rows like english.txt and is what the tests type to cure it.
    Folder()
    {
        Dir.Write("config.cfg", Config);
        Dir.Write("english.txt", "one\ntwo\nthree\n");
        Dir.Write("german.txt", "eins\nzwei\n");
        Dir.Write("french.txt", "un\ndeux\ntrois\n");
        Dir.Write("right.wav", Wav());
    }
    QString Path() const { return Q(Dir.Path()); }
    fs::path File() const { return Dir.Path() / "config.cfg"; }

    // Each Folder has its own directory, so no test sees files left by another.
    testing::TempDir Dir;
    RecordingSound Sound;
    testing::RecordingStarter Starter;
    // Answers no to every question unless a test says otherwise.
    testing::ScriptedMessages Ask;
    TestWriter Writer;
    // Picks nothing unless a test says what.
    testing::ScriptedPicker Picker;
    // The services work on this Folder's own fakes, which is how a test can read them afterwards.
    // The Folder must outlive the form, so it is declared first.
    Services With()
    {
        Services services{
            .Sounds = Sound,
            .Desktop = {.Messages = Ask, .Programs = Starter, .Writer = Writer, .Picker = Picker}};
        // Nothing needs to exist at this path; the tests only look for it in what Starter
        // recorded.
        services.VocoraProgram = QStringLiteral("/opt/vocora/bin/vocora");
        return services;
    }
};

// Fields are found by object name, "wordFileA" giving "wordFileAEdit". An unknown name gives null,
// which callers do not test for, so renaming a field in the form means renaming it here.
QLineEdit* Edit(const QWidget& form, const char* name)
{
    return form.findChild<QLineEdit*>(QString::fromLatin1(name) + QStringLiteral("Edit"));
}

// The label beside a field has the same stem, "wordFileACheck"; its text starts with the mark for
// the verdict.
QString CheckText(const QWidget& form, const char* name)
{
    return form.findChild<QLabel*>(QString::fromLatin1(name) + QStringLiteral("Check"))->text();
}

// Takes the full object name, unlike the two helpers above, since not every button belongs to a
// field.
QPushButton* Button(const QWidget& form, const char* name)
{
    return form.findChild<QPushButton*>(QString::fromLatin1(name));
}

// The own folder in a scratch home, and `readOnly` a folder that cannot be
// written (root writes anywhere, so the test says so).
own::Places PlacesFor(const testing::TempDir& home, const fs::path& readOnly,
                      const fs::path& demo = {})
{
    own::Places places;
    places.Own = home.Path() / "vocora";
    // Empty unless given, in which case the form is to treat that folder as the installed demo.
    places.Demo = demo;
    // The folder is captured by value because the function is called long after PlacesFor has
    // returned.
    places.Writable = [readOnly](const fs::path& folder) {
        return !own::SameFolder(folder, readOnly);
    };
    return places;
}

// Every value starts as "stale", so one that the reader failed to set cannot pass for an empty
// one.
Settings ReadBack(const fs::path& path)
{
    Settings values{"stale", "stale", "stale", "stale", "stale"};
    ReadSettingsFile(vocora::FilePath(path), values, FieldCount);
    return values;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once for each row.
class ConfigFormTest : public QObject {
    Q_OBJECT

private slots:
    // A child process begins the save and dies at the rename, so the new bytes are staged while
    // config.cfg still holds the old ones. The form opened afterwards has to complete that save
    // and say so.
    void saveKilledBeforeItsRenameIsFinishedOnOpen()
    {
        Folder folder;
        const std::string newer =
            "Vocora settings\r\nWord file A:french.txt\r\nWord file B:german.txt\r\n"
            "Right sound:right.wav\r\nWrong sound:right.wav\r\nStartup file:   \r\n";
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            KilledAtRename writer;
            (void)writer.WriteFile(FilePath(folder.File().string()), newer);
            // Reached only if no rename was attempted, and the exit code 0 then fails the test. It
            // also keeps the child from running on into the parent's checks.
            std::_Exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 7);
        // Before the form opens, the old settings are whole: the kill has cost nothing yet.
        QCOMPARE(Contents(folder.File()), Config);

        ConfigForm form(folder.Path(), folder.With());
        QCOMPARE(Contents(folder.File()), newer);
        QCOMPARE(Edit(form, "wordFileA")->text(), QStringLiteral("french.txt"));
        QCOMPARE(folder.Ask.Told.size(), 1);
        QVERIFY(folder.Ask.Told[0].contains(QLatin1String("finished")));
        int entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Dir.Path()))
            ++entries;
        // config.cfg, the three word files and right.wav make five, so no staged file was left
        // lying about.
        QCOMPARE(entries, 5);
    }

    void showsTheValuesAndTheirChecks()
    {
        Folder folder;
        ConfigForm form(folder.Path(), folder.With());
        QCOMPARE(Edit(form, "wordFileA")->text(), QStringLiteral("english.txt"));
        QCOMPARE(Edit(form, "wordFileB")->text(), QStringLiteral("german.txt"));
        QCOMPARE(Edit(form, "rightSound")->text(), QStringLiteral("right.wav"));
        QCOMPARE(Edit(form, "wrongSound")->text(), QStringLiteral("missing.wav"));
        QCOMPARE(Edit(form, "startupFile")->text(), QString());
        // The sound lasts 0.004 s, which one decimal rounds to 0.0; it is fine all the same
        // because it does hold samples.
        QCOMPARE(CheckText(form, "rightSound"), QStringLiteral("\u2713 WAV sound of 0.0 s."));
        QCOMPARE(CheckText(form, "wrongSound"), QStringLiteral("\u2717 File does not exist."));
        // The three spaces after the colon in the file count as no value, so nothing is looked up
        // on disk.
        QCOMPARE(CheckText(form, "startupFile"),
                 QStringLiteral("\u2713 None: nothing opens when Vocora starts."));
        // Filling the fields from the file must not count as editing them.
        QVERIFY(!form.HasUnsavedChanges());
    }

    void checksShowTheRowCountMismatch()
    {
        Folder folder;
        ConfigForm form(folder.Path(), folder.With());
        QCOMPARE(CheckText(form, "wordFileA"),
                 QStringLiteral("\u2717 3 rows, but word file B has 2."));
        QCOMPARE(CheckText(form, "wordFileB"),
                 QStringLiteral("\u2717 2 rows, but word file A has 3. Rows pair by line, so "
                                "both files need the same number."));

        // One edit has to refresh both labels, since each quotes the other file's count; no button
        // is pressed in between.
        Edit(form, "wordFileB")->setText(QStringLiteral("french.txt"));
        QCOMPARE(CheckText(form, "wordFileA"), QStringLiteral("\u2713 3 rows."));
        QCOMPARE(CheckText(form, "wordFileB"), QStringLiteral("\u2713 3 rows."));
        QVERIFY(form.HasUnsavedChanges());
    }

    // The form is shown first because the last check, that it is no longer visible, would
    // otherwise prove nothing.
    void saveAndStartSavesStartsVocoraInTheFolderAndCloses()
    {
        Folder folder;
        ConfigForm form(folder.Path(), folder.With());
        form.show();
        Edit(form, "wordFileB")->setText(QStringLiteral("french.txt"));

        QTest::mouseClick(Button(form, "saveAndStartButton"), Qt::LeftButton);

        QCOMPARE(ReadBack(folder.File()),
                 (Settings{"english.txt", "french.txt", "right.wav", "missing.wav", ""}));
        // Apart from the one value, the bytes are those of Config, down to the line ends and the
        // line the form does not know.
        QCOMPARE(Contents(folder.File()),
                 std::string("Vocora settings\r\nWord file A:english.txt\r\nWord file B:french.txt"
                             "\r\nRight sound:right.wav\r\nWrong sound:missing.wav\r\n"
                             "Startup file:   \r\nkeep me\r\n"));
        QCOMPARE(folder.Starter.Started.size(), 1);
        QCOMPARE(folder.Starter.Started[0].Program, QStringLiteral("/opt/vocora/bin/vocora"));
        QCOMPARE(folder.Starter.Started[0].Folder, QDir(folder.Path()).absolutePath());
        // Saving has cleared the unsaved state, so closing has nothing to ask about.
        QVERIFY(folder.Ask.Asked.isEmpty());
        QVERIFY(!form.isVisible());
    }

    // The button is reached by the Return key alone, and the text typed just before is part of
    // what is saved.
    void enterInAFieldPressesSaveAndStart()
    {
        Folder folder;
        ConfigForm form(folder.Path(), folder.With());
        form.show();
        Edit(form, "wordFileB")->setText(QStringLiteral("french.txt"));

        QTest::keyClick(Edit(form, "wordFileB"), Qt::Key_Return);

        QCOMPARE(ReadBack(folder.File()).WordFileB, std::string("french.txt"));
        QCOMPARE(folder.Starter.Started.size(), 1);
        QVERIFY(!form.isVisible());
    }

    void saveAndStartWithoutChangesWritesNothing()
    {
        Folder folder;
        // Any write would now fail and be reported, so a needless save could not go unnoticed.
        folder.Writer.Fails = true;
        ConfigForm form(folder.Path(), folder.With());
        form.show();

        QTest::mouseClick(Button(form, "saveAndStartButton"), Qt::LeftButton);

        QCOMPARE(folder.Writer.Writes, 0);
        QCOMPARE(folder.Ask.Told, QStringList());
        QCOMPARE(folder.Starter.Started.size(), 1);
        QVERIFY(!form.isVisible());
    }

    // The two rows fail at different points. In the first the starter is called and fails; in the
    // second there is no program to start, so the starter, though it would succeed, must not be
    // called.
    void saveAndStartStaysOpenWhenVocoraCannotStart_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<int>("startCalls");
        QTest::newRow("start_fails") << QStringLiteral("/opt/vocora/bin/vocora") << false << 1;
        QTest::newRow("vocora_not_found") << QString() << true << 0;
    }

    void saveAndStartStaysOpenWhenVocoraCannotStart()
    {
        QFETCH(QString, program);
        QFETCH(bool, starts);
        QFETCH(int, startCalls);
        Folder folder;
        folder.Starter.Succeeds = starts;
        Services services = folder.With();
        // Changed before the form takes the services over, as they are moved into it on the next
        // line.
        services.VocoraProgram = program;
        ConfigForm form(folder.Path(), std::move(services));
        form.show();

        QTest::mouseClick(Button(form, "saveAndStartButton"), Qt::LeftButton);

        QCOMPARE(folder.Starter.Started.size(), startCalls);
        QCOMPARE(folder.Ask.Told.size(), 1);
        // The message must make clear that the settings themselves are not lost.
        QVERIFY(
            folder.Ask.Told[0].startsWith(QStringLiteral("The settings are saved, but Vocora")));
        QVERIFY(form.isVisible());
    }

    // Each row gives the answer the fake will return, how often it should be asked, and what
    // should be on disk at the end.
    void closingWithUnsavedChangesAsksFirst_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<SaveAnswer>("answer");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("savedWordFileB");
        // The answer is Cancel on purpose: if the form did ask, it would stay open and the row
        // would fail.
        QTest::newRow("no_changes_closes_without_asking")
            << false << SaveAnswer::Cancel << 0 << true << QStringLiteral("german.txt");
        QTest::newRow("save_saves_and_closes")
            << true << SaveAnswer::Save << 1 << true << QStringLiteral("french.txt");
        QTest::newRow("discard_closes_without_saving")
            << true << SaveAnswer::Discard << 1 << true << QStringLiteral("german.txt");
        QTest::newRow("cancel_stays_open")
            << true << SaveAnswer::Cancel << 1 << false << QStringLiteral("german.txt");
    }

    void closingWithUnsavedChangesAsksFirst()
    {
        QFETCH(bool, edit);
        QFETCH(SaveAnswer, answer);
        QFETCH(int, asked);
        QFETCH(bool, closed);
        QFETCH(QString, savedWordFileB);
        Folder folder;
        folder.Ask.SaveChoice = answer;
        ConfigForm form(folder.Path(), folder.With());
        form.show();
        if (edit) Edit(form, "wordFileB")->setText(QStringLiteral("french.txt"));

        QTest::mouseClick(Button(form, "closeButton"), Qt::LeftButton);

        QCOMPARE(folder.Ask.Asked.size(), asked);
        QCOMPARE(form.isVisible(), !closed);
        // Read from disk, not from the field, which shows french.txt whether or not it was saved.
        QCOMPARE(QString::fromStdString(ReadBack(folder.File()).WordFileB), savedWordFileB);
        QCOMPARE(folder.Starter.Started.size(), 0);
    }

    // No config.cfg is an ordinary start, not an error: the fields are empty, the status says what
    // saving will do, and the first save makes the file.
    void missingConfigOpensAnEmptyFormThatCreatesOne()
    {
        Folder folder;
        fs::remove(folder.File());
        ConfigForm form(folder.Path(), folder.With());
        for (const char* name :
             {"wordFileA", "wordFileB", "rightSound", "wrongSound", "startupFile"})
            QCOMPARE(Edit(form, name)->text(), QString());
        QVERIFY(form.findChild<QLabel*>(QStringLiteral("statusLabel"))
                    ->text()
                    .contains(QStringLiteral("saving creates it")));
        Edit(form, "wordFileA")->setText(QStringLiteral("english.txt"));

        QTest::mouseClick(Button(form, "saveButton"), Qt::LeftButton);

        QCOMPARE(ReadBack(folder.File()), (Settings{"english.txt", "", "", "", ""}));
        // A new file gets \n line ends; \r\n is kept only where an existing file already has it.
        QVERIFY(Contents(folder.File()).starts_with("Vocora settings\n"));
        QVERIFY(!form.HasUnsavedChanges());
    }

    void configThatCannotBeReadIsNeverReplaced()
    {
        Folder folder;
        fs::remove(folder.File());
        // A folder in place of the file is something that cannot be read as settings, whoever runs
        // the test, even root.
        fs::create_directory(folder.File());
        // The entry inside keeps the folder from being empty, and lets the end of the test see
        // whether it was touched.
        fs::create_directory(folder.File() / "inside");
        ConfigForm form(folder.Path(), folder.With());
        Edit(form, "wordFileA")->setText(QStringLiteral("english.txt"));

        QVERIFY(!Button(form, "saveButton")->isEnabled());
        // Called directly because the disabled button only stops clicks; Save itself must refuse
        // too.
        QVERIFY(!form.Save());
        QVERIFY(form.findChild<QLabel*>(QStringLiteral("statusLabel"))
                    ->text()
                    .contains(QStringLiteral("cannot be read")));
        QVERIFY(fs::is_directory(folder.File() / "inside"));
    }

    // The byte E9 alone is not valid UTF-8, so the field's text cannot carry it back. A value the
    // user did not touch must therefore be written from the bytes that were read, not from the
    // field.
    void bytesThatAreNotTextSurviveASaveUnedited()
    {
        Folder folder;
        const std::string latin = "Vocora settings\nWord file A:mots\xe9.txt\nWord file B:b\n";
        folder.Dir.Write("config.cfg", latin);
        ConfigForm form(folder.Path(), folder.With());
        // Only the other field is edited, so there is something to save while word file A stays as
        // it was.
        Edit(form, "wordFileB")->setText(QStringLiteral("german.txt"));

        QVERIFY(form.Save());

        QCOMPARE(ReadBack(folder.File()), (Settings{"mots\xe9.txt", "german.txt", "", "", ""}));
    }

    // A save's outcome is said aloud to a screen reader, since the keyboard
    // stays on the button; what follows typing is shown, not said.
    void saveOutcomeIsSaidAloud()
    {
        Folder folder;
        ConfigForm form(folder.Path(), folder.With());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        vocora::testing::SpokenEvents spoken;
        Edit(form, "wordFileB")->setText(QStringLiteral("french.txt"));
        // The row counts on the labels have just changed, yet nothing is announced while the user
        // types.
        QCOMPARE(spoken.Announced(), QStringList());
        QTest::mouseClick(Button(form, "saveButton"), Qt::LeftButton);
        // The second click has nothing left to write, and that too must be heard, or the button
        // would seem dead.
        QTest::mouseClick(Button(form, "saveButton"), Qt::LeftButton);
        Edit(form, "startupFile")->setText(QStringLiteral("notes.txt\r"));
        QTest::mouseClick(Button(form, "saveButton"), Qt::LeftButton);
        const QStringList heard = spoken.Announced();
        // One announcement for each of the three clicks, none for the two edits.
        QCOMPARE(heard.size(), 3);
        QCOMPARE(heard[0], QStringLiteral("Saved."));
        QCOMPARE(heard[1], QStringLiteral("No changes to save."));
        QVERIFY2(heard[2].startsWith(QStringLiteral("Not saved: Start-up file: A path cannot end")),
                 qPrintable(heard[2]));
    }

    void whyAValueCannotBeWrittenIsShownInTheUsersLanguage()
    {
        Folder folder;
        // Installed before the form is built, so texts made in its constructor go through it as
        // well. The brackets in the label prove that the reason was looked up as a translatable
        // text.
        const BracketingCatalogue catalogue("vocora");
        ConfigForm form(folder.Path(), folder.With());
        Edit(form, "startupFile")->setText(QStringLiteral("notes.txt\r"));
        QCOMPARE(CheckText(form, "startupFile"),
                 QStringLiteral("\u2717 [A path cannot end in a carriage return: Vocora would "
                                "drop it.]"));

        QVERIFY(!form.Save());
        // A refused save leaves the reason beside the field.
        QVERIFY(CheckText(form, "startupFile").contains(QStringLiteral("[A path cannot end")));
    }

    // Lines may end in \r\n, so a \r at the end of a value looks like part of the line end.
    // "notes.txt\r" would be read back as "notes.txt", and the form refuses it instead of saving
    // something else than was typed.
    void valueTheReaderCannotGiveBackIsRefusedInTheForm()
    {
        Folder folder;
        ConfigForm form(folder.Path(), folder.With());
        Edit(form, "startupFile")->setText(QStringLiteral("notes.txt\r"));
        QVERIFY(CheckText(form, "startupFile").contains(QStringLiteral("carriage return")));

        QVERIFY(!form.Save());

        // The status names the field at fault, as the user may be looking at another one.
        QVERIFY(form.findChild<QLabel*>(QStringLiteral("statusLabel"))
                    ->text()
                    .startsWith(QStringLiteral("Not saved: Start-up file:")));
        QCOMPARE(Contents(folder.File()), Config);
    }

    // The button is to save and then start, so a failed save must stop it before the second step;
    // otherwise Vocora would run with the old settings.
    void failedSaveSaysSoAndKeepsTheOldFile()
    {
        Folder folder;
        folder.Writer.Fails = true;
        ConfigForm form(folder.Path(), folder.With());
        Edit(form, "wordFileB")->setText(QStringLiteral("french.txt"));

        QTest::mouseClick(Button(form, "saveAndStartButton"), Qt::LeftButton);

        QCOMPARE(folder.Ask.Told.size(), 1);
        QVERIFY(folder.Ask.Told[0].contains(QStringLiteral("could not be saved")));
        QCOMPARE(Contents(folder.File()), Config);
        QCOMPARE(folder.Starter.Started.size(), 0);
        // The edit still counts as unsaved, so the user can try again and is asked before closing.
        QVERIFY(form.HasUnsavedChanges());
    }

    void aFailedSaveSaysWhyInTheUsersLanguage()
    {
        Folder folder;
        folder.Writer.Fails = true;
        // Without the system's words the message has to fall back on the writer's own, which are
        // the ones a catalogue can translate.
        folder.Writer.Reason.clear();
        const BracketingCatalogue catalogue("AtomicWriter");
        ConfigForm form(folder.Path(), folder.With());
        Edit(form, "wordFileB")->setText(QStringLiteral("french.txt"));

        QVERIFY(!form.Save());

        QCOMPARE(folder.Ask.Told.size(), 1);
        // The colon before and the full stop after show that the translated reason stands inside
        // the form's own sentence.
        QVERIFY2(folder.Ask.Told[0].contains(QStringLiteral(": [cannot be written]. ")),
                 qPrintable(folder.Ask.Told[0]));
    }

    void playButtonPlaysTheSoundFromTheFolder()
    {
        Folder folder;
        ConfigForm form(folder.Path(), folder.With());
        QTest::mouseClick(Button(form, "rightSoundPlay"), Qt::LeftButton);
        QCOMPARE(folder.Sound.Played.size(), std::size_t{1});
        // The field holds just "right.wav"; the sound service gets the whole path, since it knows
        // nothing of the settings folder.
        QCOMPARE(folder.Sound.Played[0], (folder.Dir.Path() / "right.wav").string());

        Edit(form, "wrongSound")->clear();
        // An empty field has nothing to play, so its button is switched off at once.
        QVERIFY(!Button(form, "wrongSoundPlay")->isEnabled());
    }

    // Inside the folder the path is stored as "lists/spanish.txt", not in full, so the settings
    // still hold when the whole folder is moved.
    void choosingAFileInsideTheFolderStoresItRelative()
    {
        Folder folder;
        fs::create_directory(folder.Dir.Path() / "lists");
        folder.Dir.Write("lists/spanish.txt", "uno\ndos\ntres\n");
        folder.Picker.Picks = {Q(folder.Dir.Path() / "lists" / "spanish.txt")};
        ConfigForm form(folder.Path(), folder.With());

        QTest::mouseClick(Button(form, "wordFileBChoose"), Qt::LeftButton);

        QCOMPARE(folder.Picker.Requests.size(), 1);
        QCOMPARE(folder.Picker.Requests[0].Which, testing::ScriptedPicker::Kind::Open);
        QCOMPARE(folder.Picker.Requests[0].Start, QDir(folder.Path()).absolutePath());
        QCOMPARE(Edit(form, "wordFileB")->text(), QStringLiteral("lists/spanish.txt"));
        // The relative path is also the one that is checked, and its 3 rows match those of
        // english.txt.
        QCOMPARE(CheckText(form, "wordFileB"), QStringLiteral("\u2713 3 rows."));
    }

    // The tags in the path would turn the word bold and vanish from view if the box guessed the
    // format of its text.
    void messagesShowPathsAsPlainText()
    {
        QWidget owner;
        owner.show();
        const QString text = QStringLiteral("/tmp/<b>words</b>/config.cfg could not be saved");
        QString shown;
        // Starts as something other than the expected PlainText, so the test fails if the box was
        // never looked at.
        Qt::TextFormat format = Qt::AutoText;
        // Queued before the box opens because ShowMessage does not return until it is closed. The
        // call runs in the box's own event loop, notes its text and format, and closes it.
        QMetaObject::invokeMethod(
            &owner,
            [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                shown = box->text();
                format = box->textFormat();
                box->accept();
            },
            Qt::QueuedConnection);

        MessageBoxSink().ShowMessage(&owner, text, QStringLiteral("Vocora settings"));

        QCOMPARE(shown, text);
        QCOMPARE(format, Qt::PlainText);
    }

    void readOnlyFolderOffersTheOwnFolderAtSave_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes_saves_in_the_own_folder") << true;
        QTest::newRow("no_writes_nothing_and_says_so") << false;
    }

    // The folder cannot be written, so Save has to ask before it writes anywhere. On yes the form
    // moves to the own folder for good; on no nothing changes, on disk or in the form.
    void readOnlyFolderOffersTheOwnFolderAtSave()
    {
        QFETCH(bool, yes);
        Folder folder;
        testing::TempDir home;
        const fs::path own = home.Path() / "vocora";
        folder.Ask.Answers = {yes};
        Services services = folder.With();
        services.Places = PlacesFor(home, folder.Dir.Path());
        ConfigForm form(folder.Path(), std::move(services));
        Edit(form, "wordFileB")->setText(QStringLiteral("french.txt"));

        QCOMPARE(form.Save(), yes);
        QCOMPARE(folder.Ask.Asked.size(), 1);
        QVERIFY(folder.Ask.Asked[0].contains(Q(own)));
        // Holds for both answers: the folder that cannot be written is never changed.
        QCOMPARE(Contents(folder.File()), Config);
        if (!yes) {
            QCOMPARE(folder.Ask.Told, QStringList{QStringLiteral("Nothing was saved.")});
            // Not even an empty own folder may be left after a no.
            QVERIFY(!fs::exists(own));
            QVERIFY(form.HasUnsavedChanges());
            return;
        }
        QVERIFY(folder.Ask.Told.isEmpty());
        std::string expected = Config;
        // "german.txt" has 10 characters, so only the value is exchanged and the line end after it
        // stays.
        expected.replace(expected.find("german.txt"), 10, "french.txt");
        QCOMPARE(Contents(own / "config.cfg"), expected);
        for (const char* name : {"english.txt", "french.txt", "right.wav"})
            QCOMPARE(Contents(own / name), Contents(folder.Dir.Path() / name));
        // Only what the settings name is copied.
        QVERIFY(!fs::exists(own / "german.txt"));
        // From here on the form works on the copy, which is why the start below happens in the own
        // folder.
        QCOMPARE(form.SettingsPath(), Q(own / "config.cfg"));
        QVERIFY(!form.HasUnsavedChanges());
        form.SaveAndStartVocora();
        QCOMPARE(folder.Starter.Started.size(), 1);
        QCOMPARE(folder.Starter.Started[0].Folder, Q(own));
    }

    // The third argument marks this folder as the demo, and the offer is made before anything is
    // edited or saved.
    void installedDemoOffersTheOwnFolderAtOnce()
    {
        Folder demo;
        testing::TempDir home;
        const fs::path own = home.Path() / "vocora";
        demo.Ask.Answers = {true};
        Services services = demo.With();
        services.Places = PlacesFor(home, {}, demo.Dir.Path());
        ConfigForm form(demo.Path(), std::move(services));
        form.OfferOwnFolderForDemo();
        QCOMPARE(demo.Ask.Asked.size(), 1);
        QVERIFY(demo.Ask.Asked[0].contains(QLatin1String("demo")));
        // Nothing was edited yet, so the copy equals the demo's settings byte for byte.
        QCOMPARE(Contents(own / "config.cfg"), Config);
        QCOMPARE(form.SettingsPath(), Q(own / "config.cfg"));
        QVERIFY(form.findChild<QLabel*>(QStringLiteral("fileLabel"))->text().contains(Q(own)));
        QVERIFY(!form.HasUnsavedChanges());

        Edit(form, "wordFileB")->setText(QStringLiteral("french.txt"));
        QVERIFY(form.Save());
        QCOMPARE(ReadBack(own / "config.cfg").WordFileB, std::string("french.txt"));
        QCOMPARE(Contents(demo.File()), Config);
        // The second save goes to the own folder without another question.
        QCOMPARE(demo.Ask.Asked.size(), 1);
    }

    void anOwnConfigIsReplacedOnlyWhenTheUserSaysSo_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("replaced_on_yes") << true;
        QTest::newRow("kept_on_no") << false;
    }

    // Two questions come in turn: whether to use the own folder, then whether to replace the
    // config.cfg found there. Save succeeds only when both get a yes.
    void anOwnConfigIsReplacedOnlyWhenTheUserSaysSo()
    {
        QFETCH(bool, replace);
        Folder folder;
        testing::TempDir home;
        const fs::path own = home.Path() / "vocora";
        // Written in another style than Config, with other names and spacing, so any rewriting of
        // the kept file would show.
        const std::string mine =
            "Mine\nWordFileA = mine-a.txt\nWordFileB = mine-b.txt\nRightSound= \nWrongSound= \n"
            "StartupFile   = \n";
        fs::create_directories(own);
        std::ofstream(own / "config.cfg", std::ios::binary) << mine;
        // The answers are used in the order of the questions: the first is yes in both rows, the
        // second is what the row varies.
        folder.Ask.Answers = {true, replace};
        Services services = folder.With();
        services.Places = PlacesFor(home, folder.Dir.Path());
        ConfigForm form(folder.Path(), std::move(services));
        Edit(form, "wordFileB")->setText(QStringLiteral("french.txt"));

        QCOMPARE(form.Save(), replace);
        QCOMPARE(folder.Ask.Asked.size(), 2);
        QVERIFY(folder.Ask.Asked[1].contains(QLatin1String("config.cfg of its own")));
        // Checked before the branch: the word file is copied even when the user keeps the old
        // config.cfg.
        QCOMPARE(Contents(own / "english.txt"), Contents(folder.Dir.Path() / "english.txt"));
        if (replace) {
            const Settings saved = ReadBack(own / "config.cfg");
            QCOMPARE(saved.WordFileA, std::string("english.txt"));
            QCOMPARE(saved.WordFileB, std::string("french.txt"));
        } else {
            QCOMPARE(Contents(own / "config.cfg"), mine);
            QCOMPARE(folder.Ask.Told, QStringList{QStringLiteral("Nothing was saved.")});
        }
        QCOMPARE(Contents(folder.File()), Config);
    }

    void aChangeByAnotherProgramIsAskedAboutAndKept_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("yes");
        QTest::newRow("changed_yes_merges_the_edit_into_the_file") << false << true;
        QTest::newRow("changed_no_leaves_the_file_as_the_other_program_wrote_it") << false << false;
        QTest::newRow("removed_yes_makes_it_again_with_the_form") << true << true;
    }

    // The form has read the file before the other program touches it, so what it holds is out of
    // date by the time of the save. It must notice this, ask once, and on yes write only its own
    // edit into what it finds.
    void aChangeByAnotherProgramIsAskedAboutAndKept()
    {
        QFETCH(bool, removed);
        QFETCH(bool, yes);
        Folder folder;
        ConfigForm form(folder.Path(), folder.With());
        Edit(form, "wordFileB")->setText(QStringLiteral("french.txt"));
        // Meanwhile the word editor renamed list A, and someone added a line.
        const std::string theirs =
            "Vocora settings\r\nWord file A:english-2.txt\r\nWord file B:german.txt\r\n"
            "Right sound:right.wav\r\nWrong sound:missing.wav\r\nStartup file:   \r\n"
            "keep me\r\nand me\r\n";
        // With the file gone there is nothing to merge into, so all five values must come from the
        // form.
        if (removed)
            fs::remove(folder.File());
        else
            folder.Dir.Write("config.cfg", theirs);
        folder.Ask.Answers = {yes};

        QCOMPARE(form.Save(), yes);

        QCOMPARE(folder.Ask.Asked.size(), 1);
        QVERIFY(folder.Ask.Asked[0].contains(
            QLatin1String(removed ? "removed by another program" : "changed by another program")));
        if (!yes) {
            // After a no the other program's file stands as it was, and the edit stays in the form
            // unsaved.
            QCOMPARE(Contents(folder.File()), theirs);
            QCOMPARE(folder.Ask.Told, QStringList{QStringLiteral("Nothing was saved.")});
            QVERIFY(form.HasUnsavedChanges());
            return;
        }
        if (removed) {
            QCOMPARE(ReadBack(folder.File()),
                     (Settings{"english.txt", "french.txt", "right.wav", "missing.wav", ""}));
        } else {
            std::string expected = theirs;
            // Starts from the other program's text, so its renamed list and its added line must
            // both survive; only the value edited in the form differs.
            expected.replace(expected.find("german.txt"), 10, "french.txt");
            QCOMPARE(Contents(folder.File()), expected);
            // The form takes over the value it did not edit, or its next save would bring the old
            // name back.
            QCOMPARE(Edit(form, "wordFileA")->text(), QStringLiteral("english-2.txt"));
        }
        QVERIFY(!form.HasUnsavedChanges());

        // Once saved, the next save is the form's own again and asks nothing.
        Edit(form, "startupFile")->setText(QStringLiteral("french.txt"));
        QVERIFY(form.Save());
        QCOMPARE(folder.Ask.Asked.size(), 1);
    }
};

}  // namespace vocora::config

// Makes the QApplication that widgets need before it runs the test class. Q_OBJECT is used in a
// .cpp file here, so the code that moc generates has to be included at its end.
QTEST_MAIN(vocora::config::ConfigFormTest)
#include "config_form_test.moc"
