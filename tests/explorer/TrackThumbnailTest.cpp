/*
 * Tests of DrawTrackThumbnail and MakeTrackThumbnail on small tracks built point by point. Each
 * test loads and prepares a CTrack, then overwrites the distances, UTM box and altitude range that
 * the drawing reads, so the expected pixels follow from those numbers alone.
 */
#include "explorer/TrackThumbnail.h"

#include <gtest/gtest.h>

#include "explorer/RasterCanvas.h"
#include "explorer/ThumbnailDib.h"
#include "model/CTrack.h"

namespace tessaro {
namespace {

constexpr Rgb kRed{255, 0, 0};

// A track of `n` points at one place and one altitude: both halves have no extent.
TEST(TrackThumbnailTest, TrackStandingStillIsDrawnAtOnePlace) {
  CTrack track{AnalysisSettings{}};
  track.BeginLoad("still.gpx", 0);
  for (int i = 0; i < 3; ++i) track.AddPoint(41.4, 2.1, 100, 0, 0, 0, 0);
  ASSERT_TRUE(track.FinishLoad());
  ASSERT_TRUE(track.Prepare());
  // All distances are 0, the box has zero width and height, and the two altitudes are equal, so
  // neither half has any extent to scale.
  track.points.distance.assign(3, 0.0);
  track.utmBox = {400000, 4580000, 400000, 4580000};
  track.stats.maxAlt = track.stats.minAlt = 100;
  RasterCanvas canvas(kThumbnailWidth, kThumbnailHeight);
  DrawTrackThumbnail(track, canvas);
  EXPECT_EQ(canvas.Image().PixelAt(50, 20), (Rgb{0, 0, 0}));
  EXPECT_EQ(canvas.Image().PixelAt(10, 10), (Rgb{255, 255, 255}));
  // The encoded thumbnail, once decoded, must hold exactly the pixels of the direct drawing.
  const RgbImage decoded = DecodeThumbnail(MakeTrackThumbnail(track));
  ASSERT_TRUE(decoded.IsValid());
  EXPECT_EQ(decoded.rgb, canvas.Image().rgb);
}

TEST(TrackThumbnailTest, PlanAndProfileAreDrawnInRed) {
  CTrack track{AnalysisSettings{}};
  track.BeginLoad("ride.gpx", 0);
  for (int i = 0; i < 5; ++i) track.AddPoint(41.4 + i * 0.001, 2.1, 100 + 50 * i, 0, 0, 0, 0);
  ASSERT_TRUE(track.FinishLoad());
  ASSERT_TRUE(track.Prepare());
  track.points.distance = {0, 110, 220, 330, 440};
  track.stats.maxAlt = 300;
  track.stats.minAlt = 100;
  RasterCanvas canvas(kThumbnailWidth, kThumbnailHeight);
  DrawTrackThumbnail(track, canvas);
  EXPECT_EQ(canvas.Image().PixelAt(0, 1), kRed);    // the plan's north end, up
  EXPECT_EQ(canvas.Image().PixelAt(87, 48), kRed);  // the profile at its fourth point
  EXPECT_EQ(canvas.Image().PixelAt(87, 47), (Rgb{255, 255, 255}));
}

}  // namespace
}  // namespace tessaro
