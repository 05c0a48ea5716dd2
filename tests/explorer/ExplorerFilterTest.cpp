/*
 * Tests the explorer's filters on a fixture with two listed entries, a loaded ride track and a
 * waypoint track built by placing markers east of the ride's first point. ApplyFilter checks or
 * unchecks entries by name or by nearby waypoints, and PassesWaypoints asks whether a file has at
 * least a given number of waypoints closer than the settings' marker distance.
 */
#include "explorer/ExplorerFilter.h"

#include <gtest/gtest.h>

#include "explorer/ExplorerTestSupport.h"
#include "formats/TrackLoader.h"

namespace tessaro {
namespace {

using testing::RideGpx;
using testing::TempFolder;

class ExplorerFilterTest : public ::testing::Test {
 protected:
  ExplorerFilterTest() {
    file_ = folder_.Write("ride.gpx", RideGpx("Ruta"));
    ExplorerEntry other = ListedEntry(folder_ / "other.gpx", 0);
    other.checked = true;
    entries_ = {ListedEntry(file_, 0), std::move(other)};
    entries_[0].name = "Vuelta al lago";
    // Loading fills track_ from the file so waypoints can be placed relative to its first point.
    EXPECT_TRUE(LoadTrack(track_, file_));
  }

  // A waypoint `metres` east of the track's first point.
  void AddWaypointEastOfStart(double metres) {
    auto waypoint = std::make_unique<CFotos>();
    waypoint->easting = track_.points.easting[0] + metres;
    waypoint->northing = track_.points.northing[0];
    waypoints_.markers.push_back(std::move(waypoint));
  }

  TempFolder folder_;
  std::filesystem::path file_;
  std::vector<ExplorerEntry> entries_;
  AnalysisSettings settings_{};
  // settings_ is declared before both tracks, so it is already built when they are constructed
  // from it.
  CTrack track_{settings_};
  CTrack waypoints_{settings_};
};

TEST_F(ExplorerFilterTest, WithoutWaypointsTheWaypointFilterUnchecksAll) {
  ExplorerFilter filter;
  filter.byWaypoints = true;
  ApplyFilter(entries_, filter, waypoints_, settings_);
  EXPECT_FALSE(entries_[0].checked || entries_[1].checked);
}

TEST_F(ExplorerFilterTest, AWaypointCountsOnlyStrictlyCloserThanTheDistance) {
  AddWaypointEastOfStart(settings_.markerMaxDistance);
  EXPECT_FALSE(PassesWaypoints(file_, waypoints_, 1, settings_));
  // A waypoint exactly at the distance did not count; one a centimetre closer does, giving one
  // waypoint but not two.
  AddWaypointEastOfStart(settings_.markerMaxDistance - 0.01);
  EXPECT_TRUE(PassesWaypoints(file_, waypoints_, 1, settings_));
  EXPECT_FALSE(PassesWaypoints(file_, waypoints_, 2, settings_));
}

TEST_F(ExplorerFilterTest, NameFilterChecksMatchesAndKeepsChecks) {
  entries_[1].checked = false;
  ExplorerFilter filter;
  filter.byName = true;
  filter.text = "lago";
  ApplyFilter(entries_, filter, waypoints_, settings_);
  EXPECT_TRUE(entries_[0].checked);
  EXPECT_FALSE(entries_[1].checked);
  // The second run checks other.gpx by its file name and leaves the first entry checked, since
  // matches only add checks.
  filter.text = "other";
  ApplyFilter(entries_, filter, waypoints_, settings_);
  EXPECT_TRUE(entries_[0].checked && entries_[1].checked);
}

}  // namespace
}  // namespace tessaro
