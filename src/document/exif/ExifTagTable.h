#pragma once
// The EXIF tags the program knows by name, with how each value is best shown.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tessaro {

enum class ExifRendering {
  kPlain,        // numbers as stored, rationals as "n/d", ASCII as text
  kDecimal,      // rationals as decimal numbers (an aperture "2.8", not "28/10")
  kEnumeration,  // a code shown as its word
  kVersion,      // four ASCII digits stored as bytes ("0230")
  kComponents,   // the channel order of a compressed image ("Y, Cb, Cr, -")
  kComment,      // an 8-byte character code, then the text
};

struct ExifTagInfo {
  std::uint16_t number;
  std::string_view name;
  ExifRendering rendering = ExifRendering::kPlain;
};

// The 98 known tags, in the order a description lists them.
std::span<const ExifTagInfo> KnownExifTags();
// Where tag `number` stands in KnownExifTags; none for a tag the program does not know.
std::optional<std::size_t> ExifTagIndex(std::uint16_t number);
// The word for `code` of the enumerated tag `number`; empty for a code without a word.
std::string_view ExifEnumerationWord(std::uint16_t number, std::uint32_t code);

namespace exif_tag {
constexpr std::uint16_t kDateTime = 0x0132;
constexpr std::uint16_t kExifOffset = 0x8769;
constexpr std::uint16_t kGpsInfo = 0x8825;
constexpr std::uint16_t kDateTimeOriginal = 0x9003;
constexpr std::uint16_t kDateTimeDigitized = 0x9004;
constexpr std::uint16_t kInteroperabilityOffset = 0xA005;
}  // namespace exif_tag

}  // namespace tessaro
