// The main window. It holds the two word lists and the drill's four values,
// and is the TrainerWindow through which the drill's handlers (core/practice.h)
// read and change them. Its start-up reads the settings, opens the start-up
// file, loads both lists and plays the start-up chime; the small buttons show
// the About box, end the program or start a companion program and end.
// Every service it uses comes in through TrainerServices, so tests can record.
#pragma once

#include <QDialog>
#include <QIcon>
#include <memory>

#include "desktop_services.h"
#include "files_ahead.h"
#include "list_picks.h"
#include "practice.h"
#include "question_fields.h"
#include "random.h"
#include "window_skin.h"
#include "word_list_model.h"

class QListView;
class QPushButton;

namespace Ui {
class CTrainerDlg;
}

namespace vocora {

class ListHints;
class SoundService;

// What the window uses beyond the desktop's services, which it takes as
// every window does.
struct TrainerServices {
    SoundService& Sounds;
    RandomSource& Random;
    DesktopServices Desktop = {};
    // The word files read since the program started, if any.
    WordFilesAhead* Ahead = nullptr;
};

class CTrainerDlg final : public QDialog, public TrainerWindow {
    Q_OBJECT

public:
    explicit CTrainerDlg(TrainerServices services, QWidget* parent = nullptr);
    ~CTrainerDlg() override;

    // Runs once, before the window is first shown; returns true like the
    // dialog initialisation it stands for.
    bool OnInitDialog();

    void setVisible(bool visible) override;

    // TrainerWindow
    void UpdateData(bool take) override;
    void Message(const MessageText& text, std::string_view caption) override;
    void PlaySound(const FilePath& path) override;
    TrainerValues& Values() override { return Values_; }
    WordList& List(ListSide side) override;
    void SetListVisible(ListSide side, bool visible) override;
    void SetToggleText(ListSide side, std::string_view text) override;

    // The skin under the controls, and dragging the window by its surface.
    void OnPaint(QPaintEvent* event);
    void OnLButtonDown(QMouseEvent* event);
    void OnLButtonUp(QMouseEvent* event);
    void OnMouseMove(QMouseEvent* event);

    // The drill's handlers on this window.
    void OnToggleListA();
    void OnToggleListB();
    void OnCheck();
    void OnSelectA();
    void OnSelectB();
    void OnReset();
    void OnExit();
    void OnAbout();
    void OnTryMe();
    void OnRunConfig();
    void OnRunWords();

protected:
    void paintEvent(QPaintEvent* event) override { OnPaint(event); }
    void mousePressEvent(QMouseEvent* event) override { OnLButtonDown(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { OnLButtonUp(event); }
    void mouseMoveEvent(QMouseEvent* event) override { OnMouseMove(event); }

private:
    Drill DrillOnThis();
    void ShowList(QListView* view, WordListModel& model);
    void CentreOnScreen();
    // After a pick with the mouse the keyboard goes to the answer, so that
    // typing answers the word picked; keyboard picks leave it in the list.
    void FollowPick(ListPicks::By by);
    // Says inside each empty list why it is empty.
    void TellWhyEmpty(bool settingsRead, bool readA, bool readB);
    // Opens config.cfg's start-up file; one that would run as a program
    // runs only when the user says Yes, since a word folder can come from
    // anyone.
    void OpenStartupFile();
    // The question, its direction and the counts, as the descriptions of the
    // controls that can hold the keyboard; read again when the question
    // changes under it.
    void SpeakValues();
    void SayToggled(QPushButton& button);

    std::unique_ptr<Ui::CTrainerDlg> Ui_;
    TrainerServices Services_;
    WordListModel ListA_;
    WordListModel ListB_;
    ListPicks* PicksA_ = nullptr;
    ListPicks* PicksB_ = nullptr;
    ListHints* HintsA_ = nullptr;
    ListHints* HintsB_ = nullptr;
    TrainerValues Values_;
    QuestionFields Fields_;
    QIcon Icon_;
    SkinPainter Skin_;
    WindowDragger Dragger_{*this};
    bool Initialised_ = false;
    QString SpokenQuestion_;
    // A message box was shown since the question was last spoken: the
    // keyboard comes back from it, and the control it comes to is read then.
    bool KeyboardComesBack_ = false;
};

}  // namespace vocora
