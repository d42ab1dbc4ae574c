/*
 * Keeps text rows as one run of bytes plus an index of their lengths. FromLines builds the index
 * in two passes over the text's chunks, one to count rows and one to write lengths and marks; the
 * Append functions extend it through AddRow. To read a row, Start adds lengths to the nearest
 * mark, Length gives the size and Cut trims the line end. Bytes_, Lengths_, Marks_, Long_ and
 * LastRowOpen_ describe the same rows, so a change to one has to bring the others along.
 */
#include "row_store.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

#include "line_chunks.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace vocora {

void RowStore::IndexChunk(std::string_view chunk, std::size_t base, std::size_t row,
                          std::uint8_t* lengths, std::uint32_t* marks, LongRows& longRows)
{
    std::size_t rowStart = 0;
    // A row ends just after its LF; its CRs are dropped when it is read.
    const auto add = [&](std::size_t rowEnd) {
        const std::size_t length = rowEnd - rowStart;
        if (row % RowsPerMark == 0) marks[row / RowsPerMark] = static_cast<std::uint32_t>(base + rowStart);
        // The length takes in the LF: "ab\ncd" gives 3 and, for the open last row, 2. A byte holds
        // at most 254 itself, as 255 is the marker.
        if (length < LongRow) {
            lengths[row] = static_cast<std::uint8_t>(length);
        } else {
            lengths[row] = LongRow;
            longRows.emplace_back(row, length);
        }
        ++row;
        rowStart = rowEnd;
    };
    std::size_t read = 0;
#if defined(__SSE2__) || defined(_M_X64)
    // Sixteen bytes at a time, every line end in them taken from a bit
    // mask: short rows cost no call each.
    const __m128i newline = _mm_set1_epi8('\n');
    for (; chunk.size() - read >= 16; read += 16) {
        auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk.data() + read)), newline)));
        for (; ends != 0; ends &= ends - 1)
            add(read + static_cast<std::size_t>(std::countr_zero(ends)) + 1);
    }
#endif
    // Takes the bytes the blocks left over, or the whole chunk without SSE2. A row may have begun
    // in an earlier block, which is why rowStart is kept apart from read.
    while (read < chunk.size()) {
        const auto* found = static_cast<const char*>(
            std::memchr(chunk.data() + read, '\n', chunk.size() - read));
        if (!found) break;
        read = static_cast<std::size_t>(found - chunk.data()) + 1;
        add(read);
    }
    if (rowStart < chunk.size()) add(chunk.size());
}

RowStore RowStore::FromLines(ByteBuffer text)
{
    RowStore rows;
    rows.CheckRoom(text.size());
    const std::string_view all(text.data(), text.size());
    const std::vector<std::string_view> chunks = LineChunks(all);
    // Counted first, so that every chunk writes its rows' places straight
    // into the final index: nothing grows, nothing is merged.
    std::vector<std::size_t> firstRow(chunks.size() + 1, 0);
    // The count has to match the rows IndexChunk will add, since that writes through bare pointers
    // without a bounds check.
    ScanChunks(chunks, [&](std::size_t index, std::string_view chunk) {
        firstRow[index + 1] = CountNewlines(chunk) + (!chunk.empty() && chunk.back() != '\n');
    });
    // Counts become first rows: chunks of 3 and 5 rows turn {0, 3, 5} into {0, 3, 8}, and the last
    // entry is the total.
    for (std::size_t i = 0; i < chunks.size(); ++i) firstRow[i + 1] += firstRow[i];
    const std::size_t count = firstRow.back();
    rows.Lengths_.resize(count);
    rows.Marks_.resize((count + RowsPerMark - 1) / RowsPerMark);
    std::vector<LongRows> longRows(chunks.size());
    // Plain pointers: a byte written through the vector could be any object
    // to the compiler, which would then read the vector again for every row.
    std::uint8_t* const lengths = rows.Lengths_.data();
    std::uint32_t* const marks = rows.Marks_.data();
    ScanChunks(chunks, [&all, &firstRow, &longRows, lengths, marks](std::size_t index,
                                                                    std::string_view chunk) {
        IndexChunk(chunk, static_cast<std::size_t>(chunk.data() - all.data()), firstRow[index],
                   lengths, marks, longRows[index]);
    });
    // Joined in chunk order, the lists stay sorted by row, as the searches in Long_ need.
    for (const LongRows& some : longRows) rows.Long_.insert(rows.Long_.end(), some.begin(), some.end());
    rows.LastRowOpen_ = !all.empty() && all.back() != '\n';
    rows.Bytes_ = std::move(text);
    return rows;
}

RowStore RowStore::FromLines(std::string_view text)
{
    ByteBuffer bytes;
    bytes.resize(text.size());
    if (!text.empty()) std::memcpy(bytes.data(), text.data(), text.size());
    return FromLines(std::move(bytes));
}

void RowStore::CheckRoom(std::size_t more) const
{
    if (more > std::numeric_limits<std::uint32_t>::max() - Bytes_.size())
        throw std::length_error("rows beyond 4 GiB of text");
}

namespace {

// The first entry of a row list at or after `row`.
template <typename List>
auto FirstAtOrAfter(List& list, std::size_t row)
{
    return std::lower_bound(list.begin(), list.end(), row,
                            [](const auto& entry, std::size_t value) { return entry.first < value; });
}

}  // namespace

// Finds a row from its block: row 18 starts at Marks_[1] plus the lengths of rows 16 and 17. The
// row must exist; the callers check that first.
std::size_t RowStore::Start(std::size_t row) const
{
    const std::size_t first = row / RowsPerMark * RowsPerMark;
    std::size_t start = Marks_[row / RowsPerMark];
#if defined(__SSE2__) || defined(_M_X64)
    static_assert(RowsPerMark == 16);
    // The vector load reads sixteen lengths, so a last block with fewer rows takes the loop below.
    if (first + RowsPerMark <= Lengths_.size()) {
        // The block's lengths before the row, added up in one go.
        alignas(16) static constexpr std::int8_t places[16] = {0, 1, 2,  3,  4,  5,  6,  7,
                                                               8, 9, 10, 11, 12, 13, 14, 15};
        // Selects the places before the row's own: for row 18, places 0 and 1 keep their lengths
        // and the rest become zero.
        const __m128i before = _mm_cmplt_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(places)),
                                              _mm_set1_epi8(static_cast<char>(row - first)));
        const __m128i sums = _mm_sad_epu8(
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(Lengths_.data() + first)), before),
            _mm_setzero_si128());
        start += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                 static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
    } else
#endif
    {
        for (std::size_t i = first; i < row; ++i) start += Lengths_[i];
    }
    // Long rows have counted as 255 so far. A 300-byte row in front adds the missing 45.
    if (!Long_.empty()) {
        for (auto entry = FirstAtOrAfter(Long_, first); entry != Long_.end() && entry->first < row; ++entry)
            start += entry->second - LongRow;
    }
    return start;
}

std::size_t RowStore::Length(std::size_t row) const
{
    // 255 is never a length by itself: a row of exactly 255 bytes has its entry in Long_ too, so
    // the search finds it.
    if (Lengths_[row] != LongRow) return Lengths_[row];
    return FirstAtOrAfter(Long_, row)->second;
}

std::string_view RowStore::Cut(std::size_t row, std::size_t start, std::size_t length) const
{
    std::size_t end = start + length;
    bool lineEnd = true;
    // Drops the separator, which an open last row lacks. "ab\r\n" gives "ab", while an appended
    // "ab\r" with its NUL keeps the CR as part of the text.
    if (!LastRowOpen_ || row + 1 < Lengths_.size()) lineEnd = Bytes_[--end] == '\n';
    if (lineEnd)
        while (end > start && Bytes_[end - 1] == '\r') --end;
    return std::string_view(Bytes_.data() + start, end - start);
}

std::string_view RowStore::Text(int row) const
{
    if (row < 0 || row >= Count()) return {};
    const auto index = static_cast<std::size_t>(row);
    return Cut(index, Start(index), Length(index));
}

std::string_view RowStore::Reader::Text(int row)
{
    if (row < 0 || row >= Rows_->Count()) return {};
    const auto index = static_cast<std::size_t>(row);
    // Start_ is where row Next_ begins; any other row is looked up afresh. A new Reader expects
    // row 0 at byte 0, and a row out of range leaves the place as it was.
    if (index != Next_) Start_ = Rows_->Start(index);
    const std::size_t length = Rows_->Length(index);
    const std::string_view text = Rows_->Cut(index, Start_, length);
    Start_ += length;
    Next_ = index + 1;
    return text;
}

void RowStore::AddRow(std::size_t start, std::size_t length)
{
    const std::size_t row = Lengths_.size();
    if (row % RowsPerMark == 0) Marks_.push_back(static_cast<std::uint32_t>(start));
    if (length < LongRow) {
        Lengths_.push_back(static_cast<std::uint8_t>(length));
    } else {
        Lengths_.push_back(LongRow);
        Long_.emplace_back(row, length);
    }
}

void RowStore::CloseLastRow()
{
    if (LastRowOpen_ && !Lengths_.empty()) {
        // An LF, not a NUL, so that an open "ab\r" still reads as "ab" once closed.
        Bytes_.push_back('\n');
        const std::size_t last = Lengths_.size() - 1;
        // The added byte counts in the row's length. A long last row owns the last entry of Long_;
        // one growing from 254 to 255 becomes long and needs an entry.
        if (Lengths_[last] == LongRow)
            ++Long_.back().second;
        else if (++Lengths_[last] == LongRow)
            Long_.emplace_back(last, LongRow);
    }
    LastRowOpen_ = false;
}

void RowStore::MarkFrom(std::size_t row)
{
    // The block of `row` starts at or before it and keeps its mark. Each later mark is the one
    // before plus sixteen lengths, so they are set in ascending order.
    for (std::size_t block = row / RowsPerMark + 1; block < Marks_.size(); ++block) {
        std::size_t start = Marks_[block - 1];
        for (std::size_t i = (block - 1) * RowsPerMark; i < block * RowsPerMark; ++i) start += Length(i);
        Marks_[block] = static_cast<std::uint32_t>(start);
    }
}

void RowStore::Append(std::string_view text)
{
    // One byte for the NUL and one for the LF that CloseLastRow may add.
    CheckRoom(text.size() + 2);
    CloseLastRow();
    const std::size_t start = Bytes_.size();
    Bytes_.insert(Bytes_.end(), text.begin(), text.end());
    Bytes_.push_back('\0');
    AddRow(start, text.size() + 1);
}

void RowStore::Append(const RowStore& rows)
{
    if (rows.Empty()) return;
    CheckRoom(rows.Bytes_.size() + 1);
    CloseLastRow();
    std::size_t start = Bytes_.size();
    Lengths_.reserve(Lengths_.size() + rows.Lengths_.size());
    // The marks cannot be copied: row 0 of `rows` may land in the middle of a block here, so each
    // row is indexed anew.
    for (std::size_t row = 0; row < rows.Lengths_.size(); ++row) {
        const std::size_t length = rows.Length(row);
        AddRow(start, length);
        start += length;
    }
    Bytes_.insert(Bytes_.end(), rows.Bytes_.begin(), rows.Bytes_.end());
    LastRowOpen_ = rows.LastRowOpen_;
}

void RowStore::Append(RowStore&& rows)
{
    if (Empty()) {
        *this = std::move(rows);
        return;
    }
    Append(static_cast<const RowStore&>(rows));
}

void RowStore::Reserve(std::size_t bytes, std::size_t rows)
{
    // Each row brings its separator.
    Bytes_.reserve(Bytes_.size() + bytes + rows + 1);
    Lengths_.reserve(Lengths_.size() + rows);
    Marks_.reserve(Marks_.size() + rows / RowsPerMark + 1);
}

void RowStore::Remove(int row)
{
    if (row < 0 || row >= Count()) return;
    const auto index = static_cast<std::size_t>(row);
    const std::size_t start = Start(index);
    const std::size_t length = Length(index);
    const std::size_t after = Bytes_.size() - start - length;
    if (after != 0) std::memmove(Bytes_.data() + start, Bytes_.data() + start + length, after);
    Bytes_.resize(Bytes_.size() - length);
    Lengths_.erase(Lengths_.begin() + static_cast<std::ptrdiff_t>(index));
    // Drops the removed row's own entry, then lowers the row numbers behind it by one to match the
    // shifted lengths.
    auto entry = FirstAtOrAfter(Long_, index);
    if (entry != Long_.end() && entry->first == index) entry = Long_.erase(entry);
    for (; entry != Long_.end(); ++entry) --entry->first;
    Marks_.resize((Lengths_.size() + RowsPerMark - 1) / RowsPerMark);
    // The row now in the removed one's place starts where it did.
    MarkFrom(index);
    // The row before a removed open last row has its separator.
    if (index == Lengths_.size()) LastRowOpen_ = false;
}

void RowStore::Truncate(int count)
{
    if (count < 0 || count >= Count()) return;
    const auto kept = static_cast<std::size_t>(count);
    // Has to be worked out before the index shrinks. With no row kept there is no row before the
    // cut to ask.
    const std::size_t bytes = kept == 0 ? 0 : Start(kept - 1) + Length(kept - 1);
    Lengths_.resize(kept);
    Marks_.resize((kept + RowsPerMark - 1) / RowsPerMark);
    Long_.erase(FirstAtOrAfter(Long_, kept), Long_.end());
    Bytes_.resize(bytes);
    // At least one row went, and only the last could lack its separator.
    LastRowOpen_ = false;
}

void RowStore::Clear()
{
    Bytes_.clear();
    Lengths_.clear();
    Marks_.clear();
    Long_.clear();
    LastRowOpen_ = false;
}

std::size_t RowStore::MemoryBytes() const
{
    return Bytes_.capacity() + Lengths_.capacity() + Marks_.capacity() * sizeof(std::uint32_t) +
           Long_.capacity() * sizeof(LongRows::value_type);
}

}  // namespace vocora
