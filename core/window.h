// What the drill and the test run need of any window: moving its bound
// values to and from its controls, a message box and a sound cue. The Qt
// windows implement it; the tests use a recording fake.
#pragma once

#include <string>
#include <string_view>

namespace vocora {

inline constexpr char MessageCaption[] = "Vocora";

enum class ListSide { A, B };

// A list's column where the two lists stand side by side (A left), and back.
constexpr int ColumnOf(ListSide side)
{
    return side == ListSide::B ? 1 : 0;
}
constexpr ListSide SideOfColumn(int column)
{
    return column == 1 ? ListSide::B : ListSide::A;
}
constexpr ListSide OtherSide(ListSide side)
{
    return side == ListSide::A ? ListSide::B : ListSide::A;
}

// A message's text: its own words, and where it quotes a word of the lists,
// that word between `Before` and `After`. A window shows a very long word
// cut short, and the message's own words whole around it.
struct MessageText {
    std::string_view Before;
    std::string_view Word = {};
    std::string_view After = {};

    std::string Whole() const
    {
        std::string whole;
        whole.reserve(Before.size() + Word.size() + After.size());
        return whole.append(Before).append(Word).append(After);
    }
};

class DialogWindow {
public:
    virtual ~DialogWindow() = default;

    // true: take the controls' contents into the values; false: show the values.
    virtual void UpdateData(bool take) = 0;
    // A modal message with an OK button only; returns when the user closes it.
    virtual void Message(const MessageText& text, std::string_view caption) = 0;
    // Starts a sound file and returns at once, stopping any cue still playing.
    virtual void PlaySound(const std::string& path) = 0;
};

}  // namespace vocora
