#include "pair_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLocale>
#include <QUndoStack>

#include <unicode/coll.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string_view>
#include <system_error>
#include <thread>

#include "line_chunks.h"
#include "pair_commands.h"
#include "shown_text.h"
#include "word_file.h"

namespace vocora::words {

namespace {

const std::string& Text(const WordPair& pair, ListSide side)
{
    return side == ListSide::A ? pair.A : pair.B;
}

bool Present(const WordPair& pair, ListSide side)
{
    return side == ListSide::A ? pair.HasA : pair.HasB;
}

bool Unpaired(const WordPair& pair)
{
    return pair.HasA != pair.HasB;
}

}  // namespace

std::vector<WordPair> PairRows(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    const std::size_t count = std::max(a.size(), b.size());
    std::vector<WordPair> pairs(count);
    for (std::size_t i = 0; i < count; ++i) {
        WordPair& pair = pairs[i];
        pair.HasA = i < a.size();
        pair.HasB = i < b.size();
        if (pair.HasA) pair.A = a[i];
        if (pair.HasB) pair.B = b[i];
    }
    return pairs;
}

PairModel::PairModel(QUndoStack& undo, QObject* parent) : QAbstractTableModel(parent), Undo_(undo)
{
    Headers_[0] = tr("List A");
    Headers_[1] = tr("List B");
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
    const WordPair& pair = Pair(index.row());
    const auto side = SideOfColumn(index.column());
    const bool present = Present(pair, side);
    switch (role) {
        case Qt::DisplayRole:
            // A cell shows at most a screenful; editing gets the whole word.
            return present ? ShownText(Text(pair, side)) : tr("(no word)");
        case Qt::EditRole:
            return QString::fromStdString(Text(pair, side));
        case Qt::ForegroundRole:
            if (!present) return QBrush(QColor(0x8a, 0x5a, 0x00));
            break;
        case Qt::BackgroundRole:
            if (Unpaired(pair)) return QBrush(QColor(0xff, 0xf0, 0xc8));
            break;
        case Qt::FontRole:
            if (!present) {
                QFont font;
                font.setItalic(true);
                return font;
            }
            break;
        case Qt::ToolTipRole:
            if (Unpaired(pair)) {
                return pair.HasA ? tr("This word has no partner in list B.")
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
    const WordPair& pair = Pair(index.row());
    if (Present(pair, side) && Text(pair, side) == text) return false;
    // Moving through a missing cell with Tab leaves it missing.
    if (!Present(pair, side) && text.empty()) return false;
    Undo_.push(new EditCellCommand(*this, index.row(), side, std::move(text)));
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
        return Unpaired(Pair(section)) ? QStringLiteral("! %1").arg(section + 1)
                                       : QString::number(section + 1);
    }
    if (role == Qt::ForegroundRole && Unpaired(Pair(section))) {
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

std::vector<std::string> PairModel::SideRows(ListSide side) const
{
    std::vector<std::string> rows;
    rows.reserve(Pairs_.size());
    for (const WordPair& pair : Pairs_) {
        if (Present(pair, side)) rows.push_back(Text(pair, side));
    }
    return rows;
}

bool PairModel::SideIs(ListSide side, const std::vector<std::string>& rows) const
{
    std::size_t next = 0;
    for (const WordPair& pair : Pairs_) {
        if (!Present(pair, side)) continue;
        if (next == rows.size() || Text(pair, side) != rows[next]) return false;
        ++next;
    }
    return next == rows.size();
}

int PairModel::SideCount(ListSide side) const
{
    return static_cast<int>(
        std::count_if(Pairs_.begin(), Pairs_.end(),
                      [side](const WordPair& pair) { return Present(pair, side); }));
}

int PairModel::UnpairedCount() const
{
    return static_cast<int>(std::count_if(Pairs_.begin(), Pairs_.end(), Unpaired));
}

void PairModel::ResetPairs(std::vector<WordPair> pairs)
{
    beginResetModel();
    Pairs_ = std::move(pairs);
    LastRow_ = -1;
    endResetModel();
    emit PairingChanged();
}

void PairModel::SetCell(int row, ListSide side, const std::string& text, bool present)
{
    WordPair& pair = Pairs_[static_cast<std::size_t>(row)];
    const bool wasUnpaired = Unpaired(pair);
    (side == ListSide::A ? pair.A : pair.B) = text;
    (side == ListSide::A ? pair.HasA : pair.HasB) = present;
    LastRow_ = row;
    LastColumn_ = ColumnOf(side);
    emit dataChanged(index(row, 0), index(row, 1));
    if (wasUnpaired != Unpaired(pair)) {
        emit headerDataChanged(Qt::Vertical, row, row);
        emit PairingChanged();
    }
}

void PairModel::InsertPairs(int row, const std::vector<WordPair>& pairs)
{
    if (pairs.empty()) return;
    beginInsertRows(QModelIndex(), row, row + static_cast<int>(pairs.size()) - 1);
    Pairs_.insert(Pairs_.begin() + row, pairs.begin(), pairs.end());
    endInsertRows();
    LastRow_ = row;
    LastColumn_ = 0;
    emit PairingChanged();
}

std::vector<WordPair> PairModel::TakePairs(int row, int count)
{
    if (count <= 0) return {};
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    const auto first = Pairs_.begin() + row;
    std::vector<WordPair> taken(std::make_move_iterator(first),
                                std::make_move_iterator(first + count));
    Pairs_.erase(first, first + count);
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
    const auto begin = Pairs_.begin();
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

namespace {

struct Cell {
    std::string Text;
    bool Present = false;
};

std::vector<Cell> TakeCells(std::vector<WordPair>& pairs, std::size_t from, ListSide side)
{
    std::vector<Cell> cells;
    cells.reserve(pairs.size() - from);
    for (std::size_t i = from; i < pairs.size(); ++i) {
        WordPair& pair = pairs[i];
        cells.push_back({std::move(side == ListSide::A ? pair.A : pair.B), Present(pair, side)});
    }
    return cells;
}

void PutCell(WordPair& pair, ListSide side, Cell cell)
{
    (side == ListSide::A ? pair.A : pair.B) = std::move(cell.Text);
    (side == ListSide::A ? pair.HasA : pair.HasB) = cell.Present;
}

}  // namespace

WordPair PairModel::ShiftSideUp(int row, ListSide side)
{
    const auto from = static_cast<std::size_t>(row);
    std::vector<Cell> cells = TakeCells(Pairs_, from, side);
    WordPair taken{{}, {}, false, false};
    PutCell(taken, side, std::move(cells.front()));
    for (std::size_t i = 1; i < cells.size(); ++i)
        PutCell(Pairs_[from + i - 1], side, std::move(cells[i]));
    PutCell(Pairs_.back(), side, Cell{});
    emit dataChanged(index(row, 0), index(Count() - 1, 1));
    emit headerDataChanged(Qt::Vertical, row, Count() - 1);
    if (!Pairs_.back().HasA && !Pairs_.back().HasB) {
        beginRemoveRows(QModelIndex(), Count() - 1, Count() - 1);
        Pairs_.pop_back();
        endRemoveRows();
    }
    LastRow_ = std::min(row, Count() - 1);
    LastColumn_ = ColumnOf(side);
    emit PairingChanged();
    return taken;
}

void PairModel::ShiftSideDown(int row, ListSide side)
{
    const auto from = static_cast<std::size_t>(row);
    std::vector<Cell> cells = TakeCells(Pairs_, from, side);
    cells.insert(cells.begin(), Cell{{}, true});
    Cell pushed = std::move(cells.back());
    cells.pop_back();
    for (std::size_t i = 0; i < cells.size(); ++i)
        PutCell(Pairs_[from + i], side, std::move(cells[i]));
    emit dataChanged(index(row, 0), index(Count() - 1, 1));
    emit headerDataChanged(Qt::Vertical, row, Count() - 1);
    // The last word needs a row of its own below the others.
    if (pushed.Present) {
        WordPair last{{}, {}, false, false};
        PutCell(last, side, std::move(pushed));
        beginInsertRows(QModelIndex(), Count(), Count());
        Pairs_.push_back(std::move(last));
        endInsertRows();
    }
    LastRow_ = row;
    LastColumn_ = ColumnOf(side);
    emit PairingChanged();
}

void PairModel::Permute(const std::vector<int>& order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<WordPair> pairs;
    pairs.reserve(Pairs_.size());
    std::vector<int> newRowOf(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        pairs.push_back(std::move(Pairs_[static_cast<std::size_t>(order[i])]));
        newRowOf[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    }
    Pairs_ = std::move(pairs);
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

QModelIndex PairModel::FindNext(const QString& needle, int row, int side, bool backwards) const
{
    if (needle.isEmpty() || Pairs_.empty()) return {};
    const long long cells = 2 * static_cast<long long>(Pairs_.size());
    const long long start = row < 0 ? (backwards ? cells : -1) : 2LL * row + side;
    const QByteArray utf8 = needle.toUtf8();
    // An ASCII word is found by its bytes; only other words need the slower
    // comparison that folds case across scripts.
    const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::string lowered = needle.toLower().toStdString();
    auto matches = [&](const std::string& text) {
        if (ascii) {
            const auto hit = std::search(
                text.begin(), text.end(), lowered.begin(), lowered.end(), [](char a, char b) {
                    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
                });
            if (hit != text.end()) return true;
            // Only the long s and the Kelvin sign fold to ASCII letters; text
            // without them cannot match an ASCII word in any other way.
            if (text.find("\xC5\xBF") == std::string::npos &&
                text.find("\xE2\x84\xAA") == std::string::npos) {
                return false;
            }
        }
        return QString::fromStdString(text).contains(needle, Qt::CaseInsensitive);
    };
    for (long long step = 1; step <= cells; ++step) {
        long long at = backwards ? start - step : start + step;
        at = ((at % cells) + cells) % cells;
        const WordPair& pair = Pairs_[static_cast<std::size_t>(at / 2)];
        const auto cellSide = SideOfColumn(at % 2);
        if (Present(pair, cellSide) && matches(Text(pair, cellSide))) {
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
    std::vector<std::jthread> workers;
    for (std::size_t i = 1; i < parts; ++i) {
        const std::size_t first = count * i / parts, end = count * (i + 1) / parts;
        try {
            workers.emplace_back([&part, i, first, end] { part(i, first, end); });
        } catch (const std::system_error&) {
            part(i, first, end);
        }
    }
    part(0, 0, count / parts);
}

}  // namespace

std::vector<int> SortOrder(const std::vector<WordPair>& pairs, ListSide side)
{
    const std::unique_ptr<icu::Collator> collator = WordCollator();
    const std::size_t count = pairs.size();
    // The sort keys are the slow part: they are made on several threads, each
    // with its own copy of the collator, into one buffer per thread.
    constexpr std::size_t RowsPerThread = 20000;
    const std::size_t parts =
        std::clamp<std::size_t>(count / RowsPerThread, 1, std::min<std::size_t>(UsableCpus(), 16));
    std::vector<std::string> buffers(parts);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> places(count);
    InSlices(count, parts, [&](std::size_t part, std::size_t first, std::size_t end) {
        const std::unique_ptr<icu::Collator> own(collator->clone());
        std::string& buffer = buffers[part];
        std::vector<uint8_t> key(256);
        for (std::size_t i = first; i < end; ++i) {
            places[i] = {static_cast<std::uint32_t>(buffer.size()), 0};
            if (!Present(pairs[i], side)) continue;
            const std::string& text = Text(pairs[i], side);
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
    std::vector<std::string_view> keys(count);
    for (std::size_t part = 0; part < parts; ++part) {
        for (std::size_t i = count * part / parts; i < count * (part + 1) / parts; ++i)
            keys[i] = std::string_view(buffers[part]).substr(places[i].first, places[i].second);
    }
    const auto before = [&](int a, int b) {
        const bool presentA = Present(pairs[static_cast<std::size_t>(a)], side);
        const bool presentB = Present(pairs[static_cast<std::size_t>(b)], side);
        if (presentA != presentB) return presentA;
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    };
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // Each slice sorted on its own thread, then neighbours merged; merging
    // neighbours keeps ties in their order, as one stable sort would.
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
    return order;
}

}  // namespace vocora::words
