/*
 * Converts the font record to its fixed 92-byte little-endian layout and back, and adds a
 * hexadecimal step on top for ToHex and FromHex. ToBytes and FromBytes walk the five integers, the
 * eight flag bytes and the 32 face-name units at fixed offsets. The face-name accessors convert
 * between the UTF-16 array and UTF-8 through the code-page helpers.
 */
#include "settings/LogFontW.h"

#include <algorithm>

#include "base/CodePage.h"
#include "settings/HexText.h"

namespace tessaro {
namespace {

// Byte offsets inside the record: five 32-bit integers, eight flag bytes, the face name.
constexpr std::size_t kFlagsOffset = 20;
// Five 4-byte integers end at byte 20 and eight flag bytes end at 28. The 32 two-byte units then
// reach 28 + 64 = 92, which is kSize.
constexpr std::size_t kFaceNameOffset = 28;

// Writes the least significant byte first, whatever the host order: 400 becomes 90 01 00 00 and -1
// becomes ff ff ff ff.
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
  const std::u16string_view units(faceName.data(), faceName.size());
  std::string utf8;
  // Stops at the first NUL; if there is none, all 32 units are used.
  AppendUtf16AsUtf8(units.substr(0, units.find(u'\0')), utf8);
  return utf8;
}

void LogFontW::SetFaceName(std::string_view utf8) {
  std::u16string units;
  AppendUtf8AsUtf16(utf8, units);
  std::size_t kept = std::min(units.size(), kFaceNameUnits - 1);
  // If the cut at 31 units would leave the high half of a pair as the last unit, that half is
  // dropped and only 30 units are kept.
  if (kept < units.size() && IsHighSurrogate(units[kept - 1])) --kept;  // not half a pair
  // Zeroing first leaves a NUL after the name and clears any units of an earlier, longer name,
  // which ToBytes and operator== would otherwise see.
  faceName.fill(0);
  std::copy_n(units.begin(), kept, faceName.begin());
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
    // Past the end of the text, substr gives an empty view, HexByte refuses it and the loop stops.
    // With 10 digits, only bytes 0 to 4 are set and the rest stay 0.
    const auto byte = HexByte(hex.substr(std::min(2 * i, hex.size())));
    if (!byte) break;
    bytes[i] = *byte;
  }
  return FromBytes(bytes);
}

}  // namespace tessaro
