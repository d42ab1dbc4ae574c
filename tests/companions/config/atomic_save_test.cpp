/*
 * Runs SaveAtomically on real temporary folders and judges each save by what is left on disk: the
 * message it returns, the bytes at the target and how many entries the folder holds. An empty
 * QString means the save worked, and any other text is the failure shown to the user. SaveSteps
 * lets a test replace the write or act just before the new file takes the old one's place. The two
 * death tests save in a child process, because one gives up root and the other ends the process in
 * mid-save; the parent then looks at the folder.
 */
#include "atomic_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSaveFile>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "temp_dir.h"

namespace vocora::config {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// The old text is longer than the new one, 46 bytes against 38, so overwriting in place without
// truncating would leave a tail and fail the comparison. The different line ends also show up any
// mixing of the two.
const std::string OldBytes = "Vocora settings\r\nWord file A:old-a.txt\r\nmore\r\n";
const QByteArray NewBytes("Vocora settings\nWord file A:new-a.txt\n");

// Reads in binary mode so that carriage returns take part in the comparison. A file that cannot be
// opened gives an empty string, so a match with OldBytes or NewBytes also proves that the file
// exists.
std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

QString QPath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Counts direct entries of every kind without going into subfolders; a leftover temporary file
// beside the target raises the number by one.
int EntriesIn(const fs::path& folder)
{
    return static_cast<int>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(SaveAtomically, ReplacesTheFileAndKeepsItsPermissions)
{
    TempDir dir;
    const std::string path = dir.Write("config.cfg", OldBytes);
    // Mode 0640 is neither the 0600 of a private temporary file nor the 0644 of a new file under
    // umask 022, so it survives only if the save carries it over.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    EXPECT_EQ(SaveAtomically(QPath(path), NewBytes), QString());
    EXPECT_EQ(Contents(path), NewBytes.toStdString());
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(EntriesIn(dir.Path()), 1) << "a temporary file was left behind";
}

TEST(SaveAtomically, CreatesAMissingFileReadableLikeAnyNewFile)
{
    TempDir dir;
    const fs::path path = dir.Path() / "config.cfg";
    // The umask belongs to the whole process, so it is pinned to 022 for this one call and put
    // back before any check. A new file then normally gets 0666 without 022, which is 0644.
    const mode_t mask = ::umask(022);
    const QString failure = SaveAtomically(QPath(path), NewBytes);
    ::umask(mask);
    EXPECT_EQ(failure, QString());
    EXPECT_EQ(Contents(path), NewBytes.toStdString());
    EXPECT_NE(fs::status(path).permissions() & fs::perms::others_read, fs::perms::none);
}

// One way for a save to fail. Prepare is a plain function pointer, so the lambdas in the table
// cannot capture anything and get the folder as their argument.
struct Failure {
    // Also becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* Name;
    // Sets the folder up and gives the path to save to.
    fs::path (*Prepare)(const TempDir& dir);
    // True replaces the write step; false leaves the failure to the path that Prepare returns.
    bool FailWrite;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const Failure& c, std::ostream* out)
{
    *out << c.Name;
}

class SaveFailureTest : public ::testing::TestWithParam<Failure> {};

TEST_P(SaveFailureTest, SaysSoAndLeavesTheOldFile)
{
    const Failure& c = GetParam();
    TempDir dir;
    const fs::path path = c.Prepare(dir);
    // Counted after Prepare, because the rows leave different numbers of entries: one for the
    // missing folder, two where "words" or "sub" is added.
    const int entries = EntriesIn(dir.Path());
    SaveSteps steps;
    if (c.FailWrite) {
        // Half the bytes go in, then the disk is full.
        steps.Write = [](QSaveFile& file, const QByteArray& bytes) {
            // 19 of the 38 bytes are written, so there is a partial file to get rid of when the
            // step reports failure.
            file.write(bytes.left(bytes.size() / 2));
            return false;
        };
    }

    const QString failure = SaveAtomically(QPath(path), NewBytes, steps);
    EXPECT_TRUE(failure.contains(QLatin1String("could not be saved"))) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QLatin1String("not changed"))) << failure.toStdString();
    // Looks in the top folder and not at path, which points elsewhere in three of the rows. Each
    // Prepare therefore has to put OldBytes there.
    EXPECT_EQ(Contents(dir.Path() / "config.cfg"), OldBytes);
    EXPECT_EQ(EntriesIn(dir.Path()), entries) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveFailureTest,
    ::testing::Values(Failure{"write_fails_half_way_as_on_a_full_disk",
                              [](const TempDir& dir) {
                                  return fs::path(dir.Write("config.cfg", OldBytes));
                              },
                              true},
                      Failure{"folder_is_a_file",
                              [](const TempDir& dir) {
                                  dir.Write("config.cfg", OldBytes);
                                  return fs::path(dir.Write("words", "not a folder")) /
                                         "config.cfg";
                              },
                              false},
                      Failure{"folder_does_not_exist",
                              [](const TempDir& dir) {
                                  dir.Write("config.cfg", OldBytes);
                                  return dir.Path() / "gone" / "config.cfg";
                              },
                              false},
                      Failure{"config_cfg_is_a_folder",
                              [](const TempDir& dir) {
                                  dir.Write("config.cfg", OldBytes);
                                  fs::create_directory(dir.Path() / "sub");
                                  // The target name is taken by a folder, and a file cannot be
                                  // renamed over a folder.
                                  fs::create_directory(dir.Path() / "sub" / "config.cfg");
                                  return dir.Path() / "sub" / "config.cfg";
                              },
                              false}),
    [](const ::testing::TestParamInfo<Failure>& info) { return info.param.Name; });

// Runs in a child process that cannot bypass permissions: as root it becomes
// the user nobody, since root may write into any folder.
void SaveAsOrdinaryUser(const fs::path& path)
{
    // The group goes first, since after setuid the process no longer has the right to change it.
    // Exit code 2 keeps a failed switch apart from the two results of the save.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
    const QString failure = SaveAtomically(QPath(path), NewBytes);
    std::fputs(failure.toUtf8().constData(), stderr);
    // The code is turned round: 0 means the save failed as the test expects, 1 means it went
    // through.
    std::_Exit(failure.isEmpty() ? 1 : 0);
}

TEST(SaveAtomicallyDeathTest, ReadOnlyFolderFailsAndLeavesTheOldFile)
{
    TempDir dir;
    const fs::path path = dir.Write("config.cfg", OldBytes);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    // Mode 0555 lets any user reach config.cfg but not add, rename or remove entries, which
    // replacing the file through a temporary one needs.
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);

    EXPECT_EXIT(SaveAsOrdinaryUser(path), ::testing::ExitedWithCode(0), "could not be saved");
    EXPECT_EQ(Contents(path), OldBytes);
    EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

TEST(SaveAtomicallyDeathTest, CrashBetweenWriteAndRenameLeavesTheOldFileWhole)
{
    TempDir dir;
    const fs::path path = dir.Write("config.cfg", OldBytes);
    SaveSteps steps;
    // _Exit runs no destructors, so QSaveFile gets no chance to clean up, much as in a real crash.
    // Code 7 proves that the step was reached.
    steps.BeforeReplace = [] { std::_Exit(7); };

    EXPECT_EXIT(SaveAtomically(QPath(path), NewBytes, steps), ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(Contents(path), OldBytes);
    // Whatever else the crash leaves (nothing where the temporary file has
    // no name until the rename) is the complete new file, never a half one.
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        if (entry.path() == path) continue;
        EXPECT_EQ(Contents(entry.path()), NewBytes.toStdString());
    }
}

}  // namespace
}  // namespace vocora::config
