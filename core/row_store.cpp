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
    ScanChunks(chunks, [&](std::size_t index, std::string_view chunk) {
        firstRow[index + 1] = CountNewlines(chunk) + (!chunk.empty() && chunk.back() != '\n');
    });
    for (std::size_t i = 0; i < chunks.size(); ++i) firstRow[i + 1] += firstRow[i];
    rows.Ends_.resize(firstRow.back());
    AdviseHugePages(rows.Ends_.data(), rows.Ends_.size() * sizeof(std::uint32_t));
    ScanChunks(chunks, [&](std::size_t index, std::string_view chunk) {
        // A row ends just after its LF; its CRs are dropped when it is read.
        const auto base = static_cast<std::uint32_t>(chunk.data() - all.data()) + 1;
        std::uint32_t* end = rows.Ends_.data() + firstRow[index];
        std::size_t read = 0;
#if defined(__SSE2__) || defined(_M_X64)
        // Sixteen bytes at a time, every line end in them taken from a bit
        // mask: short rows cost no call each.
        const __m128i newline = _mm_set1_epi8('\n');
        for (; chunk.size() - read >= 16; read += 16) {
            auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk.data() + read)), newline)));
            for (; ends != 0; ends &= ends - 1)
                *end++ = base + static_cast<std::uint32_t>(read + static_cast<std::size_t>(std::countr_zero(ends)));
        }
#endif
        while (read < chunk.size()) {
            const auto* found = static_cast<const char*>(
                std::memchr(chunk.data() + read, '\n', chunk.size() - read));
            if (!found) break;
            read = static_cast<std::size_t>(found - chunk.data());
            *end++ = base + static_cast<std::uint32_t>(read++);
        }
        if (!chunk.empty() && chunk.back() != '\n') *end = base - 1 + static_cast<std::uint32_t>(chunk.size());
    });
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

std::string_view RowStore::Text(int row) const
{
    if (row < 0 || row >= Count()) return {};
    const auto index = static_cast<std::size_t>(row);
    const std::size_t start = Start(index);
    std::size_t end = Ends_[index];
    bool lineEnd = true;
    if (!LastRowOpen_ || index + 1 < Ends_.size()) lineEnd = Bytes_[--end] == '\n';
    if (lineEnd)
        while (end > start && Bytes_[end - 1] == '\r') --end;
    return std::string_view(Bytes_.data() + start, end - start);
}

void RowStore::CloseLastRow()
{
    if (LastRowOpen_ && !Ends_.empty()) {
        Bytes_.push_back('\n');
        ++Ends_.back();
    }
    LastRowOpen_ = false;
}

void RowStore::Append(std::string_view text)
{
    CheckRoom(text.size() + 2);
    CloseLastRow();
    Bytes_.insert(Bytes_.end(), text.begin(), text.end());
    Bytes_.push_back('\0');
    Ends_.push_back(static_cast<std::uint32_t>(Bytes_.size()));
}

void RowStore::Append(const RowStore& rows)
{
    if (rows.Empty()) return;
    CheckRoom(rows.Bytes_.size() + 1);
    CloseLastRow();
    const auto shift = static_cast<std::uint32_t>(Bytes_.size());
    Ends_.reserve(Ends_.size() + rows.Ends_.size());
    for (const std::uint32_t end : rows.Ends_) Ends_.push_back(end + shift);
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
    Ends_.reserve(Ends_.size() + rows);
}

void RowStore::Remove(int row)
{
    if (row < 0 || row >= Count()) return;
    const auto index = static_cast<std::size_t>(row);
    const std::size_t start = Start(index);
    const std::uint32_t length = Ends_[index] - static_cast<std::uint32_t>(start);
    const std::size_t after = Bytes_.size() - Ends_[index];
    if (after != 0) std::memmove(Bytes_.data() + start, Bytes_.data() + Ends_[index], after);
    Bytes_.resize(Bytes_.size() - length);
    for (std::size_t i = index; i + 1 < Ends_.size(); ++i) Ends_[i] = Ends_[i + 1] - length;
    Ends_.pop_back();
    // The row before a removed open last row has its separator.
    if (index == Ends_.size()) LastRowOpen_ = false;
}

void RowStore::Truncate(int count)
{
    if (count < 0 || count >= Count()) return;
    Ends_.resize(static_cast<std::size_t>(count));
    Bytes_.resize(Ends_.empty() ? 0 : Ends_.back());
    LastRowOpen_ = false;
}

void RowStore::Clear()
{
    Bytes_.clear();
    Ends_.clear();
    LastRowOpen_ = false;
}

std::size_t RowStore::MemoryBytes() const
{
    return Bytes_.capacity() + Ends_.capacity() * sizeof(std::uint32_t);
}

}  // namespace vocora
