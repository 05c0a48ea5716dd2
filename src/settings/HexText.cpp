/*
 * Converts between bytes and two-digit hexadecimal text. HexText always writes lower case, while
 * BytesFromHex reads pairs through HexByte, which accepts either case.
 */
#include "settings/HexText.h"

namespace tessaro {
namespace {

constexpr std::string_view kDigits = "0123456789abcdef";

std::optional<int> DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

std::string HexText(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t byte : bytes) {
    // The high nibble comes first: 0xA7 gives 'a' then '7'.
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

std::optional<std::uint8_t> HexByte(std::string_view digits) {
  if (digits.size() < 2) return std::nullopt;
  const auto high = DigitValue(digits[0]);
  const auto low = DigitValue(digits[1]);
  if (!high || !low) return std::nullopt;
  return static_cast<std::uint8_t>(*high * 16 + *low);
}

std::optional<std::vector<std::uint8_t>> BytesFromHex(std::string_view hex) {
  // An odd length is refused before any pair is read, so "abc" gives nothing rather than one byte.
  if (hex.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const auto byte = HexByte(hex.substr(i, 2));
    // One bad pair refuses the whole text; no partial vector is returned.
    if (!byte) return std::nullopt;
    bytes.push_back(*byte);
  }
  return bytes;
}

}  // namespace tessaro
