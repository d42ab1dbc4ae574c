// How the settings editor turns config.cfg into the five values and back.
// Loading uses Vocora's own reader, so the form shows what Vocora will see.
// Composing writes edited values into the file's existing bytes: line 1 as it
// was, the file's labels where their length is right (a standard label
// otherwise), the file's line ends, and every line after line 6 untouched.
// On Windows a file in Windows-1252 stays in it while every value fits; a
// new file gets the system's line ends (CR LF on Windows, LF elsewhere).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "result.h"
#include "settings.h"
#include "text.h"

namespace vocora::config {

enum class Field { WordFileA, WordFileB, RightSound, WrongSound, StartupFile };
inline constexpr int FieldCount = 5;
inline constexpr std::array<Field, FieldCount> AllFields = {
    Field::WordFileA, Field::WordFileB, Field::RightSound, Field::WrongSound, Field::StartupFile};

std::string& FieldValue(Settings& settings, Field field);
const std::string& FieldValue(const Settings& settings, Field field);

// The title line of a file the editor creates.
inline constexpr std::string_view NewFileTitle = "Vocora settings";

// Written where the file has no label of the right length: 12 bytes on lines
// 2 to 5, 16 bytes on line 6.
inline constexpr std::array<std::string_view, FieldCount> StandardLabels = {
    "Word file A:", "Word file B:", "Right sound:", "Wrong sound:", "Startup file:   "};

// What a value is to the system. On POSIX a file's name is its bytes, so a
// value goes into the file as it is. On Windows a value is text: Vocora
// reads one that is not UTF-8 as Windows-1252, so a file in Windows-1252
// can take its values in that encoding.
enum class ValueForm { Bytes, Text };
#ifdef _WIN32
inline constexpr ValueForm SystemValueForm = ValueForm::Text;
#else
inline constexpr ValueForm SystemValueForm = ValueForm::Bytes;
#endif

// The five values as Vocora reads them from the file's bytes.
Settings LoadValues(std::string_view fileBytes, ValueForm form = SystemValueForm);

// The encoding the file's values are written in: Windows-1252 for a file
// that is not UTF-8 where values are text, else UTF-8 (or, as bytes, as
// they are). No file is a new one, in UTF-8.
TextEncoding ValueEncodingOf(std::optional<std::string_view> existingBytes,
                             ValueForm form = SystemValueForm);

// The first value a file in Windows-1252 cannot keep as it is: one the code
// page lacks a character of, or whose bytes Vocora would read as UTF-8.
// Nothing when every value fits, or the file is not in Windows-1252.
std::optional<Field> FirstValueOutsideEncoding(std::optional<std::string_view> existingBytes,
                                               const Settings& values,
                                               ValueForm form = SystemValueForm);

// Whether a value can be written so that Vocora's reader gives it back as
// it is; the problem says why not, as a message the form translates.
Result<void> CheckValue(std::string_view value);

// The first value that cannot be written, and why.
struct Refusal {
    Field Which = Field::WordFileA;
    MessageText Message;

    bool operator==(const Refusal&) const = default;
};

// The new file's bytes, or the value that keeps it from being written.
using Composed = Result<std::string, Refusal>;

// The file's bytes with the values put in. Without existing bytes (no file
// yet) a new file with a title line and standard labels is made. A file in
// Windows-1252 takes its values in it; when one does not fit, the whole file
// is written in UTF-8 (labels that would change length become standard ones).
Composed ComposeConfig(std::optional<std::string_view> existingBytes, const Settings& values,
                       ValueForm form = SystemValueForm);

}  // namespace vocora::config
