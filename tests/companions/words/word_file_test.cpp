/*
 * Checks that the bytes of a word file become rows and go back to the same bytes, whatever the
 * encoding, the line ends or a missing last newline. The rows are held against those
 * DecodeWordRows gives for the same bytes, so the two readings cannot drift apart unnoticed. Where
 * an encoding cannot hold the rows, or its bytes would be read back as other words, a refusal is
 * expected instead of a damaged file. The later tests cover import files, missing files, composed
 * letters and large files opened before the editor asks for them.
 */
#include "word_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "allocation_limit.h"
#include "stored_rows.h"
#include "temp_dir.h"
#include "word_list.h"

namespace vocora::words {
namespace {

using ::testing::ElementsAreArray;

// Gives the rows the tests compare against. Each text is copied into a string of its own because
// the store ends with this function, and a view into it would then point at freed memory.
std::vector<std::string> CoreRows(const std::string& bytes)
{
    const RowStore store = DecodeWordRows(bytes);
    std::vector<std::string> rows;
    for (int i = 0; i < store.Count(); ++i) rows.emplace_back(store.Text(i));
    return rows;
}

struct RoundTripCase {
    // Becomes the last part of the test's name, so it must be unique in its table and hold
    // letters, digits and underscores only, as GoogleTest requires.
    const char* Name;
    // A string made from a literal ends at the first zero byte. UTF-16 text is full of zero bytes,
    // so those cases are built by Utf16, which appends byte by byte.
    std::string Bytes;
    TextEncoding Encoding;
    LineEnd Ends;
    bool FinalNewline;
};

// Puts the byte order mark in front and then splits each code unit into two bytes. U+65E5 becomes
// E5 65 when little and 65 E5 when big. A letter beyond U+FFFF is already two units in the view,
// so U+1F600 is written as D83D and then DE00, each in the chosen byte order.
std::string Utf16(std::u16string_view text, bool little)
{
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        bytes += little ? low : high;
        bytes += little ? high : low;
    }
    return bytes;
}

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTripTest, DetectsTheFormat)
{
    const FileFormat format = DecodeWordFile(GetParam().Bytes).Format;
    EXPECT_EQ(format.Encoding, GetParam().Encoding);
    EXPECT_EQ(format.Ends, GetParam().Ends);
    EXPECT_EQ(format.FinalNewline, GetParam().FinalNewline);
}

// Goes through a real file, unlike the format test above, and so covers the path from disk to
// rows. RowsIn and CoreRows must agree on empty rows and on spaces at the ends of a row.
TEST_P(RoundTripTest, OpenedRowsAreVocorasRows)
{
    testing::TempDir dir;
    const WordFile file = OpenWordFile(FilePath(dir.Write("words.txt", GetParam().Bytes)));
    EXPECT_TRUE(file.Exists);
    EXPECT_THAT(RowsIn(*file.Rows), ElementsAreArray(CoreRows(GetParam().Bytes)));
}

// Equal bytes need the whole format to be carried along: the encoding with its mark, the line ends
// and the final newline. If FinalNewline were lost, "Haus\nBaum" would come back one byte longer
// and a save without edits would change the file.
TEST_P(RoundTripTest, WritingTheRowsBackGivesTheSameBytes)
{
    testing::TempDir dir;
    const WordFile file = OpenWordFile(FilePath(dir.Write("words.txt", GetParam().Bytes)));
    const FileBytes bytes = PrepareFileBytes(Views(*file.Rows), file.Format);
    EXPECT_FALSE(bytes.NeedsUtf8);
    EXPECT_EQ(bytes.Bytes, GetParam().Bytes);
}

// The Windows-1252 cases are recognised by not being valid UTF-8: in "caf\xE9\r\n" the byte E9
// would have to be followed by continuation bytes, not by CR. "one\n\n" has two rows, the second
// empty, and "\r\n" has one. An empty file counts as UTF-8 with LF and a final newline, the form
// that words added to it take. Some literals are split after a hex escape because the escape would
// otherwise swallow a following letter from a to f.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundTripTest,
    ::testing::Values(
        RoundTripCase{"utf8_lf_with_final_newline", "Haus\nBaum\n", TextEncoding::Utf8, LineEnd::Lf,
                      true},
        RoundTripCase{"utf8_lf_without_final_newline", "Haus\nBaum", TextEncoding::Utf8,
                      LineEnd::Lf, false},
        RoundTripCase{"utf8_crlf",
                      "Stra\xC3\x9F"
                      "e\r\nT\xC3\xBCr\r\n",
                      TextEncoding::Utf8, LineEnd::CrLf, true},
        RoundTripCase{"utf8_crlf_without_final_newline", "eins\r\nzwei", TextEncoding::Utf8,
                      LineEnd::CrLf, false},
        RoundTripCase{"utf8_bom_crlf", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\r\nhiver\r\n",
                      TextEncoding::Utf8Bom, LineEnd::CrLf, true},
        RoundTripCase{"utf8_bom_lf_without_final_newline", "\xEF\xBB\xBFone\ntwo",
                      TextEncoding::Utf8Bom, LineEnd::Lf, false},
        RoundTripCase{"utf16le_crlf", Utf16(u"\u00E9t\u00E9\r\n\u65E5\u672C\r\n", true),
                      TextEncoding::Utf16Le, LineEnd::CrLf, true},
        RoundTripCase{"utf16be_lf_without_final_newline", Utf16(u"one\n\U0001F600", false),
                      TextEncoding::Utf16Be, LineEnd::Lf, false},
        RoundTripCase{"windows1252_crlf", "caf\xE9\r\n\x80uro\r\n", TextEncoding::Windows1252,
                      LineEnd::CrLf, true},
        RoundTripCase{"windows1252_lf_without_final_newline",
                      "na\xEFve\nfa\xE7"
                      "ade",
                      TextEncoding::Windows1252, LineEnd::Lf, false},
        RoundTripCase{"empty_rows_in_the_middle", "one\n\n\nfour\n", TextEncoding::Utf8,
                      LineEnd::Lf, true},
        RoundTripCase{"empty_last_row", "one\n\n", TextEncoding::Utf8, LineEnd::Lf, true},
        RoundTripCase{"single_empty_row", "\r\n", TextEncoding::Utf8, LineEnd::CrLf, true},
        RoundTripCase{"empty_file", "", TextEncoding::Utf8, LineEnd::Lf, true},
        RoundTripCase{"byte_order_mark_only", "\xEF\xBB\xBF", TextEncoding::Utf8Bom, LineEnd::Lf,
                      true},
        RoundTripCase{"spaces_belong_to_the_row", "  lead\ntrail  \n", TextEncoding::Utf8,
                      LineEnd::Lf, true}),
    [](const auto& info) { return std::string(info.param.Name); });

struct PrepareCase {
    const char* Name;
    std::vector<std::string> Rows;
    TextEncoding Encoding;
    // True when the rows may not be written in Encoding; the test then stops before it looks at
    // Written.
    bool NeedsUtf8;
    TextEncoding Written;  // when not NeedsUtf8
};

class PrepareFileBytesTest : public ::testing::TestWithParam<PrepareCase> {};

// Two outcomes are allowed: a refusal that names an offending text, or bytes that read back as
// exactly the given rows. Anything in between would be a file that shows other words when it is
// next opened.
TEST_P(PrepareFileBytesTest, WritesOnlyWhatReadsBackAsTheRows)
{
    FileFormat format;
    // Only the encoding is set; the line ends and the final newline stay at the defaults of
    // FileFormat.
    format.Encoding = GetParam().Encoding;
    const FileBytes bytes = PrepareFileBytes(Views(GetParam().Rows), format);
    EXPECT_EQ(bytes.NeedsUtf8, GetParam().NeedsUtf8);
    if (bytes.NeedsUtf8) {
        EXPECT_FALSE(bytes.Offender.empty());
        return;
    }
    EXPECT_EQ(bytes.Format.Encoding, GetParam().Written);
    EXPECT_THAT(CoreRows(bytes.Bytes), ElementsAreArray(GetParam().Rows));
    // The rows the file holds afterwards, as the editor keeps them.
    ASSERT_TRUE(bytes.Rows);
    EXPECT_THAT(RowsIn(*bytes.Rows), ElementsAreArray(GetParam().Rows));
}

// The letter U+0142 has no place in Windows-1252, so that row is refused although "ok" before it
// would fit. A first row that itself starts with EF BB BF would lose these three bytes if written
// plainly, as a reader takes them for a mark. With a mark put in front the file starts with them
// twice, and only the first three are taken off.
INSTANTIATE_TEST_SUITE_P(
    Table, PrepareFileBytesTest,
    ::testing::Values(PrepareCase{"windows1252_holds_its_letters",
                                  {"caf\xC3\xA9", "\xE2\x82\xAC"},
                                  TextEncoding::Windows1252,
                                  false,
                                  TextEncoding::Windows1252},
                      PrepareCase{"windows1252_cannot_hold_polish_l",
                                  {"ok", "\xC5\x82\xC3\xB3\x64\xC5\xBA"},
                                  TextEncoding::Windows1252,
                                  true,
                                  TextEncoding::Utf8},
                      // "Ã©" in Windows-1252 is the bytes of "é" in UTF-8: Vocora would read
                      // the file as UTF-8 and show a different word.
                      PrepareCase{"windows1252_bytes_that_read_as_utf8",
                                  {"\xC3\x83\xC2\xA9"},
                                  TextEncoding::Windows1252,
                                  true,
                                  TextEncoding::Utf8},
                      // "ï»¿" is a UTF-8 byte order mark in Windows-1252.
                      PrepareCase{"windows1252_bytes_that_start_with_a_bom",
                                  {"\xC3\xAF\xC2\xBB\xC2\xBFx", "caf\xC3\xA9"},
                                  TextEncoding::Windows1252,
                                  true,
                                  TextEncoding::Utf8},
                      PrepareCase{"utf8_first_row_starting_with_feff_gets_a_bom",
                                  {"\xEF\xBB\xBFword", "two"},
                                  TextEncoding::Utf8,
                                  false,
                                  TextEncoding::Utf8Bom},
                      PrepareCase{"utf16_holds_everything",
                                  {"\xF0\x9F\x98\x80", "\xC5\x82"},
                                  TextEncoding::Utf16Le,
                                  false,
                                  TextEncoding::Utf16Le}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(EncodeRowsTest, ALetterTheCodePageLacksIsAProblemAndNoBytes)
{
    FileFormat format;
    format.Encoding = TextEncoding::Windows1252;
    const Result<std::string> held = EncodeRows({"caf\xC3\xA9"}, format);
    ASSERT_TRUE(held);
    // The letter shrinks from the two bytes C3 A9 to the single byte E9, and the default format
    // ends the row with LF.
    EXPECT_EQ(*held, "caf\xE9\n");
    const Result<std::string> lacked = EncodeRows({"caf\xC3\xA9", "\xC5\x82"}, format);
    ASSERT_FALSE(lacked);
    // The caller asks about the row in its own words.
    EXPECT_EQ(lacked.Error(), Problem{});
}

// The window only tells what the reading says: that the file cannot be
// read, or that it is too large for the memory left, which is then a
// Problem of its own kind rather than an exception.
TEST(ReadImportFileTest, TellsWhyAFileIsNotImported)
{
    testing::TempDir dir;
    const Result<QByteArray> small =
        ReadImportFile(QString::fromStdString(dir.Write("a.csv", "x;y\n")));
    ASSERT_TRUE(small);
    EXPECT_EQ(*small, QByteArray("x;y\n"));

    // A folder exists and has a path like a file, but it has no bytes to read, so it must end in
    // Failed and not in an empty import.
    const Result<QByteArray> folder = ReadImportFile(QString::fromStdString(dir.Path().string()));
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.Error().What, Problem::Kind::Failed);
    EXPECT_THAT(folder.Error().English(), ::testing::HasSubstr("cannot be read"));

    // The file has 2,097,152 bytes and the limit below is 1,048,576, so no single buffer can take
    // it. It is written before the limit starts because the string holding its content is itself
    // over the limit.
    const QString big = QString::fromStdString(dir.Write("big.csv", std::string(2 << 20, 'x')));
    const AllocationLimit limit(1 << 20);
    const Result<QByteArray> tooLarge = ReadImportFile(big);
    ASSERT_FALSE(tooLarge);
    EXPECT_EQ(tooLarge.Error().What, Problem::Kind::NoMemory);
    EXPECT_THAT(tooLarge.Error().English(), ::testing::HasSubstr("too large for the memory left"));
}

TEST(OpenWordFileTest, MissingFileOpensEmpty)
{
    testing::TempDir dir;
    const WordFile file = OpenWordFile(FilePath((dir.Path() / "none.txt").string()));
    EXPECT_FALSE(file.Exists);
    // Rows is dereferenced without a check: a missing file still comes with a store, an empty one.
    EXPECT_TRUE(file.Rows->Empty());
}

TEST(OpenWordFileTest, RowsAreInNormalisationFormC)
{
    testing::TempDir dir;
    // "e" and a combining acute accent, as some systems write it.
    const WordFile file = OpenWordFile(FilePath(dir.Write("nfd.txt", "caf\x65\xCC\x81\n")));
    // The letter e with U+0301 takes three bytes in the file and becomes the one letter U+00E9 in
    // two bytes. Without this the same word typed on another system would not compare equal.
    EXPECT_THAT(RowsIn(*file.Rows), ElementsAreArray({"caf\xC3\xA9"}));
}

// config.cfg of a folder naming two files of 100,000 rows each, over 1 MiB
// together, so that they are opened ahead.
struct AheadFolder {
    // Each big file comes to 1,188,890 bytes: 100,000 rows with 7 fixed bytes each and 488,890
    // digits in all. One has CR LF and the other LF, so files handed out in the wrong order would
    // differ in their format too.
    AheadFolder()
    {
        std::string a, b;
        for (int i = 0; i < 100'000; ++i) {
            a += "Haus " + std::to_string(i) + "\r\n";
            b += "house " + std::to_string(i) + "\n";
        }
        Dir.Write("de.txt", a);
        Dir.Write("en.txt", b);
        Dir.Write("small.txt", "one\n");
    }
    QString Folder() const { return QString::fromStdString(Dir.Path().string()); }
    FilePath Path(const char* name) const { return FilePath(Dir.Path() / name); }

    testing::TempDir Dir;
};

TEST(FilesOpenedAheadTest, GivesTheFilesOnceAsOpenWordFileWould)
{
    AheadFolder folder;
    // One name is relative and the other a full path, so both ways of finding a file are covered.
    folder.Dir.Write("config.cfg",
                     "Vocora\nWordFileA:  de.txt\nWordFileB:  " + folder.Path("en.txt").Utf8() + "\n");
    const auto paths = ConfigWordFiles(folder.Folder());
    ASSERT_TRUE(paths.has_value());
    EXPECT_EQ((*paths)[0], folder.Path("de.txt")) << "taken from the folder";
    EXPECT_EQ((*paths)[1], folder.Path("en.txt"));
    FilesOpenedAhead ahead(folder.Folder());
    auto files = ahead.Take((*paths)[0], (*paths)[1]);
    ASSERT_TRUE(files.has_value());
    for (std::size_t i = 0; i < 2; ++i) {
        // The same file is opened afresh and compared field by field, digest and stamp included. A
        // save that compares a file with what was opened must not see a difference just because
        // the file was read early.
        const WordFile now = OpenWordFile((*paths)[i]);
        const WordFile& early = (*files)[i];
        EXPECT_TRUE(early.Exists);
        EXPECT_EQ(early.Path, now.Path);
        EXPECT_EQ(early.Format, now.Format);
        EXPECT_EQ(early.Digest, now.Digest);
        EXPECT_EQ(early.Stamp, now.Stamp);
        // Stops the test here if rows are missing, since the next line reads the last row, 99,999.
        ASSERT_EQ(early.Rows->Count(), 100'000);
        EXPECT_EQ(early.Rows->Text(99'999), now.Rows->Text(99'999));
    }
    // The files are handed over on the first call, so a second one finds nothing and the caller
    // has to open them itself.
    EXPECT_FALSE(ahead.Take((*paths)[0], (*paths)[1]).has_value()) << "taken twice";
}

struct NothingAheadCase {
    const char* Name;
    std::string Config;  // empty: none
    const char* A;
    const char* B;  // what the editor opens
};

class NothingOpenedAheadTest : public ::testing::TestWithParam<NothingAheadCase> {};

TEST_P(NothingOpenedAheadTest, LeavesTheOpeningToTheEditor)
{
    AheadFolder folder;
    // An empty Config writes no file at all, which is not the same as an empty config.cfg.
    if (!GetParam().Config.empty()) folder.Dir.Write("config.cfg", GetParam().Config);
    FilesOpenedAhead ahead(folder.Folder());
    EXPECT_FALSE(ahead.Take(folder.Path(GetParam().A), folder.Path(GetParam().B)).has_value());
}

// small.txt has 4 bytes, so named twice it stays far below 1 MiB. In the last case both files were
// named, but for the opposite lists; handing them out would swap the two languages, so the order
// of the paths counts.
INSTANTIATE_TEST_SUITE_P(
    Table, NothingOpenedAheadTest,
    ::testing::Values(
        NothingAheadCase{"no_config", "", "de.txt", "en.txt"},
        NothingAheadCase{"one_file_named", "Vocora\nWordFileA:  de.txt\n", "de.txt", "en.txt"},
        NothingAheadCase{"small_files", "Vocora\nWordFileA:  small.txt\nWordFileB:  small.txt\n",
                         "small.txt", "small.txt"},
        NothingAheadCase{"other_files_opened", "Vocora\nWordFileA:  de.txt\nWordFileB:  en.txt\n",
                         "en.txt", "de.txt"}),
    [](const ::testing::TestParamInfo<NothingAheadCase>& info) { return info.param.Name; });

TEST(CleanRowTextTest, LineBreaksBecomeOneSpaceAndTextFormC)
{
    // CR LF counts as one break and gives one space, not two, while a lone LF or a lone CR gives
    // one as well. A row with a break left in it would become two rows in the file and shift every
    // later pair.
    EXPECT_EQ(CleanRowText("two\r\nlines\nhere\rnow"), "two lines here now");
    EXPECT_EQ(CleanRowText("e\xCC\x81"), "\xC3\xA9");
}

}  // namespace
}  // namespace vocora::words
