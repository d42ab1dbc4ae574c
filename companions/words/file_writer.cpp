#include "file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace vocora::words {

namespace {

std::string Describe(const std::string& path, const char* what, int code)
{
    return path + ": " + what + ": " + std::strerror(code);
}

void SyncFolder(const std::string& folder)
{
    // Makes the rename itself durable; a folder that cannot be opened for
    // this still has the new file, so this is not a failure of the save.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

mode_t NewFileMode()
{
    // umask can only be read by setting it; the program has one thread.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool FileWriter::WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool FileWriter::Sync(int descriptor)
{
    return ::fsync(descriptor) == 0;
}

bool FileWriter::Stage(const std::string& path, std::string_view bytes, StagedFile& staged,
                       std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code code;
    fs::path target(path);
    // A word file that is a link stays a link: the file it points to is
    // the one replaced.
    if (fs::is_symlink(target, code)) {
        const fs::path resolved = fs::canonical(target, code);
        if (!code) target = resolved;
    }
    if (fs::is_directory(target, code)) {
        error = Describe(target.string(), "cannot be written", EISDIR);
        return false;
    }
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) {
        error = Describe(target.string(), "cannot be written", errno);
        return false;
    }
    // The new file keeps the old one's permissions; a new file gets the
    // usual ones for a document.
    struct stat old {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
    ::fchmod(descriptor, mode);
    const bool written = WriteAll(descriptor, bytes);
    const int writeError = errno;
    const bool synced = written && Sync(descriptor);
    const int syncError = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !synced || !closed) {
        ::unlink(pattern.c_str());
        error = Describe(target.string(), "cannot be written",
                         !written  ? writeError
                         : !synced ? syncError
                                   : errno);
        return false;
    }
    staged.Target = target.string();
    staged.Temporary = pattern;
    return true;
}

bool FileWriter::Commit(StagedFile& staged, std::string& error)
{
    if (::rename(staged.Temporary.c_str(), staged.Target.c_str()) != 0) {
        error = Describe(staged.Target, "cannot be replaced", errno);
        Discard(staged);
        return false;
    }
    staged.Temporary.clear();
    std::string folder = std::filesystem::path(staged.Target).parent_path().string();
    SyncFolder(folder.empty() ? "." : folder);
    return true;
}

void FileWriter::Discard(StagedFile& staged)
{
    if (!staged.Temporary.empty()) ::unlink(staged.Temporary.c_str());
    staged.Temporary.clear();
}

bool WriteFileAtomically(FileWriter& writer, const std::string& path, std::string_view bytes,
                         std::string& error)
{
    StagedFile staged;
    return writer.Stage(path, bytes, staged, error) && writer.Commit(staged, error);
}

}  // namespace vocora::words
