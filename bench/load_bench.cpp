// Loading a word file of 1,000,000 rows beside the floor of reading the same
// file and counting its newlines, and the memory the loaded rows take.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "word_list.h"

namespace {

const std::string& WordFile()
{
    static const std::string path = [] {
        const char* words[] = {"house",
                               "tree",
                               "water",
                               "Stra\xC3\x9F"
                               "e",
                               "caf\xC3\xA9",
                               "\xC3\xA9t\xC3\xA9",
                               "na\xC3\xAFve",
                               "\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBE",
                               "\xD0\xB4\xD0\xBE\xD0\xBC",
                               "M\xC3\xBC"
                               "ller",
                               "\xC3\xA5r",
                               "garden path"};
        std::mt19937 engine(1);
        std::string text;
        for (int i = 0; i < 1'000'000; ++i) {
            text += words[engine() % std::size(words)];
            text += ' ';
            text += words[engine() % std::size(words)];
            text += '\n';
        }
        const auto file = std::filesystem::temp_directory_path() / "vocora-bench-words.txt";
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }();
    return path;
}

void CountNewlines(benchmark::State& state)
{
    const std::string& path = WordFile();
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        std::string bytes(std::filesystem::file_size(path), '\0');
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
        benchmark::DoNotOptimize(std::count(bytes.begin(), bytes.end(), '\n'));
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(CountNewlines)->Unit(benchmark::kMillisecond);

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

}  // namespace

BENCHMARK_MAIN();
