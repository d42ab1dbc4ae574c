#include "line_chunks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace vocora {
namespace {

// A part that fails on a worker thread must reach the caller as its own
// exception, after every other part has run; escaping the thread it would
// end the whole program instead.
class RunPartsTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RunPartsTest, FailureOfOnePartReachesTheCaller)
{
    const std::size_t failing = GetParam();
    constexpr std::size_t count = 6;
    std::vector<std::atomic<int>> ran(count);
    const auto part = [&](std::size_t index) {
        ran[index] = 1;
        if (index == failing) throw std::bad_alloc();
    };
    EXPECT_THROW(RunParts(count, part), std::bad_alloc);
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(ran[i], 1) << "part " << i;
}

INSTANTIATE_TEST_SUITE_P(Parts, RunPartsTest, ::testing::Values(0, 1, 5),
                         [](const auto& info) { return "part_" + std::to_string(info.param); });

TEST(RunParts, RunsEveryPartOnceWhenNoneFails)
{
    std::vector<std::atomic<int>> ran(9);
    RunParts(ran.size(), [&](std::size_t index) { ++ran[index]; });
    for (const std::atomic<int>& times : ran) EXPECT_EQ(times, 1);
    RunParts(0, [](std::size_t) { FAIL() << "no part to run"; });
}

TEST(ScanChunks, FailureOnAWorkerReachesTheCaller)
{
    const std::string text(std::size_t{8} << 20, '\n');
    const std::vector<std::string_view> chunks = LineChunks(text);
    if (chunks.size() < 2) GTEST_SKIP() << "one CPU: no worker thread";
    EXPECT_THROW(ScanChunks(chunks,
                            [](std::size_t index, std::string_view) {
                                if (index == 1) throw std::length_error("too long");
                            }),
                 std::length_error);
}

TEST(CountLineEnds, CountsEveryLfAndEveryCrLfPair)
{
    // Pairs and lone CRs and LFs at every place of a block of sixteen and
    // across blocks, and at the text's two ends.
    std::mt19937 engine(7);
    const std::string pieces[] = {"\n", "\r\n", "\r", "\r\r\n", "\n\r", "a", "word ", "\xD0\x99"};
    for (int round = 0; round < 500; ++round) {
        std::string text;
        const auto length = engine() % 60;
        for (unsigned i = 0; i < length; ++i) text += pieces[engine() % std::size(pieces)];
        std::size_t lf = 0, crlf = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            lf += text[i] == '\n';
            crlf += text[i] == '\n' && i > 0 && text[i - 1] == '\r';
        }
        ASSERT_EQ(CountNewlines(text), lf) << round;
        ASSERT_EQ(CountCrLfs(text), crlf) << round;
    }
}

}  // namespace
}  // namespace vocora
