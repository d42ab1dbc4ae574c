// The two word files being edited together: what was opened, the pairs in
// the table model, the undo stack, and the save that writes both files back
// in step. The window drives it; tests drive it directly.
#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <array>
#include <cstdint>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop_services.h"
#include "pair_model.h"
#include "result.h"
#include "word_file.h"

namespace vocora::words {

// The keys that put an empty word into one list or take one out of it,
// moving only that list's later words: bound by the window and named in
// the note on lists out of step.
inline QKeySequence InsertWordKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Insert);
}
inline QKeySequence RemoveWordKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Delete);
}

// One step before a save writes anything, in the order they are taken: a
// question the user must answer yes, a refusal that ends the save, or an
// offer to read the files again, which ends it too.
struct SaveStep {
    enum class Kind { Ask, Refuse, Reload };
    Kind What = Kind::Ask;
    // The question, or the refusal told to the user (an empty one says nothing).
    QString Text;
    // Told when the user answers no; empty to say nothing.
    QString OnNo;

    bool operator==(const SaveStep&) const = default;
};

struct PlannedWrite {
    ListSide Which = ListSide::A;
    // With the rows the file holds once written.
    FileBytes Bytes;
    // The file on disk when the plan was made; the write stops if it changed.
    FileStamp Expected;
    // The digest of the bytes read, while the stamp is still the one read:
    // the write stops too if the bytes changed where the stamp cannot show it.
    std::optional<std::uint64_t> ExpectedDigest;
};

struct SavePlan {
    std::vector<SaveStep> Steps;
    // Written, both staged before either is replaced, once every step passed.
    std::vector<PlannedWrite> Writes;
};

// What saving the shown rows of both sides would ask and write.
struct SaveInput {
    const std::array<WordFile, 2>& Files;  // as opened, A then B
    std::array<RowTexts, 2> Rows;
    bool SameFile = false;
    int Unpaired = 0;
    std::array<FileStamp, 2> OnDisk;  // the files' stamps now
    // Sides written whole whatever they hold, as after Save As.
    std::array<bool, 2> MustWrite = {false, false};
};

// Pure: decides from its input alone, so every case can be tested as a table.
SavePlan PlanSave(SaveInput input);

class WordEditor {
public:
    // Saves go through `writer`, and so does the recovery before an open:
    // the window's, from the DesktopServices it is given.
    explicit WordEditor(AtomicWriter& writer);

    // Opens the two files named by "config.cfg" in `folder`; relative paths
    // are taken from that folder, as Vocora started there takes them.
    // Fails in silence (a Problem with no text) when the folder has no
    // readable "config.cfg" naming two files: the table is then empty.
    // A save of the files that a killed program left half done is first
    // finished; OpenNote then says so, as it says when
    // another editor has the files open.
    // Fails with a NoMemory Problem that says why when the files are too
    // large for the memory left; the editor then keeps what it had.
    Result<void> OpenFolder(const QString& folder);
    Result<void> OpenFiles(const FilePath& pathA, const FilePath& pathB);
    // What the user should know after the last open: an interrupted save it
    // finished, files another editor has open; empty when nothing.
    const QString& OpenNote() const { return OpenNote_; }

    PairModel& Model() { return Model_; }
    QUndoStack& Undo() { return Undo_; }
    const WordFile& File(ListSide side) const { return Files_[ColumnOf(side)]; }
    const QString& Folder() const { return Folder_; }
    // Folder() and a side's file as the file system takes them.
    std::filesystem::path FolderPath() const;
    std::filesystem::path NativeFile(ListSide side) const;
    bool HasFiles() const
    {
        return !Files_[ColumnOf(ListSide::A)].Path.IsEmpty() &&
               !Files_[ColumnOf(ListSide::B)].Path.IsEmpty();
    }
    // Both lists come from one file: a save of either side would change
    // the other, so the editor saves neither.
    bool SameFile() const;
    // The files open are the ones config.cfg of Folder() names.
    bool FilesFromConfig() const { return FromConfig_; }
    // The first open takes its files from `ahead` where they are the ones
    // opened there.
    void OpenAhead(FilesOpenedAhead* ahead) { Ahead_ = ahead; }

    // Unsaved edits, undone edits not counted.
    bool IsModified() const { return !Undo_.isClean(); }
    // The rows of this side differ from the file's.
    bool SideChanged(ListSide side) const;

    // Explains unequal files; empty when every row is a pair.
    QString PairingNote() const;
    // Says that no files are open, or names a word file that is there but
    // could not be read; empty when both were read or are new.
    QString FileNote() const;

    // Writes the sides that changed. Asks before saving rows that are not
    // in step and before changing a file's encoding; writes nothing when
    // the user declines or when a file cannot be staged. True when both
    // files hold the table's rows afterwards.
    bool Save(const WindowMessages& prompts);
    SavePlan PlanSave() const;
    // Takes the plan's steps with the user and writes its files.
    bool CommitSave(SavePlan plan, const WindowMessages& prompts);
    // When a file was changed on disk since it was read, says so and offers
    // to read both again; true when one had changed. For a save with
    // nothing to write.
    bool OfferReload(const WindowMessages& prompts);
    // Reads the files open again, as the open did; the edits are dropped.
    Result<void> Reload();
    // Sorts the pairs by the words of `side`, as one step that can be
    // undone. Fails with a NoMemory Problem, the pairs in their order, when
    // the memory left cannot hold the new order.
    Result<void> Sort(ListSide side);
    // Reloads, then tells what the reading found: a save it finished, or
    // why the files could not be read again.
    void TellReload(const WindowMessages& prompts);

    // Writes the table's rows into two other files, each in its file's
    // encoding and line ends, or both in UTF-8, and goes on with those.
    // The same questions as Save; on failure the editor stays with the
    // files it had.
    bool SaveAs(const FilePath& pathA, const FilePath& pathB, bool asUtf8,
                const WindowMessages& prompts);
    // Goes on with the table as it is in two files that were just made
    // empty; the next save writes the rows into them.
    void AdoptNewFiles(const FilePath& pathA, const FilePath& pathB);
    // Goes on in `folder` with copies of the open files at these paths,
    // which hold the same bytes; the edits stay unsaved.
    void MoveTo(const QString& folder, const FilePath& pathA, const FilePath& pathB);
    // Reads config.cfg of Folder() again to see whether it names the open files.
    void CheckConfig();

private:
    // Takes the holds on the files open; the names of those another editor holds.
    QStringList LockFiles();
    // Takes a plan's steps with the user: true when every one passed; a
    // refusal, a no, or an offer to read the files again ends the save.
    bool TakeSteps(const std::vector<SaveStep>& steps, const WindowMessages& prompts);
    // The first `replaced` files of the plan hold their new bytes: the
    // editor goes on with those.
    void AdoptWritten(SavePlan& plan, const std::vector<FileToWrite>& written,
                      std::size_t replaced);
    // The two files, from those opened ahead where they may be taken.
    std::array<WordFile, 2> ReadFiles(const FilePath& pathA, const FilePath& pathB,
                                      const Recovery& recovery);

    AtomicWriter& Writer_;
    QUndoStack Undo_;
    PairModel Model_;
    QString Folder_;
    bool FromConfig_ = false;
    FilesOpenedAhead* Ahead_ = nullptr;
    std::array<WordFile, 2> Files_;
    QString OpenNote_;
    // The part of it on an interrupted save finished.
    QString RecoveryNote_;
    // Whether the user was told that the files' folder cannot lock them.
    bool LocksTold_ = false;
    // Held while the files are open, so that another editor opening them is told.
    std::array<EditLock, 2> Locks_;
    // A side whose file must be written whole at the next save, whatever
    // it holds: the file was named by Save As.
    std::array<bool, 2> MustWrite_ = {false, false};
};

}  // namespace vocora::words
