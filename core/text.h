// Text handling shared by the word files, the typed answers and the hints.
// Everything in memory is UTF-8; bytes from a file are turned into UTF-8 in
// normalisation form C once, when they are loaded.
#pragma once

#include <string>
#include <string_view>

namespace vocora {

bool IsValidUtf8(std::string_view bytes);

// A UTF-8 or UTF-16 byte order mark at the start.
bool HasByteOrderMark(std::string_view bytes);

// Valid UTF-8 already in normalisation form C: such text needs no decoding.
bool IsNfcUtf8(std::string_view bytes);

enum class TextEncoding { Utf8, Utf8Bom, Utf16Le, Utf16Be, Windows1252 };

// The encoding DecodeToUtf8 reads the bytes in: a byte order mark decides
// first, then whether the bytes are valid UTF-8; anything else is
// Windows-1252.
TextEncoding EncodingOf(std::string_view bytes);

// A name for the encoding as the user knows it ("UTF-8", "Windows-1252").
const char* EncodingName(TextEncoding encoding);

// Drops a UTF-8 byte order mark, reads a UTF-16 file (by its byte order mark)
// as UTF-16, and reads anything else that is not valid UTF-8 as Windows-1252.
std::string DecodeToUtf8(std::string bytes);
// The same, in an encoding already found by EncodingOf(bytes), so the bytes
// are not scanned for it again.
std::string DecodeToUtf8(std::string bytes, TextEncoding encoding);

// Text that older Windows programs may have written in Windows-1252 (a
// config.cfg value): the UTF-8 it is when it is valid, else read as
// Windows-1252.
std::string Utf8OrWindows1252(std::string_view bytes);

// Normalisation form C; text already in form C comes back unchanged.
std::string ToNfc(std::string text);

// The first `letters` grapheme clusters of UTF-8 text, or all of it.
std::string FirstLetters(std::string_view text, int letters);

}  // namespace vocora
