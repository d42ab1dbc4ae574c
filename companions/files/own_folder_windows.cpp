// Whether a folder can be written, and how a file is copied, on Windows.
#include <QCoreApplication>
#include <fstream>
#include <random>

#include "own_folder.h"
#include "own_folder_system.h"

namespace vocora::own {

bool CanWriteIn(const std::filesystem::path& folder)
{
    // Windows' access rights are not told by the read-only attribute of a
    // folder; making a file there is the one sure test.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return false;
    const std::filesystem::path probe =
        folder / (L".vocora-probe-" + std::to_wstring(std::random_device()()));
    const bool made = std::ofstream(probe, std::ios::binary).good();
    std::filesystem::remove(probe, error);
    return made;
}

Result<CopySource> LookAtSource(const std::filesystem::path& from)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(from, error))
        return Fail(Why(from, QT_TRANSLATE_NOOP("OwnFolder", "cannot be read")));
    return CopySource{};
}

// A copy gets the permissions Windows gives any new file in its folder.
Result<void> WriteCopy(const CopySource&, const std::filesystem::path& to, std::string_view bytes)
{
    return WriteNewFile(to, bytes);
}

}  // namespace vocora::own
