#include "atomic_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <vector>

namespace vocora {

namespace {

WriteError Describe(const std::string& path, const char* what, int code)
{
    return WriteError{path, what, code != 0 ? std::strerror(code) : std::string()};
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
    // umask can only be read by setting it; saves run on the one GUI thread.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

FileStamp StampOf(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (path.empty() || !fs::exists(path, error)) return {};
    const auto size = fs::file_size(path, error);
    const auto modified = fs::last_write_time(path, error);
    if (error) return FileStamp{true, 0, 0};
    return FileStamp{
        true, size,
        std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count()};
}

std::string WriteError::Text() const
{
    std::string text = Path + ": " + What;
    if (!Reason.empty()) text += ": " + Reason;
    return text;
}

WriteResult AtomicWriter::WriteFiles(std::span<const FileToWrite> files)
{
    WriteResult result;
    std::vector<StagedFile> staged(files.size());
    auto discardAll = [&] {
        for (StagedFile& file : staged) Discard(file);
    };
    WriteError error;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!Stage(files[i].Path, files[i].Bytes, staged[i], error)) {
            discardAll();
            result.Error = std::move(error);
            return result;
        }
    }
    // Checked once every file is staged, just before the first rename, so
    // the time in which another program's change can be lost is short.
    for (const FileToWrite& file : files) {
        if (file.Expected && StampOf(file.Path) != *file.Expected) {
            discardAll();
            result.Error = WriteError{file.Path, "was changed by another program", {}};
            return result;
        }
    }
    result.Staged = true;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!Commit(staged[i], error)) {
            discardAll();
            result.Error = std::move(error);
            return result;
        }
        ++result.Replaced;
    }
    return result;
}

std::optional<WriteError> AtomicWriter::WriteFile(const std::string& path, std::string_view bytes)
{
    const FileToWrite file{path, std::string(bytes), std::nullopt};
    return WriteFiles(std::span(&file, 1)).Error;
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
    namespace fs = std::filesystem;
    std::error_code code;
    fs::path target(path);
    // A file that is a link stays a link: the file it points to is the one
    // replaced.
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

bool AtomicWriter::Commit(StagedFile& staged, WriteError& error)
{
    if (::rename(staged.Temporary.c_str(), staged.Target.c_str()) != 0) {
        error = Describe(staged.Target, "cannot be replaced", errno);
        Discard(staged);
        return false;
    }
    staged.Temporary.clear();
    const std::string folder = std::filesystem::path(staged.Target).parent_path().string();
    SyncFolder(folder.empty() ? "." : folder);
    return true;
}

void AtomicWriter::Discard(StagedFile& staged)
{
    if (!staged.Temporary.empty()) ::unlink(staged.Temporary.c_str());
    staged.Temporary.clear();
}

}  // namespace vocora
