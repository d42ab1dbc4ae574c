// Saving files so that each is either wholly the old one or wholly the new
// one, for all three programs: the bytes go to a new file in the same
// folder, are flushed to the disk, and only then take the old file's name;
// the folder is flushed after, so the rename survives a crash too. The new
// file keeps the old one's permissions, and a link keeps pointing at the
// file it points to, which is the one replaced.
//
// A set of files (a word file pair) is staged in full before any is renamed,
// so a failure while writing leaves every file as it was. Before the first
// rename a note in each folder of the save names, by plain file names in
// that folder, every staged file and its target; the notes are removed once
// all are renamed. The old files stay linked (where the file system has no
// links, copied) under staged names until every new one is in place, so a
// rename that still fails puts the first back; a put-back removes only a
// file this save made, never one that was there before it. A
// program killed between the renames leaves its notes, and Recover, called
// before the files are next read, finishes those renames, so the files are
// never left part old and part new. Recover also removes staged files no
// save will use.
//
// Staged files are named ".NAME.vocora-save-XXXXXX", a form no one gives a
// file by hand, and only files of exactly that form are ever removed. A
// save holds a lock on each of its staged files and notes while it runs,
// which the system lets go when the program ends: Recover leaves a locked
// one alone, since its writer is still at work.
//
// A file may carry the stamp it had when it was read: when the disk no
// longer matches it, nothing is replaced; nor is a write-protected file.
//
// Windows take an AtomicWriter&; tests derive from it and make one step fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "file_path.h"
#include "result.h"

namespace vocora {

namespace saves {
struct Move;
struct TargetNow;
}

// What a file on disk was at one moment, to notice another program's change.
struct FileStamp {
    bool Exists = false;
    std::uintmax_t Size = 0;
    std::int64_t ModifiedNanoseconds = 0;
    // Which file the name led to, and whether the name itself was a link or
    // a plain file: a file swapped for a link of the same size and time is
    // another file.
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    bool IsLink = false;

    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const FilePath& path);

// A digest of bytes, to notice a change that a file's stamp cannot show: an
// edit of the same size within the file system's tick of time, or one
// whose program set the old time back. It tells changes apart, not
// attackers: XXH64, which reads several gigabytes a second.
class Digest {
public:
    void Add(std::string_view bytes);
    std::uint64_t Value() const;

private:
    std::uint64_t Lanes_[4] = {0x9E3779B185EBCA87ULL + 0xC2B2AE3D27D4EB4FULL,
                               0xC2B2AE3D27D4EB4FULL, 0, 0 - 0x9E3779B185EBCA87ULL};
    unsigned char Pending_[32] = {};
    std::size_t PendingSize_ = 0;
    std::uint64_t Total_ = 0;
};

std::uint64_t DigestOf(std::string_view bytes);

// The digest of the file's bytes (links followed), or nothing when it
// cannot be read.
std::optional<std::uint64_t> DigestOfFile(const FilePath& path);

struct WriteError {
    // How far a save of a set of files came before it stopped, which says
    // what is on disk now.
    enum class Kind {
        // Some file could not be staged or had changed on disk, or the
        // notes could not be written: no file was replaced.
        NothingReplaced,
        // A rename failed. The files renamed before it are put back, so
        // Replaced is 0 unless putting one back failed too; PutBack says
        // how many were.
        RenameFailed,
    };

    // The file, with links followed, as the writer's notes hold names:
    // UTF-8 text. Text() shows it as the system does.
    std::string Path;
    std::string What;    // "cannot be written", "cannot be replaced", ...
    std::string Reason;  // the system's words for the cause, when it gave one
    Kind When = Kind::NothingReplaced;
    // How many of the files, in order, now hold their new bytes.
    std::size_t Replaced = 0;
    // How many were replaced and then given their old bytes again, so
    // that a message says "put back" only of a file that was.
    std::size_t PutBack = 0;

    // "path: what: reason", for a message.
    std::string Text() const;
    // Why, for a message that names the path itself: the system's words
    // where it gave some, else the writer's phrase in the user's language.
    std::string Cause() const;
};

struct FileToWrite {
    FilePath Path;
    std::string Bytes;
    // When set, the file must still be what it was then.
    std::optional<FileStamp> Expected;
    // When set, the file must still hold the bytes of this digest, which
    // tells an edit its stamp does not show.
    std::optional<std::uint64_t> ExpectedDigest = std::nullopt;
};

// A file of the set that is not rewritten, but must still be what it was,
// such as the other file of a pair.
struct FileToKeep {
    FilePath Path;
    FileStamp Expected;
    std::optional<std::uint64_t> ExpectedDigest = std::nullopt;
};

// What Recover did: the files whose interrupted save it finished, and the
// staged files of abandoned saves it removed. A failure to finish one is
// told beside what was finished before it, so it is part of the account
// rather than in place of it.
struct Recovery {
    std::vector<std::string> Finished;
    std::vector<std::string> Removed;
    // Files at a note's name that are no note of a save (a FIFO, a link, a
    // file too large or of other content): left alone.
    std::vector<WriteError> LeftAlone;
    // Files of a save that could not be finished since a file of it changed
    // after its note was written: each file is left as it is, and the
    // Reason names where the save's own bytes for it are kept.
    std::vector<WriteError> Kept;
    // Notes left alone because the save that wrote them may still be
    // running, where no lock could tell.
    std::vector<WriteError> Running;
    // The file system of one of the folders gives no locks, so a second
    // editor and a running save cannot be noticed by them.
    bool LocksUnavailable = false;
    std::optional<WriteError> Error;
};

struct StagedFile {
    std::string Target;  // the file the bytes are for, with links followed
    std::string Temporary;
    // Open, and locked, from staging until the rename or the discard.
    int Descriptor = -1;
};

// An editor's hold on a file it has open, so that a second editor opening
// the same file learns so. The system lets it go when the program ends.
class EditLock {
public:
    EditLock() = default;
    EditLock(EditLock&& other) noexcept;
    EditLock& operator=(EditLock&& other) noexcept;
    EditLock(const EditLock&) = delete;
    EditLock& operator=(const EditLock&) = delete;
    ~EditLock() { Release(); }

    // Holds the file at `path` (links followed). False when another editor
    // holds it. A file that cannot be opened for writing, or a file system
    // without such locks, gives no hold and true: there is nothing to tell.
    bool Take(const FilePath& path);
    void Release();
    bool Held() const { return Descriptor_ >= 0; }
    // The last Take found a file system that gives no locks, so another
    // editor of the file cannot be noticed.
    bool Unavailable() const { return Unavailable_; }

private:
    int Descriptor_ = -1;
    bool Unavailable_ = false;
};

class AtomicWriter {
public:
    virtual ~AtomicWriter() = default;

    // Stages every file, then renames them in order. A failure to rename
    // puts the files before it back, so every file is as it was. `kept`
    // are checked against their stamps with the written ones.
    Result<void, WriteError> WriteFiles(std::span<const FileToWrite> files,
                                        std::span<const FileToKeep> kept = {});
    // One file alone, such as an export or a settings file.
    Result<void, WriteError> WriteFile(const FilePath& path, std::string_view bytes);
    // A file that must not be there yet, such as a copy into a new folder:
    // staged the same way, it takes its name by a link, which, unlike a
    // rename, fails when a file of that name has come meanwhile.
    Result<void, WriteError> WriteNewFile(const FilePath& path, std::string_view bytes);
    // Finishes the saves of these files that a killed program left half
    // done, and removes their staged files that no save will use. Called
    // before the files are read.
    Recovery Recover(std::span<const FilePath> paths);

    // The steps, one place each, so that a test can make one fail or stop.
    // Writes the bytes to a new file beside `path` and flushes them to the
    // disk. On failure leaves nothing behind.
    virtual Result<StagedFile, WriteError> Stage(const std::string& path, std::string_view bytes);
    // Gives the staged file the target's name. On failure the staged file
    // is removed and the target is as it was.
    virtual Result<void, WriteError> Commit(StagedFile& staged);
    virtual void Discard(StagedFile& staged);

protected:
    virtual bool WriteAll(int descriptor, std::string_view bytes);
    virtual bool Sync(int descriptor);
    virtual void SyncFolder(const std::string& folder);
    // rename(2); false with errno set when it failed.
    virtual bool Rename(const std::string& from, const std::string& to);
    // link(2), by which a new file takes its name; false with errno set.
    virtual bool Link(const std::string& from, const std::string& to);

private:
    // A note of a running save, held open and locked until it is removed.
    struct HeldNote {
        std::string Path;
        int Descriptor = -1;
    };
    // The old file of a target, linked under a staged name during the
    // renames; where the file system has no links, its bytes are kept in
    // memory instead, which costs no writing to a slow stick.
    struct KeptOld {
        std::string Path;
        int Descriptor = -1;
        std::optional<std::string> Bytes;
        // Whether anything was at the target: only a target that was new,
        // made by this save, may be removed to put it back.
        bool Existed = false;
        // The staged file that takes the target's name, which a put-back
        // of a new target removes only if it is still that file.
        std::uint64_t StagedDevice = 0, StagedInode = 0;
    };
    // The protocol, the same on every system (atomic_writer_common.cpp).
    Result<std::vector<HeldNote>, WriteError> WriteNotes(const std::vector<StagedFile>& staged,
                                                         const std::vector<saves::TargetNow>& now);
    // Renames the staged files in order, the notes written.
    Result<void, WriteError> ReplaceAll(std::vector<StagedFile>& staged,
                                        std::vector<HeldNote>& notes);
    // Puts back the first `replaced` files after a rename failed; how many
    // still hold their new bytes.
    std::size_t PutBack(const std::vector<StagedFile>& staged, std::vector<KeptOld>& olds,
                        std::size_t replaced);
    Result<void, WriteError> FinishRenames(const std::vector<saves::Move>& renames,
                                           std::vector<std::string>& finished);

    // Each system's own steps.
    Result<HeldNote, WriteError> WriteNote(const std::string& path, const std::string& bytes);
    void RemoveNotes(std::vector<HeldNote>& notes);
    KeptOld KeepOld(const StagedFile& staged);
    // The old file's bytes, where it cannot be linked (atomic_writer_common.cpp).
    KeptOld CopyOld(const std::string& target);
    // Writes the kept bytes back the way a save writes a file.
    bool RestoreBytes(KeptOld& old, const std::string& target);
    // Gives the target its old file again, or removes a target that was new
    // and is still the file this save made; false, and the target as it
    // is, when it can do neither.
    bool RestoreOld(KeptOld& old, const std::string& target);
    void ReleaseOld(KeptOld& old, bool remove);
};

// The note of a save whose first file in its folder is `target` (links followed).
std::string IntentPathFor(const std::string& target);

// Whether a file name (no folder) is of the form of a staged file.
bool IsStagedName(std::string_view name);

}  // namespace vocora
