// A text the user is told, as the code that has something to say forms it:
// the id of a message of the catalogues (its context and English source)
// and its values. It is translated once, where a window shows it
// (ShownMessage), so that each language orders the values its own way and
// writes numbers in its own digits; the Qt-free core and the file rules
// form messages without translating anything.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "file_path.h"
#include "text_mark.h"

namespace vocora {

// A value of a message, and how a window shows it: a word of the lists or of
// config.cfg as it is (cut when very long), a text of the program itself (a
// grade) translated too, a number in the digits of the user's language, a
// path the system took, whole, with its separators and set apart in a
// right-to-left sentence, and a text that is worded already (the system's
// reason for a failure), shown whole. The text is the value as English
// shows it.
struct MessageValue {
    enum class Kind { Word, Term, Number, FileName, Told };
    std::string Text;
    Kind What = Kind::Word;
    // A term's catalogue context.
    std::string_view Context = "vocora";

    static MessageValue Number(long long number) { return {std::to_string(number), Kind::Number}; }
    static MessageValue FileName(std::string path) { return {std::move(path), Kind::FileName}; }
    static MessageValue FileName(const FilePath& path) { return {path.Utf8(), Kind::FileName}; }
    static MessageValue Term(std::string source, std::string_view context = "vocora")
    {
        return {std::move(source), Kind::Term, context};
    }
    static MessageValue Told(std::string text) { return {std::move(text), Kind::Told}; }

    bool operator==(const MessageValue&) const = default;
};

// A message: its English source, with %1, %2, ... where its values go, and
// the catalogue context the source is filed under ("vocora" for the core's
// texts, marked with VOCORA_TEXT).
struct MessageText {
    std::string_view Source;
    std::vector<MessageValue> Values = {};
    std::string_view Context = "vocora";

    // A text worded already, in the user's language or the system's.
    static MessageText Told(std::string text)
    {
        return {"%1", {{std::move(text), MessageValue::Kind::Told}}};
    }

    bool Empty() const { return Source.empty(); }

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

    bool operator==(const MessageText& other) const
    {
        return Source == other.Source && Values == other.Values && Context == other.Context;
    }
};

}  // namespace vocora
