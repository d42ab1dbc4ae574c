// How the companions find Vocora in an install: the companion folder lies
// in lib/, Vocora in bin/ beside it.
#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <fstream>

#include "shell.h"
#include "temp_dir.h"

namespace vocora {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

QString Q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void MakeProgram(const fs::path& path)
{
    WriteFile(path, "#!/bin/sh\n");
    fs::permissions(path, fs::perms::owner_all);
}

QString FindVocora(const fs::path& companions)
{
    return FindProgram(VocoraProgramName(), ProgramFolders(Q(companions), {}, {}));
}

TEST(FindVocora, BesideThisProgramFirstThenTheInstallsBin)
{
    TempDir dir;
    const fs::path companions = dir.Path() / "usr" / "lib" / "vocora";
    fs::create_directories(companions);
    EXPECT_EQ(FindVocora(companions), QString());

    // A file that cannot run is no program.
    WriteFile(dir.Path() / "usr" / "bin" / "vocora", "text");
    EXPECT_EQ(FindVocora(companions), QString());

    MakeProgram(dir.Path() / "usr" / "bin" / "vocora");
    EXPECT_EQ(FindVocora(companions), Q(dir.Path() / "usr" / "bin" / "vocora"));

    MakeProgram(companions / "vocora");
    EXPECT_EQ(FindVocora(companions), Q(companions / "vocora"));
}

}  // namespace
}  // namespace vocora
