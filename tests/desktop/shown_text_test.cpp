/*
 * Checks how long texts are shortened for display, counting letters as a reader sees them and not
 * bytes or code units. A table sends each text through both forms of ShownText and expects it back
 * unchanged, or as a beginning of it that ends between two letters and is followed by an ellipsis.
 * ShownLines is then checked for cutting each line by itself, and for leaving alone a message that
 * quotes words ShownText has already cut.
 */
#include "shown_text.h"

#include <gtest/gtest.h>

#include <QTextBoundaryFinder>
#include <string>

namespace vocora {
namespace {

const QString Ellipsis = QStringLiteral("\u2026");

// Counts grapheme clusters: an "e" with two combining marks is three code units but one letter. An
// empty text gives 0.
int Letters(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() >= 0) ++count;
    return count;
}

// One row of the table. FewestLetters keeps a cut from being far too short; by default at least
// half of the limit must remain.
struct ShownCase {
    const char* Name;
    std::string Utf8;
    bool Whole;
    // At least this many letters are shown of a text that is cut.
    int FewestLetters = MostShownLetters / 2;
};

void PrintTo(const ShownCase& c, std::ostream* out)
{
    *out << c.Name;
}

std::string Times(const std::string& piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

class ShownTextTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownTextTest, IsWholeOrAScreenfulOfWholeLettersWithAnEllipsis)
{
    const ShownCase& c = GetParam();
    const QString whole = QString::fromStdString(c.Utf8);
    // The UTF-8 and the QString form must give the same result, so both go through the same
    // checks.
    for (const QString& shown : {ShownText(c.Utf8), ShownText(whole)}) {
        if (c.Whole) {
            EXPECT_EQ(shown, whole);
            continue;
        }
        ASSERT_TRUE(shown.endsWith(Ellipsis));
        // The ellipsis is one UTF-16 unit, so dropping one unit leaves just the kept beginning.
        const QString kept = shown.chopped(1);
        EXPECT_TRUE(whole.startsWith(kept));
        EXPECT_LE(Letters(kept), MostShownLetters);
        EXPECT_GE(Letters(kept), c.FewestLetters);
        // The cut falls between two letters of the whole text.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, whole);
        // The kept text is a beginning of the whole, so its length is also the place of the cut in
        // the whole.
        finder.setPosition(kept.size());
        EXPECT_TRUE(finder.isAtBoundary()) << "cut inside a letter at " << kept.size();
    }
}

// The 1500 letters "ä" take 3000 bytes and still stay whole, which shows that bytes are not what
// is limited. The marks, the characters outside the basic plane and the flags each make one letter
// from several units, where a cut by units could split it.
INSTANTIATE_TEST_SUITE_P(
    Table, ShownTextTest,
    ::testing::Values(
        ShownCase{"short_word_is_whole", "Haus", true}, ShownCase{"empty_is_whole", "", true},
        ShownCase{"exactly_the_most_letters_is_whole", std::string(MostShownLetters, 'a'), true},
        ShownCase{"many_bytes_but_few_letters_is_whole", Times("\xC3\xA4", 1500), true},
        ShownCase{"one_letter_more_is_cut", std::string(MostShownLetters + 1, 'a'), false},
        ShownCase{"ten_megabytes_are_cut", std::string(10 << 20, 'x'), false},
        ShownCase{"letters_with_combining_marks_stay_whole", Times("e\xCC\x81\xCC\xA3", 5000),
                  false},
        ShownCase{"letters_outside_the_basic_plane", Times("\xF0\x9F\x98\x80", 5000), false},
        ShownCase{"flags_of_two_code_points_each", Times("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", 3000),
                  false},
        // No whole letter fits: only the ellipsis is shown.
        ShownCase{"one_letter_with_thousands_of_marks_is_never_split",
                  "a" + Times("\xCC\x81", 40000), false, 0}),
    [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.Name); });

TEST(ShownLines, EachLineIsCutOnItsOwn)
{
    const QString text = QStringLiteral("Wrong. It was:\n") + QString(100000, QLatin1Char('x')) +
                         QStringLiteral("\nTry again.");
    const QString shown = ShownLines(text);
    // The other two lines and the ellipsis take 15 + 11 + 1 = 27 units, so 40 leaves a little room
    // above the limit of one line.
    EXPECT_LT(shown.size(), MostMessageLineLetters + 40);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Wrong. It was:\nxxx")));
    EXPECT_TRUE(shown.endsWith(Ellipsis + QStringLiteral("\nTry again.")));
}

// Three shortened words and the text between them must fit into one line's limit. Lowering
// MostMessageLineLetters or raising MostShownLetters can break this, and such messages would then
// be cut twice.
TEST(ShownLines, ALineQuotingWordsCutShortStaysWhole)
{
    const QString word = ShownText(QString(5000, QLatin1Char('x')));
    const QString text = QStringLiteral("config.cfg in ") + word + QStringLiteral(" names ") +
                         word + QStringLiteral(" and ") + word + QStringLiteral(".");
    EXPECT_EQ(ShownLines(text), text);
}

}  // namespace
}  // namespace vocora
