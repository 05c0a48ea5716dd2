#pragma once
// Translation packs: files "Tessaro<CODE>.qm" whose three-letter code names the language.
// Spanish is built in and needs no pack.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

struct LanguagePack {
  std::string fileName;  // without folder, e.g. "TessaroENU.qm"
  std::string name;      // as the language table shows it; empty for an unknown code
};

// Whether `fileName` is a pack's: no folder, "Tessaro", at least the three letters of the
// code, ".qm".
bool IsLanguagePackFile(std::string_view fileName);

// The three characters before ".qm" in upper case ("TessaroenU.qm" gives "ENU"); empty
// when the name is too short to hold them.
std::string LanguageCode(std::string_view fileName);

// The shown name of a language code; empty when the table lacks it.
std::string_view LanguageName(std::string_view code);

// The packs in `folders`, sorted by file name. A file name found in several folders is
// listed once, for the first of them (the folder the pack will be loaded from). Missing or
// unreadable folders are skipped.
std::vector<LanguagePack> FindLanguagePacks(const std::vector<std::filesystem::path>& folders);

// The first of `folders` holding `fileName`; empty when none does or when `fileName` is
// not a pack's (a setting edited to point elsewhere loads nothing).
std::filesystem::path LocateLanguagePack(const std::vector<std::filesystem::path>& folders,
                                         std::string_view fileName);

}  // namespace tessaro
