#include "files_ahead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "temp_dir.h"

namespace vocora {
namespace {

using testing::TempDir;

// config.cfg naming the files, and a startup file when one is given.
std::string Config(const std::string& a, const std::string& b, const std::string& startup = {})
{
    return "Vocora settings\nWord file A:" + a + "\nWord file B:" + b +
           "\nRight sound:right.wav\nWrong sound:wrong.wav\nStartup file:   " + startup + "\n";
}

std::string Rows(int count, const std::string& word)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += word + " " + std::to_string(i) + "\n";
    return text;
}

class WordFilesAheadTest : public ::testing::Test {
protected:
    WordFilesAheadTest() : Before_(std::filesystem::current_path())
    {
        std::filesystem::current_path(Dir_.Path());
        // Each over 1 MiB, so that they are read ahead, alone or together.
        Dir_.Write("a.txt", Rows(100'000, "Haus"));
        Dir_.Write("b.txt", Rows(100'000, "house"));
        Dir_.Write("small.txt", "one\ntwo\n");
    }
    ~WordFilesAheadTest() override { std::filesystem::current_path(Before_); }

    TempDir Dir_;
    std::filesystem::path Before_;
};

TEST_F(WordFilesAheadTest, GivesTheRowsOnceForTheFilesItRead)
{
    Dir_.Write("config.cfg", Config("a.txt", "b.txt"));
    WordFilesAhead ahead;
    auto rows = ahead.Take("a.txt", "b.txt");
    ASSERT_TRUE(rows.has_value());
    ASSERT_TRUE((*rows)[0].Ok() && (*rows)[1].Ok());
    EXPECT_EQ((*rows)[0]->Count(), 100'000);
    EXPECT_EQ((*rows)[0]->Text(99'999), "Haus 99999");
    EXPECT_EQ((*rows)[1]->Text(0), "house 0");
    EXPECT_FALSE(ahead.Take("a.txt", "b.txt").has_value()) << "taken twice";
}

TEST_F(WordFilesAheadTest, GivesAFileItCouldNotReadAsNotRead)
{
    Dir_.Write("config.cfg", Config("a.txt", "missing.txt"));
    WordFilesAhead ahead;
    const auto rows = ahead.Take("a.txt", "missing.txt");
    ASSERT_TRUE(rows.has_value());
    EXPECT_TRUE((*rows)[0].Ok());
    EXPECT_FALSE((*rows)[1].Ok());
}

struct NothingAheadCase {
    const char* Name;
    std::string ConfigBytes;  // empty: no config.cfg
    std::string A, B;         // what the window asks for
};

class NothingAheadTest : public WordFilesAheadTest,
                         public ::testing::WithParamInterface<NothingAheadCase> {};

TEST_P(NothingAheadTest, LeavesTheReadingToTheWindow)
{
    if (!GetParam().ConfigBytes.empty()) Dir_.Write("config.cfg", GetParam().ConfigBytes);
    WordFilesAhead ahead;
    EXPECT_FALSE(ahead.Take(GetParam().A, GetParam().B).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Table, NothingAheadTest,
    ::testing::Values(
        NothingAheadCase{"no_config", "", "a.txt", "b.txt"},
        NothingAheadCase{"small_files", Config("small.txt", "small.txt"), "small.txt", "small.txt"},
        // Its question may come before the lists, and the files may change meanwhile.
        NothingAheadCase{"startup_file", Config("a.txt", "b.txt", "readme.txt"), "a.txt", "b.txt"},
        // config.cfg named other files by the time the window read it.
        NothingAheadCase{"other_files_asked", Config("a.txt", "b.txt"), "b.txt", "a.txt"}),
    [](const ::testing::TestParamInfo<NothingAheadCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace vocora
