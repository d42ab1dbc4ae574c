/*
 * Carries out and takes back the edits of the word table. New words go into the model when a
 * command is built, and the command keeps only their ids; the table's cells first change in redo,
 * which QUndoStack calls when the command is pushed. Row numbers are kept as they were at that
 * moment, so undo and redo are right only in stack order, with the table just as the neighbouring
 * step left it.
 */
#include "pair_commands.h"

#include <algorithm>
#include <numeric>

#include "words_texts.h"

namespace vocora::words {

// Must be built while the cell still holds its old word. If the word was missing, Old_ is NoWord,
// and undo makes it missing again rather than empty.
EditCellCommand::EditCellCommand(PairModel& model, int row, ListSide side, std::string text)
    : Model_(model),
      Row_(row),
      Side_(side),
      Old_(model.Cell(row, side)),
      New_(model.AddWord(std::move(text)))
{
    setText(Texts::tr("Edit word"));
}

void EditCellCommand::undo()
{
    Model_.SetCell(Row_, Side_, Old_);
}

void EditCellCommand::redo()
{
    Model_.SetCell(Row_, Side_, New_);
}

InsertPairsCommand::InsertPairsCommand(PairModel& model, int row, std::vector<WordPair> pairs,
                                       const QString& text)
    : Model_(model), Row_(row), Pairs_(model.AddPairs(std::move(pairs)))
{
    setText(text);
}

InsertPairsCommand::InsertPairsCommand(PairModel& model, int row, ImportedPairs pairs,
                                       const QString& text)
    : Model_(model), Row_(row), Pairs_(model.AddPairs(std::move(pairs)))
{
    setText(text);
}

// The cells taken out can be dropped, since Pairs_ still holds them for the next redo.
void InsertPairsCommand::undo()
{
    Model_.TakePairs(Row_, static_cast<int>(Pairs_.size()));
}

void InsertPairsCommand::redo()
{
    Model_.InsertPairs(Row_, Pairs_);
}

RemovePairsCommand::RemovePairsCommand(PairModel& model, std::vector<int> rows)
    : Model_(model), Rows_(std::move(rows))
{
    // Rows 7, 2, 3, 2 become 2, 3, 7. Redo finds runs by comparing neighbours, and a row listed
    // twice would be removed twice.
    std::sort(Rows_.begin(), Rows_.end());
    Rows_.erase(std::unique(Rows_.begin(), Rows_.end()), Rows_.end());
    setText(Rows_.size() == 1 ? Texts::tr("Remove pair") : Texts::tr("Remove pairs"));
}

void RemovePairsCommand::redo()
{
    Removed_.clear();
    Removed_.reserve(Rows_.size());
    // From the bottom up, so the rows above keep their numbers; runs of
    // neighbouring rows go in one step.
    std::vector<std::vector<PairCells>> runs;
    // `end` is one past the run. For rows 2, 3, 7 the first step takes row 7, the second takes 2
    // and 3 together.
    for (std::size_t end = Rows_.size(); end > 0;) {
        std::size_t start = end - 1;
        while (start > 0 && Rows_[start - 1] + 1 == Rows_[start]) --start;
        runs.push_back(Model_.TakePairs(Rows_[start], static_cast<int>(end - start)));
        end = start;
    }
    // The runs were collected from the bottom, so they are joined in reverse: Removed_[i] then
    // belongs to Rows_[i], as undo expects.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        Removed_.insert(Removed_.end(), run->begin(), run->end());
    }
}

void RemovePairsCommand::undo()
{
    // From the top down: once rows 2 and 3 are back, 7 is again the right place for the last one.
    for (std::size_t start = 0; start < Rows_.size();) {
        std::size_t end = start + 1;
        while (end < Rows_.size() && Rows_[end - 1] + 1 == Rows_[end]) ++end;
        Model_.InsertPairs(Rows_[start],
                           std::vector<PairCells>(Removed_.begin() + static_cast<long>(start),
                                                  Removed_.begin() + static_cast<long>(end)));
        start = end;
    }
}

MovePairsCommand::MovePairsCommand(PairModel& model, int first, int count, int delta)
    : Model_(model), First_(first), Count_(count), Delta_(delta)
{
    setText(delta < 0 ? Texts::tr("Move up") : Texts::tr("Move down"));
}

void MovePairsCommand::undo()
{
    // The block now starts at First_ + Delta_: rows 4 and 5 moved by -1 stand at 3 and 4, and go
    // back by +1.
    Model_.MoveBlock(First_ + Delta_, Count_, -Delta_);
}

void MovePairsCommand::redo()
{
    Model_.MoveBlock(First_, Count_, Delta_);
}

// The order is worked out once, from the rows as they are now; entry i names the row that moves to
// place i.
SortPairsCommand::SortPairsCommand(PairModel& model, ListSide side)
    : Model_(model), Order_(SortOrder(model, side))
{
    setText(side == ListSide::A ? Texts::tr("Sort by list A") : Texts::tr("Sort by list B"));
}

void SortPairsCommand::redo()
{
    Model_.Permute(Order_);
}

void SortPairsCommand::undo()
{
    std::vector<int> inverse(Order_.size());
    // For the order 2, 0, 1 the inverse is 1, 2, 0: old row 0 now stands at place 1, row 1 at 2
    // and row 2 at 0.
    for (std::size_t i = 0; i < Order_.size(); ++i) {
        inverse[static_cast<std::size_t>(Order_[i])] = static_cast<int>(i);
    }
    Model_.Permute(inverse);
}

RemoveWordCommand::RemoveWordCommand(PairModel& model, int row, ListSide side)
    : Model_(model), Row_(row), Side_(side)
{
    setText(Texts::tr("Remove word, move list up"));
}

void RemoveWordCommand::redo()
{
    Rows_ = Model_.Count();
    Taken_ = Model_.ShiftSideUp(Row_, Side_);
}

void RemoveWordCommand::undo()
{
    Model_.ShiftSideDown(Row_, Side_);
    // A last row with no word at all went with the shift; it comes back too.
    if (Model_.Count() < Rows_) Model_.InsertPairs(Model_.Count(), {PairCells{}});
    // Comes last, because the shift down has put an empty word into this cell.
    Model_.SetCell(Row_, Side_, Taken_);
}

InsertWordCommand::InsertWordCommand(PairModel& model, int row, ListSide side)
    : Model_(model), Row_(row), Side_(side)
{
    setText(Texts::tr("Insert word, move list down"));
}

void InsertWordCommand::redo()
{
    // Compared in undo: the shift adds a row only if the list had a word in the last one, or if
    // the word goes in below all rows.
    Rows_ = Model_.Count();
    Model_.ShiftSideDown(Row_, Side_);
}

void InsertWordCommand::undo()
{
    // Only a row the shift added goes, not an empty last row there before.
    Model_.ShiftSideUp(Row_, Side_, Model_.Count() > Rows_);
}

ReplacePairsCommand::ReplacePairsCommand(PairModel& model, std::vector<WordPair> pairs,
                                         const QString& text)
    : Model_(model), Other_(model.AddPairs(std::move(pairs)))
{
    setText(text);
}

ReplacePairsCommand::ReplacePairsCommand(PairModel& model, ImportedPairs pairs, const QString& text)
    : Model_(model), Other_(model.AddPairs(std::move(pairs)))
{
    setText(text);
}

void ReplacePairsCommand::redo()
{
    // Other_ holds whichever rows the table does not, so redo and undo are the same exchange. The
    // old cells must be fetched before the reset overwrites them.
    std::vector<PairCells> old = Model_.AllCells();
    Model_.ResetCells(std::move(Other_));
    Other_ = std::move(old);
}

void ReplacePairsCommand::undo()
{
    redo();
}

}  // namespace vocora::words
