/*
 * Turns the "|"-separated filter text into the open dialog's filter strings. Split cuts the text
 * into alternating shown texts and pattern lists, ShownName drops the shown text's own
 * parenthesised patterns, and PatternList rejoins the patterns with single spaces.
 */
#include "app/OpenFilter.h"

#include <sstream>

namespace tessaro {
namespace {

// getline yields no empty part after a trailing separator, so "a|b|" gives two parts and "a||"
// gives "a" and "".
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream{std::string(text)};
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Only spaces are trimmed; tabs stay.
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// "Tracks (*.plt;*.trk)" shows its patterns already: the dialog adds them again.
std::string ShownName(std::string_view shown) {
  // A shown text without '(' is kept whole, because find returns npos and substr then takes
  // everything.
  return Trimmed(shown.substr(0, shown.find('(')));
}

std::string PatternList(std::string_view patterns) {
  std::string list;
  for (const std::string& pattern : Split(patterns, ';')) {
    const std::string trimmed = Trimmed(pattern);
    if (trimmed.empty()) continue;
    if (!list.empty()) list += ' ';
    list += trimmed;
  }
  return list;
}

}  // namespace

std::vector<std::string> OpenDialogFilters(std::string_view filterText) {
  const std::vector<std::string> parts = Split(filterText, '|');
  std::vector<std::string> filters;
  // Only whole pairs are read; an odd last part is ignored.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty()) break;  // "||" ends the list
    const std::string patterns = PatternList(parts[i + 1]);
    // A pair whose patterns are all blank is skipped, and reading goes on with the next pair.
    if (patterns.empty()) continue;
    filters.push_back(ShownName(parts[i]) + " (" + patterns + ")");
  }
  return filters;
}

}  // namespace tessaro
