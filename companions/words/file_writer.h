// Writing a file so that it is either wholly the old one or wholly the new
// one: the bytes go to a new file in the same folder, are flushed to the
// disk, and only then take the old file's name. Saving two word files
// stages both before either is renamed, so a failure while writing leaves
// both files as they were.
#pragma once

#include <string>
#include <string_view>

namespace vocora::words {

struct StagedFile {
    std::string Target;  // the file the bytes are for, with links followed
    std::string Temporary;
};

class FileWriter {
public:
    virtual ~FileWriter() = default;
    // Writes the bytes to a new file beside `path` and flushes them to the
    // disk. On failure sets `error` and leaves nothing behind.
    virtual bool Stage(const std::string& path, std::string_view bytes, StagedFile& staged,
                       std::string& error);
    // Gives the staged file the target's name. On failure the staged file
    // is removed and the target is as it was.
    virtual bool Commit(StagedFile& staged, std::string& error);
    virtual void Discard(StagedFile& staged);

protected:
    // The steps that can fail, one place each, so a test can make one fail.
    virtual bool WriteAll(int descriptor, std::string_view bytes);
    virtual bool Sync(int descriptor);
};

// Stage and commit in one; for files written alone, such as an export.
bool WriteFileAtomically(FileWriter& writer, const std::string& path, std::string_view bytes,
                         std::string& error);

}  // namespace vocora::words
