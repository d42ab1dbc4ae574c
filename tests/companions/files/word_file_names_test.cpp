/*
 * Tests how two new word files are checked for, created and written into a folder's config.cfg.
 * TakenNames and WriteNewWordFiles deal with the files themselves, while NameWordFiles composes
 * the new config text without saving it. For saving, ReadForNaming takes in the config first and
 * NameWordFilesIn writes it later, so the tests also change the file between those two steps.
 * Failures are told apart by kind and by field, not just by success or failure.
 */
#include "word_file_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "demo_folder.h"
#include "temp_dir.h"

namespace vocora::files {
namespace {

namespace fs = std::filesystem;

using own::DemoConfig;
using testing::Contents;
using testing::Put;

TEST(TakenNamesTest, ListsWhatIsThereInOrder)
{
    testing::TempDir dir;
    Put(dir.Path() / "b.txt", "x\n");
    fs::create_directory(dir.Path() / "folder");
    fs::create_symlink(dir.Path() / "missing", dir.Path() / "dangling");
    const fs::path a = dir.Path() / "a.txt", b = dir.Path() / "b.txt";
    const fs::path folder = dir.Path() / "folder", dangling = dir.Path() / "dangling";

    // Neither path exists, so both names are free and the list is empty.
    EXPECT_EQ(TakenNames(a, dir.Path() / "c.txt"), std::vector<fs::path>{});
    EXPECT_EQ(TakenNames(a, b), std::vector<fs::path>{b});
    // The order is that of the arguments, not of the alphabet: "folder" comes before "b.txt". A
    // folder takes up a name just as a file does.
    EXPECT_EQ(TakenNames(folder, b), (std::vector<fs::path>{folder, b}));
    // A link to nothing is free, as the system would write through it.
    EXPECT_EQ(TakenNames(dangling, a), std::vector<fs::path>{});
}

TEST(WriteNewWordFilesTest, MakesBothOrNeither)
{
    testing::TempDir dir;
    ASSERT_TRUE(WriteNewWordFiles(dir.Path() / "a.txt", dir.Path() / "b.txt"));
    EXPECT_EQ(Contents(dir.Path() / "a.txt"), "");
    EXPECT_EQ(Contents(dir.Path() / "b.txt"), "");
    // The second is there already: the first, made new, is taken back.
    const Result<void> made = WriteNewWordFiles(dir.Path() / "c.txt", dir.Path() / "b.txt");
    ASSERT_FALSE(made);
    // The message names the second file, the one that was in the way, not the first one that was
    // made and removed again.
    EXPECT_NE(made.Error().English().find("b.txt"), std::string::npos) << made.Error().English();
    EXPECT_FALSE(fs::exists(dir.Path() / "c.txt"));
    // The first is there already: it is not the one to take back.
    EXPECT_FALSE(WriteNewWordFiles(dir.Path() / "a.txt", dir.Path() / "d.txt"));
    EXPECT_TRUE(fs::exists(dir.Path() / "a.txt"));
    EXPECT_FALSE(fs::exists(dir.Path() / "d.txt"));
}

struct NameCase {
    const char* Name;
    // std::nullopt means that there is no config yet, which is not the same as an empty one.
    std::optional<std::string> Existing;
    const char* A;  // relative to the folder; '/'-led: absolute
    const char* B;
    // The whole config text, compared byte for byte, so labels, spaces and line ends count.
    std::string Expected;
};

void PrintTo(const NameCase& row, std::ostream* out)
{
    *out << row.Name;
}

class NameWordFilesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameWordFilesTest, ChangesOnlyTheWordFiles)
{
    testing::TempDir dir;
    // Rows cannot know the temporary folder's name, so relative names are joined to it here.
    // front() needs a name that is not empty, which the rows keep to.
    auto path = [&](const std::string& file) {
        return file.front() == '/' ? fs::path(file) : dir.Path() / file;
    };
    const std::optional<std::string>& existing = GetParam().Existing;
    // The view points into the row's own string, which outlives the call. The result is text;
    // nothing is written to the folder.
    const config::Composed composed =
        NameWordFiles(existing ? std::optional<std::string_view>(*existing) : std::nullopt,
                      dir.Path(), path(GetParam().A), path(GetParam().B));
    ASSERT_TRUE(composed);
    EXPECT_EQ(*composed, GetParam().Expected);
    const Settings values = config::LoadValues(*composed);
    // Reads the composed text back as settings, so the names must be understood as well as
    // written. With the files swapped the answer has to be false: which one is A and which is B
    // matters.
    EXPECT_TRUE(NamesWordFiles(dir.Path(), values, path(GetParam().A), path(GetParam().B)));
    EXPECT_FALSE(NamesWordFiles(dir.Path(), values, path(GetParam().B), path(GetParam().A)));
}

TEST(NameWordFilesTest, AFolderIsNeverNamedAsAWordFile)
{
    testing::TempDir dir;
    // The folder itself is given as word file A. b.txt does not exist either, but a missing file
    // is no reason to refuse, so the error must point at field A.
    const config::Composed composed =
        NameWordFiles(DemoConfig, dir.Path(), dir.Path(), dir.Path() / "b.txt");
    ASSERT_FALSE(composed);
    EXPECT_EQ(composed.Error().Which, config::Field::WordFileA);
    EXPECT_NE(composed.Error().Message.English().find("is a folder"), std::string::npos)
        << composed.Error().Message.English();
}

TEST(NameWordFilesInTest, NamesTheFilesInTheConfigAsItWasRead)
{
    testing::TempDir dir;
    Put(dir.Path() / "config.cfg", DemoConfig);
    const std::optional<ConfigNaming> config =
        ReadForNaming(dir.Path(), dir.Path() / "es.txt", dir.Path() / "en.txt");
    ASSERT_TRUE(config);
    // Values keeps what the config said when it was read, while ValueA is what will be written:
    // es.txt, relative because it lies in the folder.
    EXPECT_EQ(config->Values.WordFileA, "english.txt");
    EXPECT_EQ(config->ValueA, "es.txt");
    AtomicWriter writer;
    ASSERT_TRUE(NameWordFilesIn(*config, writer));
    const Settings values = config::LoadValues(Contents(dir.Path() / "config.cfg"));
    EXPECT_EQ(values.WordFileA, "es.txt");
    // Only the word files change on disk; the sound named by the demo config is still there.
    EXPECT_EQ(values.RightSound, "right.wav");
}

TEST(NameWordFilesInTest, AConfigChangedSinceItWasReadIsLeftAsItIs)
{
    // The user was asked between the read and the write; config.exe saved
    // meanwhile.
    testing::TempDir dir;
    Put(dir.Path() / "config.cfg", DemoConfig);
    const std::optional<ConfigNaming> config =
        ReadForNaming(dir.Path(), dir.Path() / "es.txt", dir.Path() / "en.txt");
    ASSERT_TRUE(config);
    // The old text is still at the start, so the file must be compared as a whole to notice the
    // change.
    const std::string other = DemoConfig + "saved by another program\n";
    Put(dir.Path() / "config.cfg", other);
    AtomicWriter writer;
    const Result<void, NamingFailure> named = NameWordFilesIn(*config, writer);
    ASSERT_FALSE(named);
    // NotWritten, unlike Refused, says that the names were fine but the file could not be updated.
    EXPECT_EQ(named.Error().What, NamingFailure::Kind::NotWritten);
    EXPECT_EQ(Contents(dir.Path() / "config.cfg"), other);
}

TEST(NameWordFilesInTest, AFolderIsRefusedAndAnUnreadableConfigIsNotRead)
{
    testing::TempDir dir;
    // A missing config is no failure: there is a result, just without Bytes. The folder given for
    // both names is not refused until NameWordFilesIn runs.
    const std::optional<ConfigNaming> none = ReadForNaming(dir.Path(), dir.Path(), dir.Path());
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->Bytes);
    AtomicWriter writer;
    const Result<void, NamingFailure> named = NameWordFilesIn(*none, writer);
    ASSERT_FALSE(named);
    EXPECT_EQ(named.Error().What, NamingFailure::Kind::Refused);
    EXPECT_FALSE(fs::exists(dir.Path() / "config.cfg"));
    // A config.cfg that is there but cannot be read is not replaced.
    fs::create_directory(dir.Path() / "config.cfg");
    // No result at all, unlike the missing config above. Taking the two for the same would let a
    // later write put a new file in place of one that could not be read.
    EXPECT_FALSE(ReadForNaming(dir.Path(), dir.Path() / "a.txt", dir.Path() / "b.txt"));
}

// Three starting points: no config, which gets a title and the standard labels; a full one with
// its own labels and CRLF line ends, where just the two values change and "more" stays at the end;
// and one that breaks off early, where "short" gives way to a standard label and the lines still
// missing are added. A file below the folder is named relative to it, as sub/es.txt, and one
// elsewhere by its absolute path.
INSTANTIATE_TEST_SUITE_P(
    Files, NameWordFilesTest,
    ::testing::Values(
        NameCase{"no_config_yet", std::nullopt, "es.txt", "en.txt",
                 "Vocora settings\nWord file A:es.txt\nWord file B:en.txt\nRight sound:\n"
                 "Wrong sound:\nStartup file:   \n"},
        NameCase{
            "labels_line_ends_and_later_lines_kept",
            "My words\r\nWordFileA = old.txt\r\nWordFileB = older.txt\r\n"
            "RightSound= yes.wav\r\nWrongSound= no.wav\r\nStartupFile   = notes.pdf\r\nmore\r\n",
            "sub/es.txt", "/elsewhere/en.txt",
            "My words\r\nWordFileA = sub/es.txt\r\nWordFileB = /elsewhere/en.txt\r\n"
            "RightSound= yes.wav\r\nWrongSound= no.wav\r\nStartupFile   = notes.pdf\r\nmore\r\n"},
        NameCase{"short_lines_get_standard_labels", "Title\nshort\n", "a.txt", "b.txt",
                 "Title\nWord file A:a.txt\nWord file B:b.txt\nRight sound:\nWrong sound:\n"
                 "Startup file:   \n"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace vocora::files
