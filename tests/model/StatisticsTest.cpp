/*
 * Exercises ComputeStatistics on tracks that MakeTrack fills directly in one UTM zone, so
 * distances are exact, and on tracks run through CTrack's load and Prepare, where times get
 * repaired. The cases cover the altitude hysteresis filter, extremes and 2D and 3D distances,
 * stops and speeds, quotients over zero, a step across zones, the gradient and speed window
 * searches, US units, missing altitudes and recomputation. WindowSearchesMatchAPlainWalk compares
 * both window searches with PlainWalk, a plain scan from every start point, on seeded random
 * tracks. The last test checks that preparation and measurement return false once their
 * CancelToken is cancelled.
 */
#include "model/Statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "model/Geodesy.h"

namespace tessaro {
namespace {

constexpr double kBaseDay = 45000.0;  // any valid day number
// 1/64 day: times that are whole multiples of it are exact day numbers, so durations are
// exact too. Other times come out about a microsecond off.
constexpr double kTick = 1350.0;
constexpr double kDayRoundingRelative = 1e-6;

// Easting and northing in metres within zone 31T; seconds count from kBaseDay.
struct Point {
  double east;
  double north;
  double alt;
  double seconds;  // after kBaseDay
};

// A track of one zone filled directly, so that every distance is exact. Without `timed`
// all times are 0, as the preparation leaves a track without times.
std::unique_ptr<CTrack> MakeTrack(const std::vector<Point>& pts, AnalysisSettings settings = {},
                                  bool timed = true) {
  auto track = std::make_unique<CTrack>(settings);
  TrackPoints& p = track->points;
  const size_t n = pts.size();
  // Every point shares the same latitude and longitude, so the expected distances follow from
  // easting and northing alone.
  p.latitude.assign(n, 40.0);
  p.longitude.assign(n, 3.0);
  p.zone.assign(n, UtmZone::FromText("31T"));
  track->noAltitude = true;
  for (const Point& pt : pts) {
    p.easting.push_back(pt.east);
    p.northing.push_back(pt.north);
    p.altitude.push_back(pt.alt);
    p.time.push_back(timed ? kBaseDay + pt.seconds / kSecondsPerDay : 0.0);
    // noAltitude stays true only when every altitude is 0, as in Profile({0, 0, 0, 0}).
    if (pt.alt != 0) track->noAltitude = false;
  }
  track->noTime = !timed;
  return track;
}

// Points 10 m apart along the easting with the given altitudes.
std::vector<Point> Profile(const std::vector<double>& altitudes) {
  std::vector<Point> pts;
  for (size_t i = 0; i < altitudes.size(); ++i) {
    // Point i is at 10·i m east and i seconds.
    pts.push_back({10.0 * static_cast<double>(i), 0, altitudes[i], static_cast<double>(i)});
  }
  return pts;
}

AnalysisSettings WithFilter(int metres) {
  AnalysisSettings s;
  s.altitudeFilter = metres;
  return s;
}

TEST(StatisticsTest, AltitudeHysteresis) {
  struct Case {
    std::vector<double> altitudes;
    int filter;
    double ascent, descent, ascentDist, descentDist;
  };
  // Steps are 10 m, so each distance counts the steps credited to ascent or descent. With filter
  // 4, {100, 105, 104} commits +5 at the turn and adds the last run's -1 unfiltered.
  const Case cases[] = {
      // The +3 turn is carried; the fall to 100 commits +10; the last run counts unfiltered.
      {{100, 103, 101, 110, 100}, 5, 10, 10, 30, 10},
      // +5 with a filter of 5 is not committed at the turn (strict test) but carried on.
      {{100, 105, 104}, 5, 4, 0, 20, 0},
      {{100, 105, 104}, 4, 5, 1, 10, 10},
      {{100, 95, 96}, 5, 0, 4, 0, 20},
      // Equal altitudes neither turn the run nor commit it.
      {{100, 110, 110, 100}, 5, 10, 10, 20, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.altitudes) + " F=" + std::to_string(c.filter));
    auto track = MakeTrack(Profile(c.altitudes), WithFilter(c.filter), false);
    ComputeStatistics(*track);
    EXPECT_DOUBLE_EQ(track->stats.ascent, c.ascent);
    EXPECT_DOUBLE_EQ(track->stats.descent, c.descent);
    EXPECT_DOUBLE_EQ(track->stats.ascentDist, c.ascentDist);
    EXPECT_DOUBLE_EQ(track->stats.descentDist, c.descentDist);
  }
}

TEST(StatisticsTest, AltitudeExtremesAndDistances) {
  // Steps of (40, 0, +30) and (0, 30, -40) are each 50 m in 3D; in 2D they add up to 40 + 30 = 70.
  auto track = MakeTrack({{0, 0, 100, 0}, {40, 0, 130, kTick}, {40, 30, 90, 2 * kTick}});
  ComputeStatistics(*track);
  const TrackStatistics& s = track->stats;
  EXPECT_DOUBLE_EQ(s.maxAlt, 130);
  EXPECT_DOUBLE_EQ(s.minAlt, 90);
  EXPECT_DOUBLE_EQ(s.dist2d, 70);
  EXPECT_DOUBLE_EQ(s.dist3d, 50 + 50);
  // The distance array is cumulative and three-dimensional.
  EXPECT_EQ(track->points.distance, (std::vector<double>{0, 50, 100}));
  EXPECT_DOUBLE_EQ(s.totalTime, 2 * kTick);
}

// Stops are steps slower than the stop speed; a step without duration is moving. One
// step per tick.
const std::vector<Point> kStopAndGo = {
    {0, 0, 0, 0},              //
    {13500, 0, 0, 1 * kTick},  // 10 m/s
    {13500, 0, 0, 2 * kTick},  // stop 1
    {13510, 0, 0, 2 * kTick},  // no duration: moving
    {13510, 0, 0, 3 * kTick},  // stop 2
    {13510, 0, 0, 3 * kTick},  // no duration, no movement: moving
    {13645, 0, 0, 4 * kTick},  // 0.1 m/s: stop 3
    {27145, 0, 0, 5 * kTick},  // 10 m/s
    {27820, 0, 0, 6 * kTick},  // 0.5 m/s exactly: moving
};

TEST(StatisticsTest, StopsAndSpeeds) {
  auto track = MakeTrack(kStopAndGo);
  ComputeStatistics(*track);
  const TrackStatistics& s = track->stats;
  // Three one-tick stops. Average speed is the total distance over 6 ticks, moving speed the same
  // distance over the 3 moving ticks, both in km/h.
  EXPECT_EQ(s.stops, 3);
  EXPECT_DOUBLE_EQ(s.stoppedTime, 3 * kTick);
  EXPECT_DOUBLE_EQ(s.totalTime, 6 * kTick);
  EXPECT_DOUBLE_EQ(s.avgSpeed, 27820 / (6 * kTick) * 3.6);
  EXPECT_DOUBLE_EQ(s.movingSpeed, 27820 / (3 * kTick) * 3.6);
}

TEST(StatisticsTest, TrackWithoutTimesHasNoStopsOrSpeeds) {
  auto track = MakeTrack(kStopAndGo, {}, false);
  ComputeStatistics(*track);
  const TrackStatistics& s = track->stats;
  EXPECT_EQ(s.stops, 0);
  for (double v : {s.stoppedTime, s.totalTime, s.ascentTime, s.descentTime, s.maxSpeed, s.avgSpeed,
                   s.movingSpeed, s.meanAscentSpeed, s.meanDescentSpeed}) {
    EXPECT_EQ(v, 0);
  }
  EXPECT_EQ(s.maxSpeedIndex, 0);
  // The distance is still measured when the track has no times.
  EXPECT_DOUBLE_EQ(s.dist2d, 27820);
}

TEST(StatisticsTest, QuotientsOverNothingAreZero) {
  struct Case {
    const char* name;
    std::vector<Point> points;
    double meanPosGrad, meanNegGrad;
  };
  const Case cases[] = {
      // Every step a stop: no ascent or descent distance or time, no moving time.
      {"standing", {{0, 0, 100, 0}, {0, 0, 100, 10}, {0, 0, 100, 20}}, 0, 0},
      // All points at one instant: no total, ascent or descent time.
      {"instant", {{0, 0, 100, 0}, {10, 0, 110, 0}, {20, 0, 100, 0}}, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto track = MakeTrack(c.points);
    ComputeStatistics(*track);
    const TrackStatistics& s = track->stats;
    EXPECT_DOUBLE_EQ(s.meanPosGrad, c.meanPosGrad);
    EXPECT_DOUBLE_EQ(s.meanNegGrad, c.meanNegGrad);
    for (double v : {s.meanAscentSpeed, s.meanDescentSpeed, s.avgSpeed, s.movingSpeed}) {
      EXPECT_EQ(v, 0);
    }
  }
}

// The two points straddle the prime meridian, so Prepare puts them in different zones, and the
// step must be measured with point 0 projected into point 1's zone.
TEST(StatisticsTest, StepAcrossZonesIsMeasuredInTheLaterZone) {
  CTrack track{AnalysisSettings{}};
  track.BeginLoad("x", 0);
  track.AddPoint(40.0, -0.0005, 100, kMissingValue, 0, 0, 0);
  track.AddPoint(40.0, 0.0005, 100, kMissingValue, 0, 0, 0);
  ASSERT_TRUE(track.FinishLoad());
  track.Prepare();
  const TrackPoints& p = track.points;
  ASSERT_FALSE(p.zone[0] == p.zone[1]);

  ComputeStatistics(track);
  const auto moved = LatLonToUtmInZone(kWgs84Ellipsoid, p.latitude[0], p.longitude[0], p.zone[1]);
  ASSERT_TRUE(moved);
  const double expected =
      std::hypot(p.easting[1] - moved->easting, p.northing[1] - moved->northing);
  EXPECT_DOUBLE_EQ(track.stats.dist2d, expected);
  // 111320 m × 0.001 × cos 40° ≈ 85.3 m.
  EXPECT_NEAR(track.stats.dist2d, 85.4, 0.5);  // 0.001 degrees of longitude at 40 degrees
}

// 3-4-5 steps (40 m on the plane, 30 m of altitude) make every 3D step exactly 50 m.
std::vector<Point> Slopes(const std::vector<double>& altitudes) {
  // Times are all 0, since these tracks are built untimed.
  std::vector<Point> pts;
  for (size_t i = 0; i < altitudes.size(); ++i) {
    pts.push_back({40.0 * static_cast<double>(i), 0, altitudes[i], 0});
  }
  return pts;
}

TEST(StatisticsTest, GradientSearch) {
  struct Case {
    const char* name;
    std::vector<double> altitudes;
    double minSpan;
    double pos;
    int posIndex;
    double neg;
    int negIndex;
  };
  // Span 100: two 50 m steps from point 0 climb 60 m, so 60 percent. Span 100.001 needs three
  // steps, 150 m: point 0 to 3 is +30 and point 1 to 4 is -30, both 20 percent, while point 2 to 4
  // covers only 100 m.
  const Case cases[] = {
      {"span reached exactly", {100, 130, 160, 130, 100}, 100, 60, 0, 60, 2},
      {"span just missed", {100, 130, 160, 130, 100}, 100.001, 20, 0, 20, 1},
      {"track shorter than the span", {100, 130, 160, 130, 100}, 250, 0, 0, 0, 0},
      {"equal gradients keep the first", {100, 130, 160, 190, 220}, 100, 60, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnalysisSettings settings;
    settings.gradientMinSpan = c.minSpan;
    auto track = MakeTrack(Slopes(c.altitudes), settings, false);
    ComputeStatistics(*track);
    const TrackStatistics& s = track->stats;
    EXPECT_DOUBLE_EQ(s.maxPosGrad, c.pos);
    EXPECT_EQ(s.maxPosGradIndex, c.posIndex);
    EXPECT_DOUBLE_EQ(s.maxNegGrad, c.neg);
    EXPECT_EQ(s.maxNegGradIndex, c.negIndex);
  }
}

TEST(StatisticsTest, SpeedSearch) {
  struct Case {
    const char* name;
    std::vector<double> east;
    std::vector<double> seconds;
    double minSeconds;
    double kmh;
    int index;
  };
  // Steps of 10, 20, 30 and 40 m.
  const std::vector<double> faster = {0, 10, 30, 60, 100};
  // Exact times make every window's speed exactly the same.
  const std::vector<double> steady = {0, kTick, 2 * kTick, 3 * kTick, 4 * kTick};
  // With windows of at least 1.5 s the best is point 2 to 4, 70 m in 2 s, 35 m/s. Over the whole
  // track it is 100 m in 4 s. "steady" covers 1350 m every 1350 s, 1 m/s in every window.
  const Case cases[] = {
      {"two-second windows", faster, {0, 1, 2, 3, 4}, 1.5, 35 * 3.6, 2},
      {"whole track", faster, {0, 1, 2, 3, 4}, 3.5, 25 * 3.6, 0},
      {"duration shorter than the span", faster, {0, 1, 2, 3, 4}, 4.5, 0, 0},
      // Start 1 passes point 2 (one second earlier) and ends at point 4.
      {"clock stepping back", faster, {0, 2, 1, 3, 4}, 1.5, 45 * 3.6, 1},
      {"equal speeds keep the first", steady, steady, 1000, 3.6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Point> pts;
    for (size_t i = 0; i < c.east.size(); ++i) pts.push_back({c.east[i], 0, 0, c.seconds[i]});
    AnalysisSettings settings;
    settings.maxSpeedMinSeconds = c.minSeconds;
    auto track = MakeTrack(pts, settings);
    ComputeStatistics(*track);
    // A relative tolerance, because times that are not whole ticks are rounded as day numbers.
    EXPECT_NEAR(track->stats.maxSpeed, c.kmh, c.kmh * kDayRoundingRelative);
    EXPECT_EQ(track->stats.maxSpeedIndex, c.index);
  }
}

// Only values built on the 3D distance are scaled by kMilesPerKilometre; average and moving speeds
// are scaled only when use3dDistance is set.
TEST(StatisticsTest, UsUnitsScaleThe3dDistanceOnly) {
  const std::vector<Point> pts = {{0, 0, 100, 0}, {40, 0, 130, 10}, {40, 300, 90, 20}};
  for (const bool use3d : {true, false}) {
    SCOPED_TRACE(use3d ? "3D speeds" : "2D speeds");
    AnalysisSettings metricSettings;
    metricSettings.use3dDistance = use3d;
    AnalysisSettings usSettings = metricSettings;
    usSettings.usUnits = true;
    auto metric = MakeTrack(pts, metricSettings);
    auto us = MakeTrack(pts, usSettings);
    ComputeStatistics(*metric);
    ComputeStatistics(*us);
    const TrackStatistics& m = metric->stats;
    const TrackStatistics& u = us->stats;
    EXPECT_DOUBLE_EQ(u.dist3d, m.dist3d * kMilesPerKilometre);
    for (size_t i = 0; i < pts.size(); ++i) {
      EXPECT_DOUBLE_EQ(us->points.distance[i], metric->points.distance[i] * kMilesPerKilometre);
    }
    EXPECT_DOUBLE_EQ(u.maxSpeed, m.maxSpeed * kMilesPerKilometre);
    EXPECT_DOUBLE_EQ(u.dist2d, m.dist2d);
    EXPECT_DOUBLE_EQ(u.ascentDist, m.ascentDist);
    EXPECT_DOUBLE_EQ(u.meanAscentSpeed, m.meanAscentSpeed);
    const double speedScale = use3d ? kMilesPerKilometre : 1.0;
    EXPECT_DOUBLE_EQ(u.avgSpeed, m.avgSpeed * speedScale);
    EXPECT_DOUBLE_EQ(u.movingSpeed, m.movingSpeed * speedScale);
  }
}

// A track whose altitudes are all 0 reports a fixed range of 0 to 100, with no climbing and no
// gradients.
TEST(StatisticsTest, TrackWithoutAltitudes) {
  AnalysisSettings settings;
  settings.gradientMinSpan = 10;
  auto track = MakeTrack(Profile({0, 0, 0, 0}), settings);
  ComputeStatistics(*track);
  const TrackStatistics& s = track->stats;
  EXPECT_DOUBLE_EQ(s.maxAlt, 100);
  EXPECT_DOUBLE_EQ(s.minAlt, 0);
  for (double v : {s.ascent, s.descent, s.meanPosGrad, s.meanNegGrad, s.maxPosGrad, s.maxNegGrad}) {
    EXPECT_EQ(v, 0);
  }
}

TEST(StatisticsTest, RecomputingReplacesEarlierValues) {
  auto track = MakeTrack(kStopAndGo);
  ComputeStatistics(*track);
  const TrackStatistics first = track->stats;
  ComputeStatistics(*track);
  EXPECT_EQ(track->stats.stops, first.stops);
  EXPECT_EQ(track->stats.dist3d, first.dist3d);
  // The distance array is rebuilt, not appended to: it keeps one entry per point.
  EXPECT_EQ(track->points.distance.size(), kStopAndGo.size());
}

// Points 100 m apart eastwards (unless `east` says otherwise) at the given seconds, the
// altitude sawing between 100 and 120 m, prepared (times repaired) and measured.
std::unique_ptr<CTrack> PreparedTrack(const std::vector<double>& seconds,
                                      std::vector<double> east = {}) {
  std::vector<Point> pts;
  for (size_t i = 0; i < seconds.size(); ++i) {
    const double metres = east.empty() ? 100.0 * static_cast<double>(i) : east[i];
    pts.push_back({500000 + metres, 4400000, i % 2 ? 120.0 : 100.0, seconds[i]});
  }
  auto track = MakeTrack(pts);
  // Prepare repairs out-of-order times before the statistics are computed.
  track->Prepare();
  ComputeStatistics(*track);
  return track;
}

TEST(StatisticsTest, TimesOutOfOrderCountAsStepsOfNoDuration) {
  const struct {
    const char* name;
    std::vector<double> seconds, east;
    double totalTime, stoppedTime;
    int stops;
  } cases[] = {
      {"jitter the repair leaves", {0, 60, 30, 120, 180}, {}, 180, 0, 0},
      {"first step backwards", {30, 0, 60, 120, 180}, {}, 180, 0, 0},
      {"clock set back 30 minutes", {0, 60, 120, 180, -1560, -1500, -1440}, {}, 180, 0, 0},
      {"jitter while stopped", {0, 60, 120, 110, 180, 240, 300}, {0, 100, 100, 100, 100, 100, 200},
       300, 180, 1},
      {"jitter at the end", {0, 60, 120, 180, 170}, {}, 180, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto track = PreparedTrack(c.seconds, c.east);
    const TrackStatistics& s = track->stats;
    ASSERT_TRUE(track->HasTime());
    EXPECT_NEAR(s.totalTime, c.totalTime, 1e-3);
    EXPECT_NEAR(s.stoppedTime, c.stoppedTime, 1e-3);
    EXPECT_EQ(s.stops, c.stops);
    EXPECT_GE(s.ascentTime, 0);
    EXPECT_GE(s.descentTime, 0);
    // Every step is stopped, climbing or descending: the durations add up.
    EXPECT_NEAR(s.stoppedTime + s.ascentTime + s.descentTime, s.totalTime, 1e-3);
    EXPECT_GT(s.maxSpeed, 0);
    // No window is faster than two 100 m steps (20 m of climb aside) in one minute.
    EXPECT_LE(s.maxSpeed, 2 * 102 * 60 / 1000.0);
    // Moving speed is the 3D distance over the time not stopped, converted from m/s to km/h.
    EXPECT_NEAR(s.movingSpeed,
                s.dist3d / (s.totalTime - s.stoppedTime) * 3600 / 1000, 1e-6);
  }
}

// --- Both window searches against a plain walk per start point ---

struct WindowRecords {
  // The best climbing and falling gradients in percent, the best speed in km/h, and the start
  // index of each.
  double pos = 0, neg = 0, speed = 0;
  int posIndex = 0, negIndex = 0, speedIndex = 0;
};

// For each start i, extends the end until the window reaches the span or the last point, and
// counts the window only if it reaches the span. Records are replaced only by strictly larger
// values, so ties keep the earliest start.
WindowRecords PlainWalk(const CTrack& track) {
  const std::vector<double>& d = track.points.distance;
  const std::vector<double>& alt = track.points.altitude;
  // A time behind one already reached counts as that one.
  std::vector<double> t = track.points.time;
  // A running maximum makes the times non-decreasing: {0, 2, 1} becomes {0, 2, 2}.
  for (size_t i = 1; i < t.size(); ++i) t[i] = std::max(t[i], t[i - 1]);
  const double span = track.settings.gradientMinSpan;
  const double minSeconds = track.settings.maxSpeedMinSeconds;
  const size_t n = d.size();
  WindowRecords r;
  double fastest = 0;
  for (size_t i = 0; i + 1 < n; ++i) {
    size_t e = i + 1;
    while (d[e] - d[i] < span && e + 1 < n) ++e;
    const double length = d[e] - d[i];
    // `length > 0` keeps a span of 0 from dividing by zero.
    if (length >= span && length > 0) {
      const double g = (alt[e] - alt[i]) / length * 100;
      if (g >= 0 && g > r.pos) {
        r.pos = g;
        r.posIndex = static_cast<int>(i);
      }
      if (g < 0 && -g > r.neg) {
        r.neg = -g;
        r.negIndex = static_cast<int>(i);
      }
    }
    auto seconds = [&](size_t k) { return (t[k] - t[i]) * kSecondsPerDay; };
    e = i + 1;
    while (seconds(e) < minSeconds && e + 1 < n) ++e;
    if (seconds(e) >= minSeconds && seconds(e) > 0) {
      const double v = (d[e] - d[i]) / seconds(e);
      if (v > fastest) {
        fastest = v;
        r.speedIndex = static_cast<int>(i);
      }
    }
  }
  // The fastest window, converted from m/s to km/h.
  r.speed = fastest * 3600 / 1000;
  return r;
}

// A walk with pauses (repeated positions), a clock that sometimes steps back a little or
// stands still, and hills.
std::vector<Point> RandomTrack(unsigned seed, int count) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<Point> pts;
  Point p{500000, 4400000, 500, 0};
  for (int i = 0; i < count; ++i) {
    pts.push_back(p);
    if (unit(rng) > 0.2) {
      const double heading = unit(rng) * 6.283185307179586;
      const double step = unit(rng) * 20;
      p.east += step * std::cos(heading);
      p.north += step * std::sin(heading);
    }
    p.alt += (unit(rng) - 0.45) * 8;
    const double r = unit(rng);
    p.seconds += r < 0.15 ? -std::floor(unit(rng) * 4) : std::floor(unit(rng) * 4);
  }
  return pts;
}

TEST(StatisticsTest, WindowSearchesMatchAPlainWalk) {
  struct Spans {
    double metres, seconds;
  };
  // {1e6, 1e6} is longer than any of these tracks, so no window qualifies; 0.5 s makes almost any
  // single step a window.
  const Spans spans[] = {{50, 6}, {300, 0.5}, {1e6, 1e6}, {20, 25}};
  for (unsigned seed = 1; seed <= 5; ++seed) {
    for (const Spans& sp : spans) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " span " + std::to_string(sp.metres));
      AnalysisSettings settings;
      settings.gradientMinSpan = sp.metres;
      settings.maxSpeedMinSeconds = sp.seconds;
      auto track = MakeTrack(RandomTrack(seed, 600), settings);
      ComputeStatistics(*track);
      const WindowRecords expected = PlainWalk(*track);
      const TrackStatistics& s = track->stats;
      // Exact equality: the window searches must pick the same windows and produce the same
      // doubles as the plain walk.
      EXPECT_EQ(s.maxPosGrad, expected.pos);
      EXPECT_EQ(s.maxPosGradIndex, expected.posIndex);
      EXPECT_EQ(s.maxNegGrad, expected.neg);
      EXPECT_EQ(s.maxNegGradIndex, expected.negIndex);
      EXPECT_EQ(s.maxSpeed, expected.speed);
      EXPECT_EQ(s.maxSpeedIndex, expected.speedIndex);
    }
  }
}

}  // namespace
}  // namespace tessaro

namespace tessaro {
namespace {

TEST(StatisticsTest, ACancelledPreparationOrMeasurementSaysSo) {
  const std::vector<Point> pts = {{500000, 4400000, 100, 0}, {500100, 4400000, 110, kTick}};
  CancelToken cancel;
  auto track = MakeTrack(pts);
  // With the token not yet cancelled, both calls finish and return true; after Cancel, Prepare,
  // PreparePlt and ComputeStatistics all return false.
  EXPECT_TRUE(track->Prepare(&cancel));
  EXPECT_TRUE(ComputeStatistics(*track, &cancel));
  cancel.Cancel();
  EXPECT_FALSE(track->Prepare(&cancel));
  EXPECT_FALSE(track->PreparePlt(&cancel));
  EXPECT_FALSE(ComputeStatistics(*track, &cancel));
}

}  // namespace
}  // namespace tessaro
