#include "settings/LogFontW.h"

#include <algorithm>

#include "settings/HexText.h"

namespace tessaro {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Byte offsets inside the record: five 32-bit integers, eight flag bytes, the face name.
constexpr std::size_t kFlagsOffset = 20;
constexpr std::size_t kFaceNameOffset = 28;

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Decodes the code point at `pos` and advances past it; a malformed sequence yields
// U+FFFD and advances one byte.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(utf8[pos++]);
  if (lead < 0x80) return lead;
  int length = 0;
  char32_t c = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 3;
    c = lead & 0x07;
  } else {
    return kReplacement;
  }
  if (pos + length > utf8.size()) return kReplacement;
  for (int i = 0; i < length; ++i) {
    const auto next = static_cast<unsigned char>(utf8[pos + i]);
    if ((next & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[length] || c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c)) {
    return kReplacement;
  }
  pos += length;
  return c;
}

void PutInt32(std::int32_t value, std::uint8_t* out) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::int32_t GetInt32(const std::uint8_t* in) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= std::uint32_t{in[i]} << (8 * i);
  return static_cast<std::int32_t>(bits);
}

}  // namespace

std::string LogFontW::FaceName() const {
  std::string utf8;
  for (std::size_t i = 0; i < faceName.size() && faceName[i] != 0; ++i) {
    const char32_t unit = faceName[i];
    const bool paired =
        IsHighSurrogate(unit) && i + 1 < faceName.size() && IsLowSurrogate(faceName[i + 1]);
    if (paired) {
      AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (faceName[i + 1] - 0xDC00), utf8);
      ++i;
    } else {
      AppendUtf8(IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacement : unit, utf8);
    }
  }
  return utf8;
}

void LogFontW::SetFaceName(std::string_view utf8) {
  faceName.fill(0);
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, pos);
    const std::size_t needed = c >= 0x10000 ? 2 : 1;
    if (units + needed >= kFaceNameUnits) break;
    if (needed == 2) {
      faceName[units++] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      faceName[units++] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      faceName[units++] = static_cast<char16_t>(c);
    }
  }
}

std::array<std::uint8_t, LogFontW::kSize> LogFontW::ToBytes() const {
  std::array<std::uint8_t, kSize> bytes{};
  const std::int32_t numbers[] = {height, width, escapement, orientation, weight};
  for (std::size_t i = 0; i < std::size(numbers); ++i) PutInt32(numbers[i], &bytes[4 * i]);
  const std::uint8_t flags[] = {italic,       underline,     strikeOut, charSet,
                                outPrecision, clipPrecision, quality,   pitchAndFamily};
  std::copy(std::begin(flags), std::end(flags), bytes.begin() + kFlagsOffset);
  for (std::size_t i = 0; i < kFaceNameUnits; ++i) {
    bytes[kFaceNameOffset + 2 * i] = static_cast<std::uint8_t>(faceName[i] & 0xFF);
    bytes[kFaceNameOffset + 2 * i + 1] = static_cast<std::uint8_t>(faceName[i] >> 8);
  }
  return bytes;
}

LogFontW LogFontW::FromBytes(const std::array<std::uint8_t, kSize>& bytes) {
  LogFontW font;
  std::int32_t* numbers[] = {&font.height, &font.width, &font.escapement, &font.orientation,
                             &font.weight};
  for (std::size_t i = 0; i < std::size(numbers); ++i) *numbers[i] = GetInt32(&bytes[4 * i]);
  std::uint8_t* flags[] = {&font.italic,  &font.underline,     &font.strikeOut,
                           &font.charSet, &font.outPrecision,  &font.clipPrecision,
                           &font.quality, &font.pitchAndFamily};
  for (std::size_t i = 0; i < std::size(flags); ++i) *flags[i] = bytes[kFlagsOffset + i];
  for (std::size_t i = 0; i < kFaceNameUnits; ++i) {
    font.faceName[i] = static_cast<char16_t>(bytes[kFaceNameOffset + 2 * i] |
                                             (bytes[kFaceNameOffset + 2 * i + 1] << 8));
  }
  return font;
}

std::string LogFontW::ToHex() const { return HexText(ToBytes()); }

LogFontW LogFontW::FromHex(std::string_view hex) {
  std::array<std::uint8_t, kSize> bytes{};
  for (std::size_t i = 0; i < kSize; ++i) {
    const auto byte = HexByte(hex.substr(std::min(2 * i, hex.size())));
    if (!byte) break;
    bytes[i] = *byte;
  }
  return FromBytes(bytes);
}

}  // namespace tessaro
