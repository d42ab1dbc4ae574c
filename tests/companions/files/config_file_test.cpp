/*
 * Table-driven and single GoogleTest cases check that settings values survive being written into a
 * text file and read back, while everything else in that file keeps its bytes. A typical case
 * loads the values from an original, changes some through FieldValue, hands both the original and
 * the full set of values to ComposeConfig, and compares the result with a literal file. The
 * outcome is then parsed again and must equal the values that went in. Further cases cover values
 * that must be refused, files in Windows-1252 as against UTF-8, and the memory used for a file
 * with a very long tail.
 */
#include "config_file.h"

#include <gtest/gtest.h>

#include "allocation_limit.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vocora::config {
namespace {

struct RoundTrip {
    const char* Name;
    // The file as it is on disk; nothing for a folder without one.
    std::optional<std::string> Original;
    // Values the user changes in the form after loading.
    std::vector<std::pair<Field, std::string>> Edits;
    // The whole file byte for byte, written out literally in cases with edits, so a wrong label,
    // line end or tail shows up as well as a wrong value.
    std::string Expected;
};

// Builds the six-line file in which every line ends in `end`, so one text serves for both "\n" and
// "\r\n". The three spaces after "Startup file:" belong to the label, making it 16 bytes where the
// other four have 12; the value is "readme.txt" without leading spaces.
std::string Standard(const std::string& end)
{
    return "Vocora settings" + end + "Word file A:english.txt" + end + "Word file B:german.txt" +
           end + "Right sound:right.wav" + end + "Wrong sound:wrong.wav" + end +
           "Startup file:   readme.txt" + end;
}

// GoogleTest finds this overload through the namespace of the argument, so it must stay beside the
// type. A failure then names the case instead of dumping the contents of the struct.
void PrintTo(const RoundTrip& c, std::ostream* out)
{
    *out << c.Name;
}

class RoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(RoundTripTest, ReaderGivesTheShownValuesAndOtherLinesKeepTheirBytes)
{
    const RoundTrip& c = GetParam();
    // Without a file the form starts from default values, which is also how the case for a new
    // file begins.
    Settings shown = c.Original ? LoadValues(*c.Original) : Settings();
    // The assignment works through the reference that FieldValue returns, so `shown` itself
    // changes and serves below both as input and as the expected result of reading back.
    for (const auto& [field, value] : c.Edits) FieldValue(shown, field) = value;

    // The original goes in again because Settings holds just the values; labels, line ends, the
    // title and later lines can only come from the old text.
    const Composed composed = ComposeConfig(c.Original, shown);
    // Has to be an ASSERT: the next lines dereference the result, which holds no text after a
    // refusal.
    ASSERT_TRUE(composed) << composed.Error().Message.English();
    EXPECT_EQ(*composed, c.Expected);

    // Each field starts with a value that no case uses. If the reader skipped a field, for example
    // an empty one, "stale" would remain and the comparison would fail, whereas an empty start
    // would hide it.
    Settings read{"stale", "stale", "stale", "stale", "stale"};
    ParseSettings(*composed, read, FieldCount);
    EXPECT_EQ(read, shown);
}

// 5005 bytes in all, to show that a long value is neither cut nor wrapped onto a second line.
const std::string LongPath = "/" + std::string(5000, 'p') + ".txt";

INSTANTIATE_TEST_SUITE_P(
    Table, RoundTripTest,
    ::testing::Values(
        RoundTrip{"lf_file_unchanged_is_byte_identical", Standard("\n"), {}, Standard("\n")},
        RoundTrip{"crlf_file_unchanged_is_byte_identical", Standard("\r\n"), {}, Standard("\r\n")},
        RoundTrip{"crlf_edit_changes_only_its_line",
                  Standard("\r\n"),
                  {{Field::WordFileB, "french.txt"}},
                  "Vocora settings\r\nWord file A:english.txt\r\nWord file B:french.txt\r\n"
                  "Right sound:right.wav\r\nWrong sound:wrong.wav\r\n"
                  "Startup file:   readme.txt\r\n"},
        RoundTrip{"lf_edit_of_every_value",
                  Standard("\n"),
                  {{Field::WordFileA, "a"},
                   {Field::WordFileB, "b"},
                   {Field::RightSound, "r"},
                   {Field::WrongSound, "w"},
                   {Field::StartupFile, ""}},
                  "Vocora settings\nWord file A:a\nWord file B:b\nRight sound:r\n"
                  "Wrong sound:w\nStartup file:   \n"},
        RoundTrip{"own_labels_of_the_right_length_are_kept",
                  "x\nABCDEFGHIJKLa\n123456789012b\n............c\n            d\n"
                  "0123456789abcdefe\n",
                  {{Field::WordFileA, "new-a"}, {Field::StartupFile, "new-e"}},
                  "x\nABCDEFGHIJKLnew-a\n123456789012b\n............c\n            d\n"
                  "0123456789abcdefnew-e\n"},
        RoundTrip{"label_line_without_value_keeps_its_label",
                  "t\nWords: A   :\nWord file B:b\n",
                  {{Field::WordFileA, "a.txt"}},
                  "t\nWords: A   :a.txt\nWord file B:b\nRight sound:\nWrong sound:\n"
                  "Startup file:   \n"},
        RoundTrip{"labels_of_the_wrong_length_become_standard_labels",
                  "t\nshort\n\nRight:\r\nWrong sound\nStart:\n",
                  {{Field::WordFileB, "b.txt"}},
                  "t\nWord file A:\nWord file B:b.txt\nRight sound:\r\nWrong sound:\n"
                  "Startup file:   \n"},
        RoundTrip{"lines_after_line_6_are_kept_untouched",
                  Standard("\r\n") + "notes: \xff\xfe\r\r\n\n\rlast line without end",
                  {{Field::RightSound, "yes.wav"}},
                  "Vocora settings\r\nWord file A:english.txt\r\nWord file B:german.txt\r\n"
                  "Right sound:yes.wav\r\nWrong sound:wrong.wav\r\n"
                  "Startup file:   readme.txt\r\nnotes: \xff\xfe\r\r\n\n\rlast line without end"},
        RoundTrip{"leading_and_trailing_spaces_are_part_of_the_value",
                  "t\nWord file A: a.txt  \nWord file B:\tb.txt\n",
                  {{Field::WordFileB, "  c.txt "}},
                  "t\nWord file A: a.txt  \nWord file B:  c.txt \nRight sound:\nWrong sound:\n"
                  "Startup file:   \n"},
        RoundTrip{"non_ascii_bytes_stay_their_bytes",
                  "t\xe9\nWord file A:w\xc3\xb6rter.txt\nWord file B:mots\xe9.txt\n"
                  "Right sound:\xe2\x9c\x93.wav\nWrong sound:\x80\x81\nStartup file:   \xff\n",
                  {{Field::WrongSound, "f\xc3\xa4lsch.wav"}},
                  "t\xe9\nWord file A:w\xc3\xb6rter.txt\nWord file B:mots\xe9.txt\n"
                  "Right sound:\xe2\x9c\x93.wav\nWrong sound:f\xc3\xa4lsch.wav\n"
                  "Startup file:   \xff\n"},
        RoundTrip{"carriage_return_inside_a_value_is_kept",
                  "t\nWord file A:a\rb.txt\n",
                  {},
                  "t\nWord file A:a\rb.txt\nWord file B:\nRight sound:\nWrong sound:\n"
                  "Startup file:   \n"},
        RoundTrip{"extra_line_end_characters_of_a_line_are_kept",
                  "t\r\r\nWord file A:a.txt\r\r\nWord file B:b\n",
                  {{Field::WordFileB, "c"}},
                  "t\r\r\nWord file A:a.txt\r\r\nWord file B:c\nRight sound:\r\n"
                  "Wrong sound:\r\nStartup file:   \r\n"},
        RoundTrip{"mixed_line_ends_each_line_keeps_its_own",
                  "t\nWord file A:a\r\nWord file B:b\nRight sound:r\r\nWrong sound:w\n"
                  "Startup file:   s\r\n",
                  {{Field::RightSound, "rr"}},
                  "t\nWord file A:a\r\nWord file B:b\nRight sound:rr\r\nWrong sound:w\n"
                  "Startup file:   s\r\n"},
        RoundTrip{"missing_lines_are_added_with_the_file_s_crlf",
                  "t\r\nWord file A:a",
                  {{Field::WrongSound, "w.wav"}},
                  "t\r\nWord file A:a\r\nWord file B:\r\nRight sound:\r\n"
                  "Wrong sound:w.wav\r\nStartup file:   \r\n"},
        RoundTrip{"last_line_without_line_end_stays_without",
                  "t\nWord file A:a\nWord file B:b\nRight sound:r\nWrong sound:w\n"
                  "Startup file:   s",
                  {{Field::StartupFile, "notes.txt"}},
                  "t\nWord file A:a\nWord file B:b\nRight sound:r\nWrong sound:w\n"
                  "Startup file:   notes.txt"},
        RoundTrip{"title_without_line_end_gets_one",
                  "Just a title",
                  {{Field::WordFileA, "a"}},
#ifdef _WIN32
                  "Just a title\r\nWord file A:a\r\nWord file B:\r\nRight sound:\r\n"
                  "Wrong sound:\r\nStartup file:   \r\n"
#else
                  "Just a title\nWord file A:a\nWord file B:\nRight sound:\nWrong sound:\n"
                  "Startup file:   \n"
#endif
        },
        RoundTrip{"empty_file_gets_a_title_and_standard_labels",
                  std::string(),
                  {},
#ifdef _WIN32
                  "Vocora settings\r\nWord file A:\r\nWord file B:\r\nRight sound:\r\n"
                  "Wrong sound:\r\nStartup file:   \r\n"
#else
                  "Vocora settings\nWord file A:\nWord file B:\nRight sound:\nWrong sound:\n"
                  "Startup file:   \n"
#endif
        },
        RoundTrip{"new_file_gets_a_title_and_standard_labels",
                  std::nullopt,
                  {{Field::WordFileA, "english.txt"}, {Field::RightSound, "sounds/right.wav"}},
#ifdef _WIN32
                  "Vocora settings\r\nWord file A:english.txt\r\nWord file B:\r\n"
                  "Right sound:sounds/right.wav\r\nWrong sound:\r\nStartup file:   \r\n"
#else
                  "Vocora settings\nWord file A:english.txt\nWord file B:\n"
                  "Right sound:sounds/right.wav\nWrong sound:\nStartup file:   \n"
#endif
        },
        RoundTrip{"long_value_is_one_line",
                  Standard("\n"),
                  {{Field::WordFileA, LongPath}},
                  "Vocora settings\nWord file A:" + LongPath +
                      "\nWord file B:german.txt\nRight sound:right.wav\nWrong sound:wrong.wav\n"
                      "Startup file:   readme.txt\n"}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return info.param.Name; });

struct RefusalCase {
    const char* Name;
    Field Which;
    // A std::string and not a C string, because a case needs a NUL byte within the value.
    std::string Value;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.Name;
}

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Both ways to a refusal are tried with the same value: composing a whole file and checking the
// value alone. They must give the same message, so that a check made early and a failed save tell
// the user the same thing.
TEST_P(RefusalTest, ValueTheReaderCannotGiveBackIsRefused)
{
    const RefusalCase& c = GetParam();
    // All five values are acceptable, so after the next line exactly one is bad and the field
    // named in the error can only be that one.
    Settings values{"a", "b", "r", "w", "s"};
    FieldValue(values, c.Which) = c.Value;
    const Composed composed = ComposeConfig(Standard("\n"), values);
    ASSERT_FALSE(composed);
    EXPECT_EQ(composed.Error().Which, c.Which);
    EXPECT_FALSE(composed.Error().Message.Empty());
    // CheckValue is not told which field the value is for, so only the message can be compared
    // here.
    const Result<void> checked = CheckValue(c.Value);
    ASSERT_FALSE(checked);
    EXPECT_EQ(checked.Error().Message, composed.Error().Message);
}

// A line feed would split the value: "one\ntwo.txt" would leave "two.txt" as the next line. A
// carriage return at the end would be read as part of the line end and lost, though one in the
// middle is kept. The length 6 is needed for the NUL case, since without it the string would stop
// at "r" and be accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusalTest,
    ::testing::Values(RefusalCase{"line_feed_inside", Field::WordFileB, "one\ntwo.txt"},
                      RefusalCase{"line_feed_at_the_end", Field::WordFileA, "a.txt\n"},
                      RefusalCase{"carriage_return_at_the_end", Field::StartupFile, "s.txt\r"},
                      RefusalCase{"nul_byte", Field::RightSound, std::string("r\0.wav", 6)}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.Name; });

// The counterpart to the refusals: an empty value, outer spaces and an inner carriage return must
// pass, so the check cannot become stricter than the reader needs.
TEST(CheckValue, OrdinaryPathsAreWritable)
{
    for (const char* value : {"", " lead.txt", "trail.txt  ", "a\rb.txt", "w\xc3\xb6rter.txt",
                              "C:\\Words\\english.txt"})
        EXPECT_TRUE(CheckValue(value)) << value;
}

// On Windows a value is text, and a file in Windows-1252 keeps it.
struct EncodingCase {
    const char* Name;
    std::string Original;
    // These are UTF-8 whatever the encoding of the file, while Original and Expected hold the raw
    // bytes on disk.
    std::vector<std::pair<Field, std::string>> Edits;
    std::string Expected;
    // The value the file's encoding cannot keep, when there is one.
    std::optional<Field> Outside;
};

void PrintTo(const EncodingCase& c, std::ostream* out)
{
    *out << c.Name;
}

class TextValuesTest : public ::testing::TestWithParam<EncodingCase> {};

// Follows a text value through the choice of encoding: first which value, if any, does not fit,
// then the bytes written, then what reading them gives. A misfit is no error here; composing still
// succeeds and the whole file changes to UTF-8.
TEST_P(TextValuesTest, AWindows1252FileStaysSoWhileTheValuesFit)
{
    const EncodingCase& c = GetParam();
    Settings shown = LoadValues(c.Original, ValueForm::Text);
    for (const auto& [field, value] : c.Edits) FieldValue(shown, field) = value;

    EXPECT_EQ(FirstValueOutsideEncoding(c.Original, shown, ValueForm::Text), c.Outside);
    const Composed composed = ComposeConfig(c.Original, shown, ValueForm::Text);
    ASSERT_TRUE(composed) << composed.Error().Message.English();
    EXPECT_EQ(*composed, c.Expected);
    // Vocora on Windows reads the values back as they were shown.
    EXPECT_EQ(LoadValues(*composed, ValueForm::Text), shown);
    // A misfit must leave a file that is recognised as UTF-8; otherwise the encoding found in the
    // original has to be found again, so an edit that fits never converts a file.
    EXPECT_EQ(ValueEncodingOf(*composed, ValueForm::Text),
              c.Outside ? TextEncoding::Utf8 : ValueEncodingOf(c.Original, ValueForm::Text));
}

// Windows-1252: "für", "wörter", "Wörter A   :" (a label of 12 bytes).
const std::string Cp1252File =
    "Vokabeln f\xfcr\r\nWord file A:w\xf6rter.txt\r\nWord file B:mots.txt\r\n"
    "Right sound:\r\nWrong sound:\r\nStartup file:   \r\nnotes \xfc\r\n";
// The label has exactly 12 bytes only while "ö" is one byte. In UTF-8 it would have 13, and the
// reader would take the colon into the value as ":a.txt", so conversion has to put the standard
// label in its place.
const std::string Cp1252Label =
    "t\nW\xf6rter A   :a.txt\nWord file B:b.txt\nRight sound:\nWrong sound:\nStartup file:   \n";

INSTANTIATE_TEST_SUITE_P(
    Table, TextValuesTest,
    ::testing::Values(
        EncodingCase{
            "a_value_that_fits_is_written_in_windows_1252",
            Cp1252File,
            {{Field::WordFileB,
              "fran\xc3\xa7"
              "ais.txt"}},
            "Vokabeln f\xfcr\r\nWord file A:w\xf6rter.txt\r\nWord file B:fran\xe7"
            "ais.txt\r\nRight sound:\r\nWrong sound:\r\nStartup file:   \r\nnotes \xfc\r\n",
            std::nullopt},
        EncodingCase{"the_euro_sign_fits",
                     Cp1252File,
                     {{Field::RightSound, "\xe2\x82\xac.wav"}},
                     "Vokabeln f\xfcr\r\nWord file A:w\xf6rter.txt\r\nWord file B:mots.txt\r\n"
                     "Right sound:\x80.wav\r\nWrong sound:\r\nStartup file:   \r\nnotes \xfc\r\n",
                     std::nullopt},
        EncodingCase{"a_value_outside_windows_1252_turns_the_whole_file_into_utf8",
                     Cp1252File,
                     {{Field::WordFileB, "\xd1\x81\xd0\xbb\xd0\xbe\xd0\xb2\xd0\xb0.txt"}},
                     "Vokabeln f\xc3\xbcr\r\nWord file A:w\xc3\xb6rter.txt\r\n"
                     "Word file B:\xd1\x81\xd0\xbb\xd0\xbe\xd0\xb2\xd0\xb0.txt\r\n"
                     "Right sound:\r\nWrong sound:\r\nStartup file:   \r\nnotes \xc3\xbc\r\n",
                     Field::WordFileB},
        // "Ã¼" in Windows-1252 is the UTF-8 of "ü": Vocora would read it so.
        EncodingCase{"a_value_whose_bytes_read_as_utf8_does_not_fit",
                     Cp1252File,
                     {{Field::StartupFile, "\xc3\x83\xc2\xbc.txt"}},
                     "Vokabeln f\xc3\xbcr\r\nWord file A:w\xc3\xb6rter.txt\r\nWord file B:mots.txt"
                     "\r\nRight sound:\r\nWrong sound:\r\nStartup file:   \xc3\x83\xc2\xbc.txt\r\n"
                     "notes \xc3\xbc\r\n",
                     Field::StartupFile},
        EncodingCase{"a_label_that_grows_in_utf8_becomes_a_standard_one",
                     Cp1252Label,
                     {{Field::WordFileB, "\xce\xbb.txt"}},
                     "t\nWord file A:a.txt\nWord file B:\xce\xbb.txt\nRight sound:\nWrong sound:\n"
                     "Startup file:   \n",
                     Field::WordFileB},
        EncodingCase{"a_utf8_file_stays_utf8",
                     "t\nWord file A:w\xc3\xb6rter.txt\nWord file B:b.txt\n",
                     {{Field::WordFileB,
                       "fran\xc3\xa7"
                       "ais.txt"}},
                     "t\nWord file A:w\xc3\xb6rter.txt\nWord file B:fran\xc3\xa7"
                     "ais.txt\n"
                     "Right sound:\nWrong sound:\nStartup file:   \n",
                     std::nullopt}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) { return info.param.Name; });

TEST(ComposeConfig, AsBytesAWindows1252FileTakesTheValueAsItIs)
{
    // On POSIX a name is its bytes: nothing is re-encoded.
    Settings values = LoadValues(Cp1252File, ValueForm::Bytes);
    // The literal is split because a hex escape takes in every hex digit that follows: in one
    // piece, the "a" of "ais" would become part of "\xa7". The table above splits its literals for
    // the same reason.
    values.WordFileB =
        "fran\xc3\xa7"
        "ais.txt";
    EXPECT_EQ(FirstValueOutsideEncoding(Cp1252File, values, ValueForm::Bytes), std::nullopt);
    const Composed composed = ComposeConfig(Cp1252File, values, ValueForm::Bytes);
    ASSERT_TRUE(composed);
    // The result holds "\xfc" in the title and "\xc3\xa7" in a value side by side, which is the
    // expected outcome when values are plain bytes.
    EXPECT_EQ(*composed,
              "Vokabeln f\xfcr\r\nWord file A:w\xf6rter.txt\r\nWord file B:fran\xc3\xa7"
              "ais.txt\r\nRight sound:\r\nWrong sound:\r\nStartup file:   \r\nnotes \xfc\r\n");
}

TEST(ComposeConfig, LongTailIsKeptWithoutTakingItApart)
{
    // Six lines, then four million empty ones: the tail is copied once, in
    // one piece, and nothing larger than the new file is ever allocated.
    const std::string original = Standard("\n") + std::string(4u << 20, '\n');
    Settings values = LoadValues(original);
    // "french.txt" is as long as the "german.txt" it replaces, so the new file must have the size
    // of the original and its tail must start at the same offset. The checks below rely on that.
    values.WordFileB = "french.txt";
    // Declared outside the block so that the result outlives the limit, and optional so that it
    // can start without a value.
    std::optional<Composed> composed;
    {
        // Room for the file of 4194438 bytes plus 64 KiB. A list with an 8-byte entry for each
        // empty line would need 32 MiB and break the limit. The block ends before the checks,
        // because they build large strings of their own.
        const words::AllocationLimit limit(original.size() + (64u << 10));
        composed = ComposeConfig(original, values);
    }
    // The first star opens the optional and leaves the Composed to be tested; reaching the text
    // takes a second one, as in the lines below.
    ASSERT_TRUE(*composed);
    EXPECT_EQ((*composed)->size(), original.size());
    EXPECT_EQ(LoadValues(**composed), values);
    EXPECT_EQ((*composed)->substr(Standard("\n").size()), std::string(4u << 20, '\n'));
}

}  // namespace
}  // namespace vocora::config
