// What the form says beside each value, in words: whether the file is there
// and usable the way Vocora uses it. Relative paths are resolved against the
// folder that holds config.cfg, since Vocora runs in that folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "config_values.h"
#include "result.h"

namespace vocora::config {

enum class Verdict { Fine, Note, Problem };

struct Check {
    Verdict Level = Verdict::Fine;
    std::string Text;

    bool operator==(const Check&) const = default;
};

// Whether the file can be opened for reading; the problem says why not.
Result<void> CanOpen(const std::filesystem::path& path);

// The length in seconds of a WAV sound that Vocora's sound cues can play,
// or why the file is not one.
Result<double> WavSeconds(const std::filesystem::path& path);

struct WordFileCheck {
    Check Result;
    std::optional<int> Rows;
};

// Checks one value; reads its word file again only when the path, size or
// time of the file changed, so checking as the user types stays cheap.
class WordFileChecker {
public:
    WordFileCheck Check(const std::filesystem::path& folder, const std::string& value);

private:
    struct Seen {
        std::filesystem::path Path;
        std::uintmax_t Size = 0;
        std::filesystem::file_time_type Time;
        WordFileCheck Result;
    };
    std::optional<Seen> Last_;
};

struct WordPairChecks {
    Check A;
    Check B;
};

// Each file on its own, and both together: rows are paired by line, so the
// two must hold the same number.
WordPairChecks CheckWordPair(const WordFileCheck& a, const WordFileCheck& b);

Check CheckSound(const std::filesystem::path& folder, const std::string& value);

// CheckSound for one value, done again only when the value or the path,
// size or time of its file changed: the form checks every value after each
// key, and a sound of hundreds of megabytes must not be looked at each time.
class SoundChecker {
public:
    vocora::config::Check Check(const std::filesystem::path& folder, const std::string& value);

private:
    struct Seen {
        std::string Value;
        std::uintmax_t Size = 0;
        std::filesystem::file_time_type Time;
        vocora::config::Check Result;
    };
    std::optional<Seen> Last_;
};
Check CheckStartupFile(const std::filesystem::path& folder, const std::string& value);

}  // namespace vocora::config
