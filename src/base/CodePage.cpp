/*
 * Converts text between UTF-8, UTF-16 and two single-byte code pages, routing every conversion
 * through a few shared steps. AsciiPrefixLength skips runs of bytes below 0x80 eight at a time,
 * and the converters copy those runs unchanged before decoding what follows. DecodeUtf8 is the
 * only UTF-8 reader: validation, repair, Windows-1252 output and UTF-16 output all use its code
 * point and length, so an ill-formed sequence is replaced and skipped the same way everywhere.
 * Single-byte input goes through 256-entry tables built at compile time that hold each byte's
 * UTF-8 bytes ready to copy. The Append functions size the string once for the worst case, write
 * in place and shrink it back.
 */
#include "base/CodePage.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace tessaro {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateLast = 0xDFFF;
constexpr size_t kUtf16UnitSize = 2;

// What Windows-1252 puts at 0x80 to 0x9F; the undefined places keep their C1 control.
constexpr std::array<char32_t, 32> kWindows1252C1Block = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
// The half-open byte range [0x80, 0xA0) that kWindows1252C1Block covers, one entry per byte.
constexpr unsigned kC1BlockFirst = 0x80;
constexpr unsigned kC1BlockEnd = 0xA0;

// Bytes outside the block map to the code point of the same value; a byte inside reads entry byte
// - 0x80, so 0x85 reads entry 5.
constexpr char32_t Windows1252ToCodePoint(unsigned byte) {
  return byte >= kC1BlockFirst && byte < kC1BlockEnd ? kWindows1252C1Block[byte - kC1BlockFirst]
                                                     : byte;
}

// ISO-8859-1 with the euro sign and seven letters in place of eight symbols.
constexpr char32_t Latin9ToCodePoint(unsigned byte) {
  switch (byte) {
    case 0xA4: return 0x20AC;
    case 0xA6: return 0x0160;
    case 0xA8: return 0x0161;
    case 0xB4: return 0x017D;
    case 0xB8: return 0x017E;
    case 0xBC: return 0x0152;
    case 0xBD: return 0x0153;
    case 0xBE: return 0x0178;
    default: return byte;
  }
}

// One character of the Basic Multilingual Plane encoded as UTF-8.
struct Utf8Sequence {
  // Unused trailing bytes stay zero, because WriteSingleByteAsUtf8 copies all three and advances
  // only by length.
  std::array<char, 3> bytes{};
  unsigned char length = 0;
};

// Handles only code points below U+10000, which is the three-byte limit of the array, so both
// ToCodePoint functions must stay below that. For example, 0xE9 gives 0xC3 0xA9, two bytes.
constexpr Utf8Sequence EncodeBmpAsUtf8(char32_t cp) {
  if (cp < 0x80) return {{static_cast<char>(cp), 0, 0}, 1};
  if (cp < 0x800)
    return {{static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F)), 0}, 2};
  return {{static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
           static_cast<char>(0x80 | (cp & 0x3F))},
          3};
}

using SingleByteTable = std::array<Utf8Sequence, 256>;

// Evaluated as a constant expression, so all 256 conversions happen at compile time and each
// lookup is an index by the unsigned byte value.
template <char32_t (*ToCodePoint)(unsigned)>
constexpr SingleByteTable MakeSingleByteTable() {
  SingleByteTable table{};
  for (unsigned byte = 0; byte < table.size(); ++byte) table[byte] = EncodeBmpAsUtf8(ToCodePoint(byte));
  return table;
}

constexpr SingleByteTable kWindows1252ToUtf8 = MakeSingleByteTable<Windows1252ToCodePoint>();
constexpr SingleByteTable kLatin9ToUtf8 = MakeSingleByteTable<Latin9ToCodePoint>();

const SingleByteTable& TableOf(SingleByteCodePage page) {
  // Any value other than kLatin9 gets the Windows-1252 table.
  return page == SingleByteCodePage::kLatin9 ? kLatin9ToUtf8 : kWindows1252ToUtf8;
}

void AppendCodePoint(char32_t cp, std::string& out) {
  char bytes[kMaxUtf8Length];
  out.append(bytes, EncodeUtf8(cp, bytes));
}

// A 64-bit word with any top bit set holds a non-ASCII byte; the byte loop then finds which one
// and also covers a tail shorter than eight bytes. For 10 ASCII bytes followed by 0xC3, the first
// word passes, the second would run past the end, and the byte loop stops at 10.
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

// The defaults describe a lead byte that can start no sequence: one replacement character covering
// one byte.
struct DecodedChar {
  char32_t codePoint = kReplacementChar;
  size_t length = 1;  // for an ill-formed sequence, the length of its maximal subpart
  bool valid = false;
  bool cut = false;  // ill-formed only because the bytes ended
};

// Decodes the character starting at `at` (< bytes.size()), following the Unicode
// standard's table of well-formed byte sequences.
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
    // E0 needs a second byte of A0..BF to exclude overlong forms, and ED needs 80..9F to exclude
    // surrogates. F0 and F4 likewise keep four-byte forms within U+10000..U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuations = 3;
    cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    // C0, C1, F5..FF and stray continuation bytes are ill-formed on their own, with length 1.
    return {};
  }
  for (size_t i = 1; i <= continuations; ++i) {
    // The returned length i counts the lead and the continuations accepted so far, which is the
    // maximal subpart. For E0 80, decoding fails at i = 1, so only E0 is replaced and 80 is
    // decoded next on its own; E2 82 at the end of input returns length 2 with cut set.
    if (at + i >= bytes.size()) return {kReplacementChar, i, false, true};
    const unsigned byte = static_cast<unsigned char>(bytes[at + i]);
    if (byte < low || byte > high) return {kReplacementChar, i, false};
    // Only the second byte has a narrowed range; later bytes accept any continuation byte.
    low = 0x80;
    high = 0xBF;
    cp = (cp << 6) | (byte & 0x3F);
  }
  return {cp, continuations + 1, true};
}

// Code points below 0x80 and from 0xA0 to 0xFF share their byte value; other code points are
// searched in the C1 block, whose undefined places hold their own value, so 0x81 maps back to
// 0x81.
char CodePointToWindows1252(char32_t cp, char defaultChar) {
  if (cp < kC1BlockFirst || (cp >= kC1BlockEnd && cp <= 0xFF)) return static_cast<char>(cp);
  for (unsigned i = 0; i < kWindows1252C1Block.size(); ++i)
    if (kWindows1252C1Block[i] == cp) return static_cast<char>(kC1BlockFirst + i);
  return defaultChar;
}

bool IsLowSurrogate(char32_t unit) { return unit >= kLowSurrogateFirst && unit <= kSurrogateLast; }

// Decodes `count` UTF-16 units, the i-th given by unitAt(i), writing UTF-8 at `out`
// (3 bytes of room per unit).
template <typename UnitAt>
char* WriteUnitsAsUtf8(size_t count, const UnitAt& unitAt, char* out) {
  for (size_t i = 0; i < count; ++i) {
    char32_t cp = unitAt(i);
    if (IsSurrogate(cp)) {
      // A high surrogate followed by a low one combines; any other surrogate gives U+FFFD and
      // consumes only itself. Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      const bool paired = IsHighSurrogate(cp) && i + 1 < count && IsLowSurrogate(unitAt(i + 1));
      cp = paired ? kFirstSupplementary + ((cp - kHighSurrogateFirst) << 10) +
                        (unitAt(++i) - kLowSurrogateFirst)
                  : kReplacementChar;
    }
    out += EncodeUtf8(cp, out);
  }
  return out;
}

// Encodes UTF-8 as UTF-16 units handed one by one to `put`.
template <typename PutUnit>
void EncodeUtf8AsUnits(std::string_view utf8, const PutUnit& put) {
  for (size_t i = 0; i < utf8.size();) {
    const DecodedChar c = DecodeUtf8(utf8, i);
    i += c.length;
    // Ill-formed input arrives as U+FFFD, which is below U+10000 and so comes out as one unit.
    if (c.codePoint < kFirstSupplementary) {
      put(c.codePoint);
      continue;
    }
    // Reverses the pairing in WriteUnitsAsUtf8: 0x1F600 gives offset 0xF600, high unit 0xD800 +
    // 0x3D and low unit 0xDC00 + 0x200.
    const char32_t offset = c.codePoint - kFirstSupplementary;
    put(kHighSurrogateFirst + (offset >> 10));
    put(kLowSurrogateFirst + (offset & 0x3FF));
  }
}

// Appends through a Write function given the capacity it needs.
template <typename Write>
void AppendWritten(size_t capacity, std::string& out, const Write& write) {
  // Grows `out` to the worst case, lets `write` fill it through the raw pointer, then trims to the
  // returned end; `write` must stay within `capacity`.
  const size_t start = out.size();
  out.resize(start + capacity);
  char* end = write(out.data() + start);
  out.resize(static_cast<size_t>(end - out.data()));
}

}  // namespace

size_t EncodeUtf8(char32_t codePoint, char* out) {
  if (codePoint < 0x80) {
    out[0] = static_cast<char>(codePoint);
    return 1;
  }
  if (codePoint < 0x800) {
    out[0] = static_cast<char>(0xC0 | (codePoint >> 6));
    out[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 2;
  }
  if (codePoint < kFirstSupplementary) {
    out[0] = static_cast<char>(0xE0 | (codePoint >> 12));
    out[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 3;
  }
  // Reached only for U+10000 and above; with values at most U+10FFFF, the lead byte stays within
  // F0..F4.
  out[0] = static_cast<char>(0xF0 | (codePoint >> 18));
  out[1] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (codePoint & 0x3F));
  return 4;
}

size_t ValidUtf8Length(std::string_view bytes) {
  size_t i = 0;
  // Alternates a fast skip over ASCII with one decoded character, and stops before the first
  // ill-formed one, so the result always falls on a character boundary.
  while (i < bytes.size()) {
    i += AsciiPrefixLength(bytes.substr(i));
    if (i == bytes.size()) break;
    const DecodedChar c = DecodeUtf8(bytes, i);
    if (!c.valid) break;
    i += c.length;
  }
  return i;
}

// Only the sequence at the start of `bytes` is examined, so whatever follows it has no effect.
bool IsCutUtf8Sequence(std::string_view bytes) { return !bytes.empty() && DecodeUtf8(bytes, 0).cut; }

bool IsAscii(std::string_view bytes) { return AsciiPrefixLength(bytes) == bytes.size(); }

void AppendValidUtf8(std::string_view bytes, std::string& out) {
  size_t i = 0;
  while (i < bytes.size()) {
    // Each round copies the longest valid run, then replaces one maximal subpart with U+FFFD; 41
    // C0 42 gives 41, U+FFFD, 42.
    const size_t valid = ValidUtf8Length(bytes.substr(i));
    out.append(bytes.data() + i, valid);
    i += valid;
    if (i == bytes.size()) break;
    AppendCodePoint(kReplacementChar, out);
    i += DecodeUtf8(bytes, i).length;
  }
}

size_t Utf8LengthOfSingleByte(std::string_view bytes, SingleByteCodePage page) {
  const SingleByteTable& table = TableOf(page);
  size_t length = AsciiPrefixLength(bytes);
  // Past the ASCII prefix, every byte, ASCII or not, adds its table length.
  for (size_t i = length; i < bytes.size(); ++i) length += table[static_cast<unsigned char>(bytes[i])].length;
  return length;
}

char* WriteSingleByteAsUtf8(std::string_view bytes, SingleByteCodePage page, char* out) {
  const SingleByteTable& table = TableOf(page);
  const size_t ascii = AsciiPrefixLength(bytes);
  std::memcpy(out, bytes.data(), ascii);
  out += ascii;
  // Copying all three bytes of every sequence and advancing by its length keeps the loop
  // free of branches; hence the two spare bytes of room.
  for (size_t i = ascii; i < bytes.size(); ++i) {
    const Utf8Sequence& sequence = table[static_cast<unsigned char>(bytes[i])];
    std::memcpy(out, sequence.bytes.data(), sequence.bytes.size());
    out += sequence.length;
  }
  return out;
}

void AppendWindows1252AsUtf8(std::string_view bytes, std::string& out) {
  const size_t ascii = AsciiPrefixLength(bytes);
  out.append(bytes.data(), ascii);
  if (ascii == bytes.size()) return;  // most lines of a track file
  const std::string_view rest = bytes.substr(ascii);
  // Three output bytes per input byte covers the longest table entry and the spare room the
  // branch-free copy needs, since the last three-byte copy starts at most 3 * (size - 1) bytes in.
  AppendWritten(3 * rest.size(), out, [&](char* write) {
    return WriteSingleByteAsUtf8(rest, SingleByteCodePage::kWindows1252, write);
  });
}

void AppendUtf8AsWindows1252(std::string_view utf8, char defaultChar, std::string& out) {
  size_t i = 0;
  while (i < utf8.size()) {
    const size_t ascii = AsciiPrefixLength(utf8.substr(i));
    out.append(utf8.data() + i, ascii);
    i += ascii;
    if (i == utf8.size()) break;
    const DecodedChar c = DecodeUtf8(utf8, i);
    // Each ill-formed subpart becomes a single defaultChar, matching the one-U+FFFD-per-subpart
    // rule used elsewhere.
    out.push_back(c.valid ? CodePointToWindows1252(c.codePoint, defaultChar) : defaultChar);
    i += c.length;
  }
}

char* WriteUtf16AsUtf8(std::string_view bytes, ByteOrder order, char* out) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // Counts whole units only; an odd last byte is handled after the loop.
  const size_t count = bytes.size() / kUtf16UnitSize;
  const bool bigEndian = order == ByteOrder::kBigEndian;
  out = WriteUnitsAsUtf8(
      count,
      [data, bigEndian](size_t i) -> char32_t {
        const unsigned char first = data[2 * i], second = data[2 * i + 1];
        return bigEndian ? (char32_t{first} << 8 | second) : (char32_t{second} << 8 | first);
      },
      out);
  if (bytes.size() % kUtf16UnitSize != 0) out += EncodeUtf8(kReplacementChar, out);
  return out;
}

void AppendUtf16AsUtf8(std::string_view bytes, ByteOrder order, std::string& out) {
  AppendWritten(Utf8CapacityOfUtf16(bytes.size()), out,
                [&](char* write) { return WriteUtf16AsUtf8(bytes, order, write); });
}

void AppendUtf16AsUtf8(std::u16string_view units, std::string& out) {
  // The unit count is turned into bytes so the same capacity rule applies.
  AppendWritten(Utf8CapacityOfUtf16(units.size() * kUtf16UnitSize), out, [&](char* write) {
    return WriteUnitsAsUtf8(units.size(), [units](size_t i) -> char32_t { return units[i]; }, write);
  });
}

void AppendUtf8AsUtf16Le(std::string_view utf8, std::string& out) {
  EncodeUtf8AsUnits(utf8, [&out](char32_t unit) {
    // Low byte first gives UTF-16LE; every unit here is below 0x10000.
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
  });
}

void AppendUtf8AsUtf16(std::string_view utf8, std::u16string& out) {
  EncodeUtf8AsUnits(utf8, [&out](char32_t unit) { out.push_back(static_cast<char16_t>(unit)); });
}

}  // namespace tessaro
