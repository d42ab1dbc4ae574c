// The paths Vocora works with, read from "config.cfg" in the current folder:
// line 1 is a title, lines 2 to 5 carry a 12-byte label and then a value,
// line 6 a 16-byte label and the start-up file. The main window reads its
// copy once at start, the test run its own at every "Start!".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "file_path.h"

namespace vocora {

struct Settings {
    std::string WordFileA;
    std::string WordFileB;
    std::string RightSound;
    std::string WrongSound;
    std::string StartupFile;

    bool operator==(const Settings&) const = default;
};

extern Settings MainSettings;
extern Settings TestSettings;

inline constexpr char SettingsFileName[] = "config.cfg";
inline constexpr std::size_t ValueLabelBytes = 12;
inline constexpr std::size_t StartupLabelBytes = 16;

// Reads the first `valueLines` values (5: all, 4: without StartupFile) from
// "config.cfg". A file that cannot be read leaves the copy as it was; lines
// the file lacks give empty values. Returns whether the file was read.
bool ReadSettings(Settings& settings, int valueLines);

// The same from any path.
bool ReadSettingsFile(const FilePath& path, Settings& settings, int valueLines);

// The same from the file's bytes.
void ParseSettings(std::string_view bytes, Settings& settings, int valueLines);

}  // namespace vocora
