#pragma once
// The text files of template lines the "Textos" page writes and reads: one line each, ended
// by CR LF, in the encoding of WindowsText.h.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaro {

// False, and any file already there untouched, when `file` cannot be written.
bool WriteTemplateLinesFile(const std::filesystem::path& file,
                            const std::vector<std::string>& lines);

// Every line of `file`, either line end; text after the last line end is a line too.
// Nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadTemplateLinesFile(const std::filesystem::path& file);

}  // namespace tessaro
