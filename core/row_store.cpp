#include "row_store.h"

#include <cstring>
#include <utility>

#include "line_chunks.h"

namespace vocora {

RowStore RowStore::FromLines(std::string text)
{
    const std::vector<std::string_view> chunks = LineChunks(text);
    std::vector<RowStore> parts(chunks.size());
    ScanChunks(chunks, [&](std::size_t index, std::string_view chunk) {
        RowStore& part = parts[index];
        const std::uint64_t base = static_cast<std::uint64_t>(chunk.data() - text.data());
        std::size_t read = 0;
        while (read < chunk.size()) {
            const auto* newline = static_cast<const char*>(
                std::memchr(chunk.data() + read, '\n', chunk.size() - read));
            const std::size_t lineEnd =
                newline ? static_cast<std::size_t>(newline - chunk.data()) : chunk.size();
            std::size_t rowEnd = lineEnd;
            while (rowEnd > read && chunk[rowEnd - 1] == '\r') --rowEnd;
            part.Starts_.push_back(base + read);
            part.Lengths_.push_back(static_cast<std::uint32_t>(rowEnd - read));
            read = newline ? lineEnd + 1 : lineEnd;
        }
    });
    RowStore rows;
    if (parts.size() == 1) {
        rows = std::move(parts[0]);
    } else {
        std::size_t count = 0;
        for (const RowStore& part : parts) count += part.Starts_.size();
        rows.Starts_.reserve(count);
        rows.Lengths_.reserve(count);
        for (const RowStore& part : parts) {
            rows.Starts_.insert(rows.Starts_.end(), part.Starts_.begin(), part.Starts_.end());
            rows.Lengths_.insert(rows.Lengths_.end(), part.Lengths_.begin(), part.Lengths_.end());
        }
    }
    rows.Bytes_ = std::move(text);
    return rows;
}

std::string_view RowStore::Text(int row) const
{
    if (row < 0 || row >= Count()) return {};
    const auto index = static_cast<std::size_t>(row);
    return std::string_view(Bytes_).substr(Starts_[index], Lengths_[index]);
}

void RowStore::Append(std::string_view text)
{
    Starts_.push_back(Bytes_.size());
    Lengths_.push_back(static_cast<std::uint32_t>(text.size()));
    Bytes_.append(text);
}

void RowStore::Append(const RowStore& rows)
{
    const std::uint64_t shift = Bytes_.size();
    Starts_.reserve(Starts_.size() + rows.Starts_.size());
    for (const std::uint64_t start : rows.Starts_) Starts_.push_back(start + shift);
    Lengths_.insert(Lengths_.end(), rows.Lengths_.begin(), rows.Lengths_.end());
    Bytes_.append(rows.Bytes_);
}

void RowStore::Append(RowStore&& rows)
{
    if (Empty()) {
        *this = std::move(rows);
        return;
    }
    Append(static_cast<const RowStore&>(rows));
}

void RowStore::Remove(int row)
{
    if (row < 0 || row >= Count()) return;
    // The row's bytes stay where they are; only its place goes.
    const auto index = static_cast<std::ptrdiff_t>(row);
    Starts_.erase(Starts_.begin() + index);
    Lengths_.erase(Lengths_.begin() + index);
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
    return Bytes_.capacity() + Starts_.capacity() * sizeof(std::uint64_t) +
           Lengths_.capacity() * sizeof(std::uint32_t);
}

}  // namespace vocora
