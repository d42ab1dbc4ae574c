// Drives the drill and the test run through long random sequences of what a
// user can do, over random word files, and checks after every step what must
// always hold. A small model of what the user sees (the rows, the selections,
// the answer each check compares against) decides what is right; the windows
// are the recording fakes. In the sanitizer build the same runs prove that no
// step reads out of range. A failure names its seed and step, and the same
// seed replays the same sequence.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fake_windows.h"
#include "practice.h"
#include "settings.h"
#include "temp_dir.h"
#include "test_run.h"
#include "word_list.h"

namespace vocora {
namespace {

using testing::FakeTestWindow;
using testing::FakeTrainerWindow;
using testing::TempDir;

// One letter (grapheme cluster) as a file holds it, in form C, and in another
// spelling that is canonically the same.
struct Letter {
    std::string Written;
    std::string Composed;
    std::string Equivalent;
};

std::vector<Letter> MakeLetters()
{
    std::vector<Letter> letters;
    for (const char c : std::string("abcdefghijklmnopqrstuvwxyz '.")) {
        letters.push_back({std::string(1, c), std::string(1, c), std::string(1, c)});
    }
    const std::vector<Letter> wide = {
        {"\xC3\x9F", "\xC3\x9F", "\xC3\x9F"},              // sharp s
        {"\xC3\xA9", "\xC3\xA9", "e\xCC\x81"},             // e acute, precomposed
        {"e\xCC\x81", "\xC3\xA9", "\xC3\xA9"},             // e acute, decomposed in the file
        {"\xE2\x84\xAB", "\xC3\x85", "A\xCC\x8A"},         // Angstrom sign, which is A ring
        {"q\xCC\x81", "q\xCC\x81", "q\xCC\x81"},           // q acute: no precomposed form
        {"\xD0\x96", "\xD0\x96", "\xD0\x96"},              // Cyrillic Zhe
        {"\xE6\x97\xA5", "\xE6\x97\xA5", "\xE6\x97\xA5"},  // CJK sun
        {"\xED\x95\x9C", "\xED\x95\x9C", "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB"},  // Hangul han
        {"\xE0\xA4\x95\xE0\xA4\xBF", "\xE0\xA4\x95\xE0\xA4\xBF",
         "\xE0\xA4\x95\xE0\xA4\xBF"},                                  // Devanagari ki
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // grinning face
        {"\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA",
         "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"},  // flag of two regional indicators
        {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7",
         "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7",
         "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"},  // family
    };
    letters.insert(letters.end(), wide.begin(), wide.end());
    return letters;
}

const std::vector<Letter>& Letters()
{
    static const std::vector<Letter> letters = MakeLetters();
    return letters;
}

using Word = std::vector<const Letter*>;

std::string Join(const Word& word, std::string Letter::*form, std::size_t letters = SIZE_MAX)
{
    std::string text;
    for (std::size_t i = 0; i < word.size() && i < letters; ++i) text += word[i]->*form;
    return text;
}

std::string Composed(const Word& word)
{
    return Join(word, &Letter::Composed);
}

// Gives numbers from the whole 64-bit range, now and then its ends, and
// remembers the last one so the model knows which row was drawn.
class RecordingRandom final : public RandomSource {
public:
    explicit RecordingRandom(std::uint64_t seed) : Engine_(seed) {}
    void Seed() override { ++Seeds; }
    std::uint64_t Next() override
    {
        const std::uint64_t pick = Engine_();
        Last = pick % 16 == 0 ? 0 : pick % 16 == 1 ? UINT64_MAX : Engine_();
        return Last;
    }
    std::uint64_t Last = 0;
    int Seeds = 0;

private:
    std::mt19937_64 Engine_;
};

class User {
public:
    explicit User(std::uint64_t seed) : Engine_(seed) {}
    int Below(int n) { return static_cast<int>(Engine_() % static_cast<std::uint64_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

    Word RandomWord()
    {
        Word word;
        if (Chance(12)) return word;
        const bool veryLong = Chance(4);
        const int length = veryLong ? 1000 + Below(4000) : 1 + Below(12);
        const int ascii = 29;
        for (int i = 0; i < length; ++i) {
            // Long rows are mostly one byte a letter, like a pasted sentence.
            const bool wide = veryLong ? Chance(5) : Chance(35);
            const int index =
                wide ? ascii + Below(static_cast<int>(Letters().size()) - ascii) : Below(ascii);
            word.push_back(&Letters()[static_cast<std::size_t>(index)]);
        }
        return word;
    }

    std::vector<Word> RandomRows(int count)
    {
        std::vector<Word> rows;
        for (int i = 0; i < count; ++i) {
            // Repeated rows make answers that are right for more than one question.
            rows.push_back(
                !rows.empty() && Chance(10)
                    ? rows[static_cast<std::size_t>(Below(static_cast<int>(rows.size())))]
                    : RandomWord());
        }
        return rows;
    }

private:
    std::mt19937_64 Engine_;
};

// A word file's bytes: LF or CR LF, with or without a line end after the last
// row (always with one after an empty last row, which would vanish otherwise).
std::string FileBytes(const std::vector<Word>& rows, User& user)
{
    const std::string lineEnd = user.Chance(50) ? "\r\n" : "\n";
    std::string bytes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) bytes += lineEnd;
        bytes += Join(rows[i], &Letter::Written);
    }
    if (!rows.empty() && (rows.back().empty() || user.Chance(70))) bytes += lineEnd;
    return bytes;
}

// What the user types, and the same in form C, which is what is compared.
struct Typed {
    std::string Text;
    std::string Composed;
};

Typed TypeAnswer(User& user, const Word& expected, const std::vector<Word>& anyRows)
{
    switch (user.Below(8)) {
        case 0:
            return {Composed(expected), Composed(expected)};
        case 1:
            return {Join(expected, &Letter::Equivalent), Composed(expected)};
        case 2:
            return {Join(expected, &Letter::Written), Composed(expected)};
        case 3:
            return {Join(expected, &Letter::Written) + " ", Composed(expected) + " "};
        case 4:
            return {"", ""};
        case 5: {
            if (expected.empty()) return {"x", "x"};
            const std::size_t shorter = expected.size() - 1;
            return {Join(expected, &Letter::Written, shorter),
                    Join(expected, &Letter::Composed, shorter)};
        }
        case 6: {
            // The first letter in upper case, where it has one.
            std::string text = Composed(expected);
            if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
                text[0] = static_cast<char>(text[0] - 'a' + 'A');
            } else {
                text.insert(0, "X");
            }
            return {text, text};
        }
        default: {
            if (anyRows.empty()) return {"word", "word"};
            const Word& row =
                anyRows[static_cast<std::size_t>(user.Below(static_cast<int>(anyRows.size())))];
            return {Join(row, &Letter::Written), Composed(row)};
        }
    }
}

// The row of a list as the user sees it, or nothing for a row the list lacks.
Word RowOf(const std::vector<Word>& rows, int row)
{
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)]
                                                           : Word();
}

std::vector<std::string> Texts(const WordList& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i) texts.push_back(list.Text(i));
    return texts;
}

std::vector<std::string> Texts(const std::vector<Word>& rows)
{
    std::vector<std::string> texts;
    for (const Word& row : rows) texts.push_back(Composed(row));
    return texts;
}

// The sounds and messages of a window's log; what it shows is checked apart.
std::vector<std::string> Cues(const std::vector<std::string>& log)
{
    std::vector<std::string> cues;
    for (const std::string& entry : log) {
        if (entry.starts_with("message ") || entry.starts_with("sound ")) cues.push_back(entry);
    }
    return cues;
}

// What the main window shows and what its next check compares against.
struct DrillModel {
    int SelectedA = -1, SelectedB = -1;
    bool AsksFromA = false;
    bool FirstCheckPending = true;
    Word Expected;
    std::string Question;
    std::string Answer;         // the bound value
    std::string AnswerControl;  // what the field shows
    std::string AnswerControlComposed;
    int WrongAttempts = 0;
    int Right = 0, Wrong = 0;
    bool Hidden[2] = {false, false};
};

// The test window's lists and the run's counts.
struct TestModel {
    std::vector<Word> A, B;
    int Asked = -1;  // row of the pair being asked
    std::string Question;
    std::string AnswerControl;
    std::string AnswerControlComposed;
    int Right = 0, Wrong = 0;  // since the last completed run; they outlive the window
    // Pairs loaded and pairs asked in this window since its run began.
    std::map<std::pair<std::string, std::string>, int> Loaded, AskedPairs;
};

// "Start!" reads config.cfg from the current folder.
class InFolder {
public:
    explicit InFolder(const std::filesystem::path& folder)
        : Before_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(Before_); }

private:
    std::filesystem::path Before_;
};

class Session {
public:
    explicit Session(std::uint64_t seed) : User_(seed), Random_(seed ^ 0x5eed) {}

    void Run(int steps)
    {
        MakeFiles();
        if (::testing::Test::HasFailure()) return;
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            if (TestWindow_) {
                TestStep();
            } else {
                DrillStep();
            }
            if (::testing::Test::HasFailure()) return;
        }
    }

private:
    void MakeFiles()
    {
        int countA = 0, countB = 0;
        switch (User_.Below(7)) {
            case 0:
                break;  // both empty
            case 1:
                countA = countB = 1;
                break;
            case 2:
                countA = countB = 2 + User_.Below(30);
                break;
            case 3:
                countA = 2 + User_.Below(20);
                countB = User_.Below(countA);
                break;
            case 4:
                countB = 2 + User_.Below(20);
                countA = User_.Below(countB);
                break;
            case 5:
                countB = 1 + User_.Below(10);
                break;
            default:
                countA = countB = 1 + User_.Below(8);
                break;
        }
        RowsA_ = User_.RandomRows(countA);
        RowsB_ = User_.RandomRows(countB);
        const std::string pathA = Dir_.Write("words a.txt", FileBytes(RowsA_, User_));
        const std::string pathB = Dir_.Write("words b.txt", FileBytes(RowsB_, User_));
        // Now and then a word file named in the settings is not there.
        const bool missingA = User_.Chance(5);
        if (missingA) RowsA_.clear();
        std::string config = "Vocora settings\r\nWord file A:" +
                             (missingA ? (Dir_.Path() / "gone.txt").string() : pathA) +
                             "\r\nWord file B:" + pathB +
                             "\r\nRight sound:right.wav\r\nWrong sound:wrong.wav\r\n"
                             "Startup file:   readme.txt\r\n";
        HasSettings_ = !User_.Chance(5);
        if (HasSettings_) Dir_.Write("config.cfg", config);

        // What the main window does when it starts.
        Settings main;
        ReadSettingsFile(FilePath(Dir_.Path() / "config.cfg"), main, 5);
        Sounds_ = main;
        LoadWordFile(FilePath(main.WordFileA), Trainer_.ListA);
        LoadWordFile(FilePath(main.WordFileB), Trainer_.ListB);
        if (!HasSettings_) {
            RowsA_.clear();
            RowsB_.clear();
        }
        ASSERT_EQ(Texts(Trainer_.ListA), Texts(RowsA_));
        ASSERT_EQ(Texts(Trainer_.ListB), Texts(RowsB_));
        AllRows_ = RowsA_;
        AllRows_.insert(AllRows_.end(), RowsB_.begin(), RowsB_.end());
    }

    Drill Handlers() { return Drill{Practice_, Sounds_, Random_}; }
    TestRun Runner() { return TestRun{TestState_, TestPaths_, Random_}; }

    // The answer the next check compares against, as the user can tell it.
    Word NextExpected() const
    {
        if (!Drill_.FirstCheckPending) return Drill_.Expected;
        const int row = Drill_.AsksFromA ? Drill_.SelectedA : Drill_.SelectedB;
        return RowOf(Drill_.AsksFromA ? RowsB_ : RowsA_, row);
    }

    // A selection asks the selected word: the next check takes its answer
    // from the selection, and the hint starts over.
    void Choose()
    {
        Drill_.FirstCheckPending = true;
        Drill_.WrongAttempts = 0;
    }

    void Show()
    {
        Drill_.AnswerControl = Drill_.Answer;
        Drill_.AnswerControlComposed = Drill_.Answer;
    }

    void DrillStep()
    {
        Trainer_.Log.clear();
        const int action = User_.Below(100);
        if (action < 15 && !RowsA_.empty()) {
            const int row = User_.Below(static_cast<int>(RowsA_.size()));
            SCOPED_TRACE("select row " + std::to_string(row) + " of list A");
            Trainer_.ListA.Select(row);
            OnSelectA(Trainer_, Handlers());
            Drill_.SelectedA = row;
            Drill_.SelectedB = row < static_cast<int>(RowsB_.size()) ? row : -1;
            Drill_.Question = Composed(RowsA_[static_cast<std::size_t>(row)]);
            Drill_.AsksFromA = true;
            Choose();
            Show();
            CheckDrill({});
        } else if (action < 30 && !RowsB_.empty()) {
            const int row = User_.Below(static_cast<int>(RowsB_.size()));
            SCOPED_TRACE("select row " + std::to_string(row) + " of list B");
            Trainer_.ListB.Select(row);
            OnSelectB(Trainer_, Handlers());
            Drill_.SelectedB = row;
            Drill_.SelectedA = row < static_cast<int>(RowsA_.size()) ? row : -1;
            Drill_.Question = Composed(RowsB_[static_cast<std::size_t>(row)]);
            Drill_.AsksFromA = false;
            Choose();
            Show();
            CheckDrill({});
        } else if (action < 55) {
            const Typed typed = TypeAnswer(User_, NextExpected(), AllRows_);
            SCOPED_TRACE("type \"" + typed.Text + "\"");
            Trainer_.Controls.AnswerText = typed.Text;
            Drill_.AnswerControl = typed.Text;
            Drill_.AnswerControlComposed = typed.Composed;
            CheckDrill({});
        } else if (action < 85) {
            SCOPED_TRACE("OK");
            Check();
        } else if (action < 88) {
            SCOPED_TRACE("Reset");
            OnReset(Trainer_, Handlers());
            Drill_ = DrillModel{};
            CheckDrill({});
        } else if (action < 96) {
            const bool listA = action < 92;
            SCOPED_TRACE(std::string("Hide/Show list ") + (listA ? "A" : "B"));
            if (listA) {
                OnToggleListA(Trainer_, Handlers());
            } else {
                OnToggleListB(Trainer_, Handlers());
            }
            Drill_.Hidden[listA ? 0 : 1] = !Drill_.Hidden[listA ? 0 : 1];
            Show();
            CheckDrill({});
        } else {
            SCOPED_TRACE("Try me!");
            TestWindow_ = std::make_unique<FakeTestWindow>();
            Test_.A.clear(), Test_.B.clear();
            Test_.Asked = -1;
            Test_.Question.clear();
            Test_.AnswerControl.clear(), Test_.AnswerControlComposed.clear();
            Test_.Loaded.clear(), Test_.AskedPairs.clear();
            CheckTest({});
        }
    }

    void Check()
    {
        if (Drill_.Question.empty()) {
            OnCheck(Trainer_, Handlers());
            CheckDrill({"message Vocora: Please select a language first"});
            return;
        }
        const Word expected = NextExpected();
        Drill_.FirstCheckPending = false;
        Drill_.Expected = expected;
        Drill_.Answer = Drill_.AnswerControlComposed;
        OnCheck(Trainer_, Handlers());
        std::vector<std::string> log;
        if (Drill_.Answer == Composed(expected)) {
            log = {"sound right.wav", "message Vocora: Right"};
            ++Drill_.Right;
            const auto& questions = Drill_.AsksFromA ? RowsA_ : RowsB_;
            const auto& answers = Drill_.AsksFromA ? RowsB_ : RowsA_;
            const std::size_t pairs = std::min(questions.size(), answers.size());
            if (pairs > 0) {
                const std::size_t row = Random_.Last % pairs;
                Drill_.Question = Composed(questions[row]);
                Drill_.Expected = answers[row];
            } else {
                Drill_.Question.clear();
                Drill_.Expected.clear();
            }
            Drill_.Answer.clear();
            Drill_.WrongAttempts = 0;
        } else {
            // The hint is the first whole letters of the expected answer,
            // one more with every wrong answer after the third.
            const int letters = Drill_.WrongAttempts - 2;
            log = {"sound wrong.wav", letters <= 0 ? "message Vocora: Wrong"
                                                   : "message Vocora: Wrong. hint: " +
                                                         Join(expected, &Letter::Composed,
                                                              static_cast<std::size_t>(letters))};
            ++Drill_.Wrong;
            ++Drill_.WrongAttempts;
        }
        Show();
        CheckDrill(log);
    }

    void CheckDrill(const std::vector<std::string>& log)
    {
        EXPECT_EQ(Cues(Trainer_.Log), log);
        EXPECT_EQ(Trainer_.Controls.RightCount, Drill_.Right) << "right checks since Reset";
        EXPECT_EQ(Trainer_.Controls.WrongCount, Drill_.Wrong) << "wrong checks since Reset";
        EXPECT_EQ(Trainer_.Controls.QuestionText, Drill_.Question);
        EXPECT_EQ(Trainer_.Controls.AnswerText, Drill_.AnswerControl);
        EXPECT_EQ(Trainer_.ListA.Selected(), Drill_.SelectedA);
        EXPECT_EQ(Trainer_.ListB.Selected(), Drill_.SelectedB);
        if (!Drill_.FirstCheckPending) {
            EXPECT_EQ(Practice_.ExpectedAnswer, Composed(Drill_.Expected));
        }
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(Trainer_.Visible[side], !Drill_.Hidden[side]);
            EXPECT_EQ(Trainer_.ToggleText[side], Drill_.Hidden[side] ? "Show" : "Hide");
        }
        // The main window's lists never change.
        EXPECT_EQ(Trainer_.ListA.Count(), static_cast<int>(RowsA_.size()));
        EXPECT_EQ(Trainer_.ListB.Count(), static_cast<int>(RowsB_.size()));
    }

    void TestStep()
    {
        FakeTestWindow& window = *TestWindow_;
        window.Log.clear();
        const bool running = !Test_.B.empty();
        const int action = User_.Below(100);
        if (action < 1 || (!running && action < 40)) {
            SCOPED_TRACE("Cancel");
            TestWindow_.reset();
        } else if (!running || action < 3) {
            SCOPED_TRACE("Start!");
            Start();
        } else if (action < 50) {
            const Typed typed = TypeAnswer(User_, RowOf(Test_.B, Test_.Asked), AllRows_);
            SCOPED_TRACE("type \"" + typed.Text + "\"");
            window.Controls.AnswerText = typed.Text;
            Test_.AnswerControl = typed.Text;
            Test_.AnswerControlComposed = typed.Composed;
            CheckTest({});
        } else {
            SCOPED_TRACE("OK");
            Answer();
        }
    }

    void Start()
    {
        FakeTestWindow& window = *TestWindow_;
        const int seeds = Random_.Seeds;
        OnStart(window, Runner());
        const std::size_t pairs = std::min(RowsA_.size(), RowsB_.size());
        for (std::size_t i = 0; i < pairs; ++i) {
            Test_.A.push_back(RowsA_[i]);
            Test_.B.push_back(RowsB_[i]);
            ++Test_.Loaded[{Composed(RowsA_[i]), Composed(RowsB_[i])}];
        }
        if (Test_.B.empty()) {
            ASSERT_EQ(window.Log.size(), 1u);
            EXPECT_THAT(window.Log[0], ::testing::StartsWith("message Vocora: "));
            EXPECT_EQ(Random_.Seeds, seeds);
            CheckTest(window.Log);
            return;
        }
        EXPECT_EQ(Random_.Seeds, seeds + 1) << "seeded at every Start!";
        Ask();
        CheckTest({});
    }

    // The pair just drawn; the question and the expected answer are one pair.
    void Ask()
    {
        Test_.Asked = static_cast<int>(Random_.Last % Test_.B.size());
        Test_.Question = Composed(Test_.A[static_cast<std::size_t>(Test_.Asked)]);
        Test_.AnswerControl.clear(), Test_.AnswerControlComposed.clear();
        EXPECT_EQ(TestState_.TestQuestion, Test_.Question);
        EXPECT_EQ(TestState_.TestExpected,
                  Composed(Test_.B[static_cast<std::size_t>(Test_.Asked)]));
    }

    void Answer()
    {
        FakeTestWindow& window = *TestWindow_;
        OnOK(window, Runner());
        const auto asked = static_cast<std::size_t>(Test_.Asked);
        const Word expected = Test_.B[asked];
        ++Test_.AskedPairs[{Composed(Test_.A[asked]), Composed(expected)}];
        Test_.A.erase(Test_.A.begin() + Test_.Asked);
        Test_.B.erase(Test_.B.begin() + Test_.Asked);
        std::vector<std::string> log;
        if (Test_.AnswerControlComposed == Composed(expected)) {
            log = {"sound right.wav"};
            ++Test_.Right;
        } else {
            log = {"sound wrong.wav",
                   "message Vocora: Wrong - It should be \"" + Composed(expected) + "\""};
            ++Test_.Wrong;
        }
        if (!Test_.B.empty()) {
            Ask();
        } else {
            const int total = Test_.Right + Test_.Wrong;
            const int percent = Test_.Right * 100 / total;
            // The grade's bounds have a table of their own (test_run_test);
            // here it only has to be the grade of the percentage shown.
            log.push_back("message Results: " + std::to_string(Test_.Right) + " / " +
                          std::to_string(total) + " Right, that is " + std::to_string(percent) +
                          "%\n" + Grade(percent));
            EXPECT_EQ(Test_.AskedPairs, Test_.Loaded) << "each pair asked once per Start!";
            Test_ = TestModel{};
        }
        CheckTest(log);
    }

    void CheckTest(const std::vector<std::string>& log)
    {
        if (!TestWindow_) return;
        const FakeTestWindow& window = *TestWindow_;
        EXPECT_EQ(Cues(window.Log), log);
        EXPECT_EQ(window.OkEnabled, !Test_.B.empty());
        EXPECT_EQ(window.Controls.QuestionText, Test_.Question);
        EXPECT_EQ(window.Controls.AnswerText, Test_.AnswerControl);
        EXPECT_EQ(Texts(window.ListA), Texts(Test_.A));
        EXPECT_EQ(Texts(window.ListB), Texts(Test_.B));
        EXPECT_EQ(TestState_.TestRight, Test_.Right) << "right answers since the last results";
        EXPECT_EQ(TestState_.TestWrong, Test_.Wrong) << "wrong answers since the last results";
    }

    User User_;
    RecordingRandom Random_;
    TempDir Dir_;
    InFolder Folder_{Dir_.Path()};
    bool HasSettings_ = true;
    std::vector<Word> RowsA_, RowsB_, AllRows_;

    FakeTrainerWindow Trainer_;
    DrillState Practice_;
    Settings Sounds_;
    DrillModel Drill_;

    std::unique_ptr<FakeTestWindow> TestWindow_;
    TestState TestState_;
    Settings TestPaths_;
    TestModel Test_;
};

class RandomUseTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomUseTest, EveryStepKeepsTheCountsHintsAndPairs)
{
    const std::uint64_t seed = GetParam();
    SCOPED_TRACE("seed " + std::to_string(seed));
    Session session(seed);
    session.Run(2000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUseTest, ::testing::Range<std::uint64_t>(1, 41),
                         [](const ::testing::TestParamInfo<std::uint64_t>& info) {
                             return "seed_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace vocora
