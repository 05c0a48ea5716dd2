#pragma once
// Puts the user's language in place at start-up: the pack named by the setting `Idioma`
// translates both the widgets (through tr()) and the string table's numbered texts.

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

class QCoreApplication;
class QTranslator;

namespace tessaro {

class SettingsStore;

// Where packs are looked for, in order: the executable's folder, then the installed data
// folder (<prefix>/share/tessaro/translations). Needs the application object.
std::vector<std::filesystem::path> LanguagePackFolders();

// The numbered texts `translator` translates (context "StringTable", source text the
// built-in Spanish one), by number, for SetStringOverrides.
std::unordered_map<int, std::string> StringTableTranslations(const QTranslator& translator);

// Loads the pack at `file`, installs it in `application` and makes the string table take
// its texts. Returns the installed translator, owned by `application`; nullptr, and nothing
// changed, when the file is not a pack that loads.
QTranslator* InstallLanguagePack(QCoreApplication& application, const std::filesystem::path& file);

// Installs the pack `settings` names in `Idioma`, found in the first of `packFolders`
// holding it. Call once, right after creating the application object. An empty setting
// keeps the built-in Spanish; a pack that is missing or fails to load is ignored without a
// word. Returns what InstallLanguagePack returns, nullptr when no pack was installed.
QTranslator* InstallConfiguredLanguage(
    QCoreApplication& application, const SettingsStore& settings,
    const std::vector<std::filesystem::path>& packFolders = LanguagePackFolders());

}  // namespace tessaro
