// The atomic writer on Windows: the save protocol of atomic_writer.cpp, with
// the same notes and staged names, on the wide (UTF-16) file API.
//
// - Bytes are flushed with FlushFileBuffers, and a staged file takes its
//   target's name with MoveFileExW(MOVEFILE_REPLACE_EXISTING |
//   MOVEFILE_WRITE_THROUGH), which on NTFS replaces the old file in one step
//   and returns once the rename is on the disk; there is no folder to flush.
// - Windows will not move a file onto one that any handle holds open, so
//   the writer closes its own handles before each rename. The save's lock is
//   a byte-range lock (LockFileEx) far past the end of its staged files and
//   notes, which keeps no one from reading them; editors take no lock here.
// - The old file is kept under a staged name by a hard link (CreateHardLinkW)
//   until every new file is in place, so a failed rename puts it back.
// - Another program (an editor, a virus scanner, a sync client) may hold a
//   file open without sharing it. Such a file gets a few short retries; still
//   held, the save stops before any file is replaced, with a message that the
//   file is in use by another program.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "atomic_writer.h"
#include "native_path.h"

namespace vocora {

namespace {

namespace fs = std::filesystem;

WriteError Describe(const std::string& path, const char* what, int code)
{
    return WriteError{path, what, code != 0 ? std::strerror(code) : std::string()};
}

// The note of a save, as on POSIX: a header, the save's id, how many notes
// it wrote, then name and staged name of each file in this folder, then an
// end mark, all ended by NUL bytes.
constexpr std::string_view NoteHeader = "vocora save note 2";
constexpr std::string_view NoteEnd = "end";
constexpr std::uint64_t LargestNote = 16 * 1024;

constexpr std::string_view StagedMark = ".vocora-save-";
constexpr std::size_t UniqueLength = 6;

// The save's locked byte, far past any end of file.
constexpr std::uint64_t SaveByte = (std::uint64_t{1} << 62) + 1;

constexpr int HeldTries = 6;
constexpr auto HeldPause = std::chrono::milliseconds(80);
const char* const InUse =
    QT_TRANSLATE_NOOP("AtomicWriter", "is in use by another program, so it was not replaced");

HANDLE HandleOf(int descriptor)
{
    return reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
}

// Opens with all sharing, as a descriptor; -1 with errno set.
int OpenShared(const std::string& path, DWORD access, DWORD disposition)
{
    const HANDLE file = ::CreateFileW(
        WideText(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        errno = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ? ENOENT
                : code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS  ? EEXIST
                                                                             : EACCES;
        return -1;
    }
    const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_BINARY);
    if (descriptor < 0) ::CloseHandle(file);
    return descriptor;
}

void CloseQuietly(int& descriptor)
{
    if (descriptor >= 0) ::_close(descriptor);
    descriptor = -1;
}

bool Remove(const std::string& path)
{
    return ::DeleteFileW(WideText(path).c_str()) != 0;
}

bool LockByte(int descriptor, std::uint64_t byte, bool exclusive)
{
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(byte);
    where.OffsetHigh = static_cast<DWORD>(byte >> 32);
    return ::LockFileEx(HandleOf(descriptor),
                        LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0), 0, 1,
                        0, &where) != 0;
}

bool Busy()
{
    const DWORD code = ::GetLastError();
    return code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING;
}

bool HeldBySave(int descriptor)
{
    return !LockByte(descriptor, SaveByte, false) && Busy();
}

bool IsHeld(DWORD code)
{
    return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
}

std::string SystemText(DWORD code)
{
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer ? buffer : L"", length);
    ::LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                             text.back() == L'.'))
        text.pop_back();
    return text.empty() ? "error " + std::to_string(code) : Utf8OfWide(text);
}

WriteError DescribeSystem(const std::string& path, const char* what, DWORD code)
{
    if (IsHeld(code)) return WriteError{path, InUse, {}};
    return WriteError{path, what, code != 0 ? SystemText(code) : std::string()};
}

int ErrnoOf(DWORD code)
{
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EBUSY;
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
            return EEXIST;
        case ERROR_DISK_FULL:
            return ENOSPC;
        case ERROR_NOT_SUPPORTED:
        case ERROR_INVALID_FUNCTION:
            return ENOSYS;
        default:
            return EACCES;
    }
}

// Runs `step` until it succeeds or fails for another reason than a file
// held by another program; the last error, or 0.
template <typename Step>
DWORD WithRetries(Step step)
{
    for (int attempt = 1;; ++attempt) {
        if (step()) return 0;
        const DWORD code = ::GetLastError();
        if (!IsHeld(code) || attempt == HeldTries) return code;
        std::this_thread::sleep_for(HeldPause);
    }
}

// Whether the target could be replaced now: the move deletes it, which a
// program holding it open without sharing deletion prevents.
DWORD ProbeReplaceable(const std::string& target)
{
    const std::wstring name = WideText(target);
    return WithRetries([&] {
        const HANDLE file = ::CreateFileW(name.c_str(), DELETE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
        ::CloseHandle(file);
        return true;
    });
}

thread_local DWORD LastRenameError = 0;

struct Identity {
    DWORD Volume = 0;
    std::uint64_t Index = 0;
    bool operator==(const Identity&) const = default;
};

std::optional<Identity> IdentityOf(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(file, &information)) return std::nullopt;
    return Identity{information.dwVolumeSerialNumber,
                    (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

// A plain file by this name, not a folder or a link.
bool IsPlainFile(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(WideText(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

bool Exists(const std::string& path)
{
    return ::GetFileAttributesW(WideText(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Whether the descriptor is still the file at `path`.
bool StillAt(int descriptor, const std::string& path)
{
    const std::optional<Identity> held = IdentityOf(HandleOf(descriptor));
    const int named = OpenShared(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING);
    if (named < 0) return false;
    const std::optional<Identity> there = IdentityOf(HandleOf(named));
    ::_close(named);
    // The file index alone: both lie in the one folder, and Wine gives a
    // handle of a file it has just made no volume serial number.
    return held && there && held->Index == there->Index;
}

std::string FolderOf(const std::string& path)
{
    const std::string folder = PathText(NativePath(path).parent_path());
    return folder.empty() ? "." : folder;
}

std::string NameOf(const std::string& path)
{
    return PathText(NativePath(path).filename());
}

std::string InFolder(const std::string& folder, const std::string& name)
{
    return PathText(NativePath(folder) / NativePath(name));
}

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

bool UniquePart(std::string_view text)
{
    return text.size() == UniqueLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

std::string_view StagedTargetName(std::string_view name)
{
    if (name.size() < 2 + StagedMark.size() + UniqueLength || name.front() != '.') return {};
    const std::size_t mark = name.size() - UniqueLength - StagedMark.size();
    if (!UniquePart(name.substr(mark + StagedMark.size())) ||
        name.substr(mark, StagedMark.size()) != StagedMark)
        return {};
    return name.substr(1, mark - 1);
}

std::string RandomUnique()
{
    static constexpr char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string unique;
    for (std::size_t i = 0; i < UniqueLength; ++i) unique += Letters[random() % 62];
    return unique;
}

std::string StagedName(const std::string& target)
{
    return InFolder(FolderOf(target),
                    "." + NameOf(target) + std::string(StagedMark) + RandomUnique());
}

bool PlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string::npos;
}

// A new staged file beside `target`, locked for the save; -1 with errno set.
int MakeLockedFile(const std::string& target, std::string& path)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = StagedName(target);
        const int descriptor = OpenShared(path, GENERIC_READ | GENERIC_WRITE, CREATE_NEW);
        if (descriptor < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        if (LockByte(descriptor, SaveByte, true)) return descriptor;
        ::_close(descriptor);
        Remove(path);
    }
    errno = EEXIST;
    return -1;
}

struct NoteRead {
    enum class State { Missing, Busy, NotANote, Read } What = State::Missing;
    std::string Path;
    std::string Why;
    std::vector<std::string> Fields;
    int Descriptor = -1;
};

NoteRead ReadNote(const std::string& path)
{
    NoteRead note;
    note.Path = path;
    auto notANote = [&note](std::string why) {
        note.What = NoteRead::State::NotANote;
        note.Why = std::move(why);
        CloseQuietly(note.Descriptor);
        return std::move(note);
    };
    const DWORD attributes = ::GetFileAttributesW(WideText(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return note;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return notANote("is a link, not a note of a save");
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return notANote("is not a regular file, so no note of a save");
    note.Descriptor = OpenShared(path, GENERIC_READ, OPEN_EXISTING);
    if (note.Descriptor < 0)
        return notANote(QCoreApplication::translate("AtomicWriter", "cannot be read: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)))
                            .toStdString());
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(HandleOf(note.Descriptor), &size) ||
        static_cast<std::uint64_t>(size.QuadPart) > LargestNote)
        return notANote("is larger than a note of a save can be");
    if (HeldBySave(note.Descriptor)) {
        note.What = NoteRead::State::Busy;
        CloseQuietly(note.Descriptor);
        return note;
    }
    std::string bytes;
    char buffer[4096];
    for (int got; (got = ::_read(note.Descriptor, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > LargestNote) return notANote("is larger than a note of a save can be");
    }
    for (std::size_t at = 0, end; (end = bytes.find('\0', at)) != std::string::npos; at = end + 1)
        note.Fields.push_back(bytes.substr(at, end - at));
    const std::vector<std::string>& fields = note.Fields;
    if (fields.size() < 6 || fields.size() % 2 != 0 || fields.front() != NoteHeader ||
        fields.back() != NoteEnd || fields[2].empty() ||
        fields[2].find_first_not_of("0123456789") != std::string::npos || fields[2].size() > 3)
        return notANote("is not a note of a save of this program");
    note.What = NoteRead::State::Read;
    return note;
}

void RemoveUnusedStaged(const std::string& folder, std::string_view target,
                        std::vector<std::string>& removed)
{
    std::error_code code;
    for (fs::directory_iterator entry(NativePath(folder), code), end; !code && entry != end;
         entry.increment(code)) {
        const std::string name = PathText(entry->path().filename());
        const std::string_view of = StagedTargetName(name);
        if (of.empty() || (!target.empty() && of != target)) continue;
        const std::string candidate = PathText(entry->path());
        if (!IsPlainFile(candidate)) continue;
        int descriptor = OpenShared(candidate, GENERIC_READ, OPEN_EXISTING);
        if (descriptor < 0) continue;
        const bool unused = !HeldBySave(descriptor);
        CloseQuietly(descriptor);
        if (unused && Remove(candidate)) removed.push_back(candidate);
    }
}

// The notes of a running save, held open and locked until they are removed.
struct Note {
    std::string Path;
    int Descriptor = -1;
};

void DropNotes(std::vector<Note>& notes)
{
    for (Note& note : notes) {
        // Only the note this save wrote; closed first, as Windows keeps the
        // name of a file removed while a handle is open.
        const bool same = StillAt(note.Descriptor, note.Path);
        CloseQuietly(note.Descriptor);
        if (same) Remove(note.Path);
    }
    notes.clear();
}

// The old file of a target, linked under a staged name during the renames.
struct Old {
    std::string Path;
    int Descriptor = -1;
};

void LetGoOld(Old& old, bool remove)
{
    if (remove && !old.Path.empty()) Remove(old.Path);
    old.Path.clear();
    CloseQuietly(old.Descriptor);
}

}  // namespace

FileStamp StampOf(const std::string& path)
{
    if (path.empty()) return {};
    const std::wstring name = WideText(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return {};
    FileStamp stamp;
    stamp.Exists = true;
    stamp.IsLink = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    const HANDLE file = ::CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return stamp;
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileInformationByHandle(file, &information)) {
        stamp.Size = (std::uintmax_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
        const std::uint64_t ticks =
            (std::uint64_t{information.ftLastWriteTime.dwHighDateTime} << 32) |
            information.ftLastWriteTime.dwLowDateTime;
        stamp.ModifiedNanoseconds = static_cast<std::int64_t>(ticks) * 100;
        stamp.Device = information.dwVolumeSerialNumber;
        stamp.Inode = (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
    }
    ::CloseHandle(file);
    return stamp;
}

std::string IntentPathFor(const std::string& target)
{
    return InFolder(FolderOf(target), "." + NameOf(target) + ".saving");
}

bool IsStagedName(std::string_view name)
{
    return !StagedTargetName(name).empty();
}

Result<void, WriteError> AtomicWriter::WriteFiles(std::span<const FileToWrite> files,
                                                  std::span<const FileToKeep> kept)
{
    if (files.empty()) return {};
    std::vector<StagedFile> staged(files.size());
    std::vector<Old> olds(files.size());
    std::vector<Note> notes;
    auto discardAll = [&] {
        for (StagedFile& file : staged) Discard(file);
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        Result<StagedFile, WriteError> one = Stage(files[i].Path, files[i].Bytes);
        if (!one) {
            discardAll();
            return Fail(std::move(one).Error());
        }
        staged[i] = *std::move(one);
    }
    auto changed = [](const std::string& path, const FileStamp& expected) {
        return StampOf(path) != expected;
    };
    for (const FileToWrite& file : files) {
        if (file.Expected && changed(file.Path, *file.Expected)) {
            discardAll();
            return Fail(WriteError{file.Path, "was changed by another program", {}});
        }
    }
    for (const FileToKeep& file : kept) {
        if (changed(file.Path, file.Expected)) {
            discardAll();
            return Fail(WriteError{file.Path, "was changed by another program", {}});
        }
    }

    // One note in each folder, naming only that folder's files.
    std::vector<std::string> folders;
    for (const StagedFile& file : staged) {
        if (std::find(folders.begin(), folders.end(), FolderOf(file.Target)) == folders.end())
            folders.push_back(FolderOf(file.Target));
    }
    const std::string id = RandomUnique() + RandomUnique();
    for (const std::string& folder : folders) {
        std::string bytes(NoteHeader);
        bytes += '\0' + id + '\0' + std::to_string(folders.size()) + '\0';
        std::string first;
        for (const StagedFile& file : staged) {
            if (FolderOf(file.Target) != folder) continue;
            if (first.empty()) first = file.Target;
            bytes += NameOf(file.Target) + '\0';
            bytes += NameOf(file.Temporary) + '\0';
        }
        bytes += NoteEnd;
        bytes += '\0';
        // Written whole under a staged name and locked before it takes the
        // note's name, so no one reads it half written.
        Note note;
        std::string temporary;
        note.Descriptor = MakeLockedFile(IntentPathFor(first), temporary);
        bool done =
            note.Descriptor >= 0 && WriteAll(note.Descriptor, bytes) && Sync(note.Descriptor);
        done = done &&
               ::MoveFileExW(WideText(temporary).c_str(), WideText(IntentPathFor(first)).c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        if (!done) {
            if (note.Descriptor >= 0) Remove(temporary);
            CloseQuietly(note.Descriptor);
            DropNotes(notes);
            discardAll();
            return Fail(WriteError{
                first, "cannot be saved: the save's note beside it cannot be written", {}});
        }
        note.Path = IntentPathFor(first);
        notes.push_back(std::move(note));
    }

    // The old files stay reachable under staged names until all are renamed.
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& target = staged[i].Target;
        if (!IsPlainFile(target)) continue;
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = StagedName(target);
            if (!Link(target, name)) {
                if (errno == EEXIST) continue;
                break;  // no hard links here: the save goes on without a way back
            }
            // Not held open: Windows will not replace a file while a handle
            // to it is open, whatever its sharing.
            olds[i] = Old{std::move(name), -1};
            break;
        }
    }
    std::size_t replaced = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        Result<void, WriteError> committed = Commit(staged[i]);
        if (committed) {
            ++replaced;
            continue;
        }
        // Puts back the files already replaced, last first.
        while (replaced > 0) {
            Old& old = olds[replaced - 1];
            const std::string& target = staged[replaced - 1].Target;
            CloseQuietly(old.Descriptor);
            const bool back = old.Path.empty() ? Remove(target) : Rename(old.Path, target);
            if (!back) break;
            old.Path.clear();
            --replaced;
        }
        discardAll();
        DropNotes(notes);
        for (Old& old : olds) LetGoOld(old, true);
        WriteError error = std::move(committed).Error();
        error.When = WriteError::Kind::RenameFailed;
        error.Replaced = replaced;
        return Fail(std::move(error));
    }
    DropNotes(notes);
    for (Old& old : olds) LetGoOld(old, true);
    return {};
}

Recovery AtomicWriter::Recover(std::span<const std::string> paths)
{
    Recovery recovery;
    std::vector<std::string> folders;
    std::vector<std::string> notePaths;
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        const std::string target = ResolvedTarget(path);
        if (std::find(folders.begin(), folders.end(), FolderOf(target)) == folders.end())
            folders.push_back(FolderOf(target));
        if (std::find(notePaths.begin(), notePaths.end(), IntentPathFor(target)) == notePaths.end())
            notePaths.push_back(IntentPathFor(target));
    }
    std::vector<NoteRead> notes;
    for (const std::string& path : notePaths) {
        NoteRead note = ReadNote(path);
        if (note.What == NoteRead::State::NotANote)
            recovery.LeftAlone.push_back(WriteError{note.Path, note.Why, {}});
        if (note.What == NoteRead::State::Read) notes.push_back(std::move(note));
    }
    std::map<std::string, std::vector<NoteRead*>> saves;
    for (NoteRead& note : notes) saves[note.Fields[1]].push_back(&note);
    auto removeNote = [](NoteRead& note) {
        const bool same = StillAt(note.Descriptor, note.Path);
        CloseQuietly(note.Descriptor);
        if (same) Remove(note.Path);
    };
    for (auto& [id, saveNotes] : saves) {
        const std::size_t count = std::stoul(saveNotes.front()->Fields[2]);
        bool whole = saveNotes.size() == count;
        for (const NoteRead* note : saveNotes)
            whole = whole && note->Fields[2] == saveNotes.front()->Fields[2];
        struct Move {
            std::string From, To;
        };
        std::vector<Move> renames;
        std::optional<WriteError> refusal;
        for (const NoteRead* note : saveNotes) {
            const std::string folder = FolderOf(note->Path);
            for (std::size_t i = 3; i + 1 < note->Fields.size() && !refusal; i += 2) {
                const std::string& name = note->Fields[i];
                const std::string& temporary = note->Fields[i + 1];
                auto refuse = [&](const std::string& why) {
                    refusal = WriteError{note->Path,
                                         "names files a save cannot have made, so nothing was "
                                         "renamed",
                                         why};
                };
                if (!PlainName(name) || !PlainName(temporary)) {
                    refuse(QCoreApplication::translate(
                               "AtomicWriter", "\"%1\" is not the name of a file in its folder")
                               .arg(QString::fromStdString(name))
                               .toStdString());
                    break;
                }
                if (StagedTargetName(temporary) != name) {
                    refuse(QCoreApplication::translate("AtomicWriter",
                                                       "\"%1\" is not a staged file of \"%2\"")
                               .arg(QString::fromStdString(temporary), QString::fromStdString(name))
                               .toStdString());
                    break;
                }
                const std::string from = InFolder(folder, temporary);
                const std::string to = InFolder(folder, name);
                if (!Exists(from)) continue;  // renamed before the end
                if (!IsPlainFile(from)) {
                    refuse(
                        QCoreApplication::translate("AtomicWriter", "\"%1\" is not a regular file")
                            .arg(QString::fromStdString(temporary))
                            .toStdString());
                    break;
                }
                if (Exists(to) && !IsPlainFile(to)) {
                    refuse(
                        QCoreApplication::translate("AtomicWriter", "\"%1\" is not a regular file")
                            .arg(QString::fromStdString(name))
                            .toStdString());
                    break;
                }
                renames.push_back({from, to});
            }
        }
        if (refusal) {
            if (!recovery.Error) recovery.Error = std::move(refusal);
            continue;
        }
        if (whole) {
            for (const auto& [from, to] : renames) {
                if (!Rename(from, to)) {
                    if (errno == ENOENT) continue;
                    recovery.Error = Describe(to, "cannot be replaced", errno);
                    for (NoteRead& note : notes) CloseQuietly(note.Descriptor);
                    return recovery;
                }
                recovery.Finished.push_back(to);
            }
        }
        for (NoteRead* note : saveNotes) removeNote(*note);
    }
    for (NoteRead& note : notes) CloseQuietly(note.Descriptor);
    for (const std::string& folder : folders) RemoveUnusedStaged(folder, {}, recovery.Removed);
    return recovery;
}

Result<void, WriteError> AtomicWriter::WriteFile(const std::string& path, std::string_view bytes)
{
    const FileToWrite file{path, std::string(bytes), std::nullopt};
    return WriteFiles(std::span(&file, 1));
}

Result<void, WriteError> AtomicWriter::WriteNewFile(const std::string& path,
                                                    std::string_view bytes)
{
    if (Exists(path))
        return Fail(WriteError{path, "is there already, so it was not replaced", {}});
    std::vector<std::string> removed;
    RemoveUnusedStaged(FolderOf(path), NameOf(path), removed);
    Result<StagedFile, WriteError> made = Stage(path, bytes);
    if (!made) return Fail(std::move(made).Error());
    StagedFile& staged = *made;
    // Without MOVEFILE_REPLACE_EXISTING the move fails when a file of that
    // name has come meanwhile.
    const bool moved = ::MoveFileExW(WideText(staged.Temporary).c_str(),
                                     WideText(staged.Target).c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    const DWORD code = moved ? 0 : ::GetLastError();
    if (moved) staged.Temporary.clear();
    Discard(staged);
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS)
        return Fail(WriteError{staged.Target, "is there already, so it was not replaced", {}});
    if (code != 0) return Fail(DescribeSystem(staged.Target, "cannot be written", code));
    return {};
}

bool AtomicWriter::WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const unsigned part = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30));
        const int written = ::_write(descriptor, bytes.data(), part);
        if (written < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool AtomicWriter::Sync(int descriptor)
{
    const HANDLE handle = HandleOf(descriptor);
    return handle != INVALID_HANDLE_VALUE && ::FlushFileBuffers(handle) != 0;
}

Result<StagedFile, WriteError> AtomicWriter::Stage(const std::string& path,
                                                   std::string_view bytes)
{
    const std::string target = ResolvedTarget(path);
    const DWORD attributes = ::GetFileAttributesW(WideText(target).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return Fail(Describe(target, "cannot be written", EISDIR));
        // The move would replace a read-only file as easily as any other;
        // it is refused as a program writing into the file would be.
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return Fail(Describe(target, "is write-protected, so it was not replaced", EACCES));
        if (const DWORD held = ProbeReplaceable(target))
            return Fail(DescribeSystem(target, "cannot be replaced", held));
    }
    std::string temporary;
    const int descriptor = MakeLockedFile(target, temporary);
    if (descriptor < 0) return Fail(Describe(target, "cannot be written", errno));
    const bool written = WriteAll(descriptor, bytes);
    const int writeError = errno;
    const bool synced = written && Sync(descriptor);
    if (!written || !synced) {
        Remove(temporary);
        ::_close(descriptor);
        return Fail(Describe(target, "cannot be written", !written ? writeError : EIO));
    }
    return StagedFile{target, temporary, descriptor};
}

bool AtomicWriter::Rename(const std::string& from, const std::string& to)
{
    const std::wstring source = WideText(from);
    const std::wstring target = WideText(to);
    LastRenameError = WithRetries([&] {
        return ::MoveFileExW(source.c_str(), target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    });
    if (LastRenameError != 0) errno = ErrnoOf(LastRenameError);
    return LastRenameError == 0;
}

void AtomicWriter::SyncFolder(const std::string&)
{
    // MOVEFILE_WRITE_THROUGH has made the rename durable already.
}

bool AtomicWriter::Link(const std::string& from, const std::string& to)
{
    if (::CreateHardLinkW(WideText(to).c_str(), WideText(from).c_str(), nullptr)) return true;
    errno = ErrnoOf(::GetLastError());
    return false;
}

Result<void, WriteError> AtomicWriter::Commit(StagedFile& staged)
{
    // Closed for the move, for the same reason.
    CloseQuietly(staged.Descriptor);
    LastRenameError = 0;
    if (!Rename(staged.Temporary, staged.Target)) {
        WriteError error =
            LastRenameError != 0
                ? DescribeSystem(staged.Target, "cannot be replaced", LastRenameError)
                : Describe(staged.Target, "cannot be replaced", errno);
        Discard(staged);
        return Fail(std::move(error));
    }
    staged.Temporary.clear();
    CloseQuietly(staged.Descriptor);
    return {};
}

void AtomicWriter::Discard(StagedFile& staged)
{
    // Closed first: a file with a handle open keeps its name until then.
    CloseQuietly(staged.Descriptor);
    if (!staged.Temporary.empty()) Remove(staged.Temporary);
    staged.Temporary.clear();
}

EditLock::EditLock(EditLock&& other) noexcept : Descriptor_(std::exchange(other.Descriptor_, -1))
{
}

EditLock& EditLock::operator=(EditLock&& other) noexcept
{
    if (this != &other) {
        Release();
        Descriptor_ = std::exchange(other.Descriptor_, -1);
    }
    return *this;
}

bool EditLock::Take(const std::string&)
{
    // No hold on Windows: the hold is an open handle, and Windows will not
    // replace a file while any handle to it is open, so the editor's own
    // save would fail. As on a file system without locks, there is nothing
    // to tell.
    Release();
    return true;
}

void EditLock::Release()
{
    if (Descriptor_ >= 0) ::_close(Descriptor_);
    Descriptor_ = -1;
}

}  // namespace vocora
