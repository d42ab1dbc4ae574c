#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config_save.h"
#include "temp_dir.h"

namespace vocora::config {
namespace {

const std::string OnDisk =
    "Vocora settings\nWord file A:english.txt\nWord file B:german.txt\n"
    "Right sound:right.wav\nWrong sound:wrong.wav\nStartup file:   \nkeep me\n";

struct PlanCase {
    const char* Name;
    // Changes the input from "the file as the form read it, one value edited".
    std::function<void(SaveInput&)> Change;
    // '?' a question, '!' a refusal, each with a part of its text.
    std::vector<std::pair<char, std::string>> Steps;
    // The values saved, when the plan gets as far as the file.
    Settings Saved;
    // The value that keeps the file from being written.
    std::optional<Field> Refused;
};

void PrintTo(const PlanCase& c, std::ostream* out)
{
    *out << c.Name;
}

const Settings Read{"english.txt", "german.txt", "right.wav", "wrong.wav", ""};
const Settings Edited{"french.txt", "german.txt", "right.wav", "wrong.wav", ""};

class PlanSaveTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanSaveTest, AsksAndWritesWhatTheCaseNeeds)
{
    const PlanCase& c = GetParam();
    const FileStamp stamp{true, OnDisk.size(), 100};
    SaveInput input{Edited, Read, stamp, stamp, OnDisk, DigestOf(OnDisk)};
    c.Change(input);

    const SavePlan plan = PlanSave(input);

    ASSERT_EQ(plan.Steps.size(), c.Steps.size());
    for (std::size_t i = 0; i < c.Steps.size(); ++i) {
        EXPECT_EQ(plan.Steps[i].What == SaveStep::Kind::Ask ? '?' : '!', c.Steps[i].first) << i;
        EXPECT_THAT(plan.Steps[i].Text.toStdString(), ::testing::HasSubstr(c.Steps[i].second)) << i;
    }
    if (!c.Steps.empty() && c.Steps.back().first == '!') return;
    EXPECT_EQ(plan.Values, c.Saved);
    EXPECT_EQ(plan.Expected, input.OnDisk);
    EXPECT_EQ(plan.ExpectedDigest,
              input.Bytes ? std::optional(DigestOf(*input.Bytes)) : std::nullopt);
    if (c.Refused) {
        ASSERT_FALSE(plan.File);
        EXPECT_EQ(plan.File.Error().Which, *c.Refused);
        return;
    }
    ASSERT_TRUE(plan.File) << plan.File.Error().Message.English();
    // What is written reads back as the values saved, the file's other lines kept.
    EXPECT_EQ(LoadValues(*plan.File), c.Saved);
    if (input.Bytes) {
        EXPECT_THAT(*plan.File, ::testing::EndsWith("\nkeep me\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlanSaveTest,
    ::testing::Values(
        PlanCase{"unchanged_file_takes_the_edit", [](SaveInput&) {}, {}, Edited, {}},
        PlanCase{"no_file_yet_is_made_without_a_question",
                 [](SaveInput& input) {
                     input.SavedStamp = input.OnDisk = FileStamp{};
                     input.Bytes.reset();
                     input.Saved = {};
                 },
                 {},
                 Edited,
                 {}},
        PlanCase{"unreadable_now_is_refused",
                 [](SaveInput& input) { input.Bytes.reset(); },
                 {{'!', "cannot be read any more"}},
                 {},
                 {}},
        PlanCase{"changed_by_another_program_asks_and_keeps_its_values_where_nothing_was_edited",
                 [](SaveInput& input) {
                     input.OnDisk.ModifiedNanoseconds = 200;
                     *input.Bytes =
                         "Vocora settings\nWord file A:english.txt\nWord file B:spanish.txt\n"
                         "Right sound:right.wav\nWrong sound:\nStartup file:   \nkeep me\n";
                 },
                 {{'?', "changed by another program"}},
                 {"french.txt", "spanish.txt", "right.wav", "", ""},
                 {}},
        // As many bytes, the old time set back: only the bytes tell.
        PlanCase{"changed_in_place_with_the_same_stamp_asks_and_keeps_its_values",
                 [](SaveInput& input) {
                     *input.Bytes =
                         "Vocora settings\nWord file A:english.txt\nWord file B:GERMAN.txt\n"
                         "Right sound:right.wav\nWrong sound:wrong.wav\nStartup file:   \n"
                         "keep me\n";
                     ASSERT_EQ(input.Bytes->size(), OnDisk.size());
                 },
                 {{'?', "changed by another program"}},
                 {"french.txt", "GERMAN.txt", "right.wav", "wrong.wav", ""},
                 {}},
        PlanCase{"removed_by_another_program_asks_to_make_it_again",
                 [](SaveInput& input) {
                     input.OnDisk = FileStamp{};
                     input.Bytes.reset();
                 },
                 {{'?', "removed by another program"}},
                 Edited,
                 {}},
        PlanCase{"a_value_the_reader_cannot_give_back_is_refused",
                 [](SaveInput& input) { input.Values.StartupFile = "start.txt\r"; },
                 {},
                 {"french.txt", "german.txt", "right.wav", "wrong.wav", "start.txt\r"},
                 Field::StartupFile},
        PlanCase{"the_question_comes_before_a_refused_value",
                 [](SaveInput& input) {
                     input.OnDisk.Size = 1;
                     input.Values.RightSound = "one\ntwo.wav";
                 },
                 {{'?', "changed by another program"}},
                 {"french.txt", "german.txt", "one\ntwo.wav", "wrong.wav", ""},
                 Field::RightSound}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return info.param.Name; });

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
    fs::create_directories(dir.Path() / "F2");
    for (const char* file : {"F/a.txt", "F/sub/b.txt", "O/c.txt", "F2/d.txt"})
        dir.Write(file, "x\n");
    fs::create_directory_symlink(dir.Path() / "F", dir.Path() / "L");
    const QString root = QString::fromStdString(dir.Path().string()) + QLatin1Char('/');
    const QString picked = root + QString::fromUtf8(c.Picked);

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
