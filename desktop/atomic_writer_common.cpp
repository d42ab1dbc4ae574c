// The save protocol as every system runs it: a set of files is staged,
// checked, noted and then renamed in order; a recovery reads the notes a
// killed save left and finishes its renames. The file operations beneath
// are each system's own; so is an editor's hold, though not how it moves.
#include "atomic_writer_common.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <utility>

#include "qt_text.h"
#include "system_reason.h"

namespace vocora {

namespace {

// XXH64, as its authors describe it, with the seed 0.
constexpr std::uint64_t Prime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t Prime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t Prime3 = 0x165667B19E3779F9ULL;
constexpr std::uint64_t Prime4 = 0x85EBCA77C2B2AE63ULL;
constexpr std::uint64_t Prime5 = 0x27D4EB2F165667C5ULL;

constexpr std::uint64_t Rotate(std::uint64_t value, int by)
{
    return (value << by) | (value >> (64 - by));
}

// Little-endian on every system, so a note moves between them; read in
// one load where the system is little-endian itself.
template <typename Word>
Word ReadLittle(const unsigned char* bytes)
{
    Word value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, bytes, sizeof value);
    } else {
        for (int i = sizeof value - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    }
    return value;
}

std::uint64_t Read64(const unsigned char* bytes)
{
    return ReadLittle<std::uint64_t>(bytes);
}

std::uint32_t Read32(const unsigned char* bytes)
{
    return ReadLittle<std::uint32_t>(bytes);
}

constexpr std::uint64_t Round(std::uint64_t lane, std::uint64_t input)
{
    return Rotate(lane + input * Prime2, 31) * Prime1;
}

constexpr std::uint64_t Merge(std::uint64_t hash, std::uint64_t lane)
{
    return (hash ^ Round(0, lane)) * Prime1 + Prime4;
}

void Stripe(std::uint64_t (&lanes)[4], const unsigned char* bytes)
{
    for (int i = 0; i < 4; ++i) lanes[i] = Round(lanes[i], Read64(bytes + 8 * i));
}

}  // namespace

void Digest::Add(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t size = text.size();
    Total_ += size;
    if (PendingSize_ > 0) {
        const std::size_t taken = std::min(size, sizeof Pending_ - PendingSize_);
        std::memcpy(Pending_ + PendingSize_, bytes, taken);
        PendingSize_ += taken;
        bytes += taken;
        size -= taken;
        if (PendingSize_ < sizeof Pending_) return;
        Stripe(Lanes_, Pending_);
        PendingSize_ = 0;
    }
    for (; size >= sizeof Pending_; bytes += sizeof Pending_, size -= sizeof Pending_)
        Stripe(Lanes_, bytes);
    std::memcpy(Pending_, bytes, size);
    PendingSize_ = size;
}

std::uint64_t Digest::Value() const
{
    std::uint64_t hash = Prime5;
    if (Total_ >= sizeof Pending_) {
        hash = Rotate(Lanes_[0], 1) + Rotate(Lanes_[1], 7) + Rotate(Lanes_[2], 12) +
               Rotate(Lanes_[3], 18);
        for (const std::uint64_t lane : Lanes_) hash = Merge(hash, lane);
    }
    hash += Total_;
    const unsigned char* rest = Pending_;
    std::size_t left = PendingSize_;
    for (; left >= 8; rest += 8, left -= 8)
        hash = Rotate(hash ^ Round(0, Read64(rest)), 27) * Prime1 + Prime4;
    if (left >= 4) {
        hash = Rotate(hash ^ (std::uint64_t{Read32(rest)} * Prime1), 23) * Prime2 + Prime3;
        rest += 4;
        left -= 4;
    }
    for (; left > 0; ++rest, --left) hash = Rotate(hash ^ (*rest * Prime5), 11) * Prime1;
    hash ^= hash >> 33;
    hash *= Prime2;
    hash ^= hash >> 29;
    hash *= Prime3;
    hash ^= hash >> 32;
    return hash;
}

std::uint64_t DigestOf(std::string_view bytes)
{
    Digest digest;
    digest.Add(bytes);
    return digest.Value();
}

namespace saves {

namespace {

bool UniquePart(std::string_view text)
{
    return text.size() == UniqueLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

template <typename Item>
void AddOnce(std::vector<Item>& items, Item item)
{
    if (std::find(items.begin(), items.end(), item) == items.end())
        items.push_back(std::move(item));
}

WriteError Refusal(const std::string& note, const QString& why)
{
    return WriteError{
        note,
        QT_TRANSLATE_NOOP("AtomicWriter",
                          "names files a save cannot have made, so nothing was renamed"),
        ToUtf8(why)};
}

// The rename that finishes one file of a save, nothing when its staged
// file was renamed before the end, or why no save can have noted it.
Result<std::optional<Move>, WriteError> PlanMove(const std::string& note, const std::string& name,
                                                 const std::string& temporary,
                                                 const KindProbe& kindOf)
{
    if (!PlainName(name) || !PlainName(temporary)) {
        return Fail(
            Refusal(note, QCoreApplication::translate(
                              "AtomicWriter", "\"%1\" is not the name of a file in its folder")
                              .arg(QString::fromStdString(name))));
    }
    // Only a file's own staged file is ever renamed onto it.
    if (StagedTargetName(temporary) != name) {
        return Fail(Refusal(
            note,
            QCoreApplication::translate("AtomicWriter", "\"%1\" is not a staged file of \"%2\"")
                .arg(QString::fromStdString(temporary), QString::fromStdString(name))));
    }
    const std::string folder = FolderOf(note);
    Move move{InFolder(folder, temporary), InFolder(folder, name)};
    const FileKind staged = kindOf(move.From);
    if (staged == FileKind::Missing) return std::optional<Move>();
    const auto notRegular = [&note](const std::string& file) {
        return Fail(Refusal(
            note, QCoreApplication::translate("AtomicWriter", "\"%1\" is not a regular file")
                      .arg(QString::fromStdString(file))));
    };
    if (staged != FileKind::Plain) return notRegular(temporary);
    if (kindOf(move.To) == FileKind::Other) return notRegular(name);
    return std::optional<Move>(std::move(move));
}

}  // namespace

WriteError Describe(const std::string& path, const char* what, int code)
{
    return WriteError{path, what, SystemReason(code)};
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

namespace {

std::string Hex(std::uint64_t value)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = Digits[value & 15];
    return text;
}

// A number of a note; nothing when the field is no such number.
template <typename Number>
std::optional<Number> NumberOf(const std::string& field, int base = 10)
{
    if (field.empty() || field.size() > 20) return std::nullopt;
    std::size_t used = 0;
    try {
        const unsigned long long value = std::stoull(field, &used, base);
        if (used != field.size() || field.front() == '-' || field.front() == '+')
            return std::nullopt;
        return static_cast<Number>(value);
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

// A target's stamp in a note: whether it was there, its size, time, device
// and file number, separated by spaces.
std::string StampField(const FileStamp& stamp)
{
    if (!stamp.Exists) return "-";
    return std::to_string(stamp.Size) + ' ' + std::to_string(stamp.ModifiedNanoseconds) + ' ' +
           std::to_string(stamp.Device) + ' ' + std::to_string(stamp.Inode);
}

std::optional<FileStamp> StampFromField(const std::string& field)
{
    if (field == "-") return FileStamp{};
    std::vector<std::string> parts;
    for (std::size_t at = 0;;) {
        const std::size_t space = field.find(' ', at);
        parts.push_back(field.substr(at, space - at));
        if (space == std::string::npos) break;
        at = space + 1;
    }
    if (parts.size() != 4) return std::nullopt;
    const auto size = NumberOf<std::uintmax_t>(parts[0]);
    const std::string& time = parts[1];
    const bool negative = !time.empty() && time.front() == '-';
    const auto modified = NumberOf<std::uint64_t>(negative ? time.substr(1) : time);
    const auto device = NumberOf<std::uint64_t>(parts[2]);
    const auto inode = NumberOf<std::uint64_t>(parts[3]);
    if (!size || !modified || !device || !inode) return std::nullopt;
    FileStamp stamp;
    stamp.Exists = true;
    stamp.Size = *size;
    stamp.ModifiedNanoseconds = static_cast<std::int64_t>(*modified) * (negative ? -1 : 1);
    stamp.Device = *device;
    stamp.Inode = *inode;
    return stamp;
}

// Where the fields of the files start: header, id, count, host, process,
// start; and how many fields each file takes.
constexpr std::size_t FirstFileField = 6;
constexpr std::size_t FieldsPerFile = 4;

}  // namespace

std::string NoteDigest(std::string_view fields)
{
    return Hex(DigestOf(fields));
}

std::string NoteBytes(const std::string& id, std::size_t notes, const std::string& folder,
                      const std::vector<StagedFile>& staged, const std::vector<TargetNow>& now,
                      const NoteWriter& writer)
{
    std::string bytes;
    auto add = [&bytes](const std::string& field) { bytes.append(field).push_back('\0'); };
    add(std::string(NoteHeader));
    add(id);
    add(std::to_string(notes));
    add(writer.Host);
    add(writer.Process);
    add(writer.Started);
    for (std::size_t i = 0; i < staged.size(); ++i) {
        const StagedFile& file = staged[i];
        if (FolderOf(file.Target) != folder) continue;
        add(NameOf(file.Target));
        add(NameOf(file.Temporary));
        add(StampField(now[i].Stamp));
        add(Hex(now[i].Digest));
    }
    add(NoteDigest(bytes));
    add(std::string(NoteEnd));
    return bytes;
}

NoteRead NotANote(NoteRead note, std::string why)
{
    note.What = NoteRead::State::NotANote;
    note.Why = std::move(why);
    CloseQuietly(note.Descriptor);
    return note;
}

namespace {

NoteRead OfOtherVersion(NoteRead note, const char* why)
{
    note = NotANote(std::move(note), why);
    note.What = NoteRead::State::OtherVersion;
    return note;
}

// The files of a note's fields, or nothing when one is not of the form.
std::optional<std::vector<NotedFile>> FilesOf(const std::vector<std::string>& fields)
{
    std::vector<NotedFile> files;
    for (std::size_t i = FirstFileField; i + FieldsPerFile + 2 <= fields.size();
         i += FieldsPerFile) {
        const std::optional<FileStamp> was = StampFromField(fields[i + 2]);
        const auto digest = NumberOf<std::uint64_t>(fields[i + 3], 16);
        if (!was || !digest || fields[i + 3].size() != 16) return std::nullopt;
        files.push_back(NotedFile{fields[i], fields[i + 1], *was, *digest});
    }
    return files;
}

}  // namespace

NoteRead WithFields(NoteRead note, std::string_view bytes)
{
    std::vector<std::string> fields;
    // The digest, the second last field, covers every field before it.
    std::size_t last = 0, digested = 0;
    for (std::size_t at = 0, end; (end = bytes.find('\0', at)) != std::string_view::npos;
         at = end + 1) {
        fields.emplace_back(bytes.substr(at, end - at));
        digested = std::exchange(last, at);
    }
    const char* const notOurs =
        QT_TRANSLATE_NOOP("AtomicWriter", "is not a note of a save of this program");
    if (fields.empty() || !fields.front().starts_with(NoteFamily)) return NotANote(std::move(note), notOurs);
    if (fields.front() != NoteHeader) {
        return OfOtherVersion(
            std::move(note),
            QT_TRANSLATE_NOOP("AtomicWriter",
                              "is the note of a save by another version of Vocora, so that save "
                              "was not finished; its files are as they were left"));
    }
    const std::size_t count = fields.size() > 2 && fields[2].size() <= 3
                                  ? NumberOf<std::size_t>(fields[2]).value_or(0)
                                  : 0;
    const std::size_t filesFields = fields.size() >= FirstFileField + 2
                                        ? fields.size() - FirstFileField - 2
                                        : 1;
    if (fields.back() != NoteEnd || count == 0 || filesFields == 0 ||
        filesFields % FieldsPerFile != 0)
        return NotANote(std::move(note), notOurs);
    // Bytes whose own digest differs were changed or cut after the save
    // wrote them: nothing in them can be trusted to rename by.
    std::optional<std::vector<NotedFile>> files = FilesOf(fields);
    if (!files || fields[fields.size() - 2] != NoteDigest(bytes.substr(0, digested))) {
        return OfOtherVersion(
            std::move(note),
            QT_TRANSLATE_NOOP("AtomicWriter",
                              "does not match its own digest, so the save it notes was not "
                              "finished; its files are as they were left"));
    }
    note.Id = fields[1];
    note.Count = count;
    note.Writer = NoteWriter{fields[3], fields[4], fields[5]};
    note.Files = std::move(*files);
    note.What = NoteRead::State::Read;
    return note;
}

bool SameAsNoted(const NotedFile& file, const FileStamp& now,
                 const std::function<std::optional<std::uint64_t>()>& digestOf)
{
    if (now.Exists != file.Was.Exists) return false;
    if (!now.Exists) return true;
    if (now.Size != file.Was.Size) return false;
    const std::optional<std::uint64_t> digest = digestOf();
    return digest && *digest == file.Digest;
}

RecoveryScope ScopeOf(std::span<const std::string> paths)
{
    RecoveryScope scope;
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        const std::string target = ResolvedTarget(path);
        AddOnce(scope.Folders, FolderOf(target));
        AddOnce(scope.Notes, IntentPathFor(target));
    }
    return scope;
}

std::map<std::string, std::vector<NoteRead*>> SavesOf(std::vector<NoteRead>& notes)
{
    std::map<std::string, std::vector<NoteRead*>> saves;
    for (NoteRead& note : notes) saves[note.Id].push_back(&note);
    return saves;
}

bool WholeSave(const std::vector<NoteRead*>& notes)
{
    const std::size_t count = notes.front()->Count;
    return notes.size() == count && std::all_of(notes.begin(), notes.end(), [count](const NoteRead* note) {
               return note->Count == count;
           });
}

Result<std::vector<Move>, WriteError> PlanFinish(const std::vector<NoteRead*>& notes,
                                                 const KindProbe& kindOf)
{
    std::vector<Move> moves;
    for (const NoteRead* note : notes) {
        for (const NotedFile& file : note->Files) {
            Result<std::optional<Move>, WriteError> move =
                PlanMove(note->Path, file.Name, file.Staged, kindOf);
            if (!move) return Fail(std::move(move).Error());
            if (*move) moves.push_back(std::move(**move));
        }
    }
    // The notes of a save that is not whole are all there is left of it.
    if (!WholeSave(notes)) moves.clear();
    return moves;
}

}  // namespace saves

using namespace saves;

std::string IntentPathFor(const std::string& target)
{
    return InFolder(FolderOf(target), "." + NameOf(target) + ".saving");
}

bool IsStagedName(std::string_view name)
{
    return !StagedTargetName(name).empty();
}

namespace {

// Stages every file, or none: on a failure the ones staged are discarded.
Result<std::vector<StagedFile>, WriteError> StageAll(AtomicWriter& writer,
                                                     std::span<const FileToWrite> files)
{
    std::vector<StagedFile> staged;
    for (const FileToWrite& file : files) {
        Result<StagedFile, WriteError> one = writer.Stage(file.Path.Utf8(), file.Bytes);
        if (!one) {
            for (StagedFile& done : staged) writer.Discard(done);
            return Fail(std::move(one).Error());
        }
        staged.push_back(*std::move(one));
    }
    return staged;
}

void DiscardAll(AtomicWriter& writer, std::vector<StagedFile>& staged)
{
    for (StagedFile& file : staged) writer.Discard(file);
}

// Whether every file is still what it was when it was read, by its stamp
// and, where the caller gave one, by the digest of its bytes. Gives what
// each written file's target is now, for the notes.
Result<std::vector<TargetNow>, WriteError> CheckUnchanged(std::span<const FileToWrite> files,
                                                          std::span<const FileToKeep> kept)
{
    auto changed = [](const std::string& path) {
        return Fail(WriteError{
            path, QT_TRANSLATE_NOOP("AtomicWriter", "was changed by another program"), {}});
    };
    std::vector<TargetNow> now;
    for (const FileToWrite& file : files) {
        TargetNow target{StampOf(file.Path), 0};
        if (file.Expected && target.Stamp != *file.Expected) return changed(file.Path.Utf8());
        if (target.Stamp.Exists) {
            const std::optional<std::uint64_t> digest = DigestOfFile(file.Path);
            if (file.ExpectedDigest && digest != file.ExpectedDigest)
                return changed(file.Path.Utf8());
            target.Digest = digest.value_or(0);
        }
        now.push_back(target);
    }
    for (const FileToKeep& file : kept) {
        if (StampOf(file.Path) != file.Expected) return changed(file.Path.Utf8());
        if (file.ExpectedDigest && DigestOfFile(file.Path) != file.ExpectedDigest)
            return changed(file.Path.Utf8());
    }
    return now;
}

}  // namespace

Result<void, WriteError> AtomicWriter::WriteFiles(std::span<const FileToWrite> files,
                                                  std::span<const FileToKeep> kept)
{
    if (files.empty()) return {};
    // A rename that the folder would refuse is found before anything is
    // written, not after the first file was replaced.
    for (const FileToWrite& file : files) {
        if (Result<void, WriteError> may = MayReplace(ResolvedTarget(file.Path.Utf8())); !may) return may;
    }
    Result<std::vector<StagedFile>, WriteError> staged = StageAll(*this, files);
    if (!staged) return Fail(std::move(staged).Error());
    // Checked once every file is staged, just before the first rename, so
    // the time in which another program's change can be lost is short.
    Result<std::vector<TargetNow>, WriteError> now = CheckUnchanged(files, kept);
    if (!now) {
        DiscardAll(*this, *staged);
        return Fail(std::move(now).Error());
    }
    // From here on a kill leaves the notes, and the next Recover finishes
    // the renames: the files end all old or all new, never crossed.
    Result<std::vector<HeldNote>, WriteError> notes = WriteNotes(*staged, *now);
    if (!notes) {
        DiscardAll(*this, *staged);
        return Fail(std::move(notes).Error());
    }
    return ReplaceAll(*staged, *notes);
}

FileStamp StampOf(const FilePath& path)
{
    return saves::StampAt(path.Utf8());
}

std::optional<std::uint64_t> DigestOfFile(const FilePath& path)
{
    return saves::DigestAt(path.Utf8());
}

Result<void, WriteError> AtomicWriter::WriteFile(const FilePath& path, std::string_view bytes)
{
    const FileToWrite file{path, std::string(bytes), std::nullopt};
    return WriteFiles(std::span(&file, 1));
}

Result<std::vector<AtomicWriter::HeldNote>, WriteError> AtomicWriter::WriteNotes(
    const std::vector<StagedFile>& staged, const std::vector<TargetNow>& now)
{
    // One note in each folder, naming only that folder's files.
    std::vector<std::string> folders;
    for (const StagedFile& file : staged) AddOnce(folders, FolderOf(file.Target));
    const std::string id = RandomUnique() + RandomUnique();
    const NoteWriter writer = ThisWriter();
    std::vector<HeldNote> notes;
    for (const std::string& folder : folders) {
        const auto first = std::find_if(
            staged.begin(), staged.end(),
            [&folder](const StagedFile& file) { return FolderOf(file.Target) == folder; });
        Result<HeldNote, WriteError> note =
            WriteNote(IntentPathFor(first->Target),
                      NoteBytes(id, folders.size(), folder, staged, now, writer));
        if (!note) {
            RemoveNotes(notes);
            return Fail(WriteError{
                first->Target,
                QT_TRANSLATE_NOOP("AtomicWriter",
                                  "cannot be saved: the save's note beside it cannot be written"),
                note.Error().Reason});
        }
        notes.push_back(*std::move(note));
    }
    return notes;
}

Result<void, WriteError> AtomicWriter::ReplaceAll(std::vector<StagedFile>& staged,
                                                  std::vector<HeldNote>& notes)
{
    // The old files stay reachable under staged names until all are renamed.
    std::vector<KeptOld> olds;
    for (const StagedFile& file : staged) olds.push_back(KeepOld(file));
    Result<void, WriteError> result;
    for (std::size_t i = 0; i < staged.size(); ++i) {
        Result<void, WriteError> committed = Commit(staged[i]);
        if (committed) continue;
        WriteError error = std::move(committed).Error();
        error.When = WriteError::Kind::RenameFailed;
        error.Replaced = PutBack(staged, olds, i);
        error.PutBack = i - error.Replaced;
        DiscardAll(*this, staged);
        result = Fail(std::move(error));
        break;
    }
    RemoveNotes(notes);
    for (KeptOld& old : olds) ReleaseOld(old, true);
    return result;
}

AtomicWriter::KeptOld AtomicWriter::CopyOld(const std::string& target)
{
    KeptOld old;
    old.Existed = true;
    old.Bytes = ReadBytes(target);
    return old;
}

bool AtomicWriter::RestoreBytes(KeptOld& old, const std::string& target)
{
    Result<StagedFile, WriteError> staged = Stage(target, *old.Bytes);
    return staged && Commit(*staged);
}

std::size_t AtomicWriter::PutBack(const std::vector<StagedFile>& staged, std::vector<KeptOld>& olds,
                                  std::size_t replaced)
{
    // Last first, so that both are old again rather than one new and one old.
    while (replaced > 0) {
        KeptOld& old = olds[replaced - 1];
        const std::string& target = staged[replaced - 1].Target;
        if (!RestoreOld(old, target)) break;
        old.Path.clear();
        SyncFolder(FolderOf(target));
        --replaced;
    }
    return replaced;
}

namespace {

// The staged files a note names, by full path, which stay with it.
void KeepNamed(const NoteRead& note, std::vector<std::string>& keep)
{
    for (const NotedFile& file : note.Files)
        AddOnce(keep, InFolder(FolderOf(note.Path), file.Staged));
}

// What recovery leaves as it is, so that no file and no save's bytes are lost.
struct LeftAsIs {
    // Staged files named by notes left alone.
    std::vector<std::string> Staged;
    // Folders with a note of another version: which staged files it names
    // cannot be known, so all of them stay.
    std::vector<std::string> Folders;
};

// Reads the notes, and gives those whose saves may be finished now; the
// others are told in the recovery and what they name is kept.
std::vector<NoteRead> ReadNotes(const RecoveryScope& scope, Recovery& recovery, LeftAsIs& left)
{
    std::vector<NoteRead> notes;
    for (const std::string& path : scope.Notes) {
        NoteRead note = ReadNote(path);
        recovery.LocksUnavailable = recovery.LocksUnavailable || note.Unlocked;
        if (note.What == NoteRead::State::NotANote || note.What == NoteRead::State::OtherVersion)
            recovery.LeftAlone.push_back(WriteError{note.Path, note.Why, {}});
        if (note.What == NoteRead::State::OtherVersion) AddOnce(left.Folders, FolderOf(note.Path));
        // A note locked by its save: that save is still running.
        if (note.What != NoteRead::State::Read) continue;
        // Where no lock tells, the note says who wrote it.
        if (note.Unlocked && MayStillRun(note.Writer)) {
            recovery.Running.push_back(WriteError{
                note.Path,
                QT_TRANSLATE_NOOP("AtomicWriter",
                                  "is the note of a save that may still be running, since this "
                                  "folder cannot lock files, so it was left alone; it was written "
                                  "by"),
                note.Writer.Host + " " + note.Writer.Process});
            KeepNamed(note, left.Staged);
            CloseQuietly(note.Descriptor);
            continue;
        }
        notes.push_back(std::move(note));
    }
    return notes;
}

// The files of a save that changed after its notes were written, among
// those still to be renamed, each with where the save's bytes for it are.
std::vector<WriteError> ChangedSinceNoted(const std::vector<NoteRead*>& notes)
{
    std::vector<WriteError> changed;
    for (const NoteRead* note : notes) {
        const std::string folder = FolderOf(note->Path);
        for (const NotedFile& file : note->Files) {
            const std::string staged = InFolder(folder, file.Staged);
            const std::string target = InFolder(folder, file.Name);
            // A staged file that is gone was renamed before the save ended.
            if (KindOf(staged) == FileKind::Missing) continue;
            if (SameAsNoted(file, StampAt(target), [&target] { return DigestAt(target); }))
                continue;
            changed.push_back(WriteError{
                target,
                QT_TRANSLATE_NOOP("AtomicWriter",
                                  "changed after a save of it was cut short, so that save was not "
                                  "finished and the file is as it is now; that save's words for "
                                  "it are kept in"),
                staged});
        }
    }
    return changed;
}

}  // namespace

Recovery AtomicWriter::Recover(std::span<const FilePath> files)
{
    Recovery recovery;
    std::vector<std::string> paths;
    for (const FilePath& file : files) paths.push_back(file.Utf8());
    const RecoveryScope scope = ScopeOf(paths);
    LeftAsIs left;
    // Notes first: they name staged files that are still to be renamed.
    std::vector<NoteRead> notes = ReadNotes(scope, recovery, left);
    auto closeNotes = [&notes] {
        for (NoteRead& note : notes) CloseQuietly(note.Descriptor);
    };
    for (auto& [id, saveNotes] : SavesOf(notes)) {
        Result<std::vector<Move>, WriteError> plan = PlanFinish(saveNotes, KindOf);
        if (!plan) {
            if (!recovery.Error) recovery.Error = std::move(plan).Error();
            continue;  // the notes stay, for someone to look at
        }
        // A file changed since: finishing would put the save's older words
        // over the newer ones, and finishing the rest would cross the pair.
        if (std::vector<WriteError> changed = ChangedSinceNoted(saveNotes); !changed.empty()) {
            recovery.Kept.insert(recovery.Kept.end(), changed.begin(), changed.end());
            for (const NoteRead* note : saveNotes) KeepNamed(*note, left.Staged);
            continue;
        }
        if (Result<void, WriteError> done = FinishRenames(*plan, recovery.Finished); !done) {
            recovery.Error = std::move(done).Error();
            closeNotes();
            return recovery;
        }
        for (NoteRead* note : saveNotes) RemoveNote(*note);
    }
    closeNotes();
    // Whatever staged files are left belong to no save any more.
    for (const std::string& folder : scope.Folders) {
        if (std::find(left.Folders.begin(), left.Folders.end(), folder) == left.Folders.end())
            RemoveUnusedStaged(folder, {}, recovery.Removed, left.Staged);
    }
    return recovery;
}

Result<void, WriteError> AtomicWriter::FinishRenames(const std::vector<Move>& renames,
                                                     std::vector<std::string>& finished)
{
    for (const auto& [from, to] : renames) {
        if (!Rename(from, to)) {
            // Another program starting at the same time finished it.
            if (errno == ENOENT) continue;
            return Fail(
                Describe(to, QT_TRANSLATE_NOOP("AtomicWriter", "cannot be replaced"), errno));
        }
        SyncFolder(FolderOf(to));
        finished.push_back(to);
    }
    return {};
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

}  // namespace vocora
