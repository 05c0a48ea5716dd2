/*
 * Substitutes ready-made texts into printf-style formats, skipping each conversion's flags, width
 * and precision up to its letter.
 */
#include "document/MessageText.h"

#include <cctype>

namespace tessaro {
namespace {

// Where the conversion starting at the '%' at `percent` ends (one past its letter).
size_t ConversionEnd(std::string_view format, size_t percent) {
  size_t end = percent + 1;
  while (end < format.size() && !std::isalpha(static_cast<unsigned char>(format[end]))) ++end;
  // For "%.3f" at 0 the end is 4. With no letter before the end of the format, the conversion
  // swallows the rest of it.
  return end < format.size() ? end + 1 : end;
}

}  // namespace

std::string FillMessage(std::string_view format, std::initializer_list<std::string_view> values) {
  std::string text;
  const std::string_view* value = values.begin();
  for (size_t i = 0; i < format.size();) {
    if (format[i] != '%') {
      text += format[i++];
    } else if (i + 1 < format.size() && format[i + 1] == '%') {
      text += '%';
      i += 2;
    } else {
      // Values left over after the last conversion are dropped.
      if (value != values.end()) text += *value++;
      i = ConversionEnd(format, i);
    }
  }
  return text;
}

}  // namespace tessaro
