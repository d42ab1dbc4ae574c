// Reads a whole file into memory. Only regular files are read: a folder, a
// FIFO or a device given as a word file is treated like a missing file, so
// nothing can block the window or feed it endless bytes. A file larger than
// any word list could sensibly be is treated the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vocora {

inline constexpr std::uintmax_t MaximumFileBytes = 256u << 20;

std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace vocora
