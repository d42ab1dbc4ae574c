/*
 * Checks the way from the bytes of a word file to rows, and from two lists of rows to a drawn
 * pair. Tables feed byte strings to DecodeWordRows and DecodeWordFile, which find the encoding,
 * split the lines and compose the letters. The LoadWordFile tests go through real files and look
 * at the MemoryWordList that receives the rows, while ReadWordFiles reads two files and reports on
 * each separately. The last tests cover removal with a selection, the draw with scripted numbers,
 * and the range of the default random source.
 */
#include "word_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "scripted_random.h"
#include "temp_dir.h"
#include "text.h"
#include "unprivileged.h"

namespace vocora {
namespace {

using testing::AsUnprivilegedUser;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::ScriptedRandom;
using testing::TempDir;

// Copies the texts into strings of their own, so the result stays good when the store was a
// temporary.
std::vector<std::string> RowsOf(const RowStore& rows)
{
    std::vector<std::string> texts;
    for (int i = 0; i < rows.Count(); ++i) texts.emplace_back(rows.Text(i));
    return texts;
}

std::vector<std::string> RowsOf(const WordList& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i) texts.push_back(list.Text(i));
    return texts;
}

struct DecodeCase {
    const char* Name;
    std::string Bytes;
    std::vector<std::string> Rows;
};

class DecodeWordRowsTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeWordRowsTest, GivesTheRows)
{
    EXPECT_THAT(RowsOf(DecodeWordRows(GetParam().Bytes)), ElementsAreArray(GetParam().Rows));
    // From a buffer the rows take over where they can, and decode otherwise.
    const ByteBuffer buffer(GetParam().Bytes.begin(), GetParam().Bytes.end());
    EXPECT_THAT(RowsOf(DecodeWordRows(buffer)), ElementsAreArray(GetParam().Rows));
}

const std::string LongRow(5000, 'w');

// A newline ends a row rather than parting two: empty input gives no row, a single newline gives
// one empty row, and an open last line still counts. In FF FE 00 D8 78 00 79 the lone surrogate
// and the odd last byte each become U+FFFD around the x. Lengths are given where the bytes hold a
// NUL, at which a plain literal would end.
INSTANTIATE_TEST_SUITE_P(
    Table, DecodeWordRowsTest,
    ::testing::Values(
        DecodeCase{"last_line_with_newline_is_not_repeated", "one\ntwo\n", {"one", "two"}},
        DecodeCase{"last_line_without_newline_is_a_row", "one\ntwo", {"one", "two"}},
        DecodeCase{"empty_file_gives_no_rows", "", {}},
        DecodeCase{"empty_middle_line_is_an_empty_row", "one\n\nthree\n", {"one", "", "three"}},
        DecodeCase{"single_newline_is_one_empty_row", "\n", {""}},
        DecodeCase{"crlf_and_lf_mixed", "one\r\ntwo\nthree\r\n", {"one", "two", "three"}},
        DecodeCase{"spaces_belong_to_the_row", "  one \t\n", {"  one \t"}},
        DecodeCase{"every_cr_at_the_end_goes_but_not_inside", "a\rb\r\r\nc\r", {"a\rb", "c"}},
        DecodeCase{"nul_bytes_stay_data", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        DecodeCase{"utf8_byte_order_mark_is_dropped", "\xEF\xBB\xBFhaus\nbaum\n", {"haus", "baum"}},
        DecodeCase{"utf16le_with_byte_order_mark",
                   std::string("\xFF\xFEh\0\xE4\0\r\0\n\0\x3B\x04", 12),
                   {"h\xC3\xA4", "\xD0\xBB"}},
        DecodeCase{"utf16be_with_byte_order_mark",
                   std::string("\xFE\xFF\0h\0\n\0\xDF", 8),
                   {"h", "\xC3\x9F"}},
        DecodeCase{"utf16_odd_byte_and_lone_surrogate_become_replacement",
                   std::string("\xFF\xFE\x00\xD8x\0y", 7),
                   {"\xEF\xBF\xBDx\xEF\xBF\xBD"}},
        DecodeCase{"invalid_utf8_is_read_as_windows_1252",
                   "caf\xE9\n\x80 5\n",
                   {"caf\xC3\xA9", "\xE2\x82\xAC 5"}},
        DecodeCase{"decomposed_letters_come_out_composed", "Cafe\xCC\x81\n", {"Caf\xC3\xA9"}},
        DecodeCase{
            "long_line_is_one_row_and_shifts_nothing", LongRow + "\nnext\n", {LongRow, "next"}}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return info.param.Name; });

struct FormCase {
    const char* Name;
    std::string Bytes;
    TextEncoding Encoding;
    // The line end found most often: two CRLF and one LF give CrLf. It is Lf when the file has
    // none.
    LineEnd Ends;
    // False when no line end was found, which tells the Lf given for want of any from one that was
    // read.
    bool EndsSeen;
    // Whether the last line is closed; an empty file counts as closed.
    bool FinalNewline;
};

// GoogleTest finds this through the namespace of its argument and uses it to print the parameter.
// Without it, a message would show the raw bytes of the struct.
void PrintTo(const FormCase& c, std::ostream* out)
{
    *out << c.Name;
}

class DecodeWordFileTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(DecodeWordFileTest, SaysHowTheFileIsWrittenAndGivesTheSameRows)
{
    const FormCase& c = GetParam();
    // From a string, and from the buffer a file is read into.
    for (const DecodedWordFile& file :
         {DecodeWordFile(c.Bytes), DecodeWordFile(ByteBuffer(c.Bytes.begin(), c.Bytes.end()))}) {
        EXPECT_EQ(file.Format.Encoding, c.Encoding);
        EXPECT_EQ(file.Format.Ends, c.Ends);
        EXPECT_EQ(file.Format.EndsSeen, c.EndsSeen);
        EXPECT_EQ(file.Format.FinalNewline, c.FinalNewline);
        EXPECT_THAT(RowsOf(file.Rows), ElementsAreArray(RowsOf(DecodeWordRows(c.Bytes))));
    }
}

// In UTF-16LE a CRLF is 0D 00 0A 00, so a search of the raw bytes for CR LF would find none; line
// ends have to be counted after decoding. The last case shows that composing letters does not
// change the encoding reported.
INSTANTIATE_TEST_SUITE_P(
    Table, DecodeWordFileTest,
    ::testing::Values(
        FormCase{"utf8_lf", "one\ntwo\n", TextEncoding::Utf8, LineEnd::Lf, true, true},
        FormCase{"utf8_crlf_last_line_open", "one\r\ntwo", TextEncoding::Utf8, LineEnd::CrLf, true,
                 false},
        FormCase{"majority_of_line_ends_decides", "a\r\nb\r\nc\n", TextEncoding::Utf8,
                 LineEnd::CrLf, true, true},
        FormCase{"no_line_end_at_all", "one", TextEncoding::Utf8, LineEnd::Lf, false, false},
        FormCase{"empty_file_counts_as_ended", "", TextEncoding::Utf8, LineEnd::Lf, false, true},
        FormCase{"utf8_byte_order_mark", "\xEF\xBB\xBFone\r\n", TextEncoding::Utf8Bom,
                 LineEnd::CrLf, true, true},
        FormCase{"utf16le_line_ends_are_counted_decoded",
                 std::string("\xFF\xFEo\0n\0\r\0\n\0e\0", 11), TextEncoding::Utf16Le, LineEnd::CrLf,
                 true, false},
        FormCase{"utf16be", std::string("\xFE\xFF\0a\0\n", 6), TextEncoding::Utf16Be, LineEnd::Lf,
                 true, true},
        FormCase{"not_utf8_is_windows1252", "caf\xE9\n", TextEncoding::Windows1252, LineEnd::Lf,
                 true, true},
        FormCase{"decomposed_text_is_still_utf8", "cafe\xCC\x81\n", TextEncoding::Utf8, LineEnd::Lf,
                 true, true}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.Name; });

TEST(LoadWordFile, AppendsWithoutClearing)
{
    TempDir dir;
    const std::string path = dir.Write("a.txt", "one\ntwo\n");
    MemoryWordList list;
    list.Append("zero");
    EXPECT_TRUE(LoadWordFile(FilePath(path), list));
    EXPECT_TRUE(LoadWordFile(FilePath(path), list));
    EXPECT_THAT(RowsOf(list), ElementsAre("zero", "one", "two", "one", "two"));
}

TEST(LoadWordFile, EmptyFileIsReadAndAddsNoRow)
{
    TempDir dir;
    MemoryWordList list;
    EXPECT_TRUE(LoadWordFile(FilePath(dir.Write("empty.txt", "")), list));
    EXPECT_EQ(list.Count(), 0);
}

TEST(LoadWordFile, FileThatCannotBeReadLeavesTheListAlone)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path() / "folder");
    const std::string fifo = (dir.Path() / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The FIFO has no writer: reading it would wait forever.
    for (const std::string& path :
         {std::string(), (dir.Path() / "missing.txt").string(), (dir.Path() / "folder").string(),
          fifo, std::string("/dev/zero")}) {
        // A new list for each path, so that a row wrongly added for one cannot carry over to the
        // next. /dev/zero can be opened and read but never ends, so it has to be refused as well.
        MemoryWordList list;
        list.Append("kept");
        EXPECT_FALSE(LoadWordFile(FilePath(path), list)) << path;
        EXPECT_THAT(RowsOf(list), ElementsAre("kept")) << path;
    }
}

TEST(ReadWordFiles, GivesEachFileItsOwnRowsOrProblem)
{
    // Small files are read in turn, large ones at once: both ways give each
    // path its own rows, and a path that cannot be read its own failure.
    TempDir dir;
    std::string large;
    // About 1.2 MB in all: 100,000 rows of 7 fixed bytes each, plus 488,890 digits.
    for (int i = 0; i < 100'000; ++i) large += "Wort " + std::to_string(i) + "\r\n";
    const std::string small = dir.Write("small.txt", "one\ntwo");
    const std::string big = dir.Write("big.txt", large);
    const std::string missing = (dir.Path() / "missing.txt").string();
    struct Case {
        std::string A, B;
        int RowsA, RowsB;  // -1: not read
    };
    // Both orders are tried because each result must stand at the place of its path, whichever
    // file takes longer. The last case reads the same path twice, and neither reading may disturb
    // the other.
    for (const Case& c : {Case{small, big, 2, 100'000}, Case{big, small, 100'000, 2},
                          Case{big, missing, 100'000, -1}, Case{missing, small, -1, 2},
                          Case{missing, missing, -1, -1}, Case{big, big, 100'000, 100'000}}) {
        const std::array<Result<RowStore>, 2> rows = ReadWordFiles(FilePath(c.A), FilePath(c.B));
        const int expected[] = {c.RowsA, c.RowsB};
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string& path = i == 0 ? c.A : c.B;
            ASSERT_EQ(rows[i].Ok(), expected[i] >= 0) << path;
            // A failed result holds no rows, so nothing below may be asked of it.
            if (!rows[i]) continue;
            EXPECT_EQ(rows[i]->Count(), expected[i]) << path;
            EXPECT_EQ(rows[i]->Text(1), expected[i] == 2 ? "two" : "Wort 1") << path;
        }
    }
}

TEST(LoadWordFile, UnreadableFileLeavesTheListAlone)
{
    AsUnprivilegedUser([] {
        TempDir dir;
        const std::string path = dir.Write("a.txt", "one\n");
        std::filesystem::permissions(path, std::filesystem::perms::none);
        MemoryWordList list;
        EXPECT_FALSE(LoadWordFile(FilePath(path), list));
        EXPECT_EQ(list.Count(), 0);
    });
}

TEST(LoadWordFile, SingleLineOfFiftyMegabytesIsOneRow)
{
    TempDir dir;
    // 52,428,800 bytes without a line end. Below, only the sizes are compared, as a failed
    // comparison of the texts would print them.
    const std::string line(50u << 20, 'x');
    const std::string path = dir.Write("big.txt", line + "\r\nnext");
    MemoryWordList list;
    LoadWordFile(FilePath(path), list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Text(0).size(), line.size());
    EXPECT_EQ(list.Text(1), "next");
}

TEST(LoadWordFile, MillionLinesGiveMillionRows)
{
    TempDir dir;
    std::string bytes;
    // Even rows end in CRLF and odd ones in LF, so w0 also shows that the CR goes. The bytes end
    // in a newline, which must not add a row to the million.
    for (int i = 0; i < 1'000'000; ++i) bytes += "w" + std::to_string(i) + (i % 2 ? "\n" : "\r\n");
    MemoryWordList list;
    LoadWordFile(FilePath(dir.Write("many.txt", bytes)), list);
    ASSERT_EQ(list.Count(), 1'000'000);
    EXPECT_EQ(list.Text(0), "w0");
    EXPECT_EQ(list.Text(999'999), "w999999");
}

// Large files are checked in pieces; what stands in the last piece decides for the whole file.
TEST(LoadWordFile, LargeFileIsJudgedAsAWhole)
{
    TempDir dir;
    std::string plain;
    for (int i = 0; i < 400'000; ++i) plain += "caf\xC3\xA9 " + std::to_string(i) + "\n";
    // First is the expected row 0, far from the tail. With U+0301 in the tail the file is still
    // UTF-8, and row 0 stays as it was. A lone E9 makes the whole file Windows-1252, so the C3 A9
    // of row 0 is read as two letters, which are C3 83 and C2 A9 in UTF-8.
    const struct {
        const char* Tail;
        const char* First;
        const char* Last;
    } cases[] = {
        {"Cafe\xCC\x81", "caf\xC3\xA9 0", "Caf\xC3\xA9"},
        {"caf\xE9", "caf\xC3\x83\xC2\xA9 0", "caf\xC3\xA9"},
    };
    for (const auto& c : cases) {
        MemoryWordList list;
        LoadWordFile(FilePath(dir.Write("large.txt", plain + c.Tail)), list);
        // The tail has no newline but is a row of its own, after the 400,000 before it.
        ASSERT_EQ(list.Count(), 400'001) << c.Tail;
        EXPECT_EQ(list.Text(0), c.First);
        EXPECT_EQ(list.Text(400'000), c.Last);
    }
}

TEST(LoadWordFile, BinaryFileGivesValidTextRows)
{
    TempDir dir;
    std::mt19937 engine(7);
    std::string bytes(1 << 16, '\0');
    // Only the low eight bits of each number are kept. The fixed seed gives the same bytes in each
    // run, so a failing row can be found again.
    for (char& byte : bytes) byte = static_cast<char>(engine());
    MemoryWordList list;
    LoadWordFile(FilePath(dir.Write("binary.bin", bytes)), list);
    // With no rows the loop below would check nothing and the test would pass.
    ASSERT_GT(list.Count(), 0);
    for (int i = 0; i < list.Count(); ++i) {
        const std::string row = list.Text(i);
        EXPECT_TRUE(IsValidUtf8(row)) << "row " << i;
        EXPECT_EQ(row.find('\n'), std::string::npos);
        EXPECT_EQ(ToNfc(row), row);
    }
}

// The selection follows its row, not its index: c is selected at 2, and removing a above it moves
// it to 1. Removing row 1 then takes c itself, and -1 means that nothing is selected. Indexes past
// the end are harmless: Remove(7) changes no row and Text(5) gives an empty string.
TEST(WordList, RemoveMovesLaterRowsUpAndKeepsTheSelectionOnItsRow)
{
    MemoryWordList list;
    for (const char* row : {"a", "b", "c", "d"}) list.Append(row);
    list.Select(2);
    list.Remove(0);
    EXPECT_THAT(RowsOf(list), ElementsAre("b", "c", "d"));
    EXPECT_EQ(list.Selected(), 1);
    list.Remove(1);
    EXPECT_EQ(list.Selected(), -1);
    list.Remove(7);
    EXPECT_THAT(RowsOf(list), ElementsAre("b", "d"));
    EXPECT_EQ(list.Text(5), "");
}

MemoryWordList ListOf(int rows)
{
    MemoryWordList list;
    for (int i = 0; i < rows; ++i) list.Append("row " + std::to_string(i));
    return list;
}

struct DrawCase {
    const char* Name;
    int QuestionRows;
    int AnswerRows;
    // The one number the random source gives; a draw must hand it back unchanged beside the row.
    std::uint64_t R;
    int Row;  // -1: no draw
};

class DrawPairTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawPairTest, DrawsAmongTheCompletePairs)
{
    const DrawCase& c = GetParam();
    const MemoryWordList questions = ListOf(c.QuestionRows);
    const MemoryWordList answers = ListOf(c.AnswerRows);
    ScriptedRandom random({c.R});
    const std::optional<PairDraw> draw = DrawPair(questions, answers, random);
    if (c.Row < 0) {
        EXPECT_FALSE(draw.has_value());
        return;
    }
    // This has to end the test on failure, since the lines below reach into the draw.
    ASSERT_TRUE(draw.has_value());
    EXPECT_EQ(draw->R, c.R);
    EXPECT_EQ(draw->Row, c.Row);
}

// The row is R modulo the shorter count, because a pair needs both sides: 12 % 5 = 2, and with 3
// and 5 rows 4 % 3 = 1, where the longer list would give 4. The last case expects 1, as 2^64 - 1
// leaves 1 when divided by 7; keeping only the lower 32 bits would give 3.
INSTANTIATE_TEST_SUITE_P(
    Table, DrawPairTest,
    ::testing::Values(DrawCase{"equal_lists_of_five_and_twelve_give_row_two", 5, 5, 12, 2},
                      DrawCase{"longer_answer_list_draws_within_the_shorter", 3, 5, 4, 1},
                      DrawCase{"longer_question_list_draws_within_the_shorter", 5, 3, 5, 2},
                      DrawCase{"empty_question_list_gives_no_draw", 0, 5, 3, -1},
                      DrawCase{"empty_answer_list_gives_no_draw", 5, 0, 3, -1},
                      DrawCase{"rows_beyond_32768_can_be_drawn", 100'000, 100'000, 99'999, 99'999},
                      DrawCase{"the_whole_random_range_is_used", 7, 7, UINT64_MAX,
                               static_cast<int>(UINT64_MAX % 7)}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return info.param.Name; });

TEST(DefaultRandom, ReachesBeyondFifteenBits)
{
    RandomSource& random = DefaultRandom();
    random.Seed();
    bool wide = false;
    // A source limited to 15 bits can never pass. For one that spreads evenly over 64 bits, a
    // single draw stays at or below 32767 with a chance of 1 in 2^49, so 64 such draws in a row
    // are not to be expected.
    for (int i = 0; i < 64 && !wide; ++i) wide = random.Next() > 32767;
    EXPECT_TRUE(wide);
}

}  // namespace
}  // namespace vocora
