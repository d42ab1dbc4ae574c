// File names, config.cfg values and saves on Windows, under Wine in the
// Windows test run: every name goes through the wide API, old config.cfg
// values in Windows-1252 still open their files, and the paired save keeps
// its promise when another program holds a file.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "atomic_writer.h"
#include "file_path.h"
#include "file_read.h"
#include "settings.h"
#include "temp_dir.h"
#include "wide_text.h"

namespace {

using vocora::AtomicWriter;
using vocora::FilePath;
using vocora::FileToWrite;
using vocora::testing::Contents;
using vocora::testing::TempDir;

// A folder of the given UTF-8 name inside the scratch folder, with a file.
std::string MakeFileIn(const TempDir& dir, const std::string& folder, const std::string& name,
                       const std::string& bytes)
{
    // Names are passed in as UTF-8 and turned into native paths by FilePath, and the full path
    // goes back to the caller as UTF-8 again.
    const std::filesystem::path place = dir.Path() / FilePath(folder).Native();
    // An existing folder is no error here, so a test can call this twice to put two files side by
    // side.
    std::filesystem::create_directories(place);
    vocora::testing::Put(place / FilePath(name).Native(), bytes);
    return FilePath(place / FilePath(name).Native()).Utf8();
}

// The parameter is a UTF-8 name, used both for the folder and as the start of the two file names
// in it.
class NamesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(NamesTest, OpenSaveAndStamp)
{
    TempDir dir;
    const std::string name = GetParam();
    const std::string a = MakeFileIn(dir, name, name + ".txt", "one\r\n");
    const std::string b = MakeFileIn(dir, name, name + " 2.txt", "eins\r\n");
    ASSERT_EQ(vocora::ReadWholeFile(vocora::FilePath(a)).ValueOr(""), "one\r\n");

    const vocora::FileStamp before = vocora::StampOf(FilePath(a));
    EXPECT_TRUE(before.Exists);
    // "one" and CR LF make 5 bytes; a read or write that translated line ends would give another
    // size.
    EXPECT_EQ(before.Size, 5u);
    // An untouched file must give equal stamps, or a comparison of stamps would report changes
    // that never happened.
    EXPECT_EQ(vocora::StampOf(FilePath(a)), before);

    AtomicWriter writer;
    // The first file goes in with the stamp taken above, the second with none; the save must
    // accept both forms in one call.
    const FileToWrite files[] = {{FilePath(a), "two\r\n", before}, {FilePath(b), "zwei\r\n", std::nullopt}};
    const vocora::Result<void, vocora::WriteError> result = writer.WriteFiles(files);
    ASSERT_TRUE(result.Ok()) << result.Error().Text();
    EXPECT_EQ(vocora::ReadWholeFile(vocora::FilePath(a)).ValueOr(""), "two\r\n");
    EXPECT_EQ(vocora::ReadWholeFile(vocora::FilePath(b)).ValueOr(""), "zwei\r\n");
    // The new text is 5 bytes long as well, so the size alone cannot tell the two states apart and
    // the stamp has to differ in something else.
    EXPECT_NE(vocora::StampOf(FilePath(a)), before);
    // Lists whatever lies in the folder besides the two saved files, so a leftover of the save
    // would show up here by name.
    EXPECT_EQ(vocora::testing::Strays(dir.Path() / FilePath(name).Native(),
                                      {name + ".txt", name + " 2.txt"}),
              std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Names, NamesTest,
                         ::testing::Values("W\xC3\xB6rter", "\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xB0",
                                           "\xE5\x8D\x98\xE8\xAA\x9E"),
                         [](const auto& info) {
                             // GoogleTest allows only ASCII letters, digits and underscores in a
                             // test name, so the parameter itself cannot serve. The index follows
                             // the order of the values above: a name added there needs its own
                             // branch here.
                             return std::string(info.index == 0   ? "german"
                                                : info.index == 1 ? "russian"
                                                                  : "japanese");
                         });

// Bytes is the value as it stands in the file, Text the UTF-8 it must be read as.
struct ValueCase {
    const char* Name;
    std::string Bytes;
    std::string Text;
};

class SettingsValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(SettingsValueTest, ReadsAsText)
{
    vocora::Settings settings;
    vocora::ParseSettings("Vocora\r\nWord file A:" + GetParam().Bytes + "\r\n", settings, 1);
    EXPECT_EQ(settings.WordFileA, GetParam().Text);
}

// The byte F6 can never occur in UTF-8, so the first value has to be taken as Windows-1252 and
// becomes C3 B6. The second is valid UTF-8 already and must not be converted a second time.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsValueTest,
    ::testing::Values(
        ValueCase{"windows_1252_drive_path", "C:\\W\xF6rter\\deutsch.txt",
                  "C:\\W\xC3\xB6rter\\deutsch.txt"},
        ValueCase{"utf8_stays", "C:\\W\xC3\xB6rter\\deutsch.txt", "C:\\W\xC3\xB6rter\\deutsch.txt"},
        ValueCase{"ascii_relative", "words\\english.txt", "words\\english.txt"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SettingsValue, OldConfigOpensItsFile)
{
    TempDir dir;
    const std::string file = MakeFileIn(dir, "W\xC3\xB6rter", "deutsch.txt", "Haus\r\n");
    // The path as an older program wrote it, in Windows-1252.
    std::string ansi = file;
    const std::string umlaut = "\xC3\xB6";
    // Two UTF-8 bytes give way to one, which leaves a path that is no longer valid UTF-8.
    ansi.replace(ansi.find(umlaut), umlaut.size(), "\xF6");
    const std::string config = dir.Write("config.cfg", "Vocora\r\nWord file A:" + ansi + "\r\n");
    vocora::Settings settings;
    ASSERT_TRUE(vocora::ReadSettingsFile(vocora::FilePath(config), settings, 1));
    EXPECT_EQ(vocora::ReadWholeFile(vocora::FilePath(settings.WordFileA)).ValueOr(""), "Haus\r\n");
}

// Holds a file open with no sharing, as an editor or a scanner may.
class Holder {
public:
    // A share mode of 0 makes other attempts to open the file fail with a sharing violation until
    // the handle is closed.
    explicit Holder(const std::string& path)
        : File_(::CreateFileW(FilePath(path).Native().c_str(), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~Holder() { Release(); }
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not with null. Tests ask this first,
    // since without a real hold they would prove nothing.
    bool Holds() const { return File_ != INVALID_HANDLE_VALUE; }
    void Release()
    {
        if (Holds()) ::CloseHandle(File_);
        // Marks the handle as gone, so the destructor does not close it again after an explicit
        // Release.
        File_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE File_;
};

// Members are initialised in the order they are declared: the folder first, then the two files
// written into it, then the list built from their paths. Changing the order would use members
// before they exist.
class WriterTest : public ::testing::Test {
protected:
    TempDir Dir;
    std::string A = Dir.Write("english.txt", "old a\r\n");
    std::string B = Dir.Write("german.txt", "old b\r\n");
    FileToWrite Files[2] = {{FilePath(A), "new a\r\n", std::nullopt}, {FilePath(B), "new b\r\n", std::nullopt}};
};

TEST_F(WriterTest, HeldFileStopsTheSaveBeforeAnyReplace)
{
    // The second file of the list is the one held, so the test shows that its trouble is found
    // before the first file is replaced.
    Holder held(B);
    ASSERT_TRUE(held.Holds());
    AtomicWriter writer;
    const vocora::Result<void, vocora::WriteError> result = writer.WriteFiles(Files);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().Replaced, 0u);
    EXPECT_NE(result.Error().Text().find("in use by another program"), std::string::npos)
        << result.Error().Text();
    // The hold also keeps this test from reading the file, so it has to end before the contents
    // are compared.
    held.Release();
    EXPECT_EQ(Contents(A), "old a\r\n");
    EXPECT_EQ(Contents(B), "old b\r\n");
    EXPECT_EQ(vocora::testing::Strays(Dir.Path(), {"english.txt", "german.txt"}),
              std::vector<std::string>());
}

TEST_F(WriterTest, FileHeldForAMomentIsSavedAfterARetry)
{
    auto held = std::make_unique<Holder>(B);
    ASSERT_TRUE(held->Holds());
    std::thread release([&held] {
        // The writer has to keep trying for longer than these 150 milliseconds for the save to
        // succeed.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        held->Release();
    });
    AtomicWriter writer;
    const vocora::Result<void, vocora::WriteError> result = writer.WriteFiles(Files);
    // Joined before the assertion, because a failing ASSERT returns at once and destroying a
    // thread that is still joinable ends the program.
    release.join();
    ASSERT_TRUE(result.Ok()) << result.Error().Text();
    EXPECT_EQ(Contents(A), "new a\r\n");
    EXPECT_EQ(Contents(B), "new b\r\n");
}

TEST_F(WriterTest, ReadOnlyFileIsNotReplaced)
{
    ASSERT_TRUE(::SetFileAttributesW(FilePath(B).Native().c_str(), FILE_ATTRIBUTE_READONLY));
    AtomicWriter writer;
    const vocora::Result<void, vocora::WriteError> result = writer.WriteFiles(Files);
    ::SetFileAttributesW(FilePath(B).Native().c_str(), FILE_ATTRIBUTE_NORMAL);
    // The attribute is back to normal before this first assertion, so a failure here does not
    // leave a read-only file behind.
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error().Text().find("write-protected"), std::string::npos);
    EXPECT_EQ(Contents(A), "old a\r\n");
    EXPECT_EQ(Contents(B), "old b\r\n");
}

// Ends the program after the first rename, as a kill would.
class KilledAfterFirstRename : public AtomicWriter {
public:
    vocora::Result<void, vocora::WriteError> Commit(vocora::StagedFile& staged) override
    {
        // The count is compared before it is raised: the first call sees 0 and commits, the second
        // sees 1 and ends the program. _Exit runs no destructors, so nothing gets tidied up on the
        // way out.
        if (Commits_++ == 1) std::_Exit(3);
        return AtomicWriter::Commit(staged);
    }

private:
    int Commits_ = 0;
};

TEST(KilledSave, RecoveryFinishesASaveKilledBetweenRenames)
{
    // The killed save runs in a program of its own (a death test), which
    // runs this test again up to the save: so a folder of a fixed name.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "vocora-killed-save-test";
    // Clears what an earlier run may have left. The child process passes through here too and sets
    // up both files afresh before its save.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string a = FilePath(folder / "english.txt").Utf8();
    const std::string b = FilePath(folder / "german.txt").Utf8();
    vocora::testing::Put(folder / "english.txt", "old a\r\n");
    vocora::testing::Put(folder / "german.txt", "old b\r\n");
    const FileToWrite files[] = {{FilePath(a), "new a\r\n", std::nullopt}, {FilePath(b), "new b\r\n", std::nullopt}};
    // The save runs only in the child, and this process sees its effect through the files on disk.
    // The empty pattern accepts any error output.
    EXPECT_EXIT((void)KilledAfterFirstRename().WriteFiles(files), ::testing::ExitedWithCode(3),
                "");
    // Makes sure the kill fell between the two renames: one file new, the other old. Otherwise the
    // recovery below would have nothing to finish.
    ASSERT_EQ(Contents(a), "new a\r\n");
    ASSERT_EQ(Contents(b), "old b\r\n");

    AtomicWriter writer;
    const FilePath paths[] = {FilePath(a), FilePath(b)};
    const vocora::Recovery recovery = writer.Recover(paths);
    EXPECT_FALSE(recovery.Error);
    // Only the second file is reported, since the first had its new text before the kill.
    EXPECT_EQ(recovery.Finished, std::vector<std::string>{b});
    EXPECT_EQ(Contents(b), "new b\r\n");
    EXPECT_EQ(vocora::testing::Strays(folder, {"english.txt", "german.txt"}),
              std::vector<std::string>());
    std::filesystem::remove_all(folder);
}

TEST_F(WriterTest, NewFileIsNotWrittenOverAnExistingOne)
{
    AtomicWriter writer;
    const vocora::Result<void, vocora::WriteError> written = writer.WriteNewFile(FilePath(A), "other");
    ASSERT_FALSE(written);
    EXPECT_NE(written.Error().Text().find("is there already"), std::string::npos);
    EXPECT_EQ(Contents(A), "old a\r\n");
    // The same writer must still create a file whose name is free, here one in Japanese script.
    const FilePath fresh = FilePath(Dir.Path()) / FilePath("\xE5\x8D\x98\xE8\xAA\x9E.txt");
    EXPECT_TRUE(writer.WriteNewFile(fresh, "new"));
    EXPECT_EQ(vocora::ReadWholeFile(fresh).ValueOr(""), "new");
}

// Windows' own words for an error, straight from the system, in the
// language Windows answers the test in.
std::string WindowsText(DWORD code)
{
    wchar_t* buffer = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the cast
    // argument, so the size is 0 and LocalFree must follow. IGNORE_INSERTS leaves placeholders
    // alone, as no arguments are given for them.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // If the call fails the buffer stays null and the text comes out empty, which the caller
    // checks for.
    std::wstring text(buffer ? buffer : L"", buffer ? length : 0);
    ::LocalFree(buffer);
    // System messages end in a line break, often after a full stop: "Access is denied." with CR LF
    // becomes "Access is denied", which can be looked for inside a longer message.
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L'.'))
        text.pop_back();
    return vocora::Utf8OfWide(text);
}

struct RefusedCase {
    const char* Name;
    bool ReadOnly;  // else held open by another program
    // The system error whose text the message must contain.
    DWORD Code;
};

class RefusedSaveMessage : public ::testing::TestWithParam<RefusedCase> {};

// A name as Qt's file dialog gives it, "C:/.../german.txt", is shown the
// way Windows users read it, with the system's reason in Windows' words.
TEST_P(RefusedSaveMessage, ShowsBackslashesAndWindowsReason)
{
    TempDir dir;
    const std::string native = MakeFileIn(dir, "\xC3\x9C" "bungen", "german.txt", "old\r\n");
    std::string fromQt = native;
    std::replace(fromQt.begin(), fromQt.end(), '\\', '/');
    // Filled only in the case of a held file, and then keeps the hold until the test ends; in the
    // read-only case it stays empty.
    std::optional<Holder> held;
    if (GetParam().ReadOnly)
        ASSERT_TRUE(::SetFileAttributesW(FilePath(native).Native().c_str(), FILE_ATTRIBUTE_READONLY));
    else
        ASSERT_TRUE(held.emplace(native).Holds());
    // The save gets the path with forward slashes, while the file was made and blocked under its
    // native form.
    const vocora::Result<void, vocora::WriteError> result =
        AtomicWriter().WriteFile(FilePath(fromQt), "new\r\n");
    ::SetFileAttributesW(FilePath(native).Native().c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_FALSE(result);
    const std::string text = result.Error().Text();
    EXPECT_EQ(text.rfind("C:\\", 0), 0u) << text;
    EXPECT_NE(text.find("\\\xC3\x9C" "bungen\\german.txt: "), std::string::npos) << text;
    EXPECT_EQ(text.find('/'), std::string::npos) << text;
    const std::string reason = WindowsText(GetParam().Code);
    // An empty reason would be found in nearly any message and make the next check worthless.
    ASSERT_FALSE(reason.empty());
    EXPECT_NE(text.find(": " + reason), std::string::npos) << text << " | " << reason;
    // This is the C library's wording for EACCES, to which both error codes are mapped, so finding
    // it would mean that the Windows reason was lost.
    EXPECT_EQ(text.find("Permission denied"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedSaveMessage,
                         ::testing::Values(RefusedCase{"read_only", true, ERROR_ACCESS_DENIED},
                                           RefusedCase{"held", false, ERROR_SHARING_VIOLATION}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
