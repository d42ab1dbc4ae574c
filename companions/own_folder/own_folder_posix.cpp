// Where the own folder is, and whether a folder can be written, on POSIX.
#include <unistd.h>

#include <cstdlib>

#include "own_folder.h"

namespace vocora::own {

std::optional<std::filesystem::path> OwnFolderPath()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return OwnFolderPath(data ? data : "", home ? home : "");
}

bool CanWriteIn(const std::filesystem::path& folder)
{
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace vocora::own
