#include "pair_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLocale>

#include <unicode/coll.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <string_view>

#include "file_read.h"
#include "line_chunks.h"
#include "shown_message.h"
#include "shown_text.h"
#include "word_file.h"

namespace vocora::words {

PairModel::PairModel(QObject* parent) : QAbstractTableModel(parent)
{
    Headers_[0] = TranslatedText(ListName(ListSide::A));
    Headers_[1] = TranslatedText(ListName(ListSide::B));
}

int PairModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so Qt expects zero for any valid parent.
    return parent.isValid() ? 0 : Count();
}

int PairModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant PairModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count()) return {};
    const int row = index.row();
    const auto side = SideOfColumn(index.column());
    // Missing cells still answer the display, colour and font roles, so presence is settled before
    // the role is looked at.
    const bool present = Present(row, side);
    switch (role) {
        case Qt::DisplayRole:
            // A cell shows at most a screenful; editing gets the whole word.
            return present ? ShownText(Text(row, side)) : tr("(no word)");
        case Qt::EditRole: {
            const std::string_view text = Text(row, side);
            // The view need not end in a zero byte, so its length is passed along.
            return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        }
        case Qt::ForegroundRole:
            if (!present) return QBrush(QColor(0x8a, 0x5a, 0x00));
            break;
        case Qt::BackgroundRole:
            // Colours both cells of the row. A row with both words missing is not unpaired and
            // keeps the normal background.
            if (Unpaired(row)) return QBrush(QColor(0xff, 0xf0, 0xc8));
            break;
        case Qt::FontRole:
            if (!present) {
                QFont font;
                font.setItalic(true);
                return font;
            }
            break;
        case Qt::ToolTipRole:
            // Both cells of the row show the tip, which names the list that lacks the word.
            if (Unpaired(row)) {
                return Present(row, ListSide::A) ? tr("This word has no partner in list B.")
                                                 : tr("This word has no partner in list A.");
            }
            break;
        default:
            break;
    }
    return {};
}

// Leaves the cells alone and passes the cleaned text on through EditAsked, so true means that an
// edit was asked for. Emptying a present word counts as an edit to an empty text, while unchanged
// text asks for nothing.
bool PairModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= Count()) return false;
    const auto side = SideOfColumn(index.column());
    std::string text = CleanRowText(value.toString().toStdString());
    const bool present = Present(index.row(), side);
    if (present && Text(index.row(), side) == text) return false;
    // Moving through a missing cell with Tab leaves it missing.
    if (!present && text.empty()) return false;
    emit EditAsked(index.row(), side, text);
    return true;
}

QVariant PairModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole && section >= 0 && section < 2) return Headers_[section];
        return {};
    }
    if (section < 0 || section >= Count()) return {};
    if (role == Qt::DisplayRole) {
        // Unpaired rows carry a mark in the row header too, where the eye
        // finds them while scrolling.
        return Unpaired(section) ? QStringLiteral("! %1").arg(ShownNumber(section + 1))
                                 : ShownNumber(section + 1);
    }
    if (role == Qt::ForegroundRole && Unpaired(section)) {
        return QBrush(QColor(0xb0, 0x40, 0x00));
    }
    return {};
}

Qt::ItemFlags PairModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    // Missing cells can be edited too, which is how a word gets filled in.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// Hands out the cell of the latest change once, then forgets it, so a second call gives an invalid
// index. The row is checked against the present count before an index is made from it.
QModelIndex PairModel::TakeLastChanged()
{
    const QModelIndex changed =
        LastRow_ >= 0 && LastRow_ < Count() ? index(LastRow_, LastColumn_) : QModelIndex();
    LastRow_ = -1;
    return changed;
}

void PairModel::SetHeaders(const QString& a, const QString& b)
{
    Headers_[0] = a;
    Headers_[1] = b;
    emit headerDataChanged(Qt::Horizontal, 0, 1);
}

WordId PairModel::Cell(int row, ListSide side) const
{
    const PairCells& cells = Cells(row);
    return side == ListSide::A ? cells.A : cells.B;
}

bool PairModel::Unpaired(int row) const
{
    const PairCells& cells = Cells(row);
    // True when exactly one word is missing; a row lacking both has nothing to pair.
    return (cells.A == NoWord) != (cells.B == NoWord);
}

WordPair PairModel::Pair(int row) const
{
    // The two flags travel with the texts because an empty text alone cannot tell a missing word
    // from an empty one.
    return WordPair{std::string(Text(row, ListSide::A)), std::string(Text(row, ListSide::B)),
                    Present(row, ListSide::A), Present(row, ListSide::B)};
}

std::vector<WordPair> PairModel::Pairs() const
{
    std::vector<WordPair> pairs;
    pairs.reserve(Cells_.size());
    for (int row = 0; row < Count(); ++row) pairs.push_back(Pair(row));
    return pairs;
}

// Stores the words and returns their cells without adding any rows; the caller puts the cells into
// the table with InsertPairs() or ResetCells(). A side marked as absent uses no id.
std::vector<PairCells> PairModel::AddPairs(std::vector<WordPair> pairs)
{
    std::vector<PairCells> cells;
    cells.reserve(pairs.size());
    for (WordPair& pair : pairs) {
        cells.push_back({pair.HasA ? AddWord(std::move(pair.A)) : NoWord,
                         pair.HasB ? AddWord(std::move(pair.B)) : NoWord});
    }
    return cells;
}

std::vector<PairCells> PairModel::AddPairs(ImportedPairs pairs)
{
    // The cells first: should they not fit, the pool is as it was.
    std::vector<PairCells> cells(pairs.size());
    const WordId first = Pool_.AddRows(pairs.TakeWords());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The words lie in the pool as A, B, A, B, so each pair takes two ids in a row: with first
        // at 100, pair 3 gets 106 and 107.
        const auto a = first + static_cast<WordId>(2 * i);
        cells[i] = {a, a + 1};
    }
    return cells;
}

std::vector<std::string_view> PairModel::SideRows(ListSide side) const
{
    std::vector<std::string_view> rows;
    rows.reserve(Cells_.size());
    WordPool::Reader words(Pool_);
    for (const PairCells& cells : Cells_) {
        const WordId id = side == ListSide::A ? cells.A : cells.B;
        if (id != NoWord) rows.push_back(words.Text(id));
    }
    return rows;
}

bool PairModel::SideIs(ListSide side, const RowStore& rows) const
{
    int next = 0;
    WordPool::Reader words(Pool_);
    RowStore::Reader file(rows);
    for (const PairCells& cells : Cells_) {
        const WordId id = side == ListSide::A ? cells.A : cells.B;
        if (id == NoWord) continue;
        if (next == rows.Count()) return false;
        const std::string_view word = words.Text(id), row = file.Text(next);
        // A word still where the file's rows are kept is that row.
        if ((word.data() != row.data() || word.size() != row.size()) && word != row) return false;
        ++next;
    }
    return next == rows.Count();
}

int PairModel::SideCount(ListSide side) const
{
    return static_cast<int>(std::count_if(Cells_.begin(), Cells_.end(), [side](const PairCells& c) {
        return (side == ListSide::A ? c.A : c.B) != NoWord;
    }));
}

int PairModel::UnpairedCount() const
{
    return static_cast<int>(std::count_if(Cells_.begin(), Cells_.end(), [](const PairCells& c) {
        return (c.A == NoWord) != (c.B == NoWord);
    }));
}

// Pairs the two stores by row number. The longer one's remaining rows are unpaired: with 5 rows in
// A and 3 in B, rows 3 and 4 have no B. A null store counts as having no rows.
void PairModel::OpenRows(std::shared_ptr<const RowStore> a, std::shared_ptr<const RowStore> b)
{
    // Counted before the pointers are moved into the pool.
    const int countA = a ? a->Count() : 0, countB = b ? b->Count() : 0;
    std::vector<PairCells> cells(static_cast<std::size_t>(std::max(countA, countB)));
    beginResetModel();
    // Until Cells_ is replaced below, it still holds ids from before this call, so the pool is
    // changed only while the views know of a reset.
    Pool_.Reset(std::move(a), std::move(b));
    for (int row = 0; row < static_cast<int>(cells.size()); ++row) {
        cells[static_cast<std::size_t>(row)] = {row < countA ? Pool_.OfA(row) : NoWord,
                                                row < countB ? Pool_.OfB(row) : NoWord};
    }
    Cells_ = std::move(cells);
    LastRow_ = -1;
    endResetModel();
    emit PairingChanged();
}

void PairModel::ResetPairs(const std::vector<WordPair>& pairs)
{
    // Clears table and pool first; done after AddPairs, it would reset the pool under the ids just
    // given out.
    OpenRows(nullptr, nullptr);
    ResetCells(AddPairs(pairs));
}

// Replaces the rows but leaves the pool alone, so the ids must come from the present pool.
// ReplacePairsCommand relies on this to put the earlier cells back.
void PairModel::ResetCells(std::vector<PairCells> cells)
{
    beginResetModel();
    Cells_ = std::move(cells);
    LastRow_ = -1;
    endResetModel();
    emit PairingChanged();
}

void PairModel::SetCell(int row, ListSide side, WordId word)
{
    // Read before the write, to tell below whether the row's pairing changed.
    const bool wasUnpaired = Unpaired(row);
    PairCells& cells = Cells_[static_cast<std::size_t>(row)];
    (side == ListSide::A ? cells.A : cells.B) = word;
    LastRow_ = row;
    LastColumn_ = ColumnOf(side);
    // Both columns are reported, as the neighbour's background and tip depend on this cell too.
    emit dataChanged(index(row, 0), index(row, 1));
    if (wasUnpaired != Unpaired(row)) {
        emit headerDataChanged(Qt::Vertical, row, row);
        emit PairingChanged();
    }
}

void PairModel::InsertPairs(int row, const std::vector<PairCells>& pairs)
{
    // An empty insertion would announce a range that ends before it starts.
    if (pairs.empty()) return;
    beginInsertRows(QModelIndex(), row, row + static_cast<int>(pairs.size()) - 1);
    Cells_.insert(Cells_.begin() + row, pairs.begin(), pairs.end());
    endInsertRows();
    // Points at the first of the new rows. A row equal to Count() is allowed and appends.
    LastRow_ = row;
    LastColumn_ = 0;
    emit PairingChanged();
}

std::vector<PairCells> PairModel::TakePairs(int row, int count)
{
    if (count <= 0) return {};
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    const auto first = Cells_.begin() + row;
    // Copied out before the erase, which makes these iterators invalid.
    std::vector<PairCells> taken(first, first + count);
    Cells_.erase(first, first + count);
    endRemoveRows();
    // The row that moved up into the gap, or the new last row if the end was taken. An emptied
    // table gives -1, which TakeLastChanged() reads as no cell.
    LastRow_ = std::min(row, Count() - 1);
    LastColumn_ = 0;
    emit PairingChanged();
    return taken;
}

// The block must stay inside the table after the move, so first + delta may not be below 0 nor
// first + count + delta above Count().
void PairModel::MoveBlock(int first, int count, int delta)
{
    if (delta == 0 || count <= 0) return;
    // Qt wants the row the block goes in front of, counted before the move. Rows 4 and 5 moved by
    // +1 give 7, moved by -1 give 3.
    const int destination = delta < 0 ? first + delta : first + count + delta;
    beginMoveRows(QModelIndex(), first, first + count - 1, QModelIndex(), destination);
    const auto begin = Cells_.begin();
    if (delta < 0) {
        // A move of the block is a rotation of the block together with the rows it passes, which
        // here lie above it and in the other branch below it.
        std::rotate(begin + first + delta, begin + first, begin + first + count);
    } else {
        std::rotate(begin + first, begin + first + count, begin + first + count + delta);
    }
    endMoveRows();
    LastRow_ = first + delta;
    LastColumn_ = 0;
    // Rows that were passed changed their number as well, so their marks are refreshed too. The
    // number of unpaired rows stays the same, so PairingChanged is not emitted.
    emit headerDataChanged(Qt::Vertical, std::min(first, first + delta),
                           std::max(first + count, first + count + delta) - 1);
}

// Words a, b, c with row 0 taken become b, c, missing, while the other list stays put. Returns the
// id taken out, which may be NoWord. The row must exist, since the last row is written without a
// check.
WordId PairModel::ShiftSideUp(int row, ListSide side, bool dropEmptyLast)
{
    const WordId taken = Cell(row, side);
    // Names the list to shift, so one loop serves both.
    WordId PairCells::*const member = side == ListSide::A ? &PairCells::A : &PairCells::B;
    for (std::size_t i = static_cast<std::size_t>(row); i + 1 < Cells_.size(); ++i)
        Cells_[i].*member = Cells_[i + 1].*member;
    Cells_.back().*member = NoWord;
    // Sent while the last row still exists; every row from here down may have a new partner.
    emit dataChanged(index(row, 0), index(Count() - 1, 1));
    emit headerDataChanged(Qt::Vertical, row, Count() - 1);
    if (dropEmptyLast && Cells_.back() == PairCells{}) {
        beginRemoveRows(QModelIndex(), Count() - 1, Count() - 1);
        Cells_.pop_back();
        endRemoveRows();
    }
    LastRow_ = std::min(row, Count() - 1);
    LastColumn_ = ColumnOf(side);
    emit PairingChanged();
    return taken;
}

// Puts a present but empty word at the row: a, b, c with row 1 given become a, empty, b, and c
// goes into a row added below. The other list does not move. A row equal to Count() is accepted,
// one beyond it is not.
void PairModel::ShiftSideDown(int row, ListSide side)
{
    // Undoing a shift up that took the last row away: that row comes back
    // first, for the word to go into.
    if (row == Count()) {
        beginInsertRows(QModelIndex(), row, row);
        Cells_.emplace_back();
        endInsertRows();
    }
    WordId PairCells::*const member = side == ListSide::A ? &PairCells::A : &PairCells::B;
    // Saved first, because the loop writes over the last cell unless the word goes in there, and
    // then the new word does. Going bottom up, each word is copied on before its own cell is
    // overwritten.
    const WordId pushed = Cells_.back().*member;
    for (std::size_t i = Cells_.size() - 1; i > static_cast<std::size_t>(row); --i)
        Cells_[i].*member = Cells_[i - 1].*member;
    Cells_[static_cast<std::size_t>(row)].*member = AddWord({});
    emit dataChanged(index(row, 0), index(Count() - 1, 1));
    emit headerDataChanged(Qt::Vertical, row, Count() - 1);
    // The last word needs a row of its own below the others.
    if (pushed != NoWord) {
        PairCells last;
        last.*member = pushed;
        beginInsertRows(QModelIndex(), Count(), Count());
        Cells_.push_back(last);
        endInsertRows();
    }
    LastRow_ = row;
    LastColumn_ = ColumnOf(side);
    emit PairingChanged();
}

// order[i] is the old row that comes to stand at row i, and each row must be named exactly once.
// With 2, 0, 1 the old row 2 comes first.
void PairModel::Permute(const std::vector<int>& order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<PairCells> cells;
    cells.reserve(Cells_.size());
    // The reverse of `order`, needed to carry the views' selection and current cell along with
    // their words.
    std::vector<int> newRowOf(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        cells.push_back(Cells_[static_cast<std::size_t>(order[i])]);
        newRowOf[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    }
    Cells_ = std::move(cells);
    // Asked for only after the layout signal above, on which views may still create persistent
    // indexes.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before) {
        after.append(index(newRowOf[static_cast<std::size_t>(old.row())], old.column()));
    }
    changePersistentIndexList(before, after);
    LastRow_ = -1;
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

namespace {

// A text as Find compares it: case folded, with Turkish and Azerbaijani's
// dotted capital I and dotless small i taken as i, since simple case folding
// leaves both as they are, so that "izmir" finds "İZMİR" and "ırmak" finds
// "IRMAK" whatever the desktop's language.
QString FindKey(QString text)
{
    text.replace(QChar(0x0130), QLatin1Char('i')).replace(QChar(0x0131), QLatin1Char('i'));
    return text.toCaseFolded();
}

// Whether UTF-8 text holds a letter beyond ASCII that folds to an ASCII one:
// the long s, the Kelvin sign, and the dotted I and dotless i.
bool HasLetterFoldingToAscii(std::string_view text)
{
    for (const std::string_view letter : {"\xC5\xBF", "\xE2\x84\xAA", "\xC4\xB0", "\xC4\xB1"}) {
        if (text.find(letter) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

QModelIndex PairModel::FindNext(const QString& needle, int row, int side, bool backwards) const
{
    if (needle.isEmpty() || Cells_.empty()) return {};
    const long long cells = 2 * static_cast<long long>(Cells_.size());
    const long long start = row < 0 ? (backwards ? cells : -1) : 2LL * row + side;
    const QByteArray utf8 = needle.toUtf8();
    // An ASCII word is found by its bytes; only other words need the slower
    // comparison that folds case across scripts.
    const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::string lowered = needle.toLower().toStdString();
    const QString key = FindKey(needle);
    auto matches = [&](std::string_view text) {
        if (ascii) {
            const auto hit = std::search(
                text.begin(), text.end(), lowered.begin(), lowered.end(), [](char a, char b) {
                    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
                });
            if (hit != text.end()) return true;
            // Text without a letter that folds to an ASCII one cannot match
            // an ASCII word in any other way.
            if (!HasLetterFoldingToAscii(text)) return false;
        }
        return FindKey(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
            .contains(key);
    };
    for (long long step = 1; step <= cells; ++step) {
        long long at = backwards ? start - step : start + step;
        at = ((at % cells) + cells) % cells;
        const auto row = static_cast<int>(at / 2);
        const auto cellSide = SideOfColumn(static_cast<int>(at % 2));
        if (Present(row, cellSide) && matches(Text(row, cellSide))) {
            return index(static_cast<int>(at / 2), ColumnOf(cellSide));
        }
    }
    return {};
}

namespace {

// The collator of the user's language, or of all languages when none is set
// (the "C" locale), where a plain code point order would put every capital
// and every accented letter out of place.
std::unique_ptr<icu::Collator> WordCollator()
{
    const QString language = QLocale().name();
    const icu::Locale locale = language == QLatin1String("C")
                                   ? icu::Locale::getRoot()
                                   : icu::Locale(language.toLatin1().constData());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status)) {
        // ICU calls do nothing when handed a failed status, so it is cleared before the second
        // try.
        status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    // Case and accents decide only between otherwise equal words; numbers
    // sort by their value.
    collator->setStrength(icu::Collator::TERTIARY);
    collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    return collator;
}

// A present row's place in the sort: the first eight bytes of its sort key
// as one number, which decides most comparisons without reading a key, and
// the rest of the key. A key holds no zero byte but the one it ends with, so
// a shorter key padded with zeros compares as the key did.
struct SortEntry {
    std::uint64_t Head = 0;
    const char* Tail = nullptr;
    std::uint32_t TailLength = 0;
    std::uint32_t Row = 0;
};

// Equal keys keep their rows' order, so any sort of these is stable.
bool Before(const SortEntry& a, const SortEntry& b)
{
    if (a.Head != b.Head) return a.Head < b.Head;
    const int order = std::string_view(a.Tail, a.TailLength).compare(std::string_view(b.Tail, b.TailLength));
    if (order != 0) return order < 0;
    return a.Row < b.Row;
}

// The rows [first, end) of one side: the present ones as entries sorted by
// their keys, the missing ones in their order. The tails are kept in
// `keys`, which must stay where it is while the entries are used.
struct SortedSlice {
    std::vector<SortEntry> Entries;
    std::vector<int> Missing;
    ByteBuffer Keys;
};

// The word in UTF-16 for the collator, into `units`; ASCII, which most
// words are, is widened without a decoder.
int32_t Utf16Of(std::string_view text, std::vector<UChar>& units)
{
    if (units.size() < text.size() + 1) units.resize(text.size() + 1);
    std::size_t i = 0;
    for (; i < text.size() && static_cast<unsigned char>(text[i]) < 0x80; ++i)
        units[i] = static_cast<UChar>(text[i]);
    if (i == text.size()) return static_cast<int32_t>(i);
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    // A UTF-8 word never has more UTF-16 units than bytes.
    u_strFromUTF8(units.data(), static_cast<int32_t>(units.size()), &length, text.data(),
                  static_cast<int32_t>(text.size()), &status);
    return U_SUCCESS(status) ? length : 0;
}

void SortSlice(const PairModel& model, ListSide side, const icu::Collator& collator,
               std::size_t first, std::size_t end, SortedSlice& slice)
{
    const std::unique_ptr<icu::Collator> own(collator.clone());
    WordPool::Reader words = model.Words();
    slice.Entries.reserve(end - first);
    // The tails' places, made pointers once the buffer no longer grows.
    std::vector<std::uint32_t> places;
    places.reserve(end - first);
    std::vector<UChar> word;
    ByteBuffer& keys = slice.Keys;
    keys.resize(std::max<std::size_t>(4096, (end - first) * 24));
    std::size_t used = 0;
    for (std::size_t i = first; i < end; ++i) {
        const int row = static_cast<int>(i);
        const WordId id = model.Cell(row, side);
        if (id == NoWord) {
            slice.Missing.push_back(row);
            continue;
        }
        const int32_t units = Utf16Of(words.Text(id), word);
        // Written straight behind the last key, with room for most words.
        if (keys.size() - used < 1024) keys.resize(keys.size() * 2);
        auto* at = reinterpret_cast<uint8_t*>(keys.data() + used);
        const auto room = static_cast<int32_t>(keys.size() - used);
        int32_t length = own->getSortKey(word.data(), units, at, room);
        if (length > room) {
            keys.resize(used + static_cast<std::size_t>(length));
            at = reinterpret_cast<uint8_t*>(keys.data() + used);
            length = own->getSortKey(word.data(), units, at, length);
        }
        const auto size = static_cast<std::size_t>(length);
        SortEntry entry;
        for (std::size_t b = 0; b < 8; ++b)
            entry.Head = entry.Head << 8 | (b < size ? at[b] : 0);
        // Only the tail is kept: it moves down over the head.
        const std::size_t tail = size > 8 ? size - 8 : 0;
        if (tail > 0) std::memmove(at, at + 8, tail);
        entry.TailLength = static_cast<std::uint32_t>(tail);
        entry.Row = static_cast<std::uint32_t>(row);
        places.push_back(static_cast<std::uint32_t>(used));
        used += tail;
        slice.Entries.push_back(entry);
    }
    for (std::size_t i = 0; i < slice.Entries.size(); ++i)
        slice.Entries[i].Tail = keys.data() + places[i];
    std::sort(slice.Entries.begin(), slice.Entries.end(), Before);
}

}  // namespace

std::vector<int> SortOrder(const PairModel& model, ListSide side)
{
    const auto count = static_cast<std::size_t>(model.Count());
    // The sort keys are the slow part, so they are made on several threads,
    // each sorting its slice, and the slices merged in pairs.
    constexpr std::size_t RowsPerThread = 20000;
    const std::size_t parts =
        std::clamp<std::size_t>(count / RowsPerThread, 1, std::min<std::size_t>(UsableCpus(), 16));
    const std::unique_ptr<icu::Collator> collator = WordCollator();
    std::vector<SortedSlice> slices(parts);
    RunParts(parts, [&](std::size_t part) {
        SortSlice(model, side, *collator, count * part / parts, count * (part + 1) / parts,
                  slices[part]);
    });
    std::vector<std::vector<SortEntry>> runs;
    runs.reserve(parts);
    for (SortedSlice& slice : slices) runs.push_back(std::move(slice.Entries));
    while (runs.size() > 1) {
        std::vector<std::vector<SortEntry>> merged(runs.size() / 2);
        RunParts(merged.size(), [&](std::size_t i) {
            const std::vector<SortEntry>& left = runs[2 * i];
            const std::vector<SortEntry>& right = runs[2 * i + 1];
            merged[i].resize(left.size() + right.size());
            std::merge(left.begin(), left.end(), right.begin(), right.end(), merged[i].begin(), Before);
            std::vector<SortEntry>().swap(runs[2 * i]);
            std::vector<SortEntry>().swap(runs[2 * i + 1]);
        });
        if (runs.size() % 2 != 0) merged.push_back(std::move(runs.back()));
        runs = std::move(merged);
    }
    std::vector<int> order;
    order.reserve(count);
    for (const SortEntry& entry : runs.front()) order.push_back(static_cast<int>(entry.Row));
    // Rows missing this side go last, in their order.
    for (const SortedSlice& slice : slices) order.insert(order.end(), slice.Missing.begin(), slice.Missing.end());
    return order;
}

}  // namespace vocora::words
