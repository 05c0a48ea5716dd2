#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ProfileTestSupport.h"
#include "view/InsertionPointer.h"
#include "view/RecordingCanvas.h"

namespace tessaro {
namespace {

using testing::MakeProfileTrack;
using testing::TestSettings;

constexpr CanvasSize kSize{400, 300};

// 3700 m over the 370 plot pixels of a 400 x 300 view: the points stand on the columns
// 20, 30, 40, 50, 60 and 390. The plot runs from row 7 (top 7.5) to 285.
std::unique_ptr<CTrack> ColumnTrack() {
  return MakeProfileTrack({0, 100, 200, 300, 400, 3700}, {100, 110, 120, 130, 140, 150});
}

ProfileLayout FittedLayout(const CTrack& track, const ProfileSettings& settings) {
  ProfileLayout layout = ProfileLayout::ForSize(kSize, false);
  layout.FitTrack(track, settings);
  return layout;
}

TEST(InsertionPointerTest, PointerIndexByPixelColumn) {
  const auto track = ColumnTrack();
  const ProfileSettings settings = TestSettings();
  const ProfileLayout layout = FittedLayout(*track, settings);
  struct Case {
    int x, index;
  };
  const Case cases[] = {
      {30, 1},    // exactly on a point's column
      {40, 2},    // on the column of the right one of a pair
      {35, 1},    // halfway: the left one
      {36, 2},    // nearer the right one
      {25, -1},   // before the first column searched (point 1)
      {389, 5},   // nearer the last point
      {390, -1},  // on the last column: no segment starts there
      {500, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindPointerIndex(layout, track->points.distance, c.x), c.index) << c.x;
  }
}

TEST(InsertionPointerTest, PointerIndexOnAMillionPoints) {
  std::vector<double> distance(1'000'000);
  for (size_t i = 0; i < distance.size(); ++i) distance[i] = static_cast<double>(i);
  const auto track = MakeProfileTrack(distance, std::vector<double>(distance.size(), 100.0));
  const ProfileSettings settings = TestSettings();
  const ProfileLayout layout = FittedLayout(*track, settings);
  const int index = FindPointerIndex(layout, track->points.distance, 205);
  ASSERT_GT(index, 0);
  // The last point on the column: the one whose next point lies right of it.
  const auto i = static_cast<size_t>(index);
  EXPECT_EQ(layout.XPixel(distance[i]), 205);
  EXPECT_EQ(layout.XPixel(distance[i + 1]), 206);
}

TEST(InsertionPointerTest, DrawsLineDotAndValues) {
  const auto track = ColumnTrack();
  const ProfileSettings settings = TestSettings();
  const ProfileLayout layout = FittedLayout(*track, settings);
  InsertionPointer pointer;
  pointer.MoveTo(35, 100);
  RecordingCanvas canvas(kSize);
  pointer.Draw(canvas, layout, settings, *track);

  EXPECT_EQ(pointer.Index(), 1);
  const auto lines = canvas.OfKind(PrimitiveKind::kLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->points, (std::vector<CanvasPoint>{{35, 285}, {35, 7}}));
  const int y = layout.YPixel(110);
  const auto dots = canvas.OfKind(PrimitiveKind::kEllipse);
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_EQ(dots[0]->box, (CanvasRect{33, y - 2, 38, y + 3}));
  const auto texts = canvas.OfKind(PrimitiveKind::kText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text, " 110");
  EXPECT_EQ(canvas.StateOf(*texts[0]).textAlign, kAlignLeft | kAlignTop);
  EXPECT_EQ(texts[1]->text, "0.1 ");
  EXPECT_EQ(canvas.StateOf(*texts[1]).textAlign, kAlignRight | kAlignTop);
}

TEST(InsertionPointerTest, DrawsNothingInTimeModeOrOutsideThePlot) {
  const auto track = MakeProfileTrack({0, 100, 200, 300, 400, 3700}, {1, 2, 3, 4, 5, 6},
                                      {0, 1350, 2700, 4050, 5400, 6750});
  ProfileSettings settings = TestSettings();
  struct Case {
    const char* name;
    XAxisMode axis;
    int x;
  };
  const Case cases[] = {{"time mode", XAxisMode::kTime, 200},
                        {"on the left edge", XAxisMode::kDistance, 20},
                        {"on the right edge", XAxisMode::kDistance, 390}};
  for (const Case& c : cases) {
    settings.xAxis = c.axis;
    InsertionPointer pointer;
    pointer.MoveTo(c.x, 100);
    RecordingCanvas canvas(kSize);
    pointer.Draw(canvas, FittedLayout(*track, settings), settings, *track);
    EXPECT_TRUE(canvas.Primitives().empty()) << c.name;
    EXPECT_EQ(pointer.Index(), -1) << c.name;
  }
}

TEST(InsertionPointerTest, MoveRepaintsOnlyWhatChanges) {
  const auto track = ColumnTrack();
  const ProfileSettings settings = TestSettings();
  const ProfileLayout layout = FittedLayout(*track, settings);
  InsertionPointer pointer;
  EXPECT_TRUE(pointer.MoveTo(35, 100).wholeView);
  RecordingCanvas canvas(kSize);
  pointer.Draw(canvas, layout, settings, *track);

  const PointerRepaint repaint = pointer.MoveTo(40, 120);
  EXPECT_FALSE(repaint.wholeView);
  // Text measure: 5 pixels per character, 10 high.
  const std::vector<CanvasRect> expected = {
      {33, 7, 38, 285},  // the old line
      {35, 7, 55, 17},   // " 110"
      {15, 7, 35, 17},   // "0.1 "
      {37, 7, 44, 285},  // the new line
      {40, 7, 60, 17},   // the values, moved with the pointer
      {20, 7, 40, 17},
  };
  EXPECT_EQ(std::vector<CanvasRect>(repaint.Areas().begin(), repaint.Areas().end()), expected);
  // The values are repainted once; the next move without a drawing leaves them out.
  EXPECT_EQ(pointer.MoveTo(41, 120).Areas().size(), 2u);
}

}  // namespace
}  // namespace tessaro
