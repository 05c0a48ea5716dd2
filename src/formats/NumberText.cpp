#include "formats/NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace tessaro {
namespace {

std::string_view SkipBlanks(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' ||
                             text[i] == '\n' || text[i] == '\v' || text[i] == '\f')) {
    ++i;
  }
  return text.substr(i);
}

// from_chars takes no leading "+"; atof does.
std::string_view SkipPlus(std::string_view text) {
  return (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
             ? text.substr(1)
             : text;
}

}  // namespace

void AppendFixed(std::string& out, double value, int decimals) {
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

double ParseDouble(std::string_view text) {
  text = SkipPlus(SkipBlanks(text));
  double value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  return r.ec == std::errc() ? value : 0.0;
}

int ParseInt(std::string_view text) {
  text = SkipPlus(SkipBlanks(text));
  long long value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (r.ec == std::errc::result_out_of_range) {
    return (!text.empty() && text[0] == '-') ? INT_MIN : INT_MAX;
  }
  if (r.ec != std::errc()) return 0;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace tessaro
