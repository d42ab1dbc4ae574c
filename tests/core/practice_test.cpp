/*
 * Drives the drill's handlers for selecting, checking, toggling and resetting against a fake
 * trainer window, then compares controls, log and drill state. A selection sets the question and
 * the direction; a check judges the typed text and either counts a right answer and draws a new
 * pair, or counts a wrong one and may add a hint. What one handler leaves for the next lives in
 * the window and in DrillState, so the order of calls within a test matters. Draws are scripted,
 * which makes the next question predictable.
 */
#include "practice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_windows.h"

namespace vocora {
namespace {

using ::testing::ElementsAre;
using testing::FakeTrainerWindow;
using testing::ScriptedRandom;

const Settings Sounds{"", "", "right.wav", "wrong.wav", ""};

// gtest builds a new fixture object for each test, so no selection, count or hint carries over
// from one test to another.
class DrillTest : public ::testing::Test {
protected:
    DrillTest()
    {
        for (const char* row : {"house", "tree", "dog", "water", "word"}) Window.ListA.Append(row);
        // Row 4 is ten bytes of UTF-8, five letters of two bytes each, so a hint cut by bytes
        // instead of letters would show.
        for (const char* row :
             {"Haus", "Baum", "Hund", "Wasser", "\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBE"})
            Window.ListB.Append(row);
    }

    // Built anew for each call; progress survives because the handlers write to State, which the
    // fixture keeps.
    Drill Handlers() { return Drill{State, Sounds, Random}; }

    void SelectA(int row)
    {
        // The row must be selected first: the handler gets no row argument and has to find it in
        // the list.
        Window.ListA.Select(row);
        OnSelectA(Window, Handlers());
    }
    void SelectB(int row)
    {
        Window.ListB.Select(row);
        OnSelectB(Window, Handlers());
    }
    // Types into the answer field and presses OK; returns what the check said.
    std::vector<std::string> Answer(const std::string& text)
    {
        // Goes into the controls, not the bound values, so the check sees the text only after
        // taking the controls over.
        Window.Controls.AnswerText = text;
        // Drops the entries of earlier calls, so the returned messages belong to this check alone.
        Window.Log.clear();
        OnCheck(Window, Handlers());
        return Window.Messages();
    }

    FakeTrainerWindow Window;
    DrillState State;
    // With five complete pairs 7 picks row 2, hence "dog" or "Hund" as the next question in many
    // tests.
    ScriptedRandom Random{{7}};
};

// The exact log also proves that no sound is played when there is no question to judge.
TEST_F(DrillTest, CheckWithoutQuestionAsksForALanguageAndChangesNothing)
{
    Window.Controls.AnswerText = "typed";
    OnCheck(Window, Handlers());
    EXPECT_THAT(Window.Log, ElementsAre("message Vocora: Please select a language first"));
    EXPECT_EQ(Window.Controls.AnswerText, "typed");
    EXPECT_TRUE(State.FirstCheckPending);
}

TEST_F(DrillTest, SelectionInListAAsksFromAToB)
{
    SelectA(3);
    EXPECT_EQ(Window.Controls.QuestionText, "water");
    EXPECT_EQ(Window.ListB.Selected(), 3);
    EXPECT_TRUE(State.Direction);
}

TEST_F(DrillTest, RightAnswerCountsAndDrawsTheNextQuestion)
{
    SelectA(3);
    Window.Controls.AnswerText = "Wasser";
    OnCheck(Window, Handlers());
    EXPECT_THAT(Window.Log, ElementsAre("sound right.wav", "message Vocora: Right"));
    // 7 mod 5: row 2 of both lists.
    EXPECT_EQ(Window.Controls.QuestionText, "dog");
    EXPECT_EQ(Window.Controls.AnswerText, "");
    EXPECT_EQ(Window.Controls.RightCount, 1);
    EXPECT_EQ(Window.Controls.WrongCount, 0);
    EXPECT_EQ(State.ExpectedAnswer, "Hund");
    EXPECT_EQ(Window.ListA.Selected(), 3) << "the drawn pair is not selected";
    // List A still has row 3 selected, so accepting "Hund" shows that after a draw the check uses
    // the drawn pair and not the selection.
    EXPECT_THAT(Answer("Hund"), ElementsAre("Vocora: Right"));
    EXPECT_EQ(Window.Controls.RightCount, 2);
}

TEST_F(DrillTest, SelectionInListBAsksFromBToA)
{
    SelectB(1);
    EXPECT_EQ(Window.Controls.QuestionText, "Baum");
    EXPECT_EQ(Window.ListA.Selected(), 1);
    EXPECT_FALSE(State.Direction);
    EXPECT_THAT(Answer("tree"), ElementsAre("Vocora: Right"));
    // The draw keeps the direction: row 2 is asked from list B and its answer expected from list
    // A.
    EXPECT_EQ(Window.Controls.QuestionText, "Hund");
    EXPECT_EQ(State.ExpectedAnswer, "dog");
}

struct JudgeCase {
    const char* Name;
    std::string Expected;
    std::string Typed;
    bool Right;
};

class JudgeTest : public ::testing::TestWithParam<JudgeCase> {};

// The expected text sits in list B and the question in list A is never empty, so even an empty
// expected answer gets judged instead of being turned away for want of a question. "Cafe" plus a
// combining accent equals the single accented letter only once both are composed.
TEST_P(JudgeTest, ComparesExactlyAfterComposing)
{
    FakeTrainerWindow window;
    window.ListA.Append("question");
    window.ListB.Append(GetParam().Expected);
    DrillState state;
    ScriptedRandom random{{0}};
    window.ListA.Select(0);
    OnSelectA(window, Drill{state, Sounds, random});
    window.Controls.AnswerText = GetParam().Typed;
    OnCheck(window, Drill{state, Sounds, random});
    EXPECT_EQ(window.Controls.RightCount, GetParam().Right ? 1 : 0);
    EXPECT_EQ(window.Controls.WrongCount, GetParam().Right ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JudgeTest,
    ::testing::Values(JudgeCase{"exact_is_right", "Haus", "Haus", true},
                      JudgeCase{"trailing_space_is_wrong", "Haus", "Haus ", false},
                      JudgeCase{"case_counts", "Haus", "haus", false},
                      JudgeCase{"punctuation_counts", "Haus", "Haus.", false},
                      JudgeCase{"decomposed_typing_is_right", "Caf\xC3\xA9", "Cafe\xCC\x81", true},
                      JudgeCase{"empty_row_is_right_for_empty_answer", "", "", true},
                      JudgeCase{"empty_row_is_wrong_for_any_word", "", "x", false}),
    [](const ::testing::TestParamInfo<JudgeCase>& info) { return info.param.Name; });

// Wrong answer n shows n - 3 letters, at most the whole word: none for the first three, one for
// the fourth, all five for the eighth, and the same five for the ninth.
TEST_F(DrillTest, HintGrowsByWholeLettersAfterTheThirdWrongAnswer)
{
    SelectA(4);
    std::vector<std::string> said;
    for (int i = 0; i < 9; ++i) {
        const std::vector<std::string> messages = Answer("wrong");
        ASSERT_EQ(messages.size(), 1u);
        said.push_back(messages[0]);
        EXPECT_EQ(Window.Log.front(), "sound wrong.wav");
    }
    const std::string prefix = "Vocora: Wrong. hint: ";
    EXPECT_THAT(said,
                ElementsAre("Vocora: Wrong", "Vocora: Wrong", "Vocora: Wrong", prefix + "\xD1\x81",
                            prefix + "\xD1\x81\xD0\xBB", prefix + "\xD1\x81\xD0\xBB\xD0\xBE",
                            prefix + "\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2",
                            prefix + "\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBE",
                            prefix + "\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBE"));
    EXPECT_EQ(Window.Controls.WrongCount, 9);
    EXPECT_EQ(Window.Controls.AnswerText, "wrong") << "a wrong answer stays in the field";
}

TEST_F(DrillTest, RightAnswerStartsTheHintOver)
{
    SelectA(0);
    for (int i = 0; i < 4; ++i) Answer("x");
    // Draws row 2, so the words below are judged against "Hund" and the hint "H" is its first
    // letter.
    Answer("Haus");
    for (int i = 0; i < 3; ++i) EXPECT_THAT(Answer("x"), ElementsAre("Vocora: Wrong"));
    EXPECT_THAT(Answer("x"), ElementsAre("Vocora: Wrong. hint: H"));
}

TEST(HintLetters, NeverCutsALetter)
{
    // The literal is split because a hex escape takes in every hex digit that follows, and "e" is
    // one. The result is five letters in six bytes, so the second argument is neither a letter
    // count nor a byte count.
    EXPECT_EQ(HintLetters("Stra\xC3\x9F"
                          "e",
                          7),
              "Stra\xC3\x9F");
    EXPECT_EQ(HintLetters("", 5), "");
}

// A selection while drilling asks the selected word: the next check takes its
// expected answer from the selection again and the hint starts over, while the
// counts go on.
struct ChoiceCase {
    const char* Name;
    std::vector<std::string> Before;  // answers to row 0 of list A, chosen first
    ListSide Side;
    int Row;
    std::vector<std::string> Answers;  // answers after the second choice
    std::vector<std::string> Said;     // what each of them said
    // A newly drawn question if the last answer was right, otherwise the one still being asked.
    std::string QuestionAfter;

    // gtest finds this overload when it prints the parameter, and shows the case name instead of
    // the raw bytes of the struct.
    friend void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.Name; }
};

// DrillTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ChoiceTest : public DrillTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceTest, SelectionAsksTheSelectedWord)
{
    const ChoiceCase& c = GetParam();
    SelectA(0);
    for (const std::string& answer : c.Before) Answer(answer);
    if (c.Side == ListSide::A) {
        SelectA(c.Row);
    } else {
        SelectB(c.Row);
    }
    EXPECT_EQ(Window.Controls.QuestionText, Window.List(c.Side).Text(c.Row));
    std::vector<std::string> said;
    for (const std::string& answer : c.Answers) {
        const std::vector<std::string> messages = Answer(answer);
        ASSERT_EQ(messages.size(), 1u);
        said.push_back(messages[0]);
    }
    EXPECT_EQ(said, c.Said);
    EXPECT_EQ(Window.Controls.QuestionText, c.QuestionAfter);
    EXPECT_EQ(Window.Controls.RightCount + Window.Controls.WrongCount,
              static_cast<int>(c.Before.size() + c.Answers.size()))
        << "a selection does not clear the counts";
}

// In "after_a_right_answer", "Haus" draws row 2, which expects "Hund". Choosing row 1 drops that
// pair: "Hund" is now wrong, "Baum" is right, and the next draw shows "dog". The hint case ends on
// wrong answers, so its question stays "tree".
INSTANTIATE_TEST_SUITE_P(
    Table, ChoiceTest,
    ::testing::Values(ChoiceCase{"after_a_wrong_answer",
                                 {"x"},
                                 ListSide::A,
                                 1,
                                 {"Haus", "Baum"},
                                 {"Vocora: Wrong", "Vocora: Right"},
                                 "dog"},
                      ChoiceCase{"after_a_right_answer",
                                 {"Haus"},
                                 ListSide::A,
                                 1,
                                 {"Hund", "Baum"},
                                 {"Vocora: Wrong", "Vocora: Right"},
                                 "dog"},
                      ChoiceCase{"after_a_hint_the_hint_starts_over",
                                 {"x", "x", "x", "x"},
                                 ListSide::A,
                                 1,
                                 {"x", "x", "x", "x", "x"},
                                 {"Vocora: Wrong", "Vocora: Wrong", "Vocora: Wrong",
                                  "Vocora: Wrong. hint: B", "Vocora: Wrong. hint: Ba"},
                                 "tree"},
                      ChoiceCase{"across_the_lists_draws_from_the_new_side",
                                 {"x"},
                                 ListSide::B,
                                 1,
                                 {"Haus", "tree"},
                                 {"Vocora: Wrong", "Vocora: Right"},
                                 "Hund"},
                      ChoiceCase{"the_same_row_again_after_a_draw",
                                 {"Haus"},
                                 ListSide::A,
                                 0,
                                 {"Hund", "Haus"},
                                 {"Vocora: Wrong", "Vocora: Right"},
                                 "dog"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.Name; });

TEST_F(DrillTest, SelectionKeepsTheDirectionOfTheListAndThePartner)
{
    SelectA(0);
    Answer("x");
    SelectB(3);
    EXPECT_FALSE(State.Direction);
    EXPECT_EQ(Window.ListA.Selected(), 3);
    // The wrong answer to row 0 had used up the first check; the selection sets it pending again,
    // so the next check reads the new pair.
    EXPECT_TRUE(State.FirstCheckPending);
    EXPECT_EQ(State.WrongAttempts, 0);
    EXPECT_EQ(Window.Controls.AnswerText, "x") << "the field shows the last taken answer";
}

TEST_F(DrillTest, ResetAfterAChoiceStartsOver)
{
    SelectA(0);
    Answer("x");
    SelectA(1);
    OnReset(Window, Handlers());
    EXPECT_THAT(Answer("Baum"), ElementsAre("Vocora: Please select a language first"));
    SelectB(2);
    EXPECT_THAT(Answer("dog"), ElementsAre("Vocora: Right"));
    // The 1 and 0 show that the wrong answer before the reset is gone and that the refused check
    // counted nothing.
    EXPECT_EQ(Window.Controls.RightCount, 1);
    EXPECT_EQ(Window.Controls.WrongCount, 0);
}

TEST_F(DrillTest, ToggleAndSelectionShowTheLastTakenAnswer)
{
    SelectA(0);
    Answer("first try");
    // Neither a toggle nor a selection takes the controls over; both write the bound values back,
    // which replaces text not yet checked.
    Window.Controls.AnswerText = "typed, not taken";
    OnToggleListA(Window, Handlers());
    EXPECT_EQ(Window.Controls.AnswerText, "first try");
    Window.Controls.AnswerText = "typed again";
    SelectA(2);
    EXPECT_EQ(Window.Controls.AnswerText, "first try");
}

TEST_F(DrillTest, TogglesHideAndShowEachList)
{
    OnToggleListA(Window, Handlers());
    OnToggleListB(Window, Handlers());
    // The button names what the next press will do, so hiding a list sets it to "Show".
    EXPECT_THAT(Window.Log,
                ElementsAre("visible A no", "button A Show", "visible B no", "button B Show"));
    EXPECT_TRUE(State.ListAHidden && State.ListBHidden);
    // Checking and drawing go on with both lists hidden.
    SelectA(1);
    EXPECT_THAT(Answer("Baum"), ElementsAre("Vocora: Right"));
    EXPECT_EQ(Window.Controls.QuestionText, "dog");
    Window.Log.clear();
    OnToggleListA(Window, Handlers());
    EXPECT_THAT(Window.Log, ElementsAre("visible A yes", "button A Hide"));
    EXPECT_FALSE(State.ListAHidden);
}

TEST_F(DrillTest, ResetStartsOver)
{
    SelectA(0);
    Answer("x");
    Answer("Haus");
    OnToggleListA(Window, Handlers());
    OnToggleListB(Window, Handlers());
    Window.Log.clear();
    OnReset(Window, Handlers());
    EXPECT_THAT(Window.Log,
                ElementsAre("visible B yes", "button B Hide", "visible A yes", "button A Hide"));
    EXPECT_EQ(Window.ListA.Selected(), -1);
    EXPECT_EQ(Window.ListB.Selected(), -1);
    EXPECT_EQ(Window.Controls.QuestionText, "");
    EXPECT_EQ(Window.Controls.AnswerText, "");
    EXPECT_EQ(Window.Controls.RightCount, 0);
    EXPECT_EQ(Window.Controls.WrongCount, 0);
    EXPECT_TRUE(State.FirstCheckPending);
    EXPECT_FALSE(State.Direction || State.ListAHidden || State.ListBHidden);
    EXPECT_EQ(State.WrongAttempts, 0);
    EXPECT_THAT(Answer("Haus"), ElementsAre("Vocora: Please select a language first"));
}

TEST_F(DrillTest, EmptyDrawnQuestionAsksForALanguageNext)
{
    // Removing one row and appending another keeps five pairs, so the scripted 4 lands on row 4,
    // the empty one. An empty question counts as no question at the next check.
    Window.ListA.Remove(2);
    Window.ListA.Append("");  // row 4 of list A is now empty
    Random = ScriptedRandom{{4}};
    SelectA(0);
    Answer("Haus");
    EXPECT_EQ(Window.Controls.QuestionText, "");
    EXPECT_THAT(Answer("anything"), ElementsAre("Vocora: Please select a language first"));
}

TEST_F(DrillTest, RowWithoutPartnerExpectsAnEmptyAnswer)
{
    Window.ListA.Append("unpaired");
    SelectA(5);
    EXPECT_EQ(Window.ListB.Selected(), -1);
    EXPECT_THAT(Answer("anything"), ElementsAre("Vocora: Wrong"));
    // Six rows against five leave five complete pairs; counting all of list A would give 7 mod 6,
    // row 1, and ask "tree".
    EXPECT_THAT(Answer(""), ElementsAre("Vocora: Right"));
    // The next draw stays among the complete pairs: 7 mod 5.
    EXPECT_EQ(Window.Controls.QuestionText, "dog");
}

TEST_F(DrillTest, RightAnswerWithNoPairToDrawEmptiesTheQuestion)
{
    // A separate window with list B empty leaves no complete pair, so the draw has no row count to
    // divide by. Handlers() still passes the fixture's State, which is why the last check reads it
    // there.
    FakeTrainerWindow window;
    window.ListA.Append("alone");
    window.ListA.Select(0);
    OnSelectA(window, Handlers());
    window.Controls.AnswerText = "";
    OnCheck(window, Handlers());
    EXPECT_EQ(window.Controls.RightCount, 1);
    EXPECT_EQ(window.Controls.QuestionText, "");
    EXPECT_EQ(State.ExpectedAnswer, "");
}

}  // namespace
}  // namespace vocora
