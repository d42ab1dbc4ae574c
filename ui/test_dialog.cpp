#include "test_dialog.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <utility>

#include "message_box.h"
#include "resources.h"
#include "settings.h"
#include "shown_message.h"
#include "sound_service.h"
#include "spoken_question.h"
#include "ui_test_dialog.h"

namespace vocora {

namespace {

// Only a change: each setting is an event to every accessibility client.
void Describe(QWidget& widget, const QString& description)
{
    if (widget.accessibleDescription() != description) widget.setAccessibleDescription(description);
}

}  // namespace

CTestDlg::CTestDlg(TestServices services, QWidget* parent)
    : QDialog(parent), Ui_(std::make_unique<Ui::CTestDlg>()), Services_(services)
{
    PrepareTemplateDialog(*this);
    Ui_->setupUi(this);
    setFixedSize(size());
    Ui_->listA->setModel(&ListA_);
    Ui_->listB->setModel(&ListB_);
    // Its caption is empty, so the window is named for a screen reader alone;
    // no description, which a reader would say instead of the control's.
    setAccessibleName(tr("Vocora test"));
    // The keyboard starts here.
    Ui_->cancelButton->setAccessibleDescription(
        tr("Closes the test window. Shift+Tab takes you to Start!"));

    connect(Ui_->startButton, &QPushButton::clicked, this, &CTestDlg::OnStart);
    // OK answers and leaves the window open; only the cancel command closes it.
    connect(Ui_->okButton, &QPushButton::clicked, this, &CTestDlg::OnOK);
    connect(Ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    UpdateData(false);
}

CTestDlg::~CTestDlg() = default;

TestRun CTestDlg::RunOnThis()
{
    return TestRun{TestRunState, TestSettings, Services_.Random};
}

void CTestDlg::OnStart()
{
    // The qualified name is needed: plain OnStart would find this member, which takes no
    // arguments.
    vocora::OnStart(*this, RunOnThis());
}

void CTestDlg::OnOK()
{
    vocora::OnOK(*this, RunOnThis());
}

void CTestDlg::UpdateData(bool take)
{
    if (take)
        Fields_.Take(*Ui_->questionEdit, *Ui_->answerEdit, Values_.QuestionText,
                     Values_.AnswerText);
    else {
        Fields_.Show(*Ui_->questionEdit, *Ui_->answerEdit, Values_.QuestionText,
                     Values_.AnswerText);
        SpeakValues();
    }
}

void CTestDlg::SpeakValues()
{
    const QString shown = Ui_->questionEdit->text();
    QString question = SpokenQuestion::NoTestQuestion();
    if (!shown.isEmpty()) {
        // The pairs answered, this one, and those still to come after it.
        const int answered = TestRunState.TestRight + TestRunState.TestWrong;
        question = SpokenQuestion::Question(shown, ListSide::B) + QLatin1Char(' ') +
                   SpokenQuestion::Place(answered + 1, answered + ListB_.Count());
    }
    Describe(*Ui_->answerEdit, question);
    Describe(*Ui_->questionEdit, question);
    Describe(*Ui_->okButton, question);
    // "Start!" keeps the keyboard after it is pressed.
    Describe(*Ui_->startButton,
             question + QLatin1Char(' ') + tr("Shift+Tab takes you to the answer field."));
    // The keyboard coming back from a message box reads the control it
    // comes to, with this.
    const bool comesBack = std::exchange(KeyboardComesBack_, false);
    if (question == SpokenQuestion_) return;
    SpokenQuestion_ = question;
    if (!comesBack) SayFocusAgain(*this, question);
}

void CTestDlg::Message(const MessageText& text, std::string_view caption)
{
    KeyboardComesBack_ = true;
    Services_.Desktop.Messages.ShowMessage(this, ShownMessage(text), TranslatedText(caption));
}

void CTestDlg::PlaySound(const FilePath& path)
{
    Services_.Sounds.PlayFile(path);
}

WordList& CTestDlg::List(ListSide side)
{
    return side == ListSide::A ? static_cast<WordList&>(ListA_) : ListB_;
}

void CTestDlg::SetOkEnabled(bool enabled)
{
    Ui_->okButton->setEnabled(enabled);
}

}  // namespace vocora
