// The part of the save protocol that is the same on every system: the form
// of staged names and notes, and what a recovery makes of the notes it
// finds. Each system's writer (atomic_writer_posix.cpp,
// atomic_writer_windows.cpp) defines the few file operations declared at the
// end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "atomic_writer.h"
#include "result.h"

namespace vocora::saves {

// A note: a header naming its version, the save's id, how many notes the
// save wrote (one in each folder it writes in), the host, process and
// process start of the program that wrote it; then for each file of the
// save in this folder its target, its staged file, and what the target was
// when the note was written (its stamp and a digest of its bytes); then a
// digest of all the fields before it and an end mark. Every field ends in
// a NUL byte, which no file name holds. It takes its name only once whole.
// A program of another version finds the header of another version and
// leaves the note alone.
inline constexpr std::string_view NoteHeader = "vocora save note 3";
// What every version's header starts with, so a note of another version
// is told apart from a file that is no note at all.
inline constexpr std::string_view NoteFamily = "vocora save note ";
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

// Who wrote a note: enough to tell, on the same host, whether that program
// still runs, where no lock can say so.
struct NoteWriter {
    std::string Host;
    std::string Process;
    // When the process started, in the system's own form; empty when unknown.
    std::string Started;

    bool operator==(const NoteWriter&) const = default;
};

// This program, as a note names it.
NoteWriter ThisWriter();

// Whether the program that wrote a note may still be running: on this host,
// when a process of that id that started at that time is running; on
// another host there is no telling, so it may.
bool MayStillRun(const NoteWriter& writer);

// One file of a save, as its note names it.
struct NotedFile {
    std::string Name;    // the target, in the note's folder
    std::string Staged;  // its staged file, in the same folder
    // What the target was when the note was written.
    FileStamp Was;
    std::uint64_t Digest = 0;
};

// What a target was just before the renames, for its note.
struct TargetNow {
    FileStamp Stamp;
    std::uint64_t Digest = 0;
};

// The bytes of the note a save leaves in `folder`, naming the files of
// `staged` in it, each with what its target is now (`now`, in the order of
// `staged`).
std::string NoteBytes(const std::string& id, std::size_t notes, const std::string& folder,
                      const std::vector<StagedFile>& staged, const std::vector<TargetNow>& now,
                      const NoteWriter& writer);

// A note read, or why it is no note, or nothing there.
struct NoteRead {
    // OtherVersion: a note of a save by another version of this program,
    // or one whose digest does not match its fields, named and left alone.
    enum class State { Missing, Busy, NotANote, OtherVersion, Read } What = State::Missing;
    std::string Path;
    std::string Why;
    std::string Id;
    std::size_t Count = 0;
    NoteWriter Writer;
    std::vector<NotedFile> Files;
    // No lock could tell whether the save that wrote it still runs.
    bool Unlocked = false;
    // Open and locked shared while the recovery uses it.
    int Descriptor = -1;
};

// Marks the note as not a note of a save, for `why`, and lets it go.
NoteRead NotANote(NoteRead note, std::string why);

// The note with the fields of `bytes`, or not a note when they are not
// those of a save of this program, or of another version.
NoteRead WithFields(NoteRead note, std::string_view bytes);

// The digest of a note's fields, as its second last field gives it.
std::string NoteDigest(std::string_view fields);

// What a target must still be for its save to be finished over it: the
// same bytes, and as many, as when the note was written. The time and the
// file's number are not compared, as they differ between systems that
// mount the same stick; `digestOf` reads the target.
bool SameAsNoted(const NotedFile& file, const FileStamp& now,
                 const std::function<std::optional<std::uint64_t>()>& digestOf);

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
// StampOf and DigestOfFile of a name the protocol holds.
FileStamp StampAt(const std::string& path);
std::optional<std::uint64_t> DigestAt(const std::string& path);
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);
std::string InFolder(const std::string& folder, const std::string& name);
// A plain name of a file in the folder itself: no folder part, no "." or "..".
bool PlainName(const std::string& name);
// The file a save of `path` replaces: a link's target, so the link stays.
std::string ResolvedTarget(const std::string& path);
FileKind KindOf(const std::string& path);
// The bytes of a regular file (links followed), or nothing when it cannot be read.
std::optional<std::string> ReadBytes(const std::string& path);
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
// no running save holds and that are not in `keep` (by full path).
void RemoveUnusedStaged(const std::string& folder, std::string_view target,
                        std::vector<std::string>& removed,
                        const std::vector<std::string>& keep = {});
// Whether a running save holds the open file: Held, Free (now held shared
// by the caller until it closes it), or Unavailable where the file system
// gives no locks.
enum class LockState { Held, Free, Unavailable };
LockState SaveLockOf(int descriptor);

#ifndef _WIN32
}  // namespace vocora::saves
struct flock;
namespace vocora::saves {
// fcntl(2) for the writer's and the editors' locks; a test puts one here
// that fails as a network folder without its lock service does.
extern int (*LockControl)(int descriptor, int command, struct flock* lock);
#endif

}  // namespace vocora::saves
