#include "trainer_dialog.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <utility>

#include <array>
#include <optional>

#include "about_dialog.h"
#include "list_hints.h"
#include "message_box.h"
#include "qt_path.h"
#include "qt_text.h"
#include "resources.h"
#include "settings.h"
#include "shell.h"
#include "shell_file_kind.h"
#include "shown_message.h"
#include "shown_text.h"
#include "sound_service.h"
#include "spoken_question.h"
#include "test_dialog.h"
#include "ui_trainer_dialog.h"

namespace vocora {

namespace {

// Only a change: each setting is an event to every accessibility client.
void Describe(QWidget& widget, const QString& description)
{
    if (widget.accessibleDescription() != description) widget.setAccessibleDescription(description);
}

// Takes an integer field; a field that holds no number keeps the value.
void TakeInteger(const QLineEdit* edit, int& value)
{
    // Shown in the digits of the user's language; Western ones typed in count too.
    bool ok = false;
    const QString text = edit->text().trimmed();
    int number = QLocale().toInt(text, &ok);
    if (!ok) number = text.toInt(&ok);
    if (ok) value = number;
}

}  // namespace

CTrainerDlg::CTrainerDlg(TrainerServices services, QWidget* parent)
    : QDialog(parent),
      Ui_(std::make_unique<Ui::CTrainerDlg>()),
      Services_(services),
      Icon_(ProgramIcon()),
      Skin_(SkinResource)
{
    PrepareTemplateDialog(*this);
    Ui_->setupUi(this);
    // No caption and no border, but a normal top-level window, so the
    // desktop gives it a taskbar button with the icon. On Windows it is
    // typed a dialog: before creating a frameless window of type Window,
    // Qt asks Direct3D and OpenGL which screen the graphics card prefers,
    // which took about 0.2 s of the start under Wine. The native
    // window is the same popup, unowned, with the same taskbar button.
#ifdef Q_OS_WIN
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
#else
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
#endif
    PrepareRoundedWindow(*this);
    setFixedSize(size());

    ShowList(Ui_->listA, ListA_);
    ShowList(Ui_->listB, ListB_);
    PicksA_ = new ListPicks(*Ui_->listA);
    PicksB_ = new ListPicks(*Ui_->listB);
    HintsA_ = new ListHints(*Ui_->listA);
    HintsB_ = new ListHints(*Ui_->listB);
    // No caption to read, so the window is named for a screen reader alone.
    // It has no description: a reader that says the window's description
    // before a control leaves out the control's, where the question is.
    setAccessibleName(tr("Vocora practice"));
    Ui_->listA->setAccessibleName(TranslatedText(ListName(ListSide::A)));
    Ui_->listB->setAccessibleName(TranslatedText(ListName(ListSide::B)));
    Ui_->listA->setAccessibleDescription(
        tr("A word picked here is the question, answered from list B. A click takes you to the "
           "answer field; from the keyboard it is three Tab presses on."));
    Ui_->listB->setAccessibleDescription(
        tr("A word picked here is the question, answered from list A. A click takes you to the "
           "answer field; from the keyboard it is two Tab presses on."));

    connect(Ui_->toggleAButton, &QPushButton::clicked, this, &CTrainerDlg::OnToggleListA);
    connect(Ui_->toggleBButton, &QPushButton::clicked, this, &CTrainerDlg::OnToggleListB);
    connect(Ui_->okButton, &QPushButton::clicked, this, &CTrainerDlg::OnCheck);
    connect(PicksA_, &ListPicks::Picked, this, &CTrainerDlg::OnSelectA);
    connect(PicksB_, &ListPicks::Picked, this, &CTrainerDlg::OnSelectB);
    connect(Ui_->resetButton, &QPushButton::clicked, this, &CTrainerDlg::OnReset);
    connect(Ui_->exitButton, &QPushButton::clicked, this, &CTrainerDlg::OnExit);
    connect(Ui_->aboutButton, &QPushButton::clicked, this, &CTrainerDlg::OnAbout);
    connect(Ui_->tryMeButton, &QPushButton::clicked, this, &CTrainerDlg::OnTryMe);
    connect(Ui_->configButton, &QPushButton::clicked, this, &CTrainerDlg::OnRunConfig);
    connect(Ui_->wordsButton, &QPushButton::clicked, this, &CTrainerDlg::OnRunWords);
    // After the drill has taken the pick.
    connect(PicksA_, &ListPicks::Picked, this, &CTrainerDlg::FollowPick);
    connect(PicksB_, &ListPicks::Picked, this, &CTrainerDlg::FollowPick);

    UpdateData(false);
}

CTrainerDlg::~CTrainerDlg() = default;

void CTrainerDlg::ShowList(QListView* view, WordListModel& model)
{
    view->setModel(&model);
    // setModel has just given the view a selection model of its own. Replacing it does not delete
    // it, so it is held here and deleted once the list model's own one is in place.
    QItemSelectionModel* own = view->selectionModel();
    view->setSelectionModel(model.SelectionModel());
    delete own;
    // The program's selections come without the selection model's signals,
    // so the view is told here to repaint and to bring the row into view.
    connect(&model, &WordListModel::SelectedByProgram, view, [view, &model](int row) {
        // A negative row means there is nothing to scroll to; the repaint still has to happen, to
        // wipe the old highlight.
        if (row >= 0) view->scrollTo(model.index(row));
        view->viewport()->update();
    });
}

bool CTrainerDlg::OnInitDialog()
{
    if (Initialised_) return true;
    Initialised_ = true;
    setWindowIcon(Icon_);
    const bool settingsRead = ReadSettings(MainSettings, 5);
    OpenStartupFile();
    std::optional<std::array<Result<RowStore>, 2>> ahead;
    if (Services_.Ahead) ahead = Services_.Ahead->Take(MainSettings.WordFileA, MainSettings.WordFileB);
    std::array<Result<RowStore>, 2> rows =
        ahead ? *std::move(ahead)
              : ReadWordFiles(FilePath(MainSettings.WordFileA), FilePath(MainSettings.WordFileB));
    const bool readA = rows[0].Ok(), readB = rows[1].Ok();
    if (readA && !rows[0]->Empty()) ListA_.AppendRows(*std::move(rows[0]));
    if (readB && !rows[1]->Empty()) ListB_.AppendRows(*std::move(rows[1]));
    TellWhyEmpty(settingsRead, readA, readB);
    Services_.Random.Seed();
    GiveWindowRegion(*this);
    Services_.Sounds.PlayResource(StartupSoundResource);
    Ui_->listA->setFocus();
    return true;
}

void CTrainerDlg::OpenStartupFile()
{
    const FilePath file(MainSettings.StartupFile);
    if (file.IsEmpty()) return;
    switch (KindOfFileToOpen(QtPath(file))) {
        case FileToOpen::Missing:
            return;
        case FileToOpen::Program:
            // Named as config.cfg gives it, so the user knows which line to mend.
            if (!Services_.Desktop.Messages.Confirm(
                    this,
                    tr("config.cfg names a program to open at start:\n\n%1\n\nOpening it runs "
                       "it, and a program can change anything on this computer. Run it?")
                        .arg(WithoutDirectionMarks(ShownText(MainSettings.StartupFile))),
                    QStringLiteral("Vocora")))
                return;
            break;
        case FileToOpen::Document:
            break;
    }
    Services_.Desktop.Files.OpenFile(file);
}

void CTrainerDlg::TellWhyEmpty(bool settingsRead, bool readA, bool readB)
{
    // The name as config.cfg writes it, so the user finds the line to mend.
    const auto why = [settingsRead](bool read, const std::string& name) {
        if (!settingsRead) return tr("No config.cfg in this folder");
        // A short or empty config.cfg leaves the name empty: "Cannot read"
        // alone would not say which line to mend.
        if (!read && name.empty()) return tr("config.cfg names no word file");
        // The name is config.cfg's value, of any length; a file that was
        // read has a name the system took.
        if (!read) return tr("Cannot read %1").arg(Isolated(ShownText(name)));
        return tr("%1 is empty").arg(Isolated(FromUtf8(name)));
    };
    HintsA_->SetPlaceholderText(why(readA, MainSettings.WordFileA));
    HintsB_->SetPlaceholderText(why(readB, MainSettings.WordFileB));
}

void CTrainerDlg::FollowPick(ListPicks::By by)
{
    if (by != ListPicks::By::Mouse) return;
    // Selected, so that typing replaces an answer still shown from before.
    Ui_->answerEdit->setFocus(Qt::OtherFocusReason);
    Ui_->answerEdit->selectAll();
}

void CTrainerDlg::setVisible(bool visible)
{
    // exec() and show() both come through here. Loading and centring happen before the base call,
    // so the window first appears filled and in its place; hiding and showing it again skips both
    // and leaves it where the user dragged it.
    if (visible && !Initialised_) {
        OnInitDialog();
        CentreOnScreen();
    }
    QDialog::setVisible(visible);
}

void CTrainerDlg::CentreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the window keeps the position it has.
    if (!screen) return;
    QRect frame = frameGeometry();
    // Centres on the area left free by task bars and panels. A frame 400 wide in an area from 0 to
    // 1920 starts at about 760.
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void CTrainerDlg::OnPaint(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Qt paints child widgets after their parent, so what is drawn here ends up beneath the
    // controls.
    QPainter painter(this);
    if (PaintsItsOwnOutline(*this))
        Skin_.PaintRounded(painter, size());
    else
        Skin_.Paint(painter, size());
}

void CTrainerDlg::OnLButtonDown(QMouseEvent* event)
{
    Dragger_.OnLButtonDown(event);
    QDialog::mousePressEvent(event);
}

void CTrainerDlg::OnLButtonUp(QMouseEvent* event)
{
    Dragger_.OnLButtonUp(event);
    QDialog::mouseReleaseEvent(event);
}

void CTrainerDlg::OnMouseMove(QMouseEvent* event)
{
    Dragger_.OnMouseMove(event);
    QDialog::mouseMoveEvent(event);
}

void CTrainerDlg::UpdateData(bool take)
{
    if (take) {
        Fields_.Take(*Ui_->questionEdit, *Ui_->answerEdit, Values_.QuestionText,
                     Values_.AnswerText);
        TakeInteger(Ui_->wrongCountEdit, Values_.WrongCount);
        TakeInteger(Ui_->rightCountEdit, Values_.RightCount);
        return;
    }
    Fields_.Show(*Ui_->questionEdit, *Ui_->answerEdit, Values_.QuestionText, Values_.AnswerText);
    Ui_->wrongCountEdit->setText(ShownNumber(Values_.WrongCount));
    Ui_->rightCountEdit->setText(ShownNumber(Values_.RightCount));
    SpeakValues();
}

void CTrainerDlg::SpeakValues()
{
    const ListSide answers = PracticeState.Direction ? ListSide::B : ListSide::A;
    // The field's own text, so a long word is spoken as it is shown.
    const QString question = SpokenQuestion::Question(Ui_->questionEdit->text(), answers);
    const QString counts = SpokenQuestion::Counts(Values_.RightCount, Values_.WrongCount);
    Describe(*Ui_->answerEdit, question + QLatin1Char(' ') + counts);
    Describe(*Ui_->questionEdit, question);
    Describe(*Ui_->okButton, question);
    Describe(*Ui_->resetButton, question);
    // Only the row picked as the question says so; the answer list says
    // nothing of its selection, which is the answer.
    (answers == ListSide::B ? ListA_ : ListB_).SetSpokenQuestion(question);
    (answers == ListSide::B ? ListB_ : ListA_).SetSpokenQuestion({});
    // A verdict's message box gives the keyboard back, and the control it
    // comes back to is read with this; said where the keyboard is as well,
    // it would be heard twice. This is for a change where the keyboard stays.
    const bool comesBack = std::exchange(KeyboardComesBack_, false);
    const QString spoken = question + QLatin1Char(' ') + counts;
    if (spoken == SpokenQuestion_) return;
    SpokenQuestion_ = spoken;
    if (!comesBack) SayFocusAgain(*this, spoken);
}

void CTrainerDlg::Message(const MessageText& text, std::string_view caption)
{
    KeyboardComesBack_ = true;
    Services_.Desktop.Messages.ShowMessage(this, ShownMessage(text), TranslatedText(caption));
}

void CTrainerDlg::PlaySound(const FilePath& path)
{
    Services_.Sounds.PlayFile(path);
}

WordList& CTrainerDlg::List(ListSide side)
{
    return side == ListSide::A ? ListA_ : ListB_;
}

void CTrainerDlg::SetListVisible(ListSide side, bool visible)
{
    (side == ListSide::A ? Ui_->listA : Ui_->listB)->setVisible(visible);
}

void CTrainerDlg::SetToggleText(ListSide side, std::string_view text)
{
    (side == ListSide::A ? Ui_->toggleAButton : Ui_->toggleBButton)->setText(TranslatedText(text));
}

Drill CTrainerDlg::DrillOnThis()
{
    // Made afresh for each call; the lasting state is in PracticeState and MainSettings, outside
    // this window.
    return Drill{PracticeState, MainSettings, Services_.Random};
}

void CTrainerDlg::OnToggleListA()
{
    vocora::OnToggleListA(*this, DrillOnThis());
    SayToggled(*Ui_->toggleAButton);
}

void CTrainerDlg::OnToggleListB()
{
    vocora::OnToggleListB(*this, DrillOnThis());
    SayToggled(*Ui_->toggleBButton);
}

void CTrainerDlg::SayToggled(QPushButton& button)
{
    // Pressed from the keyboard, the button is read again with its new text.
    if (focusWidget() == &button) SayFocusAgain(*this, button.text());
}

void CTrainerDlg::OnCheck()
{
    vocora::OnCheck(*this, DrillOnThis());
}

void CTrainerDlg::OnSelectA()
{
    vocora::OnSelectA(*this, DrillOnThis());
}

void CTrainerDlg::OnSelectB()
{
    vocora::OnSelectB(*this, DrillOnThis());
}

void CTrainerDlg::OnReset()
{
    vocora::OnReset(*this, DrillOnThis());
}

void CTrainerDlg::OnExit()
{
    // Takes what was typed before the dialog closes, so Values_ holds the last state of the
    // fields.
    UpdateData(true);
    accept();
}

void CTrainerDlg::OnAbout()
{
    CAboutDlg about(this);
    about.exec();
}

void CTrainerDlg::OnTryMe()
{
    // A new window each time, with empty lists; the run's counts outlive it.
    CTestDlg dialog(
        TestServices{
            .Sounds = Services_.Sounds, .Random = Services_.Random, .Desktop = Services_.Desktop},
        this);
    dialog.exec();
}

void CTrainerDlg::OnRunConfig()
{
    Services_.Desktop.Programs.StartProgram(QStringLiteral("config.exe"), {});
    OnExit();
}

void CTrainerDlg::OnRunWords()
{
    Services_.Desktop.Programs.StartProgram(QStringLiteral("words.exe"), {});
    OnExit();
}

}  // namespace vocora
