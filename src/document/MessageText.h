#pragma once
// Filling the printf-style texts of the string table with values already written as text,
// so that numbers keep the full stop whatever the process locale.

#include <initializer_list>
#include <string>
#include <string_view>

namespace tessaro {

// `format` with its conversions ("%s", "%d", "%.3f"...) replaced in order by `values`;
// "%%" gives "%", and a conversion without a value left gives nothing.
std::string FillMessage(std::string_view format, std::initializer_list<std::string_view> values);

}  // namespace tessaro
