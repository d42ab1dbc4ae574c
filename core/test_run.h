// The test run of the test window: "Start!" loads both word files into the
// window's hidden lists and asks a random pair; each OK judges the answer,
// removes the asked pair and asks the next, until the pairs are used up and
// the results are shown. The counts live in TestRunState, which outlives
// every test window.
#pragma once

#include <cstdint>
#include <string>

#include "random.h"
#include "settings.h"
#include "window.h"
#include "word_list.h"

namespace vocora {

struct TestState {
    std::string TestQuestion;
    std::string TestExpected;
    int TestRight = 0;
    int TestWrong = 0;
    std::uint64_t TestDraw = 0;
};

extern TestState TestRunState;

inline constexpr char ResultsCaption[] = VOCORA_TEXT("Results");

// The test window's values bound to its controls.
struct TestValues {
    std::string AnswerText;
    std::string QuestionText;
};

class TestWindow : public DialogWindow {
public:
    virtual TestValues& Values() = 0;
    virtual WordList& List(ListSide side) = 0;
    virtual void SetOkEnabled(bool enabled) = 0;
};

struct TestRun {
    TestState& State;
    Settings& Paths;  // re-read from "config.cfg" at every "Start!"
    RandomSource& Random;
};

void OnStart(TestWindow& window, TestRun run);
void OnOK(TestWindow& window, TestRun run);

// "r / n Right, that is p%" and the grade, one line each.
MessageText ResultsMessage(int right, int total);
std::string Grade(int percent);

}  // namespace vocora
