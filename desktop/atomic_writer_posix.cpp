// The file operations of the atomic writer on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "atomic_writer.h"
#include "atomic_writer_files.h"

namespace vocora {

namespace files {

std::optional<std::string> ReadNote(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    return bytes;
}

int CreateNote(const std::string& path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

bool CloseFile(int descriptor)
{
    return ::close(descriptor) == 0;
}

bool RemoveFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

bool IsPlainFile(const std::string& path)
{
    struct stat file {};
    return ::lstat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode);
}

}  // namespace files

namespace {

using namespace files;
namespace fs = std::filesystem;

mode_t NewFileMode()
{
    // umask can only be read by setting it; saves run on the one GUI thread.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

FileStamp StampOf(const std::string& path)
{
    struct stat name {};
    if (path.empty() || ::lstat(path.c_str(), &name) != 0) return {};
    FileStamp stamp;
    stamp.Exists = true;
    stamp.IsLink = S_ISLNK(name.st_mode);
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) return stamp;
    stamp.Size = static_cast<std::uintmax_t>(file.st_size);
    stamp.ModifiedNanoseconds =
        std::int64_t{file.st_mtim.tv_sec} * 1'000'000'000 + file.st_mtim.tv_nsec;
    stamp.Device = file.st_dev;
    stamp.Inode = file.st_ino;
    return stamp;
}

std::optional<WriteError> AtomicWriter::WriteNewFile(const std::string& path,
                                                     std::string_view bytes)
{
    struct stat there {};
    // A link to nowhere is there too: the file it names is not made.
    if (::lstat(path.c_str(), &there) == 0)
        return WriteError{path, "is there already, so it was not replaced", {}};
    StagedFile staged;
    WriteError error;
    if (!Stage(path, bytes, staged, error)) return error;
    const bool linked = ::link(staged.Temporary.c_str(), staged.Target.c_str()) == 0;
    const int code = errno;
    Discard(staged);
    if (!linked) {
        if (code == EEXIST)
            return WriteError{staged.Target, "is there already, so it was not replaced", {}};
        if (code != EPERM && code != EOPNOTSUPP && code != ENOSYS)
            return Describe(staged.Target, "cannot be written", code);
        // A file system without hard links: the file is made in one step.
        const int direct =
            ::open(staged.Target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode());
        if (direct < 0) return Describe(staged.Target, "cannot be written", errno);
        const bool whole = WriteAll(direct, bytes) && Sync(direct);
        const int writeError = errno;
        const bool closed = ::close(direct) == 0;
        if (!whole || !closed) {
            ::unlink(staged.Target.c_str());
            return Describe(staged.Target, "cannot be written", whole ? errno : writeError);
        }
    }
    SyncFolder(FolderOf(staged.Target));
    return std::nullopt;
}

bool AtomicWriter::WriteAll(int descriptor, std::string_view bytes)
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

bool AtomicWriter::Sync(int descriptor)
{
    return ::fsync(descriptor) == 0;
}

bool AtomicWriter::Stage(const std::string& path, std::string_view bytes, StagedFile& staged,
                         WriteError& error)
{
    std::error_code code;
    // A file that is a link stays a link: the file it points to is the one
    // replaced.
    const fs::path target(ResolvedTarget(path));
    if (fs::is_directory(target, code)) {
        error = Describe(target.string(), "cannot be written", EISDIR);
        return false;
    }
    // The rename would replace a write-protected file as easily as any
    // other; it is refused as a program writing into the file would be.
    // The mode is checked too, since root may write anything.
    struct stat existing {};
    const bool there = ::stat(target.c_str(), &existing) == 0;
    if (there && S_ISREG(existing.st_mode)) {
        const int denied = ::access(target.c_str(), W_OK) != 0 ? errno
                           : (existing.st_mode & 0222) == 0    ? EACCES
                                                               : 0;
        if (denied != 0) {
            error = Describe(target.string(), "is write-protected, so it was not replaced", denied);
            return false;
        }
    }
    std::string pattern = StagedPattern(target.string());
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) {
        error = Describe(target.string(), "cannot be written", errno);
        return false;
    }
    // The new file keeps the old one's permissions; a new file gets the
    // usual ones for a document.
    const mode_t mode = there ? (existing.st_mode & 07777) : NewFileMode();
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

bool AtomicWriter::Rename(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0;
}

void AtomicWriter::SyncFolder(const std::string& folder)
{
    // Makes the rename itself durable; a folder that cannot be opened for
    // this still has the new file, so this is not a failure of the save.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

bool AtomicWriter::Commit(StagedFile& staged, WriteError& error)
{
    if (!Rename(staged.Temporary, staged.Target)) {
        error = Describe(staged.Target, "cannot be replaced", errno);
        Discard(staged);
        return false;
    }
    staged.Temporary.clear();
    SyncFolder(FolderOf(staged.Target));
    return true;
}

void AtomicWriter::Discard(StagedFile& staged)
{
    if (!staged.Temporary.empty()) ::unlink(staged.Temporary.c_str());
    staged.Temporary.clear();
}

}  // namespace vocora
