/*
 * Reads one 12-byte directory entry and renders its values as text. ExifEntry::Read checks the
 * type and that all count elements lie in the block, so the helpers below dereference view reads
 * without checking again. ExifValueText then picks byte text, component names, a comment or a list
 * of numbers, by the entry's type and the tag's rendering. ElementText reads each number in the
 * block's byte order.
 */
#include "document/exif/ExifEntry.h"

#include <array>
#include <bit>
#include <charconv>

#include "base/CodePage.h"

namespace tessaro {
namespace {

enum ExifType : std::uint16_t {
  kByte = 1, kAscii, kShort, kLong, kRational, kSignedByte, kUndefined, kSignedShort,
  kSignedLong, kSignedRational, kFloat, kDouble
};

// Element sizes indexed by type code, with index 0 for no type: kShort (3) is 2 bytes and
// kRational (5) is 8.
constexpr std::array<std::uint64_t, 13> kTypeSizes{0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
constexpr std::uint64_t kInlineValueBytes = 4;
// Entry layout: tag at 0, type at 2, count at 4, value or offset at 8.
constexpr std::uint64_t kValueField = 8;
constexpr std::size_t kCommentCodeBytes = 8;
constexpr std::string_view kMoreText = "...";
constexpr std::array<std::string_view, 7> kComponentNames{"-", "Y", "Cb", "Cr", "R", "G", "B"};

std::string NumberText(auto value) {
  std::array<char, 32> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  return std::string(buffer.data(), end);
}

// Reinterprets the low bits for the signed types: 0xFF is -1 as kSignedByte and 255 as kByte.
std::int64_t Signed(std::uint32_t value, std::uint16_t type) {
  switch (type) {
    case kSignedByte: return static_cast<std::int8_t>(value);
    case kSignedShort: return static_cast<std::int16_t>(value);
    case kSignedLong:
    case kSignedRational: return static_cast<std::int32_t>(value);
    default: return value;
  }
}

std::uint64_t ElementSize(std::uint16_t type) { return kTypeSizes[type]; }

// Element `index` of a one-number type, widened.
std::uint32_t Element(const TiffView& view, const ExifEntry& entry, std::uint32_t index) {
  // Only reached for types of 1, 2 or 4 bytes, so the default case is a 32-bit read.
  const std::uint64_t at = entry.valuesOffset + index * ElementSize(entry.type);
  switch (ElementSize(entry.type)) {
    case 1: return (*view.Bytes(at, 1))[0];
    case 2: return *view.Read16(at);
    default: return *view.Read32(at);
  }
}

std::string RationalText(const TiffView& view, const ExifEntry& entry, std::uint32_t index,
                         ExifRendering rendering) {
  const std::uint64_t at = entry.valuesOffset + index * ElementSize(entry.type);
  const std::int64_t numerator = Signed(*view.Read32(at), entry.type);
  // Signed rationals read both halves as signed. With kDecimal, 28/10 gives "2.8"; a zero
  // denominator always falls back to "n/0".
  const std::int64_t denominator = Signed(*view.Read32(at + 4), entry.type);
  if (rendering == ExifRendering::kDecimal && denominator != 0) {
    return NumberText(static_cast<double>(numerator) / static_cast<double>(denominator));
  }
  return NumberText(numerator) + "/" + NumberText(denominator);
}

std::string ElementText(const TiffView& view, const ExifEntry& entry, std::uint32_t index,
                        ExifRendering rendering) {
  const std::uint64_t at = entry.valuesOffset + index * ElementSize(entry.type);
  switch (entry.type) {
    case kRational:
    case kSignedRational: return RationalText(view, entry, index, rendering);
    case kFloat: return NumberText(std::bit_cast<float>(*view.Read32(at)));
    case kDouble: {
      // A double is one 64-bit number split in block order: big-endian blocks hold the high word
      // first, little-endian the low word.
      const std::uint64_t high = *view.Read32(at + (view.BigEndian() ? 0 : 4));
      const std::uint64_t low = *view.Read32(at + (view.BigEndian() ? 4 : 0));
      return NumberText(std::bit_cast<double>(high << 32 | low));
    }
    default: break;
  }
  const std::uint32_t value = Element(view, entry, index);
  if (rendering == ExifRendering::kEnumeration) {
    if (const std::string_view word = ExifEnumerationWord(entry.tag, value); !word.empty()) {
      return std::string(word);
    }
  }
  return NumberText(Signed(value, entry.type));
}

// Text stored as bytes: up to the first zero, made valid UTF-8.
std::string BytesText(std::span<const std::uint8_t> bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Cut at the first zero. With no zero the whole value is kept, then capped at kMostExifValueText
  // bytes.
  text = text.substr(0, text.find('\0'));
  if (text.size() > kMostExifValueText) text = text.substr(0, kMostExifValueText);
  std::string valid;
  AppendValidUtf8(text, valid);
  return valid;
}

std::string ComponentsText(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (const std::uint8_t component : bytes) {
    if (!text.empty()) text += ", ";
    // Bytes 1, 2, 3, 0 give "Y, Cb, Cr, -"; codes from 7 upward are shown as numbers.
    text += component < kComponentNames.size() ? std::string(kComponentNames[component])
                                               : NumberText(component);
  }
  return text;
}

std::span<const std::uint8_t> AllBytes(const TiffView& view, const ExifEntry& entry) {
  return *view.Bytes(entry.valuesOffset, entry.count * ElementSize(entry.type));
}

bool IsByteText(const ExifEntry& entry, ExifRendering rendering) {
  // ASCII is always text. BYTE and UNDEFINED are text only for a version, so "0230" is shown
  // rather than "48 50 51 48".
  if (entry.type == kAscii) return true;
  const bool bytes = entry.type == kUndefined || entry.type == kByte;
  return bytes && rendering == ExifRendering::kVersion;
}

std::string NumbersText(const TiffView& view, const ExifEntry& entry, ExifRendering rendering) {
  std::string text;
  for (std::uint32_t i = 0; i < entry.count; ++i) {
    // Checked before each element, so the text can pass the limit by one element before "..." is
    // added.
    if (text.size() >= kMostExifValueText) return text + std::string(kMoreText);
    if (i > 0) text += ' ';
    text += ElementText(view, entry, i, rendering);
  }
  return text;
}

}  // namespace

std::optional<ExifEntry> ExifEntry::Read(const TiffView& view, std::uint64_t offset) {
  const auto tag = view.Read16(offset);
  const auto type = view.Read16(offset + 2);
  const auto count = view.Read32(offset + 4);
  // Any field that leaves the block, or a type outside 1 to 12, rejects the entry; this also keeps
  // every kTypeSizes index in range.
  if (!tag || !type || !count || *type < kByte || *type > kDouble) return std::nullopt;
  const std::uint64_t length = *count * ElementSize(*type);  // at most 2^35: no overflow
  std::uint64_t valuesOffset = offset + kValueField;
  // Values of up to 4 bytes lie in the entry itself. A SHORT of count 2 is inline; a RATIONAL of
  // count 1 (8 bytes) is pointed to.
  if (length > kInlineValueBytes) {
    const auto pointed = view.Read32(offset + kValueField);
    if (!pointed) return std::nullopt;
    valuesOffset = *pointed;
  }
  if (!view.Bytes(valuesOffset, length)) return std::nullopt;
  return ExifEntry{*tag, *type, *count, valuesOffset};
}

std::optional<std::uint32_t> ExifEntry::Number(const TiffView& view) const {
  // UNDEFINED is read as its first byte, SHORT as 16 bits, LONG as 32.
  if (count == 0 || (type != kShort && type != kLong && type != kUndefined)) return std::nullopt;
  return Element(view, *this, 0);
}

std::optional<double> ExifEntry::Rational(const TiffView& view, std::uint32_t index) const {
  // Only unsigned rationals, the type the GPS coordinates use.
  if (type != kRational || index >= count) return std::nullopt;
  const std::uint64_t at = valuesOffset + index * ElementSize(type);
  const std::uint32_t denominator = *view.Read32(at + 4);
  if (denominator == 0) return std::nullopt;
  return static_cast<double>(*view.Read32(at)) / denominator;
}

std::string ExifValueText(const TiffView& view, const ExifEntry& entry, ExifRendering rendering) {
  // Byte text is tested first, so an ASCII entry is text whatever its rendering.
  if (IsByteText(entry, rendering)) return BytesText(AllBytes(view, entry));
  if (rendering == ExifRendering::kComponents && entry.type == kUndefined) {
    return ComponentsText(AllBytes(view, entry));
  }
  if (rendering == ExifRendering::kComment && entry.type == kUndefined) {
    const auto bytes = AllBytes(view, entry);
    // The first 8 bytes name the character code and are dropped; 8 bytes or fewer give empty text.
    return bytes.size() > kCommentCodeBytes ? BytesText(bytes.subspan(kCommentCodeBytes)) : "";
  }
  return NumbersText(view, entry, rendering);
}

}  // namespace tessaro
