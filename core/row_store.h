// A compact store of text rows: the bytes of all rows in one buffer, and per
// row its start and length. The windows wrap it in a list model; loading a
// word file fills it in one pass over the file's own buffer, line ends left
// in place between the rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vocora {

class RowStore {
public:
    // One row per line of the text, without the CR and LF characters at its
    // end; a last line without a line end is a row too. Takes the text's
    // buffer over instead of copying it.
    static RowStore FromLines(std::string text);

    int Count() const { return static_cast<int>(Starts_.size()); }
    bool Empty() const { return Starts_.empty(); }
    std::string_view Text(int row) const;

    void Append(std::string_view text);
    void Append(const RowStore& rows);
    void Append(RowStore&& rows);
    void Remove(int row);
    // Keeps the first `count` rows.
    void Truncate(int count);
    void Clear();

    // Bytes held for the rows and their places, spare capacity included.
    std::size_t MemoryBytes() const;

private:
    std::string Bytes_;
    std::vector<std::uint64_t> Starts_;
    std::vector<std::uint32_t> Lengths_;
};

}  // namespace vocora
