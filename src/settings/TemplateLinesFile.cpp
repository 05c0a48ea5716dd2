/*
 * Joins the lines with CR LF after each and writes them through WriteWindowsText; reading splits
 * the decoded text on line feeds and drops a CR before each, so the encoding rules stay in
 * WindowsText.
 */
#include "settings/TemplateLinesFile.h"

#include <algorithm>

#include "settings/WindowsText.h"

namespace tessaro {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

bool WriteTemplateLinesFile(const std::filesystem::path& file,
                            const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) (text += line) += kLineEnd;
  return WriteWindowsText(file, text);
}

std::optional<std::vector<std::string>> ReadTemplateLinesFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadWindowsText(file);
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  std::string_view rest = *text;
  while (!rest.empty()) {
    // With no line feed left, find gives npos and the min turns the remainder into one last line.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    // Capping end + 1 empties the remainder after the last piece, so "a\r\n" yields only "a", with
    // no empty line after it.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return lines;
}

}  // namespace tessaro
