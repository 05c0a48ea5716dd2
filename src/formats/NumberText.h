#pragma once
// Numbers in files are always written and read the C way ("41.500000"), whatever locale
// the user's desktop set for the process.

#include <string>
#include <string_view>

namespace tessaro {

// Appends value as printf("%.*f") would under the C locale (default six decimals).
void AppendFixed(std::string& out, double value, int decimals = 6);
std::string FormatFixed(double value, int decimals = 6);
// Appends value as printf("%*d") would: right-aligned in at least `width` characters.
void AppendInt(std::string& out, long long value, int width = 0);

// As the C library's atof under the C locale: leading blanks skipped, the longest numeric
// prefix converted, 0 when there is none.
double ParseDouble(std::string_view text);
// As atoi: leading blanks, optional sign, digits; 0 when there are none; saturates.
int ParseInt(std::string_view text);

}  // namespace tessaro
