// On POSIX a name is the bytes it is, and '\' is a letter like any other.
#include "file_path.h"

namespace vocora {

FilePath::FilePath(const std::filesystem::path& native) : Utf8_(native.string())
{
}

std::filesystem::path FilePath::Native() const
{
    return std::filesystem::path(Utf8_);
}

std::string FilePath::Shown() const
{
    return Utf8_;
}

std::FILE* FilePath::Open(const char* mode) const
{
    return std::fopen(Utf8_.c_str(), mode);
}

std::string SettingsValue(std::string_view bytes)
{
    return std::string(bytes);
}

}  // namespace vocora
