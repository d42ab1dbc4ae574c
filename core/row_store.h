// A compact store of text rows: the bytes of all rows in one buffer, and per
// row four bytes, where the next row starts. The windows wrap it in a list
// model; loading a word file hands the file's own buffer over, and the row
// index is built beside it in one pass per chunk straight into its final
// place, so loading needs no more memory than the finished store.
//
// Each row is followed by one separator byte, which says what to drop from
// its end: a file's LF drops the CRs before it too, the NUL after an
// appended row drops nothing more. Only a file's last line may lack one.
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

    int Count() const { return static_cast<int>(Ends_.size()); }
    bool Empty() const { return Ends_.empty(); }
    std::string_view Text(int row) const;

    void Append(std::string_view text);
    void Append(const RowStore& rows);
    void Append(RowStore&& rows);
    // Room for `bytes` more bytes of text and `rows` more rows, so that many
    // appends do not move the store to ever larger blocks; room not yet
    // written costs no memory.
    void Reserve(std::size_t bytes, std::size_t rows);
    // Moves the later rows' bytes down, so it costs a pass over them.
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
    std::size_t Start(std::size_t row) const { return row == 0 ? 0 : Ends_[row - 1]; }
    // Gives an open last line its separator, before anything is appended after it.
    void CloseLastRow();

    ByteBuffer Bytes_;
    // Per row, the place just after its separator, which is where the next
    // row starts.
    Places Ends_;
    // The last row is a file's last line without a line end, so no byte of
    // it is a separator.
    bool LastRowOpen_ = false;
};

}  // namespace vocora
