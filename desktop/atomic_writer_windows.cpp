// The atomic writer's file operations on Windows: the save protocol of
// atomic_writer_common.cpp, with the same notes and staged names, on the
// wide (UTF-16) file API.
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
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "atomic_writer.h"
#include "atomic_writer_common.h"
#include "file_path.h"
#include "system_reason.h"
#include "wide_text.h"

namespace vocora {

using namespace saves;
namespace fs = std::filesystem;

namespace {

// The save's locked byte, far past any end of file.
constexpr std::uint64_t SaveByte = (std::uint64_t{1} << 62) + 1;

constexpr int HeldTries = 6;
constexpr auto HeldPause = std::chrono::milliseconds(80);
const char* const InUse =
    QT_TRANSLATE_NOOP("AtomicWriter", "is in use by another program, so it was not replaced");

// A name the protocol holds, as the wide API takes it.
std::wstring Wide(const std::string& path)
{
    return FilePath(path).Native().wstring();
}

HANDLE HandleOf(int descriptor)
{
    return reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
}

// Opens with all sharing, as a descriptor; -1 with errno set.
int OpenShared(const std::string& path, DWORD access, DWORD disposition)
{
    const HANDLE file = ::CreateFileW(
        Wide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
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

bool Remove(const std::string& path)
{
    return ::DeleteFileW(Wide(path).c_str()) != 0;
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
    return saves::SaveLockOf(descriptor) == saves::LockState::Held;
}

bool IsHeld(DWORD code)
{
    return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
}

WriteError DescribeSystem(const std::string& path, const char* what, DWORD code)
{
    if (IsHeld(code)) return WriteError{path, InUse, WindowsReason(code)};
    return WriteError{path, what, WindowsReason(code)};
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
    const std::wstring name = Wide(target);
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
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

bool Exists(const std::string& path)
{
    return ::GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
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

std::string StagedName(const std::string& target)
{
    return InFolder(FolderOf(target),
                    "." + NameOf(target) + std::string(StagedMark) + RandomUnique());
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

}  // namespace

namespace saves {

LockState SaveLockOf(int descriptor)
{
    if (LockByte(descriptor, SaveByte, false)) return LockState::Free;
    if (Busy()) return LockState::Held;
    const DWORD code = ::GetLastError();
    return code == ERROR_NOT_SUPPORTED || code == ERROR_INVALID_FUNCTION ? LockState::Unavailable
                                                                         : LockState::Free;
}

NoteWriter ThisWriter()
{
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    const std::string host =
        ::GetComputerNameW(name, &size) ? Utf8OfWide(std::wstring(name, size))
                                        : std::string();
    FILETIME created{}, exited{}, kernel{}, user{};
    std::string started;
    if (::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user))
        started = std::to_string((std::uint64_t{created.dwHighDateTime} << 32) |
                                 created.dwLowDateTime);
    return NoteWriter{host, std::to_string(::GetCurrentProcessId()), started};
}

bool MayStillRun(const NoteWriter& writer)
{
    if (writer.Host != ThisWriter().Host) return true;
    if (writer.Started.empty() || writer.Process.empty() ||
        writer.Process.find_first_not_of("0123456789") != std::string::npos)
        return true;
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                                         static_cast<DWORD>(std::stoul(writer.Process)));
    if (process == nullptr) return false;
    FILETIME created{}, exited{}, kernel{}, user{};
    DWORD code = 0;
    const bool running = ::GetExitCodeProcess(process, &code) && code == STILL_ACTIVE &&
                         ::GetProcessTimes(process, &created, &exited, &kernel, &user) &&
                         std::to_string((std::uint64_t{created.dwHighDateTime} << 32) |
                                        created.dwLowDateTime) == writer.Started;
    ::CloseHandle(process);
    return running;
}

void CloseQuietly(int& descriptor)
{
    if (descriptor >= 0) ::_close(descriptor);
    descriptor = -1;
}

std::string FolderOf(const std::string& path)
{
    const std::string folder = FilePath(path).Folder().Utf8();
    return folder.empty() ? "." : folder;
}

std::string NameOf(const std::string& path)
{
    return FilePath(path).FileName().Utf8();
}

std::string InFolder(const std::string& folder, const std::string& name)
{
    return (FilePath(folder) / FilePath(name)).Utf8();
}

std::string ResolvedTarget(const std::string& path)
{
    std::error_code code;
    const fs::path name = FilePath(path).Native();
    if (fs::is_symlink(name, code)) {
        const fs::path resolved = fs::canonical(name, code);
        if (!code) return FilePath(resolved).Utf8();
    }
    return path;
}

bool PlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string::npos;
}

FileKind KindOf(const std::string& path)
{
    if (!Exists(path)) return FileKind::Missing;
    return IsPlainFile(path) ? FileKind::Plain : FileKind::Other;
}

Result<void, WriteError> MayReplace(const std::string&)
{
    // A file held by another program is found when it is staged.
    return {};
}

NoteRead ReadNote(const std::string& path)
{
    NoteRead note;
    note.Path = path;
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return note;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return NotANote(std::move(note), "is a link, not a note of a save");
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return NotANote(std::move(note), "is not a regular file, so no note of a save");
    note.Descriptor = OpenShared(path, GENERIC_READ, OPEN_EXISTING);
    if (note.Descriptor < 0)
        return NotANote(std::move(note),
                        QCoreApplication::translate("AtomicWriter", "cannot be read: %1")
                            .arg(QString::fromStdString(SystemReason(errno)))
                            .toStdString());
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(HandleOf(note.Descriptor), &size) ||
        static_cast<std::uint64_t>(size.QuadPart) > LargestNote)
        return NotANote(std::move(note), "is larger than a note of a save can be");
    const LockState lock = SaveLockOf(note.Descriptor);
    if (lock == LockState::Held) {
        note.What = NoteRead::State::Busy;
        CloseQuietly(note.Descriptor);
        return note;
    }
    note.Unlocked = lock == LockState::Unavailable;
    std::string bytes;
    char buffer[4096];
    for (int got; (got = ::_read(note.Descriptor, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > LargestNote)
            return NotANote(std::move(note), "is larger than a note of a save can be");
    }
    return WithFields(std::move(note), bytes);
}

void RemoveNote(NoteRead& note)
{
    // Closed first, as Windows keeps the name of a file removed while a
    // handle is open.
    const bool same = StillAt(note.Descriptor, note.Path);
    CloseQuietly(note.Descriptor);
    if (same) Remove(note.Path);
}

void RemoveUnusedStaged(const std::string& folder, std::string_view target,
                        std::vector<std::string>& removed, const std::vector<std::string>& keep)
{
    std::error_code code;
    for (fs::directory_iterator entry(FilePath(folder).Native(), code), end; !code && entry != end;
         entry.increment(code)) {
        const std::string name = FilePath(entry->path().filename()).Utf8();
        const std::string_view of = StagedTargetName(name);
        if (of.empty() || (!target.empty() && of != target)) continue;
        const std::string candidate = FilePath(entry->path()).Utf8();
        if (!IsPlainFile(candidate) ||
            std::find(keep.begin(), keep.end(), candidate) != keep.end())
            continue;
        int descriptor = OpenShared(candidate, GENERIC_READ, OPEN_EXISTING);
        if (descriptor < 0) continue;
        const bool unused = !HeldBySave(descriptor);
        CloseQuietly(descriptor);
        if (unused && Remove(candidate)) removed.push_back(candidate);
    }
}

}  // namespace saves

FileStamp saves::StampAt(const std::string& path)
{
    if (path.empty()) return {};
    const std::wstring name = Wide(path);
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

namespace saves {

std::optional<std::string> ReadBytes(const std::string& path)
{
    if (!IsPlainFile(path)) return std::nullopt;
    const int descriptor = OpenShared(path, GENERIC_READ, OPEN_EXISTING);
    if (descriptor < 0) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    int got = 0;
    while ((got = ::_read(descriptor, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(got));
    ::_close(descriptor);
    if (got < 0) return std::nullopt;
    return bytes;
}

}  // namespace saves

std::optional<std::uint64_t> saves::DigestAt(const std::string& path)
{
    const int descriptor = OpenShared(path, GENERIC_READ, OPEN_EXISTING);
    if (descriptor < 0) return std::nullopt;
    Digest digest;
    std::vector<char> buffer(1 << 20);
    int got = 0;
    while ((got = ::_read(descriptor, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0)
        digest.Add(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    ::_close(descriptor);
    if (got < 0) return std::nullopt;
    return digest.Value();
}

AtomicWriter::KeptOld AtomicWriter::KeepOld(const StagedFile& staged)
{
    KeptOld old;
    if (const std::optional<Identity> made = IdentityOf(HandleOf(staged.Descriptor)))
        old.StagedInode = made->Index;
    const std::string& target = staged.Target;
    // From here on a target that is there is not this save's to remove.
    old.Existed = Exists(target);
    if (!IsPlainFile(target)) return old;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = StagedName(target);
        if (!Link(target, name)) {
            if (errno == EEXIST) continue;
            // No hard links here (FAT, exFAT): the old bytes are kept as a copy.
            return CopyOld(target);
        }
        // Not held open: Windows will not replace a file while a handle
        // to it is open, whatever its sharing.
        old.Path = std::move(name);
        return old;
    }
    return old;
}

bool AtomicWriter::RestoreOld(KeptOld& old, const std::string& target)
{
    CloseQuietly(old.Descriptor);
    if (!old.Path.empty()) return Rename(old.Path, target);
    if (old.Bytes) return RestoreBytes(old, target);
    // A file that was there and could not be kept stays new: removing it
    // would lose it outright.
    if (old.Existed) return false;
    const int there = OpenShared(target, FILE_READ_ATTRIBUTES, OPEN_EXISTING);
    if (there < 0) return false;
    const std::optional<Identity> made = IdentityOf(HandleOf(there));
    ::_close(there);
    return made && made->Index == old.StagedInode && Remove(target);
}

void AtomicWriter::ReleaseOld(KeptOld& old, bool remove)
{
    if (remove && !old.Path.empty()) Remove(old.Path);
    old.Path.clear();
    old.Bytes.reset();
    CloseQuietly(old.Descriptor);
}

Result<AtomicWriter::HeldNote, WriteError> AtomicWriter::WriteNote(const std::string& path,
                                                                   const std::string& bytes)
{
    // Written whole under a staged name and locked before it takes the
    // note's name, so no one reads it half written.
    std::string temporary;
    int descriptor = MakeLockedFile(path, temporary);
    bool done = descriptor >= 0 && WriteAll(descriptor, bytes) && Sync(descriptor);
    done = done && ::MoveFileExW(Wide(temporary).c_str(), Wide(path).c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!done) {
        if (descriptor >= 0) Remove(temporary);
        CloseQuietly(descriptor);
        return Fail(WriteError{path, "cannot be written", {}});
    }
    return HeldNote{path, descriptor};
}

void AtomicWriter::RemoveNotes(std::vector<HeldNote>& notes)
{
    for (HeldNote& note : notes) {
        // Only the note this save wrote; closed first, as Windows keeps the
        // name of a file removed while a handle is open.
        const bool same = StillAt(note.Descriptor, note.Path);
        CloseQuietly(note.Descriptor);
        if (same) Remove(note.Path);
    }
    notes.clear();
}

Result<void, WriteError> AtomicWriter::WriteNewFile(const FilePath& name, std::string_view bytes)
{
    const std::string& path = name.Utf8();
    if (Exists(path)) return Fail(WriteError{path, "is there already, so it was not replaced", {}});
    std::vector<std::string> removed;
    RemoveUnusedStaged(FolderOf(path), NameOf(path), removed);
    Result<StagedFile, WriteError> made = Stage(path, bytes);
    if (!made) return Fail(std::move(made).Error());
    StagedFile& staged = *made;
    // Without MOVEFILE_REPLACE_EXISTING the move fails when a file of that
    // name has come meanwhile.
    const bool moved = ::MoveFileExW(Wide(staged.Temporary).c_str(),
                                     Wide(staged.Target).c_str(), MOVEFILE_WRITE_THROUGH) != 0;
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

Result<StagedFile, WriteError> AtomicWriter::Stage(const std::string& path, std::string_view bytes)
{
    const std::string target = ResolvedTarget(path);
    const DWORD attributes = ::GetFileAttributesW(Wide(target).c_str());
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
    const std::wstring source = Wide(from);
    const std::wstring target = Wide(to);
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
    if (::CreateHardLinkW(Wide(to).c_str(), Wide(from).c_str(), nullptr)) return true;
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

bool EditLock::Take(const FilePath&)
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
