/*
 * Unit tests for CTrack. Each test loads points through BeginLoad, AddPoint and FinishLoad, then
 * calls Prepare, and calls ComputeStatistics before checking placement, joins or altitude
 * negation. Prepare is checked for UTM projection, cancellation, time repair, sensor gap filling,
 * unit conversion and datum fallback. Helpers build the inputs: straight lines, a long line,
 * markers near a point, and the halves of a join.
 */
#include "model/CTrack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/Geodesy.h"
#include "model/Statistics.h"
#include "support/MessageCapture.h"

namespace tessaro {
namespace {

// Times are counted in days, so one second is 1/kSecondsPerDay of a day. The base 45000 used
// throughout is a day count.
constexpr double kSecond = 1.0 / kSecondsPerDay;

// A straight eastward track near Barcelona, one point per `stepMetres`, one a second from
// `t0` (kMissingValue: without times).
void FillLine(CTrack& t, int n, double alt = 100, double t0 = 45000.0, double stepMetres = 10) {
  t.BeginLoad("line", 0);
  for (int i = 0; i < n; ++i) {
    // Passing kMissingValue as t0 gives every point a missing time, not just the first.
    const double time = t0 == kMissingValue ? kMissingValue : t0 + i * kSecond;
    // Altitude rises by 1 m per point, so a line filled from 100 runs 100, 101, 102 and so on.
    t.AddPoint(41.4, 2.1 + i * stepMetres / 83500.0, alt + i, time, 0, 0, 0);
  }
  // A fatal assertion in a void helper ends only the helper; the calling test carries on.
  ASSERT_TRUE(t.FinishLoad());
}

TEST(CTrackTest, MissingAltitudesAndTimesSetBothFlags) {
  CTrack t{AnalysisSettings{}};
  t.BeginLoad("x", 0);
  for (int i = 0; i < 3; ++i) t.AddPoint(41, 2 + i * 1e-4, kMissingValue, kMissingValue, 0, 0, 0);
  ASSERT_TRUE(t.FinishLoad());
  t.Prepare();
  EXPECT_TRUE(t.noAltitude);
  EXPECT_TRUE(t.noTime);
  // Latitude 41 and longitude 2 fall in UTM zone 31, since floor((2 + 180) / 6) + 1 = 31, and in
  // latitude band T. The zone is expected even without altitudes or times.
  EXPECT_EQ(t.firstZone.View(), "31T");
  EXPECT_TRUE(t.notPlt);
}

// Several of the projection's ranges, so that the cores share it.
void AddLongLine(CTrack& t) {
  // The track spans 3 degrees of latitude and of longitude in steps of 1e-5, and every time is 0.
  constexpr int kPoints = 300000;
  t.BeginLoad("x", 0);
  for (int i = 0; i < kPoints; ++i) t.AddPoint(41.0 + i * 1e-5, 2.0 + i * 1e-5, 100, 0, 0, 0, 0);
  ASSERT_TRUE(t.FinishLoad());
}

TEST(CTrackTest, ALongTrackIsProjectedWholeOnEveryCoreAndStopsWhenCancelled) {
  CTrack t{AnalysisSettings{}};
  AddLongLine(t);
  ASSERT_TRUE(t.Prepare());
  const size_t n = t.points.latitude.size();
  // Start, one third, half and last points are compared for exact equality with a single
  // LatLonToUtm call. The projected values must not depend on how the work was split.
  for (const size_t i : {size_t{0}, n / 3, n / 2, n - 1}) {
    const UtmPosition expected =
        LatLonToUtm(kWgs84Ellipsoid, t.points.latitude[i], t.points.longitude[i]);
    EXPECT_EQ(t.points.easting[i], expected.easting) << i;
    EXPECT_EQ(t.points.zone[i], expected.zone) << i;
  }
  // The token is cancelled before Prepare starts, so Prepare must return false. A fresh track is
  // needed because `t` is already prepared.
  CancelToken cancel;
  cancel.Cancel();
  CTrack cancelled{AnalysisSettings{}};
  AddLongLine(cancelled);
  EXPECT_FALSE(cancelled.Prepare(&cancel));
}

TEST(CTrackTest, OnePointIsNotKept) {
  CTrack t{AnalysisSettings{}};
  t.BeginLoad("x", 0);
  t.AddPoint(41, 2, 100, 45000, 0, 0, 0);
  // A single point is not kept as a track: FinishLoad returns false and no point remains.
  EXPECT_FALSE(t.FinishLoad());
  EXPECT_EQ(t.Count(), 0);
}

TEST(CTrackTest, AnInvalidFirstTimeClearsAllTimes) {
  // Whether the first time is 0 or NaN, the valid second time is discarded too, and every time
  // becomes 0.
  for (double first : {0.0, std::nan("")}) {
    CTrack t{AnalysisSettings{}};
    t.BeginLoad("x", 0);
    t.AddPoint(41, 2, 1, first, 0, 0, 0);
    t.AddPoint(41, 2.001, 1, 45000.1, 0, 0, 0);
    ASSERT_TRUE(t.FinishLoad());
    t.Prepare();
    EXPECT_TRUE(t.noTime);
    EXPECT_EQ(t.points.time, (std::vector<double>{0, 0}));
  }
}

TEST(CTrackTest, SmallBackwardJitterAfterAForwardStepIsLeftAlone) {
  CTrack t{AnalysisSettings{}};
  t.BeginLoad("x", 0);
  // The third time is 0.0015 days (129.6 s) behind the second, yet it is expected to survive
  // unchanged and not to set noTime.
  for (double time : {10.000, 10.001, 9.9995, 10.002}) t.AddPoint(41, 2, 1, time, 0, 0, 0);
  ASSERT_TRUE(t.FinishLoad());
  t.Prepare();
  EXPECT_EQ(t.points.time, (std::vector<double>{10.000, 10.001, 9.9995, 10.002}));
  EXPECT_FALSE(t.noTime);
}

// Times at 1 Hz, broken the ways real files are broken.
struct TimePattern {
  const char* name;
  std::vector<double> seconds;
};

std::vector<double> OneHertz(int n) {
  std::vector<double> s(n);
  for (int i = 0; i < n; ++i) s[i] = i;
  return s;
}

// Each pattern starts as 0, 1, 2 … seconds. "Wild" moves index 40 by 1e9 s either way. "Set back"
// has 10800 points and subtracts 3600 from index 5400 onward, so the clock jumps from 5399 back to
// 1800. "Jitter" takes 1.4 s off every seventh point from index 3, putting it 0.4 s behind its
// predecessor, with the following step 2.4 s long.
std::vector<TimePattern> BrokenClocks() {
  std::vector<TimePattern> cases;
  auto wildAhead = OneHertz(100);
  wildAhead[40] += 1e9;
  cases.push_back({"one wild time ahead", wildAhead});
  auto wildBehind = OneHertz(100);
  wildBehind[40] -= 1e9;
  cases.push_back({"one wild time behind", wildBehind});
  auto setBack = OneHertz(3 * 3600);
  for (size_t i = setBack.size() / 2; i < setBack.size(); ++i) setBack[i] -= 3600;
  cases.push_back({"clock set back an hour half way through three", setBack});
  auto jitter = OneHertz(1000);
  for (int i = 3; i < 1000; i += 7) jitter[i] -= 1.4;
  cases.push_back({"1 Hz jitter backwards", jitter});
  return cases;
}

// After Prepare, no forward step may exceed the longest forward step in the loaded times. The
// whole span may not exceed last minus first as loaded. For the wild patterns the step check is
// loose, since the loaded step is about 1e9 s, so the span check, 99 s here, is what pulls the
// wild point back in. The 1e-9 allowance is in days.
TEST(CTrackTest, TimeRepairStaysWithinTheFilesOwnSteps) {
  for (const auto& pattern : BrokenClocks()) {
    SCOPED_TRACE(pattern.name);
    CTrack t{AnalysisSettings{}};
    t.BeginLoad("x", 0);
    for (double s : pattern.seconds) t.AddPoint(41, 2, 1, 45000 + s * kSecond, 0, 0, 0);
    ASSERT_TRUE(t.FinishLoad());
    // A copy is needed: `after` refers to the same member, which Prepare rewrites.
    const std::vector<double> before = t.points.time;
    double longestForward = 0;
    for (size_t i = 1; i < before.size(); ++i) {
      longestForward = std::max(longestForward, before[i] - before[i - 1]);
    }
    t.Prepare();
    const std::vector<double>& after = t.points.time;
    EXPECT_FALSE(t.noTime);
    for (size_t i = 1; i < after.size(); ++i) {
      EXPECT_LE(after[i] - after[i - 1], longestForward) << "step " << i;
    }
    const auto [lo, hi] = std::minmax_element(after.begin(), after.end());
    EXPECT_LE(*hi - *lo, before.back() - before.front() + 1e-9);
  }
}

TEST(CTrackTest, UnusableTimesAreInterpolatedFromTheirNeighbours) {
  constexpr double kBase = 45000;
  constexpr double kYear9999 = 2958465.5;
  constexpr double kYear0 = -693594.0;
  // Builds ten times 10 s apart from kBase, then overwrites the given indices with the given day
  // values.
  auto tenSeconds = [&](std::vector<std::pair<size_t, double>> changes) {
    std::vector<double> days;
    for (int i = 0; i < 10; ++i) days.push_back(kBase + 10 * i * kSecond);
    for (const auto& [i, day] : changes) days[i] = day;
    return days;
  };
  // `heldFirst` and `heldLast` show that an unusable first time takes the second time (10) and an
  // unusable last time takes the previous one (80), rather than being extrapolated.
  const std::vector<double> steady = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
  const std::vector<double> heldFirst = {10, 10, 20, 30, 40, 50, 60, 70, 80, 90};
  const std::vector<double> heldLast = {0, 10, 20, 30, 40, 50, 60, 70, 80, 80};
  constexpr double kTwoDays = 2 * kSecondsPerDay;
  const struct {
    const char* name;
    std::vector<double> days;
    std::vector<double> seconds;  // after kBase once prepared; empty: no times
    int repaired;
  } cases[] = {
      {"unreadable in the middle", tenSeconds({{4, 0}}), steady, 1},
      {"a run of unreadable ones", tenSeconds({{2, 0}, {3, 0}, {4, std::nan("")}, {5, 0}}), steady,
       4},
      {"not finite first", tenSeconds({{0, std::nan("")}}), heldFirst, 1},
      {"year 9999 at the end", tenSeconds({{9, kYear9999}}), heldLast, 1},
      {"year 0 at the start", tenSeconds({{0, kYear0}}), heldFirst, 1},
      {"two days ahead in the middle", tenSeconds({{5, kBase + 2 + 50 * kSecond}}), steady, 1},
      // Less than a day out is no corruption: the backward repair puts it between its neighbours.
      {"half a day ahead", tenSeconds({{5, kBase + 0.5}}), steady, 0},
      {"a pause of two days",
       tenSeconds({{7, kBase + 2}, {8, kBase + 2 + 10 * kSecond}, {9, kBase + 2 + 20 * kSecond}}),
       {0, 10, 20, 30, 40, 50, 60, kTwoDays, kTwoDays + 10, kTwoDays + 20}, 0},
      {"one readable time dates nothing", {0, 0, kBase, 0}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CTrack t{AnalysisSettings{}};
    t.BeginLoad("x", 0);
    for (size_t i = 0; i < c.days.size(); ++i) t.AddPoint(41, 2 + i * 1e-4, 1, c.days[i], 0, 0, 0);
    ASSERT_TRUE(t.FinishLoad());
    t.Prepare();
    EXPECT_EQ(t.loadWarnings.repairedTimes, c.repaired);
    EXPECT_EQ(t.noTime, c.seconds.empty());
    if (c.seconds.empty()) {
      EXPECT_EQ(t.points.time, std::vector<double>(c.days.size(), 0.0));
      continue;
    }
    for (size_t i = 0; i < c.seconds.size(); ++i) {
      // Compared in seconds after kBase, with 1 ms tolerance: (day - kBase) * kSecondsPerDay.
      EXPECT_NEAR((t.points.time[i] - kBase) * kSecondsPerDay, c.seconds[i], 1e-3) << i;
    }
  }
}

TEST(CTrackTest, UsUnitsConvertAltitudesOnceHoweverOftenPrepared) {
  AnalysisSettings us;
  us.usUnits = true;
  CTrack t{us};
  FillLine(t, 3, 100);
  t.Prepare();
  // Prepare runs twice, but altitude must be 100 m converted once: 100 * kFeetPerMetre, not that
  // value converted again.
  t.Prepare();
  EXPECT_DOUBLE_EQ(t.points.altitude[0], 100 * kFeetPerMetre);
  EXPECT_DOUBLE_EQ(t.points.altitudeFeet[0], 100 * kFeetPerMetre);
}

TEST(CTrackTest, SensorGapsRepeatTheLastReading) {
  CTrack t{AnalysisSettings{}};
  t.BeginLoad("x", 0);
  // A zero pulse counts as no reading. The leading zero has nothing before it and stays 0, while
  // each later zero repeats the reading before it. Statistics use only the two real readings, so
  // the mean is (120 + 140) / 2 = 130.
  const double pulse[] = {0, 120, 0, 140, 0};
  for (int i = 0; i < 5; ++i) t.AddPoint(41, 2 + i * 1e-4, 1, 45000 + i * kSecond, 0, pulse[i], 0);
  ASSERT_TRUE(t.FinishLoad());
  t.Prepare();
  EXPECT_EQ(t.points.heartRate, (std::vector<double>{0, 120, 120, 140, 140}));
  EXPECT_EQ(t.heartRate.count, 2);
  EXPECT_DOUBLE_EQ(t.heartRate.mean, 130);
  EXPECT_DOUBLE_EQ(t.heartRate.maximum, 140);
  EXPECT_DOUBLE_EQ(t.heartRate.minimum, 120);
  // With no temperature in any point, the series stays empty rather than filled with zeros.
  EXPECT_TRUE(t.points.temperature.empty());
  EXPECT_EQ(t.temperature.count, 0);
}

TEST(CTrackTest, UnknownDatumIsWgs84AndReportedOnce) {
  testing::MessageCapture capture;
  CTrack t{AnalysisSettings{}};
  FillLine(t, 50);
  t.datum = "Nowhere 1900";
  t.Prepare();
  // The message appears exactly once for the whole track. The points are then projected as WGS 84;
  // point 0 of FillLine lies at 41.4, 2.1.
  EXPECT_EQ(capture.Messages(), (std::vector<std::string>{"Datum no trobat"}));
  const UtmPosition wgs = LatLonToUtm(kWgs84Ellipsoid, 41.4, 2.1);
  EXPECT_DOUBLE_EQ(t.points.easting[0], wgs.easting);
}

// A marker due north of point `index` of a FillLine track, `metres` away.
std::unique_ptr<CFotos> MarkerNear(const CTrack& t, size_t index, double metres) {
  auto m = std::make_unique<CFotos>();
  m->easting = t.points.easting[index];
  // North is added to the northing only, so the marker's distance from the point is exactly
  // `metres`.
  m->northing = t.points.northing[index] + metres;
  return m;
}

TEST(CTrackTest, PlacementScoresWholeMetresWithinTheLimit) {
  struct Case {
    double metres;
    bool placed;
  } cases[] = {{49.0, true}, {49.5, false}, {60.0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.metres);
    CTrack t{AnalysisSettings{}};
    FillLine(t, 20, 100, 45000, 100);
    t.Prepare();
    ComputeStatistics(t);
    t.markers.push_back(MarkerNear(t, 10, c.metres));
    t.PlaceMarkers(t.MarkerLimit());
    ASSERT_EQ(t.markers.size(), c.placed ? 1u : 0u);
    if (c.placed) {
      // A placed marker takes its distance, altitude and time from its nearest point, index 10.
      EXPECT_DOUBLE_EQ(t.markers[0]->distance, t.points.distance[10]);
      EXPECT_DOUBLE_EQ(t.markers[0]->altitude, t.points.altitude[10]);
      EXPECT_DOUBLE_EQ(t.markers[0]->pointTime, t.points.time[10]);
      EXPECT_EQ(t.markers[0]->copyCount, 1);
    }
  }
}

TEST(CTrackTest, PlacementTieGoesToTheEarlierPoint) {
  CTrack t{AnalysisSettings{}};
  FillLine(t, 5, 100, 45000, 100);
  t.Prepare();
  ComputeStatistics(t);
  // Half way between points 1 and 2, a few metres off the line.
  auto m = std::make_unique<CFotos>();
  // The marker is exactly as far from point 1 as from point 2, so the tie must go to point 1. With
  // -1 passed as the limit, it is still expected to be placed.
  m->easting = (t.points.easting[1] + t.points.easting[2]) / 2;
  m->northing = (t.points.northing[1] + t.points.northing[2]) / 2 + 3;
  t.markers.push_back(std::move(m));
  t.PlaceMarkers(-1);
  ASSERT_EQ(t.markers.size(), 1u);
  EXPECT_DOUBLE_EQ(t.markers[0]->distance, t.points.distance[1]);
}

// One half of a join: ten points eastwards from `lat`, one a second from `t0`.
struct JoinSide {
  bool prepared;
  const char* datum;
  // The heart rate is given to every point of the half, and the altitude likewise.
  double heartRate;  // 0: none
  double altitude;   // kMissingValue: none
};

std::unique_ptr<CTrack> JoinHalf(const JoinSide& side, double lat, double t0) {
  auto t = std::make_unique<CTrack>(AnalysisSettings{});
  t->BeginLoad("half", 0);
  for (int i = 0; i < 10; ++i) {
    // The second half of a join starts 0.01 degrees further north and, with t0 = 45001, one day
    // later.
    t->AddPoint(lat, 2.1 + i * 1e-4, side.altitude, t0 + i * kSecond, 0, side.heartRate, 0);
  }
  EXPECT_TRUE(t->FinishLoad());
  // The datum is set after loading and before any Prepare, so a prepared half is projected from
  // its own datum.
  t->datum = side.datum;
  if (side.prepared) {
    t->Prepare();
    ComputeStatistics(*t);
  }
  return t;
}

TEST(CTrackTest, AppendKeepsEverySeriesAlignedByPoint) {
  const JoinSide plain{true, "WGS 84", 0, 100};
  const JoinSide shifted{true, "European 1950", 130, 100};
  const struct {
    const char* name;
    JoinSide first, second;
    double heartRateAt0, heartRateAt10;  // after the join
    int heartRateCount;
    double altitudeAt0;
  } cases[] = {
      {"both prepared, datums differ", plain, shifted, 0, 130, 10, 100},
      {"second not prepared, datums differ", plain, {false, "European 1950", 130, 100}, 0, 130,
       10, 100},
      {"first not prepared, datums differ", {false, "WGS 84", 0, 100}, shifted, 0, 130, 10, 100},
      {"only the first has heart rate", {true, "WGS 84", 120, 100}, plain, 120, 120, 10, 100},
      {"first without altitudes", {true, "WGS 84", 0, kMissingValue}, shifted, 0, 130, 10, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto first = JoinHalf(c.first, 41.4, 45000);
    const auto second = JoinHalf(c.second, 41.41, 45001);
    ASSERT_TRUE(first->AppendTrack(*second));
    const TrackPoints& p = first->points;
    ASSERT_EQ(first->Count(), 20);
    // Every per-point series of the joined track must have 20 entries, whichever side was prepared
    // or lacked a series.
    for (size_t size : {p.longitude.size(), p.altitude.size(), p.altitudeFeet.size(),
                        p.time.size(), p.easting.size(), p.northing.size(), p.zone.size(),
                        p.distance.size(), p.heartRate.size()}) {
      EXPECT_EQ(size, 20u);
    }
    // The expected start of the second half is computed independently: it is converted from its
    // datum to WGS 84, then projected.
    const LatLon start = ConvertDatum(41.41, 2.1, c.second.datum, "WGS 84");
    const UtmPosition utm = LatLonToUtm(DatumEllipsoid("WGS 84"), start.lat, start.lon);
    EXPECT_NEAR(p.latitude[10], start.lat, 1e-7);
    EXPECT_NEAR(p.longitude[10], start.lon, 1e-7);
    EXPECT_NEAR(p.easting[10], utm.easting, 0.01);
    EXPECT_NEAR(p.northing[10], utm.northing, 0.01);
    // In "only the first has heart rate", the second half's zeros repeat the last reading, 120,
    // but the count stays 10.
    EXPECT_EQ(first->heartRate.count, c.heartRateCount);
    EXPECT_EQ(p.heartRate[0], c.heartRateAt0);
    EXPECT_EQ(p.heartRate[10], c.heartRateAt10);
    EXPECT_FALSE(first->noAltitude);
    // When the first half has no altitudes, the joined track still reports altitudes, and point 0
    // is expected to hold 100.
    EXPECT_EQ(p.altitude[0], c.altitudeAt0);
    // The appended track keeps its own ten points.
    EXPECT_EQ(second->Count(), 10);
  }
}

TEST(CTrackTest, AppendWithoutTimesOnOneSideLeavesNoTimes) {
  CTrack first{AnalysisSettings{}};
  FillLine(first, 5, 100, kMissingValue);
  first.Prepare();
  CTrack second{AnalysisSettings{}};
  FillLine(second, 5);
  second.Prepare();
  ASSERT_TRUE(first.AppendTrack(second));
  // The joined track has no times if either side lacks them.
  EXPECT_TRUE(first.noTime);
  // Appending a track with no points returns false.
  EXPECT_FALSE(first.AppendTrack(CTrack{AnalysisSettings{}}));
}

TEST(CTrackTest, NegateAltitudesTurnsAscentIntoDescent) {
  CTrack t{AnalysisSettings{}};
  FillLine(t, 50);
  t.Prepare();
  ComputeStatistics(t);
  const double ascent = t.stats.ascent;
  ASSERT_GT(ascent, 0);
  t.NegateAltitudes();
  // The line climbs from 100 to 149. After negation, the former ascent becomes descent and the
  // highest altitude is -100, without ComputeStatistics being called again.
  EXPECT_DOUBLE_EQ(t.stats.descent, ascent);
  EXPECT_DOUBLE_EQ(t.stats.maxAlt, -100);
}

TEST(CTrackTest, NonsensePositionsAreDroppedAndCounted) {
  CTrack t{AnalysisSettings{}};
  t.BeginLoad("x", 0);
  t.AddPoint(41, 2, 1, 45000, 0, 0, 0);
  // Point 2 is far out of range, point 3 has a NaN latitude and point 4 has longitude 180.5. These
  // three are dropped, while (-90, -180) on the edge is kept alongside the first point.
  t.AddPoint(1e12, -1e12, 1, 45000.1, 0, 0, 0);
  t.AddPoint(std::nan(""), 2, 1, 45000.2, 0, 0, 0);
  t.AddPoint(41, 180.5, 1, 45000.3, 0, 0, 0);
  t.AddPoint(-90, -180, 1, 45000.4, 0, 0, 0);
  ASSERT_TRUE(t.FinishLoad());
  t.Prepare();
  EXPECT_EQ(t.Count(), 2);
  EXPECT_EQ(t.loadWarnings.droppedPositions, 3);
  EXPECT_LE(t.utmBox.minEasting, t.utmBox.maxEasting);
  EXPECT_LE(t.utmBox.minNorthing, t.utmBox.maxNorthing);
}


}  // namespace
}  // namespace tessaro
