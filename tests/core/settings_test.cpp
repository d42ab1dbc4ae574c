/*
 * Checks how settings come out of the bytes of a settings file, by the position of their lines. A
 * table of byte strings runs through ParseSettings, each time over a Settings that already holds
 * old values, so a field that was kept, emptied or read can be told apart. The later tests use
 * real files in scratch folders: ReadSettingsFile must return false and change nothing when the
 * path cannot be read, and ReadSettings must find config.cfg in the current folder.
 */
#include "settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "temp_dir.h"
#include "unprivileged.h"

namespace vocora {
namespace {

using testing::AsUnprivilegedUser;
using testing::TempDir;

const Settings Previous{"old-a", "old-b", "old-right", "old-wrong", "old-startup"};

struct ParseCase {
    const char* Name;
    std::string Bytes;
    // How many lines after the title hold values; fields beyond it must keep what they had. With
    // 4, StartupFile stays old-startup even though the bytes have a fifth line.
    int ValueLines;
    Settings Expected;
};

// Builds a well-formed file with the given line end after each line, the last included. The first
// four labels are 12 bytes long; the startup label is 16, its three spaces included, so its value
// begins at readme.txt.
std::string Standard(const std::string& lineEnd)
{
    return "Vocora settings" + lineEnd + "Word file A:english.txt" + lineEnd +
           "Word file B:german.txt" + lineEnd + "Right sound:right.wav" + lineEnd +
           "Wrong sound:wrong.wav" + lineEnd + "Startup file:   readme.txt" + lineEnd;
}

class ParseSettingsTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseSettingsTest, GivesTheValues)
{
    const ParseCase& c = GetParam();
    Settings settings = Previous;
    ParseSettings(c.Bytes, settings, c.ValueLines);
    EXPECT_EQ(settings.WordFileA, c.Expected.WordFileA);
    EXPECT_EQ(settings.WordFileB, c.Expected.WordFileB);
    EXPECT_EQ(settings.RightSound, c.Expected.RightSound);
    EXPECT_EQ(settings.WrongSound, c.Expected.WrongSound);
    EXPECT_EQ(settings.StartupFile, c.Expected.StartupFile);
}

const std::string LongPath = "/" + std::string(5000, 'p') + ".txt";

// A value is what follows the first 12 bytes of its line, or 16 on the fifth: ABCDEFGHIJKLa gives
// a, and a line no longer than its label gives an empty value. CRs and LFs go only at the end of a
// line: a.txt CR CR LF gives a.txt, while the CR inside b CR c.txt stays. A value line that the
// file lacks empties its field, unlike a line beyond ValueLines, which leaves it alone.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseSettingsTest,
    ::testing::Values(
        ParseCase{"lf_line_ends",
                  Standard("\n"),
                  5,
                  {"english.txt", "german.txt", "right.wav", "wrong.wav", "readme.txt"}},
        ParseCase{"crlf_line_ends",
                  Standard("\r\n"),
                  5,
                  {"english.txt", "german.txt", "right.wav", "wrong.wav", "readme.txt"}},
        ParseCase{"four_lines_leave_startup_file_alone",
                  Standard("\r\n"),
                  4,
                  {"english.txt", "german.txt", "right.wav", "wrong.wav", "old-startup"}},
        ParseCase{"label_content_is_never_looked_at",
                  "x\nABCDEFGHIJKLa\n123456789012b\n............c\n            d\n"
                  "0123456789abcdefe\n",
                  5,
                  {"a", "b", "c", "d", "e"}},
        ParseCase{"line_of_label_length_or_shorter_is_empty",
                  "t\nWord file A:\nshort\n\nWrong sound:w\nStartup file:   \n",
                  5,
                  {"", "", "", "w", ""}},
        ParseCase{"space_after_label_and_trailing_spaces_are_kept",
                  "t\nWord file A: a.txt  \r\nWord file B:\tb.txt\t\n",
                  2,
                  {" a.txt  ", "\tb.txt\t", "old-right", "old-wrong", "old-startup"}},
        ParseCase{"every_cr_and_lf_at_the_end_goes",
                  "t\r\nWord file A:a.txt\r\r\nWord file B:b\rc.txt\n",
                  2,
                  {"a.txt", "b\rc.txt", "old-right", "old-wrong", "old-startup"}},
        ParseCase{"non_ascii_path_stays_its_bytes",
                  "t\nWord file A:w\xc3\xb6rter\xe9.txt\n",
                  1,
                  {"w\xc3\xb6rter\xe9.txt", "old-b", "old-right", "old-wrong", "old-startup"}},
        ParseCase{"long_line_is_one_value_and_shifts_nothing",
                  std::string(3000, 't') + "\nWord file A:" + LongPath +
                      "\nWord file B:b.txt\nRight sound:r\nWrong sound:w\nStartup file:   s\n",
                  5,
                  {LongPath, "b.txt", "r", "w", "s"}},
        ParseCase{"missing_lines_give_empty_values",
                  "t\nWord file A:a.txt\nWord file B:b.txt",
                  5,
                  {"a.txt", "b.txt", "", "", ""}},
        ParseCase{"title_only_gives_empty_values", "Vocora settings\n", 5, {"", "", "", "", ""}},
        ParseCase{"empty_file_gives_empty_values", "", 4, {"", "", "", "", "old-startup"}},
        ParseCase{"lines_after_the_last_value_are_not_read",
                  Standard("\n") + "more: \xff\xfe garbage\n",
                  5,
                  {"english.txt", "german.txt", "right.wav", "wrong.wav", "readme.txt"}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return info.param.Name; });

TEST(ReadSettingsFile, MissingFileKeepsThePreviousValues)
{
    TempDir dir;
    Settings settings = Previous;
    EXPECT_FALSE(ReadSettingsFile(FilePath(dir.Path() / "config.cfg"), settings, 5));
    EXPECT_EQ(settings, Previous);
}

TEST(ReadSettingsFile, FolderKeepsThePreviousValues)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path() / "config.cfg");
    Settings settings = Previous;
    EXPECT_FALSE(ReadSettingsFile(FilePath(dir.Path() / "config.cfg"), settings, 5));
    EXPECT_EQ(settings, Previous);
}

TEST(ReadSettingsFile, UnreadableFileKeepsThePreviousValues)
{
    AsUnprivilegedUser([] {
        // Made inside the check, so that in the forked child the folder and its file belong to the
        // unprivileged user, who must own them to change permissions and to delete them.
        TempDir dir;
        const std::string path = dir.Write("config.cfg", Standard("\n"));
        std::filesystem::permissions(path, std::filesystem::perms::none);
        Settings settings = Previous;
        EXPECT_FALSE(ReadSettingsFile(FilePath(path), settings, 5));
        EXPECT_EQ(settings, Previous);
    });
}

TEST(ReadSettings, ReadsConfigCfgInTheCurrentFolder)
{
    TempDir dir;
    dir.Write("config.cfg", Standard("\r\n"));
    // The current folder belongs to the whole process, so it is noted here and put back before
    // anything is compared; otherwise later tests would run in a folder that dir has deleted.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    Settings settings;
    const bool read = ReadSettings(settings, 5);
    std::filesystem::current_path(before);
    EXPECT_TRUE(read);
    EXPECT_EQ(settings,
              (Settings{"english.txt", "german.txt", "right.wav", "wrong.wav", "readme.txt"}));
}

}  // namespace
}  // namespace vocora
