/*
 * Small helpers succeed or fail on request, and the tests read back what the returned Result
 * holds: a value, a Problem, or an error type of the caller's own. Each test asserts success or
 * failure before it reads the value or the error, so a wrong outcome ends that test first.
 */
#include "result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vocora {
namespace {

Result<int> Half(int n)
{
    if (n % 2 != 0) return Fail("odd");
    return n / 2;
}

Result<void> Check(bool fine)
{
    // Names a kind other than Failed, which Half's plain text failure gets, so a kind lost on the
    // way out would show.
    if (!fine) return Fail("not fine", Problem::Kind::Stopped);
    return Done();
}

struct Detailed {
    std::string Path;
    std::string Reason;
};

Result<std::string, Detailed> Read(bool fine)
{
    if (!fine) return Fail(Detailed{"a.txt", "gone"});
    return std::string("words");
}

TEST(Result, HoldsTheValueOrTheProblem)
{
    const Result<int> even = Half(4);
    ASSERT_TRUE(even);
    EXPECT_EQ(*even, 2);

    const Result<int> odd = Half(3);
    ASSERT_FALSE(odd);
    EXPECT_EQ(odd.Error(), (Problem{MessageText::Told("odd"), Problem::Kind::Failed}));
    EXPECT_EQ(odd.ValueOr(-1), -1);
}

TEST(Result, WithoutAValueKeepsTheKind)
{
    EXPECT_TRUE(Check(true).Ok());
    const Result<void> stopped = Check(false);
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.Error().English(), "not fine");
    EXPECT_EQ(stopped.Error().What, Problem::Kind::Stopped);
}

// A problem is told as a message of the catalogues with its values, which
// the window translates; the text in English puts the values in their places.
TEST(Result, CarriesTheMessageUntranslated)
{
    const auto counted = []() -> Result<int> {
        // Placeholders count from 1 and may repeat: "a.txt" fills both %1 places, while 3 fills %2
        // and sits at Values[1].
        return Fail(MessageText{"%1 has %2 rows, %1 again",
                                {MessageValue::FileName("a.txt"), MessageValue::Number(3)},
                                "Words"});
    }();
    ASSERT_FALSE(counted);
    const MessageText& message = counted.Error().Message;
    EXPECT_EQ(message.Source, "%1 has %2 rows, %1 again");
    EXPECT_EQ(message.Context, "Words");
    EXPECT_EQ(message.Values[1].What, MessageValue::Kind::Number);
    EXPECT_EQ(counted.Error().English(), "a.txt has 3 rows, a.txt again");
    EXPECT_TRUE(Problem{}.Message.Empty());
}

TEST(Result, CarriesALayersOwnError)
{
    EXPECT_EQ(*Read(true), "words");
    const auto failed = Read(false);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.Error().Path, "a.txt");
    EXPECT_EQ(failed.Error().Reason, "gone");
}

TEST(Result, HandsOverAValueThatCannotBeCopied)
{
    Result<std::unique_ptr<int>> held = std::make_unique<int>(7);
    ASSERT_TRUE(held);
    // The move makes the dereference yield an rvalue, so the unique_ptr is moved out; a plain
    // *held would ask for a copy and not compile.
    const std::unique_ptr<int> taken = *std::move(held);
    EXPECT_EQ(*taken, 7);
}

}  // namespace
}  // namespace vocora
