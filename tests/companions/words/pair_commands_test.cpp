/*
 * Checks what edits do to the rows of a PairModel, and how its rows are sorted and searched. The
 * undo tests load rows, make one edit, then compare all the rows after the edit, after undo, after
 * redo and after a second undo. Typed words go through setData, which puts its own step on the
 * editor's undo stack, while the other edits are commands pushed by hand. The sort and find tests
 * need no undo stack and call the model directly. Cases come from tables, so a new case is mostly
 * a row before and a row after.
 */
#include "pair_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "pair_model.h"
#include "word_editor.h"
#include "pair_print.h"
#include "shown_text.h"
#include "stored_rows.h"

namespace vocora::words {

namespace {

using ::testing::ElementsAreArray;

// The two flags tell a missing cell from an empty word: list A has "solo" here and list B has no
// cell at all. A pair given without flags, such as {"", ""}, has both cells present.
const WordPair OnlyA{"solo", "", true, false};

// The mixed case matters for the sort cases: by plain bytes "Baum" and "Haus" would come before
// "apfel". Row 4 is the one with a missing cell, and cases refer to these rows by number, so a row
// added or moved here changes what they mean.
const std::vector<WordPair> Start = {
    {"Haus", "house"}, {"apfel", "apple"}, {"Baum", "tree"}, {"zebra", "Zebra"}, OnlyA};

struct EditCase {
    const char* Name;
    std::function<void(PairModel&, QUndoStack&)> Edit;
    // All rows expected after the edit, not just the changed ones. Removing the B word of row 1
    // takes "apple" out, so "tree" and "Zebra" each move up one row and row 3 is left without a B
    // cell. Inserting an A word at row 1 pushes "solo" past the end, so a sixth row appears.
    std::vector<WordPair> After;
};

class UndoRedoTest : public ::testing::TestWithParam<EditCase> {};

TEST(PairModelTest, LongWordIsShownCutAndEditedWhole)
{
    PairModel model;
    // 10 << 20 is 10,485,760 letters, far more than a cell shows.
    const std::string word(10 << 20, 'x');
    model.ResetPairs({WordPair{word, "kurz"}});
    const QString shown = model.data(model.index(0, 0), Qt::DisplayRole).toString();
    // The one extra letter is the ellipsis that marks the cut.
    EXPECT_EQ(shown.size(), MostShownLetters + 1);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\u2026")));
    // The edit role must give the whole word. If it gave the cut one, opening a cell and leaving
    // it would store the shortened text.
    EXPECT_EQ(model.data(model.index(0, 0), Qt::EditRole).toString().size(),
              static_cast<qsizetype>(word.size()));
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("kurz"));
    EXPECT_EQ(model.Pairs().front().A, word);
}

// The editor keeps the undo stack that the model's edits go to.
struct EditedPairs {
    AtomicWriter Writer;
    // Members are initialised in the order declared: the editor is built from the writer, and the
    // two references below are taken from the finished editor, so this order must stay.
    WordEditor Editor{Writer};
    PairModel& Model = Editor.Model();
    QUndoStack& Undo = Editor.Undo();
};

TEST_P(UndoRedoTest, RedoGivesTheEditAndUndoTheRowsBefore)
{
    EditedPairs edited;
    PairModel& model = edited.Model;
    QUndoStack& undo = edited.Undo;
    model.ResetPairs(Start);
    GetParam().Edit(model, undo);
    // One undo takes back one step, so an edit that pushed two steps, or none, would make the
    // comparisons below meaningless. The test stops here in that case.
    ASSERT_EQ(undo.count(), 1);
    EXPECT_THAT(model.Pairs(), ElementsAreArray(GetParam().After));
    undo.undo();
    EXPECT_THAT(model.Pairs(), ElementsAreArray(Start));
    undo.redo();
    EXPECT_THAT(model.Pairs(), ElementsAreArray(GetParam().After));
    // The second undo shows that redo left the command able to restore the rows again, not just
    // the first time it ran.
    undo.undo();
    EXPECT_THAT(model.Pairs(), ElementsAreArray(Start));
}

// MovePairsCommand takes the first row, the number of rows and the distance. With 2, 2, -1 the
// rows "Baum" and "zebra" go up one place and "apfel" ends below them at row 3; with 0, 1, 1
// "Haus" changes places with "apfel".
INSTANTIATE_TEST_SUITE_P(
    Table, UndoRedoTest,
    ::testing::Values(
        EditCase{"edit_a_word",
                 [](PairModel& m, QUndoStack&) {
                     m.setData(m.index(1, 1), QStringLiteral("green apple"), Qt::EditRole);
                 },
                 {{"Haus", "house"},
                  {"apfel", "green apple"},
                  {"Baum", "tree"},
                  {"zebra", "Zebra"},
                  OnlyA}},
        EditCase{"type_the_missing_word",
                 [](PairModel& m, QUndoStack&) {
                     // Cell (4, 1) is missing at the start. Typing a word makes it present, and
                     // undo must make it missing again, not empty.
                     m.setData(m.index(4, 1), QStringLiteral("alone"), Qt::EditRole);
                 },
                 {{"Haus", "house"},
                  {"apfel", "apple"},
                  {"Baum", "tree"},
                  {"zebra", "Zebra"},
                  {"solo", "alone"}}},
        EditCase{"typed_word_is_cleaned",
                 [](PairModel& m, QUndoStack&) {
                     // The typed text has an "e" followed by a combining acute accent, and a line
                     // break. The model joins the first two into one letter, bytes C3 A9, and
                     // turns the break into a space, as a word has to fit on one line of its file.
                     m.setData(m.index(0, 0), QStringLiteral("Cafe\u0301\nBar"), Qt::EditRole);
                 },
                 {{"Caf\xC3\xA9 Bar", "house"},
                  {"apfel", "apple"},
                  {"Baum", "tree"},
                  {"zebra", "Zebra"},
                  OnlyA}},
        EditCase{"add_a_pair",
                 [](PairModel& m, QUndoStack& u) {
                     // The stack owns a pushed command and runs its redo at once, so the push
                     // itself makes the edit.
                     u.push(new InsertPairsCommand(m, 1, {WordPair{}}, QStringLiteral("Add")));
                 },
                 {{"Haus", "house"},
                  {},
                  {"apfel", "apple"},
                  {"Baum", "tree"},
                  {"zebra", "Zebra"},
                  OnlyA}},
        EditCase{"import_at_the_end",
                 [](PairModel& m, QUndoStack& u) {
                     // Row 5 is one past the last row, which is how rows are added at the end.
                     u.push(new InsertPairsCommand(m, 5, {{"x", "y"}, {"z", "w"}},
                                                   QStringLiteral("Import")));
                 },
                 {{"Haus", "house"},
                  {"apfel", "apple"},
                  {"Baum", "tree"},
                  {"zebra", "Zebra"},
                  OnlyA,
                  {"x", "y"},
                  {"z", "w"}}},
        EditCase{"import_replacing_all",
                 [](PairModel& m, QUndoStack& u) {
                     u.push(new ReplacePairsCommand(m, {{"x", "y"}}, QStringLiteral("Import")));
                 },
                 {{"x", "y"}}},
        EditCase{"remove_rows_with_a_gap",
                 [](PairModel& m, QUndoStack& u) {
                     // The row numbers are those before the removal and may come in any order: 4,
                     // 0 and 1 go, so old rows 2 and 3 remain.
                     u.push(new RemovePairsCommand(m, {4, 0, 1}));
                 },
                 {{"Baum", "tree"}, {"zebra", "Zebra"}}},
        EditCase{
            "move_a_block_up",
            [](PairModel& m, QUndoStack& u) { u.push(new MovePairsCommand(m, 2, 2, -1)); },
            {{"Haus", "house"}, {"Baum", "tree"}, {"zebra", "Zebra"}, {"apfel", "apple"}, OnlyA}},
        EditCase{
            "move_a_row_down",
            [](PairModel& m, QUndoStack& u) { u.push(new MovePairsCommand(m, 0, 1, 1)); },
            {{"apfel", "apple"}, {"Haus", "house"}, {"Baum", "tree"}, {"zebra", "Zebra"}, OnlyA}},
        EditCase{
            "remove_word_moves_the_later_words_of_its_list_up",
            [](PairModel& m, QUndoStack& u) { u.push(new RemoveWordCommand(m, 1, ListSide::B)); },
            {{"Haus", "house"},
             {"apfel", "tree"},
             {"Baum", "Zebra"},
             {"zebra", "", true, false},
             OnlyA}},
        EditCase{
            "remove_word_drops_a_row_left_empty",
            [](PairModel& m, QUndoStack& u) { u.push(new RemoveWordCommand(m, 3, ListSide::A)); },
            {{"Haus", "house"}, {"apfel", "apple"}, {"Baum", "tree"}, {"solo", "Zebra"}}},
        EditCase{
            "insert_word_moves_the_later_words_of_its_list_down",
            [](PairModel& m, QUndoStack& u) { u.push(new InsertWordCommand(m, 1, ListSide::A)); },
            {{"Haus", "house"},
             {"", "apple"},
             {"apfel", "tree"},
             {"Baum", "Zebra"},
             {"zebra", "", true, false},
             OnlyA}},
        EditCase{
            "insert_word_fills_the_missing_end_of_its_list",
            [](PairModel& m, QUndoStack& u) { u.push(new InsertWordCommand(m, 0, ListSide::B)); },
            {{"Haus", ""},
             {"apfel", "house"},
             {"Baum", "apple"},
             {"zebra", "tree"},
             {"solo", "Zebra"}}},
        EditCase{
            "sort_by_list_a_ignores_case",
            [](PairModel& m, QUndoStack& u) { u.push(new SortPairsCommand(m, ListSide::A)); },
            {{"apfel", "apple"}, {"Baum", "tree"}, {"Haus", "house"}, OnlyA, {"zebra", "Zebra"}}},
        EditCase{
            "sort_by_list_b_puts_missing_words_last",
            [](PairModel& m, QUndoStack& u) { u.push(new SortPairsCommand(m, ListSide::B)); },
            {{"apfel", "apple"}, {"Haus", "house"}, {"Baum", "tree"}, {"zebra", "Zebra"}, OnlyA}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A row with no word on either side, as removing words can leave one.
const WordPair NoWords{"", "", false, false};

// Shifting one list where rows come or go: undo gives back the rows before,
// as often as it is undone and redone.
struct ShiftCase {
    const char* Name;
    // Rows with no word on either side can be used up by a shift. Inserting an A word above
    // {"Haus", "house"}, "solo" and an empty row moves "solo" into the empty row, so three rows
    // stay three, and undo has to empty the last row again without dropping it.
    std::vector<WordPair> Before;
    // Makes the command once the test has its model, since a command needs the model it works on.
    // The stack takes ownership when the test pushes it.
    std::function<QUndoCommand*(PairModel&)> Command;
    std::vector<WordPair> After;
};

class ShiftUndoTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftUndoTest, UndoGivesBackTheRowsBefore)
{
    // These cases push their commands directly and never type into a cell, so a plain stack and
    // model do without a WordEditor.
    QUndoStack undo;
    PairModel model;
    model.ResetPairs(GetParam().Before);
    undo.push(GetParam().Command(model));
    EXPECT_THAT(model.Pairs(), ElementsAreArray(GetParam().After));
    undo.undo();
    EXPECT_THAT(model.Pairs(), ElementsAreArray(GetParam().Before));
    undo.redo();
    EXPECT_THAT(model.Pairs(), ElementsAreArray(GetParam().After));
    undo.undo();
    EXPECT_THAT(model.Pairs(), ElementsAreArray(GetParam().Before));
}

// Removing the one word of a row takes the row away; undo brings the row
// back with its word, however many rows are left.
INSTANTIATE_TEST_SUITE_P(
    LoneWord, ShiftUndoTest,
    ::testing::Values(
        ShiftCase{"only_row_list_a",
                  {OnlyA},
                  [](PairModel& m) { return new RemoveWordCommand(m, 0, ListSide::A); },
                  {}},
        ShiftCase{"only_row_list_b",
                  {{"", "alone", false, true}},
                  [](PairModel& m) { return new RemoveWordCommand(m, 0, ListSide::B); },
                  {}},
        ShiftCase{"last_of_several_rows",
                  {{"Haus", "house"}, {"Baum", "tree"}, OnlyA},
                  [](PairModel& m) { return new RemoveWordCommand(m, 2, ListSide::A); },
                  {{"Haus", "house"}, {"Baum", "tree"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Shifts around an empty row keep it where it was.
INSTANTIATE_TEST_SUITE_P(
    EmptyRow, ShiftUndoTest,
    ::testing::Values(
        ShiftCase{"insert_word_above_an_empty_last_row",
                  {{"Haus", "house"}, OnlyA, NoWords},
                  [](PairModel& m) { return new InsertWordCommand(m, 0, ListSide::A); },
                  {{"", "house"}, {"Haus", "", true, false}, OnlyA}},
        ShiftCase{"remove_word_above_an_empty_last_row",
                  {{"Haus", "house"}, OnlyA, NoWords},
                  [](PairModel& m) { return new RemoveWordCommand(m, 0, ListSide::B); },
                  {{"Haus", "", true, false}, OnlyA}},
        ShiftCase{"remove_the_missing_word_of_an_empty_last_row",
                  {{"Haus", "house"}, OnlyA, NoWords},
                  [](PairModel& m) { return new RemoveWordCommand(m, 2, ListSide::A); },
                  {{"Haus", "house"}, OnlyA}},
        ShiftCase{"insert_word_in_an_empty_middle_row",
                  {{"Haus", "house"}, NoWords, {"", "tree", false, true}},
                  [](PairModel& m) { return new InsertWordCommand(m, 1, ListSide::B); },
                  {{"Haus", "house"}, {"", "", false, true}, NoWords, {"", "tree", false, true}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PairModelTest, UnchangedWordMakesNoUndoStep)
{
    EditedPairs edited;
    PairModel& model = edited.Model;
    const QUndoStack& undo = edited.Undo;
    model.ResetPairs(Start);
    // setData returns false when the text is what the cell already holds, and no command is
    // pushed.
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("Haus"), Qt::EditRole));
    // Tabbing through a missing cell leaves it missing.
    EXPECT_FALSE(model.setData(model.index(4, 1), QString(), Qt::EditRole));
    EXPECT_EQ(undo.count(), 0);
}

TEST(PairModelTest, SideRowsLeaveMissingCellsOut)
{
    PairModel model;
    model.OpenRows(StoreOf({"a", "b", "c"}), StoreOf({"x"}));
    // Rows 1 and 2 have "b" and "c" but nothing in list B, which makes two unpaired rows. SideRows
    // then gives "x" alone, with no empty words for the missing cells.
    EXPECT_EQ(model.UnpairedCount(), 2);
    EXPECT_THAT(model.SideRows(ListSide::A), ElementsAreArray({"a", "b", "c"}));
    EXPECT_THAT(model.SideRows(ListSide::B), ElementsAreArray({"x"}));
}

struct SideIsCase {
    const char* Name;
    std::vector<std::string> Rows;
    bool Same;
};

class SideIsTest : public ::testing::TestWithParam<SideIsCase> {};

// Side A of the rows a, (missing), c, with side B longer.
TEST_P(SideIsTest, ComparesThePresentCellsOfOneSide)
{
    PairModel model;
    // Rows 1 and 3 have no A cell, so side A is just "a", "c". The gaps lie both between words and
    // at the end, and neither may count as a row.
    model.ResetPairs({{"a", "x"}, {"", "y", false, true}, {"c", "z"}, {"", "w", false, true}});
    RowStore rows;
    for (const std::string& row : GetParam().Rows) rows.Append(row);
    EXPECT_EQ(model.SideIs(ListSide::A, rows), GetParam().Same);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SideIsTest,
    ::testing::Values(SideIsCase{"PresentCellsInOrder", {"a", "c"}, true},
                      SideIsCase{"MissingCellCountedAsAnEmptyWord", {"a", "", "c"}, false},
                      SideIsCase{"OtherWord", {"a", "C"}, false},
                      SideIsCase{"OneRowShort", {"a"}, false},
                      SideIsCase{"OneRowMore", {"a", "c", ""}, false},
                      SideIsCase{"NoRows", {}, false}),
    [](const ::testing::TestParamInfo<SideIsCase>& info) { return info.param.Name; });

// Returns old row numbers in their new order: element i is the row that belongs at place i.
std::vector<int> SortedByA(const std::vector<WordPair>& pairs)
{
    PairModel model;
    model.ResetPairs(pairs);
    return SortOrder(model, ListSide::A);
}

TEST(SortOrderTest, AccentedLettersAndNumbersSortAsPeopleSortThem)
{
    const std::vector<WordPair> pairs = {{"zebra", ""}, {"\xC3\x84pfel", ""}, {"Baum", ""},
                                         {"apfel", ""}, {"item 10", ""},      {"item 9", ""}};
    // Reads apfel, Äpfel, Baum, item 9, item 10, zebra: an accented letter stands beside its plain
    // one, and 9 comes before 10 because digits compare as numbers.
    EXPECT_THAT(SortedByA(pairs), ElementsAreArray({3, 1, 2, 5, 4, 0}));
}

TEST(SortOrderTest, WordsAlikeInTheirFirstLettersSortByTheRest)
{
    // Keys that differ only after their first eight bytes, keys shorter than
    // that, an empty word (present) before a missing one, and words told
    // apart only by case or accent.
    const std::vector<WordPair> pairs = {
        {"abcdefghij 10", ""}, {"abcdefghij 2", ""}, {"", "", false, true}, {"abcdefghij", ""},
        {"Abcdefghij", ""},    {"a", ""},            {"", ""},              {"abcdefghij 2", ""},
        {"ab", ""},            {"\xC3\xA1" "b", ""}, {"abcdefghijk", ""},   {"A", ""}};
    // Rows 1 and 7 hold the same word and keep their order. Lower case comes before upper case
    // when nothing else differs (5 before 11, 3 before 4), and the missing word in row 2 comes
    // after everything.
    EXPECT_THAT(SortedByA(pairs), ElementsAreArray({6, 5, 11, 8, 9, 3, 4, 1, 7, 0, 10, 2}));
}

TEST(SortOrderTest, LongListSortsAsItsWordsDoAndKeepsTiesInOrder)
{
    // Long enough to be sorted in slices on several threads and merged.
    const std::vector<WordPair> words = {{"zebra", ""},        {"\xC3\x84pfel", ""}, {"Baum", ""},
                                         {"apfel", ""},        {"item 10", ""},      {"item 9", ""},
                                         {"", "", false, true}};
    const std::vector<int> wordOrder = SortedByA(words);
    std::vector<int> rank(words.size());
    // Turns the order round, from the word at each place to the place of each word. The order is
    // 3, 1, 2, 5, 4, 0, 6, so "apfel", word 3, gets rank 0 and "zebra", word 0, gets rank 5.
    for (std::size_t i = 0; i < wordOrder.size(); ++i) rank[wordOrder[i]] = static_cast<int>(i);

    std::vector<WordPair> pairs;
    std::vector<int> wordOf;
    for (int i = 0; i < 100'003; ++i) {
        // 7919 leaves 2 when divided by 7, so the words come round as 0, 2, 4, 6, 1, 3, 5. Each
        // occurs more than 14,000 times, which fills the list with ties.
        wordOf.push_back(static_cast<int>((i * 7919L) % 7));
        pairs.push_back(words[wordOf.back()]);
    }
    std::vector<int> expected(pairs.size());
    std::iota(expected.begin(), expected.end(), 0);
    // A stable sort by rank keeps rows with the same word in row order, and the model's own sort
    // must give exactly this result.
    std::stable_sort(expected.begin(), expected.end(),
                     [&](int a, int b) { return rank[wordOf[a]] < rank[wordOf[b]]; });
    EXPECT_EQ(SortedByA(pairs), expected);
}

struct FindCase {
    const char* Name;
    const char* Needle;
    // The cell the search starts from, with 0 for list A and 1 for list B. Row -1 means that there
    // is no current cell.
    int Row, ListSide;
    bool Backwards;
    int FoundRow, FoundSide;  // -1: not found
};

class FindTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindTest, FindsTheNextCell)
{
    PairModel model;
    // The "e" of the fourth row is a literal of its own because a hex escape takes in all the hex
    // digits that follow it, and would swallow the letter.
    model.ResetPairs({{"Haus", "house"},
                      {"\xC3\x84pfel", "apple"},
                      {"Baum", "tree"},
                      {"solo",
                       "\xC5\xBFtra\xC3\x9F"
                       "e"},
                      {"\xC4\xB0ZM\xC4\xB0R", "IRMAK"},
                      {"\xC4\xB1rmak", "Izmir"}});
    // Cells are searched row by row, A before B, starting after the given cell. From (0, 0) the
    // needle "a" passes over "Haus" itself, "house" and "Äpfel", whose accent counts here, and
    // stops at "apple" in (1, 1).
    const QModelIndex found = model.FindNext(QString::fromUtf8(GetParam().Needle), GetParam().Row,
                                             GetParam().ListSide, GetParam().Backwards);
    EXPECT_EQ(found.isValid() ? found.row() : -1, GetParam().FoundRow);
    if (found.isValid()) {
        EXPECT_EQ(found.column(), GetParam().FoundSide);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FindTest,
    ::testing::Values(FindCase{"from_nowhere_finds_the_first", "ap", -1, 0, false, 1, 1},
                      FindCase{"ascii_case_is_ignored", "HOUSE", -1, 0, false, 0, 1},
                      FindCase{"umlaut_case_is_ignored", "\xC3\xA4PF", -1, 0, false, 1, 0},
                      FindCase{"starts_after_the_current_cell", "a", 0, 0, false, 1, 1},
                      FindCase{"wraps_round", "haus", 2, 1, false, 0, 0},
                      FindCase{"backwards", "e", 2, 0, true, 1, 1},
                      FindCase{"long_s_folds_to_s", "STRA", -1, 0, false, 3, 1},
                      // Turkish: the dotted capital I and the dotless small i.
                      FindCase{"dotted_capital_i_is_found_by_i", "izmir", -1, 0, false, 4, 0},
                      FindCase{"dotless_i_finds_capital_i", "\xC4\xB1rmak", -1, 0, false, 4, 1},
                      FindCase{"capital_i_finds_dotless_i", "IRMAK", 4, 1, false, 5, 0},
                      FindCase{"dotted_capital_i_finds_i", "\xC4\xB0zmir", 4, 0, false, 5, 1},
                      FindCase{"empty_needle_finds_nothing", "", -1, 0, false, -1, 0},
                      FindCase{"absent_word", "zebra", -1, 0, false, -1, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace vocora::words
