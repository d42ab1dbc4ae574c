// The save protocol, the same on every system; the file operations it
// stands on are in atomic_writer_posix.cpp and atomic_writer_windows.cpp.
#include "atomic_writer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "atomic_writer_files.h"
#include "native_path.h"

namespace vocora {

namespace files {

WriteError Describe(const std::string& path, const char* what, int code)
{
    return WriteError{path, what, code != 0 ? std::strerror(code) : std::string()};
}

namespace fs = std::filesystem;

std::string FolderOf(const std::string& path)
{
    const std::string folder = PathText(NativePath(path).parent_path());
    return folder.empty() ? "." : folder;
}

// The file a save of `path` replaces: a link's target, so the link stays.
std::string ResolvedTarget(const std::string& path)
{
    std::error_code code;
    const fs::path name = NativePath(path);
    if (fs::is_symlink(name, code)) {
        const fs::path resolved = fs::canonical(name, code);
        if (!code) return PathText(resolved);
    }
    return path;
}

// Staged files are named ".NAME.XXXXXX" beside their target NAME.
std::string StagedPattern(const std::string& target)
{
    return PathText(NativePath(FolderOf(target)) /
                    NativePath("." + PathText(NativePath(target).filename()) + ".XXXXXX"));
}

}  // namespace files

namespace {

using namespace files;
namespace fs = std::filesystem;

// The intent file: a header, then the target and the staged file of each
// file of the save, then an end mark, all ended by NUL bytes, which no path
// holds. Without its end mark it was cut short, before any rename.
constexpr std::string_view IntentHeader = "vocora save intent 1";
constexpr std::string_view IntentEnd = "end";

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
    const std::optional<std::string> read = ReadNote(path);
    if (!read) return std::nullopt;
    const std::string& bytes = *read;
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (std::size_t end; (end = bytes.find('\0', at)) != std::string::npos; at = end + 1)
        fields.push_back(bytes.substr(at, end - at));
    return fields;
}

}  // namespace

std::string IntentPathFor(const std::string& target)
{
    return PathText(NativePath(FolderOf(target)) /
                    NativePath("." + PathText(NativePath(target).filename()) + ".saving"));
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
    const int descriptor = CreateNote(path);
    bool done = descriptor >= 0 && WriteAll(descriptor, bytes) && Sync(descriptor);
    const int code = errno;
    if (descriptor >= 0) done = CloseFile(descriptor) && done;
    if (!done) {
        RemoveFile(path);
        return Describe(staged.front().Target,
                        "cannot be saved: the save's note beside it cannot be written", code);
    }
    SyncFolder(FolderOf(path));
    return std::nullopt;
}

void AtomicWriter::RemoveIntent(const std::string& path)
{
    if (RemoveFile(path)) SyncFolder(FolderOf(path));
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
                if (!IsPlainFile(temporary)) continue;  // renamed before the program ended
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
        for (fs::directory_iterator entry(NativePath(FolderOf(target)), code), end;
             !code && entry != end; entry.increment(code)) {
            const std::string candidate = PathText(entry->path());
            if (!MatchesStagedPattern(candidate, pattern)) continue;
            if (IsPlainFile(candidate) && RemoveFile(candidate))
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

}  // namespace vocora
