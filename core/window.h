// What the drill and the test run need of any window: moving its bound
// values to and from its controls, a message box and a sound cue. The Qt
// windows implement it; the tests use a recording fake.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// A value of a message, and how a window shows it: a word of the lists as it
// is (cut when very long), a text of the program itself (a grade) translated
// too, a number in the digits of the user's language, and a file's name set
// apart in a right-to-left sentence. The text is the value as English shows it.
struct MessageValue {
    enum class Kind { Word, Term, Number, FileName };
    std::string Text;
    Kind What = Kind::Word;

    static MessageValue Number(long long number) { return {std::to_string(number), Kind::Number}; }

    bool operator==(const MessageValue&) const = default;
};

// A message's text as the core forms it: its English source, with %1, %2,
// ... where its values go. A window shows it in the user's language: it
// translates the source, so that each language orders the values its own
// way, and puts the values in, a very long word cut short while the
// message's own words stay whole.
struct MessageText {
    std::string_view Source;
    std::vector<MessageValue> Values = {};

    // The English text: the source with the values in their places.
    std::string English() const
    {
        std::string english;
        for (std::size_t i = 0; i < Source.size(); ++i) {
            const char next = i + 1 < Source.size() ? Source[i + 1] : '\0';
            const std::size_t value = static_cast<std::size_t>(next - '1');
            if (Source[i] == '%' && next >= '1' && next <= '9' && value < Values.size()) {
                english += Values[value].Text;
                ++i;
            } else {
                english += Source[i];
            }
        }
        return english;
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
