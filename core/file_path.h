// A file's name, one type from where it comes in to where it leaves. It is
// made explicitly from one of three forms: a config.cfg value or other text
// of the core (UTF-8 bytes), a window's QString (desktop/qt_path.h), or the
// system's own std::filesystem::path; and it is turned back into each in one
// way only. Inside it is UTF-8, as every text in memory is.
//
// The native encoding lives here and nowhere else: POSIX takes the UTF-8
// bytes as they are; Windows takes UTF-16, and std::filesystem there would
// convert a std::string through the ANSI code page, which cannot even hold
// most names ("слова", "単語"), so Native() widens the UTF-8 itself.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace vocora {

class FilePath {
public:
    FilePath() = default;
    // A name as the core holds text: a config.cfg value (after
    // SettingsValue), a name composed in code, a test's literal.
    explicit FilePath(std::string utf8) : Utf8_(std::move(utf8)) {}
    explicit FilePath(const char* utf8) : Utf8_(utf8) {}
    // A name the system gave (a folder listing, temp_directory_path()).
    explicit FilePath(const std::filesystem::path& native);

    // Back to text: for config.cfg, for the core's texts, for a message
    // that shows the name as stored.
    const std::string& Utf8() const { return Utf8_; }
    // Back to the system, for std::filesystem and the system's calls.
    std::filesystem::path Native() const;
    // For a message: with the system's own separators ("C:\Wörter\a.txt" on
    // Windows, where Qt and config.cfg may have given "C:/Wörter/a.txt").
    std::string Shown() const;

    bool IsEmpty() const { return Utf8_.empty(); }
    bool IsAbsolute() const { return Native().is_absolute(); }
    // The folder part and the last part, as std::filesystem takes them apart.
    FilePath Folder() const { return FilePath(Native().parent_path()); }
    FilePath FileName() const { return FilePath(Native().filename()); }
    // `name` inside this folder; an absolute `name` stands as it is.
    FilePath operator/(const FilePath& name) const { return FilePath(Native() / name.Native()); }

    // fopen(3) of the file, on Windows through the wide API.
    std::FILE* Open(const char* mode) const;

    bool operator==(const FilePath&) const = default;

private:
    std::string Utf8_;
};

// `path` with each '/' as `separator`: the shown form of a name on a system
// whose separator that is (Windows takes both, and shows '\').
std::string WithSeparators(std::string_view path, char separator);

// A path value of config.cfg as text: on POSIX the bytes the file holds; on
// Windows the UTF-8 they are when they are valid, else the Windows-1252 (the
// ANSI code page) older programs wrote them in.
std::string SettingsValue(std::string_view bytes);

}  // namespace vocora
