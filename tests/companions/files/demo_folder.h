// The demo as installed, for the own-folder tests: config.cfg, the two word
// files it names and its two sounds.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "temp_dir.h"

namespace vocora::own {

inline const std::string DemoConfig =
    "Vocora demo settings\nWordFileA = english.txt\nWordFileB = german.txt\n"
    "RightSound= right.wav\nWrongSound= wrong.wav\nStartupFile   = \n";

inline void PutDemo(const std::filesystem::path& folder, std::string_view english,
                    std::string_view german)
{
    testing::Put(folder / "config.cfg", DemoConfig);
    testing::Put(folder / "english.txt", english);
    testing::Put(folder / "german.txt", german);
    testing::Put(folder / "right.wav", "RIFF-right");
    testing::Put(folder / "wrong.wav", "RIFF-wrong");
}

}  // namespace vocora::own
