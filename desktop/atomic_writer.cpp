#include "atomic_writer.h"
#include "qt_text.h"

#include <QCoreApplication>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace vocora {

namespace {

WriteError Describe(const std::string& path, const char* what, int code)
{
    return WriteError{path, what, code != 0 ? std::strerror(code) : std::string()};
}

namespace fs = std::filesystem;

// A note: a header, the save's id, how many notes the save wrote (one in
// each folder it writes in), then the target and the staged file of each
// file of the save in this folder, then an end mark, all ended by NUL
// bytes, which no file name holds. It takes its name only once whole.
constexpr std::string_view NoteHeader = "vocora save note 2";
constexpr std::string_view NoteEnd = "end";
// A note names a few plain file names; anything larger is no note.
constexpr off_t LargestNote = 16 * 1024;

constexpr std::string_view StagedMark = ".vocora-save-";
constexpr std::size_t UniqueLength = 6;

// A save locks this byte of its staged files and notes, an editor the one
// before it of the files it has open. Both are locks of the open file, let
// go when it is closed, so by the end of the program too.
constexpr off_t EditorByte = 0;
constexpr off_t SaveByte = 1;

bool Busy(int code)
{
    return code == EAGAIN || code == EACCES;
}

// F_OFD_SETLK, not blocking; false with errno set.
bool LockByte(int descriptor, off_t byte, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    return ::fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}

// True when a running save holds the file. Otherwise the caller now holds
// it shared until it closes the descriptor, which keeps a save from taking
// it meanwhile. A file system without these locks tells nothing.
bool HeldBySave(int descriptor)
{
    return !LockByte(descriptor, SaveByte, F_RDLCK) && Busy(errno);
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

bool UniquePart(std::string_view text)
{
    return text.size() == UniqueLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// The target's name a staged file's name was made from, or nothing.
std::string_view StagedTargetName(std::string_view name)
{
    if (name.size() < 2 + StagedMark.size() + UniqueLength || name.front() != '.') return {};
    const std::size_t mark = name.size() - UniqueLength - StagedMark.size();
    if (!UniquePart(name.substr(mark + StagedMark.size())) ||
        name.substr(mark, StagedMark.size()) != StagedMark)
        return {};
    return name.substr(1, mark - 1);
}

// Staged files are named ".NAME.vocora-save-XXXXXX" beside their target NAME.
std::string StagedPattern(const std::string& target)
{
    return (fs::path(FolderOf(target)) /
            ("." + NameOf(target) + std::string(StagedMark) + std::string(UniqueLength, 'X')))
        .string();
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

// A plain name of a file in the folder itself: no folder part, no "." or "..".
bool PlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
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

void CloseQuietly(int& descriptor)
{
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
}

// A note read, or why it is no note, or nothing there.
struct NoteRead {
    enum class State { Missing, Busy, NotANote, Read } What = State::Missing;
    std::string Path;
    std::string Why;
    std::vector<std::string> Fields;
    // Open and locked shared while the recovery uses it.
    int Descriptor = -1;
};

// Reads a note without following a link, blocking on a FIFO or reading
// more than a note can be.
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
    note.Descriptor =
        ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (note.Descriptor < 0) {
        // A name longer than the system allows cannot be there: no save
        // wrote such a note, and the file it is of says so itself.
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) return note;
        if (errno == ELOOP)
            return notANote(QT_TRANSLATE_NOOP("AtomicWriter", "is a link, not a note of a save"));
        return notANote(ToUtf8(QCoreApplication::translate("AtomicWriter", "cannot be read: %1")
                                   .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    }
    struct stat file {};
    if (::fstat(note.Descriptor, &file) != 0 || !S_ISREG(file.st_mode))
        return notANote(
            QT_TRANSLATE_NOOP("AtomicWriter", "is not a regular file, so no note of a save"));
    if (file.st_size > LargestNote)
        return notANote(
            QT_TRANSLATE_NOOP("AtomicWriter", "is larger than a note of a save can be"));
    if (HeldBySave(note.Descriptor)) {
        note.What = NoteRead::State::Busy;
        CloseQuietly(note.Descriptor);
        return note;
    }
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(note.Descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > static_cast<std::size_t>(LargestNote))
            return notANote(
                QT_TRANSLATE_NOOP("AtomicWriter", "is larger than a note of a save can be"));
    }
    for (std::size_t at = 0, end; (end = bytes.find('\0', at)) != std::string::npos; at = end + 1)
        note.Fields.push_back(bytes.substr(at, end - at));
    const std::vector<std::string>& fields = note.Fields;
    if (fields.size() < 6 || fields.size() % 2 != 0 || fields.front() != NoteHeader ||
        fields.back() != NoteEnd || fields[2].empty() ||
        fields[2].find_first_not_of("0123456789") != std::string::npos || fields[2].size() > 3)
        return notANote(
            QT_TRANSLATE_NOOP("AtomicWriter", "is not a note of a save of this program"));
    note.What = NoteRead::State::Read;
    return note;
}

// Removes the staged files in `folder` (of `target` alone, when named) that
// no running save holds.
void RemoveUnusedStaged(const std::string& folder, std::string_view target,
                        std::vector<std::string>& removed)
{
    std::error_code code;
    for (fs::directory_iterator entry(folder, code), end; !code && entry != end;
         entry.increment(code)) {
        const std::string name = entry->path().filename().string();
        const std::string_view of = StagedTargetName(name);
        if (of.empty() || (!target.empty() && of != target)) continue;
        const std::string candidate = entry->path().string();
        int descriptor =
            ::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (descriptor < 0) continue;
        struct stat staged {};
        if (::fstat(descriptor, &staged) == 0 && S_ISREG(staged.st_mode) &&
            !HeldBySave(descriptor) && StillAt(descriptor, candidate) &&
            ::unlink(candidate.c_str()) == 0)
            removed.push_back(candidate);
        CloseQuietly(descriptor);
    }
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
    return (fs::path(FolderOf(target)) / ("." + NameOf(target) + ".saving")).string();
}

bool IsStagedName(std::string_view name)
{
    return !StagedTargetName(name).empty();
}

Result<void, WriteError> AtomicWriter::WriteFiles(std::span<const FileToWrite> files,
                                                  std::span<const FileToKeep> kept)
{
    if (files.empty()) return {};
    // A rename that the folder would refuse is found before anything is
    // written, not after the first file was replaced.
    for (const FileToWrite& file : files) {
        const std::string target = ResolvedTarget(file.Path);
        if (const int refusal = ReplaceRefusal(target)) {
            return Fail(WriteError{target,
                                   QT_TRANSLATE_NOOP("AtomicWriter",
                                                     "belongs to another user in a folder where "
                                                     "only owners may replace files, so it was "
                                                     "not replaced"),
                                   std::strerror(refusal)});
        }
    }
    std::vector<StagedFile> staged(files.size());
    std::vector<KeptOld> olds(files.size());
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
    // Checked once every file is staged, just before the first rename, so
    // the time in which another program's change can be lost is short.
    auto changed = [](const std::string& path, const FileStamp& expected) {
        return StampOf(path) != expected;
    };
    for (const FileToWrite& file : files) {
        if (file.Expected && changed(file.Path, *file.Expected)) {
            discardAll();
            return Fail(WriteError{
                file.Path, QT_TRANSLATE_NOOP("AtomicWriter", "was changed by another program"), {}});
        }
    }
    for (const FileToKeep& file : kept) {
        if (changed(file.Path, file.Expected)) {
            discardAll();
            return Fail(WriteError{
                file.Path, QT_TRANSLATE_NOOP("AtomicWriter", "was changed by another program"), {}});
        }
    }
    // From here on a kill leaves the notes, and the next Recover finishes
    // the renames: the files end all old or all new, never crossed.
    Result<std::vector<HeldNote>, WriteError> written = WriteNotes(staged);
    if (!written) {
        discardAll();
        return Fail(std::move(written).Error());
    }
    std::vector<HeldNote>& notes = *written;
    for (std::size_t i = 0; i < files.size(); ++i) olds[i] = KeepOld(staged[i].Target);
    std::size_t replaced = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        Result<void, WriteError> committed = Commit(staged[i]);
        if (committed) {
            ++replaced;
            continue;
        }
        // Puts back the files already replaced, last first, so that both
        // are old again rather than one new and one old.
        while (replaced > 0) {
            KeptOld& old = olds[replaced - 1];
            const std::string& target = staged[replaced - 1].Target;
            const bool back =
                old.Path.empty() ? ::unlink(target.c_str()) == 0 : Rename(old.Path, target);
            if (!back) break;
            if (!old.Path.empty()) old.Path.clear();
            SyncFolder(FolderOf(target));
            --replaced;
        }
        discardAll();
        RemoveNotes(notes);
        for (KeptOld& old : olds) ReleaseOld(old, true);
        WriteError error = std::move(committed).Error();
        error.When = WriteError::Kind::RenameFailed;
        error.Replaced = replaced;
        return Fail(std::move(error));
    }
    RemoveNotes(notes);
    for (KeptOld& old : olds) ReleaseOld(old, true);
    return {};
}

AtomicWriter::KeptOld AtomicWriter::KeepOld(const std::string& target)
{
    KeptOld old;
    struct stat file {};
    if (::lstat(target.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return old;
    const std::string pattern = StagedPattern(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = pattern.substr(0, pattern.size() - UniqueLength) + RandomUnique();
        if (!Link(target, name)) {
            if (errno == EEXIST) continue;
            return old;  // no hard links here: the save goes on without a way back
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
    CloseQuietly(old.Descriptor);
}

Result<std::vector<AtomicWriter::HeldNote>, WriteError> AtomicWriter::WriteNotes(
    const std::vector<StagedFile>& staged)
{
    std::vector<HeldNote> notes;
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
        Result<HeldNote, WriteError> note = WriteNote(IntentPathFor(first), bytes);
        if (!note) {
            RemoveNotes(notes);
            return Fail(WriteError{
                first,
                QT_TRANSLATE_NOOP("AtomicWriter",
                                  "cannot be saved: the save's note beside it cannot be written"),
                note.Error().Reason});
        }
        notes.push_back(*std::move(note));
    }
    return notes;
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
    // Notes first: they name staged files that are still to be renamed.
    std::vector<NoteRead> notes;
    for (const std::string& path : notePaths) {
        NoteRead note = ReadNote(path);
        if (note.What == NoteRead::State::NotANote)
            recovery.LeftAlone.push_back(WriteError{note.Path, note.Why, {}});
        // A note locked by its save: that save is still running.
        if (note.What == NoteRead::State::Read) notes.push_back(std::move(note));
    }
    // The notes of one save, one per folder it wrote in. A save with a note
    // missing was killed before its first rename or after its last one.
    std::map<std::string, std::vector<NoteRead*>> saves;
    for (NoteRead& note : notes) saves[note.Fields[1]].push_back(&note);
    auto removeNote = [](NoteRead& note) {
        if (StillAt(note.Descriptor, note.Path) && ::unlink(note.Path.c_str()) == 0) {
            const int folder =
                ::open(FolderOf(note.Path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (folder >= 0) {
                ::fsync(folder);
                ::close(folder);
            }
        }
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
                    refusal = WriteError{
                        note->Path,
                        QT_TRANSLATE_NOOP(
                            "AtomicWriter",
                            "names files a save cannot have made, so nothing was renamed"),
                        why};
                };
                if (!PlainName(name) || !PlainName(temporary)) {
                    refuse(
                        ToUtf8(QCoreApplication::translate(
                                   "AtomicWriter", "\"%1\" is not the name of a file in its folder")
                                   .arg(QString::fromStdString(name))));
                    break;
                }
                // Only a file's own staged file is ever renamed onto it.
                if (StagedTargetName(temporary) != name) {
                    refuse(ToUtf8(
                        QCoreApplication::translate("AtomicWriter",
                                                    "\"%1\" is not a staged file of \"%2\"")
                            .arg(QString::fromStdString(temporary), QString::fromStdString(name))));
                    break;
                }
                const std::string from = (fs::path(folder) / temporary).string();
                const std::string to = (fs::path(folder) / name).string();
                struct stat staged {
                }, target{};
                if (::lstat(from.c_str(), &staged) != 0) continue;  // renamed before the end
                if (!S_ISREG(staged.st_mode)) {
                    refuse(ToUtf8(
                        QCoreApplication::translate("AtomicWriter", "\"%1\" is not a regular file")
                            .arg(QString::fromStdString(temporary))));
                    break;
                }
                if (::lstat(to.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
                    refuse(ToUtf8(
                        QCoreApplication::translate("AtomicWriter", "\"%1\" is not a regular file")
                            .arg(QString::fromStdString(name))));
                    break;
                }
                renames.push_back({from, to});
            }
        }
        if (refusal) {
            if (!recovery.Error) recovery.Error = std::move(refusal);
            continue;  // the notes stay, for someone to look at
        }
        if (whole) {
            for (const auto& [from, to] : renames) {
                if (!Rename(from, to)) {
                    // Another program starting at the same time finished it.
                    if (errno == ENOENT) continue;
                    recovery.Error = Describe(
                        to, QT_TRANSLATE_NOOP("AtomicWriter", "cannot be replaced"), errno);
                    for (NoteRead& note : notes) CloseQuietly(note.Descriptor);
                    return recovery;
                }
                SyncFolder(FolderOf(to));
                recovery.Finished.push_back(to);
            }
        }
        for (NoteRead* note : saveNotes) removeNote(*note);
    }
    for (NoteRead& note : notes) CloseQuietly(note.Descriptor);
    // Whatever staged files are left belong to no save any more.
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

Result<StagedFile, WriteError> AtomicWriter::Stage(const std::string& path,
                                                   std::string_view bytes)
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

bool EditLock::Take(const std::string& path)
{
    Release();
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
        const bool other = Busy(errno);
        ::close(descriptor);
        return !other;
    }
    Descriptor_ = descriptor;
    return true;
}

void EditLock::Release()
{
    CloseQuietly(Descriptor_);
}

}  // namespace vocora
