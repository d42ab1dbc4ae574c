#include "pair_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLocale>

#include <unicode/coll.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string_view>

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
    const bool present = Present(row, side);
    switch (role) {
        case Qt::DisplayRole:
            // A cell shows at most a screenful; editing gets the whole word.
            return present ? ShownText(Text(row, side)) : tr("(no word)");
        case Qt::EditRole: {
            const std::string_view text = Text(row, side);
            return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        }
        case Qt::ForegroundRole:
            if (!present) return QBrush(QColor(0x8a, 0x5a, 0x00));
            break;
        case Qt::BackgroundRole:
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
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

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
    return (cells.A == NoWord) != (cells.B == NoWord);
}

WordPair PairModel::Pair(int row) const
{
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
        const auto a = first + static_cast<WordId>(2 * i);
        cells[i] = {a, a + 1};
    }
    return cells;
}

std::vector<std::string_view> PairModel::SideRows(ListSide side) const
{
    std::vector<std::string_view> rows;
    rows.reserve(Cells_.size());
    for (int row = 0; row < Count(); ++row) {
        if (Present(row, side)) rows.push_back(Text(row, side));
    }
    return rows;
}

bool PairModel::SideIs(ListSide side, const RowStore& rows) const
{
    int next = 0;
    for (int row = 0; row < Count(); ++row) {
        if (!Present(row, side)) continue;
        if (next == rows.Count() || Text(row, side) != rows.Text(next)) return false;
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

void PairModel::OpenRows(std::shared_ptr<const RowStore> a, std::shared_ptr<const RowStore> b)
{
    const int countA = a ? a->Count() : 0, countB = b ? b->Count() : 0;
    std::vector<PairCells> cells(static_cast<std::size_t>(std::max(countA, countB)));
    beginResetModel();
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
    OpenRows(nullptr, nullptr);
    ResetCells(AddPairs(pairs));
}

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
    const bool wasUnpaired = Unpaired(row);
    PairCells& cells = Cells_[static_cast<std::size_t>(row)];
    (side == ListSide::A ? cells.A : cells.B) = word;
    LastRow_ = row;
    LastColumn_ = ColumnOf(side);
    emit dataChanged(index(row, 0), index(row, 1));
    if (wasUnpaired != Unpaired(row)) {
        emit headerDataChanged(Qt::Vertical, row, row);
        emit PairingChanged();
    }
}

void PairModel::InsertPairs(int row, const std::vector<PairCells>& pairs)
{
    if (pairs.empty()) return;
    beginInsertRows(QModelIndex(), row, row + static_cast<int>(pairs.size()) - 1);
    Cells_.insert(Cells_.begin() + row, pairs.begin(), pairs.end());
    endInsertRows();
    LastRow_ = row;
    LastColumn_ = 0;
    emit PairingChanged();
}

std::vector<PairCells> PairModel::TakePairs(int row, int count)
{
    if (count <= 0) return {};
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    const auto first = Cells_.begin() + row;
    std::vector<PairCells> taken(first, first + count);
    Cells_.erase(first, first + count);
    endRemoveRows();
    LastRow_ = std::min(row, Count() - 1);
    LastColumn_ = 0;
    emit PairingChanged();
    return taken;
}

void PairModel::MoveBlock(int first, int count, int delta)
{
    if (delta == 0 || count <= 0) return;
    const int destination = delta < 0 ? first + delta : first + count + delta;
    beginMoveRows(QModelIndex(), first, first + count - 1, QModelIndex(), destination);
    const auto begin = Cells_.begin();
    if (delta < 0) {
        std::rotate(begin + first + delta, begin + first, begin + first + count);
    } else {
        std::rotate(begin + first, begin + first + count, begin + first + count + delta);
    }
    endMoveRows();
    LastRow_ = first + delta;
    LastColumn_ = 0;
    emit headerDataChanged(Qt::Vertical, std::min(first, first + delta),
                           std::max(first + count, first + count + delta) - 1);
}

WordId PairModel::ShiftSideUp(int row, ListSide side, bool dropEmptyLast)
{
    const WordId taken = Cell(row, side);
    WordId PairCells::*const member = side == ListSide::A ? &PairCells::A : &PairCells::B;
    for (std::size_t i = static_cast<std::size_t>(row); i + 1 < Cells_.size(); ++i)
        Cells_[i].*member = Cells_[i + 1].*member;
    Cells_.back().*member = NoWord;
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

void PairModel::Permute(const std::vector<int>& order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<PairCells> cells;
    cells.reserve(Cells_.size());
    std::vector<int> newRowOf(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        cells.push_back(Cells_[static_cast<std::size_t>(order[i])]);
        newRowOf[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    }
    Cells_ = std::move(cells);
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
        status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    // Case and accents decide only between otherwise equal words; numbers
    // sort by their value.
    collator->setStrength(icu::Collator::TERTIARY);
    collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    return collator;
}

// Runs part(first, end) on `parts` consecutive slices of [0, count), each on
// a thread of its own but the first.
template <typename Part>
void InSlices(std::size_t count, std::size_t parts, const Part& part)
{
    RunParts(parts, [&](std::size_t i) { part(i, count * i / parts, count * (i + 1) / parts); });
}

// The sort keys of one side's words, made on `parts` threads, each with its
// own copy of the collator, into one buffer per thread; a missing cell gets
// an empty key. The keys view the buffers, so these stay where they were made.
class SortKeys {
public:
    SortKeys(const PairModel& model, ListSide side, std::size_t parts);
    SortKeys(const SortKeys&) = delete;
    SortKeys& operator=(const SortKeys&) = delete;

    std::string_view operator[](int row) const { return Keys_[static_cast<std::size_t>(row)]; }

private:
    std::vector<std::string> Buffers_;
    std::vector<std::string_view> Keys_;
};

SortKeys::SortKeys(const PairModel& model, ListSide side, std::size_t parts)
    : Buffers_(parts), Keys_(static_cast<std::size_t>(model.Count()))
{
    const std::unique_ptr<icu::Collator> collator = WordCollator();
    const std::size_t count = Keys_.size();
    std::vector<std::pair<std::uint32_t, std::uint32_t>> places(count);
    InSlices(count, parts, [&](std::size_t part, std::size_t first, std::size_t end) {
        const std::unique_ptr<icu::Collator> own(collator->clone());
        std::string& buffer = Buffers_[part];
        std::vector<uint8_t> key(256);
        for (std::size_t i = first; i < end; ++i) {
            places[i] = {static_cast<std::uint32_t>(buffer.size()), 0};
            const int row = static_cast<int>(i);
            if (!model.Present(row, side)) continue;
            const std::string_view text = model.Text(row, side);
            const icu::UnicodeString word = icu::UnicodeString::fromUTF8(
                icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
            int32_t length = own->getSortKey(word, key.data(), static_cast<int32_t>(key.size()));
            if (length > static_cast<int32_t>(key.size())) {
                key.resize(static_cast<std::size_t>(length));
                length = own->getSortKey(word, key.data(), length);
            }
            buffer.append(reinterpret_cast<const char*>(key.data()),
                          static_cast<std::size_t>(length));
            places[i].second = static_cast<std::uint32_t>(length);
        }
    });
    // Only now that no buffer grows any more can a key view its bytes.
    for (std::size_t part = 0; part < parts; ++part) {
        const std::string_view buffer = Buffers_[part];
        for (std::size_t i = count * part / parts; i < count * (part + 1) / parts; ++i)
            Keys_[i] = buffer.substr(places[i].first, places[i].second);
    }
}

// Sorts `order` by `before`: each of `parts` slices on its own thread, then
// neighbours merged, which keeps ties in their order as one stable sort would.
template <typename Before>
void SortInSlices(std::vector<int>& order, std::size_t parts, const Before& before)
{
    const std::size_t count = order.size();
    InSlices(count, parts, [&](std::size_t, std::size_t first, std::size_t end) {
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(first),
                         order.begin() + static_cast<std::ptrdiff_t>(end), before);
    });
    std::vector<std::size_t> bounds;
    for (std::size_t part = 0; part <= parts; ++part) bounds.push_back(count * part / parts);
    while (bounds.size() > 2) {
        const std::size_t merges = (bounds.size() - 1) / 2;
        InSlices(merges, merges, [&](std::size_t merge, std::size_t, std::size_t) {
            const auto at = [&](std::size_t bound) {
                return order.begin() + static_cast<std::ptrdiff_t>(bounds[bound]);
            };
            std::inplace_merge(at(2 * merge), at(2 * merge + 1), at(2 * merge + 2), before);
        });
        std::vector<std::size_t> merged;
        for (std::size_t i = 0; i < bounds.size(); i += 2) merged.push_back(bounds[i]);
        if (merged.back() != bounds.back()) merged.push_back(bounds.back());
        bounds = std::move(merged);
    }
}

}  // namespace

std::vector<int> SortOrder(const PairModel& model, ListSide side)
{
    const auto count = static_cast<std::size_t>(model.Count());
    // The sort keys are the slow part, so they are made on several threads.
    constexpr std::size_t RowsPerThread = 20000;
    const std::size_t parts =
        std::clamp<std::size_t>(count / RowsPerThread, 1, std::min<std::size_t>(UsableCpus(), 16));
    const SortKeys keys(model, side, parts);
    const auto before = [&](int a, int b) {
        const bool presentA = model.Present(a, side);
        const bool presentB = model.Present(b, side);
        if (presentA != presentB) return presentA;
        return keys[a] < keys[b];
    };
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    SortInSlices(order, parts, before);
    return order;
}

}  // namespace vocora::words
