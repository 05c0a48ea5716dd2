/*
 * Numbers are written with std::to_chars and read with std::from_chars, neither of which looks at
 * the process locale, so the decimal separator is always '.'. Both parsers pass the text through
 * NumberStart first, and the ParseDouble and ParseInt wrappers turn any failure into 0.
 */
#include "formats/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tessaro {
namespace {

// The text after leading blanks and one '+' (from_chars takes only '-').
std::string_view NumberStart(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) return {};
  text.remove_prefix(first);
  // A lone "+" and the pairs "+-" and "++" are left in place, so from_chars fails on them; "+5"
  // becomes "5".
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

}  // namespace

void AppendFixed(std::string& out, double value, int decimals) {
  // The largest finite double has 309 integer digits, so with the default six decimals any finite
  // value fits.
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
  // A value 42 with width 5 gives "   42"; a width at or below the digit count adds no padding.
  const auto length = static_cast<int>(r.ptr - buffer);
  if (length < width) out.append(static_cast<size_t>(width - length), ' ');
  out.append(buffer, r.ptr);
}

std::optional<double> ParseDecimalPrefix(std::string_view text) {
  const std::string_view digits = NumberStart(text);
  double value = 0;
  const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars reads the longest numeric prefix ("41.5abc" gives 41.5) and also accepts "inf" and
  // "nan", which are refused here, so ParseDouble returns 0 for them.
  if (r.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ParseIntegerPrefix(std::string_view text) {
  const std::string_view digits = NumberStart(text);
  int value = 0;
  const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A value beyond the range of int makes from_chars report out_of_range, which gives nullopt
  // here.
  if (r.ec != std::errc()) return std::nullopt;
  return value;
}

double ParseDouble(std::string_view text) { return ParseDecimalPrefix(text).value_or(0.0); }

int ParseInt(std::string_view text) { return ParseIntegerPrefix(text).value_or(0); }

}  // namespace tessaro
