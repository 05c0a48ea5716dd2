/*
 * Tests AddTrackTimes, which gives an untimed track a time at every point from a start and an
 * average speed. Also tests AddTimeForm, which keeps start, end and speed in step with each other
 * and reports in Spanish why its values cannot be applied.
 */
#include "document/TrackTiming.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/DateTimeText.h"
#include "document/AddTimeForm.h"
#include "document/MarkerTrackFixture.h"
#include "model/CFotos.h"

namespace tessaro {
namespace {

using namespace testing;

// Turns a point time kept as a day value back into Unix seconds, for exact comparison.
std::int64_t Seconds(double day) { return *UnixSecondsFromDay(day); }

TEST(TrackTiming, EveryPointIsReachedAtTheAverageSpeed) {
  auto track = StraightTrack(11, TrackStart(), 0);
  ASSERT_FALSE(track->HasTime());
  auto marker = std::make_unique<CFotos>();
  // A marker at point 4's distance should take point 4's time.
  marker->distance = track->points.distance[4];
  track->markers.push_back(std::move(marker));
  const std::int64_t start = TrackStart();
  ASSERT_TRUE(AddTrackTimes(*track, start, 10));
  EXPECT_TRUE(track->HasTime());
  for (int i = 0; i < track->Count(); ++i) {
    // At 10 km/h, 10 / 3.6 ≈ 2.78 m/s, a point 100 m along is reached 36 s after the start,
    // truncated to whole seconds.
    const auto expected = start + static_cast<std::int64_t>(track->points.distance[i] / (10 / 3.6));
    EXPECT_EQ(Seconds(track->points.time[i]), expected) << i;
  }
  EXPECT_EQ(Seconds(track->markers[0]->pointTime), Seconds(track->points.time[4]));
  // Within 1 s, because point times are truncated to whole seconds.
  EXPECT_NEAR(track->stats.totalTime, Seconds(track->points.time.back()) - start, 1.0);
}

TEST(TrackTiming, ImpossibleSpeedsAndStartsAreRefused) {
  auto track = StraightTrack(5, TrackStart(), 0);
  // A speed of 1e-12 is refused along with the non-positive and NaN ones.
  for (const double speed : {0.0, -10.0, std::nan(""), 1e-12}) {
    EXPECT_FALSE(AddTrackTimes(*track, TrackStart(), speed)) << speed;
  }
  // A start before 1970 is refused, and the track stays untimed.
  EXPECT_FALSE(AddTrackTimes(*track, -1, 10));
  EXPECT_FALSE(track->HasTime());
}

TEST(AddTimeForm, TheEndFollowsTheSpeedAndTheSpeedTheEnd) {
  const std::int64_t now = TrackStart();
  AddTimeForm form(25000, now);
  EXPECT_EQ(form.StartSeconds(), now);
  // 25 km in 2.5 h means the form starts at 10 km/h.
  EXPECT_EQ(form.End(), now + 2 * 3600 + 30 * 60);
  form.SetSpeed(25);
  // With the speed set, the end moves: 25 km at 25 km/h is 1 h.
  EXPECT_EQ(form.End(), now + 3600);
  form.SetEnd(now + 5 * 3600);
  // With the end set, the speed moves instead: 25 km in 5 h is 5 km/h.
  EXPECT_DOUBLE_EQ(form.Speed(), 5);
  form.SetStartTime(11, 0, 0);
  // Setting 11:00 moves the start one hour later, which shows TrackStart() lies at 10:00. The end
  // keeps the 5 h duration.
  EXPECT_EQ(form.End(), now + 3600 + 5 * 3600);
  form.SetStartDate(2024, 5, 5);  // moves nothing else
  EXPECT_EQ(form.End(), now + 6 * 3600);
  EXPECT_EQ(form.Problem(), "");
}

TEST(AddTimeForm, WhatCannotBeAppliedIsSaid) {
  const std::int64_t now = TrackStart();
  struct Case {
    CivilTime date;
    double speed;
    std::int64_t endShift;
    std::string problem;
  };
  // Shared by the pre-1970 date and by 29 February 2023, a day that does not exist.
  const std::string badStart = "La fecha y la hora iniciales no son válidas: han de ser posteriores a 1970";
  const Case cases[] = {
      {{1969, 12, 31}, 10, 3600, badStart},
      {{2023, 2, 29}, 10, 3600, badStart},
      {{2024, 5, 6}, 0, 3600, "La velocidad media ha de ser mayor que 0"},
      {{2024, 5, 6}, -3, 3600, "La velocidad media ha de ser mayor que 0"},
      {{2024, 5, 6}, 10, 0, "La hora final ha de ser posterior a la inicial"},
      {{2024, 5, 6}, 10, -60, "La hora final ha de ser posterior a la inicial"},
  };
  for (const Case& c : cases) {
    AddTimeForm form(1000, now);
    form.SetStartDate(c.date.year, c.date.month, c.date.day);
    form.SetEnd(now + c.endShift);
    form.SetSpeed(c.speed);
    // SetSpeed moves the end, so the end is set again to bring back the zero or negative duration.
    // This is skipped for the bad speed cases so that their speed problem is the one reported.
    if (c.speed > 0) form.SetEnd(now + c.endShift);
    EXPECT_EQ(form.Problem(), c.problem) << c.date.year << " " << c.speed << " " << c.endShift;
  }
}

}  // namespace
}  // namespace tessaro
