/*
 * Tests the planning and making of a user's own copy of a demo folder, on real files under
 * temporary directories. The copy tests build a Demo, let PlanOwnCopy work out the file list and
 * the rewritten settings, and several then hand that plan to MakeOwnCopy and look at the disk. As
 * the two steps are apart, a test can check the plan by itself or change the source between them.
 * The tables for folder paths, file modes and open word files are parameterized suites whose rows
 * carry a name, the inputs and the expected outcome.
 */
#include "own_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "demo_folder.h"
#include "temp_dir.h"
#include "unprivileged.h"

namespace vocora::own {
namespace {

namespace fs = std::filesystem;

using testing::Contents;
using testing::Put;

// A demo as installed: config.cfg, two word files and two sounds.
struct Demo {
    // Dir is a member and so is constructed before this body runs, which is what lets Source() be
    // used here. Later tests compare copies with these exact bytes, so changing the word lists
    // means changing them there too.
    Demo() { PutDemo(Source(), "house\ntree\n", "Haus\nBaum\n"); }
    fs::path Source() const { return Dir.Path() / "demo"; }
    // A sibling of the demo under the same temporary directory. Demo does not create it, so a test
    // that puts nothing here starts with the destination missing.
    fs::path Own() const { return Dir.Path() / "home" / ".local" / "share" / "vocora"; }
    // Parsed from the DemoConfig constant, not from the config.cfg on disk, so files a test adds
    // to the source do not change these values.
    Settings Values() const { return config::LoadValues(DemoConfig); }

    testing::TempDir Dir;
};

// An unset environment variable is given as an empty string, not as null.
struct FolderCase {
    const char* Name;
    const char* XdgDataHome;
    const char* Home;
    // std::nullopt stands for an environment that gives no usable folder.
    std::optional<fs::path> Expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// its raw bytes when a case fails.
void PrintTo(const FolderCase& row, std::ostream* out)
{
    *out << row.Name;
}

class OwnFolderPathTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(OwnFolderPathTest, FollowsTheLaunchersReading)
{
    // An absolute XDG_DATA_HOME wins even when there is no home: "/data" and "" give /data/vocora.
    // A relative one counts as unset, so "data" with /home/me falls back to
    // /home/me/.local/share/vocora, and with no home either there is no result.
    EXPECT_EQ(OwnFolderPath(GetParam().XdgDataHome, GetParam().Home), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, OwnFolderPathTest,
    ::testing::Values(
        FolderCase{"absolute_data_home", "/data", "/home/me", fs::path("/data/vocora")},
        FolderCase{"unset_data_home", "", "/home/me", fs::path("/home/me/.local/share/vocora")},
        FolderCase{"relative_data_home_is_ignored", "data", "/home/me",
                   fs::path("/home/me/.local/share/vocora")},
        FolderCase{"data_home_without_home", "/data", "", fs::path("/data/vocora")},
        FolderCase{"neither", "", "", std::nullopt},
        FolderCase{"relative_data_home_without_home", "data", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(InstalledDemoFolderTest, LiesInTheSharedDataOfTheInstall)
{
    EXPECT_EQ(InstalledDemoFolder("/usr/lib/vocora"), fs::path("/usr/share/vocora/demo"));
    // The last two parts, lib/vocora, give way to share/vocora/demo. The trailing slash must not
    // count as a part of its own; parent_path() alone would merely strip the slash and leave the
    // result one level too deep.
    EXPECT_EQ(InstalledDemoFolder("/opt/v/lib/vocora/"), fs::path("/opt/v/share/vocora/demo"));
}

TEST(SameFolderTest, SeesThroughLinksAndSpellings)
{
    testing::TempDir dir;
    fs::create_directory(dir.Path() / "real");
    fs::create_directory_symlink(dir.Path() / "real", dir.Path() / "link");
    EXPECT_TRUE(SameFolder(dir.Path() / "link", dir.Path() / "real"));
    // The two spellings differ as text, so comparing the paths as strings would not be enough
    // here.
    EXPECT_TRUE(SameFolder(dir.Path() / "real" / ".." / "real", dir.Path() / "real"));
    EXPECT_FALSE(SameFolder(dir.Path() / "real", dir.Path()));
    // A missing folder is not the same even as itself, so two equal paths alone do not make the
    // answer true.
    EXPECT_FALSE(SameFolder(dir.Path() / "missing", dir.Path() / "missing"));
}

TEST(CanWriteInTest, TellsWritableFromMissingAndReadOnly)
{
    // Root may write whatever the mode bits say, so the read-only check below tells something only
    // for an ordinary user. The folder is made inside the callback, so that it belongs to the user
    // the checks run as.
    testing::AsUnprivilegedUser([] {
        testing::TempDir dir;
        EXPECT_TRUE(CanWriteIn(dir.Path()));
        EXPECT_FALSE(CanWriteIn(dir.Path() / "missing"));
        // Read and search permission stay, so the folder can still be entered and listed; only
        // writing is taken away. It is empty, and removing it later needs write permission on its
        // parent, not on itself.
        fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(CanWriteIn(dir.Path()));
    });
}

TEST(PlanOwnCopyTest, CopiesEveryNamedFileToItsPlaceAndKeepsTheValues)
{
    Demo demo;
    const OwnCopy plan = PlanOwnCopy(demo.Source(), demo.Values(), demo.Own());
    EXPECT_FALSE(plan.ConfigThere);
    // Nothing is in the way at the destination, so no file is renamed and the settings can stay
    // exactly as they were.
    EXPECT_EQ(plan.Values, demo.Values());
    // Two word files and two sounds. config.cfg is not among them: MakeOwnCopy gets its text as a
    // separate argument.
    ASSERT_EQ(plan.Files.size(), 4u);
    for (const char* name : {"english.txt", "german.txt", "right.wav", "wrong.wav"}) {
        const fs::path to = CopyOf(plan, demo.Source() / name);
        EXPECT_EQ(to, demo.Own() / name) << name;
    }
}

TEST(PlanOwnCopyTest, NeverTakesAFileWithOtherBytesButUsesAnEqualOne)
{
    Demo demo;
    // The same bytes as the demo's english.txt, so the plan can use this file as it is.
    Put(demo.Own() / "english.txt", "house\ntree\n");
    Put(demo.Own() / "german.txt", "meine eigenen Wörter\n");
    Put(demo.Own() / "config.cfg", "mine\n");
    const OwnCopy plan = PlanOwnCopy(demo.Source(), demo.Values(), demo.Own());
    EXPECT_TRUE(plan.ConfigThere);
    EXPECT_EQ(plan.Values.WordFileA, demo.Values().WordFileA);
    // The number goes before the extension, and the setting follows the new name, so the copied
    // settings lead to the demo's words and not to the user's file.
    EXPECT_EQ(plan.Values.WordFileB, "german 2.txt");
    EXPECT_EQ(CopyOf(plan, demo.Source() / "german.txt"), demo.Own() / "german 2.txt");
    // Checks the flag in both directions: true for the equal english.txt, false for the rest,
    // including german.txt, whose target is now the free name "german 2.txt".
    for (const CopiedFile& file : plan.Files)
        EXPECT_EQ(file.AlreadyThere, file.To.filename() == "english.txt") << file.To;
}

TEST(PlanOwnCopyTest, ANameTheSystemCannotTakeEndsTheSearchAndTheCopySaysWhy)
{
    // The longest name a folder takes is there with other bytes, so every
    // numbered name after it is too long to look at.
    Demo demo;
    // 251 letters and the 4 of ".txt" make 255 bytes, the usual limit for one file name on Linux.
    // With " 2" added it would be 257.
    const std::string longest = std::string(251, 'w') + ".txt";
    Put(demo.Source() / longest, "house\n");
    Put(demo.Own() / longest, "mine\n");
    Settings values = demo.Values();
    values.WordFileA = longest;
    const OwnCopy plan = PlanOwnCopy(demo.Source(), values, demo.Own());
    // Planning does not fail here. It settles on the first name it could not look at and leaves it
    // to the copy to meet the error.
    EXPECT_EQ(CopyOf(plan, demo.Source() / longest),
              demo.Own() / (std::string(251, 'w') + " 2.txt"));
    const Result<void> made = MakeOwnCopy(plan, DemoConfig);
    ASSERT_FALSE(made);
    // The message has to name the file that could not be made, so that the user can tell which one
    // it was.
    EXPECT_NE(made.Error().English().find(" 2.txt"), std::string::npos) << made.Error().English();
    EXPECT_EQ(Contents(demo.Own() / longest), "mine\n");
    // A config.cfg here would name a word file that was not copied.
    EXPECT_FALSE(fs::exists(demo.Own() / "config.cfg"));
}

TEST(PlanOwnCopyTest, OnlyFilesInsideTheFolderAreCopied)
{
    Demo demo;
    Put(demo.Dir.Path() / "private" / "secret.key", "key\n");
    Put(demo.Dir.Path() / "beep.wav", "RIFF");
    Put(demo.Source() / "sounds" / "ding.wav", "RIFF-ding");
    // The link lies inside the demo but leads out of it, so a check of the path's text alone would
    // take linked/secret.key for a file of the folder.
    fs::create_directory_symlink(demo.Dir.Path() / "private", demo.Source() / "linked");
    const std::string secret = (demo.Dir.Path() / "private" / "secret.key").string();
    Settings values = demo.Values();
    values.WordFileA = secret;
    values.WordFileB = "../private/secret.key";
    values.RightSound = "linked/secret.key";
    values.WrongSound = (demo.Source() / "sounds" / "ding.wav").string();
    // Leaves the demo and comes back in, then goes through sounds and out again; it resolves to
    // the demo's own english.txt.
    values.StartupFile = "../demo/sounds/../english.txt";
    const OwnCopy plan = PlanOwnCopy(demo.Source(), values, demo.Own());

    // Files elsewhere, by a path or through a link, stay where they are and
    // are named by their absolute paths from the own folder.
    EXPECT_EQ(plan.Values.WordFileA, secret);
    // Relative to the demo, "../private/secret.key" is the same file as the absolute path above.
    // Kept relative, it would point somewhere else from the own folder.
    EXPECT_EQ(plan.Values.WordFileB, secret);
    // The absolute path keeps the link's spelling; it is not replaced by the link's target.
    EXPECT_EQ(plan.Values.RightSound, (demo.Source() / "linked" / "secret.key").string());
    // Files of the folder, however named, keep their place in it.
    EXPECT_EQ(plan.Values.WrongSound, "sounds/ding.wav");
    EXPECT_EQ(plan.Values.StartupFile, "english.txt");
    // Just ding.wav and english.txt. The other three values lead outside, and german.txt,
    // right.wav and wrong.wav are no longer named by any setting.
    ASSERT_EQ(plan.Files.size(), 2u);
    EXPECT_EQ(CopyOf(plan, demo.Source() / "sounds" / "ding.wav"),
              demo.Own() / "sounds" / "ding.wav");
    EXPECT_EQ(CopyOf(plan, demo.Source() / "english.txt"), demo.Own() / "english.txt");
    // CopyOf answers with an empty path for a file the plan does not copy.
    EXPECT_TRUE(CopyOf(plan, secret).empty());
}

TEST(PlanOwnCopyTest, AValueThatNamesNoFileStaysWhereItPoints)
{
    Demo demo;
    Settings values = demo.Values();
    values.StartupFile = "missing.pdf";
    values.RightSound = "../missing.wav";
    const OwnCopy plan = PlanOwnCopy(demo.Source(), values, demo.Own());
    // A missing name inside the folder stays relative and so means the same place within the copy.
    EXPECT_EQ(plan.Values.StartupFile, "missing.pdf");
    // One that leads out of the folder still names the same place.
    EXPECT_EQ(plan.Values.RightSound, (demo.Dir.Path() / "missing.wav").string());
    // The two word files and wrong.wav. The two values that name no file add nothing to the list.
    EXPECT_EQ(plan.Files.size(), 3u);
}

struct ModeCase {
    const char* Name;
    mode_t Source;
    // The source belongs to a group other than the copy's.
    bool OtherGroup = false;
    // The permission bits the copy should end up with under the umask of 022 that the test sets.
    mode_t Expected = 0;
};

void PrintTo(const ModeCase& row, std::ostream* out)
{
    *out << row.Name;
}

class CopyModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(CopyModeTest, ACopyIsNeverReadableByMoreThanItsSource)
{
    Demo demo;
    // The umask belongs to the whole process and shapes the modes of new files. Fixing it at 022
    // keeps the expected values from depending on who runs the tests: 0666 without 022 is 0644.
    const mode_t mask = ::umask(022);
    const fs::path source = demo.Source() / "right.wav";
    // -1 leaves the owner as it is. The group number needs no entry in the system's group list; it
    // just has to differ from the process's own group.
    if (GetParam().OtherGroup && ::chown(source.c_str(), -1, ::getegid() + 1) != 0)
        GTEST_SKIP() << "only root gives a file to another group";
    ASSERT_EQ(::chmod(source.c_str(), GetParam().Source), 0);
    const OwnCopy plan = PlanOwnCopy(demo.Source(), demo.Values(), demo.Own());
    const Result<void> made = MakeOwnCopy(plan, DemoConfig);
    ::umask(mask);
    ASSERT_TRUE(made) << made.Error().English();
    struct stat copy {};
    ASSERT_EQ(::stat((demo.Own() / "right.wav").c_str(), &copy), 0);
    // The user may always change the copy; no one else gets more than before.
    EXPECT_EQ(copy.st_mode & 07777, GetParam().Expected);
    EXPECT_EQ(Contents(demo.Own() / "right.wav"), "RIFF-right");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CopyModeTest,
    ::testing::Values(ModeCase{"private_stays_private", 0600, false, 0600},
                      ModeCase{"group_readable_stays_so", 0640, false, 0640},
                      ModeCase{"readable_by_all_as_a_document", 0644, false, 0644},
                      ModeCase{"read_only_becomes_the_users", 0444, false, 0644},
                      ModeCase{"writable_by_all_gets_no_more", 0666, false, 0644},
                      ModeCase{"another_groups_file_is_not_lent_to_mine", 0640, true, 0600},
                      ModeCase{"another_groups_file_readable_by_all", 0644, true, 0644}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(MakeOwnCopyTest, CopiesTheFilesThenWritesConfig)
{
    Demo demo;
    const OwnCopy plan = PlanOwnCopy(demo.Source(), demo.Values(), demo.Own());
    ASSERT_TRUE(MakeOwnCopy(plan, DemoConfig));
    for (const char* name : {"config.cfg", "english.txt", "german.txt", "right.wav", "wrong.wav"})
        EXPECT_EQ(Contents(demo.Own() / name), Contents(demo.Source() / name)) << name;
    // The copies are the user's to change, whatever the source's modes were.
    struct stat info {};
    ASSERT_EQ(::stat((demo.Own() / "german.txt").c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IWUSR);
    // The copy is a new file of the running user, not one that keeps the source's owner.
    EXPECT_EQ(info.st_uid, ::geteuid());
}

TEST(MakeOwnCopyTest, OverwritesNothingThatIsThere)
{
    Demo demo;
    Put(demo.Own() / "german.txt", "meine eigenen Wörter\n");
    Put(demo.Own() / "config.cfg", "mine\n");
    const OwnCopy plan = PlanOwnCopy(demo.Source(), demo.Values(), demo.Own());
    // Text that differs from both configs, so writing it over the one that is there would show in
    // the next check.
    ASSERT_TRUE(MakeOwnCopy(plan, "not written\n"));
    EXPECT_EQ(Contents(demo.Own() / "config.cfg"), "mine\n");
    EXPECT_EQ(Contents(demo.Own() / "german.txt"), "meine eigenen Wörter\n");
    // The demo's words still arrive, under the numbered name, although the config that was kept
    // does not mention it.
    EXPECT_EQ(Contents(demo.Own() / "german 2.txt"), "Haus\nBaum\n");
}

TEST(MakeOwnCopyTest, AFailureLeavesNoConfigAndNoHalfCopy)
{
    Demo demo;
    const OwnCopy plan = PlanOwnCopy(demo.Source(), demo.Values(), demo.Own());
    // Gone between the plan and the copy, as when another program removed it.
    fs::remove(demo.Source() / "wrong.wav");
    // The plan still lists wrong.wav, so the missing source is found only while copying.
    const Result<void> made = MakeOwnCopy(plan, DemoConfig);
    ASSERT_FALSE(made);
    EXPECT_NE(made.Error().English().find("wrong.wav"), std::string::npos) << made.Error().English();
    EXPECT_FALSE(fs::exists(demo.Own() / "config.cfg"));
    // Files copied before the failing one must be taken back too, wherever it stands in the order.
    EXPECT_FALSE(fs::exists(demo.Own() / "english.txt"));
    // The folder itself may stay. is_empty() throws for a missing path, so this also needs the
    // folder to have been made.
    EXPECT_TRUE(fs::is_empty(demo.Own()));
}

TEST(WriteNewFileTest, WritesOnlyWhereNothingIs)
{
    testing::TempDir dir;
    EXPECT_TRUE(WriteNewFile(dir.Path() / "new.txt", "one\n"));
    EXPECT_EQ(Contents(dir.Path() / "new.txt"), "one\n");
    const Result<void> again = WriteNewFile(dir.Path() / "new.txt", "two\n");
    ASSERT_FALSE(again);
    EXPECT_NE(again.Error().English().find("is there already"), std::string::npos) << again.Error().English();
    EXPECT_EQ(Contents(dir.Path() / "new.txt"), "one\n");
    // The missing parent folder is not created on the way; the write fails instead.
    EXPECT_FALSE(WriteNewFile(dir.Path() / "missing" / "new.txt", "x"));
    // No staged file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

struct CopyValuesCase {
    const char* Name;
    std::optional<std::string> Config;
    // The open word files, or none.
    bool Open;
    // True if the open files are the ones config.cfg led to, false if the user picked them by
    // hand. It matters only when Open is true.
    bool FromConfig;
    const char* A;
    const char* B;
};

void PrintTo(const CopyValuesCase& row, std::ostream* out)
{
    *out << row.Name;
}

class ReadFolderToCopyTest : public ::testing::TestWithParam<CopyValuesCase> {};

TEST_P(ReadFolderToCopyTest, TheOpenFilesGoAlongWhereConfigDoesNotNameThem)
{
    const CopyValuesCase& c = GetParam();
    testing::TempDir dir;
    if (c.Config) Put(dir.Path() / "config.cfg", *c.Config);
    std::optional<OpenWordFiles> open;
    // Neither es.txt nor en.txt is created, so the names have to come from this argument and not
    // from looking in the folder.
    if (c.Open) open = OpenWordFiles{dir.Path() / "es.txt", dir.Path() / "en.txt", c.FromConfig};
    const FolderToCopy copy = ReadFolderToCopy(dir.Path(), open);
    EXPECT_EQ(copy.Config, c.Config);
    // Files picked by hand replace the config's names. Files opened from the config leave them,
    // unless the config's values are empty: then es.txt and en.txt fill them in, even with
    // FromConfig true.
    EXPECT_EQ(copy.Values.WordFileA, c.A);
    EXPECT_EQ(copy.Values.WordFileB, c.B);
    // The sound is not touched by the open word files: it comes from the config, or stays empty
    // without one.
    EXPECT_EQ(copy.Values.RightSound, c.Config ? "right.wav" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ReadFolderToCopyTest,
    ::testing::Values(CopyValuesCase{"files_from_config_keep_its_values", DemoConfig, true, true,
                                     "english.txt", "german.txt"},
                      CopyValuesCase{"files_picked_by_hand_go_along", DemoConfig, true, false,
                                     "es.txt", "en.txt"},
                      CopyValuesCase{
                          "a_config_that_names_none_takes_the_open_files",
                          "Vocora settings\nWord file A:\nWord file B:\nRight sound:right.wav\n",
                          true, true, "es.txt", "en.txt"},
                      CopyValuesCase{"no_config_takes_the_open_files", std::nullopt, true, true,
                                     "es.txt", "en.txt"},
                      CopyValuesCase{"no_files_open_keeps_the_config", DemoConfig, false, false,
                                     "english.txt", "german.txt"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace vocora::own
