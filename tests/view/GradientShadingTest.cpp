/*
 * Checks gradient shading of the profile. GradientIntervals cuts distance into fixed lengths, and
 * takes each interval's gradient from the altitudes interpolated at its cuts. It skips intervals
 * without altitude and returns nothing for a track of no length. BandOf maps a gradient to a
 * labelled colour band, and AutomaticIntervalLength picks the interval length from the track
 * length. Drawing with CurveStyle::kGradient onto a RecordingCanvas should give one filled polygon
 * per interval, a legend of only the bands present, the curve on top, and a single category mark
 * where climb marks overlap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ProfileTestSupport.h"
#include "view/GradientShading.h"
#include "view/ProfileDrawing.h"
#include "view/RecordingCanvas.h"

namespace tessaro {
namespace {

constexpr CanvasSize kSize{400, 300};

TEST(GradientShadingTest, IntervalMeansFollowTheAltitudeAtEachCut) {
  // Cuts at 100 m and 200 m fall between points: 100 m is halfway from 60 m (103 m alt) to
  // 140 m (111 m alt), i.e. 107 m; 200 m is a quarter of the way from 180 m (107 m) to 260 m
  // (99 m), i.e. 105 m; the last interval is 60 m long and ends at the last point.
  const std::vector<double> distance{0, 60, 140, 180, 260};
  const std::vector<double> altitude{100, 103, 111, 107, 99};
  const std::vector<GradientInterval> intervals = GradientIntervals(distance, altitude, 100);
  ASSERT_EQ(intervals.size(), 3u);
  // The gradients are (107 − 100) / 100 = 7 %, (105 − 107) / 100 = −2 %, and (99 − 105) / 60 = −10
  // % for the shorter last interval.
  const double expected[][3] = {{0, 100, 7.0}, {100, 200, -2.0}, {200, 260, -10.0}};
  for (size_t i = 0; i < intervals.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(intervals[i].start, expected[i][0]);
    EXPECT_DOUBLE_EQ(intervals[i].end, expected[i][1]);
    EXPECT_NEAR(intervals[i].gradient, expected[i][2], 1e-12);
  }
}

TEST(GradientShadingTest, ColoursGoByBand) {
  struct Case {
    double gradient;
    const char* label;
  };
  // A band includes its lower bound: 1.99 is in the lowest band, 2 starts the next, and 10 starts
  // the open top band. The negative bands mirror the positive ones.
  for (const Case& c :
       {Case{0, "-2 a 2 %"}, Case{1.99, "-2 a 2 %"}, Case{2, "2 a 4 %"}, Case{5, "4 a 7 %"},
        Case{9.9, "7 a 10 %"}, Case{10, "10 % o más"}, Case{45, "10 % o más"},
        Case{-3, "-4 a -2 %"}, Case{-8, "-10 a -7 %"}, Case{-30, "< -10 %"}}) {
    EXPECT_EQ(BandOf(c.gradient).label, c.label) << c.gradient;
  }
  // Gradients of the same size but opposite sign, and ones either side of 10 %, get different
  // colours.
  EXPECT_NE(BandOf(5).colour.ToColorRef(), BandOf(-5).colour.ToColorRef());
  EXPECT_NE(BandOf(12).colour.ToColorRef(), BandOf(8).colour.ToColorRef());
}

TEST(GradientShadingTest, IntervalLengthFollowsTheTrackLength) {
  // Longer tracks get longer intervals at each of these sample lengths.
  EXPECT_EQ(AutomaticIntervalLength(3000), 100);
  EXPECT_EQ(AutomaticIntervalLength(15000), 250);
  EXPECT_EQ(AutomaticIntervalLength(40000), 500);
  EXPECT_EQ(AutomaticIntervalLength(150000), 1000);
}

TEST(GradientShadingTest, TrackOfNoLengthHasNoInterval) {
  // Equal distances, a single point, or an interval length of 0 each give no interval.
  EXPECT_TRUE(
      GradientIntervals(std::vector<double>{5, 5, 5}, std::vector<double>{1, 9, 4}, 100).empty());
  EXPECT_TRUE(GradientIntervals(std::vector<double>{0}, std::vector<double>{1}, 100).empty());
  EXPECT_TRUE(GradientIntervals(std::vector<double>{0, 10}, std::vector<double>{1, 2}, 0).empty());
}

TEST(GradientShadingTest, IntervalsWithoutAltitudeAreLeftOut) {
  // NaN stands for a missing altitude. Both intervals that touch it are dropped, leaving 0 to 100
  // m with (105 − 100) / 100 = 5 %.
  const double kNoAltitude = std::nan("");
  const std::vector<GradientInterval> intervals = GradientIntervals(
      std::vector<double>{0, 100, 200, 300}, std::vector<double>{100, 105, kNoAltitude, 90}, 100);
  ASSERT_EQ(intervals.size(), 1u);
  EXPECT_DOUBLE_EQ(intervals[0].gradient, 5.0);
}

std::vector<std::string> Texts(const RecordingCanvas& canvas) {
  std::vector<std::string> texts;
  for (const RecordedPrimitive* p : canvas.OfKind(PrimitiveKind::kText)) texts.push_back(p->text);
  return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(GradientShadingTest, ShadedProfileHasItsIntervalsLegendAndClimb) {
  // 300 m flat, then 1.1 km at 8 %: one climb of the fourth category.
  std::vector<double> distance, altitude;
  // There is a point every 50 m from 0 to 1400 m, so 29 points. From 300 m the height rises 0.08 m
  // per metre.
  for (int m = 0; m <= 1400; m += 50) {
    distance.push_back(m);
    altitude.push_back(m <= 300 ? 100 : 100 + 0.08 * (m - 300));
  }
  auto track = testing::MakeProfileTrack(distance, altitude);
  ProfileSettings settings = testing::TestSettings();
  settings.curveStyle = CurveStyle::kGradient;
  RecordingCanvas canvas(kSize);
  DrawProfile(canvas, {*track, settings});

  const auto polygons = canvas.OfKind(PrimitiveKind::kPolygon);
  // 1400 m / 100 m gives 14 intervals.
  ASSERT_EQ(polygons.size(), 14u);  // 1400 m in 100 m intervals
  EXPECT_EQ(canvas.StateOf(*polygons.front()).brush.color, BandOf(0).colour.ToColorRef());
  // The first interval is flat and the last lies in the 8 % climb.
  EXPECT_EQ(canvas.StateOf(*polygons.back()).brush.color, BandOf(8).colour.ToColorRef());
  const std::vector<std::string> texts = Texts(canvas);
  EXPECT_TRUE(Has(texts, "-2 a 2 %"));
  EXPECT_TRUE(Has(texts, "7 a 10 %"));
  EXPECT_FALSE(Has(texts, "10 % o más"));  // only the bands shown
  // The climb's 8 % is drawn as the text "8.0".
  EXPECT_TRUE(Has(texts, "8.0"));
  EXPECT_TRUE(Has(texts, "Cat. 4"));
  // The curve still goes on top of the shading.
  EXPECT_FALSE(canvas.OfKind(PrimitiveKind::kPolyline).empty());
}

TEST(GradientShadingTest, FlatTrackIsAllInTheLowestBand) {
  auto track = testing::MakeProfileTrack({0, 400, 800, 1200}, {150, 150, 150, 150});
  ProfileSettings settings = testing::TestSettings();
  settings.curveStyle = CurveStyle::kGradient;
  RecordingCanvas canvas(kSize);
  DrawProfile(canvas, {*track, settings});
  const auto polygons = canvas.OfKind(PrimitiveKind::kPolygon);
  ASSERT_FALSE(polygons.empty());
  for (const RecordedPrimitive* p : polygons) {
    EXPECT_EQ(canvas.StateOf(*p).brush.color, BandOf(0).colour.ToColorRef());
  }
  EXPECT_EQ(canvas.OfKind(PrimitiveKind::kFillRect).size(), 1u);  // one legend swatch
}

TEST(GradientShadingTest, TrackOfNoLengthDrawsNoShading) {
  // All distances are 0, so there is no interval to shade.
  auto track = testing::MakeProfileTrack({0, 0, 0}, {100, 120, 110});
  ProfileSettings settings = testing::TestSettings();
  settings.curveStyle = CurveStyle::kGradient;
  RecordingCanvas canvas(kSize);
  DrawProfile(canvas, {*track, settings});
  EXPECT_TRUE(canvas.OfKind(PrimitiveKind::kPolygon).empty());
}

TEST(GradientShadingTest, OverlappingClimbMarksShowTheHardestClimb) {
  // Over 80 km of flat ride, a climb of the fourth category (2 km at 5 %) and, a few pixels
  // on, one below the categories (800 m at 5 %) topping at the same height.
  struct Leg {
    double length, rise;
  };
  std::vector<double> distance{0}, altitude{100};
  // The legs are 40 km flat, 2 km rising 100 m (5 %), 500 m falling 40 m, 800 m rising 40 m (5 %)
  // back to the same top, and 40 km flat.
  for (const Leg& leg :
       {Leg{40000, 0}, Leg{2000, 100}, Leg{500, -40}, Leg{800, 40}, Leg{40000, 0}}) {
    const double d0 = distance.back(), a0 = altitude.back();
    // Steps of 50 m from 50 to the leg's length end each leg exactly at its length, without
    // repeating the previous leg's last point.
    for (double t = 50; t <= leg.length; t += 50) {
      distance.push_back(d0 + t);
      altitude.push_back(a0 + leg.rise * t / leg.length);
    }
  }
  auto track = testing::MakeProfileTrack(distance, altitude);
  ProfileSettings settings = testing::TestSettings();
  settings.curveStyle = CurveStyle::kGradient;
  RecordingCanvas canvas(kSize);
  DrawProfile(canvas, {*track, settings});
  std::vector<std::string> marks;
  for (const std::string& text : Texts(canvas)) {
    if (text.starts_with("Cat. ")) marks.push_back(text);
  }
  // Only the harder climb's mark is drawn where the two marks overlap.
  EXPECT_EQ(marks, std::vector<std::string>{"Cat. 4"});
}

}  // namespace
}  // namespace tessaro
