// Saving files so that each is either wholly the old one or wholly the new
// one, for all three programs: the bytes go to a new file in the same
// folder, are flushed to the disk, and only then take the old file's name;
// the folder is flushed after, so the rename survives a crash too. The new
// file keeps the old one's permissions, and a link keeps pointing at the
// file it points to, which is the one replaced.
//
// A set of files (a word file pair) is staged in full before any is renamed,
// so a failure while writing leaves every file as it was. A file may carry
// the stamp it had when it was read: when the disk no longer matches it,
// nothing is replaced.
//
// Windows take an AtomicWriter&; tests derive from it and make one step fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vocora {

// What a file on disk was at one moment, to notice another program's change.
struct FileStamp {
    bool Exists = false;
    std::uintmax_t Size = 0;
    std::int64_t ModifiedNanoseconds = 0;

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
};

}  // namespace vocora
