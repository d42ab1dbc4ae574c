#include "config_file.h"

#include "text_mark.h"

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

std::size_t LabelBytes(Field field)
{
    return field == Field::StartupFile ? StartupLabelBytes : ValueLabelBytes;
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

Settings LoadValues(std::string_view fileBytes)
{
    Settings values;
    ParseSettings(fileBytes, values, FieldCount);
    return values;
}

Result<void> CheckValue(std::string_view value)
{
    if (value.find('\n') != std::string_view::npos) return Fail(MessageText{LineBreakProblem});
    if (!value.empty() && value.back() == '\r') return Fail(MessageText{CarriageReturnProblem});
    if (value.find('\0') != std::string_view::npos) return Fail(MessageText{NulProblem});
    return Done();
}

Composed ComposeConfig(std::optional<std::string_view> existingBytes, const Settings& values)
{
    for (Field field : AllFields) {
        if (Result<void> checked = CheckValue(FieldValue(values, field)); !checked)
            return Fail(Refusal{field, std::move(checked).Error().Message});
    }

    const std::string_view existing = existingBytes.value_or(std::string_view());
    const Head head = SplitHead(existing, AllFields.size() + 1);
    const std::vector<Line>& lines = head.Lines;
    const std::string_view lineEnd = LineEndOf(lines);
    std::string bytes;
    // One allocation of about the file's size, however long its tail.
    std::size_t valueBytes = 0;
    for (Field field : AllFields) valueBytes += FieldValue(values, field).size();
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
        if (line && line->Content.size() >= labelBytes)
            bytes.append(line->Content.substr(0, labelBytes));
        else
            bytes.append(StandardLabels[i]);
        bytes.append(FieldValue(values, field));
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
