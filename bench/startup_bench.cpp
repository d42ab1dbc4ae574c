// Time from starting a process to its first painted window, under an X
// server: Vocora with the demo's lists, with 100,000 and with 1,000,000
// generated pairs and with about 500,000 real ones, and words.exe with 1,000,000 pairs, each beside
// the floor of a minimal Qt dialog built in the same tree. Every iteration starts the floor and
// then the case, so that drifts of a shared machine hit both alike; floor_plus_ms is the median of
// the differences and peak_MB the median peak resident memory of the case's process.
// VOCORA_STARTUP_PROBE and VOCORA_WORDS_PROBE in the environment name other builds' probes;
// VOCORA_BEFORE_STARTUP_PROBE and VOCORA_BEFORE_WORDS_PROBE name an older build's, which then
// start in every iteration too, after the case, for before_plus_ms and before_peak_MB.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/vocora_startup_bench
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "word_files.h"

extern char** environ;

namespace {

struct Start {
    double Seconds = -1;  // negative: the program did not paint
    double PeakMegabytes = 0;
};

// Starts `program` in `folder` and waits until it says it has painted, then
// for its end.
Start StartToFirstPaint(const char* program, const std::string& folder)
{
    int output[2];
    if (::pipe(output) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    char* argv[] = {const_cast<char*>(program), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(output[0]);
        return {};
    }
    std::string said;
    char buffer[64];
    while (said.find("painted\n") == std::string::npos) {
        const ssize_t got = ::read(output[0], buffer, sizeof buffer);
        if (got <= 0) break;
        said.append(buffer, static_cast<std::size_t>(got));
    }
    const auto painted = std::chrono::steady_clock::now();
    ::close(output[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (said.find("painted\n") == std::string::npos) return {};
    return {std::chrono::duration<double>(painted - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

void WriteConfig(const std::filesystem::path& folder)
{
    std::ofstream(folder / "config.cfg")
        << "Bench\nWordFileA = a.txt\nWordFileB = b.txt\nRightSound= r.wav\n"
           "WrongSound= w.wav\nStartupFile   = \n";
}

// A folder with a config.cfg naming two word files of `pairs` rows each.
std::string ListsFolder(int pairs)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("vocora-startup-" + std::to_string(pairs));
    std::filesystem::create_directories(folder);
    WriteConfig(folder);
    std::ofstream a(folder / "a.txt"), b(folder / "b.txt");
    for (int i = 0; i < pairs; ++i) {
        a << "Stra\xC3\x9F"
             "e "
          << i << '\n';
        b << "street " << i << '\n';
    }
    return folder.string();
}

// Two generated files of a million rows of ASCII, accented Latin and Cyrillic.
std::string MillionPairsFolder()
{
    const auto folder = std::filesystem::temp_directory_path() / "vocora-startup-mixed-1000000";
    std::filesystem::create_directories(folder);
    WriteConfig(folder);
    std::ofstream(folder / "a.txt", std::ios::binary)
        << vocora::bench::GeneratedWords(1'000'000, 1);
    std::ofstream(folder / "b.txt", std::ios::binary)
        << vocora::bench::GeneratedWords(1'000'000, 2);
    return folder.string();
}

// A probe's path, which the environment variable of the same name may
// override (to measure another build beside this one's floor).
const char* Probe(const char* name, const char* built)
{
    const char* given = std::getenv(name);
    return given && *given ? given : built;
}

double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Run(benchmark::State& state, const char* program, const std::string& folder,
         const char* before = nullptr)
{
    std::vector<double> overFloor, peaks, beforeOverFloor, beforePeaks;
    bool oldFirst = false;
    for (auto _ : state) {
        const Start floor = StartToFirstPaint(VOCORA_FLOOR_PROBE, VOCORA_DEMO_FOLDER);
        // The two builds take turns at starting right after the floor.
        oldFirst = !oldFirst;
        Start old{0, 0};
        if (before && oldFirst) old = StartToFirstPaint(before, folder);
        const Start start = StartToFirstPaint(program, folder);
        if (before && !oldFirst) old = StartToFirstPaint(before, folder);
        if (start.Seconds < 0 || floor.Seconds < 0 || old.Seconds < 0) {
            state.SkipWithError("the program did not paint; is there an X server?");
            return;
        }
        state.SetIterationTime(start.Seconds);
        overFloor.push_back((start.Seconds - floor.Seconds) * 1000);
        peaks.push_back(start.PeakMegabytes);
        beforeOverFloor.push_back((old.Seconds - floor.Seconds) * 1000);
        beforePeaks.push_back(old.PeakMegabytes);
    }
    state.counters["floor_plus_ms"] = Median(overFloor);
    state.counters["peak_MB"] = Median(peaks);
    if (before) {
        state.counters["before_plus_ms"] = Median(beforeOverFloor);
        state.counters["before_peak_MB"] = Median(beforePeaks);
    }
}

const char* Before(const char* name)
{
    const char* given = std::getenv(name);
    return given && *given ? given : nullptr;
}

void RunVocora(benchmark::State& state, const std::string& folder)
{
    Run(state, Probe("VOCORA_STARTUP_PROBE", VOCORA_STARTUP_PROBE), folder,
        Before("VOCORA_BEFORE_STARTUP_PROBE"));
}

void MinimalDialog(benchmark::State& state)
{
    Run(state, VOCORA_FLOOR_PROBE, VOCORA_DEMO_FOLDER);
}

void VocoraDemoLists(benchmark::State& state)
{
    RunVocora(state, VOCORA_DEMO_FOLDER);
}

void Vocora100000Pairs(benchmark::State& state)
{
    static const std::string folder = ListsFolder(100'000);
    RunVocora(state, folder);
}

void Vocora1000000Pairs(benchmark::State& state)
{
    static const std::string folder = MillionPairsFolder();
    RunVocora(state, folder);
}

// Real pairs, written by bench/dictionary_pairs.py into this folder.
void VocoraDictionaryPairs(benchmark::State& state)
{
    const char* given = std::getenv("VOCORA_DICTIONARY_FOLDER");
    const std::string folder = given && *given ? given : "/tmp/vocora-startup-dictionary";
    if (!std::filesystem::exists(std::filesystem::path(folder) / "a.txt")) {
        state.SkipWithError("no dictionary pairs: run bench/dictionary_pairs.py first");
        return;
    }
    RunVocora(state, folder);
}

#ifdef VOCORA_WORDS_PROBE
void Words1000000Pairs(benchmark::State& state)
{
    static const std::string folder = MillionPairsFolder();
    Run(state, Probe("VOCORA_WORDS_PROBE", VOCORA_WORDS_PROBE), folder,
        Before("VOCORA_BEFORE_WORDS_PROBE"));
}
#endif

}  // namespace

BENCHMARK(MinimalDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(VocoraDemoLists)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(Vocora100000Pairs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(Vocora1000000Pairs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(VocoraDictionaryPairs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
#ifdef VOCORA_WORDS_PROBE
BENCHMARK(Words1000000Pairs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);
#endif

BENCHMARK_MAIN();
