// Splits large text at line ends into a few chunks that worker threads can
// scan on their own: a line never spans two chunks, and neither does a UTF-8
// sequence, since a line end is a byte of its own. Small text is one chunk.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace vocora {

std::vector<std::string_view> LineChunks(std::string_view text);

// Runs `scan` on every chunk, each on a thread of its own where there are several.
void ScanChunks(const std::vector<std::string_view>& chunks,
                const std::function<void(std::size_t index, std::string_view chunk)>& scan);

}  // namespace vocora
