// Time from starting a process to its first painted window, under an X
// server: Vocora with the demo's lists and with 100,000 pairs, beside the
// floor of a minimal Qt dialog built in the same tree.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/vocora_startup_bench
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace {

// Starts `program` in `folder` and waits until it says it has painted;
// returns the seconds that took, or a negative number on failure.
double SecondsToFirstPaint(const char* program, const std::string& folder)
{
    int output[2];
    if (::pipe(output) != 0) return -1;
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
        return -1;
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
    ::waitpid(pid, &status, 0);
    if (said.find("painted\n") == std::string::npos) return -1;
    return std::chrono::duration<double>(painted - start).count();
}

// A folder with a config.cfg naming two word files of `pairs` rows each.
std::string ListsFolder(int pairs)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("vocora-startup-" + std::to_string(pairs));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "config.cfg")
        << "Bench\nWordFileA = a.txt\nWordFileB = b.txt\nRightSound= r.wav\n"
           "WrongSound= w.wav\nStartupFile   = \n";
    std::ofstream a(folder / "a.txt"), b(folder / "b.txt");
    for (int i = 0; i < pairs; ++i) {
        a << "Stra\xC3\x9F"
             "e "
          << i << '\n';
        b << "street " << i << '\n';
    }
    return folder.string();
}

void Run(benchmark::State& state, const char* program, const std::string& folder)
{
    for (auto _ : state) {
        const double seconds = SecondsToFirstPaint(program, folder);
        if (seconds < 0) {
            state.SkipWithError("the program did not paint; is there an X server?");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void MinimalDialog(benchmark::State& state)
{
    Run(state, VOCORA_FLOOR_PROBE, VOCORA_DEMO_FOLDER);
}

void VocoraDemoLists(benchmark::State& state)
{
    Run(state, VOCORA_STARTUP_PROBE, VOCORA_DEMO_FOLDER);
}

void Vocora100000Pairs(benchmark::State& state)
{
    static const std::string folder = ListsFolder(100'000);
    Run(state, VOCORA_STARTUP_PROBE, folder);
}

}  // namespace

BENCHMARK(MinimalDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(VocoraDemoLists)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(Vocora100000Pairs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

BENCHMARK_MAIN();
