// The texts of the writer's results, the same on every system, in the
// user's language: a reason after a path, and the notes of a save that
// start-up recovery finished or left alone.
#include <QCoreApplication>
#include <QString>

#include "atomic_writer.h"
#include "qt_text.h"

namespace vocora {

std::optional<std::string> RecoveryText(const Recovery& recovery)
{
    std::string names;
    for (const std::string& file : recovery.Finished) names += "\n" + file;
    std::string leftAlone;
    for (const WriteError& file : recovery.LeftAlone) leftAlone += "\n" + file.Text();
    if (!leftAlone.empty()) {
        leftAlone = ToUtf8(QCoreApplication::translate(
                        "AtomicWriter",
                        "These files have the name of a note that a save leaves, "
                        "but are no such note, so they were left alone:")) +
                    leftAlone;
    }
    if (recovery.Error) {
        return ToUtf8(QCoreApplication::translate(
                   "AtomicWriter",
                   "A save of these files was cut short by the end of the program "
                   "that made it, and it could not be finished now:")) +
               "\n" + recovery.Error->Text() +
               (names.empty()
                    ? std::string()
                    : "\n\n" +
                          ToUtf8(QCoreApplication::translate("AtomicWriter", "Finished already:")) +
                          names) +
               (leftAlone.empty() ? std::string() : "\n\n" + leftAlone);
    }
    if (recovery.Finished.empty()) {
        if (leftAlone.empty()) return std::nullopt;
        return leftAlone;
    }
    return ToUtf8(QCoreApplication::translate(
               "AtomicWriter",
               "A save was cut short by the end of the program that made it. It "
               "has now been finished, so these files hold the words of that save, "
               "in step with each other:")) +
           names + (leftAlone.empty() ? std::string() : "\n\n" + leftAlone);
}

std::string WriteError::Text() const
{
    // What is one of the writer's own phrases, in the user's language.
    std::string text =
        Path + ": " + ToUtf8(QCoreApplication::translate("AtomicWriter", What.c_str()));
    if (!Reason.empty()) text += ": " + Reason;
    return text;
}

std::string WriteError::Cause() const
{
    if (!Reason.empty()) return Reason;
    return ToUtf8(QCoreApplication::translate("AtomicWriter", What.c_str()));
}

}  // namespace vocora
