/*
 * Tests the marker parts of the profile view: MarkerLabelPlacer choosing above or below a marker
 * and a sideways shift, MarkerX finding a marker's column in distance or time mode,
 * MarkerLabelText composing the text, and the drawing of symbols and labels onto a
 * RecordingCanvas. A placer remembers what it has already placed, so repeated Place calls at one
 * spot give different shifts. Tests that check a single placement therefore start from a fresh
 * placer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ProfileTestSupport.h"
#include "view/MarkerLabels.h"
#include "view/ProfileAxes.h"
#include "view/RecordingCanvas.h"

namespace tessaro {
namespace {

using testing::MakeProfileTrack;
using testing::TestSettings;

// A 400 x 300 drawing whose plot runs from 150 to 250 at half a pixel per metre.
ProfileLayout HalfPixelLayout() {
  // ForSize supplies the width and the margin mx that the placer's bounds use; top, bottom and
  // yscale are then overwritten, so every expected row below follows from a 100-pixel plot at 0.5
  // pixels per metre.
  ProfileLayout layout = ProfileLayout::ForSize({400, 300}, false);
  layout.top = 150;
  layout.bottom = 250;
  layout.yscale = 0.5;
  return layout;
}

// Only distance, altitude and comment are set; the photo case further down changes isWaypoint on
// the returned marker afterwards.
std::unique_ptr<CFotos> Marker(double distance, double altitude, const char* comment) {
  auto marker = std::make_unique<CFotos>();
  marker->distance = distance;
  marker->altitude = altitude;
  marker->comment = comment;
  return marker;
}

// Each case gives the marker row yv and the label length, with a label width of 12 (box 100 to
// 112). Near the top (row 160) the label goes below, 182 to 212. With length 95 the box cannot
// stay at 222 (222 - 95 < 150), so it is anchored at the marker row 245. With length 100, even 245
// - 150 = 95 is too short, so it is anchored at the bottom 250 and shifted 10 pixels.
TEST(MarkerLabelsTest, Placements) {
  struct Case {
    const char* name;
    int yv, length;
    bool below;
    int shift, anchorY;
    CanvasRect box;
  };
  const Case cases[] = {
      // Equally near both edges: above; o = trunc((200 - 30 - 150) / 0.5) = 40.
      {"middle", 200, 30, false, 0, 180, {100, 150, 112, 180}},
      {"near the top", 160, 30, true, 0, 182, {100, 182, 112, 212}},
      {"near the bottom with room", 245, 20, false, 0, 222, {100, 202, 112, 222}},
      {"pushed to the marker", 245, 95, false, 0, 245, {100, 150, 112, 245}},
      // No room even at the marker: the label starts beside it.
      {"beside the marker", 245, 100, false, 10, 250, {110, 150, 122, 250}},
  };
  // A new layout and placer per case, since a placer's earlier placements change the shift of the
  // next one.
  for (const Case& c : cases) {
    const ProfileLayout layout = HalfPixelLayout();
    MarkerLabelPlacer placer(layout);
    const auto placement = placer.Place(100, c.yv, c.length, 12);
    ASSERT_TRUE(placement) << c.name;
    EXPECT_EQ(placement->below, c.below) << c.name;
    EXPECT_EQ(placement->shift, c.shift) << c.name;
    EXPECT_EQ(placement->anchorY, c.anchorY) << c.name;
    EXPECT_EQ(placement->box, c.box) << c.name;
  }
}

// 101 pixels is more than the plot's height of 250 - 150 = 100, so no anchor fits and Place
// returns an empty result.
TEST(MarkerLabelsTest, LabelLongerThanThePlotIsSkipped) {
  const ProfileLayout layout = HalfPixelLayout();
  MarkerLabelPlacer placer(layout);
  EXPECT_FALSE(placer.Place(100, 200, 101, 12));
}

// The second label moves one label width (12) right, the third 13 left, so labels at one point fan
// out to alternate sides.
TEST(MarkerLabelsTest, LabelsAtOnePointTakeAlternatingShifts) {
  const ProfileLayout layout = HalfPixelLayout();
  MarkerLabelPlacer placer(layout);
  std::vector<int> shifts;
  for (int i = 0; i < 3; ++i) shifts.push_back(placer.Place(100, 200, 30, 12)->shift);
  EXPECT_EQ(shifts, (std::vector<int>{0, 12, -13}));
}

TEST(MarkerLabelsTest, ShiftsStayOffTheLeftMarginStrip) {
  const ProfileLayout layout = HalfPixelLayout();
  MarkerLabelPlacer placer(layout);
  // At the left edge the shifts cannot go left, so they run 0, 1, 2, ... to the right.
  EXPECT_EQ(placer.Place(20, 200, 30, 12)->shift, 0);
  EXPECT_EQ(placer.Place(20, 200, 30, 12)->shift, 12);
}

// The same spot is asked for 100 times: shifts grow until they leave the range from mx to width -
// mx / 2, after which Place returns nothing. Every box that is placed lies inside that range.
TEST(MarkerLabelsTest, LabelsWithoutRoomBetweenTheMarginsAreSkipped) {
  const ProfileLayout layout = HalfPixelLayout();
  MarkerLabelPlacer placer(layout);
  int placed = 0;
  for (int i = 0; i < 100; ++i) {
    const auto placement = placer.Place(200, 200, 30, 12);
    if (!placement) continue;
    ++placed;
    EXPECT_GE(placement->box.left, layout.mx);
    EXPECT_LE(placement->box.right, layout.width - layout.mx / 2);
  }
  // 12-pixel labels between 20 and 390.
  EXPECT_GE(placed, 25);
  EXPECT_LE(placed, 30);
}

// The times are proportional to distance (1350 s per 1000 m), so a marker placed by its distance
// lands on the same column in either mode.
TEST(MarkerLabelsTest, MarkerXInTimeModeFallsBackToTheDistance) {
  auto track = MakeProfileTrack({0, 1000, 2000}, {100, 150, 200}, {0, 1350, 2700});
  ProfileSettings settings = TestSettings();
  settings.xAxis = XAxisMode::kTime;
  ProfileLayout layout = ProfileLayout::ForSize({400, 300}, false);
  layout.FitTrack(*track, settings);
  CFotos marker;
  marker.distance = 1500;                           // three quarters of the way, in time too
  EXPECT_EQ(MarkerX(marker, layout, *track), 297);  // trunc(20 + 0.75 x 370)
  // Point 1's time is 1350 of 2700 s, half the axis: trunc(20 + 0.5 x 370) = 205.
  marker.pointTime = track->points.time[1];
  EXPECT_EQ(MarkerX(marker, layout, *track), 205);
  // In distance mode the pointTime set above is not used, and the distance 1500 gives 297 again.
  settings.xAxis = XAxisMode::kDistance;
  layout.FitTrack(*track, settings);
  EXPECT_EQ(MarkerX(marker, layout, *track), 297);
}

// With altitudeInMarkerLabels the altitude 1234.4 appears as a whole number, followed by a unit
// and " - " before the comment; usUnits switches the unit word.
TEST(MarkerLabelsTest, LabelText) {
  ProfileSettings settings = TestSettings();
  const auto marker = Marker(10, 1234.4, "Coll");
  EXPECT_EQ(MarkerLabelText(*marker, settings), "Coll");
  settings.altitudeInMarkerLabels = true;
  EXPECT_EQ(MarkerLabelText(*marker, settings), "1234 m - Coll");
  settings.usUnits = true;
  EXPECT_EQ(MarkerLabelText(*marker, settings), "1234 ft - Coll");
}

// A waypoint at 1000 m and a photo (isWaypoint false) at 2000 m. DrawMarkerSymbols returns one
// LabelBox per marker and draws one ellipse each. The ellipse's brush takes the axes colour for
// the waypoint and the curve colour for the photo.
TEST(MarkerLabelsTest, SymbolsAndLabelsDrawn) {
  auto track = MakeProfileTrack({0, 1000, 2000}, {0, 150, 300});
  track->markers.push_back(Marker(1000, 150, "Font"));
  auto photo = Marker(2000, 300, "foto");
  photo->isWaypoint = false;
  track->markers.push_back(std::move(photo));
  const ProfileSettings settings = TestSettings();
  ProfileLayout layout = ProfileLayout::ForSize({400, 300}, false);
  layout.FitTrack(*track, settings);
  RecordingCanvas canvas({400, 300});

  const std::vector<LabelBox> boxes = DrawMarkerSymbols(canvas, layout, settings, *track);
  ASSERT_EQ(boxes.size(), 2u);
  // 150 m maps to trunc(300 - 138.75 - 15) = 146.
  EXPECT_EQ(boxes[0].left, 201);
  EXPECT_EQ(boxes[0].top, 142);
  EXPECT_EQ(boxes[0].right, 210);
  EXPECT_EQ(boxes[0].bottom, 151);
  const auto symbols = canvas.OfKind(PrimitiveKind::kEllipse);
  ASSERT_EQ(symbols.size(), 2u);
  // The ellipse lies one pixel inside the returned box on every side.
  EXPECT_EQ(symbols[0]->box, (CanvasRect{202, 143, 209, 150}));
  EXPECT_EQ(canvas.StateOf(*symbols[0]).brush.color, settings.axes.ToColorRef());
  EXPECT_EQ(canvas.StateOf(*symbols[1]).brush.color, settings.curve.ToColorRef());

  // Clear drops the symbol primitives, so the OfKind queries below see only what DrawMarkerLabels
  // draws.
  canvas.Clear();
  DrawMarkerLabels(canvas, layout, settings, *track);
  const auto texts = canvas.OfKind(PrimitiveKind::kText);
  ASSERT_EQ(texts.size(), 2u);
  // "Font" is 20 pixels long; its marker is at trunc(300 - trunc(138.75) - 15) = 147 for the
  // label, nearer the bottom: the label goes above, 45 m (41.625 pixels) up.
  EXPECT_EQ(texts[0]->points[0], (CanvasPoint{205, 105}));
  EXPECT_EQ(canvas.StateOf(*texts[0]).textAlign, kAlignRight | kAlignBaseline);
  // The one at the top goes below.
  EXPECT_EQ(texts[1]->points[0], (CanvasPoint{390, 49}));
  EXPECT_EQ(canvas.StateOf(*texts[1]).textAlign, kAlignLeft | kAlignBaseline);
  // Each label has one leader line, running from the marker row to the label's anchor row and
  // drawn with the axes pen.
  const auto leaders = canvas.OfKind(PrimitiveKind::kLine);
  ASSERT_EQ(leaders.size(), 2u);
  EXPECT_EQ(leaders[0]->points, (std::vector<CanvasPoint>{{205, 147}, {205, 105}}));
  EXPECT_EQ(canvas.StateOf(*leaders[0]).pen, AxesPen(settings));
  EXPECT_EQ(canvas.StateOf(*texts[0]).font.escapement, kWaypointLabelEscapement);
}

}  // namespace
}  // namespace tessaro
