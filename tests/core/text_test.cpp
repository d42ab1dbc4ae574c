#include "text.h"

#include <gtest/gtest.h>
#include <unicode/utf8.h>

#include <random>

namespace vocora {
namespace {

struct LettersCase {
    const char* Name;
    std::string Text;
    int Letters;
    std::string Expected;
};

class FirstLettersTest : public ::testing::TestWithParam<LettersCase> {};

TEST_P(FirstLettersTest, CutsOnlyBetweenLetters)
{
    EXPECT_EQ(FirstLetters(GetParam().Text, GetParam().Letters), GetParam().Expected);
}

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
    const std::string pieces[] = {"a",
                                  "word ",
                                  "\xC3\xA9",
                                  "\xD1\x81",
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

TEST(ToNfc, ComposesAndLeavesComposedTextAlone)
{
    EXPECT_EQ(ToNfc("Cafe\xCC\x81"), "Caf\xC3\xA9");
    EXPECT_EQ(ToNfc("A\xCC\x8A"), "\xC3\x85");
    EXPECT_EQ(ToNfc("Caf\xC3\xA9 \xD1\x81"), "Caf\xC3\xA9 \xD1\x81");
}

}  // namespace
}  // namespace vocora
