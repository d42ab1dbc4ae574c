// Messages as the windows show them: in the user's language, from the
// message's context of the catalogues, with its values put in their places,
// a very long word among them cut short and a number in the language's
// digits.
#pragma once

#include <QString>
#include <string_view>

#include "message_text.h"

namespace vocora {

// A text marked for translation, in the user's language; by default one the
// core marked with VOCORA_TEXT.
QString TranslatedText(std::string_view source, std::string_view context = "vocora");

QString ShownMessage(const MessageText& text);

}  // namespace vocora
