// One undo command for each kind of edit of the pairs. Each keeps what it
// needs to go both ways and changes the model only through its plain
// operations, so undo after redo gives back exactly the rows there were.
#pragma once

#include <QUndoCommand>

#include <string>
#include <vector>

#include "pair_model.h"

namespace vocora::words {

class EditCellCommand : public QUndoCommand {
public:
    EditCellCommand(PairModel& model, int row, ListSide side, std::string text);
    void undo() override;
    void redo() override;

private:
    PairModel& Model_;
    int Row_;
    ListSide Side_;
    WordId Old_, New_;
};

// Adding a new pair and importing pairs at the end are both an insertion.
class InsertPairsCommand : public QUndoCommand {
public:
    InsertPairsCommand(PairModel& model, int row, std::vector<WordPair> pairs, const QString& text);
    InsertPairsCommand(PairModel& model, int row, ImportedPairs pairs, const QString& text);
    void undo() override;
    void redo() override;

private:
    PairModel& Model_;
    int Row_;
    std::vector<PairCells> Pairs_;
};

class RemovePairsCommand : public QUndoCommand {
public:
    // `rows` in any order; each is removed once.
    RemovePairsCommand(PairModel& model, std::vector<int> rows);
    void undo() override;
    void redo() override;

private:
    PairModel& Model_;
    std::vector<int> Rows_;  // ascending
    std::vector<PairCells> Removed_;
};

class MovePairsCommand : public QUndoCommand {
public:
    MovePairsCommand(PairModel& model, int first, int count, int delta);
    void undo() override;
    void redo() override;

private:
    PairModel& Model_;
    int First_, Count_, Delta_;
};

class SortPairsCommand : public QUndoCommand {
public:
    SortPairsCommand(PairModel& model, ListSide side);
    void undo() override;
    void redo() override;

private:
    PairModel& Model_;
    std::vector<int> Order_;
};

// Takes one word out of one list, the later words of that list moving up
// a row: mends a list with a line too many.
class RemoveWordCommand : public QUndoCommand {
public:
    RemoveWordCommand(PairModel& model, int row, ListSide side);
    void undo() override;
    void redo() override;

private:
    PairModel& Model_;
    int Row_;
    ListSide Side_;
    WordId Taken_ = NoWord;
    int Rows_ = 0;  // before the shift
};

// Puts an empty word into one list, the later words of that list moving
// down a row: mends a list with a line too few.
class InsertWordCommand : public QUndoCommand {
public:
    InsertWordCommand(PairModel& model, int row, ListSide side);
    void undo() override;
    void redo() override;

private:
    PairModel& Model_;
    int Row_;
    ListSide Side_;
    int Rows_ = 0;  // before the shift
};

// Import that replaces every pair.
class ReplacePairsCommand : public QUndoCommand {
public:
    ReplacePairsCommand(PairModel& model, std::vector<WordPair> pairs, const QString& text);
    ReplacePairsCommand(PairModel& model, ImportedPairs pairs, const QString& text);
    void undo() override;
    void redo() override;

private:
    PairModel& Model_;
    std::vector<PairCells> Other_;
};

}  // namespace vocora::words
