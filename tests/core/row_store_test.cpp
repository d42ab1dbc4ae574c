#include "row_store.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vocora {
namespace {

// The plain reading of rows: split at LF, CRs before it dropped, a last
// line without LF a row too.
std::vector<std::string> PlainRows(std::string_view text)
{
    std::vector<std::string> rows;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        rows.emplace_back(line);
        if (newline == std::string_view::npos) break;
        text.remove_prefix(newline + 1);
    }
    return rows;
}

std::vector<std::string> RowsOf(const RowStore& store)
{
    std::vector<std::string> rows;
    for (int i = 0; i < store.Count(); ++i) rows.emplace_back(store.Text(i));
    return rows;
}

// The rows through one Reader: all in order, then each again in an order
// that jumps back and forth and repeats rows, as a search or a second pass
// does; both must give what Text gives.
std::vector<std::string> ReadThrough(const RowStore& store)
{
    RowStore::Reader reader(store);
    std::vector<std::string> rows;
    for (int i = 0; i < store.Count(); ++i) rows.emplace_back(reader.Text(i));
    std::mt19937 engine(3);
    for (int step = 0; step < store.Count(); ++step) {
        const int row = static_cast<int>(engine() % static_cast<unsigned>(store.Count()));
        const int next = (row + 1) % store.Count();
        EXPECT_EQ(reader.Text(row), store.Text(row)) << row;
        EXPECT_EQ(reader.Text(next), store.Text(next)) << next;
    }
    EXPECT_EQ(reader.Text(store.Count()), std::string_view());
    EXPECT_EQ(reader.Text(-1), std::string_view());
    return rows;
}

struct SplitCase {
    const char* Name;
    std::size_t Bytes;  // about this long
    int Rounds;
};

class FromLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(FromLinesTest, GivesThePlainRows)
{
    // Line ends in every place a block of sixteen bytes or a chunk can put
    // them: runs of CRs, CRs without LF, empty rows, rows of one letter.
    std::mt19937 engine(11);
    const std::string pieces[] = {"\n", "\r\n", "\r", "\r\r\n", "a", "word ", "\xC3\xA9", "\n\n",
                                  std::string(300, 'l')};
    for (int round = 0; round < GetParam().Rounds; ++round) {
        std::string text;
        while (text.size() < GetParam().Bytes) text += pieces[engine() % std::size(pieces)];
        if (round % 2) text += "last";
        const RowStore store = RowStore::FromLines(text);
        ASSERT_EQ(RowsOf(store), PlainRows(text)) << round;
        ASSERT_EQ(ReadThrough(store), PlainRows(text)) << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FromLinesTest,
                         ::testing::Values(SplitCase{"shorter_than_a_block", 15, 50},
                                           SplitCase{"a_few_blocks", 100, 50},
                                           SplitCase{"several_chunks", 3u << 20, 2}),
                         [](const ::testing::TestParamInfo<SplitCase>& info) {
                             return info.param.Name;
                         });

TEST(RowStore, CostsAByteAndAQuarterPerRowBesideTheText)
{
    const RowStore store = RowStore::FromLines(std::string(1000, '\n'));
    EXPECT_EQ(store.Count(), 1000);
    EXPECT_LE(store.MemoryBytes(), 1000 + 1000 + (1000 + 15) / 16 * 4);
}

// Rows a file gives, then rows appended, removed and cut off in any order:
// the store reads back what a plain list of strings holds. The words
// appended end in what a file's line end would drop (CR, LF, NUL), and the
// file's last line may have no line end, so every row's end is told apart.
struct EditCase {
    const char* Name;
    std::string File;
};

class RowStoreEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(RowStoreEditTest, KeepsEveryRowWhole)
{
    // Rows of 254 bytes and more keep their length apart; one more byte
    // (a separator given to an open last line) moves a row there.
    const std::string words[] = {"", "word", "ends in CR\r", "ends in LF\n", "a\r\nb",
                                 std::string("nul\0", 4), std::string("\0", 1), "\r",
                                 std::string(253, 'w'), std::string(254, 'w'), std::string(1000, 'w')};
    std::mt19937 engine(5);
    for (int round = 0; round < 200; ++round) {
        RowStore store = RowStore::FromLines(std::string_view(GetParam().File));
        std::vector<std::string> plain = PlainRows(GetParam().File);
        for (int step = 0; step < 20; ++step) {
            const unsigned what = engine() % 6;
            const int row = plain.empty() ? 0 : static_cast<int>(engine() % plain.size());
            if (what < 2) {
                const std::string& word = words[engine() % std::size(words)];
                store.Append(word);
                plain.push_back(word);
            } else if (what == 2) {
                RowStore more = RowStore::FromLines(std::string_view(GetParam().File));
                store.Append(more);
                const std::vector<std::string> rows = PlainRows(GetParam().File);
                plain.insert(plain.end(), rows.begin(), rows.end());
            } else if (what < 5 && !plain.empty()) {
                store.Remove(row);
                plain.erase(plain.begin() + row);
            } else if (!plain.empty()) {
                store.Truncate(row);
                plain.resize(static_cast<std::size_t>(row));
            }
            ASSERT_EQ(RowsOf(store), plain) << "round " << round << ", step " << step;
            ASSERT_EQ(ReadThrough(store), plain) << "round " << round << ", step " << step;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RowStoreEditTest,
                         ::testing::Values(EditCase{"empty", ""},
                                           EditCase{"lf_at_the_end", "one\ntwo\n"},
                                           EditCase{"last_line_open", "one\r\ntwo"},
                                           EditCase{"last_line_open_with_cr", "one\ntwo\r"},
                                           EditCase{"empty_rows", "\n\r\n\n"},
                                           EditCase{"long_rows", std::string(300, 'l') + "\n" +
                                                                     std::string(254, 'm') + "\n"},
                                           EditCase{"open_last_line_of_254_bytes",
                                                    "one\n" + std::string(254, 'x')},
                                           EditCase{"thirty_rows",
                                                    std::string(30, '\n') + "after"}),
                         [](const ::testing::TestParamInfo<EditCase>& info) {
                             return info.param.Name;
                         });

TEST(RowStore, AStoreMovedIntoAnEmptyOneKeepsItsOpenLastLine)
{
    RowStore store;
    store.Append(RowStore::FromLines(std::string_view("a\nb\r")));
    store.Append("c\r");
    EXPECT_EQ(RowsOf(store), (std::vector<std::string>{"a", "b", "c\r"}));
}

}  // namespace
}  // namespace vocora
