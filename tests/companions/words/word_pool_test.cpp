/*
 * Checks that WordPool gives out ids for the words of two files and for words added later, and
 * that an id keeps naming the same text until the next Reset. Rows of list A and list B are
 * reached through OfA and OfB, typed words through Add and whole stores through AddRows. Text then
 * looks up an id of either origin, and gives an empty text for an id it does not know. A Reader
 * must give the same answers as Text in whatever order it is asked.
 */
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
    // Compares the addresses, not the letters: 10,000 additions may not move a text that has been
    // handed out, or views held elsewhere would point at freed memory.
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
    // The id after the last one added was not given out, so it must read as empty and not run past
    // the end.
    EXPECT_EQ(pool.Text(added + 1), "");
    // A second start forgets the words added before it.
    pool.Reset(Store("x\ny\n"), Store("z\n"));
    EXPECT_EQ(pool.Text(pool.OfB(0)), "z");
    EXPECT_EQ(pool.Text(pool.Add("w")), "w");
    // List B has one row and one word was added after it, so the id two past the first of B names
    // nothing. Before the Reset, "b" had been added, and it must not show up here.
    EXPECT_EQ(pool.Text(pool.OfB(0) + 2), "");
}

TEST(WordPoolTest, StoresTakenWholeAndTypedWordsInTurnKeepTheirIds)
{
    WordPool pool;
    pool.Reset(Store("Haus\n"), Store("house\n"));
    const WordId typed = pool.Add("tree");
    RowStore imported = RowStore::FromLines("Wort\nword\n");
    // Taken before the store is moved away, so that the address can be compared afterwards with
    // what the pool gives.
    const std::string_view inStore = imported.Text(0);
    const WordId first = pool.AddRows(std::move(imported));
    const WordId later = pool.Add("Baum");
    const WordId second = pool.AddRows(RowStore::FromLines("eins\none\nzwei\n"));
    // A store with no words takes no id.
    EXPECT_EQ(pool.AddRows(RowStore()), second + 3);
    EXPECT_EQ(pool.Text(typed), "tree");
    EXPECT_EQ(pool.Text(first), "Wort");
    EXPECT_EQ(pool.Text(first).data(), inStore.data()) << "the store's text was copied";
    EXPECT_EQ(pool.Text(first + 1), "word");
    EXPECT_EQ(pool.Text(later), "Baum");
    EXPECT_EQ(pool.Text(second), "eins");
    EXPECT_EQ(pool.Text(second + 2), "zwei");
    EXPECT_EQ(pool.Text(second + 3), "");
    EXPECT_EQ(pool.Text(pool.Add("drei")), "drei");
    EXPECT_EQ(pool.Text(pool.OfB(0)), "house");
    pool.Reset(nullptr, nullptr);
    EXPECT_EQ(pool.Text(first), "");
}

TEST(WordPoolTest, AReaderGivesWhatTextGivesInAnyOrder)
{
    // Ids of both files in order, with a row skipped, one read twice, a jump
    // back, a jump from one file into the other, and the words added since.
    WordPool pool;
    std::string a, b;
    // Row 20 alone ends with CR LF, so a reader that steps from row to row cannot count on line
    // ends of one length.
    for (int i = 0; i < 40; ++i) a += "Wort " + std::to_string(i) + (i == 20 ? "\r\n" : "\n");
    for (int i = 0; i < 40; ++i) b += "word " + std::to_string(i) + "\n";
    // The 300 letters follow the last newline and so form row 40 of list B, a long last row
    // without a line end.
    pool.Reset(Store(a), Store(b + std::string(300, 'l')));
    const WordId typed = pool.Add("typed");
    const WordId imported = pool.AddRows(RowStore::FromLines("eins\nzwei\n"));
    std::vector<WordId> ids;
    for (int i = 0; i < 40; ++i) ids.push_back(pool.OfA(i));
    const std::vector<WordId> visits = {pool.OfA(3),  pool.OfA(5),  pool.OfA(5),  pool.OfA(2),
                                        pool.OfB(0),  pool.OfA(3),  pool.OfB(1),  pool.OfB(40),
                                        pool.OfB(39), pool.OfB(40), typed,        imported + 1,
                                        imported,     NoWord,       imported + 2, pool.OfA(39)};
    ids.insert(ids.end(), visits.begin(), visits.end());
    for (int i = 0; i <= 40; ++i) ids.push_back(pool.OfB(i));
    WordPool::Reader reader(pool);
    for (std::size_t i = 0; i < ids.size(); ++i)
        ASSERT_EQ(reader.Text(ids[i]), pool.Text(ids[i])) << "visit " << i << ", id " << ids[i];
    // Checks the reference itself, since the loop above would also pass if both sides gave the
    // same wrong text.
    EXPECT_EQ(pool.Text(pool.OfB(40)), std::string(300, 'l'));
}

TEST(WordPoolTest, EmptyLinesAreWordsOfTheirOwn)
{
    WordPool pool;
    pool.Reset(Store("\n\nlast"), Store(""));
    // Two line ends in front of "last" make two empty rows, so "last" is row 2. Dropping empty
    // rows would shift one list against the other.
    EXPECT_EQ(pool.Text(pool.OfA(0)), "");
    EXPECT_EQ(pool.Text(pool.OfA(2)), "last");
    EXPECT_EQ(pool.Text(pool.Add("")), "");
}

}  // namespace
}  // namespace vocora::words
