#include "base/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tessaro {
namespace {

// The text after leading blanks and one '+' (from_chars takes only '-').
std::string_view NumberStart(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) return {};
  text.remove_prefix(first);
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

// A plain decimal at the start of `digits` ("-12.345": a sign, at most 15 digits, a point,
// no exponent) the quick way: its digits as a whole number and one division by a power of
// ten, both exact in a double, so that the one rounding gives the correctly rounded value,
// as from_chars does. Nothing when the text is not of that form: from_chars decides then.
std::optional<double> ParsePlainDecimal(std::string_view digits) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  constexpr int kMostDigits = 15;
  size_t i = digits.starts_with('-') ? 1 : 0;
  unsigned long long whole = 0;
  int count = 0, decimals = 0;
  bool point = false;
  for (; i < digits.size(); ++i) {
    const char c = digits[i];
    if (c >= '0' && c <= '9') {
      if (++count > kMostDigits) return std::nullopt;
      whole = whole * 10 + static_cast<unsigned>(c - '0');
      decimals += point ? 1 : 0;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (count == 0 || (i < digits.size() && (digits[i] == 'e' || digits[i] == 'E'))) return std::nullopt;
  const double value = static_cast<double>(whole) / kPowers[decimals];
  return digits.starts_with('-') ? -value : value;
}

}  // namespace

// Writes value with `decimals` (0 to 9) digits the fast way when the rounding is not in
// doubt: the value scaled to whole units of the last digit must lie further from a half
// than the scaling's own rounding error (half a unit in the last place) could move it.
// False (nothing written) otherwise.
bool AppendFixedFast(std::string& out, double value, int decimals) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  // Below 2^50 the scaled value keeps at least two fractional bits of precision to spare.
  constexpr double kLargestScaled = 1125899906842624.0;
  // A few units in the last place of the scaled value: safely above its rounding error.
  constexpr double kRelativeMargin = 1e-15;
  if (decimals < 0 || decimals > 9) return false;
  const double magnitude = std::fabs(value);
  const double scaled = magnitude * kPowers[decimals];
  if (!(scaled < kLargestScaled)) return false;
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) <= scaled * kRelativeMargin) return false;
  auto units = static_cast<unsigned long long>(whole) + (fraction > 0.5 ? 1 : 0);
  char digits[24];
  char* end = digits + sizeof digits;
  char* p = end;
  for (int i = 0; i < decimals; ++i) {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  if (decimals > 0) *--p = '.';
  do {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units != 0);
  if (std::signbit(value)) *--p = '-';
  out.append(p, end);
  return true;
}

void AppendFixed(std::string& out, double value, int decimals) {
  if (AppendFixedFast(out, value, decimals)) return;
  char buffer[400];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                               decimals);
  if (r.ec == std::errc()) {
    out.append(buffer, r.ptr);
  } else {
    out += std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  }
}

std::string FormatFixed(double value, int decimals) {
  std::string s;
  AppendFixed(s, value, decimals);
  return s;
}

void AppendInt(std::string& out, long long value, int width) {
  char buffer[24];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  const auto length = static_cast<int>(r.ptr - buffer);
  if (length < width) out.append(static_cast<size_t>(width - length), ' ');
  out.append(buffer, r.ptr);
}

std::optional<double> ParseDecimalPrefix(std::string_view text) {
  const std::string_view digits = NumberStart(text);
  if (const auto plain = ParsePlainDecimal(digits)) return plain;
  double value = 0;
  const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (r.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ParseIntegerPrefix(std::string_view text) {
  const std::string_view digits = NumberStart(text);
  int value = 0;
  const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (r.ec != std::errc()) return std::nullopt;
  return value;
}

double ParseDouble(std::string_view text) { return ParseDecimalPrefix(text).value_or(0.0); }

double ParseDoubleOrNaN(std::string_view text) {
  return ParseDecimalPrefix(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

int ParseInt(std::string_view text) { return ParseIntegerPrefix(text).value_or(0); }

}  // namespace tessaro
