#include "test_dialog.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "message_box.h"
#include "resources.h"
#include "settings.h"
#include "shown_message.h"
#include "sound_service.h"
#include "ui_test_dialog.h"

namespace vocora {

CTestDlg::CTestDlg(TestServices services, QWidget* parent)
    : QDialog(parent), Ui_(std::make_unique<Ui::CTestDlg>()), Services_(services)
{
    PrepareTemplateDialog(*this);
    Ui_->setupUi(this);
    setFixedSize(size());
    Ui_->listA->setModel(&ListA_);
    Ui_->listB->setModel(&ListB_);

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
    else
        Fields_.Show(*Ui_->questionEdit, *Ui_->answerEdit, Values_.QuestionText,
                     Values_.AnswerText);
}

void CTestDlg::Message(const MessageText& text, std::string_view caption)
{
    Services_.Messages.ShowMessage(this, ShownMessage(text), TranslatedText(caption));
}

void CTestDlg::PlaySound(const std::string& path)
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
