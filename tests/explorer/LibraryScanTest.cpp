/*
 * Tests of ScanLibrary over a temporary library with two GPX tracks at the top and one in a
 * subfolder, with the cache on. Each test adjusts the fixture's options_ and calls Scan, which
 * counts the loaded tracks from the progress text the scan reports. A count of 0 on a later scan
 * shows that every entry came from the per-folder caches. The tests cover reuse of unchanged
 * folders, reloading of one changed folder alone, listing order, unreadable and misnamed files,
 * link cycles and a scan without worker threads.
 */
#include "explorer/LibraryScan.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "explorer/ExplorerCache.h"
#include "explorer/ExplorerTestSupport.h"
#include "support/NoThreads.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;
using testing::RideGpx;
using testing::TempFolder;

class LibraryScanTest : public ::testing::Test {
 protected:
  LibraryScanTest() {
    fs::create_directories(folder_ / "sub");
    folder_.Write("a.gpx", RideGpx("A"));
    folder_.Write("b.gpx", RideGpx("B", 7));
    folder_.Write("sub/c.gpx", RideGpx("C", 9));
    options_.library = folder_.Path();
    options_.useCache = true;
    options_.types.Set(TrackFileType::kGpx, true);
  }

  // The scan's entries; `analysed` receives how many tracks were loaded.
  std::vector<ExplorerEntry> Scan(int& analysed) {
    analysed = 0;
    return ScanLibrary(options_, settings_, [&](std::string_view text) {
      // Only progress text that starts with "Analizando " carries the count, and substr(11) skips
      // that 11-character prefix, so "Analizando 3" sets analysed to 3. Other messages leave the
      // count alone, so a scan that loads nothing keeps the 0 set above.
      if (text.starts_with("Analizando ")) analysed = std::stoi(std::string(text.substr(11)));
    });
  }

  TempFolder folder_;
  LibraryScanOptions options_;
  AnalysisSettings settings_{};
};

TEST_F(LibraryScanTest, UnchangedLibraryLoadsNoTrackAndGivesTheSameEntries) {
  int analysed = 0;
  const std::vector<ExplorerEntry> fresh = Scan(analysed);
  ASSERT_EQ(analysed, 3);
  // The cache file is looked for inside the subfolder, so each folder gets a cache file of its
  // own.
  ASSERT_TRUE(fs::exists(folder_ / "sub" / std::string(kCacheFileName)));
  const std::vector<ExplorerEntry> cached = Scan(analysed);
  EXPECT_EQ(analysed, 0);
  ASSERT_EQ(cached.size(), 3u);
  // Both scans list the entries in the same order, so cached[i] is compared with fresh[i]. Entry 2
  // is sub/c.gpx, with its 9 points.
  for (size_t i = 0; i < cached.size(); ++i) testing::ExpectSameSummary(cached[i], fresh[i]);
  EXPECT_EQ(cached[2].pointCount, 9);
  EXPECT_TRUE(cached[0].notPlt);
}

// Any change to a folder's listing makes its whole cache untrusted, and only its.
TEST_F(LibraryScanTest, ChangedFolderIsAnalysedAgainWhole) {
  const std::vector<std::pair<const char*, std::function<void(const TempFolder&)>>> changes = {
      {"touch", [](const TempFolder& f) { testing::Touch(f / "a.gpx"); }},
      {"add", [](const TempFolder& f) { f.Write("d.gpx", RideGpx("D")); }},
      {"remove", [](const TempFolder& f) { fs::remove(f / "b.gpx"); }},
      {"rename", [](const TempFolder& f) { fs::rename(f / "a.gpx", f / "e.gpx"); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    int analysed = 0;
    Scan(analysed);
    change(folder_);
    const std::vector<ExplorerEntry> entries = Scan(analysed);
    // The changed top folder is loaded again in full, while sub/c.gpx still comes from its cache,
    // so one fewer track is loaded than listed. The changes pile up over the loop: after "add"
    // there are 4 entries and 3 loads, and after "remove" there are 3 entries and 2 loads.
    EXPECT_EQ(analysed, static_cast<int>(entries.size()) - 1);  // the subfolder's stays cached
    // A further scan with no change in between shows that the rebuilt cache is trusted again.
    Scan(analysed);
    EXPECT_EQ(analysed, 0);
  }
}

TEST_F(LibraryScanTest, WithoutCacheNothingIsWrittenAndAllIsLoaded) {
  options_.useCache = false;
  int analysed = 0;
  Scan(analysed);
  Scan(analysed);
  EXPECT_EQ(analysed, 3);
  // The top folder is checked, and the second scan above still loaded all three tracks.
  EXPECT_FALSE(fs::exists(folder_ / std::string(kCacheFileName)));
}

TEST_F(LibraryScanTest, FilesAreListedByTypeThenNameAndBrokenOnesLeftOut) {
  folder_.Write("0.plt", "not a track at all\n");
  folder_.Write("z.TRK", RideGpx("Z"));  // read by its content
  options_.types.Set(TrackFileType::kPlt, true);
  options_.types.Set(TrackFileType::kTrk, true);
  options_.subfolders = false;
  int analysed = 0;
  const std::vector<ExplorerEntry> entries = Scan(analysed);
  // All four top-level files are loaded, the unparseable 0.plt included, and sub/c.gpx is skipped
  // because subfolders is off.
  EXPECT_EQ(analysed, 4);
  std::vector<std::string> names;
  for (const ExplorerEntry& e : entries) names.push_back(e.path.filename().string());
  // z.TRK comes before the .gpx files even though its name sorts after theirs, so the type decides
  // first and the name second. 0.plt failed to parse and is left out.
  EXPECT_EQ(names, (std::vector<std::string>{"z.TRK", "a.gpx", "b.gpx"}));
}

TEST_F(LibraryScanTest, ScanNeverRenamesAMisnamedFile) {
  folder_.Write("gpx-inside.plt", RideGpx("G"));
  options_.types.Set(TrackFileType::kPlt, true);
  int analysed = 0;
  const std::vector<ExplorerEntry> entries = Scan(analysed);
  EXPECT_EQ(entries.front().path, folder_ / "gpx-inside.plt");
  EXPECT_TRUE(fs::exists(folder_ / "gpx-inside.plt"));
  EXPECT_FALSE(fs::exists(folder_ / "gpx-inside.gpx"));
}

TEST_F(LibraryScanTest, LinkCycleIsWalkedOnce) {
  // The link inside sub points back to the library root and makes a cycle, yet each of the three
  // tracks is listed exactly once.
  fs::create_directory_symlink(folder_.Path(), folder_ / "sub" / "back");
  int analysed = 0;
  EXPECT_EQ(Scan(analysed).size(), 3u);
}

TEST_F(LibraryScanTest, WithoutThreadsTheScanRunsOnTheCallersThread) {
  fs::copy_file(fs::path(TESSARO_TEST_DATA) / "sample.trk", folder_ / "t.trk");
  options_.types = *TrackTypeSet::Parse("trk");
  // While noThreads is alive, the scan must run on the calling thread and still load the sample
  // TRK file with its points.
  const testing::NoThreads noThreads;
  int analysed = 0;
  const std::vector<ExplorerEntry> entries = Scan(analysed);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_GT(entries[0].pointCount, 0);
}

}  // namespace
}  // namespace tessaro
