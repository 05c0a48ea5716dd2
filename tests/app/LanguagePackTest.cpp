/*
 * Checks how language pack files are recognised by their names and found across a list of folders.
 */
#include <gtest/gtest.h>

#include "app/LanguagePack.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

TEST(LanguagePackTest, TheCodeBeforeTheSuffixNamesTheLanguage) {
  struct Case {
    const char* fileName;
    const char* code;
    const char* name;
  };
  // The code is the three letters before .qm, upper-cased, so esN gives ESN. An unknown code has
  // an empty name, and X.qm has no code at all.
  for (const Case& c :
       {Case{"TessaroENU.qm", "ENU", "English US"}, Case{"TessaroesN.qm", "ESN", "Spanish Modern"},
        Case{"TessaroCAT.qm", "CAT", "Català"}, Case{"TessaroXYZ.qm", "XYZ", ""},
        Case{"Tessaro_old_CAT.qm", "CAT", "Català"}, Case{"X.qm", "", ""}}) {
    SCOPED_TRACE(c.fileName);
    EXPECT_EQ(LanguageCode(c.fileName), c.code);
    EXPECT_EQ(LanguageName(LanguageCode(c.fileName)), c.name);
  }
}

TEST(LanguagePackTest, OnlyTessaroQmFilesArePacks) {
  // A pack name must be exactly Tessaro, three letters and .qm, with no path. The wrong case,
  // suffix, prefix or code length fails, and so does a folder part.
  EXPECT_TRUE(IsLanguagePackFile("TessaroENU.qm"));
  EXPECT_FALSE(IsLanguagePackFile("TessaroENU.ts"));
  EXPECT_FALSE(IsLanguagePackFile("OtherENU.qm"));
  EXPECT_FALSE(IsLanguagePackFile("tessaroENU.qm"));
  EXPECT_FALSE(IsLanguagePackFile("TessaroEN.qm"));
  EXPECT_FALSE(IsLanguagePackFile("Tessaro/../TessaroENU.qm"));
}

TEST(LanguagePackTest, PacksOfEveryFolderAreListedOnceByFileName) {
  testing::TempFolder first;
  testing::TempFolder second;
  first.Write("TessaroXYZ.qm", "");
  first.Write("notes.txt", "");
  second.Write("TessaroXYZ.qm", "");
  second.Write("TessaroCAT.qm", "");
  std::filesystem::create_directory(second / "TessaroENU.qm");

  // Missing folders are skipped, a folder named like a pack is ignored, and a name found in two
  // folders is listed once. The list comes out ordered by file name.
  const auto packs = FindLanguagePacks({first.Path(), first / "missing", second.Path()});
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(packs[0].fileName, "TessaroCAT.qm");
  EXPECT_EQ(packs[0].name, "Català");
  EXPECT_EQ(packs[1].fileName, "TessaroXYZ.qm");
  EXPECT_EQ(packs[1].name, "");

  // For a name found in both folders, the earlier folder wins. A directory is not returned, nor is
  // a name that climbs out with ../.
  EXPECT_EQ(LocateLanguagePack({first.Path(), second.Path()}, "TessaroXYZ.qm"),
            first / "TessaroXYZ.qm");
  EXPECT_EQ(LocateLanguagePack({first.Path(), second.Path()}, "TessaroCAT.qm"),
            second / "TessaroCAT.qm");
  EXPECT_TRUE(LocateLanguagePack({first.Path()}, "TessaroENU.qm").empty());
  EXPECT_TRUE(LocateLanguagePack({first / "missing"}, "../TessaroXYZ.qm").empty());
}

}  // namespace
}  // namespace tessaro
