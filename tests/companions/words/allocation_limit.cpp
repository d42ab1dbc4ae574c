/*
 * Replaces the program's plain operator new and delete so that large allocations can be made to
 * fail on demand. Memory comes from malloc and goes back through free; while an AllocationLimit is
 * in force, a larger request is counted and ends in std::bad_alloc, or in null from the nothrow
 * forms. Limit and count are shared by all threads.
 */
#include "allocation_limit.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

// Initialised at compile time, so allocations made during static construction already find the
// limit off.
std::atomic<std::size_t> Largest = std::numeric_limits<std::size_t>::max();
std::atomic<std::size_t> RefusedCount = 0;

void* Allocate(std::size_t size)
{
    if (size > Largest.load(std::memory_order_relaxed)) {
        RefusedCount.fetch_add(1, std::memory_order_relaxed);
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would look like a failure.
    if (void* place = std::malloc(size == 0 ? 1 : size)) return place;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

// The forms without exceptions too: every plain form must come from here,
// or a block from another form would be freed by the delete below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* place, const std::nothrow_t&) noexcept
{
    std::free(place);
}

void operator delete[](void* place, const std::nothrow_t&) noexcept
{
    std::free(place);
}

void operator delete(void* place) noexcept
{
    std::free(place);
}

void operator delete[](void* place) noexcept
{
    std::free(place);
}

void operator delete(void* place, std::size_t) noexcept
{
    std::free(place);
}

void operator delete[](void* place, std::size_t) noexcept
{
    std::free(place);
}

namespace vocora::words {

AllocationLimit::AllocationLimit(std::size_t largest)
{
    Largest = largest;
}

AllocationLimit::~AllocationLimit()
{
    // Lifts the limit entirely instead of restoring an earlier one.
    Largest = std::numeric_limits<std::size_t>::max();
}

std::size_t AllocationLimit::Refused()
{
    // Never reset, so compare two readings.
    return RefusedCount.load();
}

}  // namespace vocora::words
