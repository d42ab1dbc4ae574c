#include "practice.h"

#include "text.h"

namespace vocora {

DrillState PracticeState;

namespace {

constexpr char ChooseFirst[] = "Please select a language first";
constexpr char RightText[] = "Right";
constexpr char WrongText[] = "Wrong";
constexpr char HintPrefix[] = "Wrong. hint: ";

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
    window.SetToggleText(side, hidden ? "Show" : "Hide");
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
        window.PlaySound(drill.Sounds.RightSound);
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
        window.PlaySound(drill.Sounds.WrongSound);
        if (state.WrongAttempts <= 2) {
            window.Message({WrongText}, MessageCaption);
        } else {
            const std::string hint = HintLetters(state.ExpectedAnswer, state.WrongAttempts);
            window.Message({HintPrefix, hint}, MessageCaption);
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
    window.SetToggleText(ListSide::B, "Hide");
    state.ListBHidden = false;
    window.SetListVisible(ListSide::A, true);
    window.SetToggleText(ListSide::A, "Hide");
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
