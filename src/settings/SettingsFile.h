#pragma once
// The settings file the preference sheet exports and imports: a Windows profile (INI) file of
// "[Section]" lines and "key=value" lines that Windows' private-profile functions read too.
// Written in Windows-1252, the encoding other installations read (a character it cannot hold
// becomes "#"), with CR LF line ends. Read as UTF-8, with or without a byte-order mark, when
// the bytes are valid UTF-8, and as Windows-1252 otherwise; either line end, blanks around
// names and values ignored, section and key names compared without regard to case, values
// of any length. Each section is written once, holding all its keys, so readers that take only the
// first occurrence of a section see every key.
//
// Values are "%d" integers, "%f" numbers (six decimals, full stop, whatever the locale) or
// text as is; text that holds a line break is written with spaces in its place. The template
// lines are written each followed by a backslash.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "settings/PreferenceValues.h"

namespace tessaro {

// Writes every value in the file's order, the waypoint font with its escapement forced to
// kWaypointLabelEscapement. False, and the file untouched, when it cannot be written.
bool ExportSettingsFile(const std::filesystem::path& file, const PreferenceValues& values);

// Reads every key the file's table knows into `values`. A missing or empty value keeps the
// current one, and so does a refused one: a number or flag whose text does not start with a
// number, or a number outside its range (PreferenceFields.h);
// TamanyFixe is on unless its text is exactly "0"; ParametresEixos sets the four axis flags;
// a non-empty Textes replaces the template lines, re-joining the tokens "[V\]" and "[P\]"
// that the backslash separator cut in two. The file's names of the refused keys, in the
// file's order; nothing, and `values` untouched, when the file cannot be read.
std::optional<std::vector<std::string_view>> ImportSettingsFile(
    const std::filesystem::path& file, PreferenceValues& values);

}  // namespace tessaro
