// The pairs being edited, as a two-column table model: column 0 is list A,
// column 1 list B, row n the pair of line n. A row that one file lacks (the
// files were of different length) has that cell missing; it is written to
// neither file until the user types a word into it. The views edit through
// setData, which only asks for the edit: whoever keeps the undo stack pushes
// the command for it, and the undo commands change the rows through the
// plain operations below. A row is two word ids in the model's
// pool: the words of the files stay in the store they were read into.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "row_store.h"
#include "window.h"
#include "word_pool.h"

namespace vocora::words {

struct WordPair {
    std::string A;
    std::string B;
    bool HasA = true;
    bool HasB = true;

    bool operator==(const WordPair&) const = default;
};

// Pairs read from a file, kept as the pool keeps words: the two words of
// pair i are rows 2i and 2i + 1 of one store of text, so a pair costs its
// bytes and sixteen bytes of places, and the store goes into the pool whole
// instead of word by word. Both words of every pair are present.
class ImportedPairs {
public:
    // Gives the pairs as WordPairs, each word copied: for checks and tests.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = WordPair;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = WordPair;

        Iterator() = default;
        Iterator(const ImportedPairs* pairs, std::size_t at) : Pairs_(pairs), At_(at) {}
        WordPair operator*() const { return Pairs_->Pair(At_); }
        Iterator& operator++()
        {
            ++At_;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++At_;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const ImportedPairs* Pairs_ = nullptr;
        std::size_t At_ = 0;
    };
    using value_type = WordPair;
    using iterator = Iterator;
    using const_iterator = Iterator;

    std::size_t size() const { return static_cast<std::size_t>(Words_.Count() / 2); }
    bool empty() const { return size() == 0; }
    std::string_view A(std::size_t pair) const { return Words_.Text(Row(pair)); }
    std::string_view B(std::size_t pair) const { return Words_.Text(Row(pair) + 1); }
    WordPair Pair(std::size_t pair) const
    {
        return WordPair{std::string(A(pair)), std::string(B(pair))};
    }
    WordPair front() const { return Pair(0); }
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, size()); }

    // Room for `pairs` pairs of `bytes` bytes in all; room not written to
    // costs no memory.
    void Reserve(std::size_t bytes, std::size_t pairs) { Words_.Reserve(bytes, 2 * pairs); }
    void Add(std::string_view a, std::string_view b)
    {
        Words_.Append(a);
        Words_.Append(b);
    }
    void RemoveFirst()
    {
        Words_.Remove(1);
        Words_.Remove(0);
    }
    // The words, pair i's in rows 2i and 2i + 1; none are left here.
    RowStore TakeWords() { return std::exchange(Words_, RowStore{}); }

private:
    static int Row(std::size_t pair) { return static_cast<int>(2 * pair); }

    RowStore Words_;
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
    explicit PairModel(QObject* parent = nullptr);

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
    // Text(row, side) for a pass over many rows in order, one per thread.
    WordPool::Reader Words() const { return WordPool::Reader(Pool_); }
    // Puts a word into the pool for a cell to refer to.
    WordId AddWord(std::string text) { return Pool_.Add(std::move(text)); }
    // The words move into the pool: an import of millions of pairs is not
    // held twice.
    std::vector<PairCells> AddPairs(std::vector<WordPair> pairs);
    // The store of an import goes into the pool whole.
    std::vector<PairCells> AddPairs(ImportedPairs pairs);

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
    // commands of an undo stack are of the rows before: its keeper clears
    // it. When memory runs out, throws with the model unchanged.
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
    // The view changed a cell's word to `text` (cleaned as a row is); the
    // cell is unchanged until the command that sets it is done.
    void EditAsked(int row, vocora::ListSide side, const std::string& text);

private:
    const PairCells& Cells(int row) const { return Cells_[static_cast<std::size_t>(row)]; }
    bool Unpaired(int row) const;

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
