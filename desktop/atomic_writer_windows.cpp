// The file operations of the atomic writer on Windows: every name through
// the wide (UTF-16) API, the bytes flushed with FlushFileBuffers and the new
// file put in place with MoveFileExW, which on NTFS replaces the old one in
// one step and, with MOVEFILE_WRITE_THROUGH, returns only once the rename is
// on the disk (so there is no folder to flush as on POSIX).
//
// Another program (an editor, a virus scanner, a sync client) may hold a
// file open so that it cannot be replaced for a moment. Such a file is tried
// a few times; still held, the save stops before any file is replaced.
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "atomic_writer.h"
#include "atomic_writer_files.h"
#include "native_path.h"

namespace vocora {

namespace files {

std::optional<std::string> ReadNote(const std::string& path)
{
    const int descriptor = ::_wopen(WideText(path).c_str(), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) return std::nullopt;
    std::string bytes;
    char buffer[4096];
    for (int got; (got = ::_read(descriptor, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    ::_close(descriptor);
    return bytes;
}

int CreateNote(const std::string& path)
{
    return ::_wopen(WideText(path).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY,
                    _S_IREAD | _S_IWRITE);
}

bool CloseFile(int descriptor)
{
    return ::_close(descriptor) == 0;
}

bool RemoveFile(const std::string& path)
{
    return ::DeleteFileW(WideText(path).c_str()) != 0;
}

bool IsPlainFile(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(WideText(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

}  // namespace files

namespace {

using namespace files;

constexpr int HeldTries = 6;
constexpr auto HeldPause = std::chrono::milliseconds(80);

const char* const InUse = "is in use by another program, so it was not replaced";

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

// The system's last error as an errno value, for callers that report those.
int ErrnoOf(DWORD code)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EBUSY;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS: return EEXIST;
    case ERROR_DISK_FULL: return ENOSPC;
    default: return EACCES;
    }
}

// Runs `step` until it succeeds or fails for another reason than a file held
// open by another program; gives the last error, or 0.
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

// Whether the target could be replaced now: MoveFileExW needs to delete it,
// which a program holding it open without sharing deletion prevents.
DWORD ProbeReplaceable(const std::wstring& target)
{
    return WithRetries([&] {
        const HANDLE file = ::CreateFileW(target.c_str(), DELETE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
        ::CloseHandle(file);
        return true;
    });
}

// The error of the last failed Rename, for Commit's message.
thread_local DWORD LastRenameError = 0;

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

std::optional<WriteError> AtomicWriter::WriteNewFile(const std::string& path,
                                                     std::string_view bytes)
{
    if (::GetFileAttributesW(WideText(path).c_str()) != INVALID_FILE_ATTRIBUTES)
        return WriteError{path, "is there already, so it was not replaced", {}};
    StagedFile staged;
    WriteError error;
    if (!Stage(path, bytes, staged, error)) return error;
    // Without MOVEFILE_REPLACE_EXISTING the move fails when a file of that
    // name has come meanwhile.
    const bool moved = ::MoveFileExW(WideText(staged.Temporary).c_str(),
                                     WideText(staged.Target).c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    const DWORD code = moved ? 0 : ::GetLastError();
    if (moved) staged.Temporary.clear();
    Discard(staged);
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS)
        return WriteError{staged.Target, "is there already, so it was not replaced", {}};
    if (code != 0) return DescribeSystem(staged.Target, "cannot be written", code);
    return std::nullopt;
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
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
    return handle != INVALID_HANDLE_VALUE && ::FlushFileBuffers(handle) != 0;
}

bool AtomicWriter::Stage(const std::string& path, std::string_view bytes, StagedFile& staged,
                         WriteError& error)
{
    const std::string target = ResolvedTarget(path);
    const std::wstring wideTarget = WideText(target);
    const DWORD attributes = ::GetFileAttributesW(wideTarget.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            error = Describe(target, "cannot be written", EISDIR);
            return false;
        }
        // The move would replace a read-only file as easily as any other;
        // it is refused as a program writing into the file would be.
        if (attributes & FILE_ATTRIBUTE_READONLY) {
            error = Describe(target, "is write-protected, so it was not replaced", EACCES);
            return false;
        }
        if (const DWORD held = ProbeReplaceable(wideTarget)) {
            error = DescribeSystem(target, "cannot be replaced", held);
            return false;
        }
    }
    std::string pattern = StagedPattern(target);
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::minstd_rand draw(static_cast<unsigned>(::GetTickCount64() ^ ::GetCurrentProcessId()));
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        for (std::size_t i = pattern.size() - 6; i < pattern.size(); ++i)
            pattern[i] = Letters[draw() % (sizeof Letters - 1)];
        descriptor = ::_wopen(WideText(pattern).c_str(),
                              _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (descriptor < 0 && errno != EEXIST) break;
    }
    if (descriptor < 0) {
        error = Describe(target, "cannot be written", errno);
        return false;
    }
    const bool written = WriteAll(descriptor, bytes);
    const int writeError = errno;
    const bool synced = written && Sync(descriptor);
    const bool closed = ::_close(descriptor) == 0;
    if (!written || !synced || !closed) {
        RemoveFile(pattern);
        error = Describe(target, "cannot be written", !written ? writeError : EIO);
        return false;
    }
    staged.Target = target;
    staged.Temporary = pattern;
    return true;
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

bool AtomicWriter::Commit(StagedFile& staged, WriteError& error)
{
    LastRenameError = 0;
    if (!Rename(staged.Temporary, staged.Target)) {
        error = LastRenameError != 0 ? DescribeSystem(staged.Target, "cannot be replaced",
                                                      LastRenameError)
                                     : Describe(staged.Target, "cannot be replaced", errno);
        Discard(staged);
        return false;
    }
    staged.Temporary.clear();
    SyncFolder(FolderOf(staged.Target));
    return true;
}

void AtomicWriter::Discard(StagedFile& staged)
{
    if (!staged.Temporary.empty()) RemoveFile(staged.Temporary);
    staged.Temporary.clear();
}

}  // namespace vocora
