// The test window with two word files of 1,000,000 rows: "Start!" beside the
// floor of loading the same two files, and one OK (answer judged, pair
// removed, next pair drawn). Offscreen; messages and sounds are quiet.
//   QT_QPA_PLATFORM=offscreen build/bench/vocora_test_run_bench
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "message_box.h"
#include "random.h"
#include "settings.h"
#include "sound_player.h"
#include "test_dialog.h"
#include "test_run.h"
#include "word_list.h"

using namespace vocora;

namespace {

// Row count of each word file, and so the number of pairs a test starts from.
constexpr int Pairs = 1'000'000;

// Answers at once in place of a modal box, which would hold up an unattended run; each question
// gets the declining reply.
struct QuietMessages final : MessageSink {
    void ShowMessage(QWidget*, const QString&, const QString&) override {}
    bool Confirm(QWidget*, const QString&, const QString&) override { return false; }
    SaveAnswer AskToSave(QWidget*, const QString&, const QString&, const QString&) override
    {
        return SaveAnswer::Cancel;
    }
    bool Run(QDialog&) override { return false; }
};
struct QuietSounds final : SoundService {
    void PlayFile(const vocora::FilePath&) override {}
    void PlayResource(const QString&) override {}
    void Stop() override {}
};

// Rows read like "word 7 café": the number keeps them distinct and the é puts two-byte UTF-8 into
// each one. The text is built whole and written in one call.
void WriteWords(const QString& path, const char* prefix)
{
    std::string text;
    for (int i = 0; i < Pairs; ++i) text += prefix + std::to_string(i) + " caf\xC3\xA9\n";
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(text.data(), qint64(text.size()));
}

}  // namespace

class TestRunBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void loadBothFiles();
    void start();
    void answer();

private:
    // Current directory of the process while the slots run; removed with its files when this
    // object is destroyed.
    QTemporaryDir Folder_;
    QuietMessages Messages_;
    QuietSounds Sounds_;
    // The services refer to this object's own members, which outlive the dialogs because those are
    // locals of the slots.
    TestServices Services()
    {
        return TestServices{
            .Sounds = Sounds_, .Random = DefaultRandom(), .Desktop = {.Messages = Messages_}};
    }
};

// Qt Test runs this once before the other slots and skips them if a QVERIFY here fails. The
// current directory must change before the first write, since the files are written and later
// loaded by relative name.
void TestRunBench::initTestCase()
{
    QVERIFY(Folder_.isValid());
    QDir::setCurrent(Folder_.path());
    WriteWords("a.txt", "word ");
    WriteWords("b.txt", "Wort ");
    QFile config("config.cfg");
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("Vocora\nWord file A:a.txt\nWord file B:b.txt\nRight sound:\nWrong sound:\n");
}

// The floor: both files into plain lists.
void TestRunBench::loadBothFiles()
{
    QBENCHMARK
    {
        MemoryWordList a, b;
        LoadWordFile(vocora::FilePath("a.txt"), a);
        LoadWordFile(vocora::FilePath("b.txt"), b);
    }
}

// Building and destroying the dialog count in the time. The global state is emptied in each pass
// so that the next dialog does not start from the last run.
void TestRunBench::start()
{
    QBENCHMARK
    {
        CTestDlg dialog(Services());
        dialog.OnStart();
        TestRunState = TestState{};
    }
}

// Loading and starting stay outside the measured block. No row reads "wrong", so each OK takes the
// path of a wrong answer.
void TestRunBench::answer()
{
    CTestDlg dialog(Services());
    dialog.OnStart();
    auto* answer = dialog.findChild<QLineEdit*>(QStringLiteral("answerEdit"));
    QBENCHMARK
    {
        answer->setText(QStringLiteral("wrong"));
        dialog.OnOK();
    }
    TestRunState = TestState{};
}

QTEST_MAIN(TestRunBench)
#include "test_run_bench.moc"
