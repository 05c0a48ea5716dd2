/*
 * Tests the overlays drawn over the altitude profile. SeriesOverlayScale turns a series' extremes
 * and the plot height into a rounded range, a label step and pixels per unit. DrawSeriesOverlay
 * draws a per-point series such as heart rate or slope, with its own right-hand labels and ticks.
 * DrawTrackOverlay draws another track's altitude against this track's axis values. Expected
 * positions are traced from the layout numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileTestSupport.h"
#include "view/ProfileAxes.h"
#include "view/ProfileOverlay.h"
#include "view/RecordingCanvas.h"

namespace tessaro {
namespace {

using testing::MakeProfileTrack;
using testing::TestSettings;

TEST(ProfileOverlayTest, Scales) {
  struct Case {
    const char* name;
    int mode;
    double maximum, minimum, plotHeight;
    OverlayScale expected;
  };
  // Pixels per unit are truncated to whole pixels when at least one: 270 / 90 beats gives 3, 270 /
  // 23.5 percent gives 11.49 and becomes 11, 270 / 40 becomes 6, and 270 / 20 becomes 13. For
  // cadence the value stays fractional.
  const Case cases[] = {
      {"heart rate", kOverlayHeartRate, 171, 92, 270, {180, 90, 10, 3}},
      {"slope", kOverlaySlope, 12.7, -9.2, 270, {14.5, -9, 2.5, 11}},
      {"speed from 0", kOverlaySpeed, 37.4, 0, 270, {40, 0, 5, 6}},
      {"temperature", kOverlayTemperature, 12, -7.5, 270, {14, -6, 2, 13}},
      {"cadence over 10000",
       kOverlayCadence,
       250000,
       0,
       270,
       {260000, 0, 10000, 0.0010384615384615385}},
      // Under one pixel per beat the real scale is kept; 0 would flatten the curve.
      {"small image", kOverlayHeartRate, 171, 92, 45, {180, 90, 10, 0.5}},
  };
  for (const Case& c : cases) {
    const auto scale = SeriesOverlayScale(c.mode, c.maximum, c.minimum, c.plotHeight);
    ASSERT_TRUE(scale) << c.name;
    EXPECT_DOUBLE_EQ(scale->top, c.expected.top) << c.name;
    EXPECT_DOUBLE_EQ(scale->bottom, c.expected.bottom) << c.name;
    EXPECT_DOUBLE_EQ(scale->step, c.expected.step) << c.name;
    EXPECT_DOUBLE_EQ(scale->pixelsPerUnit, c.expected.pixelsPerUnit) << c.name;
  }
}

TEST(ProfileOverlayTest, RangesWithoutWidthOrPixelsAreSkipped) {
  EXPECT_FALSE(SeriesOverlayScale(kOverlayHeartRate, 90, 200, 270));  // maximum under minimum
  // A plot with no height gets no scale.
  EXPECT_FALSE(SeriesOverlayScale(kOverlayHeartRate, 171, 92, 0));
  // A range of nonsense size gets a bounded label step.
  const auto huge = SeriesOverlayScale(kOverlayCadence, 1e15, 0, 270);
  ASSERT_TRUE(huge);
  EXPECT_LE((huge->top - huge->bottom) / huge->step, kMaxAxisTicks);
}

TEST(ProfileOverlayTest, HeartRateOverlay) {
  auto track = MakeProfileTrack({0, 1000, 2000}, {100, 200, 150});
  track->points.heartRate = {92, 171, 120};
  ProfileSettings settings = TestSettings();
  ProfileLayout layout = ProfileLayout::ForSize({400, 300}, true);
  layout.FitTrack(*track, settings);
  RecordingCanvas canvas({400, 300});
  // The series comes with its maximum 171 and minimum 92, which set the 90 to 180 scale.
  DrawSeriesOverlay(canvas, layout, settings, kOverlayHeartRate, {track->points.heartRate, 171, 92},
                    track->points.distance);

  // Plot 277.5 pixels high over 90 beats: 3 pixels a beat, from y = 285 - 15 at 90.
  const auto curves = canvas.OfKind(PrimitiveKind::kPolyline);
  ASSERT_EQ(curves.size(), 1u);
  // At 1000 m, x is 20 + 1000 x 360 / 2000 = 200. 92 beats lie 2 x 3 pixels above 285 at 279, and
  // 171 beats at 285 - 81 x 3 = 42.
  EXPECT_EQ(curves[0]->points, (std::vector<CanvasPoint>{{20, 279}, {200, 42}, {380, 195}}));
  EXPECT_EQ(canvas.StateOf(*curves[0]).pen, AxesPen(settings));
  const auto labels = canvas.OfKind(PrimitiveKind::kText);
  ASSERT_EQ(labels.size(), 10u);  // 90 to 180
  EXPECT_EQ(labels[0]->text, "90.0");
  // Labels sit left-aligned at right = 380 with one decimal: 90 on the bottom line, and 180 at 285
  // - 90 x 3 = 15.
  EXPECT_EQ(labels[0]->points[0], (CanvasPoint{380, 285}));
  EXPECT_EQ(labels[9]->text, "180.0");
  EXPECT_EQ(labels[9]->points[0], (CanvasPoint{380, 15}));
  EXPECT_EQ(canvas.StateOf(*labels[0]).textAlign, kAlignLeft | kAlignBaseline);
  const auto ticks = canvas.OfKind(PrimitiveKind::kLine);
  ASSERT_EQ(ticks.size(), 10u);  // no zero line for heart rate
  // The tick for 100 beats runs 5 pixels left from the right edge, at 285 - 30 = 255.
  EXPECT_EQ(ticks[1]->points, (std::vector<CanvasPoint>{{380, 255}, {375, 255}}));
}

TEST(ProfileOverlayTest, SlopeOverlayHasAZeroLineAndDecimalLabels) {
  auto track = MakeProfileTrack({0, 1000, 2000}, {100, 200, 150});
  const std::vector<double> slope = {12.7, -9.2, 0};
  ProfileSettings settings = TestSettings();
  ProfileLayout layout = ProfileLayout::ForSize({400, 300}, true);
  layout.FitTrack(*track, settings);
  RecordingCanvas canvas({400, 300});
  DrawSeriesOverlay(canvas, layout, settings, kOverlaySlope, {slope, 12.7, -9.2},
                    track->points.distance);

  std::vector<std::string> texts;
  for (const RecordedPrimitive* p : canvas.OfKind(PrimitiveKind::kText)) texts.push_back(p->text);
  // Labels start at the scale bottom of -9 and climb in steps of 2.5 up to 13.5.
  EXPECT_EQ(texts, (std::vector<std::string>{"-9.0", "-6.5", "-4.0", "-1.5", "1.0", "3.5", "6.0",
                                             "8.5", "11.0", "13.5"}));
  // 277.5 / 23.5 gives 11 pixels a percent; 0 lies 9 percent above the bottom.
  const auto lines = canvas.OfKind(PrimitiveKind::kLine);
  // The zero line is drawn first, across the plot from 20 to 380, at 285 - 9 x 11 = 186.
  EXPECT_EQ(lines[0]->points, (std::vector<CanvasPoint>{{20, 186}, {380, 186}}));
}

TEST(ProfileOverlayTest, TrackOverlayStopsWhereThisTrackEnds) {
  auto track = MakeProfileTrack({0, 1000, 2000}, {100, 200, 150});
  auto other = MakeProfileTrack({0, 1500, 3000, 4500}, {0, 300, 150, 60});
  ProfileSettings settings = TestSettings();
  ProfileLayout layout = ProfileLayout::ForSize({400, 300}, false);
  layout.FitTrack(*track, settings);
  RecordingCanvas canvas({400, 300});
  DrawTrackOverlay(canvas, layout, settings, *other, track->points.distance);

  // The running total passes 2000 m after the second step, so three steps are drawn; the
  // last lies beyond the plot and is not cut (only the altitude is clamped).
  const auto curves = canvas.OfKind(PrimitiveKind::kPolyline);
  ASSERT_EQ(curves.size(), 1u);
  // 1500 m maps to 20 + 1500 x 370 / 2000 = 297 and 3000 m to 575, past right = 390; 300 m of
  // altitude lands on the top at 7.
  EXPECT_EQ(curves[0]->points, (std::vector<CanvasPoint>{{20, 285}, {297, 7}, {575, 146}}));
}

TEST(ProfileOverlayTest, TrackOverlayNeedsTheOtherTracksArrays) {
  auto track = MakeProfileTrack({0, 1000}, {100, 200}, {0, 1350});
  auto untimed = MakeProfileTrack({0, 1000}, {100, 200});
  ProfileSettings settings = TestSettings();
  settings.xAxis = XAxisMode::kTime;
  ProfileLayout layout = ProfileLayout::ForSize({400, 300}, false);
  layout.FitTrack(*track, settings);
  RecordingCanvas canvas({400, 300});
  // The axis values are this track's times, which the untimed overlay track has no counterpart
  // for, so nothing is drawn.
  DrawTrackOverlay(canvas, layout, settings, *untimed, track->points.time);
  EXPECT_TRUE(canvas.Primitives().empty());
}

}  // namespace
}  // namespace tessaro
