// The parts of the own folder that differ between systems: where it is,
// whether a folder can be written, and how a copy of a file is made.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vocora::own {

// What a copy is made from, beyond its bytes: on POSIX its permissions.
struct CopySource {
    std::uint32_t Mode = 0;
    std::uint32_t Group = 0;
};

// Looks at the file a copy is made of; a message when it cannot be read.
std::optional<std::string> LookAtSource(const std::filesystem::path& from, CopySource& source);

// Writes the copy, which must not be there yet; a message when it fails.
std::optional<std::string> WriteCopy(const CopySource& source, const std::filesystem::path& to,
                                     std::string_view bytes);

}  // namespace vocora::own
