/*
 * Draws from one process-wide 64-bit Mersenne Twister, built on first use, whose sequence is fixed
 * until Seed is called.
 */
#include "random.h"

#include <chrono>

namespace vocora {

void TimeSeededRandom::Seed()
{
    Engine_.seed(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

std::uint64_t TimeSeededRandom::Next()
{
    return Engine_();
}

RandomSource& DefaultRandom()
{
    static TimeSeededRandom source;
    return source;
}

}  // namespace vocora
