#include "atomic_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace vocora {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

const std::string OldBytes = "Vocora settings\r\nWord file A:old-a.txt\r\nmore\r\n";
const std::string NewBytes = "Vocora settings\nWord file A:new-a.txt\n";

using testing::Contents;
using testing::Strays;

// Makes the chosen step fail or stop the process, as a full disk or a
// crash would.
class FailingWriter : public AtomicWriter {
public:
    bool FailWrite = false;
    bool CrashBeforeReplace = false;

    bool Commit(StagedFile& staged, WriteError& error) override
    {
        if (CrashBeforeReplace) std::_Exit(7);
        return AtomicWriter::Commit(staged, error);
    }

protected:
    bool WriteAll(int descriptor, std::string_view bytes) override
    {
        if (!FailWrite) return AtomicWriter::WriteAll(descriptor, bytes);
        // Half the bytes go in, then the disk is full.
        AtomicWriter::WriteAll(descriptor, bytes.substr(0, bytes.size() / 2));
        errno = ENOSPC;
        return false;
    }
};

int EntriesIn(const fs::path& folder)
{
    return static_cast<int>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(AtomicWriter, ReplacesTheFileAndKeepsItsPermissions)
{
    TempDir dir;
    const std::string path = dir.Write("config.cfg", OldBytes);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    EXPECT_EQ(AtomicWriter().WriteFile(path, NewBytes), std::nullopt);
    EXPECT_EQ(Contents(path), NewBytes);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(EntriesIn(dir.Path()), 1) << "a temporary file was left behind";
}

TEST(AtomicWriter, CreatesAMissingFileReadableLikeAnyNewFile)
{
    TempDir dir;
    const fs::path path = dir.Path() / "config.cfg";
    const mode_t mask = ::umask(022);
    const std::optional<WriteError> failure = AtomicWriter().WriteFile(path, NewBytes);
    ::umask(mask);
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_EQ(Contents(path), NewBytes);
    EXPECT_NE(fs::status(path).permissions() & fs::perms::others_read, fs::perms::none);
}

struct Failure {
    const char* Name;
    // Sets the folder up and gives the path to save to.
    fs::path (*Prepare)(const TempDir& dir);
    bool FailWrite;
    std::string What;
};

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
    const int entries = EntriesIn(dir.Path());
    FailingWriter writer;
    writer.FailWrite = c.FailWrite;

    const std::optional<WriteError> failure = writer.WriteFile(path.string(), NewBytes);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->What, c.What);
    EXPECT_FALSE(failure->Reason.empty());
    EXPECT_EQ(Contents(dir.Path() / "config.cfg"), OldBytes);
    EXPECT_EQ(EntriesIn(dir.Path()), entries) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveFailureTest,
    ::testing::Values(Failure{"write_fails_half_way_as_on_a_full_disk",
                              [](const TempDir& dir) {
                                  return fs::path(dir.Write("config.cfg", OldBytes));
                              },
                              true, "cannot be written"},
                      Failure{"folder_is_a_file",
                              [](const TempDir& dir) {
                                  dir.Write("config.cfg", OldBytes);
                                  return fs::path(dir.Write("words", "not a folder")) /
                                         "config.cfg";
                              },
                              false, "cannot be written"},
                      Failure{"folder_does_not_exist",
                              [](const TempDir& dir) {
                                  dir.Write("config.cfg", OldBytes);
                                  return dir.Path() / "gone" / "config.cfg";
                              },
                              false, "cannot be written"},
                      Failure{"config_cfg_is_a_folder",
                              [](const TempDir& dir) {
                                  dir.Write("config.cfg", OldBytes);
                                  fs::create_directory(dir.Path() / "sub");
                                  fs::create_directory(dir.Path() / "sub" / "config.cfg");
                                  return dir.Path() / "sub" / "config.cfg";
                              },
                              false, "cannot be written"}),
    [](const ::testing::TestParamInfo<Failure>& info) { return info.param.Name; });

TEST(AtomicWriter, TargetThatIsAFolderIsLeftAlone)
{
    TempDir dir;
    fs::create_directory(dir.Path() / "words.txt");
    const std::optional<WriteError> error =
        AtomicWriter().WriteFile((dir.Path() / "words.txt").string(), "a\n");
    ASSERT_TRUE(error);
    EXPECT_NE(error->Text().find("words.txt"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(dir.Path() / "words.txt"));
    EXPECT_TRUE(Strays(dir.Path(), {"words.txt"}).empty());
}

TEST(AtomicWriter, RenameOntoAFolderFailsAndLeavesNoTemporaryFile)
{
    TempDir dir;
    const std::string target = dir.Write("words.txt", "old\n");
    AtomicWriter writer;
    StagedFile staged;
    WriteError error;
    ASSERT_TRUE(writer.Stage(target, "new\n", staged, error));
    // Between staging and renaming the file became a folder.
    fs::remove(target);
    fs::create_directory(target);
    fs::create_directory(fs::path(target) / "inside");
    EXPECT_FALSE(writer.Commit(staged, error));
    EXPECT_EQ(error.What, "cannot be replaced");
    EXPECT_TRUE(Strays(dir.Path(), {"words.txt"}).empty());
}

TEST(AtomicWriter, LinkStaysALinkToTheReplacedFile)
{
    TempDir dir;
    const std::string real = dir.Write("real.txt", "old\n");
    fs::create_symlink(real, dir.Path() / "link.txt");
    EXPECT_EQ(AtomicWriter().WriteFile((dir.Path() / "link.txt").string(), "new\n"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.txt"));
    EXPECT_EQ(Contents(real), "new\n");
}

TEST(AtomicWriter, NewFileIsMadeOnlyWhereNothingIs)
{
    TempDir dir;
    const std::string made = (dir.Path() / "new.txt").string();
    const mode_t mask = ::umask(022);
    const std::optional<WriteError> failure = AtomicWriter().WriteNewFile(made, NewBytes);
    ::umask(mask);
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_EQ(Contents(made), NewBytes);
    EXPECT_NE(fs::status(made).permissions() & fs::perms::others_read, fs::perms::none);

    const std::string there = dir.Write("there.txt", OldBytes);
    // A link to nowhere counts as a file there: the file it names is not made.
    fs::create_symlink(dir.Path() / "nowhere.txt", dir.Path() / "dangling.txt");
    for (const std::string& path : {there, (dir.Path() / "dangling.txt").string()}) {
        const std::optional<WriteError> refused = AtomicWriter().WriteNewFile(path, NewBytes);
        ASSERT_TRUE(refused) << path;
        EXPECT_EQ(refused->What, "is there already, so it was not replaced");
    }
    EXPECT_EQ(Contents(there), OldBytes);
    EXPECT_FALSE(fs::exists(dir.Path() / "nowhere.txt"));
    EXPECT_EQ(EntriesIn(dir.Path()), 3) << "a staged file was left behind";
}

// A pair of files written together, with one step failing for the second.
struct PairCase {
    const char* Name;
    // What happens to b.txt: "stage" fails its staging, "changed" changes it
    // on disk after it was read, "commit" fails its rename.
    std::string Fault;
    bool Staged;
    std::size_t Replaced;
    std::string What;
};

void PrintTo(const PairCase& c, std::ostream* out)
{
    *out << c.Name;
}

// Fails the rename of one named file.
class FailingCommitWriter : public AtomicWriter {
public:
    std::string FailCommitOf;
    bool Commit(StagedFile& staged, WriteError& error) override
    {
        if (fs::path(staged.Target).filename() == FailCommitOf) {
            Discard(staged);
            error = WriteError{staged.Target, "cannot be replaced", "injected"};
            return false;
        }
        return AtomicWriter::Commit(staged, error);
    }
};

class PairWriteTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairWriteTest, StagesBothBeforeReplacingEither)
{
    const PairCase& c = GetParam();
    TempDir dir;
    const std::string a = dir.Write("a.txt", "old a\n");
    const std::string b = dir.Write("b.txt", "old b\n");
    std::vector<FileToWrite> files{{a, "new a\n", StampOf(a)}, {b, "new b\n", StampOf(b)}};
    FailingCommitWriter writer;
    if (c.Fault == "stage") files[1].Path = (dir.Path() / "gone" / "b.txt").string();
    if (c.Fault == "changed") files[1].Expected->Size += 1;
    if (c.Fault == "commit") writer.FailCommitOf = "b.txt";

    const WriteResult result = writer.WriteFiles(files);

    EXPECT_EQ(result.Staged, c.Staged);
    EXPECT_EQ(result.Replaced, c.Replaced);
    EXPECT_EQ(result.Ok(), c.What.empty());
    if (result.Error) {
        EXPECT_EQ(result.Error->What, c.What);
    }
    EXPECT_EQ(Contents(a), c.Replaced >= 1 ? "new a\n" : "old a\n");
    EXPECT_EQ(Contents(b), c.Replaced >= 2 ? "new b\n" : "old b\n");
    EXPECT_TRUE(Strays(dir.Path(), {"a.txt", "b.txt"}).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, PairWriteTest,
    ::testing::Values(PairCase{"both_are_replaced", "", true, 2, ""},
                      PairCase{"second_cannot_be_staged_so_neither_changes", "stage", false, 0,
                               "cannot be written"},
                      PairCase{"second_changed_on_disk_so_neither_changes", "changed", false, 0,
                               "was changed by another program"},
                      PairCase{"second_rename_fails_after_the_first", "commit", true, 1,
                               "cannot be replaced"}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return info.param.Name; });

// Runs in a child process that cannot bypass permissions: as root it becomes
// the user nobody, since root may write into any folder.
void SaveAsOrdinaryUser(const fs::path& path)
{
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
    const std::optional<WriteError> failure = AtomicWriter().WriteFile(path.string(), NewBytes);
    if (failure) std::fputs(failure->Text().c_str(), stderr);
    std::_Exit(failure ? 0 : 1);
}

TEST(AtomicWriterDeathTest, ReadOnlyFolderFailsAndLeavesTheOldFile)
{
    TempDir dir;
    const fs::path path = dir.Write("config.cfg", OldBytes);
    // The file itself may be written by anyone; only the folder refuses.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write);
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);

    EXPECT_EXIT(SaveAsOrdinaryUser(path), ::testing::ExitedWithCode(0),
                "cannot be written: Permission denied");
    EXPECT_EQ(Contents(path), OldBytes);
    EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

TEST(AtomicWriterDeathTest, CrashBetweenWriteAndRenameLeavesTheOldFileWhole)
{
    TempDir dir;
    const fs::path path = dir.Write("config.cfg", OldBytes);
    FailingWriter writer;
    writer.CrashBeforeReplace = true;

    EXPECT_EXIT(writer.WriteFile(path.string(), NewBytes), ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(Contents(path), OldBytes);
    // The crash leaves the complete new file and the save's note; the next
    // open finishes the save.
    const std::string paths[] = {path.string()};
    const Recovery recovery = AtomicWriter().Recover(paths);
    EXPECT_EQ(recovery.Finished, std::vector<std::string>{path.string()});
    EXPECT_EQ(Contents(path), NewBytes);
    EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

// Ends the process just before the chosen step of a save: the n-th sync of
// a file, sync of a folder or rename, counted together.
class KillingWriter : public AtomicWriter {
public:
    int KillBefore = 0;

protected:
    bool Sync(int descriptor) override { return Step() && AtomicWriter::Sync(descriptor); }
    void SyncFolder(const std::string& folder) override
    {
        Step();
        AtomicWriter::SyncFolder(folder);
    }
    bool Rename(const std::string& from, const std::string& to) override
    {
        return Step() && AtomicWriter::Rename(from, to);
    }

private:
    bool Step()
    {
        if (++Steps_ == KillBefore) std::_Exit(7);
        return true;
    }
    int Steps_ = 0;
};

TEST(AtomicWriterDeathTest, PairKilledAtAnyStepIsAllOldOrAllNewAfterTheNextOpen)
{
    // The save is killed before each of its steps in turn, until a save runs
    // to its end; each time the next open recovers before reading.
    std::vector<std::string> outcomes;
    for (int step = 1; step < 100; ++step) {
        TempDir dir;
        const std::string a = dir.Write("a.txt", "old a\n");
        const std::string b = dir.Write("b.txt", "old b\n");
        const std::vector<FileToWrite> files{{a, "new a\n", StampOf(a)},
                                             {b, "new b\n", StampOf(b)}};
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KillingWriter writer;
            writer.KillBefore = step;
            std::_Exit(writer.WriteFiles(files).Ok() ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        const int code = WEXITSTATUS(status);
        ASSERT_TRUE(code == 0 || code == 7) << "step " << step << ": exit " << code;

        const std::string paths[] = {a, b};
        const Recovery recovery = AtomicWriter().Recover(paths);
        EXPECT_FALSE(recovery.Error) << "step " << step;
        const std::string both = Contents(a) + Contents(b);
        EXPECT_TRUE(both == "old a\nold b\n" || both == "new a\nnew b\n")
            << "step " << step << " left " << both;
        EXPECT_TRUE(Strays(dir.Path(), {"a.txt", "b.txt"}).empty()) << "step " << step;
        outcomes.push_back(both.substr(0, 3));
        if (code == 0) break;
    }
    // Killed early the old files stay, killed late the new ones are made
    // whole, and the last run saved without being killed.
    ASSERT_GE(outcomes.size(), 6u);
    EXPECT_EQ(outcomes.front(), "old");
    EXPECT_EQ(outcomes.back(), "new");
}

TEST(AtomicWriter, RecoverLeavesFilesAloneWhenNoSaveWasInterrupted)
{
    TempDir dir;
    const std::string a = dir.Write("a.txt", "a\n");
    // Look alike but are not staged files of a.txt.
    dir.Write(".a.txt.orig", "keep\n");
    dir.Write(".b.txt.123456", "keep\n");
    const std::string paths[] = {a};
    const Recovery recovery = AtomicWriter().Recover(paths);
    EXPECT_TRUE(recovery.Finished.empty());
    EXPECT_TRUE(recovery.Removed.empty());
    EXPECT_EQ(EntriesIn(dir.Path()), 3);
}

TEST(AtomicWriter, RecoverRenamesOnlyAFilesOwnStagedFile)
{
    // A note naming some other file as the new bytes of a.txt is not followed.
    TempDir dir;
    const std::string a = dir.Write("a.txt", "a\n");
    const std::string other = dir.Write("other.txt", "other\n");
    const std::string note =
        std::string("vocora save intent 1") + '\0' + a + '\0' + other + '\0' + "end" + '\0';
    dir.Write(".a.txt.saving", note);
    const std::string paths[] = {a};
    const Recovery recovery = AtomicWriter().Recover(paths);
    EXPECT_TRUE(recovery.Finished.empty());
    EXPECT_EQ(Contents(a), "a\n");
    EXPECT_EQ(Contents(other), "other\n");
    EXPECT_FALSE(fs::exists(dir.Path() / ".a.txt.saving"));
}

TEST(AtomicWriter, WriteProtectedFileIsRefusedByName)
{
    TempDir dir;
    const std::string path = dir.Write("words.txt", "old\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::optional<WriteError> error = AtomicWriter().WriteFile(path, "new\n");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Path, path);
    EXPECT_EQ(error->What, "is write-protected, so it was not replaced");
    EXPECT_EQ(Contents(path), "old\n");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

TEST(AtomicWriter, FileSwappedForALinkOfTheSameSizeAndTimeCountsAsChanged)
{
    TempDir dir;
    const std::string path = dir.Write("words.txt", "mine\n");
    const std::string elsewhere = dir.Write("elsewhere.txt", "keep\n");
    const FileStamp opened = StampOf(path);
    // Same size, same time: only the name now leads to another file.
    fs::last_write_time(elsewhere, fs::last_write_time(path));
    fs::remove(path);
    fs::create_symlink(elsewhere, path);
    ASSERT_EQ(StampOf(path).Size, opened.Size);
    ASSERT_EQ(StampOf(path).ModifiedNanoseconds, opened.ModifiedNanoseconds);

    EXPECT_NE(StampOf(path), opened);
    const std::vector<FileToWrite> files{{path, "new\n", opened}};
    const WriteResult result = AtomicWriter().WriteFiles(files);
    ASSERT_TRUE(result.Error);
    EXPECT_EQ(result.Error->What, "was changed by another program");
    EXPECT_EQ(Contents(elsewhere), "keep\n");
}

}  // namespace
}  // namespace vocora
