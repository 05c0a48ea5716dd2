/*
 * Checks AddExtremeMarkers. For each template line, it adds a waypoint at the track's steepest
 * climb, steepest descent and top speed, for each of those tokens the line holds. Each label shows
 * the value to two decimals, and the marker copies that point's position, height, distance and
 * time. A call replaces the extreme markers of the previous call. Statistics the track lacks give
 * no marker. Markers read from a file stay, whatever their names.
 */
#include "view/ExtremeMarkers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Statistics.h"

namespace tessaro {
namespace {

// A base time in days: the points' times are day fractions added to it.
constexpr double kBaseDay = 45000.0;

// Eight points about 170 m apart along a parallel, climbing then descending, one a minute,
// through the whole loading pipeline; the extremes are then given exact values for the labels.
std::unique_ptr<CTrack> MakeTrack() {
  auto track = std::make_unique<CTrack>(AnalysisSettings{});
  // The heights climb and then fall, so both a positive and a negative gradient exist.
  const double altitudes[] = {100, 120, 160, 170, 150, 110, 100, 105};
  track->BeginLoad("x.gpx", 0);
  for (int i = 0; i < 8; ++i) {
    // One minute is 60 / kSecondsPerDay of a day, and 0.002 degrees of longitude at latitude 40 is
    // about 170 m.
    track->AddPoint(40.0, 2.0 + 0.002 * i, altitudes[i], kBaseDay + i * 60.0 / kSecondsPerDay, 0,
                    0, 0);
  }
  EXPECT_TRUE(track->FinishLoad());
  track->Prepare();
  // Loading, preparation and statistics run in this order, so the extreme indices exist before the
  // values are overwritten.
  ComputeStatistics(*track);
  EXPECT_GT(track->stats.maxPosGrad, 0);
  EXPECT_GT(track->stats.maxNegGrad, 0);
  EXPECT_GT(track->stats.maxSpeed, 0);
  // Exact values fix the labels: for example, 12.5 prints as "+ 12.50%".
  track->stats.maxPosGrad = 12.5;
  track->stats.maxNegGrad = 8;
  track->stats.maxSpeed = 32.1;
  return track;
}

std::vector<std::string> Labels(const CTrack& track) {
  std::vector<std::string> labels;
  for (const auto& marker : track.markers) labels.push_back(marker->comment);
  return labels;
}

TEST(ExtremeMarkersTest, MarksEachLinesExtremesAtTheirPointsWithoutPilingUp) {
  auto track = MakeTrack();
  auto fountain = std::make_unique<CFotos>();
  fountain->name = "Fuente";
  fountain->comment = "Fuente";
  track->markers.push_back(std::move(fountain));
  const std::vector<std::string> lines = {"[P+]% en el km [PP]", "[VP] y [PN]", "otra vez [PP]",
                                          "sin marcas [P-]"};
  AddExtremeMarkers(*track, lines);
  AddExtremeMarkers(*track, lines);

  // Within a line, markers come in a fixed order (climb, descent, speed), whatever order the
  // tokens are written in. The third line adds a second climb marker. The last line holds none of
  // the tokens, so it adds nothing. The second call left no duplicates.
  const std::vector<std::string> expected = {"Fuente", "+ 12.50%", "- 8.00%", "32.10 km/h",
                                             "+ 12.50%"};
  ASSERT_EQ(Labels(*track), expected);
  // These are the expected point indices of the markers after "Fuente", in the same order.
  const int indices[] = {track->stats.maxPosGradIndex, track->stats.maxNegGradIndex,
                         track->stats.maxSpeedIndex, track->stats.maxPosGradIndex};
  const TrackPoints& p = track->points;
  // Starts at 1 to skip "Fuente".
  for (size_t m = 1; m < track->markers.size(); ++m) {
    const CFotos& marker = *track->markers[m];
    const auto i = static_cast<size_t>(indices[m - 1]);
    EXPECT_TRUE(marker.isWaypoint);
    EXPECT_EQ(marker.name, marker.comment);
    EXPECT_EQ(marker.number, indices[m - 1]);
    EXPECT_EQ(marker.latitude, p.latitude[i]);
    EXPECT_EQ(marker.longitude, p.longitude[i]);
    EXPECT_EQ(marker.easting, p.easting[i]);
    EXPECT_EQ(marker.northing, p.northing[i]);
    EXPECT_EQ(marker.zone, p.zone[i].View());
    EXPECT_EQ(marker.altitude, p.altitude[i]);
    EXPECT_EQ(marker.distance, p.distance[i]);
    EXPECT_EQ(marker.pointTime, p.time[i]);
  }

  // A template without the tokens takes them away again; other markers stay.
  AddExtremeMarkers(*track, std::vector<std::string>{"[DI] km"});
  // "Fuente" is not an extreme marker, so it is the only one that remains.
  EXPECT_EQ(Labels(*track), std::vector<std::string>{"Fuente"});
}

TEST(ExtremeMarkersTest, AddsNoMarkerForAStatisticTheTrackLacks) {
  const struct {
    const char* what;
    bool noAltitude, noTime;
    double maxPosGrad;
    std::vector<std::string> labels;
  } cases[] = {
      {"complete", false, false, 12.5, {"+ 12.50%", "- 8.00%", "32.10 km/h"}},
      {"no altitudes", true, false, 12.5, {"32.10 km/h"}},
      {"no times", false, true, 12.5, {"+ 12.50%", "- 8.00%"}},
      {"no climb", false, false, 0, {"- 8.00%", "32.10 km/h"}},
  };
  // With no altitudes, both gradient markers go. With no times, the speed marker goes. With a
  // climb of 0, only the climb marker goes.
  for (const auto& c : cases) {
    auto track = MakeTrack();
    track->noAltitude = c.noAltitude;
    track->noTime = c.noTime;
    track->stats.maxPosGrad = c.maxPosGrad;
    AddExtremeMarkers(*track, std::vector<std::string>{"[PP][PN][VP]"});
    EXPECT_EQ(Labels(*track), c.labels) << c.what;
  }
}

TEST(ExtremeMarkersTest, WaypointsFromAFileStayWhateverTheirNames) {
  const struct {
    const char* name;
    const char* comment;
    bool isWaypoint;
  } cases[] = {
      {"+ 12.50%", "+ 12.50%", true},
      {"- 0.75%", "- 0.75%", true},
      {"104.00 km/h", "104.00 km/h", true},
      {"Cima", "+ 12.50%", true},
      {"+ 12.50%", "+ 12.50%", false},
  };
  const std::vector<std::string> all = {"[PP][PN][VP]"};
  // The cases include a waypoint whose name and comment match an extreme label exactly, one whose
  // name differs but whose comment matches, and a non-waypoint. All must survive both calls and
  // the removal.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + c.comment);
    auto track = MakeTrack();
    auto read = std::make_unique<CFotos>();
    read->name = c.name;
    read->comment = c.comment;
    read->isWaypoint = c.isWaypoint;
    track->markers.push_back(std::move(read));
    AddExtremeMarkers(*track, all);
    AddExtremeMarkers(*track, all);
    EXPECT_EQ(Labels(*track),
              (std::vector<std::string>{c.comment, "+ 12.50%", "- 8.00%", "32.10 km/h"}));
    // A copy (a placement, a join) is still one of ours.
    EXPECT_TRUE(CFotos(*track->markers.back()).isExtreme);
    AddExtremeMarkers(*track, std::vector<std::string>{"[DI] km"});
    EXPECT_EQ(Labels(*track), std::vector<std::string>{c.comment});
  }
}

}  // namespace
}  // namespace tessaro
