#pragma once
// Numbers in settings texts, always with a full stop and no grouping whatever the process
// locale, so that files stay readable on every machine.

#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

// "%d".
std::string FormatInteger(int value);
// "%f": six decimals, rounded to nearest.
std::string FormatDecimal(double value);

// The decimal integer at the start of `text` after blanks (optional sign; what follows the
// digits is ignored); nothing when there is none or it does not fit in 32 bits.
std::optional<int> ParseIntegerPrefix(std::string_view text);
// The finite decimal number at the start of `text` after blanks (optional sign, fraction and
// exponent; what follows is ignored); nothing when there is none.
std::optional<double> ParseDecimalPrefix(std::string_view text);

}  // namespace tessaro
