/*
 * Tests the profile axis drawing against a RecordingCanvas. Each test fits a ProfileLayout to a
 * small synthetic track, draws one axis or the frame, and compares the recorded texts, tick lines,
 * alignments and pens with pixel positions worked out from the layout's scales. Helpers reduce
 * recorded text primitives to comparable labels, and ScopedTimeZone fixes the local time zone for
 * the clock labels. The pure step and label functions are checked directly on chosen numbers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "ProfileTestSupport.h"
#include "support/CommaLocale.h"
#include "view/ProfileAxes.h"
#include "view/RecordingCanvas.h"

namespace tessaro {
namespace {

using testing::MakeProfileTrack;
using testing::TestSettings;

// One drawn text: its string, its anchor point, and the alignment that was current in the recorded
// state when it was drawn.
struct Label {
  std::string text;
  int x, y;
  unsigned align;
  friend bool operator==(const Label&, const Label&) = default;
};

// Returns the text primitives in the order they were drawn, so comparing whole vectors also checks
// drawing order.
std::vector<Label> Labels(const RecordingCanvas& canvas) {
  std::vector<Label> labels;
  for (const RecordedPrimitive* p : canvas.OfKind(PrimitiveKind::kText)) {
    labels.push_back({p->text, p->points[0].x, p->points[0].y, canvas.StateOf(*p).textAlign});
  }
  return labels;
}

std::vector<std::string> Texts(const RecordingCanvas& canvas) {
  std::vector<std::string> texts;
  for (const Label& l : Labels(canvas)) texts.push_back(l.text);
  return texts;
}

// The layout of a W x H drawing fitted to `track`.
ProfileLayout Fit(const CTrack& track, const ProfileSettings& settings,
                  CanvasSize size = {400, 300}) {
  // The false flag keeps the narrow right margin: right is 390 here, against 380 when the flag is
  // true.
  ProfileLayout layout = ProfileLayout::ForSize(size, false);
  layout.FitTrack(track, settings);
  return layout;
}

// Sets TZ for the life of the object.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // The old value is copied at once because the pointer that getenv returns may not survive the
    // setenv below.
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    // tzset makes the C library read TZ again, so later local-time conversions in the test use the
    // new zone.
    tzset();
  }
  // Restores the earlier TZ, or removes it when there was none, and then rereads it so later tests
  // see the original zone.
  ~ScopedTimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

TEST(ProfileAxesTest, DistanceAxisOf45Km) {
  auto track = MakeProfileTrack({0, 45300}, {100, 200});
  ProfileSettings settings = TestSettings();
  // Cleared flags give the automatic step and short ticks instead of grid lines.
  settings.axisFlags = {};
  const ProfileLayout layout = Fit(*track, settings);
  RecordingCanvas canvas({400, 300});
  DrawXAxis(canvas, layout, settings, track->points.distance);

  // Each label needs the width of "45300.00" (8 x 5 pixels) before the next one.
  const unsigned centred = kAlignCenter | kAlignTop;
  // With xscale 370 / 45300, 8 km lands at 20 + 65.3 and truncates to 85. Labels go on every
  // second 4 km tick. The start reads "0 km" and is left-aligned, and the track end gets a
  // two-decimal label at right = 390.
  const std::vector<Label> expected = {{"0 km", 20, 285, kAlignLeft | kAlignTop},
                                       {"8", 85, 285, centred},
                                       {"16", 150, 285, centred},
                                       {"24", 216, 285, centred},
                                       {"32", 281, 285, centred},
                                       {"40", 346, 285, centred},
                                       {"45.30", 390, 285, centred}};
  EXPECT_EQ(Labels(canvas), expected);

  const auto ticks = canvas.OfKind(PrimitiveKind::kLine);
  ASSERT_EQ(ticks.size(), 12u);  // 0, 4, ... 44 km
  // The 4 km tick at 20 + 32.7 truncates to 52 and rises 3 pixels from the bottom line.
  EXPECT_EQ(ticks[1]->points, (std::vector<CanvasPoint>{{52, 285}, {52, 282}}));
  // The 44 km tick maps to 20 + 359.4 and truncates to 379.
  EXPECT_EQ(ticks[11]->points[0].x, 379);
  EXPECT_EQ(canvas.StateOf(*ticks[0]).pen, GridPen(settings));
}

TEST(ProfileAxesTest, VerticalGridLinesReachTheTop) {
  auto track = MakeProfileTrack({0, 45300}, {100, 200});
  ProfileSettings settings = TestSettings();
  // With vertical lines switched on, the same tick runs from the bottom at 285 up to the top at
  // 7.5, truncated to 7.
  settings.axisFlags.verticalLines = true;
  RecordingCanvas canvas({400, 300});
  DrawXAxis(canvas, Fit(*track, settings), settings, track->points.distance);
  EXPECT_EQ(canvas.OfKind(PrimitiveKind::kLine)[1]->points,
            (std::vector<CanvasPoint>{{52, 285}, {52, 7}}));
}

TEST(ProfileAxesTest, FixedKilometreStepOfTwoAndAHalf) {
  auto track = MakeProfileTrack({0, 10000}, {100, 200});
  ProfileSettings settings = TestSettings();
  settings.axisFlags.fixedXStep = true;
  // A 2.5 km step is fractional, so every label gets two decimals, the start included; the
  // 2000-pixel width leaves room for each label.
  settings.xStepKm = 2.5;
  RecordingCanvas canvas({2000, 300});
  DrawXAxis(canvas, Fit(*track, settings, {2000, 300}), settings, track->points.distance);
  EXPECT_EQ(Texts(canvas), (std::vector<std::string>{"0.00 km", "2.50", "5.00", "7.50", "10.00"}));
}

TEST(ProfileAxesTest, DistanceSteps) {
  struct Case {
    const char* name;
    bool fixed;
    double km;
    double length;
    double metres;
    bool integerLabels;
  };
  const Case cases[] = {
      {"automatic", false, 10, 45300, 4000, true},
      {"automatic under 10 km", false, 10, 9000, 1000, true},
      {"fixed whole", true, 5, 45300, 5000, true},
      {"fixed fraction", true, 2.5, 45300, 2500, false},
      {"fixed zero", true, 0, 45300, 1000, true},
      {"fixed negative", true, -3, 45300, 4000, true},
      // A metre over 100 km would need 100,000 ticks: the automatic step instead.
      {"fixed too fine", true, 0.001, 100000, 10000, true},
      // Nonsense lengths still give at most kMaxAxisTicks ticks.
      {"huge length", true, 0, 1e12, 1e9, true},
  };
  for (const Case& c : cases) {
    ProfileSettings settings = TestSettings();
    settings.axisFlags.fixedXStep = c.fixed;
    settings.xStepKm = c.km;
    // Only the step in metres and whether whole-number labels suffice are compared; the fractional
    // fixed step of 2.5 km is the one case here that needs decimal labels.
    const DistanceTickStep step = XDistanceTickStep(settings, c.length);
    EXPECT_EQ(step.metres, c.metres) << c.name;
    EXPECT_EQ(step.integerLabels, c.integerLabels) << c.name;
  }
}

TEST(ProfileAxesTest, YAxisTicksAndLabels) {
  auto track = MakeProfileTrack({0, 1000}, {100, 200});
  ProfileSettings settings = TestSettings();
  settings.axisFlags = {};
  // A fixed range from bottom 100 to top 300 m with a step of 100, so each step gets a label.
  settings.altitudeRange = {300, 100, 100};
  RecordingCanvas canvas({400, 300});
  DrawYAxis(canvas, Fit(*track, settings), settings);
  const unsigned baseline = kAlignRight | kAlignBaseline;
  // yscale = 277.5 / 200: 100 at 285, 200 at trunc(146.25), 300 at 7.5.
  EXPECT_EQ(Labels(canvas), (std::vector<Label>{{"m ", 20, 285, kAlignRight | kAlignTop},
                                                {"100", 20, 285, baseline},
                                                {"200", 20, 146, baseline},
                                                {"300", 20, 7, baseline}}));
  // The tick at 200 m runs 2 pixels, from x = 18 to the axis at 20.
  EXPECT_EQ(canvas.OfKind(PrimitiveKind::kLine)[1]->points,
            (std::vector<CanvasPoint>{{18, 146}, {20, 146}}));
}

TEST(ProfileAxesTest, YStepFallsBackWhenTheFixedOneIsUnusable) {
  ProfileLayout layout = ProfileLayout::ForSize({400, 300}, false);
  // On this 1000 m range the automatic step is 100. It is used whenever the fixed step is below 1;
  // the fixed 2.9 is truncated to 2 rather than rounded.
  layout.range = {1000, 0, 100};
  ProfileSettings settings = TestSettings();
  settings.axisFlags.fixedYStep = true;
  const struct {
    double fixed;
    int expected;
  } cases[] = {{250, 250}, {2.9, 2}, {0, 100}, {0.5, 100}, {-100, 100}, {0.999, 100}};
  for (const auto& c : cases) {
    settings.yStep = c.fixed;
    EXPECT_EQ(YTickStep(layout, settings), c.expected) << c.fixed;
  }
  settings.yStep = 1;
  layout.range = {2000000000, -2000000000, 10000};
  // A 4e9 m span at a step of 1 would need 4e9 ticks; the step of 4e6 leaves 1000.
  EXPECT_EQ(YTickStep(layout, settings), 4000000);  // the automatic step bounded
}

TEST(ProfileAxesTest, TimeStepIsTheFirstWideEnoughForTheClockLabel) {
  // 3 hours on 380 pixels: 2.1 pixels a minute, so 15 minutes for a 30-pixel label.
  const double xscale = 380 / (3.0 / 24);
  EXPECT_EQ(TimeTickMinutes(xscale, 30, 180), 15);
  // At 2.1 pixels a minute, a 2-pixel label fits into a single minute.
  EXPECT_EQ(TimeTickMinutes(xscale, 2, 180), 1);
  EXPECT_EQ(TimeTickMinutes(xscale, 5000, 180), 960);
  EXPECT_EQ(TimeTickMinutes(xscale, 1, 1e7), 10000);  // bounded
}

TEST(ProfileAxesTest, ElapsedLabels) {
  const struct {
    double hours;
    const char* expected;
  } cases[] = {{0, "0:00"},
               {0.5, "0:30"},
               {2.25, "2:15"},
               {1.999, "2:00"},
               {1 + 59.4 / 60, "1:59"},
               {1 + 59.505 / 60, "2:00"},
               {12 + 5.0 / 60, "12:05"}};
  // Hours round to the nearest minute: 1.999 h is 119.94 minutes and shows 2:00, and 1 h 59.505
  // min also rounds up to 2:00. Hours are not zero-padded.
  for (const auto& c : cases) EXPECT_EQ(ElapsedLabel(c.hours), c.expected) << c.hours;
}

TEST(ProfileAxesTest, ClockLabelIsLocalTime) {
  const double day = DayFromUnix(1600000000);  // 2020-09-13 12:26:40 UTC
  {
    ScopedTimeZone utc("UTC0");
    EXPECT_EQ(ClockLabel(day), "12:26");
    // Clock labels zero-pad both hours and minutes, unlike elapsed labels.
    EXPECT_EQ(ClockLabel(DayFromUnix(3600 * 5 + 60 * 7)), "05:07");
  }
  {
    // POSIX TZ strings count offsets west of UTC, so "XYZ-3" is three hours east and moves 12:26
    // to 15:26.
    ScopedTimeZone east("XYZ-3");
    EXPECT_EQ(ClockLabel(day), "15:26");
  }
  // A day value far beyond any representable time gives an empty label.
  EXPECT_EQ(ClockLabel(1e300), "");
}

TEST(ProfileAxesTest, TimeAxisOfThreeHours) {
  ScopedTimeZone utc("UTC0");
  // Times of 0, 5400 and 10800 s give a three-hour time axis.
  auto track = MakeProfileTrack({0, 1000, 2000}, {100, 150, 200}, {0, 5400, 10800});
  ProfileSettings settings = TestSettings(12);  // "HH:MM" is 30 pixels wide
  settings.xAxis = XAxisMode::kTime;
  const ProfileLayout layout = Fit(*track, settings);
  RecordingCanvas canvas({400, 300});
  DrawXAxis(canvas, layout, settings, track->points.time);

  // The first label is the clock time of the start; the rest are elapsed times every 15 minutes,
  // the step a 30-pixel label needs at about 2 pixels a minute.
  const std::vector<std::string> expected = {"12:22", "0:30", "0:45", "1:00", "1:15", "1:30",
                                             "1:45",  "2:00", "2:15", "2:30", "2:45", "3:00"};
  EXPECT_EQ(Texts(canvas), expected);
  const auto lines = canvas.OfKind(PrimitiveKind::kLine);
  ASSERT_EQ(lines.size(), 13u);  // every 15 minutes, 0 to 180
  // Fifteen minutes is a twelfth of the 370-pixel plot: 20 + 30.8 truncates to 50. These lines run
  // up to the top of the plot at 7.
  EXPECT_EQ(lines[1]->points, (std::vector<CanvasPoint>{{50, 285}, {50, 7}}));
}

TEST(ProfileAxesTest, LabelsIgnoreACommaLocale) {
  const testing::CommaLocale comma;
  auto track = MakeProfileTrack({0, 45300}, {100, 200});
  ProfileSettings settings = TestSettings();
  RecordingCanvas canvas({400, 300});
  DrawXAxis(canvas, Fit(*track, settings), settings, track->points.distance);
  // The last distance label keeps its decimal point while a locale with a decimal comma is active.
  EXPECT_EQ(Texts(canvas).back(), "45.30");
}

TEST(ProfileAxesTest, FrameIsOnePolylineWithTheAxesPen) {
  auto track = MakeProfileTrack({0, 1000}, {100, 200});
  const ProfileSettings settings = TestSettings();
  RecordingCanvas canvas({400, 300});
  DrawFrame(canvas, Fit(*track, settings), settings);
  ASSERT_EQ(canvas.Primitives().size(), 1u);
  const RecordedPrimitive& frame = canvas.Primitives()[0];
  // The frame is a closed outline of five points: left 20, top 7.5 truncated to 7, right 390 and
  // bottom 285, ending where it starts.
  EXPECT_EQ(frame.points,
            (std::vector<CanvasPoint>{{20, 7}, {20, 285}, {390, 285}, {390, 7}, {20, 7}}));
  EXPECT_EQ(canvas.StateOf(frame).pen, AxesPen(settings));
}

}  // namespace
}  // namespace tessaro
