#include "test_run.h"

#include <algorithm>
#include <array>

#include "text.h"

namespace vocora {

TestState TestRunState;

namespace {

constexpr char NoPairs[] =
    VOCORA_TEXT("There are no word pairs to test. Check the word files in config.cfg.");
//: %1: the expected answer
constexpr char ShouldBeText[] = VOCORA_TEXT("Wrong - It should be \"%1\"");
//: The results of a test: %1 right answers of %2 questions, %3 the percentage;
//: %4, on a line of its own, is the grade (none from 85 to 99 %)
constexpr char ResultsText[] = VOCORA_TEXT("%1 / %2 Right, that is %3%\n%4");
//: The grade of a test under 10 %
constexpr char GradeUnder10[] = VOCORA_TEXT("Not good, you need MUCH more practice");
//: The grade of a test from 10 to 39 %
constexpr char GradeUnder40[] = VOCORA_TEXT("Not good, you must practice more");
//: The grade of a test from 40 to 59 %
constexpr char GradeUnder60[] = VOCORA_TEXT("Decent, you should practice more");
//: The grade of a test from 60 to 84 %
constexpr char GradeUnder85[] = VOCORA_TEXT("Good.");
//: The grade of a test at 100 %
constexpr char GradePerfect[] = VOCORA_TEXT("Perfect!");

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
    if (percent < 10) return GradeUnder10;
    if (percent < 40) return GradeUnder40;
    if (percent < 60) return GradeUnder60;
    if (percent < 85) return GradeUnder85;
    if (percent == 100) return GradePerfect;
    // From 85 to 99 % there is no grade, only the score line: kept on purpose,
    // as the results have always read so.
    return {};
}

MessageText ResultsMessage(int right, int total)
{
    const long long percent = total > 0 ? static_cast<long long>(right) * 100 / total : 0;
    return {ResultsText,
            {MessageValue::Number(right),
             MessageValue::Number(total),
             MessageValue::Number(percent),
             {Grade(static_cast<int>(percent)), MessageValue::Kind::Term}}};
}

void OnStart(TestWindow& window, TestRun run)
{
    ReadSettings(run.Paths, 4);
    std::array<Result<RowStore>, 2> rows =
        ReadWordFiles(FilePath(run.Paths.WordFileA), FilePath(run.Paths.WordFileB));
    Result<RowStore>& rowsA = rows[0];
    Result<RowStore>& rowsB = rows[1];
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
        window.PlaySound(FilePath(run.Paths.RightSound));
        ++state.TestRight;
    } else {
        window.PlaySound(FilePath(run.Paths.WrongSound));
        window.Message({ShouldBeText, {{state.TestExpected}}}, MessageCaption);
        ++state.TestWrong;
    }

    if (CompletePairs(window) > 0) {
        AskNext(window, run);
    } else {
        window.Message(ResultsMessage(state.TestRight, state.TestRight + state.TestWrong),
                       ResultsCaption);
        state = TestState{};
        window.SetOkEnabled(false);
    }
    values.QuestionText = state.TestQuestion;
    values.AnswerText.clear();
    window.UpdateData(false);
}

}  // namespace vocora
