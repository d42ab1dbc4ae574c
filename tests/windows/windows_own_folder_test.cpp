// The own folder on Windows: a user's folder may be named in any script,
// whatever the ANSI code page holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "own_folder.h"
#include "temp_dir.h"
#include "word_file_names.h"

namespace {

namespace fs = std::filesystem;
using vocora::testing::Contents;
using vocora::testing::TempDir;

// Writes in binary so that CR LF reaches the disk unchanged. The folder must exist already, as
// opening a stream creates none.
void Put(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(OwnCopy, IsMadeInAFolderNamedInAnyScript)
{
    TempDir dir;
    const fs::path source = dir.Path() / L"demo";
    fs::create_directories(source);
    const std::string config =
        "Vocora settings\r\nWord file A:english.txt\r\nWord file B:german.txt\r\n";
    Put(source / L"config.cfg", config);
    Put(source / L"english.txt", "house\r\n");
    Put(source / L"german.txt", "Haus\r\n");
    // Neither this folder nor its parent exists yet, so making the copy has to create both levels.
    const fs::path own = dir.Path() / L"\u042e\u043b\u044f" / L"Vocora";

    // The plan is worked out first from the values of config.cfg and then carried out; the text of
    // config.cfg is handed over separately.
    const vocora::own::OwnCopy plan =
        vocora::own::PlanOwnCopy(source, vocora::config::LoadValues(config), own);
    const vocora::Result<void> made = vocora::own::MakeOwnCopy(plan, config);

    ASSERT_TRUE(made) << made.Error().English();
    // Both word files keep their names, so config.cfg must arrive byte for byte as it was.
    EXPECT_EQ(Contents(own / L"config.cfg"), config);
    EXPECT_EQ(Contents(own / L"german.txt"), "Haus\r\n");
}

TEST(OwnCopy, FindsTheSameFileThereInAFolderNamedInAnyScript)
{
    // A copy made before is used as it is, not copied again as "german 2.txt".
    TempDir dir;
    const fs::path source = dir.Path() / L"demo";
    const fs::path own = dir.Path() / L"\u042e\u043b\u044f" / L"Vocora";
    fs::create_directories(source);
    fs::create_directories(own);
    const std::string config =
        "Vocora settings\r\n"
        "Word file A:english.txt\r\n"
        "Word file B:\u0441\u043b\u043e\u0432\u0430.txt\r\n";
    Put(source / L"english.txt", "house\r\n");
    Put(source / L"\u0441\u043b\u043e\u0432\u0430.txt", "Haus\r\n");
    // Same name and same bytes as the source file, while english.txt is left out of the own
    // folder: the plan must tell the two cases apart.
    Put(own / L"\u0441\u043b\u043e\u0432\u0430.txt", "Haus\r\n");

    const vocora::own::OwnCopy plan =
        vocora::own::PlanOwnCopy(source, vocora::config::LoadValues(config), own);

    // An assertion that stops the test, because the lines below index into the list. The files
    // stand in the order of word file A and B.
    ASSERT_EQ(plan.Files.size(), 2u);
    EXPECT_FALSE(plan.Files[0].AlreadyThere);
    EXPECT_TRUE(plan.Files[1].AlreadyThere);
    // The target keeps the plain name, without a number added. The plan alone shows this, so no
    // copy is made here.
    EXPECT_EQ(plan.Files[1].To, own / L"\u0441\u043b\u043e\u0432\u0430.txt");
}

TEST(NewWordFiles, AreMadeUnderNamesInAnyScript)
{
    TempDir dir;
    const fs::path a = dir.Path() / L"\u0441\u043b\u043e\u0432\u0430.txt";
    const fs::path b = dir.Path() / L"\u5358\u8a9e.txt";
    // Both names are free in the new folder. Only the existence of the files is checked
    // afterwards, not what they contain.
    const vocora::Result<void> made = vocora::files::WriteNewWordFiles(a, b);
    ASSERT_TRUE(made) << made.Error().English();
    EXPECT_TRUE(fs::exists(a));
    EXPECT_TRUE(fs::exists(b));
}

}  // namespace
