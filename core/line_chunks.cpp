/*
 * Cuts text into chunks at line ends, runs one job per chunk in parallel, and counts line ends
 * sixteen bytes at a time. LineChunks makes views into the caller's text, which must outlive them,
 * and ScanChunks passes them to RunParts by index. A job that writes only to the slot of its own
 * index needs no lock, as RunParts does with its failures.
 */
#include "line_chunks.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>
#include <new>
#include <system_error>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace vocora {

namespace {

// Below this a thread costs more than it saves.
constexpr std::size_t MinimumChunkBytes = 1 << 20;
constexpr std::size_t MaximumChunks = 16;

}  // namespace

std::size_t UsableCpus()
{
#if defined(__linux__)
    // hardware_concurrency counts the machine's CPUs, also for a process
    // confined to one of them, which would then run a thread per CPU in turn.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return static_cast<std::size_t>(count);
    }
#endif
    // hardware_concurrency may give 0 when it cannot tell; LineChunks needs at least 1 as the
    // upper bound of its clamp.
    return std::max<std::size_t>(1, std::thread::hardware_concurrency());
}

std::vector<std::string_view> LineChunks(std::string_view text)
{
    static const std::size_t workers = UsableCpus();
    // One chunk per full MiB, within the limits: 3.5 MiB on 8 CPUs gives 3 chunks, and anything
    // under 2 MiB gives 1.
    const std::size_t count = std::clamp<std::size_t>(text.size() / MinimumChunkBytes, 1,
                                                      std::min(workers, MaximumChunks));
    std::vector<std::string_view> chunks;
    std::size_t begin = 0;
    for (std::size_t i = 1; i <= count && begin < text.size(); ++i) {
        std::size_t end = i == count ? text.size() : text.size() / count * i;
        // A line longer than a share can carry begin past this share's end. The search then starts
        // at begin, so the chunk still takes a whole line, and fewer than count chunks may result.
        if (end < begin) end = begin;
        if (end < text.size()) {
            const std::size_t newline = text.find('\n', end);
            end = newline == std::string_view::npos ? text.size() : newline + 1;
        }
        chunks.push_back(text.substr(begin, end - begin));
        begin = end;
    }
    // Empty text gives no chunk at all, so ScanChunks then never calls its scan.
    return chunks;
}

void RunParts(std::size_t count, const std::function<void(std::size_t index)>& part)
{
    if (count == 0) return;
    std::vector<std::exception_ptr> failures(count);
    const auto run = [&](std::size_t index) {
        try {
            part(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
    };
    {
        // The inner scope joins every worker at its end, before failures is read below.
        std::vector<std::jthread> workers;
        for (std::size_t i = 1; i < count; ++i) {
            try {
                workers.emplace_back(run, i);
            } catch (const std::exception&) {
                run(i);  // no thread (or no room for one) to be had: run it here
            }
        }
        run(0);
    }
    for (const std::exception_ptr& failure : failures) {
        // The failure with the lowest index is thrown; later ones are dropped.
        if (failure) std::rethrow_exception(failure);
    }
}

void ScanChunks(const std::vector<std::string_view>& chunks,
                const std::function<void(std::size_t index, std::string_view chunk)>& scan)
{
    RunParts(chunks.size(), [&](std::size_t index) { scan(index, chunks[index]); });
}

std::size_t CountNewlines(std::string_view text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    std::size_t count = 0;
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i newline = _mm_set1_epi8('\n');
    // Up to 255 blocks add their matches bytewise before the sum is taken.
    while (end - p >= 16) {
        const std::size_t blocks =
            std::min<std::size_t>(255, static_cast<std::size_t>(end - p) / 16);
        __m128i sums = _mm_setzero_si128();
        for (std::size_t i = 0; i < blocks; ++i, p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            // A match is 0xFF, that is -1, so subtracting it adds 1. After 255 blocks a byte holds
            // at most 255; one more could wrap it to 0.
            sums = _mm_sub_epi8(sums, _mm_cmpeq_epi8(bytes, newline));
        }
        // Adds up each half's eight bytes, at most 8 * 255 = 2040, into a sum of its own; the two
        // are then added.
        const __m128i wide = _mm_sad_epu8(sums, _mm_setzero_si128());
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(wide)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(wide, 8)));
    }
#endif
    for (; p < end; ++p) count += *p == '\n';
    return count;
}

std::size_t CountCrLfs(std::string_view text)
{
    std::size_t count = 0;
    // Starts at 1 because each LF looks one byte back; an LF at 0 has no CR before it.
    std::size_t at = 1;
#if defined(__SSE2__) || defined(_M_X64)
    // An LF at each place of a block, and a CR at the place before it.
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i carriage = _mm_set1_epi8('\r');
    for (; at + 16 <= text.size(); at += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        // Overlaps the block by one byte, so a pair across two blocks is counted once, at its LF:
        // in 33 bytes, a CR at 16 and LF at 17 fall to the block at 17.
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at - 1));
        const __m128i pairs = _mm_and_si128(_mm_cmpeq_epi8(here, newline), _mm_cmpeq_epi8(before, carriage));
        count += static_cast<std::size_t>(std::popcount(static_cast<unsigned>(_mm_movemask_epi8(pairs))));
    }
#endif
    for (; at < text.size(); ++at) count += text[at] == '\n' && text[at - 1] == '\r';
    return count;
}

}  // namespace vocora
