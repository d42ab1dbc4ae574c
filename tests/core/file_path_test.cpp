// FilePath: a name in any script survives each way in and out, opens its
// file, and shows with the system's separators.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "file_path.h"
#include "temp_dir.h"

namespace vocora {
// A failing comparison shows the name, not the object's bytes.
inline void PrintTo(const FilePath& path, std::ostream* out)
{
    *out << '"' << path.Utf8() << '"';
}
}  // namespace vocora

namespace {

using vocora::FilePath;

struct NameCase {
    const char* Name;
    const char* Utf8;
};

class FilePathNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(FilePathNames, SurvivesTheSystemsFormAndBack)
{
    const FilePath path(GetParam().Utf8);
    EXPECT_EQ(FilePath(path.Native()), path);
    EXPECT_EQ(FilePath(path.Native()).Utf8(), GetParam().Utf8);
}

TEST_P(FilePathNames, OpensTheFileOfThatName)
{
    const vocora::testing::TempDir dir;
    const FilePath file = FilePath(dir.Path()) / FilePath(GetParam().Utf8);
    vocora::testing::Put(file.Native(), "Haus\r\n");
    EXPECT_EQ(file.FileName(), FilePath(GetParam().Utf8));
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> opened(file.Open("rb"), &std::fclose);
    ASSERT_TRUE(opened);
    char bytes[8] = {};
    EXPECT_EQ(std::fread(bytes, 1, sizeof bytes, opened.get()), 6u);
    EXPECT_EQ(std::string(bytes, 6), "Haus\r\n");
}

// Each name is one a conversion through the ANSI code page, or byte by
// byte, would turn into another.
INSTANTIATE_TEST_SUITE_P(
    Scripts, FilePathNames,
    ::testing::Values(NameCase{"german", "W\xC3\xB6rter.txt"},
                      NameCase{"russian", "\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xB0.txt"},
                      NameCase{"japanese", "\xE5\x8D\x98\xE8\xAA\x9E.txt"},
                      NameCase{"emoji_outside_the_bmp", "\xF0\x9F\x93\x9A.txt"},
                      NameCase{"plain", "list a.txt"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FilePath, FolderAndNameOfANonAsciiPath)
{
    const FilePath path("W\xC3\xB6rter/\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xB0.txt");
    EXPECT_EQ(path.Folder(), FilePath("W\xC3\xB6rter"));
    EXPECT_EQ(path.FileName(), FilePath("\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xB0.txt"));
    // Joined with the system's separator, the same file.
    EXPECT_EQ((path.Folder() / path.FileName()).Native(), path.Native());
    EXPECT_TRUE(FilePath().IsEmpty());
    EXPECT_FALSE(path.IsAbsolute());
}

struct ShownCase {
    const char* Name;
    const char* Path;
    const char* Windows;
};

class ShownForm : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownForm, TakesTheSystemsSeparator)
{
    EXPECT_EQ(vocora::WithSeparators(GetParam().Path, '\\'), GetParam().Windows);
    // A system whose separator is '/' shows a name as it is.
    EXPECT_EQ(vocora::WithSeparators(GetParam().Path, '/'), GetParam().Path);
#ifdef _WIN32
    EXPECT_EQ(FilePath(GetParam().Path).Shown(), GetParam().Windows);
#else
    EXPECT_EQ(FilePath(GetParam().Path).Shown(), GetParam().Path);
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ShownForm,
    ::testing::Values(ShownCase{"drive_path_from_qt",
                                "C:/\xC3\x9C"
                                "bungen/a.txt",
                                "C:\\\xC3\x9C"
                                "bungen\\a.txt"},
                      ShownCase{"already_native", "C:\\W\xC3\xB6rter\\a.txt",
                                "C:\\W\xC3\xB6rter\\a.txt"},
                      ShownCase{"mixed", "C:\\W\xC3\xB6rter/a.txt", "C:\\W\xC3\xB6rter\\a.txt"},
                      ShownCase{"unc", "//server/share/a.txt", "\\\\server\\share\\a.txt"},
                      ShownCase{"relative", "words/english.txt", "words\\english.txt"},
                      ShownCase{"bare_name", "a.txt", "a.txt"}, ShownCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
