/*
 * Checks how a path is turned into the value stored in a config: relative to the config's folder
 * when the file lies inside it, absolute otherwise. ConfigValueFor gets std::filesystem paths and
 * ValueForPickedFile gets Qt strings; each has its own table of rows, run against a scratch folder
 * built afresh for every row.
 */
#include "config_values.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "temp_dir.h"

namespace vocora::config {
namespace {

namespace fs = std::filesystem;

struct ValueCase {
    const char* Name;
    const char* File;  // relative to the scratch folder; '/'-led: absolute as it is
    const char* Expected;
};

void PrintTo(const ValueCase& row, std::ostream* out)
{
    *out << row.Name;
}

class ConfigValueForTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ConfigValueForTest, IsRelativeOnlyInsideTheFolder)
{
    testing::TempDir dir;
    // Only the folders are made, not a.txt, so the answer cannot depend on the file being there.
    fs::create_directories(dir.Path() / "folder" / "sub");
    const std::string file = GetParam().File;
    // front() needs a non-empty string, so a row must name a file.
    const fs::path path = file.front() == '/' ? fs::path(file) : dir.Path() / file;
    EXPECT_EQ(ConfigValueFor(dir.Path() / "folder", path), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ConfigValueForTest,
    ::testing::Values(ValueCase{"inside", "folder/a.txt", "a.txt"},
                      ValueCase{"in_a_subfolder", "folder/sub/a.txt", "sub/a.txt"},
                      ValueCase{"through_dot_dot_back_inside", "folder/sub/../a.txt", "a.txt"},
                      ValueCase{"outside", "/elsewhere/a.txt", "/elsewhere/a.txt"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct PickedCase {
    const char* Name;
    // Below a scratch folder; the edited folder is F.
    const char* Picked;
    // Empty where the picked file must stay absolute.
    const char* Relative;
};

void PrintTo(const PickedCase& c, std::ostream* out)
{
    *out << c.Name;
}

class ValueForPickedFileTest : public ::testing::TestWithParam<PickedCase> {};

TEST_P(ValueForPickedFileTest, IsRelativeOnlyInsideTheFolder)
{
    namespace fs = std::filesystem;
    const PickedCase& c = GetParam();
    testing::TempDir dir;
    fs::create_directories(dir.Path() / "F" / "sub");
    fs::create_directories(dir.Path() / "O");
    // F2 begins with the same letter as F, so a plain prefix comparison would take it for the
    // inside of F.
    fs::create_directories(dir.Path() / "F2");
    for (const char* file : {"F/a.txt", "F/sub/b.txt", "O/c.txt", "F2/d.txt"})
        dir.Write(file, "x\n");
    // L/a.txt is not below F by its spelling, yet names the same file as F/a.txt, so the link has
    // to be resolved to get a.txt.
    fs::create_directory_symlink(dir.Path() / "F", dir.Path() / "L");
    const QString root = QString::fromStdString(dir.Path().string()) + QLatin1Char('/');
    const QString picked = root + QString::fromUtf8(c.Picked);

    // An empty Relative stands for the picked path, which must come back unchanged.
    EXPECT_EQ(ValueForPickedFile(root + QStringLiteral("F"), picked).toStdString(),
              *c.Relative ? std::string(c.Relative) : picked.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ValueForPickedFileTest,
    ::testing::Values(PickedCase{"file_in_the_folder", "F/a.txt", "a.txt"},
                      PickedCase{"file_in_a_subfolder", "F/sub/b.txt", "sub/b.txt"},
                      PickedCase{"file_outside_stays_absolute", "O/c.txt", ""},
                      PickedCase{"sibling_with_the_same_prefix_is_outside", "F2/d.txt", ""},
                      PickedCase{"folder_reached_through_a_link", "L/a.txt", "a.txt"}),
    [](const ::testing::TestParamInfo<PickedCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace vocora::config
