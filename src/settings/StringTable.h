#pragma once
// The numbered texts of the user interface (messages, captions, template lines).
// Spanish is built in; a translation pack loaded at start-up replaces entries.
// Texts are UTF-8; some are printf formats (62459, 62515, 62516) or lists (130 and 131
// separated by commas, 129 by line feeds, the open-dialog filter 62502 by "|").

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tessaro {

// The program's name, as window titles show it.
inline constexpr int kProgramNameId = 128;

// "No puedo abrir el fichero".
inline constexpr int kCannotOpenFileId = 62461;
// "No puedo coger el bitmap interno": an image could not be drawn.
inline constexpr int kCannotTakeBitmapId = 62467;

// The explorer's 17 list-column headers are the texts of this number and the 16 after
// it, in column order.
inline constexpr int kFirstExplorerColumnHeaderId = 62471;

struct BuiltInString {
  int id;
  std::string_view text;
};

// Every built-in Spanish text. A translation pack keys its texts by these, under the
// context "StringTable".
std::span<const BuiltInString> BuiltInStrings();

// The text with this number, UTF-8; an empty string for a number the table lacks.
// Thread-safe; the reference stays valid for the program's life.
const std::string& LoadString(int id);

// Puts a translation pack's texts in place of the built-in ones with the same numbers
// (numbers the built-in table lacks are added). A later call replaces the earlier
// overrides; an empty map restores the built-in table. Safe while other threads call
// LoadString. Each call keeps a new table for the program's life (so references handed
// out earlier stay valid): call it at start-up or on a change of language, not in a loop.
void SetStringOverrides(std::unordered_map<int, std::string> overrides);

}  // namespace tessaro
