// A word file as the editor holds it: its rows and how it is written on
// disk, both as vocora_core's decoding found them, so the editor shows
// exactly what Vocora will show and a save gives the file back in the
// encoding and line ends it came with.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "atomic_writer.h"
#include "result.h"
#include "row_store.h"
#include "word_list.h"

namespace vocora::words {

// The rows of a file, viewed where they are kept.
using RowTexts = std::vector<std::string_view>;

// The bytes of the rows in the format, or a Problem with no text when a row
// holds a character the encoding cannot represent: the caller asks its own
// question about that row. A last row that is empty always gets its line
// end, or it would be lost when the file is read again.
Result<std::string> EncodeRows(const RowTexts& rows, const FileFormat& format);

// The rows as Vocora reads them from the bytes.
std::vector<std::string> ReadRows(std::string bytes);

struct FileBytes {
    std::string Bytes;
    FileFormat Format;
    // Set when the file's own encoding cannot hold the rows (or would be
    // read back as other rows); Bytes are then empty.
    bool NeedsUtf8 = false;
    // The first row that stopped the file's own encoding, for the question.
    std::string Offender;
    // The rows as Vocora reads Bytes back; empty when Bytes are.
    std::shared_ptr<const RowStore> Rows;
};

// The bytes for saving rows to a file of this format. Every result is
// checked by reading it back as Vocora would: a Windows-1252 file whose
// bytes happen to be valid UTF-8, or that would start with a byte order
// mark, is not written in that encoding.
FileBytes PrepareFileBytes(const RowTexts& rows, const FileFormat& format);

// One word file as it was opened.
struct WordFile {
    FilePath Path;
    bool Exists = false;
    // Something is at the path that could not be read (a folder, a file
    // without read permission or too large): it must not be replaced by
    // rows that never came from it.
    bool Unreadable = false;
    FileFormat Format;
    // Shared with the editor's pairs, which show these rows until edited.
    std::shared_ptr<const RowStore> Rows = std::make_shared<const RowStore>();
    // What the file was when it was read, to notice another program's
    // change before it is overwritten.
    FileStamp Stamp;
    // The digest of the bytes read (or last written), for a change the stamp
    // does not show; none when the file was not read.
    std::optional<std::uint64_t> Digest;
};

// The path is longer than the system takes, so no file there can even be
// looked at.
bool PathTooLong(const FilePath& path);

// Reads the file through vocora_core; a file that cannot be read gives no
// rows and Exists false.
WordFile OpenWordFile(const FilePath& path);

// The two files a folder's config.cfg names, relative ones taken from the
// folder; none when it does not name both.
std::optional<std::array<FilePath, 2>> ConfigWordFiles(const QString& folder);

// The two word files of a folder's config.cfg, opened on a thread of their
// own from the moment this is made, so that reading them overlaps Qt's
// set-up. Files of less than 1 MiB together are left to the editor.
class FilesOpenedAhead {
public:
    explicit FilesOpenedAhead(const QString& folder);
    // Waits for the reading.
    ~FilesOpenedAhead();
    FilesOpenedAhead(const FilesOpenedAhead&) = delete;
    FilesOpenedAhead& operator=(const FilesOpenedAhead&) = delete;

    // OpenWordFile of `a` and `b` as opened ahead, once, when they are the
    // files opened; none otherwise. A failure of the opening itself (no
    // memory for the rows) comes out here, as it would from OpenWordFile.
    std::optional<std::array<WordFile, 2>> Take(const FilePath& a, const FilePath& b);

private:
    struct Opening;
    std::unique_ptr<Opening> Opening_;
};

// The bytes of a file to import, read as word files are: only a regular
// file, and not one of absurd size. The Problem, in words for the user,
// says whether it could not be read or was too large for the memory left;
// the window only tells it.
Result<QByteArray> ReadImportFile(const QString& path);

// Text typed or imported for a row: line breaks become spaces, since a row
// is one line, and the text is put into normalisation form C as Vocora
// puts every row.
std::string CleanRowText(std::string_view text);

}  // namespace vocora::words
