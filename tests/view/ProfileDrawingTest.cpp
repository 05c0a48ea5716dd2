/*
 * Tests DrawProfile, which draws a whole elevation profile of a track on a canvas: the curve in
 * one of three styles, an optional overlay series, the axes, the frame, text lines, and marker
 * symbols with their labels. Each test records the drawing with a RecordingCanvas and checks
 * points, primitive kinds, drawing order and pens. It also checks the DrawnProfile result, which
 * reports whether a graph was drawn, the layout used and the marker boxes. Degenerate, non-finite
 * and very long inputs are checked for bounded output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ProfileTestSupport.h"
#include "view/ProfileAxes.h"
#include "view/ProfileDrawing.h"
#include "view/RecordingCanvas.h"

namespace tessaro {
namespace {

using testing::MakeProfileTrack;
using testing::TestSettings;

constexpr CanvasSize kSize{400, 300};

// The solid one-pixel pen in the curve colour; matching on it separates curve polylines from those
// drawn with the axes pen.
Pen CurvePen(const ProfileSettings& settings) {
  return {PenStyle::kSolid, 1, settings.curve.ToColorRef()};
}

// Index of the first primitive that satisfies `match`, or -1.
template <typename Match>
long FirstIndex(const RecordingCanvas& canvas, Match match) {
  const auto& all = canvas.Primitives();
  const auto it = std::find_if(all.begin(), all.end(), match);
  return it == all.end() ? -1 : static_cast<long>(it - all.begin());
}

// Five points 100 m apart on an axis fixed at 200 m: the third lies on `right`.
std::unique_ptr<CTrack> OverlongTrack() {
  return MakeProfileTrack({0, 100, 200, 300, 400}, {100, 150, 200, 150, 100});
}

TEST(ProfileDrawingTest, CurveStylesStopAtTheRightEdge) {
  auto track = OverlongTrack();
  ProfileSettings settings = TestSettings();
  settings.fixedAxisLength = true;
  settings.axisLength = 200;
  // With the axis fixed at 200 m, xscale is 370 / 200 = 1.85, so 100 m lands at 205 and 200 m on
  // right = 390. At 0.925 pixels a metre, an altitude of 100 m lies at trunc(285 - 92.5) = 192.
  const std::vector<CanvasPoint> drawn = {{20, 192}, {205, 146}, {390, 100}};

  settings.curveStyle = CurveStyle::kLine;
  RecordingCanvas line(kSize);
  DrawProfile(line, {*track, settings});
  const auto lines = line.OfKind(PrimitiveKind::kPolyline);
  EXPECT_EQ(lines.front()->points, drawn);
  EXPECT_EQ(line.StateOf(*lines.front()).pen, CurvePen(settings));

  settings.curveStyle = CurveStyle::kLineAndPoints;
  RecordingCanvas points(kSize);
  DrawProfile(points, {*track, settings});
  EXPECT_EQ(points.OfKind(PrimitiveKind::kPolyline).front()->points, drawn);
  const auto circles = points.OfKind(PrimitiveKind::kEllipse);
  ASSERT_EQ(circles.size(), 3u);
  // Each point is a circle from x - 2 to x + 3 and from y - 2 to y + 3 around its pixel, filled
  // white and outlined with the curve pen.
  EXPECT_EQ(circles[1]->box, (CanvasRect{203, 144, 208, 149}));
  EXPECT_EQ(points.StateOf(*circles[1]).brush.color, 0xFFFFFFu);
  EXPECT_EQ(points.StateOf(*circles[1]).pen, CurvePen(settings));

  settings.curveStyle = CurveStyle::kFilled;
  RecordingCanvas filled(kSize);
  DrawProfile(filled, {*track, settings});
  const auto polygons = filled.OfKind(PrimitiveKind::kPolygon);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0]->points,
            (std::vector<CanvasPoint>{{20, 285}, {20, 192}, {205, 146}, {390, 100}, {390, 285}}));
  EXPECT_EQ(filled.StateOf(*polygons[0]).brush.color, settings.curve.ToColorRef());
}

TEST(ProfileDrawingTest, FilledCurveClosesUnderItsLastPoint) {
  auto track = MakeProfileTrack({0, 100, 200}, {100, 150, 200});
  ProfileSettings settings = TestSettings();
  settings.curveStyle = CurveStyle::kFilled;
  RecordingCanvas canvas(kSize);
  DrawProfile(canvas, {*track, settings});
  // Without a fixed length the track fills the plot, so the polygon closes under right = 390.
  EXPECT_EQ(canvas.OfKind(PrimitiveKind::kPolygon)[0]->points.back(), (CanvasPoint{390, 285}));
  settings.fixedAxisLength = true;
  settings.axisLength = 400;
  // Clear empties the recording, so the second drawing is checked on its own.
  canvas.Clear();
  DrawProfile(canvas, {*track, settings});
  // On a 400 m axis the 200 m end lies at 20 + 200 x 370 / 400 = 205, and the polygon closes there
  // rather than at the right edge.
  EXPECT_EQ(canvas.OfKind(PrimitiveKind::kPolygon)[0]->points.back(), (CanvasPoint{205, 285}));
}

TEST(ProfileDrawingTest, DrawingOrder) {
  auto track = MakeProfileTrack({0, 1000, 2000}, {100, 200, 150});
  track->points.heartRate = {92, 171, 120};
  track->heartRate = {171, 92, 128, 3};
  auto marker = std::make_unique<CFotos>();
  marker->distance = 1000;
  marker->altitude = 200;
  marker->comment = "Coll";
  // The marker at 1000 m carries the comment that becomes its label.
  track->markers.push_back(std::move(marker));
  ProfileSettings settings = TestSettings();
  settings.overlayMode = kOverlayHeartRate;
  settings.textMode = TextMode::kOverGraph;
  const std::vector<std::string> lines = {"Distancia: 2.00 km"};
  RecordingCanvas canvas(kSize);
  // DrawProfile returns the layout it used, so the checks below can compare its margins.
  const DrawnProfile drawn = DrawProfile(canvas, {*track, settings, lines});

  const auto state = [&](const RecordedPrimitive& p) { return canvas.StateOf(p); };
  const long curve = FirstIndex(canvas, [&](const RecordedPrimitive& p) {
    return p.kind == PrimitiveKind::kPolyline && state(p).pen == CurvePen(settings);
  });
  const long overlay = FirstIndex(canvas, [&](const RecordedPrimitive& p) {
    // The frame also uses the axes pen, so this search finds the overlay only while the overlay is
    // drawn before the frame.
    return p.kind == PrimitiveKind::kPolyline && state(p).pen == AxesPen(settings);
  });
  const long axis = FirstIndex(canvas, [](const RecordedPrimitive& p) { return p.text == "m "; });
  const long frame = FirstIndex(canvas, [](const RecordedPrimitive& p) {
    // Five points identify the closed frame; the curve and the overlay here have three each.
    return p.kind == PrimitiveKind::kPolyline && p.points.size() == 5;
  });
  const long text =
      FirstIndex(canvas, [&](const RecordedPrimitive& p) { return p.text == lines[0]; });
  const long symbol = FirstIndex(
      canvas, [](const RecordedPrimitive& p) { return p.kind == PrimitiveKind::kEllipse; });
  const long label =
      FirstIndex(canvas, [](const RecordedPrimitive& p) { return p.text == "Coll"; });
  // The expected order is curve, overlay, axes, frame, text lines, marker symbols and marker
  // labels, each drawn over the previous one.
  EXPECT_EQ(curve, 0);
  EXPECT_LT(curve, overlay);
  EXPECT_LT(overlay, axis);
  EXPECT_LT(axis, frame);
  EXPECT_LT(frame, text);
  EXPECT_LT(text, symbol);
  EXPECT_LT(symbol, label);
  // The overlay's scale takes the wider right margin; the text keeps the top margin.
  EXPECT_TRUE(drawn.graphDrawn);
  EXPECT_EQ(drawn.layout.right, 380);
  EXPECT_EQ(drawn.layout.top, 7.5);
  ASSERT_EQ(drawn.markerBoxes.size(), 1u);
  // The marker at 1000 m maps to 20 + 1000 x 360 / 2000 = 200 with the overlay's right edge at
  // 380, and its box starts 4 pixels left of that.
  EXPECT_EQ(drawn.markerBoxes[0].left, 200 - 4);
  // Text colour and a transparent background are already set in the first recorded state, before
  // anything is drawn.
  EXPECT_EQ(canvas.States().front().textColor, settings.text.ToColorRef());
  EXPECT_TRUE(canvas.States().front().transparentBackground);
}

TEST(ProfileDrawingTest, OverlaysAreNotCutAtTheRightEdge) {
  auto track = OverlongTrack();
  track->points.heartRate = {100, 110, 120, 130, 140};
  track->heartRate = {140, 100, 120, 5};
  ProfileSettings settings = TestSettings();
  settings.fixedAxisLength = true;
  settings.axisLength = 200;
  settings.overlayMode = kOverlayHeartRate;
  RecordingCanvas canvas(kSize);
  DrawProfile(canvas, {*track, settings});
  const auto polylines = canvas.OfKind(PrimitiveKind::kPolyline);
  ASSERT_GE(polylines.size(), 2u);
  EXPECT_EQ(polylines[0]->points.size(), 3u);  // curve: up to `right`
  EXPECT_EQ(polylines[1]->points.size(), 5u);  // overlay: every point
  // The overlay is not cut by the axis length: 400 m at 360 / 200 = 1.8 pixels a metre ends at 20
  // + 720, far beyond the right edge.
  EXPECT_EQ(polylines[1]->points.back().x, 20 + 2 * 360);
}

TEST(ProfileDrawingTest, TextAboveTheGraphMovesItsTop) {
  auto track = MakeProfileTrack({0, 1000}, {100, 200});
  ProfileSettings settings = TestSettings();
  settings.textMode = TextMode::kAboveGraph;
  const std::vector<std::string> lines = {"Uno", "Dos"};
  RecordingCanvas canvas(kSize);
  const DrawnProfile drawn = DrawProfile(canvas, {*track, settings, lines});
  // The text ends at 1 + (10 + 1) x 2 = 23; the top altitude label, standing on the graph's
  // top line, needs its own height of 10 above it.
  EXPECT_EQ(drawn.layout.top, 33);
  const auto texts = canvas.OfKind(PrimitiveKind::kText);
  EXPECT_EQ(texts[0]->text, "Uno");
  // Text lines start 1 pixel below the top and advance by the 10-pixel line height plus 1.
  EXPECT_EQ(texts[0]->points[0], (CanvasPoint{20, 1}));
  EXPECT_EQ(texts[1]->points[0], (CanvasPoint{20, 12}));
  EXPECT_EQ(canvas.StateOf(*texts[0]).textAlign, kAlignLeft | kAlignTop);
  EXPECT_EQ(canvas.StateOf(*texts[0]).font, settings.textFont);
}

TEST(ProfileDrawingTest, TextLeavingNoPlotIsDrawnAlone) {
  auto track = MakeProfileTrack({0, 1000}, {100, 200});
  ProfileSettings settings = TestSettings();
  settings.textMode = TextMode::kAboveGraph;
  // Five lines need 1 + 5 x 11 = 56 pixels on a 40-pixel canvas, so no plot area is left and only
  // the text is drawn.
  const std::vector<std::string> lines(5, "[A+] m");
  RecordingCanvas canvas({100, 40});
  const DrawnProfile drawn = DrawProfile(canvas, {*track, settings, lines});
  EXPECT_FALSE(drawn.graphDrawn);
  EXPECT_EQ(canvas.Primitives().size(), 5u);
  EXPECT_EQ(canvas.OfKind(PrimitiveKind::kText).size(), 5u);
}

TEST(ProfileDrawingTest, NothingWithoutAltitudesOrDistances) {
  auto noDistance = MakeProfileTrack({0, 1000}, {100, 200});
  // Either missing array leaves nothing to draw: no graph, and not a single primitive.
  noDistance->points.distance.clear();
  auto noAltitude = MakeProfileTrack({0, 1000}, {100, 200});
  noAltitude->points.altitude.clear();
  const ProfileSettings settings = TestSettings();
  for (const CTrack* track : {noDistance.get(), noAltitude.get()}) {
    RecordingCanvas canvas(kSize);
    EXPECT_FALSE(DrawProfile(canvas, {*track, settings}).graphDrawn);
    EXPECT_TRUE(canvas.Primitives().empty());
  }
}

TEST(ProfileDrawingTest, DegenerateInputsAreBounded) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::vector<double> distance, altitude;
    void (*adjust)(ProfileSettings&);
    bool curveDrawn;
  };
  // Every case still yields a graph with a positive vertical scale. The cases with no distance
  // span to scale, or no finite points, draw no curve polygon.
  const Case cases[] = {
      {"one repeated point", {0, 0, 0}, {10, 10, 10}, [](ProfileSettings&) {}, false},
      {"fixed Y step 0",
       {0, 1000},
       {0, 300},
       [](ProfileSettings& s) {
         s.axisFlags.fixedYStep = true;
         s.yStep = 0;
       },
       true},
      {"fixed Y step of a millimetre",
       {0, 1000},
       {0, 300},
       [](ProfileSettings& s) {
         s.axisFlags.fixedYStep = true;
         s.yStep = 0.001;
       },
       true},
      {"fixed Y step 1 over a huge range",
       {0, 1000},
       {0, 300},
       [](ProfileSettings& s) {
         s.axisFlags.fixedYStep = true;
         s.yStep = 1;
         s.altitudeRange = {2000000000, -2000000000, 0};
       },
       true},
      {"negative X step",
       {0, 1000},
       {0, 300},
       [](ProfileSettings& s) {
         s.axisFlags.fixedXStep = true;
         s.xStepKm = -1;
       },
       true},
      {"fixed axis length 0",
       {0, 1000},
       {0, 300},
       [](ProfileSettings& s) {
         s.fixedAxisLength = true;
         s.axisLength = 0;
       },
       false},
      {"fixed top under the bottom",
       {0, 1000},
       {0, 300},
       [](ProfileSettings& s) {
         s.altitudeRange = {1800, 2000, 10};
       },
       true},
      {"non-finite values", {0, inf, nan}, {nan, 1e300, -inf}, [](ProfileSettings&) {}, false},
      {"scale 1:10 without length",
       {0, 0},
       {0, 300},
       [](ProfileSettings& s) { s.scale1to10 = true; },
       false},
  };
  for (const Case& c : cases) {
    auto track = MakeProfileTrack(c.distance, c.altitude);
    ProfileSettings settings = TestSettings();
    // The filled style makes a drawn curve show up as exactly one polygon, so the polygon count
    // tells whether the curve was drawn.
    settings.curveStyle = CurveStyle::kFilled;
    c.adjust(settings);
    RecordingCanvas canvas(kSize);
    const DrawnProfile drawn = DrawProfile(canvas, {*track, settings});
    EXPECT_TRUE(drawn.graphDrawn) << c.name;
    EXPECT_GT(drawn.layout.yscale, 0) << c.name;
    // The step fallbacks keep the tick count bounded, so the total stays under three primitives
    // per allowed tick.
    EXPECT_LT(canvas.Primitives().size(), size_t{3 * kMaxAxisTicks}) << c.name;
    EXPECT_EQ(canvas.OfKind(PrimitiveKind::kPolygon).size(), c.curveDrawn ? 1u : 0u) << c.name;
    // The frame is always there.
    EXPECT_FALSE(canvas.OfKind(PrimitiveKind::kPolyline).empty()) << c.name;
  }
}

TEST(ProfileDrawingTest, LongTracksAreThinnedPerPixelColumn) {
  constexpr size_t kPoints = 100000;
  // 100000 points one metre apart, on a sine of 100 m amplitude around 150 m.
  std::vector<double> distance(kPoints), altitude(kPoints);
  for (size_t i = 0; i < kPoints; ++i) {
    distance[i] = static_cast<double>(i);
    altitude[i] = 150 + 100 * std::sin(static_cast<double>(i) / 50);
  }
  auto track = MakeProfileTrack(distance, altitude);
  const ProfileSettings settings = TestSettings();
  RecordingCanvas canvas(kSize);
  const DrawnProfile drawn = DrawProfile(canvas, {*track, settings});
  const auto& curve = canvas.OfKind(PrimitiveKind::kPolyline).front()->points;
  // The plot spans the 371 columns from 20 to 390, and the thinned curve may keep at most four
  // points per column.
  EXPECT_LE(curve.size(), size_t{4 * 371});
  // Every column keeps the extremes of its points.
  const int column = drawn.layout.XPixel(50000);
  int low = 1000, high = -1000;
  for (size_t i = 0; i < kPoints; ++i) {
    if (drawn.layout.XPixel(distance[i]) != column) continue;
    low = std::min(low, drawn.layout.YPixel(altitude[i]));
    high = std::max(high, drawn.layout.YPixel(altitude[i]));
  }
  int keptLow = 1000, keptHigh = -1000;
  for (const CanvasPoint& p : curve) {
    if (p.x != column) continue;
    keptLow = std::min(keptLow, p.y);
    keptHigh = std::max(keptHigh, p.y);
  }
  // The thinned curve must keep both the highest and the lowest pixel of all points that map into
  // that column.
  EXPECT_EQ(keptLow, low);
  EXPECT_EQ(keptHigh, high);
}

}  // namespace
}  // namespace tessaro
