// The save protocol as every system runs it: a set of files is staged,
// checked, noted and then renamed in order; a recovery reads the notes a
// killed save left and finishes its renames. The file operations beneath
// are each system's own; so is an editor's hold, though not how it moves.
#include "atomic_writer_common.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <utility>

#include "qt_text.h"

namespace vocora {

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
    return WriteError{path, what, code != 0 ? std::strerror(code) : std::string()};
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

std::string NoteBytes(const std::string& id, std::size_t notes, const std::string& folder,
                      const std::vector<StagedFile>& staged)
{
    std::string bytes(NoteHeader);
    bytes += '\0' + id + '\0' + std::to_string(notes) + '\0';
    for (const StagedFile& file : staged) {
        if (FolderOf(file.Target) != folder) continue;
        bytes += NameOf(file.Target) + '\0';
        bytes += NameOf(file.Temporary) + '\0';
    }
    bytes += NoteEnd;
    bytes += '\0';
    return bytes;
}

NoteRead NotANote(NoteRead note, std::string why)
{
    note.What = NoteRead::State::NotANote;
    note.Why = std::move(why);
    CloseQuietly(note.Descriptor);
    return note;
}

NoteRead WithFields(NoteRead note, std::string_view bytes)
{
    for (std::size_t at = 0, end; (end = bytes.find('\0', at)) != std::string_view::npos;
         at = end + 1)
        note.Fields.emplace_back(bytes.substr(at, end - at));
    const std::vector<std::string>& fields = note.Fields;
    const bool counted = fields.size() >= 3 && !fields[2].empty() && fields[2].size() <= 3 &&
                         fields[2].find_first_not_of("0123456789") == std::string::npos;
    if (fields.size() < 6 || fields.size() % 2 != 0 || fields.front() != NoteHeader ||
        fields.back() != NoteEnd || !counted)
        return NotANote(
            std::move(note),
            QT_TRANSLATE_NOOP("AtomicWriter", "is not a note of a save of this program"));
    note.What = NoteRead::State::Read;
    return note;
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
    for (NoteRead& note : notes) saves[note.Fields[1]].push_back(&note);
    return saves;
}

bool WholeSave(const std::vector<NoteRead*>& notes)
{
    const std::string& count = notes.front()->Fields[2];
    return notes.size() == std::stoul(count) &&
           std::all_of(notes.begin(), notes.end(),
                       [&count](const NoteRead* note) { return note->Fields[2] == count; });
}

Result<std::vector<Move>, WriteError> PlanFinish(const std::vector<NoteRead*>& notes,
                                                 const KindProbe& kindOf)
{
    std::vector<Move> moves;
    for (const NoteRead* note : notes) {
        for (std::size_t i = 3; i + 1 < note->Fields.size(); i += 2) {
            Result<std::optional<Move>, WriteError> move =
                PlanMove(note->Path, note->Fields[i], note->Fields[i + 1], kindOf);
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
        Result<StagedFile, WriteError> one = writer.Stage(file.Path, file.Bytes);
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

// Whether every file is still what it was when it was read.
Result<void, WriteError> CheckUnchanged(std::span<const FileToWrite> files,
                                        std::span<const FileToKeep> kept)
{
    auto changed = [](const std::string& path) {
        return Fail(WriteError{
            path, QT_TRANSLATE_NOOP("AtomicWriter", "was changed by another program"), {}});
    };
    for (const FileToWrite& file : files) {
        if (file.Expected && StampOf(file.Path) != *file.Expected) return changed(file.Path);
    }
    for (const FileToKeep& file : kept) {
        if (StampOf(file.Path) != file.Expected) return changed(file.Path);
    }
    return {};
}

}  // namespace

Result<void, WriteError> AtomicWriter::WriteFiles(std::span<const FileToWrite> files,
                                                  std::span<const FileToKeep> kept)
{
    if (files.empty()) return {};
    // A rename that the folder would refuse is found before anything is
    // written, not after the first file was replaced.
    for (const FileToWrite& file : files) {
        if (Result<void, WriteError> may = MayReplace(ResolvedTarget(file.Path)); !may) return may;
    }
    Result<std::vector<StagedFile>, WriteError> staged = StageAll(*this, files);
    if (!staged) return Fail(std::move(staged).Error());
    // Checked once every file is staged, just before the first rename, so
    // the time in which another program's change can be lost is short.
    if (Result<void, WriteError> unchanged = CheckUnchanged(files, kept); !unchanged) {
        DiscardAll(*this, *staged);
        return unchanged;
    }
    // From here on a kill leaves the notes, and the next Recover finishes
    // the renames: the files end all old or all new, never crossed.
    Result<std::vector<HeldNote>, WriteError> notes = WriteNotes(*staged);
    if (!notes) {
        DiscardAll(*this, *staged);
        return Fail(std::move(notes).Error());
    }
    return ReplaceAll(*staged, *notes);
}

Result<void, WriteError> AtomicWriter::WriteFile(const std::string& path, std::string_view bytes)
{
    const FileToWrite file{path, std::string(bytes), std::nullopt};
    return WriteFiles(std::span(&file, 1));
}

Result<std::vector<AtomicWriter::HeldNote>, WriteError> AtomicWriter::WriteNotes(
    const std::vector<StagedFile>& staged)
{
    // One note in each folder, naming only that folder's files.
    std::vector<std::string> folders;
    for (const StagedFile& file : staged) AddOnce(folders, FolderOf(file.Target));
    const std::string id = RandomUnique() + RandomUnique();
    std::vector<HeldNote> notes;
    for (const std::string& folder : folders) {
        const auto first = std::find_if(
            staged.begin(), staged.end(),
            [&folder](const StagedFile& file) { return FolderOf(file.Target) == folder; });
        Result<HeldNote, WriteError> note =
            WriteNote(IntentPathFor(first->Target), NoteBytes(id, folders.size(), folder, staged));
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

Recovery AtomicWriter::Recover(std::span<const std::string> paths)
{
    Recovery recovery;
    const RecoveryScope scope = ScopeOf(paths);
    // Notes first: they name staged files that are still to be renamed.
    std::vector<NoteRead> notes;
    for (const std::string& path : scope.Notes) {
        NoteRead note = ReadNote(path);
        if (note.What == NoteRead::State::NotANote)
            recovery.LeftAlone.push_back(WriteError{note.Path, note.Why, {}});
        // A note locked by its save: that save is still running.
        if (note.What == NoteRead::State::Read) notes.push_back(std::move(note));
    }
    auto closeNotes = [&notes] {
        for (NoteRead& note : notes) CloseQuietly(note.Descriptor);
    };
    for (auto& [id, saveNotes] : SavesOf(notes)) {
        Result<std::vector<Move>, WriteError> plan = PlanFinish(saveNotes, KindOf);
        if (!plan) {
            if (!recovery.Error) recovery.Error = std::move(plan).Error();
            continue;  // the notes stay, for someone to look at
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
    for (const std::string& folder : scope.Folders)
        RemoveUnusedStaged(folder, {}, recovery.Removed);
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
