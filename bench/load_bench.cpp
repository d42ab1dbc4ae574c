// Loading a word file of 1,000,000 rows beside the floor: the fastest plain
// way to get the same file into memory and count its newlines, by read()
// into untouched memory and by mapping it. Each is measured in this process
// (the allocator and the page cache warm) and in a fresh process per run,
// which pays for its page faults as a real start-up does; for those the
// growth of the fresh process's peak resident memory is reported too. The last case is
// a file of 255 MiB of empty lines, the most rows a word file can hold.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "file_read.h"
#include "line_chunks.h"
#include "word_files.h"
#include "word_list.h"

namespace {

const std::string& WordFile()
{
    static const std::string path = vocora::bench::WordFile("vocora-bench-words.txt", 1'000'000, 1);
    return path;
}

const std::string& EmptyLinesFile()
{
    static const std::string path = [] {
        const auto file = std::filesystem::temp_directory_path() / "vocora-bench-empty-lines.txt";
        const std::string lines(255u << 20, '\n');
        std::ofstream(file, std::ios::binary) << lines;
        return file.string();
    }();
    return path;
}

std::size_t ReadAndCount(const std::string& path)
{
    const int file = ::open(path.c_str(), O_RDONLY);
    struct stat status {};
    ::fstat(file, &status);
    const auto size = static_cast<std::size_t>(status.st_size);
    std::unique_ptr<char[]> bytes(new char[size]);  // not zero-filled
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = ::read(file, bytes.get() + filled, size - filled);
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(file);
    return vocora::CountNewlines(std::string_view(bytes.get(), filled));
}

std::size_t MapAndCount(const std::string& path)
{
    const int file = ::open(path.c_str(), O_RDONLY);
    struct stat status {};
    ::fstat(file, &status);
    const auto size = static_cast<std::size_t>(status.st_size);
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    ::close(file);
    const std::size_t count =
        vocora::CountNewlines(std::string_view(static_cast<const char*>(map), size));
    ::munmap(map, size);
    return count;
}

std::size_t Load(const std::string& path)
{
    vocora::MemoryWordList list;
    vocora::LoadWordFile(path, list);
    return static_cast<std::size_t>(list.Count());
}

// The resident memory of this process now, in kB.
long ResidentKilobytes()
{
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Runs `work` in a fresh child process per iteration; the time is from the
// fork to the child's end, less an empty child's, and grown_MB how far the
// child's peak resident memory grew beyond what it started with.
template <typename Work>
void InFreshProcess(benchmark::State& state, Work work)
{
    const auto child = [](auto&& task) {
        int report[2];
        if (::pipe(report) != 0) return std::pair{0.0, 0L};
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            const long before = ResidentKilobytes();
            benchmark::DoNotOptimize(task());
            rusage usage{};
            ::getrusage(RUSAGE_SELF, &usage);
            const long grown = usage.ru_maxrss - before;
            (void)!::write(report[1], &grown, sizeof grown);
            ::_exit(0);
        }
        ::close(report[1]);
        long grown = 0;
        if (::read(report[0], &grown, sizeof grown) != sizeof grown) grown = 0;
        ::close(report[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return std::pair{
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), grown};
    };
    long grown = 0;
    for (auto _ : state) {
        const auto [empty, emptyGrown] = child([] { return 0; });
        const auto [seconds, workGrown] = child(work);
        state.SetIterationTime(std::max(0.0, seconds - empty));
        grown = std::max(grown, workGrown);
    }
    state.counters["grown_MB"] = static_cast<double>(grown) / 1024.0;
}

void FloorRead(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(ReadAndCount(WordFile()));
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(WordFile())) / 1e6;
}
BENCHMARK(FloorRead)->Unit(benchmark::kMillisecond);

void FloorMapped(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(MapAndCount(WordFile()));
}
BENCHMARK(FloorMapped)->Unit(benchmark::kMillisecond);

void LoadWordFile(benchmark::State& state)
{
    const std::string& path = WordFile();
    std::size_t textBytes = 0, memory = 0;
    int rows = 0;
    for (auto _ : state) {
        vocora::MemoryWordList list;
        vocora::LoadWordFile(path, list);
        state.PauseTiming();
        rows = list.Count();
        textBytes = 0;
        for (int i = 0; i < rows; ++i) textBytes += list.Rows().Text(i).size();
        memory = list.Rows().MemoryBytes();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    // What the store holds beyond the rows' own text, per row.
    state.counters["overhead_bytes_per_row"] =
        static_cast<double>(memory - textBytes) / std::max(rows, 1);
}
BENCHMARK(LoadWordFile)->Unit(benchmark::kMillisecond);

void FreshFloorRead(benchmark::State& state)
{
    // The file is made here: a child would make it again each time.
    const std::string& path = WordFile();
    InFreshProcess(state, [&path] { return ReadAndCount(path); });
}
BENCHMARK(FreshFloorRead)->UseManualTime()->Unit(benchmark::kMillisecond);

void FreshFloorMapped(benchmark::State& state)
{
    // The file is made here: a child would make it again each time.
    const std::string& path = WordFile();
    InFreshProcess(state, [&path] { return MapAndCount(path); });
}
BENCHMARK(FreshFloorMapped)->UseManualTime()->Unit(benchmark::kMillisecond);

void FreshLoadWordFile(benchmark::State& state)
{
    // The file is made here: a child would make it again each time.
    const std::string& path = WordFile();
    InFreshProcess(state, [&path] { return Load(path); });
}
BENCHMARK(FreshLoadWordFile)->UseManualTime()->Unit(benchmark::kMillisecond);

void FreshFloorReadEmptyLines(benchmark::State& state)
{
    // The file is made here: a child would make it again each time.
    const std::string& path = EmptyLinesFile();
    InFreshProcess(state, [&path] { return ReadAndCount(path); });
}
BENCHMARK(FreshFloorReadEmptyLines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void FreshLoadEmptyLines(benchmark::State& state)
{
    // The file is made here: a child would make it again each time.
    const std::string& path = EmptyLinesFile();
    InFreshProcess(state, [&path] { return Load(path); });
}
BENCHMARK(FreshLoadEmptyLines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
