#include "text.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "line_chunks.h"
#include "text_mark.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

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

// UTF-8 validation as a state machine without branches: each state is a
// shift, and the word for a byte holds, at every state's shift, the state that
// byte leads to. Ill-formed input (overlong forms, surrogates, code points
// past U+10FFFF, cut sequences) ends in Error, which never leaves.
enum : std::uint64_t {
    Accept = 0,
    Error = 6,
    OneMore = 12,
    TwoMore = 18,
    ThreeMore = 24,
    AfterE0 = 30,  // second byte A0..BF: no overlong three-byte forms
    AfterED = 36,  // second byte 80..9F: no surrogates
    AfterF0 = 42,  // second byte 90..BF: no overlong four-byte forms
    AfterF4 = 48,  // second byte 80..8F: nothing past U+10FFFF
};

constexpr std::uint64_t Goes(std::uint64_t from, std::uint64_t to)
{
    return to << from;
}

// The state a byte leads to from Accept: where a sequence it leads goes on.
constexpr std::uint64_t LeadState(int byte)
{
    if (byte < 0x80) return Accept;
    if (byte >= 0xC2 && byte <= 0xDF) return OneMore;
    if (byte == 0xE0) return AfterE0;
    if (byte == 0xED) return AfterED;
    if (byte >= 0xE1 && byte <= 0xEF) return TwoMore;
    if (byte == 0xF0) return AfterF0;
    if (byte >= 0xF1 && byte <= 0xF3) return ThreeMore;
    if (byte == 0xF4) return AfterF4;
    return Error;
}

// The states a byte leads to from the middle of a sequence.
constexpr std::uint64_t ContinuationStates(int byte)
{
    const auto within = [byte](int low, int high) { return byte >= low && byte <= high; };
    const bool continuation = within(0x80, 0xBF);
    return Goes(OneMore, continuation ? Accept : Error) |
           Goes(TwoMore, continuation ? OneMore : Error) |
           Goes(ThreeMore, continuation ? TwoMore : Error) |
           Goes(AfterE0, within(0xA0, 0xBF) ? OneMore : Error) |
           Goes(AfterED, within(0x80, 0x9F) ? OneMore : Error) |
           Goes(AfterF0, within(0x90, 0xBF) ? TwoMore : Error) |
           Goes(AfterF4, within(0x80, 0x8F) ? TwoMore : Error);
}

constexpr std::array<std::uint64_t, 256> MakeUtf8Transitions()
{
    std::array<std::uint64_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        table[static_cast<std::size_t>(byte)] =
            Goes(Error, Error) | Goes(Accept, LeadState(byte)) | ContinuationStates(byte);
    }
    return table;
}

constexpr std::array<std::uint64_t, 256> Utf8Transitions = MakeUtf8Transitions();

// Code points that are in form C whatever surrounds them: ICU's quick check
// says yes, and they are starters (combining class 0). Text made only of them
// is in form C. Every code point below U+0300 is one; for the rest of the
// Basic Multilingual Plane ICU is asked once per block of 128, when a block
// is first met.
class StableCodePoints {
public:
    bool Holds(std::uint32_t codePoint)
    {
        const std::uint32_t block = codePoint >> 7;
        if (!Ready_[block].load(std::memory_order_acquire)) {
            const std::lock_guard lock(Building_);
            if (!Ready_[block].load(std::memory_order_relaxed)) Build(block);
        }
        return (Bits_[block][(codePoint >> 6) & 1] >> (codePoint & 63)) & 1;
    }

private:
    void Build(std::uint32_t block)
    {
        for (std::uint32_t i = 0; i < 128; ++i) {
            const auto codePoint = static_cast<UChar32>(block << 7 | i);
            if (u_getIntPropertyValue(codePoint, UCHAR_NFC_QUICK_CHECK) == UNORM_YES &&
                u_getCombiningClass(codePoint) == 0)
                Bits_[block][i >> 6] |= std::uint64_t{1} << (i & 63);
        }
        Ready_[block].store(true, std::memory_order_release);
    }

    std::mutex Building_;
    std::array<std::atomic<bool>, 512> Ready_{};
    std::array<std::array<std::uint64_t, 2>, 512> Bits_{};
};

// The place of the first byte at or after p that is not ASCII, or end.
const unsigned char* SkipAscii(const unsigned char* p, const unsigned char* end)
{
#if defined(__SSE2__) || defined(_M_X64)
    while (end - p >= 16) {
        const int high = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
        if (high != 0) return p + std::countr_zero(static_cast<unsigned>(high));
        p += 16;
    }
#else
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ull) break;
        p += 8;
    }
#endif
    while (p < end && *p < 0x80) ++p;
    return p;
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence that the byte at p, not
// ASCII, leads, with `left` bytes from p to the end; 0 for an ill-formed one.
int SequenceLength(const unsigned char* p, std::ptrdiff_t left)
{
    const unsigned char lead = *p;
    if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && IsContinuation(p[1]) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !IsContinuation(p[1]) || !IsContinuation(p[2])) return 0;
        if ((lead == 0xE0 && p[1] < 0xA0) || (lead == 0xED && p[1] > 0x9F)) return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !IsContinuation(p[1]) || !IsContinuation(p[2]) || !IsContinuation(p[3]))
            return 0;
        if ((lead == 0xF0 && p[1] < 0x90) || (lead == 0xF4 && p[1] > 0x8F)) return 0;
        return 4;
    }
    return 0;
}

// Whether the well-formed sequence of `length` bytes at p is a code point in
// form C whatever surrounds it; those past the Basic Multilingual Plane are
// left to ICU.
bool IsStableSequence(const unsigned char* p, int length, StableCodePoints& stable)
{
    // Below U+0300 when the lead is below 0xCC.
    if (length == 2) return p[0] < 0xCC || stable.Holds((p[0] & 0x1Fu) << 6 | (p[1] & 0x3Fu));
    if (length == 3)
        return stable.Holds((p[0] & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu));
    return false;
}

// The line of the text from begin to end that holds p, without its line end.
std::string_view LineAround(const unsigned char* begin, const unsigned char* p,
                            const unsigned char* end)
{
    const auto* lineStart = p;
    while (lineStart > begin && lineStart[-1] != '\n') --lineStart;
    const auto* newline =
        static_cast<const unsigned char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    const auto* lineEnd = newline ? newline : end;
    return {reinterpret_cast<const char*>(lineStart),
            static_cast<std::size_t>(lineEnd - lineStart)};
}

// The leads of two-byte sequences (0xC2 to 0xDF) all of whose 64 code
// points are stable, as bits counted from 0xC0. Every lead below 0xCC is
// one (code points below U+0300); ICU is asked about the others once.
std::uint32_t StableLeads(StableCodePoints& stable)
{
    std::uint32_t leads = 0;
    for (std::uint32_t lead = 0xC2; lead <= 0xDF; ++lead) {
        bool all = true;
        for (std::uint32_t low = 0; lead >= 0xCC && low < 64 && all; ++low)
            all = stable.Holds((lead & 0x1Fu) << 6 | low);
        if (all) leads |= std::uint32_t{1} << (lead - 0xC0);
    }
    return leads;
}

#if defined(__SSE2__) || defined(_M_X64)
// Passes over sixteen bytes at a time while they are ASCII and well-formed
// two-byte sequences of stable code points, as most word files in European
// scripts are, and gives where it stopped, always at the start of a
// sequence. A block it cannot judge whole is left to the caller.
const unsigned char* SkipStableBlocks(const unsigned char* p, const unsigned char* end,
                                      StableCodePoints& stable)
{
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(bytes));
        if (high == 0) {
            p += 16;
            continue;
        }
        // As signed bytes: continuations 0x80..0xBF are below -64, leads
        // 0xC2..0xDF from -62 to -33, and 0xCC on from -52.
        const auto continuations =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(bytes, _mm_set1_epi8(-64))));
        auto leads = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(
            _mm_cmpgt_epi8(bytes, _mm_set1_epi8(-63)), _mm_cmplt_epi8(bytes, _mm_set1_epi8(-32)))));
        if ((high & ~(continuations | leads)) != 0) return p;
        // A lead in the last byte has its second byte in the next block.
        const int take = (leads & 0x8000u) != 0 ? 15 : 16;
        leads &= (1u << take) - 1;
        // Each lead followed by one continuation, and no other continuation.
        if (continuations != ((leads << 1) & 0xFFFFu)) return p;
        auto upper = leads & static_cast<unsigned>(_mm_movemask_epi8(
                                 _mm_cmpgt_epi8(bytes, _mm_set1_epi8(-53))));
        if (upper != 0) {
            static const std::uint32_t stableLeads = StableLeads(stable);
            for (; upper != 0; upper &= upper - 1) {
                const unsigned lead = p[std::countr_zero(upper)];
                if (((stableLeads >> (lead - 0xC0)) & 1u) == 0) return p;
            }
        }
        p += take;
    }
    return p;
}
#endif

// A line end is a normalisation boundary: ICU judges a line whole, once its
// every byte is known to be valid UTF-8.
bool IsNfcLine(std::string_view line, const icu::Normalizer2& nfc)
{
    if (!IsValidUtf8(line)) return false;
    UErrorCode status = U_ZERO_ERROR;
    const bool normal = nfc.isNormalizedUTF8(
        icu::StringPiece(line.data(), static_cast<int32_t>(line.size())), status);
    return normal && U_SUCCESS(status);
}

// Valid UTF-8 in form C. Runs of ASCII and of code points below U+0300 are
// passed over at memory speed; ICU judges each line that holds any other
// code point that could change under form C. The UTF-8 rules are those of
// IsValidUtf8, checked here on the way.
bool IsNfcUtf8Chunk(std::string_view text, const icu::Normalizer2& nfc)
{
    static StableCodePoints stable;
    const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = begin + text.size();
    const auto* p = begin;
    // Where the blocks are tried again after one they could not judge.
    const unsigned char* blocksAgain = begin;
    while (p < end) {
#if defined(__SSE2__) || defined(_M_X64)
        if (p >= blocksAgain) {
            p = SkipStableBlocks(p, end, stable);
            blocksAgain = p + 16;
        }
#endif
        p = SkipAscii(p, end);
        if (p == end) break;
        const int length = SequenceLength(p, end - p);
        if (length == 0) return false;
        if (IsStableSequence(p, length, stable)) {
            p += length;
            continue;
        }
        const std::string_view line = LineAround(begin, p, end);
        if (!IsNfcLine(line, nfc)) return false;
        p = reinterpret_cast<const unsigned char*>(line.data() + line.size());
    }
    return true;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    std::uint64_t state = Accept;
    while (p < end) {
        // Word files are mostly ASCII: skip sixteen such bytes at a time.
        if (state == Accept) {
            while (end - p >= 16) {
                std::uint64_t low, high;
                std::memcpy(&low, p, 8);
                std::memcpy(&high, p + 8, 8);
                if ((low | high) & 0x8080808080808080ull) break;
                p += 16;
            }
        }
        const auto* stop = end - p > 64 ? p + 64 : end;
        for (; p < stop; ++p) state = (Utf8Transitions[*p] >> state) & 63;
        if (state == Error) return false;
    }
    return state == Accept;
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
        // A line end is a normalisation boundary, so chunks split at line ends
        // are in form C exactly when the whole text is.
        good[index] = IsNfcUtf8Chunk(chunk, *nfc);
    });
    return std::all_of(good.begin(), good.end(), [](char chunkGood) { return chunkGood != 0; });
}

TextEncoding EncodingOf(std::string_view bytes)
{
    if (StartsWith(bytes, "\xEF\xBB\xBF")) return TextEncoding::Utf8Bom;
    if (StartsWith(bytes, "\xFF\xFE")) return TextEncoding::Utf16Le;
    if (StartsWith(bytes, "\xFE\xFF")) return TextEncoding::Utf16Be;
    if (IsValidUtf8(bytes)) return TextEncoding::Utf8;
    return TextEncoding::Windows1252;
}

// The names the windows show, in the user's language where they have words.
constexpr char Utf8BomName[] = VOCORA_TEXT("UTF-8 with byte order mark");
constexpr char Utf16LeName[] = VOCORA_TEXT("UTF-16 little endian");
constexpr char Utf16BeName[] = VOCORA_TEXT("UTF-16 big endian");

const char* EncodingName(TextEncoding encoding)
{
    switch (encoding) {
        case TextEncoding::Utf8:
            return "UTF-8";
        case TextEncoding::Utf8Bom:
            return Utf8BomName;
        case TextEncoding::Utf16Le:
            return Utf16LeName;
        case TextEncoding::Utf16Be:
            return Utf16BeName;
        case TextEncoding::Windows1252:
            return "Windows-1252";
    }
    return "";
}

std::string DecodeToUtf8(std::string bytes)
{
    const TextEncoding encoding = EncodingOf(bytes);
    return DecodeToUtf8(std::move(bytes), encoding);
}

std::string DecodeToUtf8(std::string bytes, TextEncoding encoding)
{
    const std::string_view view(bytes);
    switch (encoding) {
        case TextEncoding::Utf8Bom:
            if (IsValidUtf8(view.substr(3))) return bytes.erase(0, 3);
            return Convert(view.substr(3), "UTF-8");
        case TextEncoding::Utf16Le:
            return Convert(view.substr(2), "UTF-16LE");
        case TextEncoding::Utf16Be:
            return Convert(view.substr(2), "UTF-16BE");
        case TextEncoding::Utf8:
            return bytes;
        case TextEncoding::Windows1252:
            break;
    }
    return Convert(view, "windows-1252");
}

std::string Utf8OrWindows1252(std::string_view bytes)
{
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return DecodeToUtf8(std::string(bytes), TextEncoding::Windows1252);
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
