#include "word_list.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "file_read.h"
#include "line_chunks.h"
#include "text.h"

namespace vocora {

void MemoryWordList::Remove(int row)
{
    if (row < 0 || row >= Count()) return;
    Rows_.Remove(row);
    // As in a list control: the selection follows its row, and goes with it.
    if (row == Selected_)
        Selected_ = -1;
    else if (row < Selected_)
        --Selected_;
}

void MemoryWordList::Select(int row)
{
    Selected_ = row >= 0 && row < Count() ? row : -1;
}

RowStore DecodeWordRows(std::string fileBytes)
{
    // Most word files are plain UTF-8 in form C: their rows are the file's own bytes.
    if (!HasByteOrderMark(fileBytes) && IsNfcUtf8(fileBytes)) {
        return RowStore::FromLines(std::move(fileBytes));
    }
    return RowStore::FromLines(ToNfc(DecodeToUtf8(std::move(fileBytes))));
}

RowStore DecodeWordRows(ByteBuffer fileBytes)
{
    const std::string_view view(fileBytes.data(), fileBytes.size());
    if (!HasByteOrderMark(view) && IsNfcUtf8(view)) return RowStore::FromLines(std::move(fileBytes));
    return DecodeWordRows(std::string(view));
}

namespace {

// The line ends of decoded text, where a UTF-16 line end is one or two bytes
// like any other.
void MeasureLineEnds(std::string_view text, FileFormat& format)
{
    const std::size_t crlf = CountCrLfs(text);
    const std::size_t lf = CountNewlines(text) - crlf;
    format.EndsSeen = lf + crlf > 0;
    // Text without a line end (an empty file, as New Word Files makes one)
    // is written with the system's, as a new file is.
    if (format.EndsSeen)
        format.Ends = crlf > lf ? LineEnd::CrLf : LineEnd::Lf;
    else
        format.Ends = NewFileEnds;
    format.FinalNewline = text.empty() || text.back() == '\n';
}

}  // namespace

DecodedWordFile DecodeWordFile(std::string fileBytes)
{
    DecodedWordFile file;
    // Plain UTF-8 in form C, as most word files are, needs neither decoding
    // nor normalising: its rows are its own bytes.
    const bool plain = !HasByteOrderMark(fileBytes) && IsNfcUtf8(fileBytes);
    file.Format.Encoding = plain ? TextEncoding::Utf8 : EncodingOf(fileBytes);
    std::string text =
        plain ? std::move(fileBytes) : DecodeToUtf8(std::move(fileBytes), file.Format.Encoding);
    MeasureLineEnds(text, file.Format);
    file.Rows = RowStore::FromLines(plain ? std::move(text) : ToNfc(std::move(text)));
    return file;
}

DecodedWordFile DecodeWordFile(ByteBuffer fileBytes)
{
    const std::string_view view(fileBytes.data(), fileBytes.size());
    if (HasByteOrderMark(view) || !IsNfcUtf8(view)) return DecodeWordFile(std::string(view));
    DecodedWordFile file;
    MeasureLineEnds(view, file.Format);
    file.Rows = RowStore::FromLines(std::move(fileBytes));
    return file;
}

Result<RowStore> ReadWordFile(const FilePath& path)
{
    Result<ByteBuffer> read = ReadFileBytes(path);
    if (!read) return Fail(std::move(read).Error());
    std::string text;
    {
        ByteBuffer bytes = *std::move(read);
        const std::string_view view(bytes.data(), bytes.size());
        if (!HasByteOrderMark(view) && IsNfcUtf8(view))
            return RowStore::FromLines(std::move(bytes));
        // The raw bytes go before the decoding makes its own copies.
        text.assign(view);
    }
    return RowStore::FromLines(ToNfc(DecodeToUtf8(std::move(text))));
}

std::array<Result<RowStore>, 2> ReadWordFiles(const FilePath& a, const FilePath& b)
{
    std::array<Result<RowStore>, 2> rows = {RowStore(), RowStore()};
    const auto read = [&](std::size_t which) { rows[which] = ReadWordFile(which == 0 ? a : b); };
    if (ReadAtOnce(a, b)) {
        RunParts(2, read);
    } else {
        read(0);
        read(1);
    }
    return rows;
}

bool ReadAtOnce(const FilePath& a, const FilePath& b)
{
    const auto bytes = [](const FilePath& path) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path.Native(), error);
        return error ? 0 : size;
    };
    return bytes(a) + bytes(b) >= (std::uintmax_t{1} << 20);
}

bool LoadWordFile(const FilePath& path, WordList& list)
{
    Result<RowStore> rows = ReadWordFile(path);
    if (!rows) return false;
    if (!rows->Empty()) list.AppendRows(std::move(*rows));
    return true;
}

int PairRow(std::uint64_t r, const WordList& questions, const WordList& answers)
{
    const int pairs = std::min(questions.Count(), answers.Count());
    if (pairs <= 0) return -1;
    return static_cast<int>(r % static_cast<std::uint64_t>(pairs));
}

std::optional<PairDraw> DrawPair(const WordList& questions, const WordList& answers,
                                 RandomSource& random)
{
    if (std::min(questions.Count(), answers.Count()) <= 0) return std::nullopt;
    const std::uint64_t r = random.Next();
    return PairDraw{r, PairRow(r, questions, answers)};
}

}  // namespace vocora
