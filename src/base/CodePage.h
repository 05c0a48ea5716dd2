#pragma once
// Conversions between the program's UTF-8 text and the encodings of the files it reads
// and writes: Windows-1252 (which stands for the system's ANSI code page), UTF-8 and
// UTF-16 little-endian. Every function appends to `out` and never fails: bytes that do
// not form a character become U+FFFD (or the default character for Windows-1252).

#include <string>
#include <string_view>

namespace tessaro {

// Code page numbers as callers of the text-file layer select them.
inline constexpr int kAnsiCodePage = -1;  // the system's ANSI code page, Windows-1252 here
inline constexpr int kWindows1252CodePage = 1252;
inline constexpr int kUtf8CodePage = 65001;

// Every one of the 256 byte values maps to one character, as the platform's own
// conversion does: the five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the C1 control characters of the same value.
void AppendWindows1252AsUtf8(std::string_view bytes, std::string& out);

// Characters that Windows-1252 cannot hold, and invalid UTF-8 sequences, become one
// `defaultChar` each. Round-trips everything AppendWindows1252AsUtf8 produces.
void AppendUtf8AsWindows1252(std::string_view utf8, char defaultChar, std::string& out);

// Copies well-formed UTF-8 as it is; each maximal ill-formed subsequence (the Unicode
// standard's "maximal subpart") becomes U+FFFD.
void AppendValidUtf8(std::string_view bytes, std::string& out);

// Surrogate pairs combine; an unpaired surrogate, or an odd final byte, becomes U+FFFD.
void AppendUtf16LeAsUtf8(std::string_view bytes, std::string& out);

// Invalid UTF-8 sequences become U+FFFD.
void AppendUtf8AsUtf16Le(std::string_view utf8, std::string& out);

// True when every byte is below 0x80, so all the encodings above agree on the text.
bool IsAscii(std::string_view bytes);

}  // namespace tessaro
