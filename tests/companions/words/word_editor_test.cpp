/*
 * Runs a WordEditor against real files in a temporary folder and checks what reaches the disk. A
 * typical test writes two word files, opens them, edits through the model or the undo stack,
 * saves, and then compares the files' bytes, the questions and messages shown, and whether edits
 * are still unsaved. The writer counts staged files and can be made to fail at a chosen step, and
 * scripted prompts give the user's answers. The last tests check the plan of a save by itself,
 * from an input built in memory.
 */
#include "word_editor.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDialog>

#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "allocation_limit.h"
#include "atomic_writer.h"
#include "atomic_writer_common.h"
#include "desktop_fakes.h"
#include "message_box.h"
#include "pair_commands.h"
#include "stored_rows.h"
#include "temp_dir.h"
#include "word_list.h"

namespace vocora::words {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
namespace fs = std::filesystem;
using vocora::testing::Strays;

// Reads the file unconverted, so that line ends, byte order marks and encodings can be compared
// exactly. A file that cannot be opened gives an empty string, the same as an empty file.
std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Reads the words back with ReadWordFile, not with the editor under test. A failed read gives no
// rows, which shows up as a mismatch in the caller's comparison.
std::vector<std::string> CoreRows(const std::string& path)
{
    const Result<RowStore> store = ReadWordFile(vocora::FilePath(path));
    std::vector<std::string> rows;
    if (store) {
        // Each row becomes a string of its own, since the store is gone when the function returns.
        for (int i = 0; i < store->Count(); ++i) rows.emplace_back(store->Text(i));
    }
    return rows;
}

// Counts the files staged; fails the chosen step for the chosen file.
class TestWriter : public AtomicWriter {
public:
    Result<StagedFile, WriteError> Stage(const std::string& path, std::string_view bytes) override
    {
        // WriteAll and Sync are given just a descriptor, so the name is kept here for them to know
        // which file they are working on.
        Current = fs::path(path).filename().string();
        // Counted before the staging is tried, so a stage that fails counts too. Zero therefore
        // proves that the save stopped before touching the disk.
        ++Staged;
        return AtomicWriter::Stage(path, bytes);
    }
    Result<void, WriteError> Commit(StagedFile& staged) override
    {
        if (FailCommitOf == fs::path(staged.Target).filename().string()) {
            // The staged file is given up before the error is returned, as tests that fail this
            // step go on to look for leftover files in the folder.
            Discard(staged);
            return Fail(WriteError{staged.Target, "cannot be replaced", "injected"});
        }
        return AtomicWriter::Commit(staged);
    }

    // These are bare file names without a folder. Left empty, as at the start, they match no
    // staged file and every step runs as in AtomicWriter.
    std::string FailWriteOf, FailSyncOf, FailCommitOf, Current;
    int Staged = 0;

protected:
    bool WriteAll(int descriptor, std::string_view bytes) override
    {
        if (Current == FailWriteOf) {
            // Half the bytes reach the disk before it is full.
            AtomicWriter::WriteAll(descriptor, bytes.substr(0, bytes.size() / 2));
            // Set after the partial write, because that call may change errno itself. The caller
            // finds the reason for the failure here.
            errno = ENOSPC;
            return false;
        }
        return AtomicWriter::WriteAll(descriptor, bytes);
    }
    bool Sync(int descriptor) override
    {
        // Fails without flushing, after the file's bytes were written in full, which is a later
        // point than the full disk above.
        if (Current == FailSyncOf) {
            errno = EIO;
            return false;
        }
        return AtomicWriter::Sync(descriptor);
    }
};

class WordEditorTest : public ::testing::Test {
protected:
    // Yes to every question, Save when asked to save, every dialog accepted.
    WordEditorTest()
    {
        Prompts.Yes = true;
        Prompts.SaveChoice = SaveAnswer::Save;
        Prompts.RunDialog = [](QDialog&) { return true; };
    }
    void Open(const std::string& a, const std::string& b)
    {
        // Tests may call this again: the same two names are written over and opened afresh.
        PathA = Dir.Write("a.txt", a);
        PathB = Dir.Write("b.txt", b);
        EXPECT_TRUE(Editor.OpenFiles(FilePath(PathA), FilePath(PathB)));
    }
    void Edit(int row, ListSide side, const char* text)
    {
        // Goes the way typing goes, so it leaves an undo step. setData returns false for a word
        // equal to the one in the cell, so callers have to pass a different one.
        ASSERT_TRUE(Editor.Model().setData(Editor.Model().index(row, ColumnOf(side)),
                                           QString::fromUtf8(text), Qt::EditRole));
    }
    // Compares the present cells of each list with its file. Missing cells are left out by
    // SideRows, so lists of unequal length can be compared as well.
    void ExpectFilesShowTheTable()
    {
        EXPECT_THAT(CoreRows(PathA), ElementsAreArray(Editor.Model().SideRows(ListSide::A)));
        EXPECT_THAT(CoreRows(PathB), ElementsAreArray(Editor.Model().SideRows(ListSide::B)));
    }

    // Declared first and so destroyed last: the folder is still there while the editor is being
    // destroyed.
    testing::TempDir Dir;
    std::string PathA, PathB;
    // Has to come before the editor, which is built from it.
    TestWriter Writer;
    WordEditor Editor{Writer};
    // The same prompts serve each save, so questions and messages pile up until a test clears
    // them.
    bool Save() { return Editor.Save(WindowMessages(Prompts, nullptr, {})); }

    testing::ScriptedMessages Prompts;
};

TEST_F(WordEditorTest, OpensTheFilesThatConfigNames)
{
    fs::create_directory(Dir.Path() / "lists");
    Dir.Write("lists/de.txt", "Haus\nBaum\n");
    Dir.Write("lists/en.txt", "house\ntree\n");
    // The paths in the config are relative to the folder it lies in, not to the directory the test
    // runs in.
    Dir.Write("config.cfg", "Vocora\nWordFileA:  lists/de.txt\nWordFileB:  lists/en.txt\n");
    ASSERT_TRUE(Editor.OpenFolder(QString::fromStdString(Dir.Path().string())));
    EXPECT_THAT(Editor.Model().Pairs(),
                ElementsAreArray({WordPair{"Haus", "house"}, WordPair{"Baum", "tree"}}));
    EXPECT_EQ(Editor.File(ListSide::A).Path.Utf8(), (Dir.Path() / "lists/de.txt").string());
}

TEST_F(WordEditorTest, FirstOpenTakesTheFilesOpenedAhead)
{
    std::string a, b;
    for (int i = 0; i < 100'000; ++i) {
        a += "Haus " + std::to_string(i) + "\n";
        b += "house " + std::to_string(i) + "\n";
    }
    Dir.Write("de.txt", a);
    Dir.Write("en.txt", b);
    Dir.Write("config.cfg", "Vocora\nWordFileA:  de.txt\nWordFileB:  en.txt\n");
    const QString folder = QString::fromStdString(Dir.Path().string());
    FilesOpenedAhead ahead(folder);
    Editor.OpenAhead(&ahead);
    ASSERT_TRUE(Editor.OpenFolder(folder));
    ASSERT_EQ(Editor.Model().Count(), 100'000);
    // The last row is checked too, so a list cut short or shifted on the way would be noticed.
    EXPECT_EQ(Editor.Model().Pair(99'999), (WordPair{"Haus 99999", "house 99999"}));
    const FilePath openA = Editor.File(ListSide::A).Path, openB = Editor.File(ListSide::B).Path;
    // Files opened ahead can be taken once. Finding nothing left shows that the editor used them
    // and did not quietly read the files again.
    EXPECT_FALSE(ahead.Take(openA, openB).has_value()) << "the open did not take them";
    // The files opened ahead are the files: a save writes only a change.
    Edit(0, ListSide::A, "Hund");
    ASSERT_TRUE(Save());
    // Just the list that was edited is staged. Had the rows opened ahead not counted as what the
    // files hold, the other one would be written as well.
    EXPECT_EQ(Writer.Staged, 1);
}

TEST_F(WordEditorTest, FolderWithoutConfigOpensNothing)
{
    EXPECT_FALSE(Editor.OpenFolder(QString::fromStdString(Dir.Path().string())));
    EXPECT_FALSE(Editor.HasFiles());
    // With no files open a save reports failure, not success with nothing done.
    EXPECT_FALSE(Save());
}

struct TooLargeCase {
    const char* Name;
    std::string A, B;
};

class TooLargeToOpenTest : public WordEditorTest,
                           public ::testing::WithParamInterface<TooLargeCase> {};

// With no single allocation over 1 MB allowed, each case's files cannot be
// held: the open is refused with a message, and the editor goes on with the
// folder, the table and the unsaved edit it had.
TEST_P(TooLargeToOpenTest, IsRefusedAndTheEditorGoesOnWithWhatItHad)
{
    Open("Haus\nBaum\n", "house\ntree\n");
    // Leaves an unsaved edit, which the refused open must not lose.
    Edit(1, ListSide::B, "oak");
    const QString folder = Editor.Folder();
    fs::create_directory(Dir.Path() / "big");
    Dir.Write("big/a.txt", GetParam().A);
    Dir.Write("big/b.txt", GetParam().B);
    Dir.Write("big/config.cfg", "Vocora\nWordFileA:  a.txt\nWordFileB:  b.txt\n");
    // The count runs on across tests, so the value before is needed to show that this open really
    // ran into the limit.
    const std::size_t refusedBefore = AllocationLimit::Refused();
    // Declared outside the block so that the limit ends before any check runs, as checks and their
    // messages allocate memory too.
    std::optional<Result<void>> opened;
    {
        const AllocationLimit limit(1 << 20);
        opened = Editor.OpenFolder(QString::fromStdString((Dir.Path() / "big").string()));
    }
    // The star reaches the result inside the optional. Without it the test would ask whether there
    // is a result, not whether the open succeeded.
    ASSERT_FALSE(*opened);
    EXPECT_GT(AllocationLimit::Refused(), refusedBefore);
    EXPECT_EQ(opened->Error().What, Problem::Kind::NoMemory);
    EXPECT_THAT(opened->Error().English(), ::testing::HasSubstr("too large"));
    EXPECT_THAT(opened->Error().English(), ::testing::HasSubstr("big"));
    EXPECT_EQ(Editor.Folder(), folder);
    EXPECT_EQ(Editor.File(ListSide::A).Path.Utf8(), PathA);
    EXPECT_THAT(Editor.Model().Pairs(),
                ElementsAreArray({WordPair{"Haus", "house"}, WordPair{"Baum", "oak"}}));
    EXPECT_TRUE(Editor.IsModified());
    // The earlier files can still be saved, so the refused open left the editor working and not
    // merely looking unchanged.
    ASSERT_TRUE(Save());
    EXPECT_THAT(CoreRows(PathB), ElementsAreArray({"house", "oak"}));

    // Without the limit the same folder opens.
    ASSERT_TRUE(Editor.OpenFolder(QString::fromStdString((Dir.Path() / "big").string())));
    // The table is as long as the longer list, and the shorter one is filled up with missing
    // cells.
    EXPECT_EQ(Editor.Model().Count(),
              std::max(CoreRows((Dir.Path() / "big/a.txt").string()).size(),
                       CoreRows((Dir.Path() / "big/b.txt").string()).size()));
}

// 2 << 20 is 2,097,152 letters in one word, twice what one allocation may take. The 200,000 line
// breaks would fit easily, but a table for that many rows passes 1,048,576 bytes at little more
// than 5 bytes a row.
INSTANTIATE_TEST_SUITE_P(
    Files, TooLargeToOpenTest,
    ::testing::Values(TooLargeCase{"LongFileA", std::string(2 << 20, 'x') + "\n", "house\n"},
                      TooLargeCase{"LongFileB", "Haus\n", std::string(2 << 20, 'y') + "\n"},
                      // Small files, but too many rows for the table to hold.
                      TooLargeCase{"ManyShortRows", std::string(200000, '\n'), "a\n"}),
    [](const ::testing::TestParamInfo<TooLargeCase>& info) { return info.param.Name; });

// The new order is worked out before any row moves: without the memory for
// it the pairs keep their order, the user learns why, and there is no step
// to undo.
TEST_F(WordEditorTest, SortWithoutTheMemoryForItKeepsTheOrder)
{
    std::string a;
    std::string b;
    // Counts down, so the rows start in reverse and a sort that works has to change them. That is
    // what makes the last checks of this test mean something.
    for (int i = 999; i >= 0; --i) {
        a += "w" + std::to_string(i) + "\n";
        b += std::to_string(i) + "\n";
    }
    Open(a, b);
    const std::vector<WordPair> before = Editor.Model().Pairs();
    std::optional<Result<void>> sorted;
    {
        // An order of 1000 row numbers takes 4000 bytes at 4 bytes each, so it cannot be had in a
        // block of 1024.
        const AllocationLimit limit(1024);
        sorted = Editor.Sort(ListSide::A);
    }
    ASSERT_FALSE(*sorted);
    EXPECT_EQ(sorted->Error().What, Problem::Kind::NoMemory);
    EXPECT_THAT(sorted->Error().English(), ::testing::HasSubstr("1000 pairs"));
    EXPECT_EQ(Editor.Model().Pairs(), before);
    EXPECT_FALSE(Editor.Undo().canUndo());

    // The same sort succeeds once the limit is gone, so the refusal did not leave the editor
    // stuck.
    ASSERT_TRUE(Editor.Sort(ListSide::A));
    EXPECT_NE(Editor.Model().Pairs(), before);
    EXPECT_TRUE(Editor.Undo().canUndo());
}

// The steps on the undo stack are of the rows before: once the files are
// read again there is nothing to undo and nothing unsaved.
TEST_F(WordEditorTest, OpeningForgetsTheStepsOfTheRowsBefore)
{
    Open("Haus\n", "house\n");
    Edit(0, ListSide::B, "home");
    ASSERT_TRUE(Editor.Undo().canUndo());
    // Reading again gives up the unsaved "home" without a question, and the row shows "house" as
    // the file has it.
    ASSERT_TRUE(Editor.Reload());
    EXPECT_FALSE(Editor.Undo().canUndo());
    EXPECT_FALSE(Editor.IsModified());
    EXPECT_EQ(Editor.Model().Pair(0).B, "house");
}

TEST_F(WordEditorTest, UnchangedFilesAreNotRewritten)
{
    Open("Haus\r\nBaum\r\n", "house\ntree");
    struct stat before {
    }, after{};
    ::stat(PathA.c_str(), &before);
    Edit(0, ListSide::A, "Hause");
    // Undoing the edit brings the table back to what the files hold, so the save has nothing to
    // write and still succeeds.
    Editor.Undo().undo();
    EXPECT_TRUE(Save());
    EXPECT_EQ(Writer.Staged, 0);
    ::stat(PathA.c_str(), &after);
    // Replacing a file by renaming another over it would give the path a new inode, even if the
    // bytes were the same.
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(WordEditorTest, OnlyTheChangedFileIsRewritten)
{
    Open("Haus\r\nBaum\r\n", "house\ntree");
    Edit(1, ListSide::B, "Tree");
    ASSERT_TRUE(Save());
    EXPECT_EQ(Writer.Staged, 1);
    EXPECT_EQ(Bytes(PathA), "Haus\r\nBaum\r\n");
    // The last line had no line end when it was read, and it gets none when it is written.
    EXPECT_EQ(Bytes(PathB), "house\nTree");
    EXPECT_FALSE(Editor.IsModified());
}

TEST_F(WordEditorTest, EditedFilesKeepTheirEncodingAndLineEnds)
{
    // List A starts with a UTF-8 byte order mark and has CRLF line ends. In list B a lone E9 byte
    // is not valid UTF-8, so that file is read as Windows-1252, where it stands for é.
    Open("\xEF\xBB\xBFHaus\r\nBaum\r\n", "caf\xE9\nth\xE9");
    Edit(0, ListSide::A, "H\xC3\xA4user");
    Edit(1, ListSide::B, "th\xC3\xA9 vert");
    Editor.Undo().push(new InsertPairsCommand(Editor.Model(), 2,
                                              {{"Stra\xC3\x9F"
                                                "e",
                                                "rue"}},
                                              QStringLiteral("Add")));
    ASSERT_TRUE(Save());
    EXPECT_EQ(Bytes(PathA),
              "\xEF\xBB\xBFH\xC3\xA4user\r\nBaum\r\nStra\xC3\x9F"
              "e\r\n");
    // The é typed as the two bytes C3 A9 is written as the single byte E9. The new last word comes
    // without a line end, since the old last line had none.
    EXPECT_EQ(Bytes(PathB), "caf\xE9\nth\xE9 vert\nrue");
    ExpectFilesShowTheTable();
    EXPECT_THAT(Prompts.Asked, IsEmpty());
}

TEST_F(WordEditorTest, AfterEveryKindOfEditVocoraReadsThePairsShown)
{
    Open("eins\nzwei\ndrei\nvier\n", "one\ntwo\nthree\nfour\n");
    Edit(0, ListSide::A, "Eins");
    Editor.Undo().push(new RemovePairsCommand(Editor.Model(), {1}));
    // Takes one row, row 2, two places up. The A list was "Eins", "drei", "vier" after the removal
    // and is now "vier", "Eins", "drei".
    Editor.Undo().push(new MovePairsCommand(Editor.Model(), 2, 1, -2));
    // Sorting gives "drei", "Eins", "vier", with case ignored. The empty pair then goes on top,
    // and its blank first line must survive the save and the reading.
    Editor.Undo().push(new SortPairsCommand(Editor.Model(), ListSide::A));
    Editor.Undo().push(
        new InsertPairsCommand(Editor.Model(), 0, {{"", ""}}, QStringLiteral("Add")));
    ASSERT_TRUE(Save());
    ExpectFilesShowTheTable();
    EXPECT_THAT(CoreRows(PathA), ElementsAreArray({"", "drei", "Eins", "vier"}));
}

TEST_F(WordEditorTest, WordTheEncodingCannotHoldAsksForUtf8)
{
    Open("caf\xE9\n", "Kaffee\n");
    // The last letter, ł, has no place in Windows-1252, so the file cannot keep its encoding and
    // hold this word.
    Edit(0, ListSide::A, "kawa \xC5\x82");
    ASSERT_TRUE(Save());
    ASSERT_EQ(Prompts.Asked.size(), 1);
    EXPECT_THAT(Prompts.Asked[0].toStdString(), ::testing::HasSubstr("Windows-1252"));
    EXPECT_THAT(Prompts.Asked[0].toStdString(), ::testing::HasSubstr("kawa \xC5\x82"));
    EXPECT_EQ(Bytes(PathA), "kawa \xC5\x82\n");
    // The editor remembers the new encoding, so the file counts as UTF-8 from now on.
    EXPECT_EQ(Editor.File(ListSide::A).Format.Encoding, TextEncoding::Utf8);
}

TEST_F(WordEditorTest, DecliningUtf8SavesNeitherFile)
{
    Open("caf\xE9\n", "Kaffee\n");
    Edit(0, ListSide::A, "kawa \xC5\x82");
    // This word would fit its file, but the lists are saved together: one new file beside an old
    // one could put the pairs out of step.
    Edit(0, ListSide::B, "coffee");
    Prompts.Yes = false;
    EXPECT_FALSE(Save());
    EXPECT_EQ(Bytes(PathA), "caf\xE9\n");
    EXPECT_EQ(Bytes(PathB), "Kaffee\n");
    EXPECT_TRUE(Editor.IsModified());
}

TEST_F(WordEditorTest, UnequalFilesOpenMarkedAndAskBeforeSaving)
{
    Open("a\nb\nc\n", "x\n");
    // Three words against one leave rows 1 and 2 without a partner.
    EXPECT_EQ(Editor.Model().UnpairedCount(), 2);
    EXPECT_FALSE(Editor.PairingNote().isEmpty());
    Edit(0, ListSide::A, "A");
    Prompts.Yes = false;
    EXPECT_FALSE(Save());
    EXPECT_EQ(Writer.Staged, 0);
    // Typing into the two missing cells makes the lists equally long, so the note goes and the
    // next save asks nothing.
    Edit(1, ListSide::B, "y");
    Edit(2, ListSide::B, "z");
    EXPECT_TRUE(Editor.PairingNote().isEmpty());
    Prompts.Yes = true;
    Prompts.Asked.clear();
    ASSERT_TRUE(Save());
    EXPECT_THAT(Prompts.Asked, IsEmpty());
    EXPECT_EQ(Bytes(PathB), "x\ny\nz\n");
}

// Each list's count takes the form its own number needs, a list of one
// word included.
TEST_F(WordEditorTest, PairingNoteCountsEachListInItsOwnForm)
{
    struct Row {
        const char* Name;
        std::string A, B;
        std::string Opening;
    };
    const std::vector<Row> rows{
        {"one_word_list", "a\nb\nc\n", "x\n",
         "The lists are not in step: a.txt has 3 words and b.txt has 1 word, so 2 rows have "},
        {"one_word_beside_none", "a\n", "",
         "The lists are not in step: a.txt has 1 word and b.txt has 0 words, so 1 row has "},
        {"one_word_list_on_the_left", "a\n", "x\ny\n",
         "The lists are not in step: a.txt has 1 word and b.txt has 2 words, so 1 row has "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // Each round writes over the same two files, so the names a.txt and b.txt in the expected
        // texts hold for all rows of the table.
        Open(row.A, row.B);
        const std::string note = Editor.PairingNote().toStdString();
        // Compares just the beginning, so the rest of the sentence may change without breaking the
        // test.
        EXPECT_EQ(note.substr(0, row.Opening.size()), row.Opening);
    }
}

TEST_F(WordEditorTest, SavingKeepsPermissionsAndLinks)
{
    Open("a\n", "x\n");
    fs::permissions(PathA, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path link = Dir.Path() / "link.txt";
    fs::create_symlink(PathB, link);
    // Opened again after the permissions are set and with list B reached through the link, so the
    // save starts from both.
    EXPECT_TRUE(Editor.OpenFiles(FilePath(PathA), FilePath(link.string())));
    Edit(0, ListSide::A, "b");
    Edit(0, ListSide::B, "y");
    ASSERT_TRUE(Save());
    EXPECT_EQ(fs::status(PathA).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(fs::is_symlink(link));
    // The bytes went to the file the link points to. Renaming over the link itself would have
    // replaced it and left b.txt as it was.
    EXPECT_EQ(Bytes(PathB), "y\n");
    EXPECT_THAT(Strays(Dir.Path(), {"a.txt", "b.txt", "link.txt"}), IsEmpty());
}

struct FailureCase {
    const char* Name;
    // The name of the file whose step fails. An empty name lets that step succeed for both files.
    std::string FailWrite, FailSync;
};

class SaveFailureTest : public WordEditorTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailureTest, LeavesBothFilesAsTheyWere)
{
    Open("a\nb\n", "x\ny\n");
    Writer.FailWriteOf = GetParam().FailWrite;
    Writer.FailSyncOf = GetParam().FailSync;
    // Both lists are changed so that both files are staged. When the second one fails, the first
    // is already prepared and has to be cleaned up too.
    Edit(0, ListSide::A, "A");
    Edit(0, ListSide::B, "X");
    EXPECT_FALSE(Save());
    EXPECT_EQ(Bytes(PathA), "a\nb\n");
    EXPECT_EQ(Bytes(PathB), "x\ny\n");
    EXPECT_THAT(Strays(Dir.Path(), {"a.txt", "b.txt"}), IsEmpty());
    ASSERT_EQ(Prompts.Told.size(), 1);
    EXPECT_THAT(Prompts.Told[0].toStdString(), ::testing::HasSubstr("Nothing was saved"));
    EXPECT_TRUE(Editor.IsModified());
}

INSTANTIATE_TEST_SUITE_P(Table, SaveFailureTest,
                         ::testing::Values(FailureCase{"first_file_disk_full", "a.txt", ""},
                                           FailureCase{"second_file_disk_full", "b.txt", ""},
                                           FailureCase{"second_file_flush_fails", "", "b.txt"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WordEditorTest, WordFileThatIsAFolderFailsBeforeAnythingIsWritten)
{
    Dir.Write("b.txt", "x\n");
    fs::create_directory(Dir.Path() / "a.txt");
    PathA = (Dir.Path() / "a.txt").string();
    PathB = (Dir.Path() / "b.txt").string();
    // Opening succeeds although list A cannot be read. The file is marked unreadable, and it is
    // the save that refuses to replace it.
    EXPECT_TRUE(Editor.OpenFiles(FilePath(PathA), FilePath(PathB)));
    EXPECT_TRUE(Editor.File(ListSide::A).Unreadable);
    EXPECT_THAT(Editor.FileNote().toStdString(), ::testing::HasSubstr("cannot be read"));
    // The pair changes both lists, so the readable b.txt would be due for writing as well, yet
    // nothing is staged for either.
    Editor.Undo().push(
        new InsertPairsCommand(Editor.Model(), 0, {{"new", "neu"}}, QStringLiteral("Add")));
    EXPECT_FALSE(Save());
    EXPECT_EQ(Writer.Staged, 0);
    EXPECT_TRUE(fs::is_directory(PathA));
    EXPECT_EQ(Bytes(PathB), "x\n");
    EXPECT_THAT(Strays(Dir.Path(), {"a.txt", "b.txt"}), IsEmpty());
}

TEST_F(WordEditorTest, FolderThatIsGoneFailsAndSaysWhy)
{
    Open("a\n", "x\n");
    Edit(0, ListSide::A, "b");
    Edit(0, ListSide::B, "y");
    fs::remove_all(Dir.Path());
    EXPECT_FALSE(Save());
    ASSERT_EQ(Prompts.Told.size(), 1);
    EXPECT_THAT(Prompts.Told[0].toStdString(), ::testing::HasSubstr("a.txt"));
    fs::create_directories(Dir.Path());
}

TEST_F(WordEditorTest, SecondRenameFailingPutsTheFirstBackAndTheNextSaveCompletes)
{
    Open("a\n", "x\n");
    Edit(0, ListSide::A, "b");
    Edit(0, ListSide::B, "y");
    // By then a.txt has already been replaced, so the save has to undo that rename to keep the two
    // files in step.
    Writer.FailCommitOf = "b.txt";
    EXPECT_FALSE(Save());
    // Both old, in step, rather than a new first file beside an old second.
    EXPECT_EQ(Bytes(PathA), "a\n");
    EXPECT_EQ(Bytes(PathB), "x\n");
    EXPECT_THAT(Prompts.Told.back().toStdString(), ::testing::HasSubstr("Nothing was saved"));
    EXPECT_THAT(Prompts.Told.back().toStdString(),
                ::testing::HasSubstr("put back, and both files are as they were"));
    EXPECT_THAT(Prompts.Told.back().toStdString(), ::testing::HasSubstr("b.txt"));
    EXPECT_TRUE(Editor.IsModified());
    EXPECT_THAT(Strays(Dir.Path(), {"a.txt", "b.txt"}), IsEmpty());

    Writer.FailCommitOf.clear();
    // Starts the count again, so the next check covers the second save alone. It finds 2 because
    // the file that was put back counts as unsaved again.
    Writer.Staged = 0;
    ASSERT_TRUE(Save());
    EXPECT_EQ(Writer.Staged, 2);
    ExpectFilesShowTheTable();
}

TEST_F(WordEditorTest, FirstRenameFailingSaysNothingWasPutBack)
{
    Open("a\n", "x\n");
    Edit(0, ListSide::A, "b");
    Edit(0, ListSide::B, "y");
    // The first rename is the one that fails, so no file was replaced and the message must not
    // speak of putting one back.
    Writer.FailCommitOf = "a.txt";
    EXPECT_FALSE(Save());
    EXPECT_EQ(Bytes(PathA), "a\n");
    EXPECT_EQ(Bytes(PathB), "x\n");
    ASSERT_EQ(Prompts.Told.size(), 1);
    const std::string told = Prompts.Told.back().toStdString();
    EXPECT_THAT(told, ::testing::StartsWith("Nothing was saved.\n\n"));
    EXPECT_THAT(told, ::testing::Not(::testing::HasSubstr("put back")));
    EXPECT_THAT(told, ::testing::HasSubstr("a.txt"));
    EXPECT_TRUE(Editor.IsModified());
}

TEST_F(WordEditorTest, FileChangedByAnotherProgramIsReplacedOnlyWhenTheUserSays)
{
    Open("a\n", "x\n");
    Edit(0, ListSide::A, "b");
    Dir.Write("a.txt", "typed elsewhere\n");
    // Moves the time on by two seconds, because a write straight after the open could get the same
    // time on a file system with coarse times.
    fs::last_write_time(PathA, fs::last_write_time(PathA) + std::chrono::seconds(2));
    Prompts.Yes = false;
    EXPECT_FALSE(Save());
    EXPECT_EQ(Bytes(PathA), "typed elsewhere\n");
    ASSERT_EQ(Prompts.Asked.size(), 1);
    EXPECT_THAT(Prompts.Asked[0].toStdString(), ::testing::HasSubstr("changed by another program"));

    Prompts.Yes = true;
    ASSERT_TRUE(Save());
    EXPECT_EQ(Bytes(PathA), "b\n");
    // Saved once, the file is the editor's again: no question the next time.
    Prompts.Asked.clear();
    Edit(0, ListSide::A, "c");
    ASSERT_TRUE(Save());
    EXPECT_THAT(Prompts.Asked, IsEmpty());
}

// Another program's edit of the same size, with the time the file had set
// back as sync tools and archive extractors do, so the stamp is the one read.
struct SameStampCase {
    const char* Name;
    // Which list the editor changes: the edited file itself, or the other
    // one, which the save keeps and checks.
    ListSide Edited;
};

class SameStampEditTest : public WordEditorTest,
                          public ::testing::WithParamInterface<SameStampCase> {};

TEST_P(SameStampEditTest, IsNotOverwritten)
{
    Open("house\ntree\n", "Haus\nBaum\n");
    Edit(0, GetParam().Edited, "mine");
    const auto time = fs::last_write_time(PathA);
    const struct stat before = [this] {
        struct stat file {};
        ::stat(PathA.c_str(), &file);
        return file;
    }();
    // Written in place, as an editor that does not rename does.
    std::fstream(PathA, std::ios::in | std::ios::out | std::ios::binary) << "mouse";
    fs::last_write_time(PathA, time);
    // Makes sure the case is what it claims: the stamp tells nothing, so the save can notice the
    // change only by the file's bytes.
    ASSERT_EQ(StampOf(FilePath(PathA)), Editor.File(ListSide::A).Stamp);
    ASSERT_EQ(StampOf(FilePath(PathA)).Inode, before.st_ino);

    // The scripted user says yes to every question, yet the save fails: this change is reported
    // and not offered for replacing.
    EXPECT_FALSE(Save());
    EXPECT_EQ(Bytes(PathA), "mouse\ntree\n");
    EXPECT_EQ(Bytes(PathB), "Haus\nBaum\n");
    ASSERT_EQ(Prompts.Told.size(), 1);
    EXPECT_THAT(Prompts.Told[0].toStdString(), ::testing::HasSubstr("Nothing was saved"));
    EXPECT_THAT(Prompts.Told[0].toStdString(),
                ::testing::HasSubstr("a.txt: was changed by another program"));
    EXPECT_TRUE(Editor.IsModified());
}

INSTANTIATE_TEST_SUITE_P(Table, SameStampEditTest,
                         ::testing::Values(SameStampCase{"in_the_file_saved", ListSide::A},
                                           SameStampCase{"in_the_file_kept", ListSide::B}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WordEditorTest, SecondSaveChecksTheBytesItWroteNotTheOnesFirstRead)
{
    Open("house\n", "Haus\n");
    Edit(0, ListSide::A, "mouse");
    ASSERT_TRUE(Save());
    Edit(0, ListSide::A, "louse");
    // The file now holds "mouse" and not the "house" first read. Comparing with the old bytes
    // would take the editor's own save for another program's change.
    ASSERT_TRUE(Save());
    EXPECT_EQ(Bytes(PathA), "louse\n");
}

// Fails each lock request with ENOLCK, as a file system that offers no locks may do.
int RefuseLocks(int, int, struct flock*)
{
    errno = ENOLCK;
    return -1;
}

TEST_F(WordEditorTest, FolderWithoutLocksIsToldOnce)
{
    // The lock function is shared by the whole process, so the old one is kept and put back below,
    // before the first check on the notes.
    int (*const before)(int, int, struct flock*) = std::exchange(saves::LockControl, RefuseLocks);
    Open("a\n", "x\n");
    const std::string told = Editor.OpenNote().toStdString();
    EXPECT_TRUE(Editor.OpenFiles(FilePath(PathA), FilePath(PathB)));
    const std::string again = Editor.OpenNote().toStdString();
    saves::LockControl = before;
    EXPECT_THAT(told, ::testing::HasSubstr("cannot lock them"));
    // The second open of the same folder no longer mentions the locks, though they still fail.
    EXPECT_THAT(again, ::testing::Not(::testing::HasSubstr("cannot lock them")));
}

// Two editors on one pair of files, as two words.exe would have them.
TEST_F(WordEditorTest, SecondEditorIsToldAndItsSaveNeverPutsTheFilesOutOfStep)
{
    Open("one\ntwo\nthree\n", "eins\nzwei\ndrei\n");
    EXPECT_TRUE(Editor.OpenNote().isEmpty());
    WordEditor second(Writer);
    EXPECT_TRUE(second.OpenFiles(FilePath(PathA), FilePath(PathB)));
    EXPECT_THAT(second.OpenNote().toStdString(),
                ::testing::HasSubstr("a.txt and b.txt are open in another words.exe"));

    // The first removes pair 1 and saves both files.
    Editor.Undo().push(new RemovePairsCommand(Editor.Model(), {0}));
    ASSERT_TRUE(Save());
    // The second edits a word of list A only: b.txt, which it would not
    // rewrite, is no longer the file its pairs came from.
    ASSERT_TRUE(second.Model().setData(second.Model().index(2, 0), QStringLiteral("drei!")));
    const WindowMessages prompts(Prompts, nullptr, {});
    Prompts.Yes = false;
    EXPECT_FALSE(second.Save(prompts));
    EXPECT_EQ(Bytes(PathA), "two\nthree\n");
    EXPECT_EQ(Bytes(PathB), "zwei\ndrei\n");
    ASSERT_EQ(Prompts.Asked.size(), 1);
    EXPECT_THAT(Prompts.Asked[0].toStdString(), ::testing::HasSubstr("b.txt was changed"));
    EXPECT_THAT(Prompts.Asked[0].toStdString(), ::testing::HasSubstr("out of step"));
    EXPECT_THAT(Prompts.Asked[0].toStdString(), ::testing::HasSubstr("Open both files again"));
    // Declined, the edits stay in the window.
    EXPECT_TRUE(second.IsModified());
    EXPECT_EQ(second.Model().SideRows(ListSide::A)[2], "drei!");

    Prompts.Yes = true;
    // Yes here means opening the files again, not writing, so the save still returns false. The
    // edit is dropped and the table shows the two pairs on disk.
    EXPECT_FALSE(second.Save(prompts));
    EXPECT_FALSE(second.IsModified());
    EXPECT_THAT(second.Model().Pairs(),
                ElementsAreArray({WordPair{"two", "zwei"}, WordPair{"three", "drei"}}));
    EXPECT_EQ(Bytes(PathA), "two\nthree\n");
}

TEST_F(WordEditorTest, HoldOnTheFilesEndsWithTheEditorAndWithAKilledOne)
{
    Open("one\n", "eins\n");
    // Opening no files lets go of the ones held, so the next editor gets no note about another
    // words.exe.
    EXPECT_TRUE(Editor.OpenFiles({}, {}));
    WordEditor after(Writer);
    EXPECT_TRUE(after.OpenFiles(FilePath(PathA), FilePath(PathB)));
    EXPECT_TRUE(after.OpenNote().isEmpty()) << after.OpenNote().toStdString();
    EXPECT_TRUE(after.OpenFiles({}, {}));

    // The second half needs another process, one that ends while it still holds the files.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WordEditor killed(Writer);
        EXPECT_TRUE(killed.OpenFiles(FilePath(PathA), FilePath(PathB)));
        // Ends the child without running destructors, so its editor never lets go of the files
        // itself. The status is all the parent learns: 9 means that the child found the files
        // free, 8 that it did not.
        std::_Exit(killed.OpenNote().isEmpty() ? 9 : 8);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
    WordEditor next(Writer);
    EXPECT_TRUE(next.OpenFiles(FilePath(PathA), FilePath(PathB)));
    EXPECT_TRUE(next.OpenNote().isEmpty()) << next.OpenNote().toStdString();
}

TEST_F(WordEditorTest, FileSwappedForALinkIsNamedWithWhereItPoints)
{
    Open("a\n", "x\n");
    Edit(0, ListSide::A, "b");
    fs::create_directory(Dir.Path() / "elsewhere");
    const std::string elsewhere = Dir.Write("elsewhere/kept.txt", "kept\n");
    fs::remove(PathA);
    fs::create_symlink(elsewhere, PathA);
    Prompts.Yes = false;
    EXPECT_FALSE(Save());
    ASSERT_EQ(Prompts.Asked.size(), 1);
    // The message has to name the real file behind the link. The path is made canonical because
    // the temporary folder may itself be reached through links.
    EXPECT_THAT(Prompts.Asked[0].toStdString(),
                ::testing::HasSubstr("a.txt was changed by another program since it was opened: "
                                     "it is now a link to " +
                                     fs::canonical(elsewhere).string() + ". Replace " +
                                     fs::canonical(elsewhere).string()));
    // The user said no, so the file the link points to keeps its bytes.
    EXPECT_EQ(Bytes(elsewhere), "kept\n");
}

TEST_F(WordEditorTest, NothingToSaveButAFileChangedOnDiskOffersToReadItAgain)
{
    Open("a\n", "x\n");
    const WindowMessages prompts(Prompts, nullptr, {});
    // The files are as they were read, so there is no question and nothing to do.
    EXPECT_FALSE(Editor.OfferReload(prompts));
    EXPECT_THAT(Prompts.Asked, IsEmpty());
    Dir.Write("b.txt", "y\nz\n");
    fs::last_write_time(PathB, fs::last_write_time(PathB) + std::chrono::seconds(2));
    EXPECT_TRUE(Editor.OfferReload(prompts));
    ASSERT_EQ(Prompts.Asked.size(), 1);
    EXPECT_THAT(Prompts.Asked[0].toStdString(),
                ::testing::HasSubstr("b.txt was changed on disk by another program"));
    EXPECT_THAT(Editor.Model().SideRows(ListSide::B), ElementsAreArray({"y", "z"}));
    // Reading again took over the new stamp, so the same change is not offered twice.
    EXPECT_FALSE(Editor.OfferReload(prompts));
}

// A reading again that the memory left cannot hold keeps the words shown
// and says so, rather than leaving the user to wonder why nothing changed.
TEST_F(WordEditorTest, ReadingAgainWithoutTheMemoryForItSaysWhy)
{
    Open("a\n", "x\n");
    const WindowMessages prompts(Prompts, nullptr, {});
    Dir.Write("b.txt", std::string(2 << 20, 'y') + "\n");
    fs::last_write_time(PathB, fs::last_write_time(PathB) + std::chrono::seconds(2));
    {
        const AllocationLimit limit(1 << 20);
        // True although the reading fails: the user was asked and agreed, and the reason for the
        // failure is told separately.
        EXPECT_TRUE(Editor.OfferReload(prompts));
    }
    ASSERT_EQ(Prompts.Told.size(), 1);
    EXPECT_THAT(Prompts.Told[0].toStdString(), ::testing::HasSubstr("too large"));
    EXPECT_THAT(Editor.Model().SideRows(ListSide::B), ElementsAreArray({"x"}));
}

TEST_F(WordEditorTest, BothListsFromOneFileAreNeverSaved)
{
    PathA = Dir.Write("a.txt", "one\ntwo\n");
    fs::create_directory(Dir.Path() / "sub");
    // Two spellings of one path: "sub/.." leads back to the same a.txt. Comparing the texts of the
    // paths would miss it.
    EXPECT_TRUE(Editor.OpenFiles(FilePath(PathA), FilePath((Dir.Path() / "sub" / ".." / "a.txt").string())));
    EXPECT_TRUE(Editor.SameFile());
    EXPECT_FALSE(Editor.FileNote().isEmpty());
    Edit(0, ListSide::B, "eins");
    EXPECT_FALSE(Save());
    EXPECT_EQ(Writer.Staged, 0);
    EXPECT_EQ(Bytes(PathA), "one\ntwo\n");
}

struct EditedCase {
    const char* Name;
    std::string Bytes;
};

// Writes the byte order mark and then each unit with its low byte first, so U+65E5 becomes E5 65.
std::string Utf16Le(std::u16string_view text)
{
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

class EditedRoundTripTest : public WordEditorTest,
                            public ::testing::WithParamInterface<EditedCase> {};

TEST_P(EditedRoundTripTest, VocoraReadsThePairsShownInTheFilesOwnFormat)
{
    Open(GetParam().Bytes, GetParam().Bytes);
    const FileFormat before = DecodeWordFile(GetParam().Bytes).Format;
    PairModel& model = Editor.Model();
    // Both é and ß exist in all the encodings of the table, Windows-1252 included, so no case
    // should have to ask for UTF-8.
    Editor.Undo().push(new InsertPairsCommand(model, 0,
                                              {{"caf\xC3\xA9",
                                                "Stra\xC3\x9F"
                                                "e"}},
                                              QStringLiteral("Add")));
    // The pair just inserted makes sure there is a last row, even for the empty file.
    Edit(model.Count() - 1, ListSide::A, "neu");
    // An empty last row is easily lost in writing, since it differs from the line end before it by
    // one more line end at most.
    Editor.Undo().push(
        new InsertPairsCommand(model, model.Count(), {{"", ""}}, QStringLiteral("Add")));
    // Two rows have been added by now, so more than 3 means the file had at least two of its own.
    // Row 1 is the first of them, and one or more stay behind.
    if (model.Count() > 3) Editor.Undo().push(new RemovePairsCommand(model, {1}));
    ASSERT_TRUE(Save());
    ExpectFilesShowTheTable();
    const FileFormat after = DecodeWordFile(Bytes(PathA)).Format;
    EXPECT_EQ(after.Encoding, before.Encoding);
    // A file without any line end, such as the empty one, has no kind of line end to keep.
    if (before.EndsSeen) {
        EXPECT_EQ(after.Ends, before.Ends);
    }
    EXPECT_THAT(Prompts.Asked, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditedRoundTripTest,
    ::testing::Values(EditedCase{"utf8_lf", "eins\nzwei\ndrei\n"},
                      EditedCase{"utf8_crlf_without_final_newline", "eins\r\nzwei\r\ndrei"},
                      EditedCase{"utf8_bom", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\r\nhiver\r\n"},
                      EditedCase{"utf16le_crlf", Utf16Le(u"\u00E9t\u00E9\r\n\u65E5\r\n")},
                      EditedCase{"windows1252_crlf",
                                 "caf\xE9\r\nna\xEFve\r\nfa\xE7"
                                 "ade\r\n"},
                      EditedCase{"empty_rows", "one\n\n\nfour\n"},
                      EditedCase{"empty_last_row_without_final_newline", "one\r\n"},
                      EditedCase{"empty_file", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// The plan of a save, from its input alone: two opened files of two rows
// each, changed as the case says.
struct PlanCase {
    const char* Name;
    // Gets the files as well as the input, which refers to them: a change made to the files here
    // reaches the plan even though the input was built before it.
    void (*Change)(SaveInput& input, std::array<WordFile, 2>& files);
    // Each step as kind ('?' ask, '!' refuse) and a part of its text.
    std::vector<std::pair<char, std::string>> Steps;
    std::vector<ListSide> Writes;
};

// Prints the case by its name, where GoogleTest would otherwise show the bytes of the struct.
void PrintTo(const PlanCase& c, std::ostream* out)
{
    *out << c.Name;
}

class PlanSaveTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanSaveTest, AsksAndWritesWhatTheCaseNeeds)
{
    const PlanCase& c = GetParam();
    std::array<WordFile, 2> files;
    for (int i = 0; i < 2; ++i) {
        files[i].Path = FilePath(i == 0 ? "/words/a.txt" : "/words/b.txt");
        files[i].Exists = true;
        files[i].Rows = StoreOf({"one", "two"});
        files[i].Stamp = FileStamp{true, 8, 100};
    }
    // The rows shown, viewed in text that outlives every case's change.
    SaveInput input{files,
                    {RowTexts{"one", "two"}, RowTexts{"one", "two"}},
                    false,
                    0,
                    {files[0].Stamp, files[1].Stamp}};
    c.Change(input, files);

    const SavePlan plan = PlanSave(input);

    // Stops on a different number of steps, as the loop below reads both lists by the same index.
    ASSERT_EQ(plan.Steps.size(), c.Steps.size());
    for (std::size_t i = 0; i < c.Steps.size(); ++i) {
        const SaveStep& step = plan.Steps[i];
        EXPECT_EQ(step.What == SaveStep::Kind::Ask ? '?' : '!', c.Steps[i].first) << i;
        EXPECT_THAT(step.Text.toStdString(), ::testing::HasSubstr(c.Steps[i].second)) << i;
    }
    std::vector<ListSide> written;
    for (const PlannedWrite& write : plan.Writes) {
        written.push_back(write.Which);
        // What is written reads back as the rows shown.
        EXPECT_THAT(ReadRows(write.Bytes.Bytes),
                    ElementsAreArray(input.Rows[ColumnOf(write.Which)]));
        ASSERT_TRUE(write.Bytes.Rows);
        // The rows handed on with the bytes must be the same ones, so that they agree with what is
        // written.
        EXPECT_THAT(RowsIn(*write.Bytes.Rows), ElementsAreArray(input.Rows[ColumnOf(write.Which)]));
        // The plan carries the stamp seen on disk, so the write can tell whether the file has
        // changed since the plan was made.
        EXPECT_EQ(write.Expected, input.OnDisk[ColumnOf(write.Which)]);
    }
    EXPECT_EQ(written, c.Writes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlanSaveTest,
    ::testing::Values(
        PlanCase{"no_files_is_refused_without_a_word",
                 [](SaveInput&, std::array<WordFile, 2>& files) { files[1].Path = FilePath(); },
                 {{'!', ""}},
                 {}},
        PlanCase{"both_lists_from_one_file_are_refused",
                 [](SaveInput& input, std::array<WordFile, 2>&) { input.SameFile = true; },
                 {{'!', "same file"}},
                 {}},
        PlanCase{
            "nothing_changed_writes_nothing", [](SaveInput&, std::array<WordFile, 2>&) {}, {}, {}},
        PlanCase{"only_the_changed_side_is_written",
                 [](SaveInput& input, std::array<WordFile, 2>&) { input.Rows[1][0] = "eins"; },
                 {},
                 {ListSide::B}},
        PlanCase{"rows_out_of_step_ask_first",
                 [](SaveInput& input, std::array<WordFile, 2>&) {
                     input.Rows[0].push_back("three");
                     // Belongs with the extra row above: list A now has three words and list B
                     // two, so one row lacks a partner.
                     input.Unpaired = 1;
                 },
                 {{'?', "1 row has a word on one side only"}},
                 {ListSide::A}},
        PlanCase{"changed_unreadable_file_is_refused",
                 [](SaveInput& input, std::array<WordFile, 2>& files) {
                     files[0].Unreadable = true;
                     files[0].Rows = StoreOf({});
                     input.Rows[0] = {"new"};
                 },
                 {{'!', "cannot be read"}},
                 {}},
        PlanCase{"unchanged_unreadable_file_is_left_alone",
                 [](SaveInput& input, std::array<WordFile, 2>& files) {
                     files[0].Unreadable = true;
                     files[0].Rows = StoreOf({});
                     // With no rows shown and none read, list A counts as unchanged. The file that
                     // cannot be read is then no reason to refuse saving list B.
                     input.Rows[0].clear();
                     input.Rows[1][1] = "zwei";
                 },
                 {},
                 {ListSide::B}},
        PlanCase{"file_changed_on_disk_asks_before_it_is_replaced",
                 [](SaveInput& input, std::array<WordFile, 2>&) {
                     input.Rows[0][0] = "uno";
                     // The stamp on disk now differs from the one taken at opening, which is how
                     // the plan notices another program's change.
                     input.OnDisk[0].Size = 20;
                 },
                 {{'?', "a.txt was changed by another program"}},
                 {ListSide::A}},
        PlanCase{"windows1252_that_cannot_hold_a_word_asks_for_utf8",
                 [](SaveInput& input, std::array<WordFile, 2>& files) {
                     files[1].Format.Encoding = TextEncoding::Windows1252;
                     input.Rows[1][0] = "kawa \xC5\x82";
                 },
                 {{'?', "as UTF-8 instead"}},
                 {ListSide::B}},
        PlanCase{"questions_before_a_refusal_keep_their_order",
                 [](SaveInput& input, std::array<WordFile, 2>& files) {
                     input.Rows[0][0] = "uno";
                     input.OnDisk[0].Size = 20;
                     files[1].Unreadable = true;
                     files[1].Rows = StoreOf({});
                 },
                 {{'?', "changed by another program"}, {'!', "b.txt is there but cannot be read"}},
                 {}},
        PlanCase{"new_file_is_written_without_a_question",
                 [](SaveInput& input, std::array<WordFile, 2>& files) {
                     files[1] = WordFile{FilePath("/words/b.txt"), false, false, {}, {}, {}, {}};
                     // An empty stamp matches that of a file which was not there at opening, so
                     // nothing counts as changed on disk.
                     input.OnDisk[1] = {};
                     input.Rows[1] = {"eins", "zwei"};
                 },
                 {},
                 {ListSide::B}},
        PlanCase{"a_side_that_must_be_written_is_written_even_empty",
                 [](SaveInput& input, std::array<WordFile, 2>& files) {
                     files[0] = WordFile{FilePath("/copy/a.txt"), false, false, {}, {}, {}, {}};
                     input.OnDisk[0] = {};
                     input.Rows[0].clear();
                     // No rows against no rows would count as unchanged and write nothing. The
                     // flag has the file made all the same, as an empty one.
                     input.MustWrite = {true, false};
                 },
                 {},
                 {ListSide::A}}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace vocora::words
