#include "word_editor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include "file_read.h"
#include "line_chunks.h"
#include "qt_path.h"
#include "pair_commands.h"
#include "qt_text.h"
#include "settings.h"
#include "shown_message.h"
#include "shown_text.h"
#include "word_file_names.h"
#include "words_texts.h"
#include "write_texts.h"

namespace vocora::words {

namespace {

QString Name(const FilePath& path)
{
    return QtPath(path.FileName());
}

// A file's name as a message quotes it.
QString QuotedName(const FilePath& path)
{
    return QuotedPath(Name(path));
}

// The rows a file was read with or last written; none for a file never read.
const RowStore& RowsOf(const WordFile& file)
{
    static const RowStore none;
    return file.Rows ? *file.Rows : none;
}

bool SameRows(const RowTexts& rows, const RowStore& store)
{
    if (rows.size() != static_cast<std::size_t>(store.Count())) return false;
    RowStore::Reader reader(store);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string_view row = reader.Text(static_cast<int>(i));
        // A row still where the file's rows are kept is that row.
        if (rows[i].data() == row.data() && rows[i].size() == row.size()) continue;
        if (rows[i] != row) return false;
    }
    return true;
}

// The question before a file another program changed is replaced. A file
// that became a link is named with where it points, since the save writes
// there.
QString ChangedQuestion(const WordFile& file, const FileStamp& onDisk)
{
    if (onDisk.IsLink && !file.Stamp.IsLink) {
        std::error_code error;
        const FilePath target(std::filesystem::canonical(file.Path.Native(), error));
        const QString where =
            error ? Texts::tr("a file that is not there") : QuotedPath(target);
        return Texts::tr(
                   "%1 was changed by another program since it was opened: it is now a "
                   "link to %2. Replace %2 with the words shown here?")
            .arg(QuotedName(file.Path), where);
    }
    return Texts::tr(
               "%1 was changed by another program since it was opened. Replace it with "
               "the words shown here?")
        .arg(QuotedName(file.Path));
}

QString ReloadQuestion()
{
    return Texts::tr(
        "Open both files again as they are now? The words changed here since "
        "the last save would be lost; without that they stay here, unsaved.");
}

MessageText NoMemoryText(const FilePath& pathA, const FilePath& pathB)
{
    return WordsMessage(QT_TRANSLATE_NOOP("Words",
                                          "%1 and %2 are too large for the memory left, so they "
                                          "were not opened. The words shown are unchanged."),
                        {MessageValue::FileName(pathA), MessageValue::FileName(pathB)});
}

}  // namespace

WordEditor::WordEditor(AtomicWriter& writer) : Writer_(writer)
{
    // The model asks; the edit becomes a step that can be undone here.
    QObject::connect(&Model_, &PairModel::EditAsked, &Undo_,
                     [this](int row, ListSide side, const std::string& text) {
                         Undo_.push(new EditCellCommand(Model_, row, side, text));
                     });
}

Result<void> WordEditor::OpenFolder(const QString& folder)
{
    const std::optional<std::array<FilePath, 2>> paths = ConfigWordFiles(folder);
    const QString before = Folder_;
    Folder_ = QDir(folder).absolutePath();
    if (!paths) {
        // An empty table, and nothing to tell: the window offers to choose.
        static_cast<void>(OpenFiles({}, {}));
        return Fail(Problem{});
    }
    Result<void> opened = OpenFiles((*paths)[0], (*paths)[1]);
    if (!opened) {
        // The files shown are still those of the folder before.
        Folder_ = before;
        return opened;
    }
    FromConfig_ = true;
    return Done();
}

namespace {

// Both files read at once: reading is most of an open. An empty path gives
// no file.
std::array<WordFile, 2> OpenBoth(const FilePath& pathA, const FilePath& pathB)
{
    std::array<WordFile, 2> files;
    RunParts(2, [&](std::size_t column) {
        const FilePath& path = column == 0 ? pathA : pathB;
        files[column] = path.IsEmpty() ? WordFile{} : OpenWordFile(path);
    });
    return files;
}

}  // namespace

std::array<WordFile, 2> WordEditor::ReadFiles(const FilePath& pathA, const FilePath& pathB,
                                              const Recovery& recovery)
{
    // Only the first open may take the files opened ahead, and only when
    // the recovery changed none of them.
    FilesOpenedAhead* const ahead = std::exchange(Ahead_, nullptr);
    if (ahead && recovery.Finished.empty() && !recovery.Error) {
        if (std::optional<std::array<WordFile, 2>> opened = ahead->Take(pathA, pathB))
            return *std::move(opened);
    }
    return OpenBoth(pathA, pathB);
}

Result<void> WordEditor::OpenFiles(const FilePath& pathA, const FilePath& pathB)
{
    // Before anything is read: a save cut short between its two renames
    // would otherwise show one file new and the other old.
    const FilePath paths[] = {pathA, pathB};
    const Recovery recovery = Writer_.Recover(paths);
    const std::optional<std::string> recovered = RecoveryText(recovery);
    RecoveryNote_ = recovered ? QString::fromStdString(*recovered) : QString();
    OpenNote_ = RecoveryNote_;
    std::array<WordFile, 2> files;
    // Files too large for the memory left end the open, not the program:
    // the editor goes on with what it showed. The readers below let the
    // failure rise to here, the one place words.exe's open catches it.
    try {
        files = ReadFiles(pathA, pathB, recovery);
        // Pairs the rows, and only then forgets what the table showed.
        Model_.OpenRows(files[ColumnOf(ListSide::A)].Rows, files[ColumnOf(ListSide::B)].Rows);
        // Its steps are of the rows before.
        Undo_.clear();
    } catch (const std::bad_alloc&) {
        return Fail(NoMemoryText(pathA, pathB), Problem::Kind::NoMemory);
    } catch (const std::length_error&) {
        return Fail(NoMemoryText(pathA, pathB), Problem::Kind::NoMemory);
    }
    FromConfig_ = false;
    MustWrite_ = {false, false};
    Files_ = std::move(files);
    // A file with no line ends yet takes its partner's, so the two files
    // end their lines alike.
    for (const ListSide side : {ListSide::A, ListSide::B}) {
        const WordFile& other = Files_[ColumnOf(OtherSide(side))];
        if (!Files_[ColumnOf(side)].Format.EndsSeen && other.Format.EndsSeen) {
            Files_[ColumnOf(side)].Format.Ends = other.Format.Ends;
        }
    }
    Model_.SetHeaders(pathA.IsEmpty() ? TranslatedText(ListName(ListSide::A)) : Name(pathA),
                      pathB.IsEmpty() ? TranslatedText(ListName(ListSide::B)) : Name(pathB));
    const QStringList others = LockFiles();
    if (!others.isEmpty()) {
        if (!OpenNote_.isEmpty()) OpenNote_ += QStringLiteral("\n\n");
        OpenNote_ +=
            (others.size() == 1
                 ? Texts::tr("%1 is open in another words.exe already.").arg(others.front())
                 : Texts::tr("%1 and %2 are open in another words.exe already.")
                       .arg(others.front(), others.back())) +
            Texts::tr(
                " You may go on here: before each save this one checks that neither "
                "file was changed since it read them, and if one was, it saves nothing "
                "and offers to read them again.");
    }
    const bool unlocked = recovery.LocksUnavailable ||
                          std::any_of(Locks_.begin(), Locks_.end(),
                                      [](const EditLock& lock) { return lock.Unavailable(); });
    // Said once: it stays true of the folder for as long as the program runs.
    if (unlocked && !LocksTold_) {
        LocksTold_ = true;
        if (!OpenNote_.isEmpty()) OpenNote_ += QStringLiteral("\n\n");
        OpenNote_ += QString::fromStdString(LocksUnavailableText());
    }
    return Done();
}

QStringList WordEditor::LockFiles()
{
    QStringList others;
    for (EditLock& lock : Locks_) lock.Release();
    for (const ListSide side : {ListSide::A, ListSide::B}) {
        const FilePath& path = Files_[ColumnOf(side)].Path;
        // One file as both lists is held once, not refused by itself.
        if (path.IsEmpty() || (side == ListSide::B && SameFile())) continue;
        if (!Locks_[ColumnOf(side)].Take(path)) others << QuotedName(path);
    }
    return others;
}

Result<void> WordEditor::Reload()
{
    if (FromConfig_) return OpenFolder(Folder_);
    const FilePath a = Files_[ColumnOf(ListSide::A)].Path;
    const FilePath b = Files_[ColumnOf(ListSide::B)].Path;
    return OpenFiles(a, b);
}

bool WordEditor::OfferReload(const WindowMessages& prompts)
{
    QStringList changed;
    for (const ListSide side : {ListSide::A, ListSide::B}) {
        const WordFile& file = Files_[ColumnOf(side)];
        if (!file.Path.IsEmpty() && StampOf(file.Path) != file.Stamp)
            changed << QuotedName(file.Path);
    }
    if (changed.isEmpty()) return false;
    if (prompts.Confirm(
            (changed.size() == 1
                 ? Texts::tr("%1 was changed on disk by another program since it was opened.")
                 : Texts::tr("%1 were changed on disk by another program since they were "
                             "opened."))
                .arg(changed.join(Texts::tr(" and "))) +
            Texts::tr(" Open both files again as they are now?"))) {
        TellReload(prompts);
    }
    return true;
}

Result<void> WordEditor::Sort(ListSide side)
{
    if (Model_.Count() < 2) return Done();
    // The order is worked out before any row moves, so running out of
    // memory for it leaves the table as it was.
    std::unique_ptr<SortPairsCommand> sort;
    try {
        sort = std::make_unique<SortPairsCommand>(Model_, side);
    } catch (const std::bad_alloc&) {
        return Fail(WordsMessage(QT_TRANSLATE_NOOP("Words",
                                                   "There is not enough memory left to sort %1 "
                                                   "pairs; they keep their order."),
                                 {MessageValue::Number(Model_.Count())}),
                    Problem::Kind::NoMemory);
    }
    Undo_.push(sort.release());
    return Done();
}

void WordEditor::TellReload(const WindowMessages& prompts)
{
    const Result<void> reloaded = Reload();
    // The recovery before the reading may have finished a save: say so.
    if (!RecoveryNote_.isEmpty()) prompts.Tell(RecoveryNote_);
    if (!reloaded && !reloaded.Error().Message.Empty())
        prompts.Tell(ShownMessage(reloaded.Error().Message));
}

bool WordEditor::SideChanged(ListSide side) const
{
    return MustWrite_[ColumnOf(side)] || !Model_.SideIs(side, RowsOf(Files_[ColumnOf(side)]));
}

QString WordEditor::PairingNote() const
{
    const int unpaired = Model_.UnpairedCount();
    if (unpaired == 0) return {};
    // Each list's count is a phrase of its own, so that it takes the plural
    // form its number needs; English needs no catalogue, so its singular and
    // the one-row case have messages of their own. The counts come in the
    // digits of the user's language, as the window's others.
    const auto counted = [](int count) {
        return count == 1 ? Texts::tr("1 word") : Texts::tr("%Ln words", nullptr, count);
    };
    const QString note =
        unpaired == 1 ? Texts::tr(
                            "The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a "
                            "word on one side only. It is marked with \"!\". Type the missing "
                            "word, remove the row, or where one list lost or gained a line, mend "
                            "it with %5 or %6 on the first word out of place.")
                      : Texts::tr(
                            "The lists are not in step: %1 has %2 and %3 has %4, so %n rows have "
                            "a word on one side only. They are marked with \"!\". Type the "
                            "missing words, remove those rows, or where one list lost or gained a "
                            "line, mend it with %5 or %6 on the first word out of place.",
                            nullptr, unpaired);
    // The keys named as the Edit menu shows them, in the user's language.
    const QString insert = InsertWordKey().toString(QKeySequence::NativeText);
    const QString remove = RemoveWordKey().toString(QKeySequence::NativeText);
    // In one call: a name holding "%2" must not take the place of a marker.
    // In a right-to-left language each name reads in its own order.
    return note.arg(Isolated(Model_.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString()),
                    counted(Model_.SideCount(ListSide::A)),
                    Isolated(Model_.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString()),
                    counted(Model_.SideCount(ListSide::B)), insert, remove);
}

std::filesystem::path WordEditor::FolderPath() const
{
    return PathOf(Folder_).Native();
}

std::filesystem::path WordEditor::NativeFile(ListSide side) const
{
    return Files_[ColumnOf(side)].Path.Native();
}

bool WordEditor::SameFile() const
{
    if (!HasFiles()) return false;
    std::error_code error;
    return std::filesystem::weakly_canonical(NativeFile(ListSide::A), error) ==
           std::filesystem::weakly_canonical(NativeFile(ListSide::B), error);
}

QString WordEditor::FileNote() const
{
    if (!HasFiles()) {
        return Texts::tr(
                   "There is no config.cfg naming two word files in %1. Make two with File > "
                   "New Word Files, open two with File > Open Word Files, or import pairs "
                   "with File > Import.")
            .arg(QuotedPath(Folder_));
    }
    QStringList notes;
    if (SameFile()) {
        notes << Texts::tr("Both lists are the file %1, so changes cannot be saved.")
                     .arg(QuotedPath(Files_[ColumnOf(ListSide::A)].Path));
    }
    for (const ListSide side : {ListSide::A, ListSide::B}) {
        if (Files_[ColumnOf(side)].Unreadable && PathTooLong(Files_[ColumnOf(side)].Path)) {
            notes << Texts::tr(
                         "%1: the path is longer than the system allows, so the file "
                         "can be neither read nor saved.")
                         .arg(QuotedPath(Files_[ColumnOf(side)].Path));
        } else if (Files_[ColumnOf(side)].Unreadable) {
            notes << Texts::tr("%1 is there but cannot be read; it will not be replaced.")
                         .arg(QuotedPath(Files_[ColumnOf(side)].Path));
        }
    }
    return notes.join(QLatin1Char(' '));
}

namespace {

SaveStep Ask(QString question, QString onNo = {})
{
    return SaveStep{SaveStep::Kind::Ask, std::move(question), std::move(onNo)};
}

// A side is written when its rows are not the file's, or when it must be
// written whole; a file nobody changed is not rewritten, and neither is a
// missing file that would only be created empty.
bool Written(const SaveInput& input, ListSide side)
{
    return !SameRows(input.Rows[ColumnOf(side)], RowsOf(input.Files[ColumnOf(side)])) ||
           input.MustWrite[ColumnOf(side)];
}

// A file not rewritten must still be the one its pairs were read from:
// another program's change to it alone would put the files out of step.
// Then the save offers to read both again instead.
std::optional<SaveStep> OutOfStep(const SaveInput& input, const std::array<bool, 2>& written)
{
    for (const ListSide side : {ListSide::A, ListSide::B}) {
        const WordFile& file = input.Files[ColumnOf(side)];
        if (written[ColumnOf(side)] || input.OnDisk[ColumnOf(side)] == file.Stamp) continue;
        const WordFile& other = input.Files[ColumnOf(OtherSide(side))];
        return SaveStep{
            SaveStep::Kind::Reload,
            Texts::tr("%1 was changed by another program since it was opened, so saving %2 "
                      "alone would put the two files out of step. Nothing was saved.")
                    .arg(QuotedName(file.Path), QuotedName(other.Path)) +
                QStringLiteral("\n\n") + ReloadQuestion(),
            {}};
    }
    return std::nullopt;
}

SaveStep UnpairedQuestion(int unpaired)
{
    return Ask(unpaired == 1
                   ? Texts::tr("1 row has a word on one side only, so the two files will not "
                               "be in step. Save anyway?")
                   : Texts::tr("%n rows have a word on one side only, so the two files will not "
                               "be in step. Save anyway?",
                               nullptr, unpaired));
}

// Why the file cannot take the rows at all; empty when it can.
QString WriteRefusal(const WordFile& file)
{
    if (file.Unreadable && PathTooLong(file.Path)) {
        return Texts::tr(
                   "%1: the path is longer than the system allows, so it "
                   "cannot be saved. Nothing was saved.")
            .arg(ShownPath(file.Path));
    }
    if (file.Unreadable) {
        return Texts::tr(
                   "%1 is there but cannot be read, so it is not replaced. "
                   "Nothing was saved.")
            .arg(ShownPath(file.Path));
    }
    return {};
}

// The bytes of one side's file, and the questions before they replace it:
// whether to replace a file another program changed, and whether to write
// it in UTF-8 when its own encoding cannot hold a word.
// `bytes` are PrepareFileBytes(rows, file.Format), made beforehand.
PlannedWrite PlanWrite(ListSide side, const WordFile& file, const RowTexts& rows,
                       const FileStamp& onDisk, FileBytes bytes, std::vector<SaveStep>& steps)
{
    const QString nothingSaved = NothingSavedText();
    if (onDisk != file.Stamp) steps.push_back(Ask(ChangedQuestion(file, onDisk), nothingSaved));
    if (bytes.NeedsUtf8) {
        steps.push_back(
            Ask(Texts::tr("%1 is written in %2, which cannot keep the word \"%3\" as it is. "
                          "Save %1 as UTF-8 instead?")
                    .arg(QuotedName(file.Path),
                         QCoreApplication::translate("vocora", EncodingName(file.Format.Encoding)),
                         ShownText(bytes.Offender)),
                nothingSaved));
        FileFormat utf8 = file.Format;
        utf8.Encoding = TextEncoding::Utf8;
        bytes = PrepareFileBytes(rows, utf8);
    }
    // The file must stay as it was when the plan was made, which is when
    // the user saw it or agreed to replace it; by its bytes too while the
    // stamp says it is the file read.
    return PlannedWrite{side, std::move(bytes), onDisk,
                        onDisk == file.Stamp ? file.Digest : std::nullopt};
}

}  // namespace

SavePlan PlanSave(SaveInput input)
{
    SavePlan plan;
    auto refuse = [&plan](QString text) {
        plan.Steps.push_back(SaveStep{SaveStep::Kind::Refuse, std::move(text), {}});
        plan.Writes.clear();
        return plan;
    };
    if (input.Files[0].Path.IsEmpty() || input.Files[1].Path.IsEmpty()) return refuse({});
    if (input.SameFile) {
        return refuse(
            Texts::tr("Both lists are the same file, so a save of one would change "
                      "the other. Nothing was saved."));
    }
    // Each a pass over a side's rows, so made once, the two sides at once.
    std::array<bool, 2> written{};
    RunParts(2, [&](std::size_t column) {
        written[column] = Written(input, column == 0 ? ListSide::A : ListSide::B);
    });
    if (std::optional<SaveStep> reload = OutOfStep(input, written)) {
        plan.Steps.push_back(std::move(*reload));
        return plan;
    }
    if (input.Unpaired > 0) plan.Steps.push_back(UnpairedQuestion(input.Unpaired));
    // The bytes are the long part of a save; each side's are its own.
    std::array<FileBytes, 2> bytes;
    RunParts(2, [&](std::size_t column) {
        if (written[column])
            bytes[column] = PrepareFileBytes(input.Rows[column], input.Files[column].Format);
    });
    for (const ListSide side : {ListSide::A, ListSide::B}) {
        if (!written[ColumnOf(side)]) continue;
        const WordFile& file = input.Files[ColumnOf(side)];
        if (QString why = WriteRefusal(file); !why.isEmpty()) return refuse(std::move(why));
        plan.Writes.push_back(PlanWrite(side, file, input.Rows[ColumnOf(side)],
                                        input.OnDisk[ColumnOf(side)],
                                        std::move(bytes[ColumnOf(side)]), plan.Steps));
    }
    return plan;
}

SavePlan WordEditor::PlanSave() const
{
    std::array<RowTexts, 2> rows;
    RunParts(2, [&](std::size_t column) {
        rows[column] = Model_.SideRows(column == 0 ? ListSide::A : ListSide::B);
    });
    SaveInput input{Files_,
                    std::move(rows),
                    SameFile(),
                    Model_.UnpairedCount(),
                    {StampOf(Files_[0].Path), StampOf(Files_[1].Path)},
                    MustWrite_};
    return words::PlanSave(std::move(input));
}

bool WordEditor::Save(const WindowMessages& prompts)
{
    return CommitSave(PlanSave(), prompts);
}

bool WordEditor::TakeSteps(const std::vector<SaveStep>& steps, const WindowMessages& prompts)
{
    for (const SaveStep& step : steps) {
        if (step.What == SaveStep::Kind::Refuse) {
            if (!step.Text.isEmpty()) prompts.Tell(step.Text);
            return false;
        }
        if (step.What == SaveStep::Kind::Reload) {
            if (prompts.Confirm(step.Text)) {
                TellReload(prompts);
            }
            return false;
        }
        if (!prompts.Confirm(step.Text)) {
            if (!step.OnNo.isEmpty()) prompts.Tell(step.OnNo);
            return false;
        }
    }
    return true;
}

namespace {

// The files a plan leaves as they are, checked with the written ones just
// before the first rename; none when nothing is written.
std::vector<FileToKeep> FilesKept(const SavePlan& plan, const std::array<WordFile, 2>& files)
{
    std::vector<FileToKeep> kept;
    if (plan.Writes.empty()) return kept;
    for (const ListSide side : {ListSide::A, ListSide::B}) {
        const bool written =
            std::any_of(plan.Writes.begin(), plan.Writes.end(),
                        [side](const PlannedWrite& write) { return write.Which == side; });
        const WordFile& file = files[ColumnOf(side)];
        if (!written) kept.push_back(FileToKeep{file.Path, file.Stamp, file.Digest});
    }
    return kept;
}

// What the user is told when a save stopped, by how far it came.
QString WriteFailureText(const WriteError& error)
{
    const QString reason = QString::fromStdString(error.Text());
    if (error.When == WriteError::Kind::NothingReplaced)
        return Texts::tr("Nothing was saved.\n\n%1").arg(reason);
    // A rename that failed after another had replaced its file puts that
    // one back: then, as when nothing could be staged, both files are old.
    // When the first rename failed there was nothing to put back.
    if (error.Replaced == 0) {
        return (error.PutBack > 0 ? Texts::tr("Nothing was saved: a file could not be replaced "
                                              "after the other was, so that one was put back, "
                                              "and both files are as they were.")
                                  : NothingSavedText()) +
               QStringLiteral("\n\n") + reason;
    }
    // The file that was replaced keeps its new rows; the edits stay
    // unsaved, so the next save writes what is still missing.
    return Texts::tr("The files were not both saved.\n\n%1").arg(reason);
}

}  // namespace

void WordEditor::AdoptWritten(SavePlan& plan, const std::vector<FileToWrite>& written,
                              std::size_t replaced)
{
    for (std::size_t i = 0; i < replaced; ++i) {
        PlannedWrite& write = plan.Writes[i];
        WordFile& file = Files_[ColumnOf(write.Which)];
        file.Rows = std::move(write.Bytes.Rows);
        file.Format = write.Bytes.Format;
        file.Exists = true;
        file.Stamp = StampOf(file.Path);
        file.Digest = DigestOf(written[i].Bytes);
        MustWrite_[ColumnOf(write.Which)] = false;
        // The hold was on the file replaced; it goes on with the new one.
        Locks_[ColumnOf(write.Which)].Take(file.Path);
    }
}

bool WordEditor::CommitSave(SavePlan plan, const WindowMessages& prompts)
{
    if (!TakeSteps(plan.Steps, prompts)) return false;
    std::vector<FileToWrite> files;
    // The bytes go to the writer, not a copy: a plan is written once.
    for (PlannedWrite& write : plan.Writes) {
        files.push_back(FileToWrite{Files_[ColumnOf(write.Which)].Path,
                                    std::move(write.Bytes.Bytes), write.Expected,
                                    write.ExpectedDigest});
    }
    const Result<void, WriteError> result = Writer_.WriteFiles(files, FilesKept(plan, Files_));
    // All of them when the save went through.
    AdoptWritten(plan, files, result ? plan.Writes.size() : result.Error().Replaced);
    if (!result) {
        prompts.Tell(WriteFailureText(result.Error()));
        return false;
    }
    Undo_.setClean();
    return true;
}

bool WordEditor::SaveAs(const FilePath& pathA, const FilePath& pathB, bool asUtf8,
                        const WindowMessages& prompts)
{
    const std::array<WordFile, 2> before = Files_;
    const std::array<bool, 2> mustWriteBefore = MustWrite_;
    const std::array<FilePath, 2> paths = {pathA, pathB};
    for (const ListSide side : {ListSide::A, ListSide::B}) {
        WordFile target;
        target.Path = paths[ColumnOf(side)];
        target.Format = Files_[ColumnOf(side)].Format;
        const TextEncoding encoding = target.Format.Encoding;
        if (asUtf8 && encoding != TextEncoding::Utf8 && encoding != TextEncoding::Utf8Bom)
            target.Format.Encoding = TextEncoding::Utf8;
        target.Stamp = StampOf(target.Path);
        target.Exists = target.Stamp.Exists;
        Files_[ColumnOf(side)] = std::move(target);
    }
    MustWrite_ = {true, true};
    if (!Save(prompts)) {
        Files_ = before;
        MustWrite_ = mustWriteBefore;
        return false;
    }
    Model_.SetHeaders(Name(pathA), Name(pathB));
    CheckConfig();
    return true;
}

void WordEditor::AdoptNewFiles(const FilePath& pathA, const FilePath& pathB)
{
    Files_[ColumnOf(ListSide::A)] = OpenWordFile(pathA);
    Files_[ColumnOf(ListSide::B)] = OpenWordFile(pathB);
    MustWrite_ = {false, false};
    Model_.SetHeaders(Name(pathA), Name(pathB));
    LockFiles();
    CheckConfig();
}

void WordEditor::MoveTo(const QString& folder, const FilePath& pathA, const FilePath& pathB)
{
    Folder_ = QDir(folder).absolutePath();
    const std::array<FilePath, 2> paths = {pathA, pathB};
    for (const ListSide side : {ListSide::A, ListSide::B}) {
        Files_[ColumnOf(side)].Path = paths[ColumnOf(side)];
        Files_[ColumnOf(side)].Stamp = StampOf(paths[ColumnOf(side)]);
    }
    LockFiles();
    CheckConfig();
}

void WordEditor::CheckConfig()
{
    const std::filesystem::path folder = FolderPath();
    Settings values;
    ReadSettingsFile(FilePath(folder / SettingsFileName), values, 2);
    FromConfig_ = HasFiles() && files::NamesWordFiles(folder, values, NativeFile(ListSide::A),
                                                      NativeFile(ListSide::B));
}

}  // namespace vocora::words
