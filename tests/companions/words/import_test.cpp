#include "import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>

#include <string>
#include <vector>

#include "pair_print.h"
namespace vocora::words {

namespace {

using ::testing::ElementsAreArray;

QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(VOCORA_WORDS_FIXTURES "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

struct FixtureCase {
    const char* Name;
    const char* File;
    ImportKind Kind;
    int First, Second;
    std::vector<WordPair> Pairs;
    int Skipped;
};

class ImportFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(ImportFixtureTest, IsGuessedAsItsKind)
{
    const QByteArray bytes = Fixture(GetParam().File);
    EXPECT_EQ(GuessImportKind(QLatin1String(GetParam().File),
                              std::string_view(bytes.constData(), bytes.size())),
              GetParam().Kind);
}

TEST_P(ImportFixtureTest, GivesItsPairs)
{
    const ImportResult result =
        ParseImport(GetParam().Kind, Fixture(GetParam().File), GetParam().First, GetParam().Second);
    EXPECT_TRUE(result.Error.isEmpty()) << result.Error.toStdString();
    EXPECT_THAT(result.Pairs, ElementsAreArray(GetParam().Pairs));
    EXPECT_EQ(result.Skipped, GetParam().Skipped);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ImportFixtureTest,
    ::testing::Values(FixtureCase{"spreadsheet_export_with_quotes_and_semicolons",
                                  "spreadsheet.csv",
                                  ImportKind::Delimited,
                                  0,
                                  1,
                                  {{"German", "English"},
                                   {"Haus", "house"},
                                   {"Apfel; rot", "red apple"},
                                   {"sagen \"Hallo\"", "to say \"hello\""},
                                   {"zwei Zeilen", "two lines"},
                                   {"Baum", "tree"}},
                                  1},
                      FixtureCase{"tab_file_with_header_lines",
                                  "header.txt",
                                  ImportKind::Delimited,
                                  0,
                                  1,
                                  {{"chat", "cat"}, {"chien", "dog"}, {"oiseau", "bird"}},
                                  1},
                      FixtureCase{"flash_card_export",
                                  "flashcards.txt",
                                  ImportKind::FlashCards,
                                  0,
                                  1,
                                  {{"front one", "back one"}, {"front two", "back two"}},
                                  1},
                      FixtureCase{"kvtml_first_two_languages",
                                  "three.kvtml",
                                  ImportKind::Kvtml,
                                  0,
                                  1,
                                  {{"cat", "Katze"},
                                   {"salt & pepper", "Salz und Pfeffer"},
                                   {"<b>bold</b>", "fett"}},
                                  1},
                      FixtureCase{"kvtml_second_and_third_languages",
                                  "three.kvtml",
                                  ImportKind::Kvtml,
                                  1,
                                  2,
                                  {{"Katze", "chat"}, {"fett", "gras"}, {"Vogel", "oiseau"}},
                                  1},
                      FixtureCase{"kvtml_third_and_first_languages",
                                  "three.kvtml",
                                  ImportKind::Kvtml,
                                  2,
                                  0,
                                  {{"chat", "cat"}, {"gras", "<b>bold</b>"}},
                                  2}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(KvtmlTest, NamesTheLanguagesInFileOrder)
{
    const ImportResult result = ParseKvtml(Fixture("three.kvtml"));
    EXPECT_EQ(result.Languages, QStringList({QStringLiteral("English"), QStringLiteral("Deutsch"),
                                             QStringLiteral("Fran\u00E7ais")}));
}

TEST(KvtmlTest, ReadsTheOlderForm)
{
    const ImportResult result = ParseKvtml(
        "<?xml version=\"1.0\"?><kvtml><e><o l=\"en\">house</o><t l=\"de\">Haus</t></e>"
        "<e><o>tree</o><t>Baum</t></e></kvtml>");
    EXPECT_THAT(result.Pairs,
                ElementsAreArray({WordPair{"house", "Haus"}, WordPair{"tree", "Baum"}}));
    EXPECT_EQ(result.Languages, QStringList({QStringLiteral("en"), QStringLiteral("de")}));
}

TEST(KvtmlTest, BrokenXmlGivesAnErrorAndNoPairs)
{
    const ImportResult result = ParseKvtml(
        "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/><identifier id=\"1\"/>"
        "</identifiers><entries><entry id=\"0\"><translation id=\"0\"><text>a</text>"
        "</translation><translation id=\"1\"><text>b</text></translation></entry><entry>");
    EXPECT_FALSE(result.Error.isEmpty());
    EXPECT_TRUE(result.Pairs.empty());
}

TEST(KvtmlTest, EntitiesAreNotFetchedOrExpandedBeyondText)
{
    const ImportResult result = ParseKvtml(
        "<?xml version=\"1.0\"?><!DOCTYPE kvtml [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
        "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/><identifier id=\"1\"/>"
        "</identifiers><entries><entry><translation id=\"0\"><text>&x;</text></translation>"
        "<translation id=\"1\"><text>b</text></translation></entry></entries></kvtml>");
    for (const WordPair& pair : result.Pairs) EXPECT_EQ(pair.A.find("root"), std::string::npos);
}

struct DelimitedCase {
    const char* Name;
    std::string Bytes;
    char Separator;
    std::vector<WordPair> Pairs;
};

class DelimitedTest : public ::testing::TestWithParam<DelimitedCase> {};

TEST_P(DelimitedTest, FindsTheSeparatorAndThePairs)
{
    const ImportResult result = ParseDelimited(GetParam().Bytes);
    EXPECT_EQ(result.Separator, GetParam().Separator);
    EXPECT_THAT(result.Pairs, ElementsAreArray(GetParam().Pairs));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DelimitedTest,
    ::testing::Values(
        DelimitedCase{
            "comma_with_quoted_comma", "a,b\n\"c, d\",e\n", ',', {{"a", "b"}, {"c, d", "e"}}},
        DelimitedCase{"tab_wins_over_commas_in_words",
                      "one, two\tthree\nfour\tfive, six\n",
                      '\t',
                      {{"one, two", "three"}, {"four", "five, six"}}},
        DelimitedCase{
            "semicolon_header_line", "#separator:semicolon\n#html:false\nx;y\n", ';', {{"x", "y"}}},
        DelimitedCase{"header_names_a_character", "#separator:|\nx|y\n", '|', {{"x", "y"}}},
        DelimitedCase{
            "windows1252_is_decoded", "caf\xE9;Kaffee\r\n", ';', {{"caf\xC3\xA9", "Kaffee"}}},
        DelimitedCase{"utf16_is_decoded",
                      std::string("\xFF\xFE"
                                  "a\0;\0b\0\n\0",
                                  10),
                      ';',
                      {{"a", "b"}}},
        DelimitedCase{"quoted_spaces_are_kept", "\" a \",b\n", ',', {{" a ", "b"}}},
        DelimitedCase{"last_line_without_newline", "a;b\nc;d", ';', {{"a", "b"}, {"c", "d"}}},
        DelimitedCase{"unclosed_quote_runs_to_the_end", "a;\"b\nc", ';', {{"a", "b c"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ExportTest, TabSeparatedReadsBackAsThePairs)
{
    const std::vector<WordPair> pairs = {{"#deck:words", "first"},
                                         {"\"quoted\"", "say \"hi\""},
                                         {"with\ttab", "x"},
                                         {"caf\xC3\xA9", ""},
                                         {"a, b; c", "d"}};
    const ImportResult back = ParseDelimited(ExportTabSeparated(pairs));
    EXPECT_EQ(back.Separator, '\t');
    const std::vector<WordPair> expected = {{"#deck:words", "first"},
                                            {"\"quoted\"", "say \"hi\""},
                                            {"with tab", "x"},
                                            {"caf\xC3\xA9", ""},
                                            {"a, b; c", "d"}};
    EXPECT_THAT(back.Pairs, ElementsAreArray(expected));
}

TEST(ExportTest, MissingWordsAreEmptyFields)
{
    const std::vector<WordPair> pairs = {{"a", "", true, false}, {"", "b", false, true}};
    EXPECT_EQ(ExportTabSeparated(pairs), "a\t\n\tb\n");
}

}  // namespace
}  // namespace vocora::words
