// The two word files config.cfg names, read on a thread of their own from
// the moment this is made, so that reading them overlaps the window
// system's and the fonts' set-up, which come before the lists are filled.
// Small files, and a config.cfg that names a file to open at start (whose
// question may come first), are left to be read when the window asks.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "result.h"
#include "row_store.h"

namespace vocora {

class WordFilesAhead {
public:
    // Reads config.cfg in the current folder, and starts reading its files.
    WordFilesAhead();
    // Waits for the reading.
    ~WordFilesAhead();
    WordFilesAhead(const WordFilesAhead&) = delete;
    WordFilesAhead& operator=(const WordFilesAhead&) = delete;

    // ReadWordFiles(a, b) as read ahead, once, when `a` and `b` are the
    // files read; none otherwise. A failure of the reading itself (no
    // memory for the rows) comes out here, as it would from ReadWordFiles.
    std::optional<std::array<Result<RowStore>, 2>> Take(const std::string& a, const std::string& b);

private:
    struct Reading;
    std::unique_ptr<Reading> Reading_;
};

}  // namespace vocora
