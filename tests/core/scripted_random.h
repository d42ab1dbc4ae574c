// The random source of the tests of the core and of the windows: it gives
// the numbers it was handed, in turn, then repeats the last one (0 when it
// was handed none), counts its seedings and tells of each to whoever asked.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "random.h"

namespace vocora::testing {

class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<std::uint64_t> numbers = {},
                            std::function<void()> seeded = {})
        : Numbers_(std::move(numbers)), Seeded_(std::move(seeded))
    {
    }
    void Seed() override
    {
        ++Seeds;
        if (Seeded_) Seeded_();
    }
    std::uint64_t Next() override
    {
        const std::uint64_t value =
            Numbers_.empty() ? 0 : Numbers_[std::min(Next_, Numbers_.size() - 1)];
        ++Next_;
        return value;
    }
    int Seeds = 0;

private:
    std::vector<std::uint64_t> Numbers_;
    std::size_t Next_ = 0;
    std::function<void()> Seeded_;
};

}  // namespace vocora::testing
