// Lets GoogleTest show a pair in a failure message.
#pragma once

#include <ostream>

#include "pair_model.h"

namespace vocora::words {

inline void PrintTo(const WordPair& pair, std::ostream* out)
{
    *out << '(' << (pair.HasA ? pair.A : "<none>") << " | " << (pair.HasB ? pair.B : "<none>")
         << ')';
}

}  // namespace vocora::words
