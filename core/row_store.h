// A compact store of text rows: the bytes of all rows in one buffer, and per
// row its start and length, four bytes each. The windows wrap it in a list
// model; loading a word file hands the file's own buffer over, and the row
// index is built beside it in one pass per chunk straight into its final
// place, so loading needs no more memory than the finished store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "file_read.h"

namespace vocora {

class RowStore {
public:
    // One row per line of the text, without the CR and LF characters at its
    // end; a last line without a line end is a row too. The first takes the
    // buffer over, the second copies the text.
    static RowStore FromLines(ByteBuffer text);
    static RowStore FromLines(std::string_view text);

    int Count() const { return static_cast<int>(Starts_.size()); }
    bool Empty() const { return Starts_.empty(); }
    std::string_view Text(int row) const;

    void Append(std::string_view text);
    void Append(const RowStore& rows);
    void Append(RowStore&& rows);
    // Room for `bytes` more bytes of text and `rows` more rows, so that many
    // appends do not move the store to ever larger blocks; room not yet
    // written costs no memory.
    void Reserve(std::size_t bytes, std::size_t rows);
    void Remove(int row);
    // Keeps the first `count` rows.
    void Truncate(int count);
    void Clear();

    // Bytes held for the rows and their places, spare capacity included.
    std::size_t MemoryBytes() const;

private:
    using Places = std::vector<std::uint32_t, UninitialisedAllocator<std::uint32_t>>;

    // Throws std::length_error where `more` bytes would not fit four-byte
    // places; a word file is at most 256 MiB, so only many appends get there.
    void CheckRoom(std::size_t more) const;

    ByteBuffer Bytes_;
    Places Starts_;
    Places Lengths_;
};

}  // namespace vocora
