#pragma once
// The one place where text changes encoding. Inside the program text is UTF-8; files hold
// it as UTF-8, UTF-16 (either byte order), Windows-1252 (which stands for the system's ANSI
// code page) or, when an XML file says so, ISO-8859-15.
//
// One rule set for every conversion: a UTF-8 sequence that is not well-formed by the
// Unicode standard's table (overlongs, surrogates and values above U+10FFFF included)
// becomes one U+FFFD per maximal subpart; an unpaired UTF-16 surrogate, or an odd final
// byte of UTF-16 text, becomes U+FFFD; every byte of a single-byte code page maps to one
// character. Nothing fails: every input gives some text.
//
// The Append functions append to `out`; the Write functions write at `out`, which must
// have room for the stated capacity, and return the end of what they wrote (for callers
// that hold text in buffers of their own).

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaro {

// Code page numbers as callers of the text-file layer select them.
inline constexpr int kAnsiCodePage = -1;  // the system's ANSI code page, Windows-1252 here
inline constexpr int kWindows1252CodePage = 1252;
inline constexpr int kUtf8CodePage = 65001;

// Written in place of a character that Windows-1252 cannot hold.
inline constexpr char kWindows1252DefaultChar = '#';

inline constexpr char32_t kReplacementChar = 0xFFFD;
inline constexpr char32_t kLastCodePoint = 0x10FFFF;
inline constexpr size_t kMaxUtf8Length = 4;

inline bool IsSurrogate(char32_t codePoint) { return codePoint >= 0xD800 && codePoint <= 0xDFFF; }
// The first of a UTF-16 surrogate pair.
inline bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// Writes `codePoint` (at most U+10FFFF, not a surrogate) as 1 to 4 bytes at `out` and
// returns how many were written.
size_t EncodeUtf8(char32_t codePoint, char* out);

// ---- UTF-8 validity

// Length of the longest prefix of `bytes` that is well-formed UTF-8.
size_t ValidUtf8Length(std::string_view bytes);
inline bool IsValidUtf8(std::string_view bytes) { return ValidUtf8Length(bytes) == bytes.size(); }
// True when `bytes` (non-empty) is the start of a well-formed sequence cut short by its end:
// more bytes might still make it valid.
bool IsCutUtf8Sequence(std::string_view bytes);
// True when every byte is below 0x80, so all the encodings here agree on the text.
bool IsAscii(std::string_view bytes);

// Copies well-formed UTF-8 as it is; ill-formed sequences become U+FFFD.
void AppendValidUtf8(std::string_view bytes, std::string& out);

// ---- Single-byte code pages

enum class SingleByteCodePage {
  kWindows1252,  // its five undefined bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their C1
                 // control, as the platform's own conversion does
  kLatin9,       // ISO-8859-15
};

// The bytes WriteSingleByteAsUtf8 writes; it needs room for two more.
size_t Utf8LengthOfSingleByte(std::string_view bytes, SingleByteCodePage page);
inline constexpr size_t kSingleByteWriteSpare = 2;
char* WriteSingleByteAsUtf8(std::string_view bytes, SingleByteCodePage page, char* out);
void AppendWindows1252AsUtf8(std::string_view bytes, std::string& out);

// Characters that Windows-1252 cannot hold, and ill-formed sequences, become one
// `defaultChar` each. Round-trips everything AppendWindows1252AsUtf8 produces.
void AppendUtf8AsWindows1252(std::string_view utf8, char defaultChar, std::string& out);

// ---- UTF-16

enum class ByteOrder { kLittleEndian, kBigEndian };

// Capacity for WriteUtf16AsUtf8: at most 3 bytes for every 2 bytes of input, and 3 for an
// odd final byte.
inline size_t Utf8CapacityOfUtf16(size_t byteCount) { return 3 * ((byteCount + 1) / 2); }
char* WriteUtf16AsUtf8(std::string_view bytes, ByteOrder order, char* out);
void AppendUtf16AsUtf8(std::string_view bytes, ByteOrder order, std::string& out);
// Units in the machine's own order, as a record in memory holds them.
void AppendUtf16AsUtf8(std::u16string_view units, std::string& out);

void AppendUtf8AsUtf16Le(std::string_view utf8, std::string& out);
void AppendUtf8AsUtf16(std::string_view utf8, std::u16string& out);

}  // namespace tessaro
