/*
 * Tests the waypoint proposed from a profile point. WaypointName labels a distance and an
 * altitude. ProposeWaypoint copies a track point's distance, altitude and grid position into a
 * marker named by that label. A two-point track feeds the tests, with UTM coordinates projected on
 * the track's own datum.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/Geodesy.h"
#include "view/ProposedWaypoint.h"

namespace tessaro {
namespace {

TEST(ProposedWaypointTest, NamesInTheUserUnits) {
  // 12340 m prints as 12.3 km and 856.7 m rounds to 857. With the flag set only the unit names
  // change, and the numbers are printed as given.
  EXPECT_EQ(WaypointName(12340, 856.7, false), "12.3 km - 857 m");
  EXPECT_EQ(WaypointName(12340, 856.7, true), "12.3 mi - 857 ft");
}

// Two points near Montserrat, the second 12.34 km along at 856.7 m, on the European datum.
std::unique_ptr<CTrack> TwoPointTrack() {
  auto owner = std::make_unique<CTrack>(AnalysisSettings{});
  CTrack& track = *owner;
  track.datum = "European 1950";
  const int ellipsoid = DatumEllipsoid(track.datum);
  TrackPoints& p = track.points;
  for (const LatLon at : {LatLon{41.55, 1.80}, LatLon{41.60, 1.83}}) {
    // Each position is projected with the ellipsoid of the track's datum, so the stored easting,
    // northing and zone are what the waypoint must carry.
    const UtmPosition utm = LatLonToUtm(ellipsoid, at.lat, at.lon);
    p.latitude.push_back(at.lat);
    p.longitude.push_back(at.lon);
    p.easting.push_back(utm.easting);
    p.northing.push_back(utm.northing);
    p.zone.push_back(utm.zone);
    p.time.push_back(0);
  }
  p.altitude = {400.0, 856.7};
  p.distance = {0.0, 12340.0};
  return owner;
}

TEST(ProposedWaypointTest, TakesThePointAndItsPositionOnTheTracksDatum) {
  const auto owner = TwoPointTrack();
  const CTrack& track = *owner;
  const auto waypoint = ProposeWaypoint(track, 1, false);
  ASSERT_TRUE(waypoint);
  EXPECT_EQ(waypoint->name, "12.3 km - 857 m");
  EXPECT_EQ(waypoint->comment, "Wpt: 12.3 km - 857 m");
  EXPECT_TRUE(waypoint->isWaypoint);
  EXPECT_EQ(waypoint->distance, 12340.0);
  EXPECT_EQ(waypoint->altitude, 856.7);
  EXPECT_EQ(waypoint->easting, track.points.easting[1]);
  EXPECT_EQ(waypoint->northing, track.points.northing[1]);
  EXPECT_EQ(waypoint->zone, "31T");
  EXPECT_NEAR(waypoint->latitude, 41.60, 1e-7);
  EXPECT_NEAR(waypoint->longitude, 1.83, 1e-7);
}

TEST(ProposedWaypointTest, NothingOffTheTrackOrAtItsFirstPoint) {
  const auto track = TwoPointTrack();
  // Index 0 is the first point and 2 is one past the last, so only index 1 yields a waypoint.
  for (const int index : {-1, 0, 2}) EXPECT_FALSE(ProposeWaypoint(*track, index, false)) << index;
}

}  // namespace
}  // namespace tessaro
