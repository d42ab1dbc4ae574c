/*
 * Checks AtomicWriter, its recovery step and the digest it uses against real files in temporary
 * folders. A save first stages the new bytes in a hidden file beside the target, then renames that
 * over it, with a note in the folder that lets Recover finish a save cut short. Subclasses
 * override steps such as Commit, Rename, Sync, Link and WriteAll to fail, pause or end the process
 * at a chosen point. Tests that end or pause a save run it in a child process, then look at the
 * folder from the parent as the next program start would. Besides the bytes of the targets, most
 * tests check that no staged file or note stays behind unless it is meant to.
 */
#include "atomic_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "atomic_writer_common.h"
#include "temp_dir.h"
#include "write_texts.h"

namespace vocora {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// The old text has 46 bytes and the new one 38, so an overwrite in place that did not shorten the
// file would leave an old tail and fail the comparison. The CRLF ends here against the LF ends
// below also show up any newline conversion.
const std::string OldBytes = "Vocora settings\r\nWord file A:old-a.txt\r\nmore\r\n";
const std::string NewBytes = "Vocora settings\nWord file A:new-a.txt\n";

using testing::Contents;
using testing::Strays;

// Makes the chosen step fail or stop the process, as a full disk or a
// crash would.
class FailingWriter : public AtomicWriter {
public:
    // Holds for every WriteAll call while it is set, whatever file is being written.
    bool FailWrite = false;
    bool CrashBeforeReplace = false;

    Result<void, WriteError> Commit(StagedFile& staged) override
    {
        // _Exit runs no destructors or exit handlers, so nothing tidies up the staged file, just
        // as in a real crash. The code 7 is what the death test waits for, which tells this exit
        // from any other.
        if (CrashBeforeReplace) std::_Exit(7);
        return AtomicWriter::Commit(staged);
    }

protected:
    bool WriteAll(int descriptor, std::string_view bytes) override
    {
        // With the flag off the real write runs unchanged. With it on, the 38 bytes of NewBytes
        // given in one call would leave 19 in the file, so the caller has a partly written staged
        // file to clear away.
        if (!FailWrite) return AtomicWriter::WriteAll(descriptor, bytes);
        // Half the bytes go in, then the disk is full.
        AtomicWriter::WriteAll(descriptor, bytes.substr(0, bytes.size() / 2));
        // Set after the real write, since that call may change errno itself. The caller builds the
        // reason of its error from a failed step, and the test checks that this reason is not
        // blank.
        errno = ENOSPC;
        return false;
    }
};

// Counts hidden names too, so staged files and notes, which start with a dot, are included. It
// does not go into subfolders, and the iterator leaves out the "." and ".." entries.
int EntriesIn(const fs::path& folder)
{
    return static_cast<int>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(AtomicWriter, ReplacesTheFileAndKeepsItsPermissions)
{
    TempDir dir;
    const std::string path = dir.Write("config.cfg", OldBytes);
    // Mode 0640 differs from the 0644 that a new file commonly gets and from an owner-only 0600,
    // so the check below passes only if the mode was carried over from the old file.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    EXPECT_TRUE(AtomicWriter().WriteFile(FilePath(path), NewBytes));
    EXPECT_EQ(Contents(path), NewBytes);
    // The mask keeps the nine read, write and execute bits and drops the set-user, set-group and
    // sticky bits from the comparison.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(EntriesIn(dir.Path()), 1) << "a temporary file was left behind";
}

TEST(AtomicWriter, CreatesAMissingFileReadableLikeAnyNewFile)
{
    TempDir dir;
    const fs::path path = dir.Path() / "config.cfg";
    // The mask is fixed so that the result does not depend on the shell that runs the tests: 0666
    // under 022 gives 0644. It belongs to the whole process, so it is put back right after the
    // save, before any check.
    const mode_t mask = ::umask(022);
    const Result<void, WriteError> written = AtomicWriter().WriteFile(FilePath(path), NewBytes);
    ::umask(mask);
    EXPECT_TRUE(written) << written.Error().Text();
    EXPECT_EQ(Contents(path), NewBytes);
    // A file left with the 0600 of a private temporary file would fail here, although its bytes
    // are right.
    EXPECT_NE(fs::status(path).permissions() & fs::perms::others_read, fs::perms::none);
}

struct Failure {
    // Becomes part of the test's name, so it must be unique in its table and hold nothing but
    // letters, digits and underscores.
    const char* Name;
    // Sets the folder up and gives the path to save to.
    fs::path (*Prepare)(const TempDir& dir);
    bool FailWrite;
    // Compared word for word with the What of the error, so a change to the message needs a change
    // here.
    std::string What;
};

// GoogleTest finds this by argument-dependent lookup when it describes a parameter. Without it,
// the struct would be printed as raw bytes.
void PrintTo(const Failure& c, std::ostream* out)
{
    *out << c.Name;
}

class SaveFailureTest : public ::testing::TestWithParam<Failure> {};

// Each row prepares a folder with an old config.cfg at its top and a path whose save must fail.
// The path need not lead to that config.cfg, yet the old file has to survive in every row.
TEST_P(SaveFailureTest, SaysSoAndLeavesTheOldFile)
{
    const Failure& c = GetParam();
    TempDir dir;
    const fs::path path = c.Prepare(dir);
    // Taken after Prepare, because the rows set up different numbers of entries: one for the full
    // disk, two where "words" or "sub" stands beside config.cfg.
    const int entries = EntriesIn(dir.Path());
    FailingWriter writer;
    writer.FailWrite = c.FailWrite;

    const Result<void, WriteError> written = writer.WriteFile(FilePath(path.string()), NewBytes);
    // An ASSERT rather than an EXPECT, since the lines below read Error(), which makes sense only
    // for a failed save.
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Error().What, c.What);
    EXPECT_FALSE(written.Error().Reason.empty());
    // Reads the file at the top of the folder and not the path that was saved to, as in three of
    // the four rows that path does not lead to a readable file.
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
                                  // The old file is written first because the common check expects
                                  // it. The path returned then runs through "words", an ordinary
                                  // file, so no staged file can be made "inside" it.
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
                                  // The target is sub/config.cfg, itself a folder, while the
                                  // config.cfg at the top remains an ordinary file for the common
                                  // check.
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
    // Here the folder at the target's name lies directly in the watched folder, so Strays would
    // list a staged file made before the refusal.
    const Result<void, WriteError> written =
        AtomicWriter().WriteFile(FilePath((dir.Path() / "words.txt").string()), "a\n");
    ASSERT_FALSE(written);
    EXPECT_NE(written.Error().Text().find("words.txt"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(dir.Path() / "words.txt"));
    EXPECT_TRUE(Strays(dir.Path(), {"words.txt"}).empty());
}

TEST(AtomicWriter, RenameOntoAFolderFailsAndLeavesNoTemporaryFile)
{
    TempDir dir;
    const std::string target = dir.Write("words.txt", "old\n");
    // Stage and Commit are called one by one instead of through WriteFile, which gives the test a
    // moment in which to change the disk between them.
    AtomicWriter writer;
    Result<StagedFile, WriteError> staged = writer.Stage(target, "new\n");
    // Must stop the test on failure, because the staged file is dereferenced for the Commit below.
    ASSERT_TRUE(staged);
    // Between staging and renaming the file became a folder.
    fs::remove(target);
    // POSIX rename refuses to put an ordinary file over a folder, so Commit gets a real failure
    // from the system and needs no injected one.
    fs::create_directory(target);
    fs::create_directory(fs::path(target) / "inside");
    const Result<void, WriteError> committed = writer.Commit(*staged);
    ASSERT_FALSE(committed);
    EXPECT_EQ(committed.Error().What, "cannot be replaced");
    // The test does not call Discard itself, so this holds only if a failed Commit removes its own
    // staged file.
    EXPECT_TRUE(Strays(dir.Path(), {"words.txt"}).empty());
}

TEST(AtomicWriter, LinkStaysALinkToTheReplacedFile)
{
    TempDir dir;
    const std::string real = dir.Write("real.txt", "old\n");
    fs::create_symlink(real, dir.Path() / "link.txt");
    // A rename onto the link's own name would replace the link with an ordinary file and leave
    // real.txt old. The save therefore has to follow the link and rename over the file it leads
    // to; the two checks below tell these outcomes apart.
    EXPECT_TRUE(AtomicWriter().WriteFile(FilePath((dir.Path() / "link.txt").string()), "new\n"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.txt"));
    EXPECT_EQ(Contents(real), "new\n");
}

TEST(AtomicWriter, NewFileIsMadeOnlyWhereNothingIs)
{
    TempDir dir;
    const std::string made = (dir.Path() / "new.txt").string();
    // Fixed for the call and restored after it, as in the test for a missing file, so that 0666
    // becomes 0644 whoever runs the tests.
    const mode_t mask = ::umask(022);
    const Result<void, WriteError> written = AtomicWriter().WriteNewFile(FilePath(made), NewBytes);
    ::umask(mask);
    EXPECT_TRUE(written) << written.Error().Text();
    EXPECT_EQ(Contents(made), NewBytes);
    EXPECT_NE(fs::status(made).permissions() & fs::perms::others_read, fs::perms::none);

    const std::string there = dir.Write("there.txt", OldBytes);
    // A link to nowhere counts as a file there: the file it names is not made.
    fs::create_symlink(dir.Path() / "nowhere.txt", dir.Path() / "dangling.txt");
    // Both an ordinary file and a link that leads nowhere must be refused. A check that followed
    // links would take the second for a free name.
    for (const std::string& path : {there, (dir.Path() / "dangling.txt").string()}) {
        const Result<void, WriteError> refused = AtomicWriter().WriteNewFile(FilePath(path), NewBytes);
        // Ends the test before Error() is read if one of the two was accepted, and prints which
        // path it was.
        ASSERT_FALSE(refused) << path;
        EXPECT_EQ(refused.Error().What, "is there already, so it was not replaced");
    }
    EXPECT_EQ(Contents(there), OldBytes);
    EXPECT_FALSE(fs::exists(dir.Path() / "nowhere.txt"));
    // The three entries are new.txt, there.txt and dangling.txt. A fourth would be a staged file
    // from one of the two refused calls.
    EXPECT_EQ(EntriesIn(dir.Path()), 3) << "a staged file was left behind";
}

// A pair of files written together, with one step failing.
struct PairCase {
    // Used as the last part of the test's name, under the same rules as in the table above.
    const char* Name;
    // What happens: "stage" fails the staging of b.txt, "changed" changes it
    // on disk after it was read, "commit" fails its rename, "put back" fails
    // it and then the rename that would give a.txt its old file again,
    // "first commit" fails the rename of a.txt. "no links" makes links
    // fail as on exFAT and FAT, "no links, full" then the writing back of
    // the old bytes kept instead.
    std::string Fault;
    // True where the save got as far as renaming: the test reads it from a success or from an
    // error of kind RenameFailed.
    bool Staged;
    // How many files hold their new bytes once the save has returned, counted in the order given,
    // so 1 means a.txt alone. A file that was replaced and then put back does not count.
    std::size_t Replaced;
    // How many files were replaced and then given their old state again after a later rename
    // failed.
    std::size_t PutBack;
    // Blank in the row where the save succeeds, which is how the test knows to expect no error.
    std::string What;
};

void PrintTo(const PairCase& c, std::ostream* out)
{
    *out << c.Name;
}

// Fails the rename of one named file, and, when told, every rename after it;
// or has no hard links, and then, when told, no room to write a file back.
class FailingCommitWriter : public AtomicWriter {
public:
    // Compared with the file name of the target, without its folder. Left unset it equals no
    // target's name, and Commit then behaves as in the base class.
    std::string FailCommitOf;
    bool FailPutBack = false;
    bool NoLinks = false;
    bool FailCopy = false;
    Result<void, WriteError> Commit(StagedFile& staged) override
    {
        if (fs::path(staged.Target).filename() == FailCommitOf) {
            // The real Commit is not reached on this path, so its tidying is not either. Without
            // this call the staged file would stay and the check for strays would fail.
            Discard(staged);
            // Marks the point after which Rename may refuse. For the "put back" fault, a.txt is
            // renamed normally, b.txt fails here, and the rename that should restore a.txt then
            // fails with EIO, which leaves one file replaced and none put back.
            Failed_ = true;
            return Fail(WriteError{staged.Target, "cannot be replaced", "injected"});
        }
        return AtomicWriter::Commit(staged);
    }

protected:
    bool Rename(const std::string& from, const std::string& to) override
    {
        // Both conditions are needed: before the injected failure the renames must work, or a.txt
        // would not have been replaced in the first place.
        if (Failed_ && FailPutBack) {
            errno = EIO;
            return false;
        }
        return AtomicWriter::Rename(from, to);
    }
    bool Link(const std::string& from, const std::string& to) override
    {
        if (!NoLinks) return AtomicWriter::Link(from, to);
        // Remembered so that WriteAll can tell the writes before the first link from those after
        // it.
        LinkFailed_ = true;
        errno = EPERM;
        return false;
    }
    // Staging and the notes come before the first link; what is written
    // after it puts an old file back.
    bool WriteAll(int descriptor, std::string_view bytes) override
    {
        // In the "no links, full" case the first link fails with EPERM, b.txt's rename is refused,
        // and writing a.txt's kept bytes back ends here with ENOSPC. So a.txt stays new: one
        // replaced, none put back.
        if (FailCopy && LinkFailed_) {
            errno = ENOSPC;
            return false;
        }
        return AtomicWriter::WriteAll(descriptor, bytes);
    }

private:
    // Both flags are set once and not cleared again, so one writer object serves a single save.
    bool Failed_ = false;
    bool LinkFailed_ = false;
};

class PairWriteTest : public ::testing::TestWithParam<PairCase> {};

// Each row turns the fault text into switches on the writer or changes to the request, runs one
// save of two files, and compares the error's counts with what is on disk.
TEST_P(PairWriteTest, StagesBothBeforeReplacingEither)
{
    const PairCase& c = GetParam();
    TempDir dir;
    const std::string a = dir.Write("a.txt", "old a\n");
    const std::string b = dir.Write("b.txt", "old b\n");
    // The stamps record both files as they are now. The save compares them with the disk later to
    // notice a change by another program.
    std::vector<FileToWrite> files{{FilePath(a), "new a\n", StampOf(FilePath(a))}, {FilePath(b), "new b\n", StampOf(FilePath(b))}};
    FailingCommitWriter writer;
    // The folder "gone" does not exist, so b.txt cannot be staged, while a.txt, first in the list,
    // can.
    if (c.Fault == "stage") files[1].Path = FilePath(dir.Path() / "gone" / "b.txt");
    // The expected size is altered and not the file: it becomes one byte more than was read, so
    // the stamp no longer fits and the save sees a changed file.
    if (c.Fault == "changed") files[1].Expected->Size += 1;
    // Every remaining fault, the two without links included, needs a rename that fails, since
    // putting a file back happens only after that. Only "first commit" aims at a.txt; there
    // nothing has been replaced yet.
    if (c.Fault != "stage" && c.Fault != "changed" && !c.Fault.empty())
        writer.FailCommitOf = c.Fault == "first commit" ? "a.txt" : "b.txt";
    writer.FailPutBack = c.Fault == "put back";
    // The prefix covers "no links" and "no links, full"; the next line then picks out the second.
    writer.NoLinks = c.Fault.starts_with("no links");
    writer.FailCopy = c.Fault == "no links, full";

    const Result<void, WriteError> result = writer.WriteFiles(files);

    // A success short-circuits the test, so Error() is read only when there is one. The two lines
    // below take the same care with a conditional.
    EXPECT_EQ(result || result.Error().When == WriteError::Kind::RenameFailed, c.Staged);
    EXPECT_EQ(result ? files.size() : result.Error().Replaced, c.Replaced);
    EXPECT_EQ(result ? 0 : result.Error().PutBack, c.PutBack);
    EXPECT_EQ(result.Ok(), c.What.empty());
    if (!result) {
        EXPECT_EQ(result.Error().What, c.What);
    }
    // Checks the count against the disk: 0 leaves both old, 1 gives a new a.txt and an old b.txt,
    // 2 gives both new.
    EXPECT_EQ(Contents(a), c.Replaced >= 1 ? "new a\n" : "old a\n");
    EXPECT_EQ(Contents(b), c.Replaced >= 2 ? "new b\n" : "old b\n");
    // Anything kept for putting a.txt back has to be gone as well, not just the staged files and
    // the note.
    EXPECT_TRUE(Strays(dir.Path(), {"a.txt", "b.txt"}).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, PairWriteTest,
    ::testing::Values(
        PairCase{"both_are_replaced", "", true, 2, 0, ""},
        PairCase{"second_cannot_be_staged_so_neither_changes", "stage", false, 0, 0,
                 "cannot be written"},
        PairCase{"second_changed_on_disk_so_neither_changes", "changed", false, 0, 0,
                 "was changed by another program"},
        PairCase{"second_rename_fails_so_the_first_is_put_back", "commit", true, 0, 1,
                 "cannot be replaced"},
        PairCase{"first_cannot_be_put_back_so_it_stays_new", "put back", true, 1, 0,
                 "cannot be replaced"},
        PairCase{"first_rename_fails_so_nothing_is_put_back", "first commit", true, 0, 0,
                 "cannot be replaced"},
        PairCase{"without_hard_links_the_first_is_put_back_from_its_bytes", "no links", true, 0, 1,
                 "cannot be replaced"},
        // No link, and no room to write the old bytes back: the first file
        // keeps its new bytes rather than being removed as if the save had
        // made it.
        PairCase{"without_links_or_room_to_put_it_back_the_first_stays_new", "no links, full", true,
                 1, 0, "cannot be replaced"}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return info.param.Name; });

TEST(AtomicWriter, PutBackRemovesANewFileOnlyWhileItIsTheOneTheSaveMade)
{
    // a.txt is new; the rename of b.txt fails, so the put-back takes a.txt
    // away again, unless another program put a file there meanwhile.
    for (const bool replacedMeanwhile : {false, true}) {
        TempDir dir;
        // Only the path is formed; no a.txt is written, so its stamp below is that of a missing
        // file and the save has to create it.
        const std::string a = (dir.Path() / "a.txt").string();
        const std::string b = dir.Write("b.txt", "old b\n");
        const std::vector<FileToWrite> files{{FilePath(a), "new a\n", StampOf(FilePath(a))},
                                             {FilePath(b), "new b\n", StampOf(FilePath(b))}};
        class Writer : public FailingCommitWriter {
        public:
            bool Meanwhile = false;
            Result<void, WriteError> Commit(StagedFile& staged) override
            {
                // The files are committed in the order given, so by the time b.txt comes up a.txt
                // already has its new bytes. That is the moment for the other program to step in.
                if (Meanwhile && fs::path(staged.Target).filename() == "b.txt") {
                    const std::string other = staged.Target + ".other";
                    // The temporary stream is destroyed at the end of this statement, which
                    // flushes and closes the file before it is renamed.
                    std::ofstream(other) << "theirs\n";
                    // Renaming a second file over a.txt makes it a different file and not the same
                    // one with other words, which is what the put-back must notice. It also leaves
                    // no ".other" file behind.
                    fs::rename(other, fs::path(staged.Target).parent_path() / "a.txt");
                }
                // Goes on to the injected failure for b.txt, which starts the put-back.
                return FailingCommitWriter::Commit(staged);
            }
        } writer;
        writer.FailCommitOf = "b.txt";
        writer.Meanwhile = replacedMeanwhile;
        const Result<void, WriteError> result = writer.WriteFiles(files);
        ASSERT_FALSE(result);
        // Unless somebody replaced it, a.txt must be gone again, as it did not exist before the
        // save. Otherwise it must stay, with the other program's bytes.
        EXPECT_EQ(fs::exists(a), replacedMeanwhile) << replacedMeanwhile;
        if (replacedMeanwhile) {
            EXPECT_EQ(Contents(a), "theirs\n");
            // A file that may not be taken away is reported as still replaced, although its bytes
            // are no longer those of the save.
            EXPECT_EQ(result.Error().Replaced, 1u);
        } else {
            // Removing a file the save had created counts as putting it back.
            EXPECT_EQ(result.Error().PutBack, 1u);
        }
        EXPECT_EQ(Contents(b), "old b\n");
    }
}

// Runs in a child process that cannot bypass permissions: as root it becomes
// the user nobody, since root may write into any folder.
void SaveAsOrdinaryUser(const fs::path& path)
{
    // The group has to change first, since after setuid the process no longer has the right to
    // change it. For any user but root the condition stops at its first part and nothing is
    // changed.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
    const Result<void, WriteError> written = AtomicWriter().WriteFile(FilePath(path.string()), NewBytes);
    // EXPECT_EXIT matches its pattern against what the child writes to stderr, so the message has
    // to go there.
    if (!written) std::fputs(written.Error().Text().c_str(), stderr);
    std::_Exit(written ? 1 : 0);
}

// GoogleTest runs suites whose names end in DeathTest before the others, which keeps their forks
// ahead of tests that might start threads.
TEST(AtomicWriterDeathTest, ReadOnlyFolderFailsAndLeavesTheOldFile)
{
    TempDir dir;
    const fs::path path = dir.Write("config.cfg", OldBytes);
    // The file itself may be written by anyone; only the folder refuses.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write);
    // Mode 0555 lets everyone enter and list the folder but not add an entry, so making the staged
    // file beside config.cfg is what fails.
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

    // The statement runs in a child process, so the exit in Commit ends that child alone, and the
    // parent then looks at the files it left.
    EXPECT_EXIT((void)writer.WriteFile(FilePath(path.string()), NewBytes), ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(Contents(path), OldBytes);
    // The crash leaves the complete new file and the save's note; the next
    // open finishes the save.
    const FilePath paths[] = {FilePath(path.string())};
    // A new writer without the crash switch stands for the next program start. It learns of the
    // unfinished save from what lies in the folder.
    const Recovery recovery = AtomicWriter().Recover(paths);
    EXPECT_EQ(recovery.Finished, std::vector<std::string>{path.string()});
    EXPECT_EQ(Contents(path), NewBytes);
    // One entry means that finishing the save used up the staged file and removed the note as
    // well.
    EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

// Ends the process just before the chosen step of a save: the n-th sync of
// a file, sync of a folder or rename, counted together.
class KillingWriter : public AtomicWriter {
public:
    // Counted from 1. The default 0 matches no step, because the counter is raised before it is
    // compared.
    int KillBefore = 0;

protected:
    // Step either ends the process or returns true, so the && always goes on to the real sync. The
    // process therefore ends before the step takes effect.
    bool Sync(int descriptor) override { return Step() && AtomicWriter::Sync(descriptor); }
    void SyncFolder(const std::string& folder) override
    {
        // The result is ignored, since this step has no value to return; the call is made for its
        // count.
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

// Whether the pair's second file is in a folder of its own, so that the
// save leaves a note in each folder.
void KillBetweenTheRenames(const std::string& a, const std::string& b);

class KilledPairTest : public ::testing::TestWithParam<bool> {};

// A child runs the save with a writer that stops before step 1, then 2 and so on, while the parent
// recovers and demands that the two files agree. No point in the save may leave one new and one
// old for good.
TEST_P(KilledPairTest, IsAllOldOrAllNewAfterTheNextOpen)
{
    // The save is killed before each of its steps in turn, until a save runs
    // to its end; each time the next open recovers before reading.
    std::vector<std::string> outcomes;
    // The loop normally ends at the break, once a save has fewer steps than the number asked for.
    // The bound of 100 is there so that it ends in any case.
    for (int step = 1; step < 100; ++step) {
        TempDir dir, other;
        const std::string a = dir.Write("a.txt", "old a\n");
        // Both temporary folders are made in either mode; for a pair in one folder "other" stays
        // unused and its check for strays below finds nothing.
        const std::string b = (GetParam() ? other : dir).Write("b.txt", "old b\n");
        const std::vector<FileToWrite> files{{FilePath(a), "new a\n", StampOf(FilePath(a))},
                                             {FilePath(b), "new b\n", StampOf(FilePath(b))}};
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KillingWriter writer;
            writer.KillBefore = step;
            // _Exit keeps the child from returning into the test run and from running destructors
            // on its copies of dir and other. A save that fails without being killed gives 3,
            // which the parent does not accept.
            std::_Exit(writer.WriteFiles(files).Ok() ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The exit status is meaningful only if the child ended by itself and not by a signal, so
        // this must hold before it is read.
        ASSERT_TRUE(WIFEXITED(status));
        const int code = WEXITSTATUS(status);
        ASSERT_TRUE(code == 0 || code == 7) << "step " << step << ": exit " << code;

        const FilePath paths[] = {FilePath(a), FilePath(b)};
        // Runs after waitpid, so the program that was saving has surely ended and its note may be
        // acted on.
        const Recovery recovery = AtomicWriter().Recover(paths);
        EXPECT_FALSE(recovery.Error) << "step " << step;
        // Joining both files makes a mixed state such as new a with old b a single string that
        // equals neither allowed one.
        const std::string both = Contents(a) + Contents(b);
        EXPECT_TRUE(both == "old a\nold b\n" || both == "new a\nnew b\n")
            << "step " << step << " left " << both;
        EXPECT_TRUE(Strays(dir.Path(), {"a.txt", "b.txt"}).empty()) << "step " << step;
        EXPECT_TRUE(Strays(other.Path(), {"b.txt"}).empty()) << "step " << step;
        // The first three letters, "old" or "new", speak for both files, as the check above has
        // shown them to agree.
        outcomes.push_back(both.substr(0, 3));
        if (code == 0) break;
    }
    // Killed early the old files stay, killed late the new ones are made
    // whole, and the last run saved without being killed.
    ASSERT_GE(outcomes.size(), 6u);
    // Before the first counted step nothing can have been renamed, so the first run has to end
    // old; the last one ran through and has to end new.
    EXPECT_EQ(outcomes.front(), "old");
    EXPECT_EQ(outcomes.back(), "new");
}

INSTANTIATE_TEST_SUITE_P(Table, KilledPairTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "files_in_two_folders" : "files_in_one_folder";
                         });

// Stops at the chosen step of a save until told to go on, as a slow disk
// does: tells `reached` when there, then waits for a byte on `resume`.
class PausingWriter : public AtomicWriter {
public:
    // StagedSync stops at the first sync of a file, before the note is complete; FirstRename stops
    // when a.txt is about to get its new bytes.
    enum class At { StagedSync, FirstRename } Where = At::StagedSync;
    // Pipe ends that the test sets. Left at -1, the write in Pause fails and the process exits
    // with 5.
    int Reached = -1, Resume = -1;

protected:
    bool Sync(int descriptor) override
    {
        // Only the first sync pauses, as a second pause would wait for a byte that the test does
        // not send.
        if (Where == At::StagedSync && ++Syncs_ == 1) Pause();
        return AtomicWriter::Sync(descriptor);
    }
    bool Rename(const std::string& from, const std::string& to) override
    {
        // Looks at the destination, so renames to other names pass without a stop.
        if (Where == At::FirstRename && fs::path(to).filename() == "a.txt") Pause();
        return AtomicWriter::Rename(from, to);
    }

private:
    void Pause()
    {
        char byte = 1;
        // One byte goes out to say the step is reached, and the read then blocks until the test
        // sends one back. With this exchange the order of the two processes does not depend on
        // timing.
        if (::write(Reached, &byte, 1) != 1 || ::read(Resume, &byte, 1) != 1) std::_Exit(5);
    }
    int Syncs_ = 0;
};

class SlowSaveTest : public ::testing::TestWithParam<PausingWriter::At> {};

// The child stands still in the middle of its save while the parent recovers the same two files.
// The parent must change and report nothing, and the child must then be able to finish.
TEST_P(SlowSaveTest, AnotherProgramsStartLeavesTheRunningSaveAlone)
{
    TempDir dir;
    const std::string a = dir.Write("a.txt", "old a\n");
    const std::string b = dir.Write("b.txt", "old b\n");
    const std::vector<FileToWrite> files{{FilePath(a), "new a\n", StampOf(FilePath(a))}, {FilePath(b), "new b\n", StampOf(FilePath(b))}};
    int reached[2], resume[2];
    ASSERT_EQ(::pipe(reached), 0);
    ASSERT_EQ(::pipe(resume), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The alarm ends the child after 20 seconds if no byte arrives. The child also holds the
    // writing end of resume, so its read would not see an end of file when the parent goes away.
    if (child == 0) {
        ::alarm(20);
        PausingWriter writer;
        writer.Where = GetParam();
        writer.Reached = reached[1];
        writer.Resume = resume[0];
        const Result<void, WriteError> result = writer.WriteFiles(files);
        if (!result) std::fputs(result.Error().Text().c_str(), stderr);
        std::_Exit(result.Ok() ? 0 : 3);
    }
    char byte = 0;
    // Returns once the child is at its pause, so the recovery below is sure to meet a save that is
    // under way.
    ASSERT_EQ(::read(reached[0], &byte, 1), 1);
    // The second program starts while the first is still saving.
    const FilePath paths[] = {FilePath(a), FilePath(b)};
    const Recovery recovery = AtomicWriter().Recover(paths);
    EXPECT_TRUE(recovery.Finished.empty());
    EXPECT_TRUE(recovery.Removed.empty());
    EXPECT_FALSE(recovery.Error);
    // With nothing finished, removed or wrong there must be no message to show to the user either.
    EXPECT_FALSE(RecoveryText(recovery));
    // Lets the child go on. Everything from here checks that the recovery took nothing away that
    // the save still needed.
    ASSERT_EQ(::write(resume[1], &byte, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first save failed";
    EXPECT_EQ(Contents(a) + Contents(b), "new a\nnew b\n");
    EXPECT_TRUE(Strays(dir.Path(), {"a.txt", "b.txt"}).empty());
    for (const int end : {reached[0], reached[1], resume[0], resume[1]}) ::close(end);
}

INSTANTIATE_TEST_SUITE_P(Table, SlowSaveTest,
                         ::testing::Values(PausingWriter::At::StagedSync,
                                           PausingWriter::At::FirstRename),
                         [](const ::testing::TestParamInfo<PausingWriter::At>& info) {
                             return info.param == PausingWriter::At::StagedSync
                                        ? "while_a_staged_file_is_flushed"
                                        : "after_the_note_before_the_first_rename";
                         });

// While it lives, every lock fails as on a network folder without its lock
// service, with ENOLCK, in this process and the children it starts.
class NoLocks {
public:
    // std::exchange installs Refuse and hands back the former pointer in one step, so nothing is
    // lost if two such objects are nested.
    NoLocks() : Before_(std::exchange(saves::LockControl, Refuse)) {}
    ~NoLocks() { saves::LockControl = Before_; }
    // A copy would write the saved pointer back a second time, possibly while another object still
    // needs locks to fail.
    NoLocks(const NoLocks&) = delete;
    NoLocks& operator=(const NoLocks&) = delete;

private:
    // Reports failure the way a system call does, with -1 and errno, so the callers take their
    // usual error path.
    static int Refuse(int, int, struct flock*)
    {
        errno = ENOLCK;
        return -1;
    }
    int (*Before_)(int, int, struct flock*);
};

// Without locks the second program cannot see from them that the first is still saving. It must
// tell from the note instead, leave the files alone, and say that locks are unavailable.
TEST(AtomicWriterWithoutLocks, AnotherProgramsStartLeavesTheRunningSaveAloneAndSaysLocksFail)
{
    const NoLocks noLocks;
    TempDir dir;
    const std::string a = dir.Write("a.txt", "old a\n");
    const std::string b = dir.Write("b.txt", "old b\n");
    const std::vector<FileToWrite> files{{FilePath(a), "new a\n", StampOf(FilePath(a))}, {FilePath(b), "new b\n", StampOf(FilePath(b))}};
    int reached[2], resume[2];
    ASSERT_EQ(::pipe(reached), 0);
    ASSERT_EQ(::pipe(resume), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(20);
        PausingWriter writer;
        writer.Where = PausingWriter::At::FirstRename;
        writer.Reached = reached[1];
        writer.Resume = resume[0];
        std::_Exit(writer.WriteFiles(files).Ok() ? 0 : 3);
    }
    char byte = 0;
    ASSERT_EQ(::read(reached[0], &byte, 1), 1);
    const FilePath paths[] = {FilePath(a), FilePath(b)};
    const Recovery recovery = AtomicWriter().Recover(paths);
    EXPECT_TRUE(recovery.Finished.empty());
    EXPECT_TRUE(recovery.Removed.empty());
    EXPECT_TRUE(recovery.LocksUnavailable);
    ASSERT_EQ(recovery.Running.size(), 1u);
    // The note bears the name of the first file of the save, so it is found beside a.txt.
    EXPECT_EQ(recovery.Running[0].Path, (dir.Path() / ".a.txt.saving").string());
    // The reason given to the user must contain the process number of the child, which is how the
    // running program can be found.
    EXPECT_NE(recovery.Running[0].Reason.find(std::to_string(child)), std::string::npos);
    EditLock lock;
    // Taking the edit lock still succeeds, so files on such a folder can be edited, while
    // Unavailable tells the caller that the lock protects nothing.
    EXPECT_TRUE(lock.Take(FilePath(a)));
    EXPECT_TRUE(lock.Unavailable());
    ASSERT_EQ(::write(resume[1], &byte, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first save failed";
    EXPECT_EQ(Contents(a) + Contents(b), "new a\nnew b\n");
    EXPECT_TRUE(Strays(dir.Path(), {"a.txt", "b.txt"}).empty());
    for (const int end : {reached[0], reached[1], resume[0], resume[1]}) ::close(end);
}

TEST(AtomicWriterWithoutLocks, SaveWhoseProgramEndedIsFinished)
{
    const NoLocks noLocks;
    TempDir dir;
    const std::string a = dir.Write("a.txt", "old a\n");
    const std::string b = dir.Write("b.txt", "old b\n");
    // Leaves a.txt new, b.txt old and the note in place, and has waited for the child, so the
    // process the note belongs to is gone.
    KillBetweenTheRenames(a, b);
    const FilePath paths[] = {FilePath(a), FilePath(b)};
    const Recovery recovery = AtomicWriter().Recover(paths);
    EXPECT_TRUE(recovery.LocksUnavailable);
    EXPECT_TRUE(recovery.Running.empty());
    // Only b.txt is listed, as a.txt got its new bytes before the process ended.
    EXPECT_EQ(recovery.Finished, std::vector<std::string>{b});
    EXPECT_EQ(Contents(a) + Contents(b), "new a\nnew b\n");
}

// Ends the process at the n-th link, by which a new file takes its name.
class KilledAtLink : public AtomicWriter {
public:
    // Counted from 1, as in KillingWriter; the default 0 matches no link.
    int KillAt = 0;

protected:
    bool Link(const std::string& from, const std::string& to) override
    {
        if (++Links_ == KillAt) std::_Exit(7);
        return AtomicWriter::Link(from, to);
    }

private:
    int Links_ = 0;
};

// Copies three new files and dies while the third is about to get its name. The leftover is
// cleared once by repeating the copy and once by a plain start in the folder.
TEST(AtomicWriterDeathTest, CopyKilledAtItsThirdLinkIsCleanedUpAtTheNextStart)
{
    TempDir dir;
    const fs::path& own = dir.Path();
    auto copy = [&own] {
        KilledAtLink writer;
        // Each new file takes one link, so english.txt and german.txt are complete and right.wav
        // exists only as its staged file.
        writer.KillAt = 3;
        for (const char* name : {"english.txt", "german.txt", "right.wav"})
            (void)writer.WriteNewFile(FilePath((own / name).string()), "bytes\n");
        std::_Exit(0);
    };
    EXPECT_EXIT(copy(), ::testing::ExitedWithCode(7), "");
    // The single stray is the staged file of right.wav. The count also proves that the child was
    // stopped at the intended place.
    ASSERT_EQ(Strays(own, {"english.txt", "german.txt"}).size(), 1u);
    // The copy made again replaces it; so does the next start in the folder.
    ASSERT_TRUE(AtomicWriter().WriteNewFile(FilePath((own / "right.wav").string()), "bytes\n"));
    EXPECT_TRUE(Strays(own, {"english.txt", "german.txt", "right.wav"}).empty());
    // Empties the folder so that the second round starts from the same state as the first;
    // otherwise the new files would be refused as already there.
    for (const char* name : {"english.txt", "german.txt", "right.wav"}) fs::remove(own / name);
    EXPECT_EXIT(copy(), ::testing::ExitedWithCode(7), "");
    // Only the two word files are named. The leftover belongs to right.wav, so it has to be found
    // by looking through their folder.
    const FilePath paths[] = {FilePath((own / "english.txt").string()), FilePath((own / "german.txt").string())};
    const Recovery recovery = AtomicWriter().Recover(paths);
    EXPECT_EQ(recovery.Removed.size(), 1u);
    // Clearing away a staged file of a dead copy changes no file of the user's, so it is done
    // without a message.
    EXPECT_FALSE(RecoveryText(recovery));
    EXPECT_TRUE(Strays(own, {"english.txt", "german.txt"}).empty());
}

// Saves the pair as the user nobody, in a shared folder where b.txt
// belongs to root: the folder lets only its owner replace it.
void SavePairInStickyFolder(const std::string& a, const std::string& b)
{
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(2);
    const std::vector<FileToWrite> files{{FilePath(a), "new a\n", StampOf(FilePath(a))}, {FilePath(b), "new b\n", StampOf(FilePath(b))}};
    const Result<void, WriteError> result = AtomicWriter().WriteFiles(files);
    if (!result) std::fputs(result.Error().Text().c_str(), stderr);
    std::_Exit(!result && result.Error().When == WriteError::Kind::NothingReplaced &&
                       result.Error().Replaced == 0
                   ? 0
                   : 1);
}

TEST(AtomicWriterDeathTest, PairInAStickyFolderIsRefusedBeforeEitherIsReplaced)
{
    // Only root may give a file to another user with chown, and the child needs root to change its
    // own user.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the files to two users";
    TempDir dir;
    const std::string a = dir.Write("a.txt", "old a\n");
    const std::string b = dir.Write("b.txt", "old b\n");
    ASSERT_EQ(::chown(a.c_str(), 65534, 65534), 0);
    fs::permissions(a, static_cast<fs::perms>(0644));
    // Mode 0666 lets everyone write to b.txt, so its own permissions are no obstacle and the
    // refusal must come from the folder's rule.
    fs::permissions(b, static_cast<fs::perms>(0666));
    // The sticky bit in 01777 lets anyone add files but lets only a file's owner, the folder's
    // owner or root rename over it. So both files could be staged and a.txt replaced, and b.txt
    // would fail too late; the save has to look at ownership first.
    fs::permissions(dir.Path(), static_cast<fs::perms>(01777));
    EXPECT_EXIT(SavePairInStickyFolder(a, b), ::testing::ExitedWithCode(0),
                "b.txt: belongs to another user");
    EXPECT_EQ(Contents(a) + Contents(b), "old a\nold b\n");
    EXPECT_TRUE(Strays(dir.Path(), {"a.txt", "b.txt"}).empty());
}

// A hidden file beside a word file, and whether a start removes it.
struct HiddenFile {
    const char* Name;
    std::string File;
    // Whether the start should delete the file; the test also expects it to be listed in Removed
    // exactly then.
    bool Removed;
};

void PrintTo(const HiddenFile& c, std::ostream* out)
{
    *out << c.Name;
}

class HiddenFileTest : public ::testing::TestWithParam<HiddenFile> {};

// Puts one hidden file beside the word files and starts once. Files of the user's or of other
// programs may look similar, so anything short of the exact form has to stay.
TEST_P(HiddenFileTest, OnlyAStagedFileOfNoRunningSaveIsRemoved)
{
    const HiddenFile& c = GetParam();
    TempDir dir;
    const std::string a = dir.Write("english.txt", "a\n");
    const std::string b = dir.Write("german.txt", "b\n");
    // Present so that the row with a backup of config.cfg has the file it belongs to beside it.
    dir.Write("config.cfg", OldBytes);
    dir.Write(c.File, "keep\n");
    const FilePath paths[] = {FilePath(a), FilePath(b)};
    const Recovery recovery = AtomicWriter().Recover(paths);
    EXPECT_TRUE(recovery.Finished.empty());
    EXPECT_EQ(fs::exists(dir.Path() / c.File), !c.Removed);
    EXPECT_EQ(recovery.Removed.size(), c.Removed ? 1u : 0u);
}

// The form to remove is a dot, a file name, ".vocora-save-" and six letters or digits. So Ab12Cd
// at the end is removed and Ab12C, one short, is kept, and the sound's staged file goes although
// no right.wav is there.
INSTANTIATE_TEST_SUITE_P(
    Table, HiddenFileTest,
    ::testing::Values(HiddenFile{"backup_of_a_word_file", ".english.txt.backup", false},
                      HiddenFile{"versioned_copy", ".german.txt.2024v1", false},
                      HiddenFile{"backup_of_config_cfg", ".config.cfg.backup", false},
                      HiddenFile{"six_letters_after_the_name", ".english.txt.ABC123", false},
                      HiddenFile{"other_file_of_six_digits", ".b.txt.123456", false},
                      HiddenFile{"staged_name_with_five_letters", ".english.txt.vocora-save-Ab12C",
                                 false},
                      HiddenFile{"staged_file_of_a_word_file", ".english.txt.vocora-save-Ab12Cd",
                                 true},
                      // A copy killed at its link leaves one, of a sound beside them.
                      HiddenFile{"staged_file_of_a_sound", ".right.wav.vocora-save-x9Y8z7", true}),
    [](const ::testing::TestParamInfo<HiddenFile>& info) { return info.param.Name; });

// Ties the name that Stage makes to the test used to recognise such names. If one changed without
// the other, leftovers would no longer be told from files to keep.
TEST(AtomicWriter, StagedFilesTakeTheOneFormCleanUpRemoves)
{
    TempDir dir;
    const std::string target = dir.Write("english.txt", "old\n");
    AtomicWriter writer;
    Result<StagedFile, WriteError> staged = writer.Stage(target, "new\n");
    ASSERT_TRUE(staged);
    EXPECT_TRUE(IsStagedName(fs::path(staged->Temporary).filename().string()))
        << staged->Temporary;
    // The staged file has to be in the target's folder, as a rename replaces a file in one step
    // only within one file system.
    EXPECT_EQ(fs::path(staged->Temporary).parent_path(), dir.Path());
    // The file is not committed in this test, so it is given up explicitly.
    writer.Discard(*staged);
}

// The note a save leaves in a folder, naming these files of it (target,
// then staged file), each noted as missing when the note was written; its
// digest is right unless told.
std::string Note(const std::vector<std::pair<std::string, std::string>>& files,
                 const std::string& count = "1", bool rightDigest = true)
{
    // Each field ends in a NUL.
    std::string note;
    for (const std::string& field :
         {std::string(saves::NoteHeader), std::string("0123456789ab"), count,
          std::string("host"), std::string("1"), std::string()}) {
        // The NUL keeps fields apart even if they are blank or hold spaces, and none can occur
        // inside a file name.
        note.append(field).push_back('\0');
    }
    for (const auto& [target, staged] : files) {
        for (const std::string& field : {target, staged, std::string("-"), std::string(16, '0')})
            note.append(field).push_back('\0');
    }
    // The digest covers every byte before it, so it is computed once all file fields are in. It is
    // worked out from the note before append adds it.
    note.append(rightDigest ? saves::NoteDigest(note) : std::string(16, '0')).push_back('\0');
    // The closing word follows the digest and is not covered by it; it marks a note that was
    // written to its end.
    return note.append("end").append(1, '\0');
}

// Ends the process at the rename that gives the named file its new bytes.
class KilledAtRenameOf : public AtomicWriter {
public:
    std::string Name;

protected:
    bool Rename(const std::string& from, const std::string& to) override
    {
        // Stops before the rename happens, so the named file still has its old bytes; renames to
        // other names go through.
        if (fs::path(to).filename() == Name) std::_Exit(7);
        return AtomicWriter::Rename(from, to);
    }
};

// Saves both files in a child killed between the two renames: a.txt holds
// its new bytes, b.txt its old ones, the note and b.txt's staged file stay.
void KillBetweenTheRenames(const std::string& a, const std::string& b)
{
    const std::vector<FileToWrite> files{{FilePath(a), "new a\n", StampOf(FilePath(a))}, {FilePath(b), "new b\n", StampOf(FilePath(b))}};
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KilledAtRenameOf writer;
        writer.Name = "b.txt";
        (void)writer.WriteFiles(files);
        // Reached only if the writer did not stop at b.txt; the 0 then fails the check for exit
        // code 7.
        std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7);
    // Confirms the half-finished state the callers build on, so that a change in the order of
    // renames shows up here first.
    ASSERT_EQ(Contents(a) + Contents(b), "new a\nold b\n");
}

// How the user mended list B in a second editor after the first was killed.
struct Mend {
    const char* Name;
    std::string Bytes;
    // Whether the other program set the old time back, as sync tools do.
    bool OldTime;
};

void PrintTo(const Mend& c, std::ostream* out)
{
    *out << c.Name;
}

class MendedAfterAKillTest : public ::testing::TestWithParam<Mend> {};

// Kills a save between its two renames, then changes b.txt as the user would. Recovery must
// neither overwrite that change nor throw away the bytes the killed save had for it.
TEST_P(MendedAfterAKillTest, IsNotReplacedByTheKilledSave)
{
    TempDir dir;
    const std::string a = dir.Write("a.txt", "old a\n");
    const std::string b = dir.Write("b.txt", "old b\n");
    KillBetweenTheRenames(a, b);
    // Read before the mend, so it is the time the killed save saw and can be put back afterwards.
    const auto time = fs::last_write_time(b);
    ASSERT_TRUE(AtomicWriter().WriteFile(FilePath(b), GetParam().Bytes));
    if (GetParam().OldTime) fs::last_write_time(b, time);
    // The staged file of b.txt the note names.
    const std::string note = Contents(dir.Path() / ".a.txt.saving");
    // The piece searched for has 19 characters and the random ending 6, which makes the 25 cut out
    // here.
    const std::vector<std::string> staged{note.substr(note.find(".b.txt.vocora-save-"), 25)};

    // Started twice: nothing is lost by a start that cannot decide.
    const FilePath paths[] = {FilePath(a), FilePath(b)};
    for (int start = 0; start < 2; ++start) {
        const Recovery recovery = AtomicWriter().Recover(paths);
        EXPECT_TRUE(recovery.Finished.empty());
        EXPECT_FALSE(recovery.Error);
        ASSERT_EQ(recovery.Kept.size(), 1u);
        EXPECT_EQ(recovery.Kept[0].Path, b);
        // For a kept file the Reason holds the full path of the staged file, so the message can
        // say where the unsaved words are.
        EXPECT_EQ(recovery.Kept[0].Reason, (dir.Path() / staged[0]).string());
        const std::optional<std::string> text = RecoveryText(recovery);
        ASSERT_TRUE(text);
        EXPECT_NE(text->find(b + ": changed after a save"), std::string::npos) << *text;
        EXPECT_NE(text->find(staged[0]), std::string::npos) << *text;
        EXPECT_EQ(Contents(b), GetParam().Bytes);
        // The killed save's bytes stay on disk, and the second start must find them and the note
        // again to report the same.
        EXPECT_EQ(Contents(dir.Path() / staged[0]), "new b\n");
        EXPECT_EQ(Contents(a), "new a\n");
    }
}

// In the second row "OLD B" and its newline are as many bytes as the old text, 6, and the time is
// set back, so neither size nor time shows the change. Only a comparison of contents does.
INSTANTIATE_TEST_SUITE_P(
    Table, MendedAfterAKillTest,
    ::testing::Values(Mend{"to_other_words", "mended b\n", false},
                      Mend{"to_as_many_bytes_with_the_old_time_set_back", "OLD B\n", true}),
    [](const ::testing::TestParamInfo<Mend>& info) { return info.param.Name; });

TEST(AtomicWriter, KilledSaveIsFinishedWhenNothingChangedSince)
{
    TempDir dir;
    const std::string a = dir.Write("a.txt", "old a\n");
    const std::string b = dir.Write("b.txt", "old b\n");
    KillBetweenTheRenames(a, b);
    // Another program wrote the same bytes at another time: no words differ.
    fs::last_write_time(b, fs::last_write_time(b) + std::chrono::seconds(5));
    const FilePath paths[] = {FilePath(a), FilePath(b)};
    const Recovery recovery = AtomicWriter().Recover(paths);
    // A later time alone is no change: the bytes still match what the note says of the old file,
    // so the save is finished for b.txt.
    EXPECT_EQ(recovery.Finished, std::vector<std::string>{b});
    EXPECT_TRUE(recovery.Kept.empty());
    EXPECT_EQ(Contents(a) + Contents(b), "new a\nnew b\n");
    EXPECT_TRUE(Strays(dir.Path(), {"a.txt", "b.txt"}).empty());
}

// A note that is left alone with the files it names, and what it is said to be.
struct NoteLeftAlone {
    const char* Name;
    // Turns the note a killed save left into the one to look at.
    std::string (*Make)(const std::string& note);
    // The exact words recovery must use for this kind of note.
    std::string What;
};

void PrintTo(const NoteLeftAlone& c, std::ostream* out)
{
    *out << c.Name;
}

class NoteLeftAloneTest : public ::testing::TestWithParam<NoteLeftAlone> {};

// Takes a genuine note of a killed save, alters it and starts once. A note that cannot be relied
// on must not lead to a rename or to the removal of a staged file, as the new bytes may exist
// nowhere else.
TEST_P(NoteLeftAloneTest, IsNamedAndBothFilesStayAsTheyAre)
{
    TempDir dir;
    const std::string a = dir.Write("a.txt", "old a\n");
    const std::string b = dir.Write("b.txt", "old b\n");
    KillBetweenTheRenames(a, b);
    const fs::path notePath = dir.Path() / ".a.txt.saving";
    const std::string note = GetParam().Make(Contents(notePath));
    dir.Write(".a.txt.saving", note);
    // Taken after the altered note is written, so the list holds both the note and the staged
    // file, and the comparison below notices the loss of either.
    const std::vector<std::string> before = Strays(dir.Path(), {"a.txt", "b.txt"});

    const FilePath paths[] = {FilePath(a), FilePath(b)};
    const Recovery recovery = AtomicWriter().Recover(paths);
    EXPECT_TRUE(recovery.Finished.empty());
    EXPECT_TRUE(recovery.Removed.empty());
    ASSERT_EQ(recovery.LeftAlone.size(), 1u);
    EXPECT_EQ(recovery.LeftAlone[0].Path, notePath.string());
    EXPECT_EQ(recovery.LeftAlone[0].What, GetParam().What);
    const std::optional<std::string> text = RecoveryText(recovery);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find(notePath.string()), std::string::npos);
    EXPECT_EQ(Contents(a) + Contents(b), "new a\nold b\n");
    EXPECT_EQ(Strays(dir.Path(), {"a.txt", "b.txt"}), before) << "a staged file was removed";
    EXPECT_EQ(Contents(notePath), note);
}

const char* const OtherVersion =
    "is the note of a save by another version of Vocora, so that save was not finished; its "
    "files are as they were left";

INSTANTIATE_TEST_SUITE_P(
    Table, NoteLeftAloneTest,
    ::testing::Values(
        NoteLeftAlone{"of_an_older_version",
                      [](const std::string& note) {
                          // As the version before wrote it: names only.
                          const std::size_t staged = note.find(".b.txt.vocora-save-");
                          // Joins six fields, each ending in a NUL, without the stamps and digests
                          // that the present form has. The staged name again is 25 characters
                          // long.
                          std::string older;
                          for (const std::string& field :
                               {std::string("vocora save note 2"), std::string("id"),
                                std::string("1"), std::string("b.txt"), note.substr(staged, 25),
                                std::string("end")})
                              older.append(field).push_back('\0');
                          return older;
                      },
                      OtherVersion},
        NoteLeftAlone{"of_a_newer_version",
                      [](const std::string& note) {
                          std::string newer = note;
                          // In a header of the form "vocora save note 2" seventeen characters come
                          // before the digit, so index 17 is the version. The digest is not worked
                          // out anew, yet the expected message is the one about versions, so the
                          // version has to be judged before the digest.
                          newer[17] = '9';
                          return newer;
                      },
                      OtherVersion},
        NoteLeftAlone{"whose_digest_does_not_match",
                      [](const std::string& note) {
                          // The staged file's name is another one's, of the same form.
                          std::string changed = note;
                          const std::size_t staged = changed.find(".b.txt.vocora-save-");
                          // Position 19 is the first of the six characters after the fixed part.
                          // Choosing R where a Q stands already makes sure the name really
                          // changes, and it keeps its valid form, so that only the digest can show
                          // it.
                          changed[staged + 19] = changed[staged + 19] == 'Q' ? 'R' : 'Q';
                          return changed;
                      },
                      "does not match its own digest, so the save it notes was not finished; "
                      "its files are as they were left"}),
    [](const ::testing::TestParamInfo<NoteLeftAlone>& info) { return info.param.Name; });

TEST(Digest, IsXxh64)
{
    // The values of the reference implementation.
    EXPECT_EQ(DigestOf(""), 0xEF46DB3751D8E999ULL);
    EXPECT_EQ(DigestOf("a"), 0xD24EC4F1A98C6E5BULL);
    EXPECT_EQ(DigestOf("abc"), 0x44BC2CF5AD770999ULL);
    // Exactly 32 bytes, the block size of XXH64, which takes the path for full blocks with nothing
    // left over; the shorter texts above do not reach it.
    EXPECT_EQ(DigestOf("0123456789abcdef0123456789abcdef"), 0x642A94958E71E6C5ULL);
    std::string long_;
    // Adds every byte value five times, 1280 bytes; with "xyz" it is 1283, which is 40 full blocks
    // and 3 bytes over.
    for (int i = 0; i < 5 * 256; ++i) long_ += static_cast<char>(i % 256);
    long_ += "xyz";
    EXPECT_EQ(DigestOf(long_), 0xAFD18A3957D3670AULL);
    // Given in pieces of every size, it is the same.
    for (std::size_t piece = 1; piece < 70; ++piece) {
        // A fresh digest for each size from 1 to 69. This covers pieces smaller than, equal to and
        // larger than a block of 32, and so the bytes carried over from one Add to the next.
        Digest digest;
        for (std::size_t at = 0; at < long_.size(); at += piece)
            digest.Add(std::string_view(long_).substr(at, piece));
        EXPECT_EQ(digest.Value(), 0xAFD18A3957D3670AULL) << piece;
    }
}

TEST(AtomicWriter, RecoverRenamesOnlyAFilesOwnStagedFile)
{
    // A note naming some other file as the new bytes of a.txt is not followed.
    TempDir dir;
    const std::string a = dir.Write("a.txt", "a\n");
    const std::string other = dir.Write("other.txt", "other\n");
    // The digest of this note is right and both files are in its folder. It is to be refused
    // because other.txt does not have the form of a staged file of a.txt.
    dir.Write(".a.txt.saving", Note({{"a.txt", "other.txt"}}));
    const FilePath paths[] = {FilePath(a)};
    const Recovery recovery = AtomicWriter().Recover(paths);
    EXPECT_TRUE(recovery.Finished.empty());
    EXPECT_TRUE(recovery.Error);
    EXPECT_EQ(Contents(a), "a\n");
    EXPECT_EQ(Contents(other), "other\n");
}

// A note crafted to replace a file where no save of the word files writes.
struct CraftedNote {
    const char* Name;
    // Sets up the folder and the victim elsewhere; gives the note's files.
    std::vector<std::pair<std::string, std::string>> (*Prepare)(const TempDir& words,
                                                                const TempDir& elsewhere);
};

void PrintTo(const CraftedNote& c, std::ostream* out)
{
    *out << c.Name;
}

class CraftedNoteTest : public ::testing::TestWithParam<CraftedNote> {};

// Each row adds one pair of names that leads out of the folder or to something that is no ordinary
// file. The note is otherwise in order, so the refusal has to come from looking at the names and
// files.
TEST_P(CraftedNoteTest, RenamesNothingAndSaysSo)
{
    TempDir words, elsewhere;
    const std::string a = words.Write("a.txt", "a\n");
    const std::string victim = elsewhere.Write("victim.txt", "victim\n");
    // A properly named staged file really lies beside the victim, so following the note would
    // succeed and show up in the victim's bytes.
    elsewhere.Write(".victim.txt.vocora-save-abcdef", "replaced\n");
    const auto files = GetParam().Prepare(words, elsewhere);
    words.Write(".a.txt.vocora-save-AAAAAA", "new a\n");
    // The good pair for a.txt comes first. If files were renamed while the note was still being
    // checked, a.txt would already be new when the bad pair was reached; all pairs have to pass
    // before the first rename.
    std::vector<std::pair<std::string, std::string>> all{{"a.txt", ".a.txt.vocora-save-AAAAAA"}};
    all.insert(all.end(), files.begin(), files.end());
    words.Write(".a.txt.saving", Note(all));

    const FilePath paths[] = {FilePath(a)};
    const Recovery recovery = AtomicWriter().Recover(paths);
    ASSERT_TRUE(recovery.Error);
    // The error names the note, which is the file the user has to look at.
    EXPECT_EQ(recovery.Error->Path, (words.Path() / ".a.txt.saving").string());
    EXPECT_TRUE(recovery.Finished.empty());
    EXPECT_EQ(Contents(victim), "victim\n");
    EXPECT_EQ(Contents(elsewhere.Path() / ".victim.txt.vocora-save-abcdef"), "replaced\n");
    // Nothing at all was renamed, not even the file's own staged file.
    EXPECT_EQ(Contents(a), "a\n");
    const std::optional<std::string> text = RecoveryText(recovery);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find(".a.txt.saving"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CraftedNoteTest,
    ::testing::Values(
        CraftedNote{"absolute_path",
                    [](const TempDir&, const TempDir& elsewhere) {
                        const std::string victim = (elsewhere.Path() / "victim.txt").string();
                        return std::vector<std::pair<std::string, std::string>>{
                            {victim, (elsewhere.Path() / ".victim.txt.vocora-save-abcdef").string()}};
                    }},
        CraftedNote{"path_up_and_out",
                    [](const TempDir& words, const TempDir& elsewhere) {
                        // Forms a relative name that climbs out of the folder with ".." and goes
                        // down into the other one.
                        const std::string up =
                            (fs::path("..") / elsewhere.Path().filename()).string();
                        (void)words;
                        return std::vector<std::pair<std::string, std::string>>{
                            {up + "/victim.txt", up + "/.victim.txt.vocora-save-abcdef"}};
                    }},
        CraftedNote{"linked_subfolder",
                    [](const TempDir& words, const TempDir& elsewhere) {
                        // The name has no ".." and is not absolute, yet "sub" is a link, so the
                        // files it leads to lie outside the folder.
                        fs::create_directory_symlink(elsewhere.Path(), words.Path() / "sub");
                        return std::vector<std::pair<std::string, std::string>>{
                            {"sub/victim.txt", "sub/.victim.txt.vocora-save-abcdef"}};
                    }},
        CraftedNote{"target_is_a_link_out",
                    [](const TempDir& words, const TempDir& elsewhere) {
                        // The names are plain ones in the note's own folder, and a staged file of
                        // the right form is there; what leads outside is the target, which is a
                        // link.
                        fs::create_symlink(elsewhere.Path() / "victim.txt",
                                           words.Path() / "victim.txt");
                        words.Write(".victim.txt.vocora-save-abcdef", "replaced\n");
                        return std::vector<std::pair<std::string, std::string>>{
                            {"victim.txt", ".victim.txt.vocora-save-abcdef"}};
                    }},
        CraftedNote{"staged_file_is_a_link",
                    [](const TempDir& words, const TempDir& elsewhere) {
                        // The reverse of the row above: the target is an ordinary file and the
                        // staged file is the link.
                        words.Write("victim.txt", "victim\n");
                        fs::create_symlink(elsewhere.Path() / ".victim.txt.vocora-save-abcdef",
                                           words.Path() / ".victim.txt.vocora-save-abcdef");
                        return std::vector<std::pair<std::string, std::string>>{
                            {"victim.txt", ".victim.txt.vocora-save-abcdef"}};
                    }},
        CraftedNote{"target_is_a_folder",
                    [](const TempDir& words, const TempDir&) {
                        fs::create_directory(words.Path() / "victim.txt");
                        words.Write(".victim.txt.vocora-save-abcdef", "replaced\n");
                        return std::vector<std::pair<std::string, std::string>>{
                            {"victim.txt", ".victim.txt.vocora-save-abcdef"}};
                    }}),
    [](const ::testing::TestParamInfo<CraftedNote>& info) { return info.param.Name; });

// A file at a note's name that is no note; reading it must neither block,
// nor follow a link, nor take more memory than a note.
struct HostileNote {
    const char* Name;
    // Returns nothing, so that a row may use ASSERT macros inside its lambda.
    void (*Make)(const fs::path& note);
};

void PrintTo(const HostileNote& c, std::ostream* out)
{
    *out << c.Name;
}

class HostileNoteTest : public ::testing::TestWithParam<HostileNote> {};

// Recovery runs in a child and gives its verdict through the exit code. The note must be reported
// by its path and left where it is, with nothing finished and no error.
TEST_P(HostileNoteTest, IsLeftAloneWithAMessageNamingIt)
{
    TempDir dir;
    const std::string a = dir.Write("english.txt", "a\n");
    const fs::path note = dir.Path() / ".english.txt.saving";
    GetParam().Make(note);
    // In a child, which a note that blocks would keep waiting.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // If reading the note blocks, the alarm's signal ends the child after 20 seconds, and the
    // parent prints that signal instead of hanging.
    if (child == 0) {
        ::alarm(20);
        const FilePath paths[] = {FilePath(a)};
        const Recovery recovery = AtomicWriter().Recover(paths);
        const std::optional<std::string> text = RecoveryText(recovery);
        // The size is checked before front() is called, since that is undefined on an empty
        // vector.
        const bool named = recovery.LeftAlone.size() == 1 &&
                           recovery.LeftAlone.front().Path == note.string() && text &&
                           text->find(note.string()) != std::string::npos;
        std::_Exit(named && recovery.Finished.empty() && !recovery.Error ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                : "exit " + std::to_string(WEXITSTATUS(status)));
    std::error_code error;
    // symlink_status looks at the entry itself. A check that followed links would ask about
    // /dev/zero in that row and miss a removed link's absence.
    EXPECT_TRUE(fs::exists(fs::symlink_status(note, error))) << "the note was removed";
    EXPECT_EQ(Contents(a), "a\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileNoteTest,
    ::testing::Values(
        HostileNote{"fifo", [](const fs::path& note) { ASSERT_EQ(::mkfifo(note.c_str(), 0600), 0); }},
        HostileNote{"link_to_dev_zero",
                    [](const fs::path& note) { fs::create_symlink("/dev/zero", note); }},
        HostileNote{"sparse_file_of_300_mb",
                    [](const fs::path& note) {
                        // Starts like a note, so a look at the first bytes alone does not rule it
                        // out.
                        std::ofstream(note) << "vocora save note 2";
                        // 300 shifted by 20 bits is 314,572,800 bytes. The file is only
                        // lengthened, so it takes hardly any disk space, but reading it whole
                        // would take that much memory.
                        fs::resize_file(note, 300u << 20);
                    }},
        HostileNote{"file_of_other_words",
                    [](const fs::path& note) { std::ofstream(note) << "my own notes\n"; }},
        HostileNote{"folder", [](const fs::path& note) { fs::create_directory(note); }}),
    [](const ::testing::TestParamInfo<HostileNote>& info) { return info.param.Name; });

TEST(AtomicWriter, WriteProtectedFileIsRefusedByName)
{
    TempDir dir;
    const std::string path = dir.Write("words.txt", "old\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // A rename needs write permission on the folder and not on the file, so the system itself
    // would let this replacement through. The refusal has to come from the writer looking at the
    // file's mode.
    const Result<void, WriteError> written = AtomicWriter().WriteFile(FilePath(path), "new\n");
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Error().Path, path);
    EXPECT_EQ(written.Error().What, "is write-protected, so it was not replaced");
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
    // Taken while the name still leads to the ordinary file, as when the user opened it.
    const FileStamp opened = StampOf(FilePath(path));
    // Same size, same time: only the name now leads to another file.
    fs::last_write_time(elsewhere, fs::last_write_time(path));
    fs::remove(path);
    fs::create_symlink(elsewhere, path);
    // These two checks secure the setup: both texts have 5 bytes and the time was copied, so the
    // difference found below must come from something else in the stamp.
    ASSERT_EQ(StampOf(FilePath(path)).Size, opened.Size);
    ASSERT_EQ(StampOf(FilePath(path)).ModifiedNanoseconds, opened.ModifiedNanoseconds);

    EXPECT_NE(StampOf(FilePath(path)), opened);
    // Passes the stamp from the time of opening and not a new one, which would describe the link
    // and match.
    const std::vector<FileToWrite> files{{FilePath(path), "new\n", opened}};
    const Result<void, WriteError> result = AtomicWriter().WriteFiles(files);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.Error().What, "was changed by another program");
    // Without the refusal the save would have followed the link and replaced a file the user did
    // not open.
    EXPECT_EQ(Contents(elsewhere), "keep\n");
}

}  // namespace
}  // namespace vocora
