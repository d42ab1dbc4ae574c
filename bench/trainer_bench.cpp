// The main window's handlers with 1,000,000 pairs in its lists, each of
// which must finish within one frame (16 ms), the repaint it causes
// included. Offscreen; the message box and the sounds are quiet stand-ins.
//   QT_QPA_PLATFORM=offscreen build/bench/vocora_trainer_bench
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <string>

#include "message_box.h"
#include "practice.h"
#include "random.h"
#include "settings.h"
#include "shell.h"
#include "sound_player.h"
#include "trainer_dialog.h"

using namespace vocora;

namespace {

constexpr int Pairs = 1'000'000;

struct QuietMessages final : MessageSink {
    void ShowMessage(QWidget*, const QString&, const QString&) override { ++Shown; }
    bool Confirm(QWidget*, const QString&, const QString&) override { return false; }
    SaveAnswer AskToSave(QWidget*, const QString&, const QString&, const QString&) override
    {
        return SaveAnswer::Cancel;
    }
    bool Run(QDialog&) override { return false; }
    int Shown = 0;
};
struct QuietSounds final : SoundService {
    void PlayFile(const vocora::FilePath&) override {}
    void PlayResource(const QString&) override {}
    void Stop() override {}
};
struct QuietFiles final : FileOpener {
    void OpenFile(const vocora::FilePath&) override {}
};
// Reports success without starting anything.
struct QuietPrograms final : ProgramStarter {
    bool StartProgram(const QString&, const QString&) override { return true; }
};

// Builds one numbered row per pair, so row 7 of the two lists reads "Straße 7" and "street 7", and
// moves the text into the store instead of copying it.
RowStore Rows(const char* prefix)
{
    std::string text;
    // Sixteen bytes a row are enough to avoid regrowth: the longest, "Straße 999999" with its
    // newline, takes 8 + 6 + 1 = 15, as ß is two bytes.
    text.reserve(static_cast<std::size_t>(Pairs) * 16);
    for (int i = 0; i < Pairs; ++i) {
        text += prefix;
        text += std::to_string(i);
        text += '\n';
    }
    return RowStore::FromLines(std::move(text));
}

// A window with both lists filled and shown, as after start-up.
struct Window {
    QuietMessages Messages;
    QuietSounds Sounds;
    QuietFiles Files;
    QuietPrograms Programs;
    // Declared after the four quiet services because it is built with references to them; members
    // are destroyed in reverse order, so the services outlive the dialog.
    CTrainerDlg Dialog{
        TrainerServices{.Sounds = Sounds,
                        .Random = DefaultRandom(),
                        .Desktop = {.Messages = Messages, .Programs = Programs, .Files = Files}}};

    // The practice state and settings are globals that outlive a Window, so what an earlier slot
    // left is cleared before the lists are filled. The closing Settle keeps the first paint's
    // leftover events out of the first measured pass.
    Window()
    {
        PracticeState = {};
        MainSettings = {};
        // The literal is split after \x9F because a hex escape swallows every hex digit that
        // follows, and the "e" of "Straße" is one.
        Dialog.List(ListSide::A)
            .AppendRows(Rows("Stra\xC3\x9F"
                             "e "));
        Dialog.List(ListSide::B).AppendRows(Rows("street "));
        Dialog.show();
        // Timings of a window that never painted would mean nothing.
        if (!QTest::qWaitForWindowExposed(&Dialog)) qFatal("the window was never shown");
        Settle();
    }
    // Gives null when no child of that type has the name; the callers use the result unchecked, so
    // the names must match the dialog's object names.
    QLineEdit* Edit(const char* name) { return Dialog.findChild<QLineEdit*>(name); }
    QListView* View(const char* name) { return Dialog.findChild<QListView*>(name); }
    // Runs the repaints a handler has asked for.
    static void Settle() { QCoreApplication::processEvents(); }
};

}  // namespace

// Each slot builds its own Window, so none depends on the order or outcome of another. The checks
// after the loops use qFatal, which ends the whole run rather than let a timing of the wrong path
// stand.
class TrainerBench : public QObject {
    Q_OBJECT

private slots:
    void selectByUser();
    void checkRight();
    void checkWrong();
    void reset();
    void toggleList();
};

// The stride 377,777 shares no factor with 1,000,000, so the rows run 377,777, 755,554, 133,331
// and so on, and none repeats until all have been visited. Each pass therefore changes the current
// row, without which no selection signal would come.
void TrainerBench::selectByUser()
{
    Window window;
    QItemSelectionModel* selection = window.View("listA")->selectionModel();
    int row = 0;
    QBENCHMARK
    {
        // The user's selection, which reaches OnSelectA through the signal.
        row = (row + 377'777) % Pairs;
        selection->setCurrentIndex(window.View("listA")->model()->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect);
        Window::Settle();
    }
    // An empty question would mean that the signal never reached the handler.
    if (window.Edit("questionEdit")->text().isEmpty()) qFatal("no question");
}

// The first answer is given by hand, "street 999999" for row 999,999, before measuring starts.
// From then on each pass types the answer the practice state expects, so it stays right whichever
// question comes next.
void TrainerBench::checkRight()
{
    Window window;
    window.Dialog.List(ListSide::A).Select(Pairs - 1);
    window.Dialog.OnSelectA();
    window.Edit("answerEdit")->setText(QStringLiteral("street %1").arg(Pairs - 1));
    window.Dialog.OnCheck();
    QBENCHMARK
    {
        window.Edit("answerEdit")->setText(QString::fromStdString(PracticeState.ExpectedAnswer));
        window.Dialog.OnCheck();
        Window::Settle();
    }
    // The count is still zero only if no pass was judged wrong.
    if (window.Edit("wrongCountEdit")->text() != QLatin1String("0")) qFatal("a wrong answer");
}

// Starts from row 500,000 and types a text that equals no generated row, so each pass is judged
// wrong; the right count must still be zero at the end.
void TrainerBench::checkWrong()
{
    Window window;
    window.Dialog.List(ListSide::A).Select(Pairs / 2);
    window.Dialog.OnSelectA();
    QBENCHMARK
    {
        window.Edit("answerEdit")->setText(QStringLiteral("not the answer"));
        window.Dialog.OnCheck();
        Window::Settle();
    }
    if (window.Edit("rightCountEdit")->text() != QLatin1String("0")) qFatal("a right answer");
}

// OnReset gets a selection in both lists in each pass, on a row that differs from the last one;
// the two Select calls are part of the measured time.
void TrainerBench::reset()
{
    Window window;
    int row = 0;
    QBENCHMARK
    {
        // Reset with a selection in both lists, as after a choice.
        row = (row + 377'777) % Pairs;
        window.Dialog.List(ListSide::A).Select(row);
        window.Dialog.List(ListSide::B).Select(row);
        window.Dialog.OnReset();
        Window::Settle();
    }
}

// The selection sits on the last row, 999,999, and is made once, so that only the toggle and its
// repaint are timed.
void TrainerBench::toggleList()
{
    Window window;
    window.Dialog.List(ListSide::A).Select(Pairs - 1);
    QBENCHMARK
    {
        window.Dialog.OnToggleListA();
        Window::Settle();
    }
}

QTEST_MAIN(TrainerBench)
#include "trainer_bench.moc"
