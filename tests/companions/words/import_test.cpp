/*
 * Tests the reading of word pairs from delimited text, flash card exports and kvtml, and the
 * export of pairs as tab-separated text. ParseImport is the common entry that takes a kind, while
 * ParseKvtml and ParseDelimited are also called directly for what is particular to them. Besides
 * correct files, the tests cover input that must be refused, a reading stopped through a flag and
 * a lack of memory. Those outcomes come back as a Problem whose kind tells them apart. Kvtml input
 * built to overload the reader is parsed in a child process, so that a hang or crash there cannot
 * take the test program with it.
 */
#include "import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "allocation_limit.h"
#include "pair_print.h"
namespace vocora::words {

namespace {

using ::testing::ElementsAreArray;

QByteArray Fixture(const char* name)
{
    // The macro must be a string literal, since it is joined to "/" at compile time.
    QFile file(QStringLiteral(VOCORA_WORDS_FIXTURES "/") + QLatin1String(name));
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns one. If the file cannot be opened, the failure is noted and the caller
    // gets empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

struct FixtureCase {
    const char* Name;
    const char* File;
    ImportKind Kind;
    // Which two languages make up a pair, counted from 0 in file order. The rows that are not
    // kvtml keep to 0 and 1.
    int First, Second;
    // In file order; ElementsAreArray compares position by position.
    std::vector<WordPair> Pairs;
    int Skipped;
};

class ImportFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(ImportFixtureTest, IsGuessedAsItsKind)
{
    // Kept in a local because the string_view below points into it; a view of a temporary would
    // dangle.
    const QByteArray bytes = Fixture(GetParam().File);
    EXPECT_EQ(GuessImportKind(QLatin1String(GetParam().File),
                              std::string_view(bytes.constData(), bytes.size())),
              GetParam().Kind);
}

TEST_P(ImportFixtureTest, GivesItsPairs)
{
    const auto result =
        ParseImport(GetParam().Kind, Fixture(GetParam().File), GetParam().First, GetParam().Second);
    ASSERT_TRUE(result) << result.Error().English();
    EXPECT_THAT(result->Pairs, ElementsAreArray(GetParam().Pairs));
    EXPECT_EQ(result->Skipped, GetParam().Skipped);
}

// The three rows for three.kvtml show how the choice of languages decides what is skipped. Pairs
// and skipped entries add up to 4 each time: 3 + 1, 3 + 1 and 2 + 2. "salt & pepper" has no French
// word and "Vogel" no English one, so each drops out when that language is asked for, and French
// with English loses both. Swapping First and Second also swaps the sides of the pair.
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
    const auto result = ParseKvtml(Fixture("three.kvtml"));
    ASSERT_TRUE(result) << result.Error().English();
    // The positions in this list are the numbers that First and Second stand for in the fixture
    // table: English is 0, Deutsch 1 and the third one 2.
    EXPECT_EQ(result->Languages, QStringList({QStringLiteral("English"), QStringLiteral("Deutsch"),
                                              QStringLiteral("Fran\u00E7ais")}));
}

TEST(KvtmlTest, ReadsTheOlderForm)
{
    // Here the language stands on the words themselves, as the attribute l, instead of in a list
    // of identifiers. The second entry leaves it out and must still be read; the names come from
    // the first.
    const auto result = ParseKvtml(
        "<?xml version=\"1.0\"?><kvtml><e><o l=\"en\">house</o><t l=\"de\">Haus</t></e>"
        "<e><o>tree</o><t>Baum</t></e></kvtml>");
    ASSERT_TRUE(result) << result.Error().English();
    EXPECT_THAT(result->Pairs,
                ElementsAreArray({WordPair{"house", "Haus"}, WordPair{"tree", "Baum"}}));
    EXPECT_EQ(result->Languages, QStringList({QStringLiteral("en"), QStringLiteral("de")}));
}

TEST(KvtmlTest, BrokenXmlGivesAnErrorAndNoPairs)
{
    // The first entry is complete and the text ends inside the second. Returning a and b would
    // hide that the rest was lost, so the whole reading has to fail.
    const auto result = ParseKvtml(
        "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/><identifier id=\"1\"/>"
        "</identifiers><entries><entry id=\"0\"><translation id=\"0\"><text>a</text>"
        "</translation><translation id=\"1\"><text>b</text></translation></entry><entry>");
    ASSERT_FALSE(result);
    EXPECT_FALSE(result.Error().Message.Empty());
    // Failed is for a file that cannot be read, as against Stopped and NoMemory, which say nothing
    // about the file's form.
    EXPECT_EQ(result.Error().What, Problem::Kind::Failed);
}

TEST(KvtmlTest, EntitiesAreNotFetchedOrExpandedBeyondText)
{
    const auto result = ParseKvtml(
        "<?xml version=\"1.0\"?><!DOCTYPE kvtml [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
        "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/><identifier id=\"1\"/>"
        "</identifiers><entries><entry><translation id=\"0\"><text>&x;</text></translation>"
        "<translation id=\"1\"><text>b</text></translation></entry></entries></kvtml>");
    // Two outcomes are fine: refusing the file, or reading it without the contents the entity
    // points to. Those would show as "root", the account found in /etc/passwd on Unix systems.
    if (!result) return;
    for (const WordPair& pair : result->Pairs) EXPECT_EQ(pair.A.find("root"), std::string::npos);
}

QByteArray Repeated(const char* piece, int times)
{
    return QByteArray(piece).repeated(times);
}

// Kvtml files made to hang or exhaust the reader. Each must be refused with
// an error, no pairs, and within the limits set below.
struct HostileCase {
    const char* Name;
    // A function and not the bytes, so that the large inputs are built when their test runs and
    // not for the whole table while the tests are being registered.
    std::function<QByteArray()> Make;
};

void PrintTo(const HostileCase& c, std::ostream* out)
{
    *out << c.Name;
}

class HostileKvtmlTest : public ::testing::TestWithParam<HostileCase> {};

// The parse runs in a child process with a time limit (an alarm that kills
// it) and, outside sanitizer builds, an address-space limit; a hang or a
// runaway allocation is a failure, not a long run.
TEST_P(HostileKvtmlTest, IsRefusedWithinTimeAndMemoryLimits)
{
    // Built before the fork, so the child's alarm measures the parse and not the making of the
    // input.
    const QByteArray bytes = GetParam().Make();
    const pid_t child = ::fork();
    // fork() returns a negative number if no child could be made, and waiting for that would make
    // no sense.
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(20);
#if !defined(__SANITIZE_ADDRESS__)
        // 1024 << 20 is 1 GiB, for both the soft and the hard limit. AddressSanitizer reserves far
        // more address space than that for itself, so its builds would fail under such a limit
        // whatever the parser did.
        const rlimit memory{1024L << 20, 1024L << 20};
        ::setrlimit(RLIMIT_AS, &memory);
#endif
        const auto result = ParseKvtml(bytes);
        // _Exit ends the child without destructors or exit handlers, and keeps it from returning
        // into the test runner and running the remaining tests a second time. Status 0 means
        // refused with a message; 3 stands for both a successful parse and an error without words.
        std::_Exit(!result && !result.Error().Message.Empty() ? 0 : 3);
    }
    int status = 0;
    // Waiting for this very child also collects its exit status, so no zombie process is left
    // behind.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Must come before the exit status is looked at, which has a meaning only after a normal exit.
    // An uncaught exception in the child, such as a failed allocation, ends in abort() and shows
    // up here as a signal too.
    ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status)
                                      << (WTERMSIG(status) == SIGALRM ? " (time limit)" : "");
    EXPECT_EQ(WEXITSTATUS(status), 0) << "not refused with an error";
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileKvtmlTest,
    ::testing::Values(
        HostileCase{"old_form_word_nested_60000_deep",
                    [] {
                        // The depth lies inside a word, where the text of inner elements is
                        // collected. A reader calling itself once per level would need 60000
                        // nested calls.
                        return "<kvtml><e><o>" + Repeated("<i>", 60000) + "x" +
                               Repeated("</i>", 60000) + "</o><t>y</t></e></kvtml>";
                    }},
        HostileCase{"elements_nested_60000_deep_outside_any_entry",
                    [] {
                        // The same depth with no entry around it, so a limit that holds only while
                        // a word is being read would not be enough.
                        return "<kvtml>" + Repeated("<i>", 60000) + Repeated("</i>", 60000) +
                               "</kvtml>";
                    }},
        HostileCase{"internal_entity_referenced_200000_times",
                    [] {
                        // 200000 references to a text of 4000 characters would expand to 800
                        // million characters, from about 600 KB of markup.
                        return "<?xml version=\"1.0\"?><!DOCTYPE kvtml [<!ENTITY w \"" +
                               Repeated("x", 4000) + "\">]><kvtml><e><o>" +
                               Repeated("&w;", 200000) + "</o><t>y</t></e></kvtml>";
                    }},
        HostileCase{"nested_entities_billion_laughs",
                    [] {
                        // Each entity stands for ten of the one before it, so a9 would expand to
                        // 10^9 times "lol", or 3 * 10^9 characters, from a few hundred bytes of
                        // declarations.
                        QByteArray dtd = "<!ENTITY a0 \"lol\">";
                        for (int i = 1; i < 10; ++i)
                            dtd += "<!ENTITY a" + QByteArray::number(i) + " \"" +
                                   Repeated(("&a" + std::to_string(i - 1) + ";").c_str(), 10) +
                                   "\">";
                        return "<!DOCTYPE kvtml [" + dtd +
                               "]><kvtml><e><o>&a9;</o><t>y</t></e></kvtml>";
                    }},
        HostileCase{"500000_attributes_on_one_element",
                    [] {
                        // The attributes are numbered so that their names differ; a repeated name
                        // would already be an XML error and would not test their count.
                        QByteArray tag = "<kvtml><e";
                        for (int i = 0; i < 500000; ++i)
                            tag += " a" + QByteArray::number(i) + "=\"\"";
                        return tag + "><o>x</o><t>y</t></e></kvtml>";
                    }},
        HostileCase{"attributes_in_utf16",
                    [] {
                        QByteArray tag = "<kvtml><e";
                        // 5000 are enough here, against 500000 above: the point is that attributes
                        // are still noticed when each character takes two bytes.
                        for (int i = 0; i < 5000; ++i)
                            tag += " a" + QByteArray::number(i) + "=\"\"";
                        const QString text =
                            QString::fromLatin1(tag + "><o>x</o><t>y</t></e></kvtml>");
                        // FF FE marks little-endian UTF-16. utf16() gives the units in the
                        // machine's own byte order, so mark and text agree on a little-endian
                        // machine. size() counts 16-bit units, hence the factor of 2.
                        return "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(text.utf16()),
                                                       text.size() * 2);
                    }},
        HostileCase{"attributes_in_utf7",
                    [] {
                        // "=" is "+AD0-" in UTF-7, which a scan of the bytes does not see.
                        QByteArray tag = "<?xml version=\"1.0\" encoding=\"UTF-7\"?><kvtml><e";
                        for (int i = 0; i < 200000; ++i)
                            tag += " a" + QByteArray::number(i) + "+AD0-\"\"";
                        return tag + "><o>x</o><t>y</t></e></kvtml>";
                    }},
        HostileCase{"one_word_of_50_mb",
                    [] {
                        // 50 << 20 is 52,428,800 bytes. The markup is well formed and shallow, so
                        // the size of the word is the only thing to refuse.
                        return "<kvtml><e><o>" + QByteArray(50 << 20, 'x') +
                               "</o><t>y</t></e></kvtml>";
                    }}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.Name); });

struct EncodingCase {
    const char* Name;
    const char* Declaration;
    // Whether a file with this declaration is to be read or refused.
    bool Read;
};

void PrintTo(const EncodingCase& c, std::ostream* out)
{
    *out << c.Name;
}

class KvtmlEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(KvtmlEncodingTest, OnlyEncodingsWhoseMarkupIsAsciiAreRead)
{
    // The elements are the same ASCII bytes in all rows and only the declaration differs, so a
    // refusal must come from the encoding it names. That holds for IBM037 too, although the bytes
    // here are not really EBCDIC.
    const auto result =
        ParseKvtml(QByteArray(GetParam().Declaration) +
                   "<kvtml><e><o l=\"en\">house</o><t l=\"de\">Haus</t></e></kvtml>");
    if (GetParam().Read) {
        ASSERT_TRUE(result) << result.Error().English();
        EXPECT_THAT(result->Pairs, ElementsAreArray({WordPair{"house", "Haus"}}));
    } else {
        ASSERT_FALSE(result);
        // The message has to speak of the encoding; a general complaint about broken XML would not
        // tell the user what to change.
        EXPECT_NE(result.Error().English().find("encoding"), std::string::npos)
            << result.Error().English();
    }
}

// XML allows single quotes and spaces around "=", so the latin1 row checks that the declaration is
// understood in that form as well.
INSTANTIATE_TEST_SUITE_P(
    Table, KvtmlEncodingTest,
    ::testing::Values(
        EncodingCase{"no_declaration", "", true},
        EncodingCase{"utf8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", true},
        EncodingCase{"latin1_in_single_quotes", "<?xml version='1.0' encoding = 'ISO-8859-1'?>",
                     true},
        EncodingCase{"windows_1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>", true},
        EncodingCase{"utf7", "<?xml version=\"1.0\" encoding=\"UTF-7\"?>", false},
        EncodingCase{"ebcdic", "<?xml version=\"1.0\" encoding=\"IBM037\"?>", false},
        EncodingCase{"iso_2022_jp", "<?xml version=\"1.0\" encoding=\"ISO-2022-JP\"?>", false}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) {
        return std::string(info.param.Name);
    });

TEST(ImportTest, AStoppedReadingGivesNothing)
{
    QByteArray csv, kvtml = "<kvtml>";
    for (int i = 0; i < 20000; ++i) {
        // Distinct words for each line, from "word0" and "Wort0" up to 19999.
        csv += "word" + QByteArray::number(i) + "\tWort" + QByteArray::number(i) + "\n";
        kvtml += "<e><o>x</o><t>y</t></e>";
    }
    kvtml += "</kvtml>";
    // Set before the reading begins, so the outcome does not hang on timing: the parser just has
    // to look at the flag at some point before it is done.
    const std::atomic<bool> stop = true;
    for (const auto& [kind, bytes] :
         {std::pair{ImportKind::Delimited, csv}, std::pair{ImportKind::FlashCards, csv},
          std::pair{ImportKind::Kvtml, kvtml}}) {
        const auto stopped = ParseImport(kind, bytes, 0, 1, &stop);
        ASSERT_FALSE(stopped) << static_cast<int>(kind);
        EXPECT_FALSE(stopped.Error().Message.Empty()) << static_cast<int>(kind);
        EXPECT_EQ(stopped.Error().What, Problem::Kind::Stopped) << static_cast<int>(kind);
        // The same bytes without the flag give all 20000 pairs, which shows that the stop, and not
        // the input, caused the failure above.
        const auto read = ParseImport(kind, bytes);
        ASSERT_TRUE(read) << static_cast<int>(kind);
        EXPECT_EQ(read->Pairs.size(), 20000u) << static_cast<int>(kind);
    }
}

// With no allocation over 1 MB allowed, a file of 2 MB cannot be held as
// pairs: each kind says so in the words the window shows, and the reading
// ends instead of the program.
TEST(ImportTest, RunningOutOfMemoryIsAProblemOfItsOwnKind)
{
    // "Wort,word\n" is 10 bytes, so the loop ends after 209,716 lines, just past 2 MB.
    QByteArray csv;
    while (csv.size() < (2 << 20)) csv += "Wort,word\n";
    // Counted in 16-bit units, so a little over 2^20 of them make the 2 MB of UTF-16 bytes below.
    QString kvtml = QStringLiteral("<kvtml>");
    while (kvtml.size() < (1 << 20)) kvtml += QStringLiteral("<e><o>x</o><t>y</t></e>");
    kvtml += QStringLiteral("</kvtml>");
    const QByteArray utf16 =
        "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(kvtml.utf16()), kvtml.size() * 2);
    for (const auto& [kind, bytes] :
         {std::pair{ImportKind::Delimited, csv}, std::pair{ImportKind::FlashCards, csv},
          std::pair{ImportKind::Kvtml, utf16}}) {
        // The counter is static and runs on across limits, so only the difference to this value
        // says something about the reading that follows.
        const std::size_t refusedBefore = AllocationLimit::Refused();
        // Declared outside the block so that the result outlives the limit; optional lets it start
        // out empty and be filled inside.
        std::optional<Result<ImportedFile>> read;
        {
            // The input is built already and the checks come after the block, so the limit covers
            // the parse and little else. A limit still in force could hit GoogleTest's own
            // allocations.
            const AllocationLimit limit(1 << 20);
            read = ParseImport(kind, bytes);
        }
        // Proves that an allocation was really refused. Without it the test could pass on an error
        // that had nothing to do with memory.
        EXPECT_GT(AllocationLimit::Refused(), refusedBefore) << static_cast<int>(kind);
        ASSERT_FALSE(*read) << static_cast<int>(kind);
        EXPECT_EQ(read->Error().English(), "it is too large for the memory left")
            << static_cast<int>(kind);
        EXPECT_EQ(read->Error().What, Problem::Kind::NoMemory) << static_cast<int>(kind);
    }
}

TEST(KvtmlTest, ANamedDocumentTypeIsNeverFetchedAndTheFileReads)
{
    // How the vocabulary editors write their files: a public DTD named, not declared here.
    const auto result = ParseKvtml(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://127.0.0.1:9/kvtml2.dtd\">\n"
        "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/><identifier id=\"1\"/>"
        "</identifiers><entries><entry id=\"0\"><translation id=\"0\"><text>a &amp; b</text>"
        "</translation><translation id=\"1\"><text>c</text></translation></entry></entries>"
        "</kvtml>");
    ASSERT_TRUE(result) << result.Error().English();
    // The file must read without the DTD. &amp; is one of the entities XML defines itself, so it
    // needs no declaration from there.
    EXPECT_THAT(result->Pairs, ElementsAreArray({WordPair{"a & b", "c"}}));
}

TEST(KvtmlTest, OlderFormKeepsTheTextOfElementsInsideAWord)
{
    // The literal is split after \x9F because a hex escape takes in all hex digits that follow,
    // and the "e" of "große" is one.
    const auto result = ParseKvtml(
        "<kvtml><e><o>the <b>big</b> house</o><t>das <i>gro\xC3\x9F"
        "e</i> Haus</t></e></kvtml>");
    ASSERT_TRUE(result) << result.Error().English();
    // The text before, inside and after the inner element is joined in order, with the spaces as
    // they stand: "the " + "big" + " house".
    EXPECT_THAT(result->Pairs, ElementsAreArray({WordPair{"the big house",
                                                          "das gro\xC3\x9F"
                                                          "e Haus"}}));
}

struct DelimitedCase {
    const char* Name;
    // A std::string and not a char pointer, since the UTF-16 row contains zero bytes that would
    // end a C string early.
    std::string Bytes;
    // The separator the parser is expected to find by itself; the test does not pass it in.
    char Separator;
    std::vector<WordPair> Pairs;
};

class DelimitedTest : public ::testing::TestWithParam<DelimitedCase> {};

TEST_P(DelimitedTest, FindsTheSeparatorAndThePairs)
{
    const auto result = ParseDelimited(GetParam().Bytes);
    ASSERT_TRUE(result) << result.Error().English();
    EXPECT_EQ(result->Separator, GetParam().Separator);
    EXPECT_THAT(result->Pairs, ElementsAreArray(GetParam().Pairs));
}

// The first separator in the text is not always the right one: "one, two\tthree" has a comma
// before its tab, yet splits at the tab. Header lines starting with "#" name the separator and
// give no pair. The single byte E9 becomes C3 A9, its UTF-8 form. The UTF-16 row needs its length
// of 10 spelled out: a 2-byte mark and 4 characters of 2 bytes. In the last row the open quote
// takes in the line end, which becomes a space: "b c".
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

std::string Exported(const std::vector<WordPair>& pairs)
{
    // The exporter asks for one word at a time by row and side. The views it gets point into
    // pairs, which outlives the call, so no word is copied here.
    return ExportTabSeparated(static_cast<int>(pairs.size()), [&](int row, ListSide side) {
        const WordPair& pair = pairs[static_cast<std::size_t>(row)];
        // A word that is missing is handed over as an empty view, whatever text the pair holds for
        // that side.
        if (!(side == ListSide::A ? pair.HasA : pair.HasB)) return std::string_view();
        return std::string_view(side == ListSide::A ? pair.A : pair.B);
    });
}

TEST(ExportTest, TabSeparatedReadsBackAsThePairs)
{
    // Each pair holds something that could be misread on the way back: a leading "#" that looks
    // like a header line, quotes, a tab inside a word, an empty second word, and a comma and
    // semicolon that could pass for separators.
    const std::vector<WordPair> pairs = {{"#deck:words", "first"},
                                         {"\"quoted\"", "say \"hi\""},
                                         {"with\ttab", "x"},
                                         {"caf\xC3\xA9", ""},
                                         {"a, b; c", "d"}};
    const auto back = ParseDelimited(Exported(pairs));
    ASSERT_TRUE(back) << back.Error().English();
    EXPECT_EQ(back->Separator, '\t');
    // All come back unchanged except the tab inside a word, which is now a space, as it would
    // otherwise split the word into two fields.
    const std::vector<WordPair> expected = {{"#deck:words", "first"},
                                            {"\"quoted\"", "say \"hi\""},
                                            {"with tab", "x"},
                                            {"caf\xC3\xA9", ""},
                                            {"a, b; c", "d"}};
    EXPECT_THAT(back->Pairs, ElementsAreArray(expected));
}

TEST(ExportTest, MissingWordsAreEmptyFields)
{
    const std::vector<WordPair> pairs = {{"a", "", true, false}, {"", "b", false, true}};
    // The tab is written even when a side is missing. Without it the "b" of the second line would
    // move into the first column.
    EXPECT_EQ(Exported(pairs), "a\t\n\tb\n");
}

}  // namespace
}  // namespace vocora::words
