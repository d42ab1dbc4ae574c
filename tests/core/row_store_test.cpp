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
    const std::string pieces[] = {"\n", "\r\n", "\r", "\r\r\n", "a", "word ", "\xC3\xA9", "\n\n"};
    for (int round = 0; round < GetParam().Rounds; ++round) {
        std::string text;
        while (text.size() < GetParam().Bytes) text += pieces[engine() % std::size(pieces)];
        if (round % 2) text += "last";
        ASSERT_EQ(RowsOf(RowStore::FromLines(text)), PlainRows(text)) << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FromLinesTest,
                         ::testing::Values(SplitCase{"shorter_than_a_block", 15, 50},
                                           SplitCase{"a_few_blocks", 100, 50},
                                           SplitCase{"several_chunks", 3u << 20, 2}),
                         [](const ::testing::TestParamInfo<SplitCase>& info) {
                             return info.param.Name;
                         });

TEST(RowStore, CostsEightBytesPerRowBesideTheText)
{
    const RowStore store = RowStore::FromLines(std::string(1000, '\n'));
    EXPECT_EQ(store.Count(), 1000);
    EXPECT_LE(store.MemoryBytes(), 1000 + 1000 * 8 + 1);
}

}  // namespace
}  // namespace vocora
