// The pairs being edited, as a two-column table model: column 0 is list A,
// column 1 list B, row n the pair of line n. A row that one file lacks (the
// files were of different length) has that cell missing; it is written to
// neither file until the user types a word into it. The views edit through
// setData, which goes to the undo stack; the undo commands change the rows
// through the plain operations below. A row is two word ids in the model's
// pool: the words of the files stay in the store they were read into.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "row_store.h"
#include "window.h"
#include "word_pool.h"

class QUndoStack;

namespace vocora::words {

struct WordPair {
    std::string A;
    std::string B;
    bool HasA = true;
    bool HasB = true;

    bool operator==(const WordPair&) const = default;
};

// A row as the model holds it: where each side's word is in the pool.
struct PairCells {
    WordId A = NoWord;
    WordId B = NoWord;

    bool operator==(const PairCells&) const = default;
};

class PairModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PairModel(QUndoStack& undo, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void SetHeaders(const QString& a, const QString& b);

    int Count() const { return static_cast<int>(Cells_.size()); }
    // The pairs as words, for tests; copies every word.
    std::vector<WordPair> Pairs() const;
    WordPair Pair(int row) const;
    const std::vector<PairCells>& AllCells() const { return Cells_; }
    WordId Cell(int row, ListSide side) const;
    bool Present(int row, ListSide side) const { return Cell(row, side) != NoWord; }
    // The word of a cell; empty for a missing one. Valid until the next
    // ResetPairs or OpenRows.
    std::string_view Text(int row, ListSide side) const { return Pool_.Text(Cell(row, side)); }
    // Puts a word into the pool for a cell to refer to.
    WordId AddWord(std::string text) { return Pool_.Add(std::move(text)); }
    // The words move into the pool: an import of millions of pairs is not
    // held twice.
    std::vector<PairCells> AddPairs(std::vector<WordPair> pairs);

    // The rows one file gets: every present cell of that side, in order,
    // viewed where they are kept.
    std::vector<std::string_view> SideRows(ListSide side) const;
    // SideRows(side) holds exactly the rows, without making that list.
    bool SideIs(ListSide side, const RowStore& rows) const;
    // How many rows the file of that side gets.
    int SideCount(ListSide side) const;
    // Rows that have a word on one side only.
    int UnpairedCount() const;

    // Shows the rows of two files as pairs, without copying a word; the
    // longer file's extra rows get a missing cell on the other side. The
    // undo stack is cleared, since its commands are of the rows before.
    // When memory runs out, throws with the model and the stack unchanged.
    void OpenRows(std::shared_ptr<const RowStore> a, std::shared_ptr<const RowStore> b);
    // The same for pairs given as words.
    void ResetPairs(const std::vector<WordPair>& pairs);

    // Plain operations, for the undo commands.
    void ResetCells(std::vector<PairCells> cells);
    void SetCell(int row, ListSide side, WordId word);
    void InsertPairs(int row, const std::vector<PairCells>& pairs);
    std::vector<PairCells> TakePairs(int row, int count);
    // Moves the block of rows [first, first + count) by `delta` rows.
    void MoveBlock(int first, int count, int delta);
    // Mends a list that lost or gained a line against the other: the words
    // of one side from `row` on move one row up (the word at `row` is taken
    // out) or down (an empty word is put in at `row`); the other side stays.
    // A row left with no word on either side goes, a word pushed past the
    // last row gets a row of its own. Returns the word taken out.
    // `dropEmptyLast` false keeps an empty last row, as undoing a shift down
    // that added no row must.
    WordId ShiftSideUp(int row, ListSide side, bool dropEmptyLast = true);
    void ShiftSideDown(int row, ListSide side);
    // Reorders the rows: new row i is old row order[i].
    void Permute(const std::vector<int>& order);

    // The next cell after (row, side), in reading order and wrapping round,
    // whose text contains `needle` regardless of case; an invalid index when
    // none does.
    QModelIndex FindNext(const QString& needle, int row, int side, bool backwards = false) const;

    // The cell the last change was at, then forgotten; invalid after none
    // or after a sort, which moves every row.
    QModelIndex TakeLastChanged();

signals:
    // A row's completeness changed, or rows came or went.
    void PairingChanged();

private:
    const PairCells& Cells(int row) const { return Cells_[static_cast<std::size_t>(row)]; }
    bool Unpaired(int row) const;

    QUndoStack& Undo_;
    WordPool Pool_;
    std::vector<PairCells> Cells_;
    QString Headers_[2];
    int LastRow_ = -1;
    int LastColumn_ = 0;
};

// The order that sorts the pairs by one side, letters compared as people
// sort them; rows missing that side go last, ties keep their order.
std::vector<int> SortOrder(const PairModel& model, ListSide side);

}  // namespace vocora::words
