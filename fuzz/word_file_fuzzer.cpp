// Fuzzes the word-file reader: encoding detection, decoding, normalisation
// and the split into rows. The expected line ends are counted on the raw
// bytes, independently of the decoder: an LF byte in an 8-bit or UTF-8 file,
// an aligned 0x000A unit after a UTF-16 byte order mark. Decoding must keep
// every one of them and make no others, so the pairs of two files never shift.
#include <unicode/normalizer2.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "text.h"
#include "word_list.h"

namespace {

using vocora::fuzz::Require;

enum class Encoding { Bytes, Utf8WithMark, Utf16LE, Utf16BE };

struct Layout {
    Encoding Kind = Encoding::Bytes;
    std::size_t LineEnds = 0;
    bool OpenLastLine = false;  // something follows the last line end
    std::size_t Letters = 0;    // code points the decoded text must hold (UTF-16 only)
};

Layout Measure(std::string_view bytes)
{
    Layout layout;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        layout.Kind = Encoding::Utf8WithMark;
        bytes.remove_prefix(3);
    } else if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        layout.Kind = bytes[0] == '\xFF' ? Encoding::Utf16LE : Encoding::Utf16BE;
        bytes.remove_prefix(2);
        const bool little = layout.Kind == Encoding::Utf16LE;
        std::vector<std::uint16_t> units;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const auto first = static_cast<unsigned char>(bytes[i]);
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            units.push_back(
                static_cast<std::uint16_t>(little ? first | second << 8 : first << 8 | second));
        }
        std::size_t afterLastEnd = 0;
        for (std::size_t i = 0; i < units.size(); ++i) {
            if (units[i] == 0x000A) {
                ++layout.LineEnds;
                afterLastEnd = i + 1;
            }
        }
        const bool oddByte = bytes.size() % 2 != 0;
        layout.OpenLastLine = afterLastEnd < units.size() || oddByte;
        // A surrogate pair is one letter; a lone surrogate and a cut-off byte
        // each become one replacement character, except that a high surrogate
        // with the cut-off byte after it is one cut-off letter.
        const auto isHigh = [](std::uint16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
        for (std::size_t i = 0; i < units.size(); ++i) {
            if (isHigh(units[i]) && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                units[i + 1] <= 0xDFFF) {
                ++i;
            }
            ++layout.Letters;
        }
        if (oddByte && (units.empty() || !isHigh(units.back()))) ++layout.Letters;
        return layout;
    }
    layout.LineEnds = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    layout.OpenLastLine = !bytes.empty() && bytes.back() != '\n';
    return layout;
}

// ICU's own strict reading of UTF-8: no overlong forms, no surrogates,
// nothing beyond U+10FFFF, no cut-off letters.
bool IcuAcceptsUtf8(std::string_view bytes)
{
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(nullptr, 0, &length, bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    return status != U_INVALID_CHAR_FOUND && status != U_ILLEGAL_CHAR_FOUND &&
           status != U_TRUNCATED_CHAR_FOUND;
}

// ICU's own judgement of form C, asked about the whole text at once.
bool IcuSaysNfc(std::string_view bytes)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    const bool normal =
        U_SUCCESS(status) &&
        nfc->isNormalizedUTF8(icu::StringPiece(bytes.data(), static_cast<int32_t>(bytes.size())),
                              status);
    return U_SUCCESS(status) && normal;
}

std::size_t CodePoints(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The rows of decoded text, split the plain way.
std::vector<std::string_view> SplitRows(std::string_view text)
{
    std::vector<std::string_view> rows;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view row = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        while (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        rows.push_back(row);
    }
    return rows;
}

void CheckDecoding(std::string_view bytes, const Layout& layout, const std::string& decoded)
{
    Require(vocora::IsValidUtf8(decoded), "decoded text is valid UTF-8");
    Require(static_cast<std::size_t>(std::count(decoded.begin(), decoded.end(), '\n')) ==
                layout.LineEnds,
            "decoding keeps every line end and makes none");
    switch (layout.Kind) {
        case Encoding::Bytes:
            if (vocora::IsValidUtf8(bytes)) {
                Require(decoded == bytes, "valid UTF-8 stays as it is");
            } else {
                Require(CodePoints(decoded) == bytes.size(),
                        "an 8-bit file gives one letter per byte");
            }
            break;
        case Encoding::Utf8WithMark:
            if (vocora::IsValidUtf8(bytes.substr(3))) {
                Require(decoded == bytes.substr(3), "a UTF-8 byte order mark is dropped");
            }
            break;
        case Encoding::Utf16LE:
        case Encoding::Utf16BE:
            Require(CodePoints(decoded) == layout.Letters,
                    "every UTF-16 letter becomes one letter");
            break;
    }
}

void CheckRows(const Layout& layout, const std::string& text, const vocora::RowStore& rows)
{
    Require(
        static_cast<std::size_t>(rows.Count()) == layout.LineEnds + (layout.OpenLastLine ? 1 : 0),
        "one row per line end, and one for an unended last line");
    const std::vector<std::string_view> plain = SplitRows(text);
    Require(plain.size() == static_cast<std::size_t>(rows.Count()),
            "as many rows as a plain split");
    for (int i = 0; i < rows.Count(); ++i) {
        const std::string_view row = rows.Text(i);
        Require(row == plain[static_cast<std::size_t>(i)], "each row is its line");
        Require(vocora::IsValidUtf8(row), "every row is valid UTF-8");
        Require(vocora::ToNfc(std::string(row)) == row, "every row is in form C");
        Require(row.find('\n') == std::string_view::npos, "no row holds LF");
        Require(row.empty() || row.back() != '\r', "no row ends with CR");
    }
}

// The hint grows by whole letters and ends as the whole row.
void CheckHints(std::string_view row)
{
    std::string previous;
    for (int letters = 1; letters <= 3; ++letters) {
        const std::string hint = vocora::FirstLetters(row, letters);
        Require(row.starts_with(hint), "a hint is a prefix of its row");
        Require(vocora::IsValidUtf8(hint), "a hint cuts no letter");
        Require(hint.starts_with(previous), "a longer hint extends the shorter");
        Require(hint.size() > previous.size() || hint == row, "each hint letter adds bytes");
        previous = hint;
    }
    Require(vocora::FirstLetters(row, static_cast<int>(row.size()) + 1) == row,
            "enough letters give the whole row");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const Layout layout = Measure(bytes);
    Require(vocora::IsValidUtf8(bytes) == IcuAcceptsUtf8(bytes),
            "the UTF-8 check agrees with ICU on every input");
    // The form C check passes over most text without ICU; ICU is the authority.
    Require(vocora::IsNfcUtf8(bytes) == (IcuAcceptsUtf8(bytes) && IcuSaysNfc(bytes)),
            "the form C check agrees with ICU on every input");

    const std::string decoded = vocora::DecodeToUtf8(bytes);
    CheckDecoding(bytes, layout, decoded);
    const std::string text = vocora::ToNfc(decoded);
    Require(vocora::IsValidUtf8(text), "normalised text is valid UTF-8");

    const vocora::RowStore rows = vocora::DecodeWordRows(bytes);
    CheckRows(layout, text, rows);

    const vocora::RowStore again = vocora::DecodeWordRows(bytes);
    Require(again.Count() == rows.Count(), "reading twice gives as many rows");
    for (int i = 0; i < rows.Count(); ++i) {
        Require(again.Text(i) == rows.Text(i), "reading twice gives the same rows");
    }

    if (rows.Count() > 0) CheckHints(rows.Text(0));
    return 0;
}
