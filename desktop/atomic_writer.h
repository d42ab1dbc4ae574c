// Saving files so that each is either wholly the old one or wholly the new
// one, for all three programs: the bytes go to a new file in the same
// folder, are flushed to the disk, and only then take the old file's name;
// the folder is flushed after, so the rename survives a crash too. The new
// file keeps the old one's permissions, and a link keeps pointing at the
// file it points to, which is the one replaced.
//
// A set of files (a word file pair) is staged in full before any is renamed,
// so a failure while writing leaves every file as it was. Before the first
// rename an intent file beside the first file names every staged file and
// its target; it is removed once all are renamed. A program killed between
// the renames leaves the intent, and Recover, called before the files are
// next read, finishes those renames, so the files are never left part old
// and part new. Recover also removes staged files no save will use. A file
// may carry the stamp it had when it was read: when the disk no longer
// matches it, nothing is replaced; nor is a write-protected file.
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

namespace vocora {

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

FileStamp StampOf(const std::string& path);

struct WriteError {
    std::string Path;    // the file, with links followed
    std::string What;    // "cannot be written", "cannot be replaced", ...
    std::string Reason;  // the system's words for the cause, when it gave one

    // "path: what: reason", for a message.
    std::string Text() const;
};

struct FileToWrite {
    std::string Path;
    std::string Bytes;
    // When set, the file must still be what it was then.
    std::optional<FileStamp> Expected;
};

struct WriteResult {
    // False when some file could not be staged or had changed on disk:
    // then no file was replaced.
    bool Staged = false;
    // How many of the files, in order, now hold their new bytes.
    std::size_t Replaced = 0;
    std::optional<WriteError> Error;

    bool Ok() const { return !Error; }
};

// What Recover did: the files whose interrupted save it finished, and the
// staged files of abandoned saves it removed.
struct Recovery {
    std::vector<std::string> Finished;
    std::vector<std::string> Removed;
    std::optional<WriteError> Error;
};

struct StagedFile {
    std::string Target;  // the file the bytes are for, with links followed
    std::string Temporary;
};

class AtomicWriter {
public:
    virtual ~AtomicWriter() = default;

    // Stages every file, then renames them in order. A failure to rename
    // leaves the files before it replaced and the ones after it as they were.
    WriteResult WriteFiles(std::span<const FileToWrite> files);
    // One file alone, such as an export or a settings file.
    std::optional<WriteError> WriteFile(const std::string& path, std::string_view bytes);
    // A file that must not be there yet, such as a copy into a new folder:
    // staged the same way, it takes its name by a link, which, unlike a
    // rename, fails when a file of that name has come meanwhile.
    std::optional<WriteError> WriteNewFile(const std::string& path, std::string_view bytes);
    // Finishes the saves of these files that a killed program left half
    // done, and removes their staged files that no save will use. Called
    // before the files are read.
    Recovery Recover(std::span<const std::string> paths);

    // The steps, one place each, so that a test can make one fail or stop.
    // Writes the bytes to a new file beside `path` and flushes them to the
    // disk. On failure sets `error` and leaves nothing behind.
    virtual bool Stage(const std::string& path, std::string_view bytes, StagedFile& staged,
                       WriteError& error);
    // Gives the staged file the target's name. On failure the staged file
    // is removed and the target is as it was.
    virtual bool Commit(StagedFile& staged, WriteError& error);
    virtual void Discard(StagedFile& staged);

protected:
    virtual bool WriteAll(int descriptor, std::string_view bytes);
    virtual bool Sync(int descriptor);
    virtual void SyncFolder(const std::string& folder);
    // rename(2); false with errno set when it failed.
    virtual bool Rename(const std::string& from, const std::string& to);

private:
    std::optional<WriteError> WriteIntent(const std::string& path,
                                          const std::vector<StagedFile>& staged);
    void RemoveIntent(const std::string& path);
};

// The intent file of a save whose first file is `target` (links followed).
std::string IntentPathFor(const std::string& target);

// What to tell the user about a recovery, or nothing when there is nothing
// they need to know (removing unused staged files needs no word).
std::optional<std::string> RecoveryText(const Recovery& recovery);

}  // namespace vocora
