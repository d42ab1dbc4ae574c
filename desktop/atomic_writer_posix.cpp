// The atomic writer's file operations on POSIX systems, beneath the save
// protocol of atomic_writer_common.cpp: open file description locks, fsync
// of each file and its folder, rename(2) and link(2).
#include "atomic_writer.h"
#include "atomic_writer_common.h"
#include "qt_text.h"

#include <QCoreApplication>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace vocora {

using namespace saves;
namespace fs = std::filesystem;

namespace {
// A save locks this byte of its staged files and notes, an editor the one
// before it of the files it has open. Both are locks of the open file, let
// go when it is closed, so by the end of the program too.
constexpr off_t EditorByte = 0;
constexpr off_t SaveByte = 1;

bool Busy(int code)
{
    return code == EAGAIN || code == EACCES;
}

// How a file system without locks (a network folder whose lock service is
// not running) answers a lock.
bool NoLocks(int code)
{
    return code == ENOLCK || code == EOPNOTSUPP || code == ENOSYS || code == EINVAL;
}

// F_OFD_SETLK, not blocking; false with errno set.
bool LockByte(int descriptor, off_t byte, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    return LockControl(descriptor, F_OFD_SETLK, &lock) == 0;
}

// A staged file this old is of no running save, whatever a lock could say:
// a save takes seconds.
constexpr std::int64_t AbandonedAfterSeconds = 10 * 60;

bool OlderThan(const struct stat& file, std::int64_t seconds)
{
    return std::int64_t{::time(nullptr)} - std::int64_t{file.st_mtim.tv_sec} > seconds;
}

int SystemLock(int descriptor, int command, struct flock* lock)
{
    return ::fcntl(descriptor, command, lock);
}

// Staged files are named ".NAME.vocora-save-XXXXXX" beside their target NAME.
std::string StagedPattern(const std::string& target)
{
    return (fs::path(FolderOf(target)) /
            ("." + NameOf(target) + std::string(StagedMark) + std::string(UniqueLength, 'X')))
        .string();
}

// Whether the descriptor is still the file at `path`, not one removed and
// replaced meanwhile.
bool StillAt(int descriptor, const std::string& path)
{
    struct stat held {
    }, named{};
    return ::fstat(descriptor, &held) == 0 && held.st_nlink > 0 &&
           ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

// Makes a new file from a pattern ending in XXXXXX and locks it for the
// save; a name that a starting program's clean-up took meanwhile is given
// up for another.
int MakeLockedFile(std::string& pattern)
{
    const std::string base = pattern;
    for (int attempt = 0; attempt < 100; ++attempt) {
        pattern = base;
        const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (descriptor < 0) return -1;
        if (!LockByte(descriptor, SaveByte, F_WRLCK) && Busy(errno)) {
            ::close(descriptor);
            continue;
        }
        if (StillAt(descriptor, pattern)) return descriptor;
        ::close(descriptor);
    }
    errno = EEXIST;
    return -1;
}

mode_t NewFileMode()
{
    // umask can only be read by setting it; saves run on the one GUI thread.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Why a rename onto `target` would be refused although the file could be
// written: in a folder where only owners may remove files (a shared one
// with the sticky bit), a file of another user cannot be replaced.
int ReplaceRefusal(const std::string& target)
{
    struct stat folder {
    }, file{};
    if (::stat(FolderOf(target).c_str(), &folder) != 0) return 0;
    if (::lstat(target.c_str(), &file) != 0) return 0;
    const uid_t me = ::geteuid();
    if ((folder.st_mode & S_ISVTX) != 0 && me != 0 && me != file.st_uid && me != folder.st_uid)
        return EPERM;
    return 0;
}
}  // namespace

namespace saves {

int (*LockControl)(int descriptor, int command, struct flock* lock) = SystemLock;

LockState SaveLockOf(int descriptor)
{
    if (LockByte(descriptor, SaveByte, F_RDLCK)) return LockState::Free;
    if (Busy(errno)) return LockState::Held;
    return NoLocks(errno) ? LockState::Unavailable : LockState::Free;
}

std::string FolderOf(const std::string& path)
{
    const std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string NameOf(const std::string& path)
{
    return fs::path(path).filename().string();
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

std::string InFolder(const std::string& folder, const std::string& name)
{
    return (fs::path(folder) / name).string();
}

// A plain name of a file in the folder itself: no folder part, no "." or "..".
bool PlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

FileKind KindOf(const std::string& path)
{
    struct stat file {};
    if (::lstat(path.c_str(), &file) != 0) return FileKind::Missing;
    return S_ISREG(file.st_mode) ? FileKind::Plain : FileKind::Other;
}

Result<void, WriteError> MayReplace(const std::string& target)
{
    if (const int refusal = ReplaceRefusal(target)) {
        return Fail(
            WriteError{target,
                       QT_TRANSLATE_NOOP("AtomicWriter",
                                         "belongs to another user in a folder where only "
                                         "owners may replace files, so it was not replaced"),
                       std::strerror(refusal)});
    }
    return {};
}

void CloseQuietly(int& descriptor)
{
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
}

namespace {

// The bytes of an open note; it fails, with no text of its own since the
// caller names the note, when there are more than `most`.
Result<std::string> ReadUpTo(int descriptor, std::size_t most)
{
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > most) return Fail(Problem{});
    }
}

}  // namespace

NoteRead ReadNote(const std::string& path)
{
    NoteRead note;
    note.Path = path;
    note.Descriptor =
        ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (note.Descriptor < 0) {
        // A name longer than the system allows cannot be there: no save
        // wrote such a note, and the file it is of says so itself.
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) return note;
        if (errno == ELOOP)
            return NotANote(std::move(note),
                            QT_TRANSLATE_NOOP("AtomicWriter", "is a link, not a note of a save"));
        return NotANote(std::move(note),
                        ToUtf8(QCoreApplication::translate("AtomicWriter", "cannot be read: %1")
                                   .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    }
    struct stat file {};
    if (::fstat(note.Descriptor, &file) != 0 || !S_ISREG(file.st_mode))
        return NotANote(
            std::move(note),
            QT_TRANSLATE_NOOP("AtomicWriter", "is not a regular file, so no note of a save"));
    const char* const tooLarge =
        QT_TRANSLATE_NOOP("AtomicWriter", "is larger than a note of a save can be");
    if (static_cast<std::uintmax_t>(file.st_size) > LargestNote)
        return NotANote(std::move(note), tooLarge);
    const LockState lock = SaveLockOf(note.Descriptor);
    if (lock == LockState::Held) {
        note.What = NoteRead::State::Busy;
        CloseQuietly(note.Descriptor);
        return note;
    }
    const Result<std::string> bytes = ReadUpTo(note.Descriptor, LargestNote);
    note.Unlocked = lock == LockState::Unavailable;
    if (!bytes) return NotANote(std::move(note), tooLarge);
    return WithFields(std::move(note), *bytes);
}

void RemoveNote(NoteRead& note)
{
    if (StillAt(note.Descriptor, note.Path) && ::unlink(note.Path.c_str()) == 0) {
        const int folder = ::open(FolderOf(note.Path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
}

void RemoveUnusedStaged(const std::string& folder, std::string_view target,
                        std::vector<std::string>& removed, const std::vector<std::string>& keep)
{
    std::error_code code;
    for (fs::directory_iterator entry(folder, code), end; !code && entry != end;
         entry.increment(code)) {
        const std::string name = entry->path().filename().string();
        const std::string_view of = StagedTargetName(name);
        if (of.empty() || (!target.empty() && of != target)) continue;
        const std::string candidate = entry->path().string();
        if (std::find(keep.begin(), keep.end(), candidate) != keep.end()) continue;
        int descriptor =
            ::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (descriptor < 0) continue;
        struct stat staged {};
        const bool plain = ::fstat(descriptor, &staged) == 0 && S_ISREG(staged.st_mode);
        const LockState lock = plain ? SaveLockOf(descriptor) : LockState::Held;
        // Without locks a running save's staged file looks like any other:
        // only one older than any save takes is taken for abandoned.
        const bool unused = lock == LockState::Free ||
                            (lock == LockState::Unavailable &&
                             OlderThan(staged, AbandonedAfterSeconds));
        if (unused && StillAt(descriptor, candidate) && ::unlink(candidate.c_str()) == 0)
            removed.push_back(candidate);
        CloseQuietly(descriptor);
    }
}

}  // namespace saves

FileStamp saves::StampAt(const std::string& path)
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

namespace saves {

std::optional<std::string> ReadBytes(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return std::nullopt;
    struct stat file {};
    std::optional<std::string> bytes;
    if (::fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode)) {
        std::string read;
        read.reserve(static_cast<std::size_t>(file.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) break;
            if (got == 0) {
                bytes = std::move(read);
                break;
            }
            read.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(descriptor);
    return bytes;
}

}  // namespace saves

std::optional<std::uint64_t> saves::DigestAt(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return std::nullopt;
    struct stat file {};
    std::optional<std::uint64_t> value;
    if (::fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode)) {
        Digest digest;
        std::vector<char> buffer(1 << 20);
        for (;;) {
            const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) break;
            if (got == 0) {
                value = digest.Value();
                break;
            }
            digest.Add(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
        }
    }
    ::close(descriptor);
    return value;
}

namespace saves {

namespace {

// This boot of the system, so a process id of an earlier boot is not taken
// for a running one.
std::string BootId()
{
    std::string id;
    const int descriptor = ::open("/proc/sys/kernel/random/boot_id", O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return id;
    char buffer[64];
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    ::close(descriptor);
    if (got > 0) id.assign(buffer, static_cast<std::size_t>(got));
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    return id;
}

// When the process started, in clock ticks since the boot, from its
// /proc/PID/stat; empty when there is no such process.
std::string StartOf(const std::string& process)
{
    const int descriptor = ::open(("/proc/" + process + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {};
    char buffer[1024];
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer - 1);
    ::close(descriptor);
    if (got <= 0) return {};
    const std::string_view stat(buffer, static_cast<std::size_t>(got));
    // The name in parentheses may hold spaces; the fields after it do not.
    std::size_t at = stat.rfind(')');
    if (at == std::string_view::npos) return {};
    // The start time is the 22nd field, the 20th after the name.
    for (int field = 0; field < 20 && at != std::string_view::npos; ++field)
        at = stat.find(' ', at + 1);
    if (at == std::string_view::npos) return {};
    const std::size_t end = stat.find(' ', at + 1);
    return std::string(stat.substr(at + 1, end == std::string_view::npos ? end : end - at - 1));
}

std::string HostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

}  // namespace

NoteWriter ThisWriter()
{
    const std::string process = std::to_string(::getpid());
    const std::string start = StartOf(process);
    return NoteWriter{HostName(), process, start.empty() ? std::string() : BootId() + " " + start};
}

bool MayStillRun(const NoteWriter& writer)
{
    if (writer.Host != HostName()) return true;
    // No program of this host started at that time has that id now.
    if (writer.Started.empty() || writer.Process.empty() ||
        writer.Process.find_first_not_of("0123456789") != std::string::npos)
        return true;
    const std::string start = StartOf(writer.Process);
    return !start.empty() && BootId() + " " + start == writer.Started;
}

}  // namespace saves

AtomicWriter::KeptOld AtomicWriter::KeepOld(const StagedFile& staged)
{
    KeptOld old;
    struct stat made {};
    if (::fstat(staged.Descriptor, &made) == 0) {
        old.StagedDevice = made.st_dev;
        old.StagedInode = made.st_ino;
    }
    const std::string& target = staged.Target;
    struct stat file {};
    if (::lstat(target.c_str(), &file) != 0) return old;
    // From here on the target is not this save's to remove, whatever comes.
    old.Existed = true;
    if (!S_ISREG(file.st_mode)) return old;
    const std::string pattern = StagedPattern(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = pattern.substr(0, pattern.size() - UniqueLength) + RandomUnique();
        if (!Link(target, name)) {
            if (errno == EEXIST) continue;
            // No hard links here (exFAT, FAT): the old bytes are kept as a copy.
            return CopyOld(target);
        }
        const int descriptor = ::open(name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor >= 0 && (LockByte(descriptor, SaveByte, F_WRLCK) || !Busy(errno)) &&
            StillAt(descriptor, name)) {
            old.Path = std::move(name);
            old.Descriptor = descriptor;
            return old;
        }
        if (descriptor >= 0) ::close(descriptor);
        if (descriptor < 0) {
            ::unlink(name.c_str());
            return old;
        }
    }
    return old;
}

void AtomicWriter::ReleaseOld(KeptOld& old, bool remove)
{
    if (remove && !old.Path.empty()) ::unlink(old.Path.c_str());
    old.Path.clear();
    old.Bytes.reset();
    CloseQuietly(old.Descriptor);
}

bool AtomicWriter::RestoreOld(KeptOld& old, const std::string& target)
{
    if (!old.Path.empty()) return Rename(old.Path, target);
    if (old.Bytes) return RestoreBytes(old, target);
    // A file that was there and could not be kept stays new: removing it
    // would lose it outright.
    if (old.Existed) return false;
    struct stat there {};
    return ::lstat(target.c_str(), &there) == 0 && there.st_dev == old.StagedDevice &&
           there.st_ino == old.StagedInode && ::unlink(target.c_str()) == 0;
}

Result<AtomicWriter::HeldNote, WriteError> AtomicWriter::WriteNote(const std::string& path,
                                                                   const std::string& bytes)
{
    // Written whole under a staged name and locked before it takes the
    // note's name, so no one reads it half written or takes it for the
    // note of a program that ended.
    std::string temporary = StagedPattern(path);
    const int descriptor = MakeLockedFile(temporary);
    if (descriptor < 0)
        return Fail(Describe(path, QT_TRANSLATE_NOOP("AtomicWriter", "cannot be written"), errno));
    ::fchmod(descriptor, 0600);
    bool done = WriteAll(descriptor, bytes) && Sync(descriptor);
    const int code = errno;
    // Not the Rename step: a test that stops a save at its rename means
    // the rename of a file of the save.
    done = done && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!done) {
        ::unlink(temporary.c_str());
        ::close(descriptor);
        return Fail(Describe(path, QT_TRANSLATE_NOOP("AtomicWriter", "cannot be written"),
                             code != 0 ? code : errno));
    }
    SyncFolder(FolderOf(path));
    return HeldNote{path, descriptor};
}

void AtomicWriter::RemoveNotes(std::vector<HeldNote>& notes)
{
    for (HeldNote& note : notes) {
        // Only the note this save wrote: another save may have put its own there.
        if (StillAt(note.Descriptor, note.Path) && ::unlink(note.Path.c_str()) == 0)
            SyncFolder(FolderOf(note.Path));
        CloseQuietly(note.Descriptor);
    }
    notes.clear();
}

Result<void, WriteError> AtomicWriter::WriteNewFile(const FilePath& name, std::string_view bytes)
{
    const std::string& path = name.Utf8();
    struct stat there {};
    // A link to nowhere is there too: the file it names is not made.
    if (::lstat(path.c_str(), &there) == 0)
        return Fail(WriteError{
            path,
            QT_TRANSLATE_NOOP("AtomicWriter", "is there already, so it was not replaced"),
            {}});
    // A copy killed at its link left a staged file of this name; the next
    // one takes its place.
    std::vector<std::string> removed;
    RemoveUnusedStaged(FolderOf(path), NameOf(path), removed);
    Result<StagedFile, WriteError> made = Stage(path, bytes);
    if (!made) return Fail(std::move(made).Error());
    StagedFile& staged = *made;
    const bool linked = Link(staged.Temporary, staged.Target);
    const int code = errno;
    Discard(staged);
    if (!linked) {
        if (code == EEXIST)
            return Fail(WriteError{
                staged.Target,
                QT_TRANSLATE_NOOP("AtomicWriter", "is there already, so it was not replaced"),
                {}});
        if (code != EPERM && code != EOPNOTSUPP && code != ENOSYS)
            return Fail(Describe(staged.Target,
                                 QT_TRANSLATE_NOOP("AtomicWriter", "cannot be written"), code));
        // A file system without hard links: the file is made in one step.
        const int direct =
            ::open(staged.Target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode());
        if (direct < 0)
            return Fail(Describe(staged.Target,
                                 QT_TRANSLATE_NOOP("AtomicWriter", "cannot be written"), errno));
        const bool whole = WriteAll(direct, bytes) && Sync(direct);
        const int writeError = errno;
        const bool closed = ::close(direct) == 0;
        if (!whole || !closed) {
            ::unlink(staged.Target.c_str());
            return Fail(Describe(staged.Target,
                                 QT_TRANSLATE_NOOP("AtomicWriter", "cannot be written"),
                                 whole ? errno : writeError));
        }
    }
    SyncFolder(FolderOf(staged.Target));
    return {};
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

Result<StagedFile, WriteError> AtomicWriter::Stage(const std::string& path, std::string_view bytes)
{
    std::error_code code;
    // A file that is a link stays a link: the file it points to is the one
    // replaced.
    const fs::path target(ResolvedTarget(path));
    if (fs::is_directory(target, code)) {
        return Fail(Describe(target.string(),
                             QT_TRANSLATE_NOOP("AtomicWriter", "cannot be written"), EISDIR));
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
            return Fail(Describe(
                target.string(),
                QT_TRANSLATE_NOOP("AtomicWriter", "is write-protected, so it was not replaced"),
                denied));
        }
    }
    std::string pattern = StagedPattern(target.string());
    // Locked until renamed or discarded, so a starting program's clean-up
    // leaves it alone.
    const int descriptor = MakeLockedFile(pattern);
    if (descriptor < 0) {
        return Fail(Describe(target.string(),
                             QT_TRANSLATE_NOOP("AtomicWriter", "cannot be written"), errno));
    }
    // The new file keeps the old one's permissions; a new file gets the
    // usual ones for a document.
    const mode_t mode = there ? (existing.st_mode & 07777) : NewFileMode();
    ::fchmod(descriptor, mode);
    const bool written = WriteAll(descriptor, bytes);
    const int writeError = errno;
    const bool synced = written && Sync(descriptor);
    const int syncError = errno;
    if (!written || !synced) {
        ::unlink(pattern.c_str());
        ::close(descriptor);
        return Fail(Describe(target.string(),
                             QT_TRANSLATE_NOOP("AtomicWriter", "cannot be written"),
                             !written ? writeError : syncError));
    }
    return StagedFile{target.string(), pattern, descriptor};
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

bool AtomicWriter::Link(const std::string& from, const std::string& to)
{
    return ::link(from.c_str(), to.c_str()) == 0;
}

Result<void, WriteError> AtomicWriter::Commit(StagedFile& staged)
{
    if (!Rename(staged.Temporary, staged.Target)) {
        WriteError error =
            Describe(staged.Target, QT_TRANSLATE_NOOP("AtomicWriter", "cannot be replaced"), errno);
        Discard(staged);
        return Fail(std::move(error));
    }
    staged.Temporary.clear();
    // The lock goes with the file to its new name; nothing needs it there.
    CloseQuietly(staged.Descriptor);
    SyncFolder(FolderOf(staged.Target));
    return {};
}

void AtomicWriter::Discard(StagedFile& staged)
{
    if (!staged.Temporary.empty()) ::unlink(staged.Temporary.c_str());
    staged.Temporary.clear();
    CloseQuietly(staged.Descriptor);
}

bool EditLock::Take(const FilePath& name)
{
    const std::string& path = name.Utf8();
    Release();
    Unavailable_ = false;
    // Only a regular file is opened: a device or a FIFO named as a word
    // file is not touched for this.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return true;
    const int descriptor = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return true;
    struct stat file {};
    if (::fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode)) {
        ::close(descriptor);
        return true;
    }
    if (!LockByte(descriptor, EditorByte, F_WRLCK)) {
        const int code = errno;
        Unavailable_ = NoLocks(code);
        ::close(descriptor);
        return !Busy(code);
    }
    Descriptor_ = descriptor;
    return true;
}

void EditLock::Release()
{
    CloseQuietly(Descriptor_);
}

}  // namespace vocora
