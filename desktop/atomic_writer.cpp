#include "atomic_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace vocora {

namespace {

WriteError Describe(const std::string& path, const char* what, int code)
{
    return WriteError{path, what, code != 0 ? std::strerror(code) : std::string()};
}

namespace fs = std::filesystem;

// The intent file: a header, then the target and the staged file of each
// file of the save, then an end mark, all ended by NUL bytes, which no path
// holds. Without its end mark it was cut short, before any rename.
constexpr std::string_view IntentHeader = "vocora save intent 1";
constexpr std::string_view IntentEnd = "end";

std::string FolderOf(const std::string& path)
{
    const std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// The file a save of `path` replaces: a link's target, so the link stays.
std::string ResolvedTarget(const std::string& path)
{
    std::error_code code;
    if (fs::is_symlink(path, code)) {
        const fs::path resolved = fs::canonical(path, code);
        if (!code) return resolved.string();
    }
    return path;
}

// Staged files are named ".NAME.XXXXXX" beside their target NAME.
std::string StagedPattern(const std::string& target)
{
    return (fs::path(FolderOf(target)) / ("." + fs::path(target).filename().string() + ".XXXXXX"))
        .string();
}

bool MatchesStagedPattern(const std::string& candidate, const std::string& pattern)
{
    return candidate.size() == pattern.size() &&
           candidate.compare(0, pattern.size() - 6, pattern, 0, pattern.size() - 6) == 0;
}

bool IsStagedFileOf(const std::string& candidate, const std::string& target)
{
    return MatchesStagedPattern(candidate, StagedPattern(target));
}

std::optional<std::vector<std::string>> ReadIntent(const std::string& path)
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
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (std::size_t end; (end = bytes.find('\0', at)) != std::string::npos; at = end + 1)
        fields.push_back(bytes.substr(at, end - at));
    return fields;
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

std::string IntentPathFor(const std::string& target)
{
    return (fs::path(FolderOf(target)) / ("." + fs::path(target).filename().string() + ".saving"))
        .string();
}

std::optional<std::string> RecoveryText(const Recovery& recovery)
{
    std::string names;
    for (const std::string& file : recovery.Finished) names += "\n" + file;
    if (recovery.Error) {
        return "A save of these files was cut short by the end of the program that made it, and "
               "it could not be finished now:\n" +
               recovery.Error->Text() +
               (names.empty() ? std::string() : "\n\nFinished already:" + names);
    }
    if (recovery.Finished.empty()) return std::nullopt;
    return "A save was cut short by the end of the program that made it. It has now been "
           "finished, so these files hold the words of that save, in step with each other:" +
           names;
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
    if (files.empty()) {
        result.Staged = true;
        return result;
    }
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
    // From here on a kill leaves the intent, and the next Recover finishes
    // the renames: the files end all old or all new, never crossed.
    const std::string intent = IntentPathFor(staged.front().Target);
    if (std::optional<WriteError> failure = WriteIntent(intent, staged)) {
        discardAll();
        result.Error = std::move(failure);
        return result;
    }
    result.Staged = true;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!Commit(staged[i], error)) {
            discardAll();
            RemoveIntent(intent);
            result.Error = std::move(error);
            return result;
        }
        ++result.Replaced;
    }
    RemoveIntent(intent);
    return result;
}

std::optional<WriteError> AtomicWriter::WriteIntent(const std::string& path,
                                                    const std::vector<StagedFile>& staged)
{
    std::string bytes(IntentHeader);
    bytes += '\0';
    for (const StagedFile& file : staged) {
        bytes += file.Target + '\0';
        bytes += file.Temporary + '\0';
    }
    bytes += IntentEnd;
    bytes += '\0';
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool done = descriptor >= 0 && WriteAll(descriptor, bytes) && Sync(descriptor);
    const int code = errno;
    if (descriptor >= 0) done = ::close(descriptor) == 0 && done;
    if (!done) {
        ::unlink(path.c_str());
        return Describe(staged.front().Target,
                        "cannot be saved: the save's note beside it cannot be written", code);
    }
    SyncFolder(FolderOf(path));
    return std::nullopt;
}

void AtomicWriter::RemoveIntent(const std::string& path)
{
    if (::unlink(path.c_str()) == 0) SyncFolder(FolderOf(path));
}

Recovery AtomicWriter::Recover(std::span<const std::string> paths)
{
    Recovery recovery;
    std::vector<std::string> targets;
    for (const std::string& path : paths) {
        if (!path.empty()) targets.push_back(ResolvedTarget(path));
    }
    // Intents first: one beside one file names the staged files of others.
    for (const std::string& target : targets) {
        const std::string intent = IntentPathFor(target);
        const std::optional<std::vector<std::string>> fields = ReadIntent(intent);
        if (!fields) continue;
        const bool whole = fields->size() >= 2 && fields->size() % 2 == 0 &&
                           fields->front() == IntentHeader && fields->back() == IntentEnd;
        // Cut short, it was being written when the program ended: no file
        // was renamed yet, and the staged files are removed below.
        if (whole) {
            for (std::size_t i = 1; i + 1 < fields->size(); i += 2) {
                const std::string& file = (*fields)[i];
                const std::string& temporary = (*fields)[i + 1];
                // Only a file's own staged file is ever renamed onto it.
                if (!IsStagedFileOf(temporary, file)) continue;
                struct stat staged {};
                if (::lstat(temporary.c_str(), &staged) != 0 || !S_ISREG(staged.st_mode))
                    continue;  // renamed before the program ended
                if (!Rename(temporary, file)) {
                    recovery.Error = Describe(file, "cannot be replaced", errno);
                    return recovery;
                }
                SyncFolder(FolderOf(file));
                recovery.Finished.push_back(file);
            }
        }
        RemoveIntent(intent);
    }
    // Whatever staged files are left belong to no save any more.
    for (const std::string& target : targets) {
        const std::string pattern = StagedPattern(target);
        std::error_code code;
        for (fs::directory_iterator entry(FolderOf(target), code), end; !code && entry != end;
             entry.increment(code)) {
            const std::string candidate = entry->path().string();
            if (!MatchesStagedPattern(candidate, pattern)) continue;
            struct stat staged {};
            if (::lstat(candidate.c_str(), &staged) == 0 && S_ISREG(staged.st_mode) &&
                ::unlink(candidate.c_str()) == 0)
                recovery.Removed.push_back(candidate);
        }
    }
    return recovery;
}

std::optional<WriteError> AtomicWriter::WriteFile(const std::string& path, std::string_view bytes)
{
    const FileToWrite file{path, std::string(bytes), std::nullopt};
    return WriteFiles(std::span(&file, 1)).Error;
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
