#include "document/RouteOverlay.h"

#include <gtest/gtest.h>

#include "document/WmsRequest.h"
#include "model/CFotos.h"
#include "model/CTrack.h"
#include "view/RecordingCanvas.h"

namespace tessaro {
namespace {

constexpr OverlayColours kColours{0x111111, 0x222222, 0x333333, 0x444444};

// Points on a line heading north through the marker at (400000, 4600000), `step` metres apart,
// from 300 m south to 300 m north of it.
TrackPoints NorthwardPoints(double step) {
  TrackPoints points;
  for (double northing = 4599700; northing <= 4600300; northing += step) {
    points.easting.push_back(400000);
    points.northing.push_back(northing);
  }
  return points;
}

CFotos Marker() {
  CFotos marker;
  marker.easting = 400000;
  marker.northing = 4600000;
  marker.comment = "Fuente";
  return marker;
}

TEST(RouteOverlayTest, TheTrackInsideTheWindowRunsUpThroughTheCrossWithArrowHeads) {
  RecordingCanvas canvas({kOrthophotoWidth, kOrthophotoHeight});
  DrawRouteOverlay(canvas, NorthwardPoints(50), Marker(), kColours);

  // The window is 309 x 211 m (bounds truncated), 1.995 pixels a metre to fit its height:
  // points 50 m apart are 100 pixels apart, and only the five inside (from 100 m south to
  // 100 m north) are drawn.
  std::vector<CanvasPoint> track;
  for (const RecordedPrimitive* line : canvas.OfKind(PrimitiveKind::kLine)) {
    const Pen& pen = canvas.StateOf(*line).pen;
    if (pen.color != kColours.curve) {
      EXPECT_EQ(pen, (Pen{PenStyle::kDash, 1, kColours.axes}));
      continue;
    }
    EXPECT_EQ(pen.width, 2);
    if (track.empty()) track.push_back(line->points[0]);
    EXPECT_EQ(line->points[0], track.back());
    track.push_back(line->points[1]);
  }
  EXPECT_EQ(track,
            (std::vector<CanvasPoint>{{309, 409}, {309, 309}, {309, 209}, {309, 109}, {309, 9}}));
  const auto heads = canvas.OfKind(PrimitiveKind::kPolygon);
  ASSERT_EQ(heads.size(), 4u);
  EXPECT_EQ(heads[0]->points, (std::vector<CanvasPoint>{{309, 309}, {316, 324}, {301, 324}}));
  EXPECT_EQ(canvas.StateOf(*heads[0]).brush.color, kColours.text);

  const auto labels = canvas.OfKind(PrimitiveKind::kText);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->text, "Fuente");
  EXPECT_EQ(labels[0]->points[0], (CanvasPoint{314, 193}));
  EXPECT_EQ(canvas.StateOf(*labels[0]).textColor, kColours.axes);
}

TEST(RouteOverlayTest, ShortSegmentsGetNoHeadAndRepeatedPixelsNoLine) {
  RecordingCanvas canvas({kOrthophotoWidth, kOrthophotoHeight});
  DrawRouteOverlay(canvas, NorthwardPoints(0.2), Marker(), kColours);
  EXPECT_TRUE(canvas.OfKind(PrimitiveKind::kPolygon).empty());
  // Points 0.4 pixels apart: about two of every five fall on a pixel already drawn.
  size_t trackLines = 0;
  for (const RecordedPrimitive* line : canvas.OfKind(PrimitiveKind::kLine)) {
    if (canvas.StateOf(*line).pen.color == kColours.curve) ++trackLines;
  }
  EXPECT_GT(trackLines, 350u);
  EXPECT_LT(trackLines, 500u);
}

}  // namespace
}  // namespace tessaro
