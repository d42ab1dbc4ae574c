// A ceiling on single allocations for the test program: while a limit is
// set, any operator new larger than it throws std::bad_alloc, as it would
// for a file too large for the memory left, without a test needing that
// much memory.
#pragma once

#include <cstddef>

namespace vocora::words {

class AllocationLimit {
public:
    explicit AllocationLimit(std::size_t largest);
    ~AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

    // How many allocations the limit refused so far.
    static std::size_t Refused();
};

}  // namespace vocora::words
