#pragma once
// A font description in the byte layout of the Windows LOGFONTW record (92 bytes), kept so
// that font settings stay exchangeable with settings files written on Windows. Stored as
// 184 lower-case hexadecimal digits, two per byte in memory order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaro {

struct LogFontW {
  static constexpr std::size_t kSize = 92;
  static constexpr std::size_t kFaceNameUnits = 32;  // UTF-16 code units, NUL included

  // Logical units; little-endian 32-bit integers in the record.
  std::int32_t height = 0;
  std::int32_t width = 0;
  std::int32_t escapement = 0;   // tenths of a degree, counter-clockwise
  std::int32_t orientation = 0;  // tenths of a degree
  std::int32_t weight = 0;       // 400 normal, 700 bold
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  std::array<char16_t, kFaceNameUnits> faceName{};

  // The face name up to its NUL, as UTF-8 (unpaired surrogates become U+FFFD).
  std::string FaceName() const;
  // Sets the face name from UTF-8, cut to 31 UTF-16 units without splitting a surrogate pair;
  // malformed UTF-8 becomes U+FFFD. The unused units are zeroed.
  void SetFaceName(std::string_view utf8);

  // The 92 bytes in Windows memory order, and back (exact round trip).
  std::array<std::uint8_t, kSize> ToBytes() const;
  static LogFontW FromBytes(const std::array<std::uint8_t, kSize>& bytes);

  // 184 lower-case hexadecimal digits ("%02x" per byte).
  std::string ToHex() const;
  // Reads the digits in pairs as bytes; the bytes after a missing or non-hexadecimal pair are 0
  // and digits past the 92nd byte are ignored.
  static LogFontW FromHex(std::string_view hex);

  friend bool operator==(const LogFontW&, const LogFontW&) = default;
};

// A record with the given fields and every other field 0 (`face` is at most 31 units).
constexpr LogFontW MakeLogFont(std::u16string_view face, std::int32_t height, std::int32_t weight,
                               std::uint8_t pitchAndFamily, std::int32_t escapement = 0) {
  LogFontW font;
  font.height = height;
  font.weight = weight;
  font.pitchAndFamily = pitchAndFamily;
  font.escapement = escapement;
  for (std::size_t i = 0; i < face.size() && i + 1 < LogFontW::kFaceNameUnits; ++i) {
    font.faceName[i] = face[i];
  }
  return font;
}

}  // namespace tessaro
