// The two word lists and how they are filled and drawn from. A WordList is
// what the drill and the test run see of a list control: the windows back it
// with a list model, the tests with MemoryWordList. Row n of list A pairs
// with row n of list B.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "file_path.h"
#include "random.h"
#include "result.h"
#include "row_store.h"
#include "text.h"

namespace vocora {

class WordList {
public:
    virtual ~WordList() = default;

    virtual int Count() const = 0;
    virtual void Append(std::string_view text) = 0;
    // Appends many rows at once, as loading a file does.
    virtual void AppendRows(RowStore rows) = 0;
    // The row's text, or empty for a row the list does not have.
    virtual std::string Text(int row) const = 0;
    virtual void Remove(int row) = 0;
    // The selected row, or -1.
    virtual int Selected() const = 0;
    // Selects a row; -1 clears the selection. Raises no selection event.
    virtual void Select(int row) = 0;
};

class MemoryWordList final : public WordList {
public:
    int Count() const override { return Rows_.Count(); }
    void Append(std::string_view text) override { Rows_.Append(text); }
    void AppendRows(RowStore rows) override { Rows_.Append(std::move(rows)); }
    std::string Text(int row) const override { return std::string(Rows_.Text(row)); }
    void Remove(int row) override;
    int Selected() const override { return Selected_; }
    void Select(int row) override;

    const RowStore& Rows() const { return Rows_; }

private:
    RowStore Rows_;
    int Selected_ = -1;
};

// Splits decoded word-file bytes into rows: one row per line, without the CR
// and LF characters at its end, in normalisation form C.
RowStore DecodeWordRows(std::string fileBytes);
// The same, taking the buffer over as the rows' own where the bytes are
// plain UTF-8 in form C.
RowStore DecodeWordRows(ByteBuffer fileBytes);

enum class LineEnd { Lf, CrLf };

// The line end a file made new gets: the system's own.
#ifdef _WIN32
inline constexpr LineEnd NewFileEnds = LineEnd::CrLf;
#else
inline constexpr LineEnd NewFileEnds = LineEnd::Lf;
#endif

// How a word file is written, as its decoding found it.
struct FileFormat {
    TextEncoding Encoding = TextEncoding::Utf8;
    // The line end of the majority of lines.
    LineEnd Ends = NewFileEnds;
    // False only for a file whose text has no line end at all; its Ends is
    // then a default.
    bool EndsSeen = false;
    // The last line ends with a line end (an empty file counts as ended).
    bool FinalNewline = true;

    bool operator==(const FileFormat&) const = default;
};

struct DecodedWordFile {
    RowStore Rows;
    FileFormat Format;
};

// The rows of DecodeWordRows, and how the bytes were written.
DecodedWordFile DecodeWordFile(std::string fileBytes);
// The same, taking the buffer of ReadFileBytes over where it can.
DecodedWordFile DecodeWordFile(ByteBuffer fileBytes);

// The rows of a word file, or the reader's problem when it cannot be read.
Result<RowStore> ReadWordFile(const FilePath& path);
// ReadWordFile of both, the two read at once when ReadAtOnce says so: a
// file's read is much of a start-up, and the system copies each file on one
// thread.
std::array<Result<RowStore>, 2> ReadWordFiles(const FilePath& a, const FilePath& b);
// Whether the two files are large enough (1 MiB together) for a thread of
// their own to cost less than it saves.
bool ReadAtOnce(const FilePath& a, const FilePath& b);

// Appends the rows of a word file to the list; a file that cannot be read
// leaves the list as it was. Returns whether the file was read.
bool LoadWordFile(const FilePath& path, WordList& list);

// A draw among the complete pairs, the first n rows of both lists with n the
// smaller count: R is the random number, Row = R mod n.
struct PairDraw {
    std::uint64_t R = 0;
    int Row = 0;
};

// Row of a draw number, or -1 when the lists hold no complete pair.
int PairRow(std::uint64_t r, const WordList& questions, const WordList& answers);

// Nothing when the lists hold no complete pair.
std::optional<PairDraw> DrawPair(const WordList& questions, const WordList& answers,
                                 RandomSource& random);

}  // namespace vocora
