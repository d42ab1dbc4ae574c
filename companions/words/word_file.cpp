#include "word_file.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>

#include <unicode/unistr.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

#include "file_read.h"
#include "line_chunks.h"
#include "qt_path.h"
#include "settings.h"
#include "shown_text.h"
#include "text.h"
#include "windows_1252.h"
#include "word_list.h"
#include "words_texts.h"

namespace vocora::words {

namespace {

// The bytes of text in Windows-1252, or a Problem with no text when the
// code page lacks a character.
Result<std::string> InWindows1252(std::string_view utf8)
{
    std::optional<std::string> bytes = Windows1252Encoder().Encode(utf8);
    if (!bytes) return Fail(Problem{});
    return *std::move(bytes);
}

bool Ascii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The first row that keeps a Windows-1252 file from reading back as its
// rows: one the code page lacks a character of, one whose bytes are also
// UTF-8 (a file of only such rows is read as UTF-8), or a first row whose
// bytes start like a byte order mark.
std::string Windows1252Offender(const RowTexts& rows)
{
    Windows1252Encoder encoder;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (Ascii(rows[i])) continue;
        const std::optional<std::string> bytes = encoder.Encode(rows[i]);
        if (!bytes || IsValidUtf8(*bytes) || (i == 0 && HasByteOrderMark(*bytes))) {
            return std::string(rows[i]);
        }
    }
    return {};
}

std::string ToUtf16(std::string_view utf8, bool littleEndian)
{
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    std::string bytes;
    bytes.reserve(2 + 2 * static_cast<std::size_t>(text.length()));
    bytes += littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    const char16_t* units = text.getBuffer();
    for (int32_t i = 0; i < text.length(); ++i) {
        const auto low = static_cast<char>(units[i] & 0xFF);
        const auto high = static_cast<char>(units[i] >> 8);
        if (littleEndian) {
            bytes += low;
            bytes += high;
        } else {
            bytes += high;
            bytes += low;
        }
    }
    return bytes;
}

std::vector<std::string> RowsOf(const RowStore& store)
{
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(store.Count()));
    for (int i = 0; i < store.Count(); ++i) rows.emplace_back(store.Text(i));
    return rows;
}

// What Vocora reads from the bytes, when that is exactly the rows.
std::shared_ptr<const RowStore> ReadBack(const std::string& bytes, const RowTexts& rows)
{
    // One copy, which the rows keep as their own buffer.
    ByteBuffer copy;
    copy.resize(bytes.size());
    std::copy(bytes.begin(), bytes.end(), copy.begin());
    auto read = std::make_shared<const RowStore>(DecodeWordRows(std::move(copy)));
    if (static_cast<std::size_t>(read->Count()) != rows.size()) return nullptr;
    RowStore::Reader reader(*read);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (reader.Text(static_cast<int>(i)) != rows[i]) return nullptr;
    }
    return read;
}

}  // namespace

Result<std::string> EncodeRows(const RowTexts& rows, const FileFormat& format)
{
    const std::string_view end = format.Ends == LineEnd::CrLf ? "\r\n" : "\n";
    std::size_t size = 0;
    for (const std::string_view row : rows) size += row.size() + end.size();
    // The byte order mark goes in before the rows, so the text is never
    // copied to make room for it.
    const std::string_view mark =
        format.Encoding == TextEncoding::Utf8Bom ? "\xEF\xBB\xBF" : std::string_view();
    std::string text;
    text.reserve(mark.size() + size);
    text += mark;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        text += rows[i];
        const bool last = i + 1 == rows.size();
        if (!last || format.FinalNewline || rows[i].empty()) text += end;
    }
    switch (format.Encoding) {
        case TextEncoding::Utf8:
        case TextEncoding::Utf8Bom:
            return text;
        case TextEncoding::Utf16Le:
            return ToUtf16(text, true);
        case TextEncoding::Utf16Be:
            return ToUtf16(text, false);
        case TextEncoding::Windows1252:
            return InWindows1252(text);
    }
    return Fail(Problem{});
}

std::vector<std::string> ReadRows(std::string bytes)
{
    return RowsOf(DecodeWordRows(std::move(bytes)));
}

FileBytes PrepareFileBytes(const RowTexts& rows, const FileFormat& format)
{
    FileBytes result;
    result.Format = format;
    Result<std::string> bytes = EncodeRows(rows, format);
    if (bytes) result.Rows = ReadBack(*bytes, rows);
    if (result.Rows) {
        result.Bytes = std::move(*bytes);
        return result;
    }
    if (format.Encoding == TextEncoding::Windows1252) {
        result.NeedsUtf8 = true;
        result.Offender = Windows1252Offender(rows);
        return result;
    }
    // Only a first row that starts with U+FEFF fails here: without a byte
    // order mark of its own it would be taken for one and dropped.
    result.Format.Encoding = TextEncoding::Utf8Bom;
    // UTF-8 holds every row.
    result.Bytes = *EncodeRows(rows, result.Format);
    result.Rows = std::make_shared<const RowStore>(DecodeWordRows(result.Bytes));
    return result;
}

bool PathTooLong(const FilePath& path)
{
    std::error_code error;
    (void)std::filesystem::status(path.Native(), error);
    return error.value() == ENAMETOOLONG;
}

WordFile OpenWordFile(const FilePath& path)
{
    WordFile file;
    file.Path = path;
    file.Stamp = StampOf(path);
    Result<ByteBuffer> bytes = ReadFileBytes(path);
    if (!bytes) {
        std::error_code error;
        file.Unreadable = std::filesystem::exists(path.Native(), error) || error;
        return file;
    }
    file.Exists = true;
    file.Digest = DigestOf(std::string_view(bytes->data(), bytes->size()));
    DecodedWordFile decoded = DecodeWordFile(std::move(*bytes));
    file.Format = decoded.Format;
    file.Rows = std::make_shared<const RowStore>(std::move(decoded.Rows));
    return file;
}

std::optional<std::array<FilePath, 2>> ConfigWordFiles(const QString& folder)
{
    const QDir dir(folder);
    Settings settings;
    ReadSettingsFile(PathOf(dir.filePath(QString::fromLatin1(SettingsFileName))), settings, 2);
    if (settings.WordFileA.empty() || settings.WordFileB.empty()) return std::nullopt;
    // A config.cfg value as the file it names, read as Vocora reads it.
    const auto resolve = [&dir](const std::string& value) {
        const FilePath path(value);
        return path.IsAbsolute() ? path : PathOf(dir.path()) / path;
    };
    return std::array<FilePath, 2>{resolve(settings.WordFileA), resolve(settings.WordFileB)};
}

struct FilesOpenedAhead::Opening {
    std::array<FilePath, 2> Paths;
    std::array<WordFile, 2> Files;
    std::exception_ptr Failure;
    // Last, so that it is joined before the rest goes.
    std::jthread Thread;
};

FilesOpenedAhead::FilesOpenedAhead(const QString& folder)
{
    const std::optional<std::array<FilePath, 2>> paths = ConfigWordFiles(folder);
    if (!paths || !ReadAtOnce((*paths)[0], (*paths)[1])) return;
    auto opening = std::make_unique<Opening>();
    opening->Paths = *paths;
    Opening* const open = opening.get();
    try {
        opening->Thread = std::jthread([open] {
            try {
                RunParts(2,
                         [open](std::size_t i) { open->Files[i] = OpenWordFile(open->Paths[i]); });
            } catch (...) {
                open->Failure = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        return;  // no thread to be had: the editor opens the files itself
    }
    Opening_ = std::move(opening);
}

FilesOpenedAhead::~FilesOpenedAhead() = default;

std::optional<std::array<WordFile, 2>> FilesOpenedAhead::Take(const FilePath& a,
                                                              const FilePath& b)
{
    if (!Opening_) return std::nullopt;
    const std::unique_ptr<Opening> opening = std::move(Opening_);
    opening->Thread.join();
    if (opening->Paths[0] != a || opening->Paths[1] != b) return std::nullopt;
    if (opening->Failure) std::rethrow_exception(opening->Failure);
    return std::move(opening->Files);
}

Result<QByteArray> ReadImportFile(const QString& path)
{
    try {
        const Result<std::string> read = ReadWholeFile(PathOf(path));
        if (!read) {
            return Fail(WordsMessage(QT_TRANSLATE_NOOP("Words", "%1 cannot be read."),
                                     {MessageValue::FileName(path.toStdString())}));
        }
        return QByteArray::fromStdString(*read);
    } catch (const std::bad_alloc&) {
        return Fail(
            WordsMessage(
                QT_TRANSLATE_NOOP("Words",
                                  "%1 is too large for the memory left, so it was not imported."),
                {MessageValue::FileName(path.toStdString())}),
            Problem::Kind::NoMemory);
    }
}

std::string CleanRowText(std::string_view text)
{
    std::string row;
    row.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        row += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return ToNfc(std::move(row));
}

}  // namespace vocora::words
