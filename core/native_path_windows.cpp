/*
 * Converts between UTF-8 and UTF-16 for Windows calls. NativePath and OpenFile go through
 * WideText, PathText through Utf8OfWide. Both converters call the API twice: first for the size,
 * then to fill a string of that size.
 */
#include <windows.h>

#include "native_path.h"

namespace vocora {

std::wstring WideText(const std::string& utf8)
{
    // The API reports a length of 0 as an error, so empty text returns early.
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
    // The length was passed explicitly, so size counts no terminating null.
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                          size, nullptr, nullptr);
    return utf8;
}

std::filesystem::path NativePath(const std::string& utf8)
{
    return std::filesystem::path(WideText(utf8));
}

std::string PathText(const std::filesystem::path& path)
{
    return Utf8OfWide(path.native());
}

std::FILE* OpenFile(const std::string& path, const char* mode)
{
    // _wfopen takes the mode as wide text too; both temporaries live until the call returns.
    return ::_wfopen(WideText(path).c_str(), WideText(mode).c_str());
}

}  // namespace vocora
