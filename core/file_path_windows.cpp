// On Windows a name reaches the system as UTF-16, widened from its UTF-8
// here; the shown form takes '\', which Windows users read.
#include <windows.h>

#include "file_path.h"
#include "wide_text.h"

namespace vocora {

std::wstring WideText(const std::string& utf8)
{
    if (utf8.empty()) return {};
    // Invalid bytes become U+FFFD, so a bad name opens nothing rather than
    // another file.
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                           nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          size);
    return wide;
}

std::string Utf8OfWide(const std::wstring& wide)
{
    if (wide.empty()) return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                          size, nullptr, nullptr);
    return utf8;
}

FilePath::FilePath(const std::filesystem::path& native) : Utf8_(Utf8OfWide(native.native())) {}

std::filesystem::path FilePath::Native() const
{
    return std::filesystem::path(WideText(Utf8_));
}

std::string FilePath::Shown() const
{
    return WithSeparators(Utf8_, '\\');
}

std::FILE* FilePath::Open(const char* mode) const
{
    return ::_wfopen(WideText(Utf8_).c_str(), WideText(mode).c_str());
}

}  // namespace vocora
