// Generated word files for the benchmarks: a million rows mixing ASCII,
// accented Latin and Cyrillic words, the same for every run.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace vocora::bench {

// Row i of a list: two words and the row's number, so that no two rows are alike.
inline std::string GeneratedWords(int rows, unsigned seed)
{
    static const char* const words[] = {"house",
                                        "tree",
                                        "water",
                                        "Stra\303\237e",
                                        "caf\xC3\xA9",
                                        "\xC3\xA9t\xC3\xA9",
                                        "na\xC3\xAFve",
                                        "\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBE",
                                        "\xD0\xB4\xD0\xBE\xD0\xBC",
                                        "M\303\274ller",
                                        "\xC3\xA5r",
                                        "garden path"};
    std::mt19937 engine(seed);
    std::string text;
    text.reserve(static_cast<std::size_t>(rows) * 20);
    for (int i = 0; i < rows; ++i) {
        text += words[engine() % std::size(words)];
        text += ' ';
        text += words[engine() % std::size(words)];
        text += ' ';
        text += std::to_string(i);
        text += '\n';
    }
    return text;
}

// Writes the file once per process run and gives its path.
inline std::string WordFile(const std::string& name, int rows, unsigned seed)
{
    const auto path = std::filesystem::temp_directory_path() / name;
    const std::string text = GeneratedWords(rows, seed);
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

}  // namespace vocora::bench
