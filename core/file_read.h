// Reads a whole file into memory. Only regular files are read: a folder, a
// FIFO or a device given as a word file is treated like a missing file, so
// nothing can block the window or feed it endless bytes.
#pragma once

#include <optional>
#include <string>

namespace vocora {

std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace vocora
