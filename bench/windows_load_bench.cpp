// The Windows core's load of a word file of 1,000,000 rows beside its floor,
// run under Wine (bench/windows_load.sh): the floor reads the same file into
// untouched memory and counts its newlines, which is all a load must do at
// the least. Under Wine neither is a Windows figure; the two side by side
// show whether the Windows code paths (the wide file API above all) add
// anything to a load. Medians of several runs in this process.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <vector>

#include "file_read.h"
#include "word_files.h"
#include "word_list.h"

namespace {

template <typename Step>
double MedianMs(int runs, Step step)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        step();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

int Run()
{
    const std::string path = vocora::bench::WordFile("vocora-bench-words.txt", 1'000'000, 1);
    constexpr int Runs = 7;
    std::size_t newlines = 0;
    const double floor = MedianMs(Runs, [&] {
        const vocora::Result<vocora::ByteBuffer> bytes = vocora::ReadFileBytes(vocora::FilePath(path));
        newlines = bytes ? static_cast<std::size_t>(std::count(bytes->begin(), bytes->end(), '\n'))
                         : 0;
    });
    std::size_t rows = 0;
    const double load = MedianMs(Runs, [&] {
        vocora::MemoryWordList list;
        vocora::LoadWordFile(vocora::FilePath(path), list);
        rows = static_cast<std::size_t>(list.Count());
    });
    std::printf("1,000,000 rows: floor (read and count newlines) %.1f ms, LoadWordFile %.1f ms "
                "(%.2f x the floor); %zu newlines, %zu rows; medians of %d\n",
                floor, load, load / floor, newlines, rows, Runs);
    return rows == 1'000'000 && newlines == rows ? 0 : 1;
}

}  // namespace

int main()
{
    // Making the 1,000,000-row file can run out of disk or memory; that is
    // said, not left to end the run unexplained.
    try {
        return Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "windows_load_bench: %s\n", error.what());
        return 1;
    }
}
