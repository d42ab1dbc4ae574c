#include "test_run.h"

#include <algorithm>

#include "text.h"

namespace vocora {

TestState TestRunState;

namespace {

constexpr char NoPairs[] = "There are no word pairs to test. Check the word files in config.cfg.";

int CompletePairs(TestWindow& window)
{
    return std::min(window.List(ListSide::A).Count(), window.List(ListSide::B).Count());
}

void AskNext(TestWindow& window, TestRun run)
{
    WordList& listA = window.List(ListSide::A);
    WordList& listB = window.List(ListSide::B);
    const std::optional<PairDraw> draw = DrawPair(listA, listB, run.Random);
    if (!draw) return;
    run.State.TestDraw = draw->R;
    run.State.TestQuestion = listA.Text(draw->Row);
    run.State.TestExpected = listB.Text(draw->Row);
}

}  // namespace

std::string Grade(int percent)
{
    if (percent < 10) return "Not good, you need MUCH more practice";
    if (percent < 40) return "Not good, you must practice more";
    if (percent < 60) return "Decent, you should practice more";
    if (percent < 85) return "Good.";
    if (percent == 100) return "Perfect!";
    // From 85 to 99 % there is no grade, only the score line: kept on purpose,
    // as the results have always read so.
    return {};
}

std::string ResultsMessage(int right, int total)
{
    const long long percent = total > 0 ? static_cast<long long>(right) * 100 / total : 0;
    return std::to_string(right) + " / " + std::to_string(total) + " Right, that is " +
           std::to_string(percent) + "%\n" + Grade(static_cast<int>(percent));
}

void OnStart(TestWindow& window, TestRun run)
{
    ReadSettings(run.Paths, 4);
    std::optional<RowStore> rowsA = ReadWordFile(run.Paths.WordFileA);
    std::optional<RowStore> rowsB = ReadWordFile(run.Paths.WordFileB);
    // Only complete pairs go into the lists, so that every removal takes a
    // word together with its own partner and the lists never drift apart.
    const int pairs = rowsA && rowsB ? std::min(rowsA->Count(), rowsB->Count()) : 0;
    if (pairs > 0) {
        rowsA->Truncate(pairs);
        rowsB->Truncate(pairs);
        window.List(ListSide::A).AppendRows(std::move(*rowsA));
        window.List(ListSide::B).AppendRows(std::move(*rowsB));
    }
    if (CompletePairs(window) == 0) {
        window.Message({NoPairs}, MessageCaption);
        return;
    }
    window.SetOkEnabled(true);
    run.Random.Seed();
    AskNext(window, run);
    window.Values().QuestionText = run.State.TestQuestion;
    window.Values().AnswerText.clear();
    window.UpdateData(false);
}

void OnOK(TestWindow& window, TestRun run)
{
    TestState& state = run.State;
    TestValues& values = window.Values();
    window.UpdateData(true);
    // Typed text compares like the rows, which are in normalisation form C.
    values.AnswerText = ToNfc(std::move(values.AnswerText));

    const int asked = PairRow(state.TestDraw, window.List(ListSide::A), window.List(ListSide::B));
    if (asked < 0) {
        // Nothing is being asked: OK has no run to answer.
        window.SetOkEnabled(false);
        return;
    }
    window.List(ListSide::A).Remove(asked);
    window.List(ListSide::B).Remove(asked);

    if (values.AnswerText == state.TestExpected) {
        window.PlaySound(run.Paths.RightSound);
        ++state.TestRight;
    } else {
        window.PlaySound(run.Paths.WrongSound);
        window.Message({"Wrong - It should be \"", state.TestExpected, "\""}, MessageCaption);
        ++state.TestWrong;
    }

    if (CompletePairs(window) > 0) {
        AskNext(window, run);
    } else {
        window.Message({ResultsMessage(state.TestRight, state.TestRight + state.TestWrong)},
                       ResultsCaption);
        state = TestState{};
        window.SetOkEnabled(false);
    }
    values.QuestionText = state.TestQuestion;
    values.AnswerText.clear();
    window.UpdateData(false);
}

}  // namespace vocora
