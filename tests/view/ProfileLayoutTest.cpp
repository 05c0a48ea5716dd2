/*
 * Tests ProfileLayout and the free functions it builds on. These cover margins from the drawing
 * size, rounded altitude ranges with their label step, truncating and clamped pixel conversion,
 * the X and Y scales fitted to a track, the 1:10 scale, the axis length for distance and time
 * axes, and font scaling. Each expectation is a number worked out from the 400 by 300 test size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ProfileTestSupport.h"
#include "view/ProfileLayout.h"

namespace tessaro {
namespace {

using testing::MakeProfileTrack;
using testing::TestSettings;

TEST(ProfileLayoutTest, MarginsOf400By300) {
  const ProfileLayout plain = ProfileLayout::ForSize({400, 300}, false);
  // At 400 by 300, mx and my are a twentieth of the width and the height. The plot runs from left
  // = mx to right = width - rm, and from bottom = height - my up to top = my / 2.
  EXPECT_EQ(plain.mx, 20);
  EXPECT_EQ(plain.my, 15);
  EXPECT_EQ(plain.rm, 10);
  EXPECT_EQ(plain.left, 20);
  EXPECT_EQ(plain.right, 390);
  EXPECT_EQ(plain.bottom, 285);
  EXPECT_EQ(plain.top, 7.5);
  // The overlay variant moves right in by 20 instead of 10, leaving room for the overlay labels.
  EXPECT_EQ(ProfileLayout::ForSize({400, 300}, true).right, 380);
}

TEST(ProfileLayoutTest, AltitudeRanges) {
  struct Case {
    const char* name;
    AltitudeLimits limits;
    double maximum, minimum;
    AltitudeRange expected;
  };
  // Ranges read top, bottom, step. For span 722 the step is 100 and the ends round outwards: 512.3
  // down to 500 and 1234.7 up to 1300. With the bottom fixed at 0, the span grows and the step
  // becomes 200.
  const Case cases[] = {
      {"span 722", {}, 1234.7, 512.3, {1300, 500, 100}},
      {"span 75", {}, 95, 20, {100, 20, 10}},
      {"span 12000", {}, 12000, 0, {20000, 0, 10000}},
      {"fixed bottom kept", {false, 0, true, 0}, 1234.7, 512.3, {1400, 0, 200}},
      // A fixed top under the track: the top moves one step above the bottom.
      {"fixed top under the track", {true, 1800, false, 0}, 3000, 2000, {2010, 2000, 10}},
      {"fixed ends crossed", {true, 100, true, 500}, 0, 0, {510, 500, 10}},
      // Depths: the bottom rounds downwards, so the lowest point stays inside.
      {"depth", {}, -20.5, -512.3, {0, -550, 50}},
      {"depth on a multiple", {}, -100, -200, {-75, -200, 25}},
      {"nonsense altitudes",
       {},
       1e300,
       std::numeric_limits<double>::quiet_NaN(),
       {1000000000, 0, 10000}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComputeAltitudeRange(c.limits, c.maximum, c.minimum), c.expected) << c.name;
  }
}

TEST(ProfileLayoutTest, DrawableRangeFallsBackToTheAutomaticStep) {
  // A step of zero or below is replaced by the automatic step for the span, 50 for 300 m; an empty
  // range grows to one step of 10.
  EXPECT_EQ(DrawableAltitudeRange({300, 0, 0}), (AltitudeRange{300, 0, 50}));
  EXPECT_EQ(DrawableAltitudeRange({300, 0, -5}), (AltitudeRange{300, 0, 50}));
  EXPECT_EQ(DrawableAltitudeRange({0, 0, 0}), (AltitudeRange{10, 0, 10}));
}

TEST(ProfileLayoutTest, ToPixelTruncatesAndClamps) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    int expected;
  } cases[] = {{1.9, 1},
               {-1.9, -1},
               {0, 0},
               {1e300, kPixelLimit},
               {-1e300, -kPixelLimit},
               {inf, kPixelLimit},
               {-inf, -kPixelLimit},
               {std::nan(""), 0}};
  // ToPixel truncates towards zero, clamps to plus or minus kPixelLimit (infinities included), and
  // maps NaN to 0.
  for (const auto& c : cases) EXPECT_EQ(ToPixel(c.value), c.expected) << c.value;
}

TEST(ProfileLayoutTest, MappingClampsToThePlot) {
  auto track = MakeProfileTrack({0, 500, 1000}, {0, 100, 300});
  ProfileSettings settings = TestSettings();
  ProfileLayout layout = ProfileLayout::ForSize({400, 300}, false);
  layout.FitTrack(*track, settings);
  EXPECT_DOUBLE_EQ(layout.xscale, 370.0 / 1000);
  // That is 370 pixels across 1000 m, and 277.5 pixels (bottom 285 minus top 7.5) across the 300 m
  // range.
  EXPECT_DOUBLE_EQ(layout.yscale, 277.5 / 300);
  // 500 m lands at 20 + 185 = 205.
  EXPECT_EQ(layout.XPixel(500), 205);
  EXPECT_EQ(layout.YPixel(100), 192);         // trunc(300 - 92.5 - 15)
  EXPECT_EQ(layout.YPixel(1000), 7);          // above the top
  EXPECT_EQ(layout.YPixel(-50), 285);         // below the bottom
  EXPECT_EQ(layout.YPixel(std::nan("")), 7);  // mapped to 0, then clamped
}

TEST(ProfileLayoutTest, Scale1to10) {
  ProfileSettings settings = TestSettings();
  settings.altitudeRange = {100, 0, 10};
  settings.scale1to10 = true;
  // 1 km: ten metres of distance take 3.7 pixels, more than a metre of height (2.775).
  auto shortTrack = MakeProfileTrack({0, 1000}, {0, 100});
  ProfileLayout narrow = ProfileLayout::ForSize({400, 300}, false);
  narrow.FitTrack(*shortTrack, settings);
  // The height keeps its own scale over the 100 m range, and distance gets a tenth of it, 0.2775.
  EXPECT_DOUBLE_EQ(narrow.xscale, 0.2775);
  EXPECT_DOUBLE_EQ(narrow.yscale, 2.775);
  EXPECT_EQ(narrow.top, 7.5);
  // 10 km: the graph gets lower instead.
  auto longTrack = MakeProfileTrack({0, 10000}, {0, 100});
  ProfileLayout low = ProfileLayout::ForSize({400, 300}, false);
  low.FitTrack(*longTrack, settings);
  // 370 pixels over 10 km give 0.037 and the height ten times that, 0.37, so 100 m take 37 pixels
  // above the bottom at 285.
  EXPECT_DOUBLE_EQ(low.xscale, 0.037);
  EXPECT_DOUBLE_EQ(low.yscale, 0.37);
  EXPECT_DOUBLE_EQ(low.top, 300 - 37.0 - 15);
}

TEST(ProfileLayoutTest, AxisLengthAndDegenerateLengths) {
  ProfileSettings settings = TestSettings();
  auto track = MakeProfileTrack({0, 1000, 2000}, {0, 10, 20}, {0, 1800, 3600});
  track->stats.dist2d = 1500;
  const auto fit = [&](const ProfileSettings& s, const CTrack& t) {
    ProfileLayout layout = ProfileLayout::ForSize({400, 300}, false);
    layout.FitTrack(t, s);
    return layout;
  };
  // By default the length is the last distance, 2000 m; with use3dDistance off it is the track's
  // stats.dist2d.
  EXPECT_EQ(fit(settings, *track).length, 2000);
  settings.use3dDistance = false;
  EXPECT_EQ(fit(settings, *track).length, 1500);
  settings.fixedAxisLength = true;
  settings.axisLength = 5000;
  EXPECT_EQ(fit(settings, *track).length, 5000);
  // The time axis ignores the fixed length and is measured in days: 3600 s is 1/24.
  settings.xAxis = XAxisMode::kTime;
  const ProfileLayout timed = fit(settings, *track);
  EXPECT_EQ(timed.xAxis, XAxisMode::kTime);
  EXPECT_NEAR(timed.length, 1.0 / 24, 1e-9);
  // One repeated point: no X scale, never an infinite one.
  auto still = MakeProfileTrack({0, 0}, {10, 10}, {0, 0});
  const ProfileLayout none = fit(settings, *still);
  EXPECT_FALSE(none.HasXScale());
  EXPECT_EQ(none.xscale, 0);
  // Without valid times the time axis falls back to distance.
  auto untimed = MakeProfileTrack({0, 1000}, {0, 10});
  EXPECT_EQ(fit(settings, *untimed).xAxis, XAxisMode::kDistance);
}

TEST(ProfileLayoutTest, FontsFollowTheDrawingSize) {
  LogFontW font;
  font.height = -14;
  // The scaled height truncates towards zero; passing true leaves the height as given.
  EXPECT_EQ(ScaledFont(font, 20, 15, false).height, -10);  // -14 x 15 / 20 = -10.5
  EXPECT_EQ(ScaledFont(font, 40, 60, false).height, -28);
  EXPECT_EQ(ScaledFont(font, 20, 15, true).height, -14);
}

}  // namespace
}  // namespace tessaro
