/*
 * Turns UTF-8 into Windows-1252 by way of UTF-16, using one ICU converter opened at construction
 * and reset for each text.
 */
#include "windows_1252.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

namespace vocora {

Windows1252Encoder::Windows1252Encoder() : Converter_(nullptr, &ucnv_close)
{
    UErrorCode status = U_ZERO_ERROR;
    Converter_.reset(ucnv_open("windows-1252", &status));
    // Stop at the first character the code page lacks instead of writing a '?'.
    if (Converter_) {
        ucnv_setFromUCallBack(Converter_.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr,
                              nullptr, &status);
    }
}

std::optional<std::string> Windows1252Encoder::Encode(std::string_view utf8)
{
    // If the converter did not open, every text is refused.
    if (!Converter_) return std::nullopt;
    ucnv_resetFromUnicode(Converter_.get());
    // Ill-formed UTF-8 becomes U+FFFD here, which the code page lacks, so it is refused too.
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    // One byte per UTF-16 unit is enough: "é" is two UTF-8 bytes, but one unit and one byte.
    std::string bytes(static_cast<std::size_t>(text.length()), '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_fromUChars(Converter_.get(), bytes.data(), static_cast<int32_t>(bytes.size()),
                        text.getBuffer(), text.length(), &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(length));
    return bytes;
}

}  // namespace vocora
