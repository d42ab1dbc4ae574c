/*
 * Checks the text functions on raw UTF-8 bytes: cutting after a number of letters, judging
 * validity, and judging and producing Unicode normalization form C. Named tables pin down single
 * cases with results written out by hand. For the two judgements, systematic or seeded random
 * strings are also put to ICU through IcuAcceptsUtf8 and IcuSaysNfc, and both sides must agree.
 */
#include "text.h"

#include <gtest/gtest.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf8.h>

#include <random>

namespace vocora {
namespace {

struct LettersCase {
    const char* Name;
    std::string Text;
    // Counted in letters as a reader sees them, not in bytes or code points: e followed by U+0301
    // is one letter of three bytes.
    int Letters;
    std::string Expected;
};

class FirstLettersTest : public ::testing::TestWithParam<LettersCase> {};

TEST_P(FirstLettersTest, CutsOnlyBetweenLetters)
{
    EXPECT_EQ(FirstLetters(GetParam().Text, GetParam().Letters), GetParam().Expected);
}

// The flag is two code points of four bytes each, and asking for one letter must give all eight
// bytes. The sharp s takes two bytes, so five letters give six bytes there. That literal is split
// before its last e because a hex escape takes in every hex digit that follows and would swallow
// the letter.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstLettersTest,
    ::testing::Values(
        LettersCase{"ascii_one_letter", "house", 1, "h"}, LettersCase{"none", "house", 0, ""},
        LettersCase{"sharp_s_is_one_letter",
                    "Stra\xC3\x9F"
                    "e",
                    5, "Stra\xC3\x9F"},
        LettersCase{"cyrillic", "\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBE", 2, "\xD1\x81\xD0\xBB"},
        LettersCase{"letter_with_combining_mark_stays_whole", "e\xCC\x81te", 1, "e\xCC\x81"},
        LettersCase{"flag_is_one_letter", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA!", 1,
                    "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"},
        LettersCase{"more_than_the_word_gives_the_word", "ab", 9, "ab"},
        LettersCase{"empty_text", "", 3, ""}),
    [](const ::testing::TestParamInfo<LettersCase>& info) { return info.param.Name; });

struct ValidCase {
    const char* Name;
    std::string Bytes;
    bool Valid;
};

class IsValidUtf8Test : public ::testing::TestWithParam<ValidCase> {};

TEST_P(IsValidUtf8Test, Judges)
{
    EXPECT_EQ(IsValidUtf8(GetParam().Bytes), GetParam().Valid);
}

// C0 AF and E0 80 AF are overlong forms of the slash, ED A0 80 would be the surrogate U+D800, and
// F4 90 80 80 would be U+110000, one past the last code point. The last case breaks off a
// three-byte character after eight ASCII bytes, so a fast pass over ASCII must not skip the end.
INSTANTIATE_TEST_SUITE_P(
    Table, IsValidUtf8Test,
    ::testing::Values(ValidCase{"ascii", "plain words, long enough for words", true},
                      ValidCase{"two_three_and_four_bytes", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80",
                                true},
                      ValidCase{"lone_continuation", "a\x80", false},
                      ValidCase{"overlong_slash", "\xC0\xAF", false},
                      ValidCase{"overlong_three_bytes", "\xE0\x80\xAF", false},
                      ValidCase{"surrogate", "\xED\xA0\x80", false},
                      ValidCase{"beyond_u10ffff", "\xF4\x90\x80\x80", false},
                      ValidCase{"cut_short_after_ascii_run", "abcdefgh\xE2\x82", false}),
    [](const ::testing::TestParamInfo<ValidCase>& info) { return info.param.Name; });

// ICU's own decoder is the reference: valid exactly when every code point decodes.
bool IcuAcceptsUtf8(const std::string& bytes)
{
    const auto* s = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    // The header has no step because U8_NEXT itself moves i past what it read. It stays within
    // length when a sequence is cut short, and gives a negative c for ill-formed bytes.
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(s, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

TEST(IsValidUtf8, AgreesWithIcuOnEverySequenceOfUpToThreeBytes)
{
    std::string bytes;
    // Covers all 65,536 two-byte strings and, for first bytes from E0 up, all 2,097,152 three-byte
    // strings. The inner loop starts at -1, which means no third byte, so each pair is also tested
    // by itself.
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            // Three-byte strings only where the first byte can lead a long sequence.
            for (int c = -1; c < (a >= 0xE0 ? 256 : 0); ++c) {
                bytes.assign({static_cast<char>(a), static_cast<char>(b)});
                if (c >= 0) bytes += static_cast<char>(c);
                ASSERT_EQ(IsValidUtf8(bytes), IcuAcceptsUtf8(bytes))
                    << std::hex << a << " " << b << " " << c;
            }
        }
    }
}

TEST(IsValidUtf8, AgreesWithIcuOnLongMixedText)
{
    std::mt19937 engine(3);
    // Some pieces are ill-formed alone but can join with a neighbour: C3 followed by 80 is the
    // valid letter U+00C0. The text therefore has to be judged as a whole, not piece by piece.
    const std::string pieces[] = {"a",
                                  "word ",
                                  "\xC3\xA9",
                                  "\xD1\x81",
                                  "\xD0\x99",
                                  "\xCE\xB1",
                                  "\xCD\xB4",
                                  "\xD6\xB0",
                                  "\xDF\x80",
                                  "\xC2\xA0",
                                  "\xE2\x82\xAC",
                                  "\xF0\x9F\x98\x80",
                                  "\xF4\x8F\xBF\xBF",
                                  "\x80",
                                  "\xC3",
                                  "\xF5",
                                  "\xED\xA0\x80"};
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const int length = static_cast<int>(engine() % 60);
        for (int i = 0; i < length; ++i) text += pieces[engine() % std::size(pieces)];
        ASSERT_EQ(IsValidUtf8(text), IcuAcceptsUtf8(text)) << round;
    }
}

// ICU's own judgement of form C, on text it reads as UTF-8.
bool IcuSaysNfc(const std::string& bytes)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    const bool normal = nfc->isNormalizedUTF8(
        icu::StringPiece(bytes.data(), static_cast<int32_t>(bytes.size())), status);
    return U_SUCCESS(status) && normal;
}

// Both properties are needed: quick check yes means that normalizing neither changes the character
// nor joins it to the one before, and combining class 0 means that it is not reordered. U+0300 is
// the first combining mark, so the range ends before it.
TEST(IsNfcUtf8, CodePointsBelowU0300AreStartersThatFormCKeeps)
{
    // The check passes over these without asking ICU.
    for (UChar32 c = 0; c < 0x300; ++c) {
        ASSERT_EQ(u_getIntPropertyValue(c, UCHAR_NFC_QUICK_CHECK), UNORM_YES) << std::hex << c;
        ASSERT_EQ(u_getCombiningClass(c), 0) << std::hex << c;
    }
}

struct NfcCase {
    const char* Name;
    std::string Bytes;
    bool Nfc;
};

class IsNfcUtf8Test : public ::testing::TestWithParam<NfcCase> {};

// The filler letter matters: one case begins with U+0301, and x has no composed form with an acute
// accent. After an a or an e the two would compose, and the longer text would no longer be in form
// C.
TEST_P(IsNfcUtf8Test, Judges)
{
    EXPECT_EQ(IsNfcUtf8(GetParam().Bytes), GetParam().Nfc);
    // A long ASCII run before it changes nothing, nor another line after it.
    EXPECT_EQ(IsNfcUtf8(std::string(100, 'x') + GetParam().Bytes + "\nend"), GetParam().Nfc);
}

// A combining mark alone does not break form C: an acute after a composed C3 A9 has nothing to
// compose into, but after a plain e it does. U+AC00 followed by U+11A8 is false because the two
// make U+AC01. The Ohm sign becomes U+03A9 and the half note U+1D15E is taken apart, so each is
// false even by itself.
INSTANTIATE_TEST_SUITE_P(
    Table, IsNfcUtf8Test,
    ::testing::Values(
        NfcCase{"ascii", "house\ntree\n", true},
        NfcCase{"composed_latin", "caf\xC3\xA9 \xC3\x85r", true},
        NfcCase{"composed_cyrillic", "\xD0\x99\xD1\x81", true},
        NfcCase{"letter_then_combining_acute", "cafe\xCC\x81", false},
        NfcCase{"combining_acute_after_composed_letter_on_a_long_line",
                std::string(40, 'a') + "\xC3\xA9\xCC\x81" + std::string(40, 'b'), true},
        NfcCase{"combining_acute_at_line_start", "\xCC\x81x", true},
        NfcCase{"cyrillic_letter_then_breve", "\xD0\x98\xCC\x86", false},
        NfcCase{"ohm_sign_becomes_omega", "\xE2\x84\xA6", false},
        NfcCase{"hangul_syllable", "\xEA\xB0\x80", true},
        NfcCase{"hangul_syllable_then_trailing_jamo", "\xEA\xB0\x80\xE1\x86\xA8", false},
        NfcCase{"musical_half_note_decomposes", "\xF0\x9D\x85\x9E", false},
        NfcCase{"emoji", "\xF0\x9F\x98\x80", true},
        NfcCase{"marks_in_wrong_order", "a\xCC\xA3\xCC\x87x\xCC\x87\xCC\xA3", false},
        NfcCase{"invalid_utf8", "caf\xE9", false}, NfcCase{"empty", "", true}),
    [](const ::testing::TestParamInfo<NfcCase>& info) { return info.param.Name; });

TEST(IsNfcUtf8, AgreesWithIcuOnLongMixedText)
{
    std::mt19937 engine(5);
    // Starters, composed letters, combining marks of several classes, letters
    // that form C changes, line ends and ill-formed bytes.
    const std::string pieces[] = {"a",
                                  "word ",
                                  "\n",
                                  "\r\n",
                                  "\xC3\xA9",
                                  "\xD1\x81",
                                  "\xCC\x81",
                                  "\xCC\xA3",
                                  "\xCC\x87",
                                  "\xE2\x84\xA6",
                                  "\xEA\xB0\x80",
                                  "\xE1\x86\xA8",
                                  "\xE0\xA5\x8D",
                                  "\xF0\x9F\x98\x80",
                                  "\x80",
                                  "\xC3"};
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int length = static_cast<int>(engine() % 80);
        for (int i = 0; i < length; ++i) text += pieces[engine() % std::size(pieces)];
        // Ill-formed bytes must count as not in form C, so validity is asked first and ICU judges
        // the form only of text that passes.
        ASSERT_EQ(IsNfcUtf8(text), IcuAcceptsUtf8(text) && IcuSaysNfc(text)) << round;
    }
}

TEST(ToNfc, ComposesAndLeavesComposedTextAlone)
{
    EXPECT_EQ(ToNfc("Cafe\xCC\x81"), "Caf\xC3\xA9");
    EXPECT_EQ(ToNfc("A\xCC\x8A"), "\xC3\x85");
    EXPECT_EQ(ToNfc("Caf\xC3\xA9 \xD1\x81"), "Caf\xC3\xA9 \xD1\x81");
}

}  // namespace
}  // namespace vocora
