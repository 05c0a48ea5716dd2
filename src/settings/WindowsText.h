#pragma once
// Text files exchanged with installations on Windows (settings files, template-line files):
// written in Windows-1252, read as UTF-8 when their bytes are UTF-8 and as Windows-1252
// otherwise.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

// The file's text as UTF-8, a byte-order mark dropped; nothing when it cannot be read.
std::optional<std::string> ReadWindowsText(const std::filesystem::path& file);

// Writes `utf8` in Windows-1252 (a character it cannot hold becomes "#"), atomically: false,
// and any file already there untouched, when it cannot be written.
bool WriteWindowsText(const std::filesystem::path& file, std::string_view utf8);

}  // namespace tessaro
