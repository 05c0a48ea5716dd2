/*
 * Tests AddStepMarkers, which places waypoints along a track every given number of kilometres or
 * minutes. The tests check each marker's comment and name, its distance, fraction and latitude,
 * and that a step which cannot advance is refused and leaves the track with no markers. Labels
 * reduces each marker to its comment and name so that a whole list compares in one expectation.
 */
#include "document/StepMarkers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/MarkerTrackFixture.h"
#include "model/CFotos.h"

namespace tessaro {
namespace {

using namespace testing;

struct Label {
  std::string comment, name;
  friend bool operator==(const Label&, const Label&) = default;
};

std::vector<Label> Labels(const CTrack& track) {
  std::vector<Label> labels;
  for (const auto& marker : track.markers) labels.push_back({marker->comment, marker->name});
  return labels;
}

TEST(StepMarkers, EveryKilometreOfA3Point5KmTrack) {
  auto track = StraightTrack(36, TrackStart(), 60);  // 35 steps of about 100 m
  ASSERT_TRUE(AddStepMarkers(*track, 1, MarkerStepUnit::kKilometres));
  // 35 steps of about 100 m make about 3.5 km, so the last marker is at 3 km. The first comment
  // has one decimal and the others two, and every name after "P. 0" ends in "f".
  EXPECT_EQ(Labels(*track), (std::vector<Label>{{"Km 0.0", "P. 0"}, {"Km 1.00", "P. 1f"},
                                                {"Km 2.00", "P. 2f"}, {"Km 3.00", "P. 3f"}}));
  for (int k = 0; k <= 3; ++k) {
    const CFotos& marker = *track->markers[k];
    EXPECT_NEAR(marker.distance, k * 1000.0, 1e-6) << k;
    EXPECT_TRUE(marker.isWaypoint);
    EXPECT_GE(marker.fraction, 0);
    EXPECT_LE(marker.fraction, 1);
    // Each step counts as 100.07 m of distance and kLatitudeStep of latitude, so the 2000 m marker
    // lies about 2000 / 100.07 ≈ 19.99 steps north of the start.
    EXPECT_NEAR(marker.latitude, kTrackLatitude + marker.distance / 100.07 * kLatitudeStep, 1e-4);
  }
}

TEST(StepMarkers, MinuteMarkersAreLabelledWithTheTimeElapsed) {
  struct Case {
    double step;
    int points;  // one a minute
    std::vector<std::string> comments;
  };
  // With points a minute apart, a 1.5 min step over 7 min gives 0, 1.5, 3, 4.5 and 6; shown in
  // whole minutes, 1.5 becomes 01m. In the 0.5 min case no marker falls on the 2 min end.
  const Case cases[] = {
      {45, 241, {"00h:00m", "00h:45m", "01h:30m", "02h:15m", "03h:00m", "03h:45m"}},
      {1.5, 8, {"00h:00m", "00h:01m", "00h:03m", "00h:04m", "00h:06m"}},
      {0.5, 3, {"00h:00m", "00h:00m", "00h:01m", "00h:01m"}},
  };
  for (const Case& c : cases) {
    auto track = StraightTrack(c.points, TrackStart(), 60);
    ASSERT_TRUE(AddStepMarkers(*track, c.step, MarkerStepUnit::kMinutes));
    std::vector<std::string> comments;
    for (const auto& marker : track->markers) comments.push_back(marker->comment);
    EXPECT_EQ(comments, c.comments) << c.step;
    // Markers are numbered from 0, so the last name carries the index count minus one.
    EXPECT_EQ(track->markers.back()->name, "P. " + std::to_string(c.comments.size() - 1) + "f");
  }
}

TEST(StepMarkers, StepsThatCannotAdvanceAreRefused) {
  auto timed = StraightTrack(5, TrackStart(), 60);
  auto untimed = StraightTrack(5, TrackStart(), 0);
  // Besides zero, negative and NaN steps, the 1e-9 step is refused in both units.
  for (const double step : {0.0, -1.0, std::nan(""), 1e-9}) {
    EXPECT_FALSE(AddStepMarkers(*timed, step, MarkerStepUnit::kKilometres)) << step;
    EXPECT_FALSE(AddStepMarkers(*timed, step, MarkerStepUnit::kMinutes)) << step;
  }
  // A track without times cannot take minute steps.
  EXPECT_FALSE(AddStepMarkers(*untimed, 1, MarkerStepUnit::kMinutes));
  // Refused calls leave no markers behind.
  EXPECT_TRUE(timed->markers.empty());
  EXPECT_TRUE(untimed->markers.empty());
}

}  // namespace
}  // namespace tessaro
