#include "text.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "line_chunks.h"

namespace vocora {

namespace {

bool StartsWith(std::string_view bytes, std::string_view prefix)
{
    return bytes.substr(0, prefix.size()) == prefix;
}

std::string Convert(std::string_view bytes, const char* encoding)
{
    // UnicodeString substitutes U+FFFD for bytes the encoding cannot read, and
    // toUTF8String for unpaired surrogates, so the result is always valid UTF-8.
    const icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), encoding);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        // Word files are mostly ASCII: skip eight such bytes at a time.
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ull) break;
            p += 8;
        }
        if (p == end) break;
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int length;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // no overlong forms
            if (lead == 0xED) high = 0x9F;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
        } else {
            return false;
        }
        if (end - p < length) return false;
        if (p[1] < low || p[1] > high) return false;
        for (int i = 2; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
        }
        p += length;
    }
    return true;
}

bool HasByteOrderMark(std::string_view bytes)
{
    return StartsWith(bytes, "\xEF\xBB\xBF") || StartsWith(bytes, "\xFF\xFE") ||
           StartsWith(bytes, "\xFE\xFF");
}

bool IsNfcUtf8(std::string_view bytes)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return false;
    const std::vector<std::string_view> chunks = LineChunks(bytes);
    std::vector<char> good(chunks.size(), 0);
    ScanChunks(chunks, [&](std::size_t index, std::string_view chunk) {
        UErrorCode chunkStatus = U_ZERO_ERROR;
        // A line end is a normalisation boundary, so chunks split at line ends
        // are in form C exactly when the whole text is.
        good[index] =
            IsValidUtf8(chunk) &&
            nfc->isNormalizedUTF8(
                icu::StringPiece(chunk.data(), static_cast<int32_t>(chunk.size())), chunkStatus) &&
            U_SUCCESS(chunkStatus);
    });
    return std::all_of(good.begin(), good.end(), [](char chunkGood) { return chunkGood != 0; });
}

std::string DecodeToUtf8(std::string bytes)
{
    const std::string_view view(bytes);
    if (StartsWith(view, "\xEF\xBB\xBF")) {
        if (IsValidUtf8(view.substr(3))) return bytes.erase(0, 3);
        return Convert(view.substr(3), "UTF-8");
    }
    if (StartsWith(view, "\xFF\xFE")) return Convert(view.substr(2), "UTF-16LE");
    if (StartsWith(view, "\xFE\xFF")) return Convert(view.substr(2), "UTF-16BE");
    if (IsValidUtf8(view)) return bytes;
    return Convert(view, "windows-1252");
}

std::string ToNfc(std::string text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return text;
    const icu::StringPiece piece(text.data(), static_cast<int32_t>(text.size()));
    if (nfc->isNormalizedUTF8(piece, status) || U_FAILURE(status)) return text;
    status = U_ZERO_ERROR;
    std::string normal;
    icu::StringByteSink<std::string> sink(&normal, static_cast<int32_t>(text.size()));
    nfc->normalizeUTF8(0, piece, sink, nullptr, status);
    return U_SUCCESS(status) ? normal : text;
}

std::string FirstLetters(std::string_view text, int letters)
{
    if (letters <= 0) return {};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UText, UText* (*)(UText*)> utext(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status),
        &utext_close);
    std::unique_ptr<icu::BreakIterator> letterBreaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return std::string(text);
    letterBreaks->setText(utext.get(), status);
    if (U_FAILURE(status)) return std::string(text);
    int32_t boundary = 0;
    for (int i = 0; i < letters; ++i) {
        const int32_t next = letterBreaks->next();
        if (next == icu::BreakIterator::DONE) return std::string(text);
        boundary = next;
    }
    // On UTF-8 text the iterator's positions are byte offsets.
    return std::string(text.substr(0, static_cast<std::size_t>(boundary)));
}

}  // namespace vocora
