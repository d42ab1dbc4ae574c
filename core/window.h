// What the drill and the test run need of any window: moving its bound
// values to and from its controls, a message box and a sound cue. The Qt
// windows implement it; the tests use a recording fake.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "file_path.h"
#include "message_text.h"
#include "text_mark.h"

namespace vocora {

inline constexpr char MessageCaption[] = VOCORA_TEXT("Vocora");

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

// A list's name where no file names it, one term for every window.
constexpr const char* ListName(ListSide side)
{
    return side == ListSide::A ? VOCORA_TEXT("List A") : VOCORA_TEXT("List B");
}

class DialogWindow {
public:
    virtual ~DialogWindow() = default;

    // true: take the controls' contents into the values; false: show the values.
    virtual void UpdateData(bool take) = 0;
    // A modal message with an OK button only; returns when the user closes it.
    virtual void Message(const MessageText& text, std::string_view caption) = 0;
    // Starts a sound file and returns at once, stopping any cue still playing.
    virtual void PlaySound(const FilePath& path) = 0;
};

}  // namespace vocora
