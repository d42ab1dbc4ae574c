// Reads a whole file into memory. Only regular files are read: a folder, a
// FIFO or a device given as a word file is treated like a missing file, so
// nothing can block the window or feed it endless bytes. A file larger than
// any word list could sensibly be is treated the same way.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "file_path.h"
#include "result.h"

namespace vocora {

inline constexpr std::uintmax_t MaximumFileBytes = 256u << 20;

// An allocator whose resize leaves new elements uninitialised: a buffer that
// is about to be overwritten by a read or a scan is not zero-filled first,
// which on a large file would touch every page twice.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept
    {
    }
    template <typename U>
    void construct(U* place) noexcept
    {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Arguments>
    void construct(U* place, Arguments&&... arguments)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

using ByteBuffer = std::vector<char, UninitialisedAllocator<char>>;

// Asks for large, not yet touched memory to be faulted in as huge pages where
// the system allows it: first-touching memory page by page is a good part of
// loading a big file.
void AdviseHugePages(void* data, std::size_t bytes);

// The bytes, or a Problem with no text: a file that cannot be read is
// passed over in silence, and a caller with something to tell says it in
// its own words.
Result<std::string> ReadWholeFile(const FilePath& path);

// The same, into a buffer that is never zero-filled.
Result<ByteBuffer> ReadFileBytes(const FilePath& path);

}  // namespace vocora
