// config.exe's checks on Windows: a value names its file in UTF-8, whatever
// script the name is in and whatever the ANSI code page holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "checks.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using vocora::testing::TempDir;

// "слова.txt" as config.cfg holds it, and as the system names it.
const std::string WordsValue = "\xd1\x81\xd0\xbb\xd0\xbe\xd0\xb2\xd0\xb0.txt";
const wchar_t* const WordsName = L"\u0441\u043b\u043e\u0432\u0430.txt";

TEST(Resolve, TakesAValueAsUtf8)
{
    const fs::path folder = fs::path(L"C:\\") / L"\u042e\u043b\u044f";
    EXPECT_EQ(vocora::config::ResolveValue(folder, WordsValue), folder / WordsName);
}

TEST(WordFileChecker, FindsAFileNamedInAnyScript)
{
    TempDir dir;
    const fs::path folder = dir.Path() / L"\u042e\u043b\u044f";
    fs::create_directories(folder);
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
    EXPECT_EQ(program.Level, vocora::config::Verdict::Note) << program.Text;
    EXPECT_EQ(program.Text, "This is a program: Vocora asks before it runs it at start.");
    EXPECT_EQ(vocora::config::CheckStartupFile(dir.Path(), WordsValue).Level,
              vocora::config::Verdict::Fine);
}

}  // namespace
