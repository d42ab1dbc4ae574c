// The texts of words.exe's code that is not a window (reading and writing
// word files, the editor's rules, import, the undo steps), in one context of
// their own, "Words": `Texts::tr("...")`. A window's texts stay in its own.
#pragma once

#include <QCoreApplication>

namespace vocora::words {

class Texts {
    Q_DECLARE_TR_FUNCTIONS(Words)
};

}  // namespace vocora::words
