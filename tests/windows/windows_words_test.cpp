// words.exe on Windows: a word file made new gets CR LF line ends, an
// existing one keeps its own; sorting follows the user's language with the
// ICU data that ships.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLocale>

#include "file_path.h"
#include "pair_model.h"
#include "temp_dir.h"
#include "word_file.h"

namespace {

using vocora::testing::TempDir;
using vocora::ListSide;
using vocora::words::PairModel;
using vocora::words::WordPair;

TEST(NewWordFile, GetsCrLf)
{
    TempDir dir;
    const vocora::words::WordFile file =
        vocora::words::OpenWordFile(vocora::FilePath(dir.Path() / "new.txt"));
    ASSERT_FALSE(file.Exists);
    EXPECT_EQ(vocora::words::EncodeRows({"house", "tree"}, file.Format).ValueOr(std::string()),
              "house\r\ntree\r\n");
}

TEST(EmptyWordFile, GetsCrLfAsNewWordFilesMakesIt)
{
    TempDir dir;
    const vocora::words::WordFile file = vocora::words::OpenWordFile(vocora::FilePath(dir.Write("empty.txt", "")));
    ASSERT_TRUE(file.Exists);
    EXPECT_EQ(vocora::words::EncodeRows({"house", "tree"}, file.Format).ValueOr(std::string()),
              "house\r\ntree\r\n");
}

TEST(ExistingWordFile, KeepsItsLineEnds)
{
    TempDir dir;
    const std::string path = dir.Write("old.txt", "house\ntree\n");
    const vocora::words::WordFile file = vocora::words::OpenWordFile(vocora::FilePath(path));
    ASSERT_TRUE(file.Exists);
    EXPECT_EQ(vocora::words::EncodeRows({"house", "tree"}, file.Format).ValueOr(std::string()),
              "house\ntree\n");
}

// A Windows-1252 file keeps its encoding through ICU's converter, which
// the shipped data must hold.
TEST(ExistingWordFile, KeepsWindows1252)
{
    TempDir dir;
    const std::string path = dir.Write("old.txt", "H\xE4user\r\n\x80uro\r\n");
    const vocora::words::WordFile file = vocora::words::OpenWordFile(vocora::FilePath(path));
    ASSERT_EQ(file.Format.Encoding, vocora::TextEncoding::Windows1252);
    EXPECT_EQ(vocora::words::EncodeRows({"H\xC3\xA4user", "\xE2\x82\xAC" "uro"}, file.Format)
                  .ValueOr(std::string()),
              "H\xE4user\r\n\x80uro\r\n");
}

struct LanguageSortCase {
    const char* Name;
    const char* Language;
    const char* First;
    const char* Second;
    std::vector<int> Order;  // of {First, Second} as sorted
};

class LanguageSortTest : public ::testing::TestWithParam<LanguageSortCase> {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// Each row's language orders the two words unlike the root collation does,
// so a language whose rules the ICU data lacks fails its row.
TEST_P(LanguageSortTest, SortsAsTheLanguageDoes)
{
    const LanguageSortCase& row = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(row.Language)));
    PairModel model;
    model.ResetPairs(std::vector<WordPair>{{row.First, ""}, {row.Second, ""}});
    EXPECT_THAT(vocora::words::SortOrder(model, ListSide::A), ::testing::ElementsAreArray(row.Order));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LanguageSortTest,
    ::testing::Values(
        // The root's order, which the rows below turn round.
        LanguageSortCase{"EnglishAsRoot", "en_US", "chata", "hrad", {0, 1}},
        LanguageSortCase{"CzechChAfterH", "cs_CZ", "chata", "hrad", {1, 0}},
        LanguageSortCase{"SpanishEnyeAfterN", "es_ES", "\xC3\xB1u", "nz", {1, 0}},
        LanguageSortCase{"HungarianCsAfterC", "hu_HU", "csak", "cz", {1, 0}},
        LanguageSortCase{"TurkishCedillaAfterC", "tr_TR", "\xC3\xA7" "ay", "cz", {1, 0}},
        // The root puts Han characters in the order of their code points.
        LanguageSortCase{"ChineseByPinyin", "zh_CN", "\xE9\x98\xBF", "\xE5\xBC\xA0", {0, 1}},
        LanguageSortCase{"TaiwaneseByStrokes", "zh_TW", "\xE4\xB8\x9E", "\xE4\xBA\xBA", {1, 0}}),
    [](const ::testing::TestParamInfo<LanguageSortCase>& info) { return info.param.Name; });

}  // namespace
