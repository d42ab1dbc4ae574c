// The pairs being edited, as a two-column table model: column 0 is list A,
// column 1 list B, row n the pair of line n. A row that one file lacks (the
// files were of different length) has that cell missing; it is written to
// neither file until the user types a word into it. The views edit through
// setData, which goes to the undo stack; the undo commands change the rows
// through the plain operations below.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <string>
#include <vector>

#include "window.h"

class QUndoStack;

namespace vocora::words {

struct WordPair {
    std::string A;
    std::string B;
    bool HasA = true;
    bool HasB = true;

    bool operator==(const WordPair&) const = default;
};

// Pairs from the rows of two files; the longer file's extra rows get a
// missing cell on the other side.
std::vector<WordPair> PairRows(const std::vector<std::string>& a,
                               const std::vector<std::string>& b);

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

    const std::vector<WordPair>& Pairs() const { return Pairs_; }
    const WordPair& Pair(int row) const { return Pairs_[static_cast<std::size_t>(row)]; }
    int Count() const { return static_cast<int>(Pairs_.size()); }
    // The rows one file gets: every present cell of that side, in order.
    std::vector<std::string> SideRows(ListSide side) const;
    // SideRows(side) == rows, without copying a row.
    bool SideIs(ListSide side, const std::vector<std::string>& rows) const;
    // How many rows the file of that side gets.
    int SideCount(ListSide side) const;
    // Rows that have a word on one side only.
    int UnpairedCount() const;

    // Plain operations, for loading and for the undo commands.
    void ResetPairs(std::vector<WordPair> pairs);
    void SetCell(int row, ListSide side, const std::string& text, bool present);
    void InsertPairs(int row, const std::vector<WordPair>& pairs);
    std::vector<WordPair> TakePairs(int row, int count);
    // Moves the block of rows [first, first + count) by `delta` rows.
    void MoveBlock(int first, int count, int delta);
    // Mends a list that lost or gained a line against the other: the words
    // of one side from `row` on move one row up (the word at `row` is taken
    // out) or down (an empty word is put in at `row`); the other side stays.
    // A row left with no word on either side goes, a word pushed past the
    // last row gets a row of its own. Returns the word taken out.
    WordPair ShiftSideUp(int row, ListSide side);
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
    QUndoStack& Undo_;
    std::vector<WordPair> Pairs_;
    QString Headers_[2];
    int LastRow_ = -1;
    int LastColumn_ = 0;
};

// The order that sorts the pairs by one side, letters compared as people
// sort them; rows missing that side go last, ties keep their order.
std::vector<int> SortOrder(const std::vector<WordPair>& pairs, ListSide side);

}  // namespace vocora::words
