// Recording stand-ins for the main window and the test window: they keep
// "controls" apart from the bound values, as the real windows do, and write
// every message, sound and visible change into one log the tests compare.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "practice.h"
#include "scripted_random.h"
#include "test_run.h"
#include "word_list.h"

namespace vocora::testing {

inline std::string SideName(ListSide side)
{
    return side == ListSide::A ? "A" : "B";
}

class RecordingWindow {
public:
    std::vector<std::string> Log;

    void Record(std::string entry) { Log.push_back(std::move(entry)); }
    // The messages only, as "caption: text".
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> messages;
        for (const std::string& entry : Log) {
            if (entry.rfind("message ", 0) == 0) messages.push_back(entry.substr(8));
        }
        return messages;
    }
};

// What both fakes share: controls apart from the values, the lists, the log.
template <typename Window, typename BoundValues>
class FakeDialog : public Window, public RecordingWindow {
public:
    // What the controls hold; the user types into them.
    BoundValues Controls;
    MemoryWordList ListA, ListB;

    void UpdateData(bool take) override
    {
        if (take) {
            Values_ = Controls;
        } else {
            Controls = Values_;
        }
    }
    void Message(const MessageText& text, std::string_view caption) override
    {
        Record("message " + std::string(caption) + ": " + text.English());
    }
    void PlaySound(const FilePath& path) override { Record("sound " + path.Utf8()); }
    BoundValues& Values() override { return Values_; }
    WordList& List(ListSide side) override { return side == ListSide::A ? ListA : ListB; }

private:
    BoundValues Values_;
};

class FakeTrainerWindow final : public FakeDialog<TrainerWindow, TrainerValues> {
public:
    bool Visible[2] = {true, true};
    std::string ToggleText[2] = {"Hide", "Hide"};

    void SetListVisible(ListSide side, bool visible) override
    {
        Visible[side == ListSide::A ? 0 : 1] = visible;
        Record("visible " + SideName(side) + (visible ? " yes" : " no"));
    }
    void SetToggleText(ListSide side, std::string_view text) override
    {
        ToggleText[side == ListSide::A ? 0 : 1] = std::string(text);
        Record("button " + SideName(side) + " " + std::string(text));
    }
};

class FakeTestWindow final : public FakeDialog<TestWindow, TestValues> {
public:
    bool OkEnabled = false;

    void SetOkEnabled(bool enabled) override { OkEnabled = enabled; }
};

}  // namespace vocora::testing
