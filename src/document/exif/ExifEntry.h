#pragma once
// One entry of an EXIF directory and the text of its values.

#include <cstdint>
#include <optional>
#include <string>

#include "document/exif/ExifTagTable.h"
#include "document/exif/TiffView.h"

namespace tessaro {

struct ExifEntry {
  std::uint16_t tag = 0;
  std::uint16_t type = 0;
  std::uint32_t count = 0;
  std::uint64_t valuesOffset = 0;  // where the values lie in the block, checked to fit

  // The entry at `offset`; none when it, or the values it points to, leave the block, or its
  // type is not one of the standard's twelve.
  static std::optional<ExifEntry> Read(const TiffView& view, std::uint64_t offset);
  // The value as one 32-bit number (an offset, a code); none for other types or no value.
  std::optional<std::uint32_t> Number(const TiffView& view) const;
  // Rational value `index` as a number; none for a zero denominator or another type.
  std::optional<double> Rational(const TiffView& view, std::uint32_t index) const;
};

// The values as text: numbers separated by blanks, rationals "n/d" ("n/0" for a zero
// denominator) or decimal as `rendering` asks, ASCII up to its terminating zero, codes as
// words. At most about kMostExifValueText bytes; longer values end in "...".
std::string ExifValueText(const TiffView& view, const ExifEntry& entry, ExifRendering rendering);

constexpr std::size_t kMostExifValueText = 4200;

}  // namespace tessaro
