// Fuzzes the settings reader with arbitrary file contents. Besides running
// clean under the sanitizers, every value must be what a plain line-by-line
// reading of the same bytes gives, and a file built from chosen values must
// give those values back.
#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "file_path.h"
#include "settings.h"

namespace {

using vocora::Settings;
using vocora::fuzz::Require;

std::array<std::string*, 5> Fields(Settings& settings)
{
    return {&settings.WordFileA, &settings.WordFileB, &settings.RightSound, &settings.WrongSound,
            &settings.StartupFile};
}

// What lines 2 to 6 hold, line by line as std::getline sees them, without the
// run of CR and LF characters at each line's end.
std::vector<std::string> ValueLines(std::string_view bytes)
{
    std::istringstream file{std::string(bytes)};
    std::vector<std::string> lines;
    std::string line;
    while (lines.size() < 6 && std::getline(file, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        lines.push_back(line);
    }
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
}

void CheckRawBytes(std::string_view bytes)
{
    const std::vector<std::string> lines = ValueLines(bytes);
    for (const int valueLines : {4, 5}) {
        Settings before{"\x01keep-a", "\x01keep-b", "\x01keep-right", "\x01keep-wrong",
                        "\x01keep-startup"};
        Settings settings = before;
        vocora::ParseSettings(bytes, settings, valueLines);
        Settings again = before;
        vocora::ParseSettings(bytes, again, valueLines);
        Require(settings == again, "reading the same bytes twice gives the same values");

        auto fields = Fields(settings);
        const auto kept = Fields(before);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string& value = *fields[i];
            if (static_cast<int>(i) >= valueLines) {
                Require(value == *kept[i], "a field beyond the lines asked for keeps its value");
                continue;
            }
            Require(value.find('\n') == std::string::npos, "no value holds a line end");
            Require(value.empty() || value.back() != '\r', "no value ends with CR");
            const std::size_t label = i == 4 ? vocora::StartupLabelBytes : vocora::ValueLabelBytes;
            if (i >= lines.size()) {
                Require(value.empty(), "a missing line gives an empty value");
            } else if (lines[i].size() <= label) {
                Require(value.empty(), "a line no longer than its label gives an empty value");
            } else {
                // As text: on Windows a value that is no UTF-8 is Windows-1252.
                Require(value == vocora::SettingsValue(std::string_view(lines[i]).substr(label)),
                        "a value is its line after the label");
            }
        }
    }
}

// Splits the input into a title, labels and values, writes them as a
// well-formed file with the chosen line ends and expects the values back.
void CheckWrittenFile(std::string_view bytes)
{
    if (bytes.empty()) return;
    const bool crlf = bytes[0] & 1;
    const bool lastLineEnded = bytes[0] & 2;
    bytes.remove_prefix(1);
    // Pieces are separated by NUL; a path never holds one.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\0') {
            std::string piece(bytes.substr(start, i - start));
            std::erase(piece, '\n');
            while (!piece.empty() && piece.back() == '\r') piece.pop_back();
            pieces.push_back(std::move(piece));
            start = i + 1;
        }
    }
    pieces.resize(6);
    const std::string_view lineEnd = crlf ? "\r\n" : "\n";
    const std::array<std::string_view, 5> labels = {
        "Word file A:", "Word file B:", "Right sound:", "Wrong sound:", "Startup file:   "};
    std::string file = pieces[0];
    Settings expected;
    auto values = Fields(expected);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        file += lineEnd;
        file += labels[i];
        file += pieces[i + 1];
        *values[i] = pieces[i + 1];
    }
    if (lastLineEnded) file += lineEnd;

    Settings settings;
    vocora::ParseSettings(file, settings, 5);
    Require(settings == expected, "a well-formed file gives back the values written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckRawBytes(bytes);
    CheckWrittenFile(bytes);
    return 0;
}
