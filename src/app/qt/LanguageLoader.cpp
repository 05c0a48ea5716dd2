/*
 * Installs the user's chosen language at start-up. InstallConfiguredLanguage reads the Idioma
 * setting and finds the pack file in the search folders. InstallLanguagePack loads it as a
 * QTranslator that serves tr(), and through StringTableTranslations and SetStringOverrides also
 * serves the numbered string table. Qt's own texts are then translated to the pack's language, or
 * to the built-in Spanish when no pack loads.
 */
#include "app/qt/LanguageLoader.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>

#include "app/LanguagePack.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

// The translation context under which a pack holds the string table's texts, each keyed by its
// built-in source text.
constexpr char kStringTableContext[] = "StringTable";
// The language of the texts built into the program.
const QString kBuiltInLanguage = QStringLiteral("es_ES");

// Qt's own texts (dialog buttons, file choosers) in the program's language, from the
// toolkit's translations where the system has them; English otherwise.
void InstallToolkitTranslation(QCoreApplication& application, const QString& language) {
  // The translator is parented to the application. If loading fails, the unique_ptr deletes it; if
  // it is installed, it lives as long as the application.
  auto translator = std::make_unique<QTranslator>(&application);
  // Looks for files named qtbase plus "_" plus the locale's language names in Qt's translation
  // folder. When none is found, Qt keeps its English texts.
  if (translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator.release());
  }
}

}  // namespace

std::vector<std::filesystem::path> LanguagePackFolders() {
  // The executable's folder comes first, so a pack placed beside the binary is found before an
  // installed pack of the same name.
  return {QCoreApplication::applicationDirPath().toStdString(), TESSARO_TRANSLATIONS_DIR};
}

std::unordered_map<int, std::string> StringTableTranslations(const QTranslator& translator) {
  std::unordered_map<int, std::string> translations;
  for (const BuiltInString& entry : BuiltInStrings()) {
    const std::string source(entry.text);
    // An empty result means the pack does not translate this text. Such entries are left out, so
    // the built-in text keeps showing.
    const QString translated = translator.translate(kStringTableContext, source.c_str());
    if (!translated.isEmpty()) translations.emplace(entry.id, translated.toStdString());
  }
  return translations;
}

QTranslator* InstallLanguagePack(QCoreApplication& application, const std::filesystem::path& file) {
  // Owned by the application, so it lives as long as the texts it translates.
  auto translator = std::make_unique<QTranslator>(&application);
  // On a load failure the unique_ptr deletes the translator and no overrides are set, so nothing
  // changes.
  if (!translator->load(QString::fromStdString(file.string()))) return nullptr;
  SetStringOverrides(StringTableTranslations(*translator));
  QCoreApplication::installTranslator(translator.get());
  return translator.release();
}

QTranslator* InstallConfiguredLanguage(QCoreApplication& application, const SettingsStore& settings,
                                       const std::vector<std::filesystem::path>& packFolders) {
  const std::string fileName = settings.Get(keys::Idioma);
  const std::filesystem::path file =
      fileName.empty() ? std::filesystem::path() : LocateLanguagePack(packFolders, fileName);
  QTranslator* pack = file.empty() ? nullptr : InstallLanguagePack(application, file);
  // Qt's texts follow the language the pack declares, so dialog buttons match the pack rather than
  // the built-in Spanish.
  InstallToolkitTranslation(application, pack != nullptr ? pack->language() : kBuiltInLanguage);
  return pack;
}

}  // namespace tessaro
