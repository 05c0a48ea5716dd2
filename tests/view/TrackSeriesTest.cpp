#include <gtest/gtest.h>

#include <vector>

#include "ProfileTestSupport.h"
#include "view/TrackSeries.h"

namespace tessaro {
namespace {

using testing::MakeProfileTrack;

TEST(TrackSeriesTest, Speed) {
  // Steps of 10 s, one of 3 s (under the 6 s span: the previous speed repeats) and a last
  // point that keeps 0.
  auto track =
      MakeProfileTrack({0, 100, 150, 150, 160, 400}, {0, 0, 0, 0, 0, 0}, {0, 10, 20, 30, 33, 43});
  track->stats.maxSpeed = 86.4;
  const TrackSeries speed = SpeedSeries(*track);
  ASSERT_EQ(speed.values.size(), 6u);
  const std::vector<double> expected = {36, 18, 0, 0, 86.4, 0};
  // Day numbers hold the times to about a microsecond.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(speed.values[i], expected[i], 1e-4) << i;
  EXPECT_EQ(speed.maximum, 86.4);
  EXPECT_EQ(speed.minimum, 0);
}

TEST(TrackSeriesTest, SpeedNeedsTimes) {
  auto track = MakeProfileTrack({0, 100}, {0, 0});
  EXPECT_TRUE(SpeedSeries(*track).values.empty());
}

TEST(TrackSeriesTest, Slope) {
  // Windows of at least 150 m: points 0-2, 2-4, then the last window 4-5 covers the end.
  auto track = MakeProfileTrack({0, 100, 200, 300, 400, 500}, {0, 10, 20, 20, 10, 0});
  track->settings.gradientMinSpan = 150;
  track->stats.maxPosGrad = 12.5;
  track->stats.maxNegGrad = 9;
  const TrackSeries slope = SlopeSeries(*track);
  EXPECT_EQ(slope.values, (std::vector<double>{10, 10, -5, -5, -10, -10}));
  EXPECT_EQ(slope.maximum, 12.5);
  EXPECT_EQ(slope.minimum, -9);
}

TEST(TrackSeriesTest, SlopeOverNoDistanceIsZero) {
  auto track = MakeProfileTrack({0, 0, 0}, {0, 10, 20});
  EXPECT_EQ(SlopeSeries(*track).values, (std::vector<double>{0, 0, 0}));
  track->noAltitude = true;
  EXPECT_TRUE(SlopeSeries(*track).values.empty());
}

}  // namespace
}  // namespace tessaro
