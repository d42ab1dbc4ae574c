// The random source behind every draw. The drill and the test run reseed it
// at fixed moments (window start, each "Start!"); tests inject a source that
// gives the numbers they need.
#pragma once

#include <cstdint>
#include <random>

namespace vocora {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called where the program seeds from the clock.
    virtual void Seed() = 0;
    // Any value of the whole 64-bit range, so every row of a long list can be drawn.
    virtual std::uint64_t Next() = 0;
};

class TimeSeededRandom final : public RandomSource {
public:
    void Seed() override;
    std::uint64_t Next() override;

private:
    std::mt19937_64 Engine_;
};

// The source the windows use unless a test hands them another.
RandomSource& DefaultRandom();

}  // namespace vocora
