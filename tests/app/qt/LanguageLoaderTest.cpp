/*
 * Checks loading of translation packs. InstallLanguagePack installs a given .qm file into the
 * application. InstallConfiguredLanguage looks up the file named by the Idioma setting in a list
 * of folders. A loaded pack changes both LoadString results and widget texts. An empty, unknown or
 * broken pack name yields nullptr and leaves the Spanish strings. The fixture undoes each
 * installation after every test because the translator and string overrides affect the whole
 * process.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "app/qt/AboutBox.h"
#include "app/qt/LanguageLoader.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"
#include "settings/StringTable.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

// Removes what a test installed, so later tests see the built-in Spanish again.
class LanguageLoaderTest : public ::testing::Test {
 protected:
  // Removes the translator from the application before deleting it, so Qt keeps no pointer to a
  // freed object.
  void TearDown() override {
    if (installed_ != nullptr) {
      QCoreApplication::removeTranslator(installed_);
      delete installed_;
    }
    // Also clears the string-table overrides, so LoadString returns the built-in text again.
    SetStringOverrides({});
  }

  QTranslator* installed_ = nullptr;
  testing::TempFolder folder_;
  // Folders holding the packs the build produced; only the first is used.
  const std::vector<std::filesystem::path> builtPacks_{TESSARO_BUILT_PACKS};
};

TEST_F(LanguageLoaderTest, APackTranslatesTheStringTableAndTheWidgets) {
  installed_ = InstallLanguagePack(*QCoreApplication::instance(),
                                   std::filesystem::path(TESSARO_BUILT_PACKS) / "TessaroENU.qm");
  ASSERT_NE(installed_, nullptr);
  EXPECT_EQ(LoadString(62461), "Cannot open the file");
  EXPECT_EQ(LoadString(62459), "%d files analysed, %d included");
  EXPECT_EQ(AboutBox().windowTitle(), "About Tessaro");
}

TEST_F(LanguageLoaderTest, TheConfiguredPackIsFoundOnTheSearchPath) {
  SettingsStore settings(folder_ / "Tessaro.conf");
  ASSERT_TRUE(settings.Set(keys::Idioma, "TessaroCAT.qm"));
  installed_ = InstallConfiguredLanguage(*QCoreApplication::instance(), settings,
                                         {folder_.Path(), builtPacks_[0]});
  ASSERT_NE(installed_, nullptr);
  EXPECT_EQ(LoadString(62461), "No puc obrir el fitxer");
}

TEST_F(LanguageLoaderTest, AMissingOrBrokenPackKeepsSpanish) {
  SettingsStore settings(folder_ / "Tessaro.conf");
  // Right name but not a pack, so the third case fails on loading rather than on finding.
  const auto broken = folder_.Write("TessaroENU.qm", "not a pack");
  // An empty name, a name present in no folder, and the broken file; each must leave the Spanish
  // text in place.
  for (const char* fileName : {"", "TessaroXYZ.qm", "TessaroENU.qm"}) {
    SCOPED_TRACE(fileName);
    ASSERT_TRUE(settings.Set(keys::Idioma, fileName));
    EXPECT_EQ(InstallConfiguredLanguage(*QCoreApplication::instance(), settings, {folder_.Path()}),
              nullptr);
    EXPECT_EQ(LoadString(62461), "No puedo abrir el fichero");
  }
  EXPECT_EQ(InstallLanguagePack(*QCoreApplication::instance(), broken), nullptr);
}

}  // namespace
}  // namespace tessaro
