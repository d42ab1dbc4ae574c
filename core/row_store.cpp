/*
 * Splits text into rows and edits them as offsets into one byte buffer. FromLines scans the chunks
 * twice, once to size the index and once to fill it. Starts_ and Lengths_ run in parallel, so
 * every edit changes both. Bytes are only added at the end or cleared whole, which keeps the
 * remaining offsets valid. Whatever adds text calls CheckRoom before narrowing an offset to 32
 * bits.
 */
#include "row_store.h"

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

RowStore RowStore::FromLines(ByteBuffer text)
{
    RowStore rows;
    rows.CheckRoom(text.size());
    const std::string_view all(text.data(), text.size());
    const std::vector<std::string_view> chunks = LineChunks(all);
    // Counted first, so that every chunk writes its rows' places straight
    // into the final index: nothing grows, nothing is merged.
    std::vector<std::size_t> firstRow(chunks.size() + 1, 0);
    // Each count goes one slot late, so the running sum below turns it into the chunk's first row.
    // Chunks "a\nb\n" and "c" give 0, 2, 1, then 0, 2, 3: the second chunk writes from row 2, and
    // 3 rows are allocated. The count must match the rows the second scan writes, or chunks would
    // overwrite each other.
    ScanChunks(chunks, [&](std::size_t index, std::string_view chunk) {
        firstRow[index + 1] = CountNewlines(chunk) + (!chunk.empty() && chunk.back() != '\n');
    });
    for (std::size_t i = 0; i < chunks.size(); ++i) firstRow[i + 1] += firstRow[i];
    rows.Starts_.resize(firstRow.back());
    rows.Lengths_.resize(firstRow.back());
    AdviseHugePages(rows.Starts_.data(), rows.Starts_.size() * sizeof(std::uint32_t));
    AdviseHugePages(rows.Lengths_.data(), rows.Lengths_.size() * sizeof(std::uint32_t));
    ScanChunks(chunks, [&](std::size_t index, std::string_view chunk) {
        const auto base = static_cast<std::uint32_t>(chunk.data() - all.data());
        std::uint32_t* start = rows.Starts_.data() + firstRow[index];
        std::uint32_t* length = rows.Lengths_.data() + firstRow[index];
        std::size_t rowStart = 0;
        const auto row = [&](std::size_t lineEnd) {
            // Stopping at rowStart makes a line of only CR characters an empty row instead of
            // running into the row before.
            std::size_t rowEnd = lineEnd;
            while (rowEnd > rowStart && chunk[rowEnd - 1] == '\r') --rowEnd;
            *start++ = base + static_cast<std::uint32_t>(rowStart);
            *length++ = static_cast<std::uint32_t>(rowEnd - rowStart);
            rowStart = lineEnd + 1;
        };
        std::size_t read = 0;
#if defined(__SSE2__) || defined(_M_X64)
        // Sixteen bytes at a time, every line end in them taken from a bit
        // mask: short rows cost no call each.
        const __m128i newline = _mm_set1_epi8('\n');
        for (; chunk.size() - read >= 16; read += 16) {
            auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk.data() + read)), newline)));
            // Clearing the lowest set bit visits line ends from left to right, the order rowStart
            // relies on: bits 2 and 5 end rows at read + 2, then read + 5.
            for (; ends != 0; ends &= ends - 1)
                row(read + static_cast<std::size_t>(std::countr_zero(ends)));
        }
#endif
        // Takes the last bytes, fewer than sixteen, or the whole chunk without SSE2. The row in
        // progress may have begun before read.
        while (read < chunk.size()) {
            const auto* found = static_cast<const char*>(
                std::memchr(chunk.data() + read, '\n', chunk.size() - read));
            if (!found) break;
            read = static_cast<std::size_t>(found - chunk.data());
            row(read++);
        }
        // After a final line end rowStart equals the chunk size, so no empty row is added.
        if (rowStart < chunk.size()) row(chunk.size());
    });
    // Moved last, because the chunks are views into text during both scans.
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
    // Subtracting from the limit avoids a sum that could wrap. Bytes of removed rows still count.
    if (more > std::numeric_limits<std::uint32_t>::max() - Bytes_.size())
        throw std::length_error("rows beyond 4 GiB of text");
}

std::string_view RowStore::Text(int row) const
{
    // A row out of range reads the same as an empty row. The view points into Bytes_, so it must
    // not outlive a change to the store.
    if (row < 0 || row >= Count()) return {};
    const auto index = static_cast<std::size_t>(row);
    return std::string_view(Bytes_.data() + Starts_[index], Lengths_[index]);
}

void RowStore::Append(std::string_view text)
{
    // The text becomes one row as it stands, with any line ends kept. Its start is the buffer size
    // before the bytes go in.
    CheckRoom(text.size());
    Starts_.push_back(static_cast<std::uint32_t>(Bytes_.size()));
    Lengths_.push_back(static_cast<std::uint32_t>(text.size()));
    Bytes_.insert(Bytes_.end(), text.begin(), text.end());
}

void RowStore::Append(const RowStore& rows)
{
    CheckRoom(rows.Bytes_.size());
    const auto shift = static_cast<std::uint32_t>(Bytes_.size());
    Starts_.reserve(Starts_.size() + rows.Starts_.size());
    // With 10 bytes already here, a row that started at 4 now starts at 14.
    for (const std::uint32_t start : rows.Starts_) Starts_.push_back(start + shift);
    Lengths_.insert(Lengths_.end(), rows.Lengths_.begin(), rows.Lengths_.end());
    Bytes_.insert(Bytes_.end(), rows.Bytes_.begin(), rows.Bytes_.end());
}

void RowStore::Append(RowStore&& rows)
{
    // With no rows here the offsets need no shift, so the buffers are taken over without copying.
    if (Empty()) {
        *this = std::move(rows);
        return;
    }
    Append(static_cast<const RowStore&>(rows));
}

void RowStore::Reserve(std::size_t bytes, std::size_t rows)
{
    Bytes_.reserve(Bytes_.size() + bytes);
    Starts_.reserve(Starts_.size() + rows);
    Lengths_.reserve(Lengths_.size() + rows);
}

void RowStore::Remove(int row)
{
    if (row < 0 || row >= Count()) return;
    // The row's bytes stay where they are; only its place goes.
    const auto index = static_cast<std::ptrdiff_t>(row);
    Starts_.erase(Starts_.begin() + index);
    Lengths_.erase(Lengths_.begin() + index);
    // With no row left to point into them, the bytes can go, which gives CheckRoom its full range
    // back.
    if (Starts_.empty()) Bytes_.clear();
}

void RowStore::Truncate(int count)
{
    if (count < 0 || count >= Count()) return;
    Starts_.resize(static_cast<std::size_t>(count));
    Lengths_.resize(static_cast<std::size_t>(count));
    if (Starts_.empty()) Bytes_.clear();
}

void RowStore::Clear()
{
    Bytes_.clear();
    Starts_.clear();
    Lengths_.clear();
}

std::size_t RowStore::MemoryBytes() const
{
    return Bytes_.capacity() + (Starts_.capacity() + Lengths_.capacity()) * sizeof(std::uint32_t);
}

}  // namespace vocora
