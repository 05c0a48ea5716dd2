/*
 * Converts PreferenceValues to INI text and back, driven by the PreferenceFields table, which
 * supplies each field's section, key and the FormatFileValue/ParseFileValue conversions. Export
 * builds the whole text in memory and hands it to WriteWindowsText. Import reads with
 * ReadWindowsText and indexes every key=value line in IniValues. It then walks the table and looks
 * each field up, so keys the table does not know are ignored, and the table's order sets the order
 * of the refused list.
 */
#include "settings/SettingsFile.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/PreferenceFields.h"
#include "settings/WindowsText.h"

namespace tessaro {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The CR of a CRLF line end is among these, so Trimmed drops it from each line.
constexpr std::string_view kBlanks = " \t\r";

// A line break would end the value early and turn its rest into a line of its own.
std::string OnOneLine(std::string value) {
  // CR and LF each become one space, so "a\r\nb" turns into "a  b".
  std::replace_if(
      value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return value;
}

std::string FormatSettingsFile(const PreferenceValues& values) {
  std::string text;
  std::vector<std::string_view> sectionsWritten;
  // Sections come out in the order they first appear in the table. The inner pass then gathers
  // every field of that section in table order, including fields listed after those of other
  // sections.
  for (const PreferenceField& first : PreferenceFields()) {
    if (std::find(sectionsWritten.begin(), sectionsWritten.end(), first.fileSection) !=
        sectionsWritten.end()) {
      continue;
    }
    sectionsWritten.push_back(first.fileSection);
    ((text += '[') += first.fileSection) += ']';
    text += kLineEnd;
    for (const PreferenceField& field : PreferenceFields()) {
      if (field.fileSection != first.fileSection) continue;
      ((text += field.fileKey) += '=') += OnOneLine(FormatFileValue(field, values));
      text += kLineEnd;
    }
  }
  return text;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  // Example: "  a b\r" gives "a b"; a line of blanks only gives the empty view.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Folded(std::string_view name) {
  std::string folded(name);
  // Only ASCII A-Z is lowered, byte by byte, so the result does not depend on the locale and the
  // bytes of non-ASCII letters stay as they are.
  std::transform(folded.begin(), folded.end(), folded.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return folded;
}

// The values of an INI file by case-folded section and key; the first of repeated keys wins.
class IniValues {
 public:
  explicit IniValues(std::string_view utf8) {
    // Key lines before the first section line are stored under the empty section name.
    std::string section;
    while (!utf8.empty()) {
      // Splits on LF only; a CR left at the line end is one of the blanks Trimmed removes.
      const std::size_t lineFeed = std::min(utf8.find('\n'), utf8.size());
      const std::string_view line = Trimmed(utf8.substr(0, lineFeed));
      // Skips the line feed too; on a last line without one, min stops at the end.
      utf8.remove_prefix(std::min(lineFeed + 1, utf8.size()));
      if (line.starts_with('[')) {
        // Without a closing ']', find gives npos, and npos - 1 as a length keeps everything after
        // '['.
        section = Folded(Trimmed(line.substr(1, line.find(']') - 1)));
        continue;
      }
      const std::size_t equals = line.find('=');
      // Lines without '=', or with nothing before it, hold no key; blank lines fall here too.
      if (equals == line.npos || equals == 0) continue;
      // emplace leaves an existing entry alone, which is why the first of repeated keys wins.
      values_.emplace(std::pair(section, Folded(Trimmed(line.substr(0, equals)))),
                      Trimmed(line.substr(equals + 1)));
    }
  }

  // Empty when the key is missing.
  std::string_view Find(std::string_view section, std::string_view key) const {
    const auto it = values_.find(std::pair(Folded(section), Folded(key)));
    // A key present with an empty value also gives the empty view, so callers treat both alike.
    return it == values_.end() ? std::string_view() : std::string_view(it->second);
  }

 private:
  std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace

bool ExportSettingsFile(const std::filesystem::path& file, const PreferenceValues& values) {
  return WriteWindowsText(file, FormatSettingsFile(values));
}

std::optional<std::vector<std::string_view>> ImportSettingsFile(
    const std::filesystem::path& file, PreferenceValues& values) {
  const std::optional<std::string> text = ReadWindowsText(file);
  if (!text) return std::nullopt;
  const IniValues ini(*text);
  std::vector<std::string_view> refused;
  for (const PreferenceField& field : PreferenceFields()) {
    const std::string_view value = ini.Find(field.fileSection, field.fileKey);
    // An empty value keeps the current setting, whether the key is missing or only blank.
    if (value.empty()) continue;
    if (ParseFileValue(field, value, values) == ImportOutcome::kRefused) {
      // The name comes from the table, not the file, so its case is the table's.
      refused.push_back(field.fileKey);
    }
  }
  return refused;
}

}  // namespace tessaro
