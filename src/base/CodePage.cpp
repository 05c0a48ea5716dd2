#include "base/CodePage.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace tessaro {
namespace {

constexpr char32_t kReplacementChar = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateLast = 0xDFFF;

// What Windows-1252 puts at 0x80 to 0x9F; the undefined places keep their C1 control.
constexpr std::array<char32_t, 32> kWindows1252C1Block = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
constexpr unsigned kC1BlockFirst = 0x80;
constexpr unsigned kC1BlockEnd = 0xA0;

constexpr char32_t Windows1252ToCodePoint(unsigned byte) {
  return byte >= kC1BlockFirst && byte < kC1BlockEnd ? kWindows1252C1Block[byte - kC1BlockFirst]
                                                     : byte;
}

// One character of the Basic Multilingual Plane encoded as UTF-8.
struct Utf8Sequence {
  std::array<char, 3> bytes{};
  unsigned char length = 0;
};

constexpr Utf8Sequence EncodeBmpAsUtf8(char32_t cp) {
  if (cp < 0x80) return {{static_cast<char>(cp), 0, 0}, 1};
  if (cp < 0x800)
    return {{static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F)), 0}, 2};
  return {{static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
           static_cast<char>(0x80 | (cp & 0x3F))},
          3};
}

constexpr auto kWindows1252ToUtf8 = [] {
  std::array<Utf8Sequence, 256> table{};
  for (unsigned byte = 0; byte < table.size(); ++byte)
    table[byte] = EncodeBmpAsUtf8(Windows1252ToCodePoint(byte));
  return table;
}();

void AppendCodePoint(char32_t cp, std::string& out) {
  if (cp < kFirstSupplementary) {
    const Utf8Sequence sequence = EncodeBmpAsUtf8(cp);
    out.append(sequence.bytes.data(), sequence.length);
    return;
  }
  const char bytes[4] = {static_cast<char>(0xF0 | (cp >> 18)),
                         static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
                         static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                         static_cast<char>(0x80 | (cp & 0x3F))};
  out.append(bytes, sizeof bytes);
}

size_t AsciiPrefixLength(std::string_view bytes) {
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  size_t i = 0;
  for (; i + sizeof(uint64_t) <= bytes.size(); i += sizeof(uint64_t)) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + i, sizeof word);
    if (word & kHighBits) break;
  }
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i;
}

struct DecodedChar {
  char32_t codePoint = kReplacementChar;
  size_t length = 1;  // for an ill-formed sequence, the length of its maximal subpart
  bool valid = false;
};

// Decodes the character starting at `at` (< bytes.size()), following the Unicode
// standard's table of well-formed byte sequences (no overlongs, surrogates or values
// above U+10FFFF).
DecodedChar DecodeUtf8(std::string_view bytes, size_t at) {
  const unsigned lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return {lead, 1, true};
  size_t continuations = 0;
  char32_t cp = 0;
  unsigned low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuations = 1;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuations = 2;
    cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuations = 3;
    cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  for (size_t i = 1; i <= continuations; ++i) {
    if (at + i >= bytes.size()) return {kReplacementChar, i, false};
    const unsigned byte = static_cast<unsigned char>(bytes[at + i]);
    if (byte < low || byte > high) return {kReplacementChar, i, false};
    low = 0x80;
    high = 0xBF;
    cp = (cp << 6) | (byte & 0x3F);
  }
  return {cp, continuations + 1, true};
}

size_t ValidUtf8PrefixLength(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    i += AsciiPrefixLength(bytes.substr(i));
    if (i == bytes.size()) break;
    const DecodedChar c = DecodeUtf8(bytes, i);
    if (!c.valid) break;
    i += c.length;
  }
  return i;
}

char CodePointToWindows1252(char32_t cp, char defaultChar) {
  if (cp < kC1BlockFirst || (cp >= kC1BlockEnd && cp <= 0xFF)) return static_cast<char>(cp);
  for (unsigned i = 0; i < kWindows1252C1Block.size(); ++i)
    if (kWindows1252C1Block[i] == cp) return static_cast<char>(kC1BlockFirst + i);
  return defaultChar;
}

char32_t Utf16LeUnitAt(std::string_view bytes, size_t at) {
  return static_cast<unsigned char>(bytes[at]) |
         (static_cast<char32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8);
}

void AppendUtf16LeUnit(char32_t unit, std::string& out) {
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>(unit >> 8));
}

bool IsSurrogate(char32_t unit) { return unit >= kHighSurrogateFirst && unit <= kSurrogateLast; }
bool IsHighSurrogate(char32_t unit) {
  return unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst;
}
bool IsLowSurrogate(char32_t unit) { return unit >= kLowSurrogateFirst && unit <= kSurrogateLast; }

}  // namespace

void AppendWindows1252AsUtf8(std::string_view bytes, std::string& out) {
  const size_t ascii = AsciiPrefixLength(bytes);
  out.append(bytes.data(), ascii);
  if (ascii == bytes.size()) return;
  // Each byte takes at most three UTF-8 bytes; copying all three of every sequence and
  // advancing by its length keeps the loop free of branches.
  const size_t start = out.size();
  out.resize(start + 3 * (bytes.size() - ascii));
  char* write = out.data() + start;
  for (size_t i = ascii; i < bytes.size(); ++i) {
    const Utf8Sequence& sequence = kWindows1252ToUtf8[static_cast<unsigned char>(bytes[i])];
    std::memcpy(write, sequence.bytes.data(), sequence.bytes.size());
    write += sequence.length;
  }
  out.resize(static_cast<size_t>(write - out.data()));
}

void AppendUtf8AsWindows1252(std::string_view utf8, char defaultChar, std::string& out) {
  size_t i = 0;
  while (i < utf8.size()) {
    const size_t ascii = AsciiPrefixLength(utf8.substr(i));
    out.append(utf8.data() + i, ascii);
    i += ascii;
    if (i == utf8.size()) break;
    const DecodedChar c = DecodeUtf8(utf8, i);
    out.push_back(c.valid ? CodePointToWindows1252(c.codePoint, defaultChar) : defaultChar);
    i += c.length;
  }
}

void AppendValidUtf8(std::string_view bytes, std::string& out) {
  size_t i = 0;
  while (i < bytes.size()) {
    const size_t valid = ValidUtf8PrefixLength(bytes.substr(i));
    out.append(bytes.data() + i, valid);
    i += valid;
    if (i == bytes.size()) break;
    AppendCodePoint(kReplacementChar, out);
    i += DecodeUtf8(bytes, i).length;
  }
}

void AppendUtf16LeAsUtf8(std::string_view bytes, std::string& out) {
  size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const char32_t unit = Utf16LeUnitAt(bytes, i);
    if (IsHighSurrogate(unit) && i + 3 < bytes.size()) {
      const char32_t next = Utf16LeUnitAt(bytes, i + 2);
      if (IsLowSurrogate(next)) {
        AppendCodePoint(kFirstSupplementary + ((unit - kHighSurrogateFirst) << 10) +
                            (next - kLowSurrogateFirst),
                        out);
        i += 2;
        continue;
      }
    }
    AppendCodePoint(IsSurrogate(unit) ? kReplacementChar : unit, out);
  }
  if (i < bytes.size()) AppendCodePoint(kReplacementChar, out);
}

void AppendUtf8AsUtf16Le(std::string_view utf8, std::string& out) {
  for (size_t i = 0; i < utf8.size();) {
    const DecodedChar c = DecodeUtf8(utf8, i);
    i += c.length;
    if (c.codePoint < kFirstSupplementary) {
      AppendUtf16LeUnit(c.codePoint, out);
      continue;
    }
    const char32_t offset = c.codePoint - kFirstSupplementary;
    AppendUtf16LeUnit(kHighSurrogateFirst + (offset >> 10), out);
    AppendUtf16LeUnit(kLowSurrogateFirst + (offset & 0x3FF), out);
  }
}

bool IsAscii(std::string_view bytes) { return AsciiPrefixLength(bytes) == bytes.size(); }

}  // namespace tessaro
