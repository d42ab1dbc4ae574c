// The texts of words.exe's code that is not a window (reading and writing
// word files, the editor's rules, import, the undo steps), in one context of
// their own, "Words": `Texts::tr("...")`, or, for a problem that a window
// translates when it shows it,
// `WordsMessage(QT_TRANSLATE_NOOP("Words", "..."), {values})`. A window's
// texts stay in its own.
#pragma once

#include <QCoreApplication>

#include <utility>
#include <vector>

#include "message_text.h"

namespace vocora::words {

class Texts {
    Q_DECLARE_TR_FUNCTIONS(Words)
};

inline MessageText WordsMessage(const char* source, std::vector<MessageValue> values = {})
{
    return {source, std::move(values), "Words"};
}

}  // namespace vocora::words
