// Splits large text at line ends into a few chunks that worker threads can
// scan on their own: a line never spans two chunks, and neither does a UTF-8
// sequence, since a line end is a byte of its own. Small text is one chunk,
// and there are never more chunks than CPUs the process may run on.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace vocora {

// The CPUs this process may run on (its affinity mask), at least 1.
std::size_t UsableCpus();

std::vector<std::string_view> LineChunks(std::string_view text);

// Runs part(0) .. part(count - 1), each but the first on a thread of its own,
// and returns once all are done. What a part throws (memory running out, say)
// is thrown again here, on the calling thread, after every part has ended:
// escaping a worker thread it would end the program.
void RunParts(std::size_t count, const std::function<void(std::size_t index)>& part);

// Runs `scan` on every chunk, each on a thread of its own where there are several.
void ScanChunks(const std::vector<std::string_view>& chunks,
                const std::function<void(std::size_t index, std::string_view chunk)>& scan);

// The number of LF bytes in the text, at memory speed.
std::size_t CountNewlines(std::string_view text);
// The number of CR LF pairs in the text, at memory speed.
std::size_t CountCrLfs(std::string_view text);

}  // namespace vocora
