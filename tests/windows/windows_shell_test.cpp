// Which start-up files Vocora asks about on Windows, with real files under
// Wine: the name's type decides, in any case and with the trailing dots and
// spaces the system drops, and a name the system cannot find is not handed
// to a shell that would try PATHEXT's types on it.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <cstdlib>

#include "file_path.h"
#include "shell_file_kind.h"
#include "temp_dir.h"

namespace {

using vocora::FileToOpen;
using vocora::KindOfFileToOpen;
using vocora::testing::TempDir;

struct KindCase {
    const char* Name;
    const char* Made;   // the file made in the scratch folder, UTF-8
    const char* Asked;  // the start-up file as config.cfg names it
    FileToOpen Kind;
    // Windows drops a trailing space, so the file is found and asked about;
    // Wine keeps it, so nothing is found and nothing opens. Either is safe:
    // only Document would run it unasked.
    bool OrMissing = false;
};

class KindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindTest, OfAFileInTheFolder)
{
    TempDir dir;
    vocora::testing::Put(dir.Path() / vocora::FilePath(GetParam().Made).Native(), "x");
    const QString folder = QString::fromStdWString(dir.Path().wstring());
    const QString asked = QString::fromUtf8(GetParam().Asked);
    // As the main window asks it, relative to the folder Vocora runs in,
    // and as an absolute path with backslashes.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder));
    const FileToOpen relative = KindOfFileToOpen(asked);
    QDir::setCurrent(previous);
    const FileToOpen absolute =
        KindOfFileToOpen(QDir::toNativeSeparators(folder) + QLatin1Char('\\') + asked);
    for (const FileToOpen kind : {relative, absolute}) {
        if (GetParam().OrMissing && kind == FileToOpen::Missing) continue;
        EXPECT_EQ(kind, GetParam().Kind);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, KindTest,
    ::testing::Values(
        KindCase{"document", "notes.txt", "notes.txt", FileToOpen::Document},
        KindCase{"document_in_any_script", "\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xB0.pdf",
                 "\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xB0.pdf", FileToOpen::Document},
        KindCase{"document_asked_in_capitals", "notes.txt", "NOTES.TXT", FileToOpen::Document},
        KindCase{"batch_file", "evil.bat", "evil.bat", FileToOpen::Program},
        KindCase{"batch_file_in_capitals", "EVIL.BAT", "EVIL.BAT", FileToOpen::Program},
        KindCase{"batch_file_asked_in_capitals", "evil.bat", "EVIL.BAT", FileToOpen::Program},
        KindCase{"trailing_dot", "evil.bat", "evil.bat.", FileToOpen::Program},
        KindCase{"trailing_space", "evil.bat", "evil.bat ", FileToOpen::Program, true},
        KindCase{"shortcut", "Vocora.lnk", "Vocora.lnk", FileToOpen::Program},
        KindCase{"installer", "setup.msi", "setup.msi", FileToOpen::Program},
        KindCase{"powershell", "run.ps1", "run.ps1", FileToOpen::Program},
        KindCase{"html_application", "run.hta", "run.hta", FileToOpen::Program},
        KindCase{"screen_saver", "run.scr", "run.scr", FileToOpen::Program},
        KindCase{"name_without_its_type", "evil.bat", "evil", FileToOpen::Missing},
        KindCase{"missing", "notes.txt", "gone.pdf", FileToOpen::Missing}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Kind, TakesTheTypesOfPathext)
{
    TempDir dir;
    vocora::testing::Put(dir.Path() / "tool.xyz", "x");
    const QString file = QString::fromStdWString((dir.Path() / "tool.xyz").wstring());
    const char* const before = std::getenv("PATHEXT");
    const std::string kept = before ? before : "";
    ASSERT_EQ(_putenv_s("PATHEXT", ".COM;.EXE;.XYZ"), 0);
    const FileToOpen named = KindOfFileToOpen(file);
    ASSERT_EQ(_putenv_s("PATHEXT", ".COM;.EXE"), 0);
    const FileToOpen unnamed = KindOfFileToOpen(file);
    _putenv_s("PATHEXT", kept.c_str());
    EXPECT_EQ(named, FileToOpen::Program);
    EXPECT_EQ(unnamed, FileToOpen::Document);
}

}  // namespace
