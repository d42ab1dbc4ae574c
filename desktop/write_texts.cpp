// The texts of the writer's results, the same on every system, in the
// user's language: a reason after a path, and the notes of a save that
// start-up recovery finished or left alone.
#include "write_texts.h"

#include <QCoreApplication>
#include <QString>

#include "atomic_writer.h"
#include "file_path.h"
#include "qt_path.h"
#include "qt_text.h"
#include "shown_text.h"

namespace vocora {

namespace {

// A heading in the user's language, then one line for each file.
std::string Section(const char* heading, const std::vector<WriteError>& files)
{
    // An empty list gives an empty string, which AddSection drops, so a heading never stands
    // without files under it.
    if (files.empty()) return {};
    // The callers mark each heading with QT_TRANSLATE_NOOP, which only registers it for the
    // catalogues; the lookup happens here, so the context must be the same in both places.
    std::string text = ToUtf8(QCoreApplication::translate("AtomicWriter", heading));
    for (const WriteError& file : files) text += "\n" + file.Text();
    return text;
}

// Puts a blank line between sections but none before the first: "" and "B" give "B", then "C"
// gives "B\n\nC". An empty section leaves the text untouched.
void AddSection(std::string& text, const std::string& section)
{
    if (section.empty()) return;
    if (!text.empty()) text += "\n\n";
    text += section;
}

}  // namespace

std::optional<std::string> RecoveryText(const Recovery& recovery)
{
    // Each name brings its own line break in front, so the list can follow a heading directly, and
    // an empty string means that no save was finished.
    std::string names;
    for (const std::string& file : recovery.Finished)
        names += "\n" + ToUtf8(QuotedPath(FilePath(file)));
    std::string text;
    // An error comes first and changes how finished files are told: they go under "Finished
    // already:" as a section of their own, since the sentence of the other branch would claim that
    // the whole save was completed.
    if (recovery.Error) {
        text = ToUtf8(QCoreApplication::translate(
                   "AtomicWriter",
                   "A save of these files was cut short by the end of the program "
                   "that made it, and it could not be finished now:")) +
               "\n" + recovery.Error->Text();
        if (!names.empty())
            AddSection(
                text,
                ToUtf8(QCoreApplication::translate("AtomicWriter", "Finished already:")) + names);
    } else if (!names.empty()) {
        text = ToUtf8(QCoreApplication::translate(
                   "AtomicWriter",
                   "A save was cut short by the end of the program that made it. It "
                   "has now been finished, so these files hold the words of that save, "
                   "in step with each other:")) +
               names;
    }
    // These three sections are added whether or not there was an error, so one recovery can report
    // several outcomes at once.
    AddSection(text, Section(QT_TRANSLATE_NOOP("AtomicWriter",
                                               "A save was cut short by the end of the program "
                                               "that made it, and a file of it changed since, so "
                                               "it was not finished and neither file was lost:"),
                             recovery.Kept));
    AddSection(text, Section(QT_TRANSLATE_NOOP("AtomicWriter",
                                               "These files were left as they are, since a save "
                                               "of them may still be running:"),
                             recovery.Running));
    AddSection(text, Section(QT_TRANSLATE_NOOP("AtomicWriter",
                                               "These files have the name of a note that a save "
                                               "leaves, but no save of this program can be "
                                               "finished by them, so they were left alone:"),
                             recovery.LeftAlone));
    // Still empty only if there was no error and all four lists were empty.
    if (text.empty()) return std::nullopt;
    return text;
}

QString NothingSavedText()
{
    return QCoreApplication::translate("AtomicWriter", "Nothing was saved.");
}

std::string LocksUnavailableText()
{
    return ToUtf8(QCoreApplication::translate(
        "AtomicWriter",
        "The folder of these files cannot lock them (a network folder whose lock service is not "
        "running, for one), so another program editing them, or a save still running, cannot be "
        "noticed. A save here checks the files just before it replaces them, and a start leaves "
        "alone a save that may still be running."));
}

// Gives "path: phrase", or "path: phrase: reason" where there is a reason. What serves as the
// lookup key, so its wording must match the catalogue's source text; without a match, Qt returns
// it as it stands.
std::string WriteError::Text() const
{
    // What is one of the writer's own phrases, in the user's language.
    // The path set apart, so that a right-to-left line reads from its phrase.
    std::string text = ToUtf8(QuotedPath(FilePath(Path))) + ": " +
                       ToUtf8(QCoreApplication::translate("AtomicWriter", What.c_str()));
    if (!Reason.empty()) text += ": " + Reason;
    return text;
}

// Leaves out the path, and prefers Reason, returned untranslated, to the more general phrase in
// What.
std::string WriteError::Cause() const
{
    if (!Reason.empty()) return Reason;
    return ToUtf8(QCoreApplication::translate("AtomicWriter", What.c_str()));
}

}  // namespace vocora
