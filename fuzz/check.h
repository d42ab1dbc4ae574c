// A failed property stops the fuzz run like a crash, with a line that says
// which property broke, so libFuzzer keeps the input as a finding.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace vocora::fuzz {

inline void Require(bool holds, const char* property)
{
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

}  // namespace vocora::fuzz
