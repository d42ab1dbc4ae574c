/*
 * Plays whole vocabulary tests without a real window: OnStart loads the word files and asks, OnOK
 * judges an answer and asks again, and a FakeTestWindow records sounds and messages. The fixture
 * supplies the folder with its files, the run state, the paths and scripted random numbers, and
 * joins them into a TestRun for each call. State and Paths belong to the fixture and not to the
 * window, so they outlast a window, which some tests rely on. Two tables before that check the
 * grades and the results text by themselves.
 */
#include "test_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fake_windows.h"
#include "temp_dir.h"

namespace vocora {
namespace {

using ::testing::ElementsAre;
using testing::FakeTestWindow;
using ::testing::IsEmpty;
using testing::ScriptedRandom;
using testing::TempDir;

struct GradeCase {
    int Percent;
    const char* Grade;
};

class GradeTest : public ::testing::TestWithParam<GradeCase> {};

TEST_P(GradeTest, FollowsTheBounds)
{
    EXPECT_EQ(Grade(GetParam().Percent), GetParam().Grade);
}

// Both sides of each bound are listed: 9 and 10, 39 and 40, 59 and 60, 84 and 85, 99 and 100. From
// 85 to 99 the grade is an empty string.
INSTANTIATE_TEST_SUITE_P(Table, GradeTest,
                         ::testing::Values(GradeCase{0, "Not good, you need MUCH more practice"},
                                           GradeCase{9, "Not good, you need MUCH more practice"},
                                           GradeCase{10, "Not good, you must practice more"},
                                           GradeCase{39, "Not good, you must practice more"},
                                           GradeCase{40, "Decent, you should practice more"},
                                           GradeCase{59, "Decent, you should practice more"},
                                           GradeCase{60, "Good."}, GradeCase{84, "Good."},
                                           GradeCase{85, ""}, GradeCase{99, ""},
                                           GradeCase{100, "Perfect!"}),
                         [](const ::testing::TestParamInfo<GradeCase>& info) {
                             // Value-parameterised tests need unique names made of letters, digits
                             // and underscores, so the number gets a word in front.
                             return "percent_" + std::to_string(info.param.Percent);
                         });

struct ResultsCase {
    const char* Name;
    int Right;
    int Total;
    const char* Message;
};

class ResultsTest : public ::testing::TestWithParam<ResultsCase> {};

TEST_P(ResultsTest, GivesScoreLineAndGrade)
{
    EXPECT_EQ(ResultsMessage(GetParam().Right, GetParam().Total).English(), GetParam().Message);
}

// The percentage is cut, not rounded to the nearest, and the grade follows from it: 1 of 3 is
// 33.3, shown as 33%. With an empty grade, as at 9 of 10, the line break after the score line
// remains.
INSTANTIATE_TEST_SUITE_P(
    Table, ResultsTest,
    ::testing::Values(ResultsCase{"all_right", 4, 4, "4 / 4 Right, that is 100%\nPerfect!"},
                      ResultsCase{"three_of_four", 3, 4, "3 / 4 Right, that is 75%\nGood."},
                      ResultsCase{"ninety_has_no_grade", 9, 10, "9 / 10 Right, that is 90%\n"},
                      ResultsCase{"none_right", 0, 3,
                                  "0 / 3 Right, that is 0%\nNot good, you need MUCH more practice"},
                      ResultsCase{"percentage_is_truncated", 1, 3,
                                  "1 / 3 Right, that is 33%\nNot good, you must practice more"}),
    [](const ::testing::TestParamInfo<ResultsCase>& info) { return info.param.Name; });

// A folder with config.cfg and two word files, made the current folder.
class TestRunTest : public ::testing::Test {
protected:
    // Before must take the current folder before the body changes it, since the destructor needs
    // it to go back.
    TestRunTest() : Before(std::filesystem::current_path())
    {
        std::filesystem::current_path(Dir.Path());
        WriteWords({"a0", "a1", "a2", "a3"}, {"b0", "b1", "b2", "b3"});
        // The fifth value is there to be ignored: Paths starts with "kept" as its startup file,
        // and a start that read five lines would replace it with "never-read".
        Dir.Write("config.cfg",
                  "Vocora\r\nWord file A:a.txt\r\nWord file B:b.txt\r\nRight sound:right.wav\r\n"
                  "Wrong sound:wrong.wav\r\nStartup file:   never-read\r\n");
    }
    // This body runs before the members are destroyed, so the process has left the folder by the
    // time Dir removes it.
    ~TestRunTest() override { std::filesystem::current_path(Before); }

    // Replaces both files. The rows of a end in LF and those of b in CRLF, so an answer would fail
    // to match if a CR stayed on the row.
    void WriteWords(const std::vector<std::string>& a, const std::vector<std::string>& b)
    {
        std::string textA, textB;
        for (const std::string& row : a) textA += row + "\n";
        for (const std::string& row : b) textB += row + "\r\n";
        Dir.Write("a.txt", textA);
        Dir.Write("b.txt", textB);
    }

    // Built anew for each call from the fixture's members; what OnStart and OnOK change through it
    // is seen in State, Paths and Random afterwards.
    TestRun Run() { return TestRun{State, Paths, Random}; }

    void Start(FakeTestWindow& window) { OnStart(window, Run()); }

    // Types an answer and presses OK; gives the messages it showed.
    std::vector<std::string> Answer(FakeTestWindow& window, const std::string& text)
    {
        // Noted before OnOK, which puts the next question in its place or empties it at the end of
        // the run.
        Asked.push_back(window.Controls.QuestionText);
        window.Controls.AnswerText = text;
        // Clearing the log first limits the returned messages, and what a test reads from the log
        // afterwards, to this one answer.
        window.Log.clear();
        OnOK(window, Run());
        return window.Messages();
    }

    // The right answer to what the window asks now: b for a.
    static std::string Partner(const FakeTestWindow& window)
    {
        // Works for rows named like "a3", which gives "b3". It needs a question on show, because
        // substr(1) throws on an empty string.
        return "b" + window.Controls.QuestionText.substr(1);
    }

    TempDir Dir;
    std::filesystem::path Before;
    TestState State;
    Settings Paths{"", "", "", "", "kept"};
    // Each number is taken modulo the pairs left, and an answered pair leaves the lists. With four
    // pairs, 5 % 4 is row 1 (a1); of a0, a2, a3, 2 % 3 is row 2 (a3); of a0, a2, 7 % 2 is row 1
    // (a2); then a0 remains. Further draws repeat the 0 and take the first row.
    ScriptedRandom Random{{5, 2, 7, 0}};
    std::vector<std::string> Asked;
};

TEST_F(TestRunTest, StartReadsFourSettingsLoadsBothListsAndAsks)
{
    FakeTestWindow window;
    Start(window);
    EXPECT_EQ(Paths, (Settings{"a.txt", "b.txt", "right.wav", "wrong.wav", "kept"}));
    EXPECT_EQ(window.ListA.Count(), 4);
    EXPECT_EQ(window.ListB.Count(), 4);
    EXPECT_TRUE(window.OkEnabled);
    EXPECT_EQ(Random.Seeds, 1);
    // TestDraw holds the number as drawn, not the row: 5 % 4 gives row 1, hence the question "a1".
    EXPECT_EQ(State.TestDraw, 5u);
    EXPECT_EQ(window.Controls.QuestionText, "a1");
    EXPECT_EQ(State.TestExpected, "b1");
    EXPECT_THAT(window.Log, IsEmpty());
}

TEST_F(TestRunTest, WholeRunAsksEveryPairOnceAndGivesTheResults)
{
    FakeTestWindow window;
    Start(window);
    EXPECT_THAT(Answer(window, "b1"), IsEmpty());
    EXPECT_THAT(window.Log, ElementsAre("sound right.wav"));
    // A wrong answer uses up its pair as a right one does: a3 is not asked again, and the run ends
    // after four answers.
    EXPECT_THAT(Answer(window, "wrong"), ElementsAre("Vocora: Wrong - It should be \"b3\""));
    EXPECT_THAT(window.Log.front(), "sound wrong.wav");
    EXPECT_THAT(Answer(window, "b2"), IsEmpty());
    EXPECT_THAT(Answer(window, "b0"), ElementsAre("Results: 3 / 4 Right, that is 75%\nGood."));
    EXPECT_THAT(window.Log,
                ElementsAre("sound right.wav", "message Results: 3 / 4 Right, that is 75%\nGood."));
    EXPECT_THAT(Asked, ElementsAre("a1", "a3", "a2", "a0"));
    EXPECT_FALSE(window.OkEnabled);
    EXPECT_EQ(window.Controls.QuestionText, "");
    // The counts go back to zero once the results are shown, so the next run begins afresh.
    EXPECT_EQ(State.TestRight, 0);
    EXPECT_EQ(State.TestWrong, 0);
    EXPECT_EQ(State.TestDraw, 0u);
    EXPECT_EQ(Random.Seeds, 1) << "no seeding between answers";
}

TEST_F(TestRunTest, WrongMessageShowsTheWordAsItIs)
{
    // The percent signs and quotes would come out changed, or read stray arguments, if the word
    // were used as a printf format.
    WriteWords({"a"}, {"50% \"off\" %s %n"});
    FakeTestWindow window;
    Start(window);
    const std::vector<std::string> messages = Answer(window, "x");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Vocora: Wrong - It should be \"50% \"off\" %s %n\"");
    EXPECT_EQ(messages[1],
              "Results: 0 / 1 Right, that is 0%\nNot good, you need MUCH more practice");
}

TEST_F(TestRunTest, UnfinishedRunCarriesOverIntoTheNextWindow)
{
    {
        FakeTestWindow first;
        Start(first);
        Answer(first, Partner(first));
        Answer(first, "wrong");
    }  // Cancel: the window goes, the counts stay
    FakeTestWindow second;
    Start(second);
    // The second window loads four fresh pairs. One right and one wrong from the first window plus
    // four right here make 5 of 6, which is 83.3 and is shown as 83%.
    for (int i = 0; i < 3; ++i) Answer(second, Partner(second));
    EXPECT_THAT(Answer(second, Partner(second)),
                ElementsAre("Results: 5 / 6 Right, that is 83%\nGood."));
}

TEST_F(TestRunTest, StartDuringARunAppendsBothFilesAgainAndCountsOn)
{
    FakeTestWindow window;
    Start(window);
    Answer(window, Partner(window));
    Start(window);
    // One pair was answered, so 3 rows are left and the second start adds 4. With the answer
    // already counted, the seven that follow make 8 of 8.
    EXPECT_EQ(window.ListA.Count(), 7);
    EXPECT_EQ(window.ListB.Count(), 7);
    for (int i = 0; i < 6; ++i) Answer(window, Partner(window));
    EXPECT_THAT(Answer(window, Partner(window)),
                ElementsAre("Results: 8 / 8 Right, that is 100%\nPerfect!"));
}

struct NoPairsCase {
    const char* Name;
    std::vector<std::string> A;
    std::vector<std::string> B;
    bool RemoveB;
};

// The fixture is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class NoPairsTest : public TestRunTest, public ::testing::WithParamInterface<NoPairsCase> {};

TEST_P(NoPairsTest, StartSaysSoAndDoesNotStart)
{
    WriteWords(GetParam().A, GetParam().B);
    // Removed after WriteWords, which writes both files. A file that cannot be loaded ends like an
    // empty one: no complete pair, the same message and OK disabled.
    if (GetParam().RemoveB) std::filesystem::remove(Dir.Path() / "b.txt");
    FakeTestWindow window;
    Start(window);
    EXPECT_THAT(window.Messages(), ElementsAre("Vocora: There are no word pairs to test. "
                                               "Check the word files in config.cfg."));
    EXPECT_FALSE(window.OkEnabled);
    EXPECT_EQ(window.Controls.QuestionText, "");
}

INSTANTIATE_TEST_SUITE_P(Table, NoPairsTest,
                         ::testing::Values(NoPairsCase{"both_files_empty", {}, {}, false},
                                           NoPairsCase{"one_file_empty", {"a0", "a1"}, {}, false},
                                           NoPairsCase{"one_file_missing", {"a0"}, {"b0"}, true}),
                         [](const ::testing::TestParamInfo<NoPairsCase>& info) {
                             return info.param.Name;
                         });

TEST_F(TestRunTest, NoSettingsFileKeepsThePreviousPaths)
{
    // The word files stay in place, so the paths set below still lead to a run although no
    // settings can be read.
    std::filesystem::rename(Dir.Path() / "config.cfg", Dir.Path() / "elsewhere.cfg");
    Paths = Settings{"a.txt", "b.txt", "r.wav", "w.wav", "kept"};
    FakeTestWindow window;
    Start(window);
    EXPECT_EQ(Paths, (Settings{"a.txt", "b.txt", "r.wav", "w.wav", "kept"}));
    EXPECT_TRUE(window.OkEnabled);
}

TEST_F(TestRunTest, UnequalFilesAskOnlyTheCompletePairs)
{
    // Covers a longer first list and a longer second one: 5 against 3 rows asks 3 questions, 2
    // against 4 asks 2. The first pair spells out its type because the element type is deduced
    // from it.
    for (const auto& [a, b] : {std::pair<std::vector<std::string>, std::vector<std::string>>{
                                   {"a0", "a1", "a2", "a3", "a4"}, {"b0", "b1", "b2"}},
                               {{"a0", "a1"}, {"b0", "b1", "b2", "b3"}}}) {
        WriteWords(a, b);
        // State and Asked outlive the loop's window, so both are reset or the second round would
        // include the first.
        State = TestState{};
        Asked.clear();
        FakeTestWindow window;
        Start(window);
        std::vector<std::string> messages;
        while (window.OkEnabled) {
            // Question and expected answer must come from the same row, also when rows without a
            // partner are in the list.
            EXPECT_EQ(State.TestExpected, Partner(window));
            // Overwritten at each answer, so after the loop it holds what the last answer showed,
            // the results.
            messages = Answer(window, Partner(window));
        }
        const int pairs = static_cast<int>(std::min(a.size(), b.size()));
        EXPECT_EQ(static_cast<int>(Asked.size()), pairs);
        EXPECT_THAT(messages,
                    ElementsAre("Results: " + std::to_string(pairs) + " / " +
                                std::to_string(pairs) + " Right, that is 100%\nPerfect!"));
    }
}

}  // namespace
}  // namespace vocora
