#include "word_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "row_store.h"

namespace vocora::words {
namespace {

std::shared_ptr<const RowStore> Store(std::string_view text)
{
    return std::make_shared<const RowStore>(RowStore::FromLines(text));
}

TEST(WordPoolTest, FileRowsAndAddedWordsKeepTheirIds)
{
    WordPool pool;
    pool.Reset(Store("Haus\nBaum\n"), Store("house\n"));
    EXPECT_EQ(pool.Text(pool.OfA(0)), "Haus");
    EXPECT_EQ(pool.Text(pool.OfA(1)), "Baum");
    EXPECT_EQ(pool.Text(pool.OfB(0)), "house");

    const WordId first = pool.Add("tree");
    const std::string_view shown = pool.Text(first);
    // Many words later the first is still where it was: views handed out
    // for a save, and ids kept by undo, stay good.
    std::vector<WordId> more;
    for (int i = 0; i < 10000; ++i) more.push_back(pool.Add("word " + std::to_string(i)));
    EXPECT_EQ(pool.Text(first).data(), shown.data());
    EXPECT_EQ(pool.Text(first), "tree");
    EXPECT_EQ(pool.Text(more.back()), "word 9999");
    EXPECT_EQ(pool.Text(pool.OfB(0)), "house");
}

TEST(WordPoolTest, MissingAndUnknownIdsAreEmpty)
{
    WordPool pool;
    pool.Reset(Store("a\n"), nullptr);
    const WordId added = pool.Add("b");
    EXPECT_EQ(pool.Text(NoWord), "");
    EXPECT_EQ(pool.Text(added + 1), "");
    // A second start forgets the words added before it.
    pool.Reset(Store("x\ny\n"), Store("z\n"));
    EXPECT_EQ(pool.Text(pool.OfB(0)), "z");
    EXPECT_EQ(pool.Text(pool.Add("w")), "w");
    EXPECT_EQ(pool.Text(pool.OfB(0) + 2), "");
}

TEST(WordPoolTest, EmptyLinesAreWordsOfTheirOwn)
{
    WordPool pool;
    pool.Reset(Store("\n\nlast"), Store(""));
    EXPECT_EQ(pool.Text(pool.OfA(0)), "");
    EXPECT_EQ(pool.Text(pool.OfA(2)), "last");
    EXPECT_EQ(pool.Text(pool.Add("")), "");
}

}  // namespace
}  // namespace vocora::words
