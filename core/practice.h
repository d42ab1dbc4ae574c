// The practice drill of the main window: a selection chooses the question and
// the direction, OK judges the typed answer, plays a cue, says "Right" or
// "Wrong" (with a hint that grows after the third wrong answer), counts, and
// after a right answer draws the next question. State that outlives the
// window lives in PracticeState.
#pragma once

#include <string>

#include "random.h"
#include "settings.h"
#include "window.h"
#include "word_list.h"

namespace vocora {

struct DrillState {
    bool Direction = false;  // true: ask from list A, answer from list B
    // The next check takes its expected answer from the selection: after
    // start, after Reset and after every selection the user makes.
    bool FirstCheckPending = true;
    std::string ExpectedAnswer;
    std::string DrawnQuestion;
    int WrongAttempts = 0;
    bool ListAHidden = false;
    bool ListBHidden = false;
};

extern DrillState PracticeState;

// The main window's values bound to its controls.
struct TrainerValues {
    std::string QuestionText;
    std::string AnswerText;
    int RightCount = 0;
    int WrongCount = 0;
};

class TrainerWindow : public DialogWindow {
public:
    virtual TrainerValues& Values() = 0;
    virtual WordList& List(ListSide side) = 0;
    virtual void SetListVisible(ListSide side, bool visible) = 0;
    // The Hide/Show button below the list.
    virtual void SetToggleText(ListSide side, std::string_view text) = 0;
};

// Everything a handler works with besides the window.
struct Drill {
    DrillState& State;
    const Settings& Sounds;
    RandomSource& Random;
};

void OnSelectA(TrainerWindow& window, Drill drill);
void OnSelectB(TrainerWindow& window, Drill drill);
void OnCheck(TrainerWindow& window, Drill drill);
void OnReset(TrainerWindow& window, Drill drill);
void OnToggleListA(TrainerWindow& window, Drill drill);
void OnToggleListB(TrainerWindow& window, Drill drill);

// The hint after a wrong answer: the first letters of the expected answer,
// which the message shows after "Wrong. hint: ".
std::string HintLetters(const std::string& expectedAnswer, int wrongAttempts);

}  // namespace vocora
