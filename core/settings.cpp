/*
 * Fills a Settings from a file's lines by position: labels are skipped by length and not compared.
 * ReadSettings supplies the file name, ReadSettingsFile reads the bytes, and ParseSettings takes
 * line after line off them with NextLine. The order of `fields` therefore has to match the order
 * of the lines.
 */
#include "settings.h"

#include <array>
#include <optional>

#include "file_read.h"
#include "file_path.h"

namespace vocora {

Settings MainSettings;
Settings TestSettings;

namespace {

// Takes the next line off `rest`, without the CR and LF characters at its end.
std::optional<std::string_view> NextLine(std::string_view& rest)
{
    if (rest.empty()) return std::nullopt;
    const std::size_t newline = rest.find('\n');
    std::string_view line = rest.substr(0, newline);
    // Without a newline the rest is the last line. "a\n" gives one line, not a second empty one.
    rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    return line;
}

}  // namespace

void ParseSettings(std::string_view bytes, Settings& settings, int valueLines)
{
    const std::array<std::string*, 5> fields = {&settings.WordFileA, &settings.WordFileB,
                                                &settings.RightSound, &settings.WrongSound,
                                                &settings.StartupFile};
    std::string_view rest = bytes;
    NextLine(rest);  // the title line
    for (int i = 0; i < valueLines && i < static_cast<int>(fields.size()); ++i) {
        const std::size_t label = i == 4 ? StartupLabelBytes : ValueLabelBytes;
        // A missing line counts as empty and clears its field. A 12-byte line is all label and
        // gives an empty value too; fields from valueLines on keep what they had.
        const std::string_view line = NextLine(rest).value_or(std::string_view());
        *fields[static_cast<std::size_t>(i)] =
            line.size() > label ? SettingsValue(line.substr(label)) : std::string();
    }
}

bool ReadSettingsFile(const FilePath& path, Settings& settings, int valueLines)
{
    const Result<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return false;
    ParseSettings(*bytes, settings, valueLines);
    return true;
}

bool ReadSettings(Settings& settings, int valueLines)
{
    return ReadSettingsFile(FilePath(SettingsFileName), settings, valueLines);
}

}  // namespace vocora
