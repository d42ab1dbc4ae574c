// The test window: "Start!" and OK drive a test run (core/test_run.h) over
// the window's own two word lists, which stay hidden. The run's counts live
// in TestRunState, so closing the window ends nothing; Cancel, Esc and the
// close box simply close it.
#pragma once

#include <QDialog>
#include <memory>

#include "desktop_services.h"
#include "question_fields.h"
#include "random.h"
#include "test_run.h"
#include "word_list_model.h"

namespace Ui {
class CTestDlg;
}

namespace vocora {

class SoundService;

// What the window uses beyond the desktop's services, which it takes as
// every window does.
struct TestServices {
    SoundService& Sounds;
    RandomSource& Random;
    DesktopServices Desktop = {};
};

class CTestDlg final : public QDialog, public TestWindow {
    Q_OBJECT

public:
    explicit CTestDlg(TestServices services, QWidget* parent = nullptr);
    ~CTestDlg() override;

    // TestWindow
    void UpdateData(bool take) override;
    void Message(const MessageText& text, std::string_view caption) override;
    void PlaySound(const FilePath& path) override;
    TestValues& Values() override { return Values_; }
    WordList& List(ListSide side) override;
    void SetOkEnabled(bool enabled) override;

    void OnStart();
    void OnOK();

private:
    TestRun RunOnThis();
    // The question and its place in the run, as the descriptions of the
    // controls that can hold the keyboard; read again when it changes.
    void SpeakValues();

    std::unique_ptr<Ui::CTestDlg> Ui_;
    TestServices Services_;
    WordListModel ListA_;
    WordListModel ListB_;
    TestValues Values_;
    QuestionFields Fields_;
    QString SpokenQuestion_;
    // A message box was shown since the question was last spoken: the
    // keyboard comes back from it, and the control it comes to is read then.
    bool KeyboardComesBack_ = false;
};

}  // namespace vocora
