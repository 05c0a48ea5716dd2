#include "app/qt/LanguageLoader.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <memory>

#include "app/LanguagePack.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

constexpr char kStringTableContext[] = "StringTable";

}  // namespace

std::vector<std::filesystem::path> LanguagePackFolders() {
  return {QCoreApplication::applicationDirPath().toStdString(), TESSARO_TRANSLATIONS_DIR};
}

std::unordered_map<int, std::string> StringTableTranslations(const QTranslator& translator) {
  std::unordered_map<int, std::string> translations;
  for (const BuiltInString& entry : BuiltInStrings()) {
    const std::string source(entry.text);
    const QString translated = translator.translate(kStringTableContext, source.c_str());
    if (!translated.isEmpty()) translations.emplace(entry.id, translated.toStdString());
  }
  return translations;
}

QTranslator* InstallLanguagePack(QCoreApplication& application, const std::filesystem::path& file) {
  // Owned by the application, so it lives as long as the texts it translates.
  auto translator = std::make_unique<QTranslator>(&application);
  if (!translator->load(QString::fromStdString(file.string()))) return nullptr;
  SetStringOverrides(StringTableTranslations(*translator));
  QCoreApplication::installTranslator(translator.get());
  return translator.release();
}

QTranslator* InstallConfiguredLanguage(QCoreApplication& application, const SettingsStore& settings,
                                       const std::vector<std::filesystem::path>& packFolders) {
  const std::string fileName = settings.Get(keys::Idioma);
  if (fileName.empty()) return nullptr;
  const std::filesystem::path file = LocateLanguagePack(packFolders, fileName);
  return file.empty() ? nullptr : InstallLanguagePack(application, file);
}

}  // namespace tessaro
