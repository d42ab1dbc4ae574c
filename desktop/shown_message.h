// The core's texts as the windows show them: in the user's language, from
// the catalogue's context "vocora", with a message's values put in their
// places and a very long word among them cut short.
#pragma once

#include <QString>
#include <string_view>

#include "window.h"

namespace vocora {

// A text the core marked with VOCORA_TEXT, in the user's language.
QString TranslatedText(std::string_view source);

QString ShownMessage(const MessageText& text);

}  // namespace vocora
