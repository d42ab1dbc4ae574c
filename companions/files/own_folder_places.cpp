// Where the own folder and the installed demo are: path rules alone, in a
// file of their own so that the Start-menu launcher, which needs only
// these, links none of the copying and with it none of ICU.
#include "own_folder.h"

namespace vocora::own {

namespace fs = std::filesystem;

std::optional<fs::path> OwnFolderPath(std::string_view xdgDataHome, std::string_view home)
{
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') return fs::path(xdgDataHome) / "vocora";
    if (home.empty()) return std::nullopt;
    return fs::path(home) / ".local" / "share" / "vocora";
}

fs::path InstalledDemoFolder(const fs::path& programFolder)
{
    return (programFolder / VOCORA_DEMO_FROM_COMPANIONS).lexically_normal();
}

}  // namespace vocora::own
