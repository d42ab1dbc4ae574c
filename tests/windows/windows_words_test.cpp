// words.exe's files on Windows: a word file made new gets CR LF line ends,
// an existing one keeps its own.
#include <gtest/gtest.h>

#include "native_path.h"
#include "temp_dir.h"
#include "word_file.h"

namespace {

using vocora::testing::TempDir;

TEST(NewWordFile, GetsCrLf)
{
    TempDir dir;
    const vocora::words::WordFile file =
        vocora::words::OpenWordFile(vocora::PathText(dir.Path() / "new.txt"));
    ASSERT_FALSE(file.Exists);
    EXPECT_EQ(vocora::words::EncodeRows({"house", "tree"}, file.Format).ValueOr(std::string()),
              "house\r\ntree\r\n");
}

TEST(EmptyWordFile, GetsCrLfAsNewWordFilesMakesIt)
{
    TempDir dir;
    const vocora::words::WordFile file = vocora::words::OpenWordFile(dir.Write("empty.txt", ""));
    ASSERT_TRUE(file.Exists);
    EXPECT_EQ(vocora::words::EncodeRows({"house", "tree"}, file.Format).ValueOr(std::string()),
              "house\r\ntree\r\n");
}

TEST(ExistingWordFile, KeepsItsLineEnds)
{
    TempDir dir;
    const std::string path = dir.Write("old.txt", "house\ntree\n");
    const vocora::words::WordFile file = vocora::words::OpenWordFile(path);
    ASSERT_TRUE(file.Exists);
    EXPECT_EQ(vocora::words::EncodeRows({"house", "tree"}, file.Format).ValueOr(std::string()),
              "house\ntree\n");
}

}  // namespace
