#pragma once
// Bytes as lower-case hexadecimal text, two digits per byte: the form of font records and
// binary values in the settings.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

// "%02x" of every byte, in order.
std::string HexText(std::span<const std::uint8_t> bytes);

// The byte of the first two characters; nothing when there are fewer than two or either is
// not a hexadecimal digit (either case accepted).
std::optional<std::uint8_t> HexByte(std::string_view digits);

// Every pair of the text; nothing when its length is odd or any pair is not hexadecimal.
std::optional<std::vector<std::uint8_t>> BytesFromHex(std::string_view hex);

}  // namespace tessaro
