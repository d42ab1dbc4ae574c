// config.exe's checks on Windows: a value names its file in UTF-8, whatever
// script the name is in and whatever the ANSI code page holds. And how it
// writes config.cfg there: a new file with CR LF, a file in Windows-1252 kept
// in it while the values fit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "checks.h"
#include "config_file.h"
#include "file_path.h"
#include "settings.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using vocora::testing::TempDir;

// "слова.txt" as config.cfg holds it, and as the system names it.
const std::string WordsValue = "\xd1\x81\xd0\xbb\xd0\xbe\xd0\xb2\xd0\xb0.txt";
// Held as wide characters because that is what std::filesystem::path stores on Windows, so the
// expected name goes into a path without any conversion of its own.
const wchar_t* const WordsName = L"\u0441\u043b\u043e\u0432\u0430.txt";

TEST(Resolve, TakesAValueAsUtf8)
{
    // Neither the folder nor the file is created, so the check rests on how the value is decoded
    // and joined, not on what the disk holds.
    const fs::path folder = fs::path(L"C:\\") / L"\u042e\u043b\u044f";
    EXPECT_EQ(vocora::config::ResolveValue(folder, WordsValue), folder / WordsName);
}

TEST(WordFileChecker, FindsAFileNamedInAnyScript)
{
    TempDir dir;
    const fs::path folder = dir.Path() / L"\u042e\u043b\u044f";
    fs::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // Check reads them. Two lines, each ended by CR LF, must count as 2 rows: the last line end
    // starts no third one.
    std::ofstream(folder / WordsName, std::ios::binary) << "house\r\ntree\r\n";

    const vocora::config::WordFileCheck check =
        vocora::config::WordFileChecker().Check(folder, WordsValue);

    EXPECT_EQ(check.Result.Level, vocora::config::Verdict::Fine) << check.Result.Text;
    EXPECT_EQ(check.Rows, 2);
}

TEST(CheckStartupFile, SaysWhenTheFileIsAProgram)
{
    TempDir dir;
    std::ofstream(dir.Path() / L"EVIL.BAT", std::ios::binary) << "echo\r\n";
    std::ofstream(dir.Path() / WordsName, std::ios::binary) << "house\r\n";
    const vocora::config::Check program = vocora::config::CheckStartupFile(dir.Path(), "EVIL.BAT");
    // The verdict is Note here and Fine for the text file below, so the type of the file makes the
    // difference and not the mere presence of one.
    EXPECT_EQ(program.Level, vocora::config::Verdict::Note) << program.Text;
    EXPECT_EQ(program.Text, "This is a program: Vocora asks before it runs it at start.");
    EXPECT_EQ(vocora::config::CheckStartupFile(dir.Path(), WordsValue).Level,
              vocora::config::Verdict::Fine);
}

// Written by an older program: "für" and "Wörter" in Windows-1252.
const std::string OldConfig =
    "Vokabeln f\xfcr\r\nWord file A:W\xf6rter.txt\r\nWord file B:b.txt\r\n"
    "Right sound:\r\nWrong sound:\r\nStartup file:   \r\n";

// Sends composed bytes through the settings reader, so a test can compare what would be loaded
// with what was meant. Binary mode keeps the CR LF pairs as they were composed.
vocora::Settings ReadBack(const std::string& bytes)
{
    TempDir dir;
    std::ofstream(dir.Path() / "config.cfg", std::ios::binary) << bytes;
    vocora::Settings read;
    EXPECT_TRUE(vocora::ReadSettingsFile(vocora::FilePath(dir.Path() / "config.cfg"), read,
                                         vocora::config::FieldCount));
    return read;
}

TEST(ComposeConfig, ANewFileGetsCrLf)
{
    // std::nullopt stands for having no earlier config.cfg. The three empty values still get their
    // labelled lines in the result.
    const vocora::config::Composed composed =
        vocora::config::ComposeConfig(std::nullopt, {"a.txt", "b.txt", "", "", ""});
    ASSERT_TRUE(composed);
    EXPECT_EQ(*composed,
              "Vocora settings\r\nWord file A:a.txt\r\nWord file B:b.txt\r\n"
              "Right sound:\r\nWrong sound:\r\nStartup file:   \r\n");
}

TEST(ComposeConfig, AWindows1252FileStaysSoWhenTheValueFits)
{
    vocora::Settings values = vocora::config::LoadValues(OldConfig);
    // Values are UTF-8 in memory whatever the file is in: the single byte F6 of the old file
    // arrives as C3 B6.
    EXPECT_EQ(values.WordFileA, "W\xc3\xb6rter.txt");
    // The literal is split because a hex escape takes in every hex digit that follows, and the "a"
    // of "ais" would be read as part of it.
    values.WordFileB =
        "Fran\xc3\xa7"
        "ais.txt";
    // The cedilla letter is C3 A7 in UTF-8 and has the one byte E7 in Windows-1252, so no field is
    // reported and the composed file holds E7.
    EXPECT_EQ(vocora::config::FirstValueOutsideEncoding(OldConfig, values), std::nullopt);
    const vocora::config::Composed composed = vocora::config::ComposeConfig(OldConfig, values);
    ASSERT_TRUE(composed);
    EXPECT_EQ(*composed,
              "Vokabeln f\xfcr\r\nWord file A:W\xf6rter.txt\r\nWord file B:Fran\xe7"
              "ais.txt\r\nRight sound:\r\nWrong sound:\r\nStartup file:   \r\n");
    EXPECT_EQ(ReadBack(*composed), values);
}

TEST(ComposeConfig, AValueOutsideWindows1252MakesTheFileUtf8)
{
    vocora::Settings values = vocora::config::LoadValues(OldConfig);
    // Cyrillic letters have no place in Windows-1252, so this one value is enough to change the
    // encoding of the whole file.
    values.WordFileB = WordsValue;
    EXPECT_EQ(vocora::config::FirstValueOutsideEncoding(OldConfig, values),
              vocora::config::Field::WordFileB);
    const vocora::config::Composed composed = vocora::config::ComposeConfig(OldConfig, values);
    ASSERT_TRUE(composed);
    // "Vokabeln f" is 10 bytes and the umlaut 2 in UTF-8, hence 12. The heading holds no value,
    // yet it must be converted too, or the file would mix two encodings.
    EXPECT_EQ(composed->substr(0, 12), "Vokabeln f\xc3\xbc");
    EXPECT_EQ(ReadBack(*composed), values);
}

}  // namespace
