/*
 * Checks the recent-files list that is kept in the settings store.
 */
#include "app/RecentFiles.h"

#include <gtest/gtest.h>

#include "settings/SettingsStore.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

using Paths = std::vector<std::filesystem::path>;

TEST(RecentFilesTest, NewestFirstAtMostFourAndKeptAcrossRuns) {
  testing::TempFolder folder;
  const auto settingsFile = folder / "Tessaro.conf";
  {
    SettingsStore store(settingsFile);
    RecentFiles recent(store);
    for (const char* file : {"/t/a.gpx", "/t/b.plt", "/t/c.kml", "/t/d.tcx", "/t/e.trk"}) {
      recent.Add(file);
    }
    // Adding a file already in the list moves it to the front. With four kept, the oldest entry,
    // a.gpx, has dropped off.
    recent.Add("/t/c.kml");
    EXPECT_EQ(recent.Files(), (Paths{"/t/c.kml", "/t/e.trk", "/t/d.tcx", "/t/b.plt"}));
  }
  SettingsStore reread(settingsFile);
  RecentFiles recent(reread);
  EXPECT_EQ(recent.Files(), (Paths{"/t/c.kml", "/t/e.trk", "/t/d.tcx", "/t/b.plt"}));
  recent.Remove("/t/e.trk");
  // Remove writes through to the store, as a new RecentFiles reading it shows.
  EXPECT_EQ(RecentFiles(reread).Files(), (Paths{"/t/c.kml", "/t/d.tcx", "/t/b.plt"}));
}

TEST(RecentFilesTest, RelativeNamesAreListedFromTheFolderTheyWereOpenedIn) {
  testing::TempFolder folder;
  SettingsStore store(folder / "Tessaro.conf");
  RecentFiles recent(store);
  // A relative name is made absolute from the current folder and normalised. So both adds name one
  // file, and a Remove given the relative name clears it.
  recent.Add("tracks/../tracks/a.gpx");
  recent.Add(std::filesystem::current_path() / "tracks/a.gpx");
  EXPECT_EQ(recent.Files(), (Paths{std::filesystem::current_path() / "tracks/a.gpx"}));
  recent.Remove("tracks/a.gpx");
  EXPECT_TRUE(recent.Files().empty());
}

}  // namespace
}  // namespace tessaro
