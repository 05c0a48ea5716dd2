#pragma once
// Numbers in files are always written and read the C way ("41.500000"), whatever locale
// the user's desktop set for the process.

#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

// Appends value as printf("%.*f") would under the C locale (default six decimals).
void AppendFixed(std::string& out, double value, int decimals = 6);
std::string FormatFixed(double value, int decimals = 6);
// Appends value as printf("%*d") would: right-aligned in at least `width` characters.
void AppendInt(std::string& out, long long value, int width = 0);

// The finite decimal number at the start of `text` after blanks (optional sign, fraction
// and exponent; what follows is ignored); nothing when there is none.
std::optional<double> ParseDecimalPrefix(std::string_view text);
// The decimal integer at the start of `text` after blanks; nothing when there is none or
// it does not fit in 32 bits.
std::optional<int> ParseIntegerPrefix(std::string_view text);

// As the C library's atof and atoi under the C locale: 0 when there is no number.
double ParseDouble(std::string_view text);
int ParseInt(std::string_view text);
// As ParseDouble, but NaN when there is no finite number: for values that must not quietly
// become 0, such as coordinates ("inf" or "undefined" are no place on Earth).
double ParseDoubleOrNaN(std::string_view text);

}  // namespace tessaro
