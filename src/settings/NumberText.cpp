/*
 * Formats and parses numbers through to_chars and from_chars, which never consult the locale.
 * Before parsing, NumberStart drops leading blanks and a plus sign, which from_chars would not
 * accept.
 */
#include "settings/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace tessaro {
namespace {

// Six decimals, the same as "%f".
constexpr int kDecimals = 6;
// Sign, every integer digit of the largest double, point and decimals.
constexpr std::size_t kLongestDecimal = std::numeric_limits<double>::max_exponent10 + 2 + kDecimals + 8;

// The text after leading blanks and one '+' (from_chars takes only '-').
std::string_view NumberStart(std::string_view text) {
  // Only spaces and tabs count as blanks. An empty or all-blank text gives an empty view, which
  // both parsers refuse.
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  text.remove_prefix(first);
  // "+5" becomes "5". "+-5" and a lone "+" keep their plus, so from_chars finds no number in them.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

}  // namespace

std::string FormatInteger(int value) {
  // digits10 is 9 for a 32-bit int, and the three extra characters hold the tenth digit and the
  // sign of -2147483648, with one to spare.
  std::array<char, std::numeric_limits<int>::digits10 + 3> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::string FormatDecimal(double value) {
  std::array<char, kLongestDecimal> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, kDecimals);
  return std::string(buffer.data(), result.ptr);
}

std::optional<int> ParseIntegerPrefix(std::string_view text) {
  const std::string_view digits = NumberStart(text);
  int value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Too many digits, such as 3000000000, give result_out_of_range and so nothing. "12abc" gives
  // 12.
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

std::optional<double> ParseDecimalPrefix(std::string_view text) {
  const std::string_view digits = NumberStart(text);
  double value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars also accepts inf and nan, and the finiteness test refuses them. Overflow is refused
  // through ec.
  if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace tessaro
