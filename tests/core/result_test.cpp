/*
 * Exercises a result type through small functions that succeed or fail by their argument, covering
 * a plain value, no value, a custom error struct and a move-only value.
 */
#include "result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vocora {
namespace {

Result<int> Half(int n)
{
    // Fail given only a text yields Problem::Kind::Failed, as the test with 3 expects; 4 passes
    // and gives 2.
    if (n % 2 != 0) return Fail("odd");
    return n / 2;
}

Result<void> Check(bool fine)
{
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
    // ASSERT ends the test here if a value came back, so Error() is read only after a failure.
    ASSERT_FALSE(odd);
    EXPECT_EQ(odd.Error(), (Problem{"odd", Problem::Kind::Failed}));
    EXPECT_EQ(odd.ValueOr(-1), -1);
}

TEST(Result, WithoutAValueKeepsTheKind)
{
    EXPECT_TRUE(Check(true).Ok());
    const Result<void> stopped = Check(false);
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.Error().Text, "not fine");
    EXPECT_EQ(stopped.Error().What, Problem::Kind::Stopped);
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
    // The move makes the dereference give an rvalue, since a unique_ptr can't be copied out.
    const std::unique_ptr<int> taken = *std::move(held);
    EXPECT_EQ(*taken, 7);
}

}  // namespace
}  // namespace vocora
