// The parts of the own folder that differ between systems: where it is,
// whether a folder can be written, and how a copy of a file is made.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "result.h"

namespace vocora::own {

// "path: what: reason", the path whole, `what` one of the own folder's
// phrases (marked in the context "OwnFolder"), translated where it is shown,
// and the system's reason as it gave it, when it gave one.
MessageText Why(const std::filesystem::path& path, const char* what, std::string reason = {});

// What a copy is made from, beyond its bytes: on POSIX its permissions.
struct CopySource {
    std::uint32_t Mode = 0;
    std::uint32_t Group = 0;
};

// Looks at the file a copy is made of; the problem says why it cannot be read.
Result<CopySource> LookAtSource(const std::filesystem::path& from);

// Writes the copy, which must not be there yet; the problem says why it failed.
Result<void> WriteCopy(const CopySource& source, const std::filesystem::path& to,
                       std::string_view bytes);

}  // namespace vocora::own
