/*
 * Checks PlanSave, which turns the form's values and the state of the config file into questions,
 * the values to save and the text to write. One parameterized test builds the same starting input
 * for each row of a table, lets the row change it, and compares the plan with what the row
 * expects. It looks at the steps first, then the merged values, then either the refused value or
 * the text, which is read back through LoadValues.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config_save.h"
#include "text.h"

namespace vocora::config {
namespace {

const std::string OnDisk =
    "Vocora settings\nWord file A:english.txt\nWord file B:german.txt\n"
    "Right sound:right.wav\nWrong sound:wrong.wav\nStartup file:   \nkeep me\n";

// The same file in Windows-1252, with a title and a later line it alone can
// hold: "Wörter", "schön".
const std::string Cp1252OnDisk =
    "W\xf6rter\nWord file A:english.txt\nWord file B:german.txt\n"
    "Right sound:right.wav\nWrong sound:wrong.wav\nStartup file:   \nkeep me sch\xf6n\nkeep me\n";

// One row: how the input differs from the usual one, and the plan that must come out of it.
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
// Differs from Read only in word file A, so that one value counts as edited; a value equal to its
// counterpart in Read gives way to what the disk holds by now.
const Settings Edited{"french.txt", "german.txt", "right.wav", "wrong.wav", ""};

class PlanSaveTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanSaveTest, AsksAndWritesWhatTheCaseNeeds)
{
    const PlanCase& c = GetParam();
    const FileStamp stamp{true, OnDisk.size(), 100};
    // The saved and the present state agree in stamp and digest, so the input raises no question
    // until a row changes it. The constant OnDisk is the file's text, while the member
    // input.OnDisk is a stamp.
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
    // The plan carries the stamp and digest of the file as it was just seen, not as it was first
    // read; the rows with a change on disk tell the two apart.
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
    EXPECT_EQ(LoadValues(*plan.File, input.Form), c.Saved);
    if (input.Bytes) {
        EXPECT_THAT(*plan.File, ::testing::EndsWith("\nkeep me\n"));
    }
    // A file in Windows-1252 turns into UTF-8 only after the question.
    if (input.Form == ValueForm::Text && input.Bytes && !IsValidUtf8(*input.Bytes)) {
        // Without the question the F6 bytes must survive, which leaves the result invalid as
        // UTF-8; with it the whole file must have been converted.
        const bool asked = !plan.Steps.empty() &&
                           plan.Steps.back().Text.contains(QLatin1String("as UTF-8 instead?"));
        EXPECT_EQ(IsValidUtf8(*plan.File), asked);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlanSaveTest,
    ::testing::Values(
        PlanCase{"unchanged_file_takes_the_edit", [](SaveInput&) {}, {}, Edited, {}},
        PlanCase{"no_file_yet_is_made_without_a_question",
                 [](SaveInput& input) {
                     // Both stamps say there is no file, so nothing has gone missing between
                     // reading and saving, though the saved digest is still set.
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
                     // The time moves from 100 to 200. Word file B and the wrong sound were not
                     // edited, so spanish.txt and the empty value come from the disk, while the
                     // edited french.txt wins over english.txt.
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
                     // Holds the row to its purpose: with another length it would not show that
                     // equal stamps are not enough. ASSERT_EQ leaves only the lambda, so the test
                     // body still runs on.
                     ASSERT_EQ(input.Bytes->size(), OnDisk.size());
                 },
                 {{'?', "changed by another program"}},
                 {"french.txt", "GERMAN.txt", "right.wav", "wrong.wav", ""},
                 {}},
        PlanCase{"removed_by_another_program_asks_to_make_it_again",
                 [](SaveInput& input) {
                     // Stamp and bytes go together here; with only the bytes gone the file still
                     // exists but cannot be read, which is refused instead of asked about.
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
        // On Windows, where a value is text.
        PlanCase{"a_windows_1252_file_takes_a_value_that_fits_without_a_question",
                 [](SaveInput& input) {
                     input.Form = ValueForm::Text;
                     *input.Bytes = Cp1252OnDisk;
                     // The saved digest has to follow the new bytes, or the file would count as
                     // changed by another program and bring up that question.
                     input.SavedDigest = DigestOf(Cp1252OnDisk);
                     // C3 A7 is ç in UTF-8, which Windows-1252 holds as E7, so the value fits. The
                     // literal is split because the "a" that follows would be read as one more hex
                     // digit.
                     input.Values.WordFileA =
                         "fran\xc3\xa7"
                         "ais.txt";
                 },
                 {},
                 {"fran\xc3\xa7"
                  "ais.txt",
                  "german.txt", "right.wav", "wrong.wav", ""},
                 {}},
        PlanCase{"a_windows_1252_file_asks_before_it_becomes_utf8",
                 [](SaveInput& input) {
                     input.Form = ValueForm::Text;
                     *input.Bytes = Cp1252OnDisk;
                     input.SavedDigest = DigestOf(Cp1252OnDisk);
                     input.Values.WordFileA = "\xd1\x81\xd0\xbb\xd0\xbe\xd0\xb2\xd0\xb0.txt";
                 },
                 {{'?', "written in Windows-1252, which cannot keep \"\xd1\x81\xd0\xbb"}},
                 {"\xd1\x81\xd0\xbb\xd0\xbe\xd0\xb2\xd0\xb0.txt", "german.txt", "right.wav",
                  "wrong.wav", ""},
                 {}},
        PlanCase{"a_refused_value_is_not_asked_about_its_encoding",
                 [](SaveInput& input) {
                     input.Form = ValueForm::Text;
                     *input.Bytes = Cp1252OnDisk;
                     input.SavedDigest = DigestOf(Cp1252OnDisk);
                     // Both unfit for Windows-1252 and impossible to keep on one line; the refusal
                     // wins, so nobody is asked to convert a file that will not be written.
                     input.Values.WordFileA = "\xd1\x81\n.txt";
                 },
                 {},
                 {"\xd1\x81\n.txt", "german.txt", "right.wav", "wrong.wav", ""},
                 Field::WordFileA},
        PlanCase{"the_question_comes_before_a_refused_value",
                 [](SaveInput& input) {
                     // Only the size in the stamp differs while the bytes still match the digest:
                     // that is enough to ask, and the merge changes nothing since the disk holds
                     // the values first read.
                     input.OnDisk.Size = 1;
                     input.Values.RightSound = "one\ntwo.wav";
                 },
                 {{'?', "changed by another program"}},
                 {"french.txt", "german.txt", "one\ntwo.wav", "wrong.wav", ""},
                 Field::RightSound}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace vocora::config
