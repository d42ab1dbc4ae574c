// The part of the save protocol that is the same on every system: the form
// of staged names and notes, and what a recovery makes of the notes it
// finds. Each system's writer (atomic_writer.cpp, atomic_writer_windows.cpp)
// defines the few file operations declared at the end.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "atomic_writer.h"
#include "result.h"

namespace vocora::saves {

// A note: a header, the save's id, how many notes the save wrote (one in
// each folder it writes in), then the target and the staged file of each
// file of the save in this folder, then an end mark, all ended by NUL
// bytes, which no file name holds. It takes its name only once whole.
inline constexpr std::string_view NoteHeader = "vocora save note 2";
inline constexpr std::string_view NoteEnd = "end";
// A note names a few plain file names; anything larger is no note.
inline constexpr std::size_t LargestNote = 16 * 1024;

inline constexpr std::string_view StagedMark = ".vocora-save-";
inline constexpr std::size_t UniqueLength = 6;

WriteError Describe(const std::string& path, const char* what, int code);

// The target's name a staged file's name was made from, or nothing.
std::string_view StagedTargetName(std::string_view name);

// Six letters or digits, for a staged name or a save's id.
std::string RandomUnique();

// The bytes of the note a save leaves in `folder`, naming the files of
// `staged` in it.
std::string NoteBytes(const std::string& id, std::size_t notes, const std::string& folder,
                      const std::vector<StagedFile>& staged);

// A note read, or why it is no note, or nothing there.
struct NoteRead {
    enum class State { Missing, Busy, NotANote, Read } What = State::Missing;
    std::string Path;
    std::string Why;
    std::vector<std::string> Fields;
    // Open and locked shared while the recovery uses it.
    int Descriptor = -1;
};

// Marks the note as not a note of a save, for `why`, and lets it go.
NoteRead NotANote(NoteRead note, std::string why);

// The note with the fields of `bytes`, or not a note when they are not
// those of a save of this program.
NoteRead WithFields(NoteRead note, std::string_view bytes);

// The folders and the notes a recovery of these files looks at.
struct RecoveryScope {
    std::vector<std::string> Folders;
    std::vector<std::string> Notes;
};
RecoveryScope ScopeOf(std::span<const std::string> paths);

// The notes of each save by its id, one per folder it wrote in.
std::map<std::string, std::vector<NoteRead*>> SavesOf(std::vector<NoteRead>& notes);

// Whether every note of the save is there: a save with one missing was
// killed before its first rename or after its last one.
bool WholeSave(const std::vector<NoteRead*>& notes);

enum class FileKind { Missing, Plain, Other };
using KindProbe = std::function<FileKind(const std::string& path)>;

struct Move {
    std::string From, To;

    bool operator==(const Move&) const = default;
};

// The renames that finish the save of these notes, none when it is not
// whole; or why the notes name files a save cannot have made, when nothing
// is renamed and the notes stay. `kindOf` tells what is at a path, without
// following a link.
Result<std::vector<Move>, WriteError> PlanFinish(const std::vector<NoteRead*>& notes,
                                                 const KindProbe& kindOf);

// Each system's own.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);
std::string InFolder(const std::string& folder, const std::string& name);
// A plain name of a file in the folder itself: no folder part, no "." or "..".
bool PlainName(const std::string& name);
// The file a save of `path` replaces: a link's target, so the link stays.
std::string ResolvedTarget(const std::string& path);
FileKind KindOf(const std::string& path);
// Whether the folder lets the target be replaced at all, checked before
// anything is written.
Result<void, WriteError> MayReplace(const std::string& target);
void CloseQuietly(int& descriptor);
// Reads a note without following a link, blocking on a FIFO or reading
// more than a note can be.
NoteRead ReadNote(const std::string& path);
// Removes the note, if it is still the one read, and lets it go.
void RemoveNote(NoteRead& note);
// Removes the staged files in `folder` (of `target` alone, when named) that
// no running save holds.
void RemoveUnusedStaged(const std::string& folder, std::string_view target,
                        std::vector<std::string>& removed);

}  // namespace vocora::saves
