// File names as the system takes them. In memory a path is UTF-8 bytes, as
// every text is. POSIX takes those bytes as they are; Windows takes UTF-16,
// and std::filesystem there would convert a std::string through the ANSI
// code page, which cannot even hold most names ("слова", "単語"). Every path
// that passes between a std::string and the file system goes through these.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace vocora {

#ifdef _WIN32

std::filesystem::path NativePath(const std::string& utf8);
std::string PathText(const std::filesystem::path& path);
std::wstring WideText(const std::string& utf8);
std::string Utf8OfWide(const std::wstring& wide);
std::FILE* OpenFile(const std::string& path, const char* mode);
// A path value of config.cfg as text: the UTF-8 it is when it is valid, else
// the Windows-1252 (the ANSI code page) older programs wrote it in.
std::string SettingsValue(std::string_view bytes);

#else

inline std::filesystem::path NativePath(const std::string& utf8)
{
    return std::filesystem::path(utf8);
}

inline std::string PathText(const std::filesystem::path& path)
{
    return path.string();
}

inline std::FILE* OpenFile(const std::string& path, const char* mode)
{
    return std::fopen(path.c_str(), mode);
}

// A path value of config.cfg: the bytes the file holds, which POSIX takes as they are.
inline std::string SettingsValue(std::string_view bytes)
{
    return std::string(bytes);
}

#endif

}  // namespace vocora
