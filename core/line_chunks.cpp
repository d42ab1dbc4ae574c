#include "line_chunks.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace vocora {

namespace {

// Below this a thread costs more than it saves.
constexpr std::size_t MinimumChunkBytes = 1 << 20;
constexpr std::size_t MaximumChunks = 16;

}  // namespace

std::vector<std::string_view> LineChunks(std::string_view text)
{
    const std::size_t workers = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    const std::size_t count = std::clamp<std::size_t>(text.size() / MinimumChunkBytes, 1,
                                                      std::min(workers, MaximumChunks));
    std::vector<std::string_view> chunks;
    std::size_t begin = 0;
    for (std::size_t i = 1; i <= count && begin < text.size(); ++i) {
        std::size_t end = i == count ? text.size() : text.size() / count * i;
        if (end < begin) end = begin;
        if (end < text.size()) {
            const std::size_t newline = text.find('\n', end);
            end = newline == std::string_view::npos ? text.size() : newline + 1;
        }
        chunks.push_back(text.substr(begin, end - begin));
        begin = end;
    }
    return chunks;
}

void ScanChunks(const std::vector<std::string_view>& chunks,
                const std::function<void(std::size_t index, std::string_view chunk)>& scan)
{
    if (chunks.size() <= 1) {
        if (!chunks.empty()) scan(0, chunks[0]);
        return;
    }
    std::vector<std::jthread> workers;
    workers.reserve(chunks.size() - 1);
    for (std::size_t i = 1; i < chunks.size(); ++i) {
        try {
            workers.emplace_back(scan, i, chunks[i]);
        } catch (const std::system_error&) {
            scan(i, chunks[i]);  // no thread to be had: scan it here
        }
    }
    scan(0, chunks[0]);
}

}  // namespace vocora
