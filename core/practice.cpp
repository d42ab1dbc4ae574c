#include "practice.h"

#include "text.h"

namespace vocora {

DrillState PracticeState;

namespace {

constexpr char ChooseFirst[] = VOCORA_TEXT("Please select a language first");
constexpr char RightText[] = VOCORA_TEXT("Right");
constexpr char WrongText[] = VOCORA_TEXT("Wrong");
//: %1: the first letters of the expected answer, one more after every wrong try
constexpr char HintText[] = VOCORA_TEXT("Wrong. hint: %1");
//: A button under a word list: shows the hidden list again
constexpr char ShowText[] = VOCORA_TEXT("Show");
//: A button under a word list: hides it, so that the words cannot be read
constexpr char HideText[] = VOCORA_TEXT("Hide");

ListSide Other(ListSide side)
{
    return side == ListSide::A ? ListSide::B : ListSide::A;
}

// Direction true asks from list A.
ListSide QuestionSide(const DrillState& state)
{
    return state.Direction ? ListSide::A : ListSide::B;
}

void OnSelect(TrainerWindow& window, Drill drill, ListSide side)
{
    const int row = window.List(side).Selected();
    window.Values().QuestionText = window.List(side).Text(row);
    window.List(Other(side)).Select(row);
    drill.State.Direction = side == ListSide::A;
    // The user chose a word: the next check asks for its partner, from the
    // selection, as the first check after start does. The field shows this
    // word, so no answer to another one may be judged against it.
    drill.State.FirstCheckPending = true;
    drill.State.WrongAttempts = 0;
    window.UpdateData(false);
}

void OnToggleList(TrainerWindow& window, ListSide side, bool& hidden)
{
    hidden = !hidden;
    window.SetListVisible(side, !hidden);
    window.SetToggleText(side, hidden ? ShowText : HideText);
    window.UpdateData(false);
}

}  // namespace

std::string HintLetters(const std::string& expectedAnswer, int wrongAttempts)
{
    return FirstLetters(expectedAnswer, wrongAttempts - 2);
}

void OnSelectA(TrainerWindow& window, Drill drill)
{
    OnSelect(window, drill, ListSide::A);
}

void OnSelectB(TrainerWindow& window, Drill drill)
{
    OnSelect(window, drill, ListSide::B);
}

void OnCheck(TrainerWindow& window, Drill drill)
{
    DrillState& state = drill.State;
    TrainerValues& values = window.Values();
    if (values.QuestionText.empty()) {
        window.Message({ChooseFirst}, MessageCaption);
        return;
    }
    window.UpdateData(true);
    // Typed text compares like the rows, which are in normalisation form C.
    values.AnswerText = ToNfc(std::move(values.AnswerText));

    const ListSide questions = QuestionSide(state);
    const ListSide answers = Other(questions);
    if (state.FirstCheckPending) {
        // A selected row without a partner in the other list gives an empty answer.
        state.ExpectedAnswer = window.List(answers).Text(window.List(questions).Selected());
        state.FirstCheckPending = false;
    }

    if (values.AnswerText == state.ExpectedAnswer) {
        window.PlaySound(FilePath(drill.Sounds.RightSound));
        window.Message({RightText}, MessageCaption);
        ++values.RightCount;
        const std::optional<PairDraw> draw =
            DrawPair(window.List(questions), window.List(answers), drill.Random);
        state.DrawnQuestion = draw ? window.List(questions).Text(draw->Row) : std::string();
        state.ExpectedAnswer = draw ? window.List(answers).Text(draw->Row) : std::string();
        values.QuestionText = state.DrawnQuestion;
        values.AnswerText.clear();
        state.WrongAttempts = 0;
    } else {
        window.PlaySound(FilePath(drill.Sounds.WrongSound));
        if (state.WrongAttempts <= 2) {
            window.Message({WrongText}, MessageCaption);
        } else {
            const std::string hint = HintLetters(state.ExpectedAnswer, state.WrongAttempts);
            window.Message({HintText, {{hint}}}, MessageCaption);
        }
        ++values.WrongCount;
        ++state.WrongAttempts;
    }
    window.UpdateData(false);
}

void OnReset(TrainerWindow& window, Drill drill)
{
    DrillState& state = drill.State;
    state.Direction = false;
    state.FirstCheckPending = true;
    state.ExpectedAnswer.clear();
    state.DrawnQuestion.clear();
    state.WrongAttempts = 0;

    window.SetListVisible(ListSide::B, true);
    window.SetToggleText(ListSide::B, HideText);
    state.ListBHidden = false;
    window.SetListVisible(ListSide::A, true);
    window.SetToggleText(ListSide::A, HideText);
    state.ListAHidden = false;

    window.List(ListSide::B).Select(-1);
    window.List(ListSide::A).Select(-1);

    window.Values() = TrainerValues{};
    window.UpdateData(false);
}

void OnToggleListA(TrainerWindow& window, Drill drill)
{
    OnToggleList(window, ListSide::A, drill.State.ListAHidden);
}

void OnToggleListB(TrainerWindow& window, Drill drill)
{
    OnToggleList(window, ListSide::B, drill.State.ListBHidden);
}

}  // namespace vocora
