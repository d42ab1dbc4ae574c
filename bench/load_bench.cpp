// Loading a word file of 1,000,000 rows beside the floor: the fastest plain
// way to get the same file into memory and count its newlines, by read()
// into untouched memory and by mapping it. Each is measured in this process
// (the allocator and the page cache warm) and in a fresh process per run,
// which pays for its page faults as a real start-up does; for those the
// growth of the fresh process's peak resident memory is reported too. The last case is
// a file of 255 MiB of empty lines, the most rows a word file can hold.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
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
#include <string_view>

#include "file_read.h"
#include "line_chunks.h"
#include "word_files.h"
#include "word_list.h"

extern char** environ;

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

// With `keep`, what was read stays in memory, for a fresh process to measure.
std::size_t ReadAndCount(const std::string& path, bool keep = false)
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
    const std::size_t count = vocora::CountNewlines(std::string_view(bytes.get(), filled));
    if (keep) (void)bytes.release();
    return count;
}

std::size_t MapAndCount(const std::string& path, bool keep = false)
{
    const int file = ::open(path.c_str(), O_RDONLY);
    struct stat status {};
    ::fstat(file, &status);
    const auto size = static_cast<std::size_t>(status.st_size);
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    ::close(file);
    const std::size_t count =
        vocora::CountNewlines(std::string_view(static_cast<const char*>(map), size));
    if (!keep) ::munmap(map, size);
    return count;
}

std::size_t Load(const std::string& path, bool keep = false)
{
    auto list = std::make_unique<vocora::MemoryWordList>();
    vocora::LoadWordFile(vocora::FilePath(path), *list);
    const auto count = static_cast<std::size_t>(list->Count());
    if (keep) (void)list.release();
    return count;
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

// The work a fresh process does, by name, with what it read still held when
// it reports how far it grew.
std::size_t FreshWork(const std::string& work, const std::string& path)
{
    if (work == "read") return ReadAndCount(path, true);
    if (work == "map") return MapAndCount(path, true);
    if (work == "load") return Load(path, true);
    return 0;
}

// Runs `work` in a fresh process per iteration, this program started again
// (a forked child would inherit this process's warm heap); the time is from
// the start to the end, less that of a process that does nothing, and
// grown_MB how far its resident memory grew.
void InFreshProcess(benchmark::State& state, const char* work, const std::string& path)
{
    const auto run = [&path](const char* what) {
        int output[2];
        if (::pipe(output) != 0) return std::pair{0.0, 0L};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        std::string option = std::string("--fresh=") + what;
        char* argv[] = {const_cast<char*>("/proc/self/exe"), option.data(),
                        const_cast<char*>(path.c_str()), nullptr};
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);
        long grown = 0;
        if (spawned == 0) {
            if (::read(output[0], &grown, sizeof grown) != sizeof grown) grown = 0;
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
        ::close(output[0]);
        return std::pair{
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), grown};
    };
    long grown = 0;
    for (auto _ : state) {
        const auto [empty, emptyGrown] = run("none");
        const auto [seconds, workGrown] = run(work);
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
        vocora::LoadWordFile(vocora::FilePath(path), list);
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
    // The file is made here, before the fresh processes that read it.
    const std::string& path = WordFile();
    InFreshProcess(state, "read", path);
}
BENCHMARK(FreshFloorRead)->UseManualTime()->Unit(benchmark::kMillisecond);

void FreshFloorMapped(benchmark::State& state)
{
    // The file is made here, before the fresh processes that read it.
    const std::string& path = WordFile();
    InFreshProcess(state, "map", path);
}
BENCHMARK(FreshFloorMapped)->UseManualTime()->Unit(benchmark::kMillisecond);

void FreshLoadWordFile(benchmark::State& state)
{
    // The file is made here, before the fresh processes that read it.
    const std::string& path = WordFile();
    InFreshProcess(state, "load", path);
}
BENCHMARK(FreshLoadWordFile)->UseManualTime()->Unit(benchmark::kMillisecond);

void FreshFloorReadEmptyLines(benchmark::State& state)
{
    // The file is made here, before the fresh processes that read it.
    const std::string& path = EmptyLinesFile();
    InFreshProcess(state, "read", path);
}
BENCHMARK(FreshFloorReadEmptyLines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void FreshLoadEmptyLines(benchmark::State& state)
{
    // The file is made here, before the fresh processes that read it.
    const std::string& path = EmptyLinesFile();
    InFreshProcess(state, "load", path);
}
BENCHMARK(FreshLoadEmptyLines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    // A fresh process of InFreshProcess: --fresh=WORK PATH.
    if (argc == 3 && std::string_view(argv[1]).starts_with("--fresh=")) {
        const long before = ResidentKilobytes();
        benchmark::DoNotOptimize(FreshWork(argv[1] + 8, argv[2]));
        const long grown = ResidentKilobytes() - before;
        (void)!::write(STDOUT_FILENO, &grown, sizeof grown);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
