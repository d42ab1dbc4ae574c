// A compact store of text rows: the bytes of all rows in one buffer, and per
// row one byte, its length; every sixteenth row's start is kept in four
// bytes, and a row from it is found by adding up at most fifteen lengths. A
// row of 255 bytes or more keeps its length in a short list beside. The
// windows wrap it in a list model; loading a word file hands the file's own
// buffer over, and the row index is built beside it in one pass per chunk
// straight into its final place, so loading needs no more memory than the
// finished store.
//
// Each row is followed by one separator byte, which says what to drop from
// its end: a file's LF drops the CRs before it too, the NUL after an
// appended row drops nothing more. Only a file's last line may lack one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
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

    int Count() const { return static_cast<int>(Lengths_.size()); }
    bool Empty() const { return Lengths_.empty(); }
    std::string_view Text(int row) const;

    // Text(row) for passes over many rows: a row right after the last one
    // read starts where that one ended, so a pass in order costs no adding
    // up of lengths. The store must outlive it and not change meanwhile.
    class Reader {
    public:
        explicit Reader(const RowStore& rows) : Rows_(&rows) {}
        std::string_view Text(int row);

    private:
        const RowStore* Rows_;
        std::size_t Next_ = 0;
        std::size_t Start_ = 0;
    };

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
    static constexpr std::size_t RowsPerMark = 16;
    // A length byte of this value: the row's length is in Long_.
    static constexpr std::uint8_t LongRow = 255;

    using Lengths = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;
    using Places = std::vector<std::uint32_t, UninitialisedAllocator<std::uint32_t>>;
    // A row of LongRow bytes or more, separator included, and its length.
    using LongRows = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

    // Writes the lengths and marks of the rows of `chunk`, which starts at
    // byte `base` of the text with row `row`.
    static void IndexChunk(std::string_view chunk, std::size_t base, std::size_t row,
                           std::uint8_t* lengths, std::uint32_t* marks, LongRows& longRows);
    // Throws std::length_error where `more` bytes would not fit four-byte
    // places; a word file is at most 256 MiB, so only many appends get there.
    void CheckRoom(std::size_t more) const;
    // Where the row starts, and its length with its separator.
    std::size_t Start(std::size_t row) const;
    std::size_t Length(std::size_t row) const;
    // The text of the row at `start` with `length` bytes, separator included.
    std::string_view Cut(std::size_t row, std::size_t start, std::size_t length) const;
    void AddRow(std::size_t start, std::size_t length);
    // Gives an open last line its separator, before anything is appended after it.
    void CloseLastRow();
    // Sets every mark from the one of `row`'s block on, from the lengths.
    void MarkFrom(std::size_t row);

    ByteBuffer Bytes_;
    Lengths Lengths_;
    // The start of rows 0, 16, 32 and so on.
    Places Marks_;
    // Sorted by row.
    LongRows Long_;
    // The last row is a file's last line without a line end, so no byte of
    // it is a separator.
    bool LastRowOpen_ = false;
};

}  // namespace vocora
