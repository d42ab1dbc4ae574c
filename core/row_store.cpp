#include "row_store.h"

#include <cstring>
#include <utility>

namespace vocora {

RowStore RowStore::FromLines(std::string text) {
    RowStore rows;
    std::size_t lines = 0;
    for (const char *p = text.data(), *end = p + text.size();
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))));
         ++p) {
        ++lines;
    }
    rows.Starts_.reserve(lines + 1);
    // Rows move down over the line ends that are dropped; the write position
    // never passes the read position, so one buffer serves both.
    char* const data = text.data();
    std::size_t read = 0, write = 0;
    const std::size_t size = text.size();
    while (read < size) {
        const auto* newline = static_cast<const char*>(std::memchr(data + read, '\n', size - read));
        const std::size_t lineEnd = newline ? static_cast<std::size_t>(newline - data) : size;
        std::size_t rowEnd = lineEnd;
        while (rowEnd > read && data[rowEnd - 1] == '\r') --rowEnd;
        const std::size_t length = rowEnd - read;
        if (write != read) std::memmove(data + write, data + read, length);
        rows.Starts_.push_back(write);
        write += length;
        read = newline ? lineEnd + 1 : lineEnd;
    }
    text.resize(write);
    // Line ends are a byte or two a row; only a file of mostly line ends is worth a copy.
    if (text.capacity() - write > write / 4 + 4096) text.shrink_to_fit();
    rows.Bytes_ = std::move(text);
    return rows;
}

std::size_t RowStore::End(int row) const {
    const auto next = static_cast<std::size_t>(row) + 1;
    return next < Starts_.size() ? Starts_[next] : Bytes_.size();
}

std::string_view RowStore::Text(int row) const {
    if (row < 0 || row >= Count()) return {};
    const std::size_t start = Starts_[static_cast<std::size_t>(row)];
    return std::string_view(Bytes_).substr(start, End(row) - start);
}

void RowStore::Append(std::string_view text) {
    Starts_.push_back(Bytes_.size());
    Bytes_.append(text);
}

void RowStore::Append(const RowStore& rows) {
    if (Empty()) {
        *this = rows;
        return;
    }
    const std::uint64_t shift = Bytes_.size();
    Starts_.reserve(Starts_.size() + rows.Starts_.size());
    for (const std::uint64_t start : rows.Starts_) Starts_.push_back(start + shift);
    Bytes_.append(rows.Bytes_);
}

void RowStore::Append(RowStore&& rows) {
    if (Empty()) {
        *this = std::move(rows);
        return;
    }
    Append(static_cast<const RowStore&>(rows));
}

void RowStore::Remove(int row) {
    if (row < 0 || row >= Count()) return;
    const auto index = static_cast<std::size_t>(row);
    const std::size_t start = Starts_[index];
    const std::size_t length = End(row) - start;
    Bytes_.erase(start, length);
    Starts_.erase(Starts_.begin() + static_cast<std::ptrdiff_t>(index));
    for (std::size_t i = index; i < Starts_.size(); ++i) Starts_[i] -= length;
}

void RowStore::Truncate(int count) {
    if (count < 0 || count >= Count()) return;
    Bytes_.resize(Starts_[static_cast<std::size_t>(count)]);
    Starts_.resize(static_cast<std::size_t>(count));
}

void RowStore::Clear() {
    Bytes_.clear();
    Starts_.clear();
}

void RowStore::Reserve(std::size_t rows, std::size_t bytes) {
    Starts_.reserve(rows);
    Bytes_.reserve(bytes);
}

std::size_t RowStore::MemoryBytes() const {
    return Bytes_.capacity() + Starts_.capacity() * sizeof(std::uint64_t);
}

}  // namespace vocora
