#include "config_file.h"

#include "text_mark.h"
#include "windows_1252.h"

#include <cstddef>
#include <vector>

namespace vocora {

namespace {

// The form shows these in the user's language; marked in the namespace
// vocora itself, so that they are filed under the core's context "vocora".
constexpr char LineBreakProblem[] = VOCORA_TEXT("A path cannot contain a line break.");
constexpr char CarriageReturnProblem[] =
    VOCORA_TEXT("A path cannot end in a carriage return: Vocora would drop it.");
constexpr char NulProblem[] = VOCORA_TEXT("A path cannot contain a NUL character.");

}  // namespace

namespace config {

namespace {

// One line of the file: what the reader sees of it and the line end that
// follows (any CRs and the LF; at the end of the file perhaps nothing).
struct Line {
    std::string_view Content;
    std::string_view Ending;
};

// The first `count` lines, and the bytes after them as they are: a file
// with millions of lines after the six that matter is not taken apart.
struct Head {
    std::vector<Line> Lines;
    std::string_view Tail;
};

Head SplitHead(std::string_view bytes, std::size_t count)
{
    Head head;
    while (!bytes.empty() && head.Lines.size() < count) {
        const std::size_t newline = bytes.find('\n');
        const std::size_t length = newline == std::string_view::npos ? bytes.size() : newline + 1;
        std::string_view whole = bytes.substr(0, length);
        std::size_t content = whole.size();
        while (content > 0 && (whole[content - 1] == '\r' || whole[content - 1] == '\n')) --content;
        head.Lines.push_back({whole.substr(0, content), whole.substr(content)});
        bytes.remove_prefix(length);
    }
    head.Tail = bytes;
    return head;
}

bool HasNewline(std::string_view ending)
{
    return ending.find('\n') != std::string_view::npos;
}

// The file's own line end, taken from its first line that has one.
std::string_view LineEndOf(const std::vector<Line>& lines)
{
    for (const Line& line : lines) {
        if (HasNewline(line.Ending)) return line.Ending.size() >= 2 ? "\r\n" : "\n";
    }
#ifdef _WIN32
    return "\r\n";
#else
    return "\n";
#endif
}

bool IsAscii(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

std::size_t LabelBytes(Field field)
{
    return field == Field::StartupFile ? StartupLabelBytes : ValueLabelBytes;
}

// The value's bytes in Windows-1252, when Vocora reads them back as the value.
std::optional<std::string> InWindows1252(Windows1252Encoder& encoder, const std::string& value)
{
    std::optional<std::string> bytes = encoder.Encode(value);
    if (!bytes || Utf8OrWindows1252(*bytes) != value) return std::nullopt;
    return bytes;
}

// The values as the file takes them: in Windows-1252 when the file is in it
// and every value fits; as they are (UTF-8 text, or bytes) otherwise.
struct ValueBytes {
    std::array<std::string, FieldCount> Values;
    // The file is in Windows-1252 and a value does not fit: the file's own
    // bytes are turned into UTF-8 too.
    bool ToUtf8 = false;
};

ValueBytes BytesOfValues(TextEncoding encoding, const Settings& values)
{
    ValueBytes bytes;
    if (encoding == TextEncoding::Windows1252) {
        Windows1252Encoder encoder;
        for (std::size_t i = 0; i < AllFields.size(); ++i) {
            std::optional<std::string> value =
                InWindows1252(encoder, FieldValue(values, AllFields[i]));
            if (!value) {
                bytes.ToUtf8 = true;
                break;
            }
            bytes.Values[i] = *std::move(value);
        }
        if (!bytes.ToUtf8) return bytes;
    }
    for (std::size_t i = 0; i < AllFields.size(); ++i)
        bytes.Values[i] = FieldValue(values, AllFields[i]);
    return bytes;
}

}  // namespace

std::string& FieldValue(Settings& settings, Field field)
{
    switch (field) {
        case Field::WordFileA:
            return settings.WordFileA;
        case Field::WordFileB:
            return settings.WordFileB;
        case Field::RightSound:
            return settings.RightSound;
        case Field::WrongSound:
            return settings.WrongSound;
        case Field::StartupFile:
            break;
    }
    return settings.StartupFile;
}

const std::string& FieldValue(const Settings& settings, Field field)
{
    return FieldValue(const_cast<Settings&>(settings), field);
}

Settings LoadValues(std::string_view fileBytes, ValueForm form)
{
    Settings values;
    ParseSettings(fileBytes, values, FieldCount);
    // On Windows the reader has done this already; it changes nothing twice.
    if (form == ValueForm::Text) {
        for (Field field : AllFields)
            FieldValue(values, field) = Utf8OrWindows1252(FieldValue(values, field));
    }
    return values;
}

TextEncoding ValueEncodingOf(std::optional<std::string_view> existingBytes, ValueForm form)
{
    if (form == ValueForm::Text && existingBytes &&
        EncodingOf(*existingBytes) == TextEncoding::Windows1252)
        return TextEncoding::Windows1252;
    return TextEncoding::Utf8;
}

std::optional<Field> FirstValueOutsideEncoding(std::optional<std::string_view> existingBytes,
                                               const Settings& values, ValueForm form)
{
    if (ValueEncodingOf(existingBytes, form) != TextEncoding::Windows1252) return std::nullopt;
    Windows1252Encoder encoder;
    for (Field field : AllFields) {
        if (!InWindows1252(encoder, FieldValue(values, field))) return field;
    }
    return std::nullopt;
}

Result<void> CheckValue(std::string_view value)
{
    if (value.find('\n') != std::string_view::npos) return Fail(MessageText{LineBreakProblem});
    if (!value.empty() && value.back() == '\r') return Fail(MessageText{CarriageReturnProblem});
    if (value.find('\0') != std::string_view::npos) return Fail(MessageText{NulProblem});
    return Done();
}

Composed ComposeConfig(std::optional<std::string_view> existingBytes, const Settings& values,
                       ValueForm form)
{
    for (Field field : AllFields) {
        if (Result<void> checked = CheckValue(FieldValue(values, field)); !checked)
            return Fail(Refusal{field, std::move(checked).Error().Message});
    }

    const ValueBytes written = BytesOfValues(ValueEncodingOf(existingBytes, form), values);
    // The file's own bytes, turned into UTF-8 when its values must be.
    std::string converted;
    if (written.ToUtf8)
        converted = DecodeToUtf8(std::string(*existingBytes), TextEncoding::Windows1252);
    const std::string_view existing =
        written.ToUtf8 ? std::string_view(converted) : existingBytes.value_or(std::string_view());
    const Head head = SplitHead(existing, AllFields.size() + 1);
    const std::vector<Line>& lines = head.Lines;
    const std::string_view lineEnd = LineEndOf(lines);
    std::string bytes;
    // One allocation of about the file's size, however long its tail.
    std::size_t valueBytes = 0;
    for (const std::string& value : written.Values) valueBytes += value.size();
    bytes.reserve(existing.size() + valueBytes + NewFileTitle.size() +
                  AllFields.size() * (StartupLabelBytes + 2) + 2);

    if (lines.empty()) {
        bytes.append(NewFileTitle).append(lineEnd);
    } else {
        bytes.append(lines[0].Content).append(lines[0].Ending);
        if (!HasNewline(lines[0].Ending)) bytes.append(lineEnd);
    }

    for (std::size_t i = 0; i < AllFields.size(); ++i) {
        const Field field = AllFields[i];
        const std::size_t index = i + 1;
        const Line* line = index < lines.size() ? &lines[index] : nullptr;
        const std::size_t labelBytes = LabelBytes(field);
        // A label is counted in bytes: one that grew into UTF-8 would take in
        // the value's first bytes.
        const bool ownLabel = line && line->Content.size() >= labelBytes &&
                              (!written.ToUtf8 || IsAscii(line->Content.substr(0, labelBytes)));
        if (ownLabel)
            bytes.append(line->Content.substr(0, labelBytes));
        else
            bytes.append(StandardLabels[i]);
        bytes.append(written.Values[i]);
        // A last line without a line end stays so; any line that something
        // follows needs one.
        const bool lastOfFile =
            index + 1 >= lines.size() && head.Tail.empty() && field == Field::StartupFile;
        if (line && (HasNewline(line->Ending) || lastOfFile))
            bytes.append(line->Ending);
        else
            bytes.append(lineEnd);
    }

    bytes.append(head.Tail);
    return bytes;
}

}  // namespace config

}  // namespace vocora
