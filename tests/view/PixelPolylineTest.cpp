/*
 * Tests PixelPolyline, which thins points that share a column. A run of up to four points passes
 * through unchanged; a longer run keeps its first point, its highest and lowest points and its
 * last point. The randomised test checks that the thinned line paints the same crossings and
 * column spans as the full input.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>
#include <vector>

#include "view/PixelPolyline.h"

namespace tessaro {
namespace {

std::vector<CanvasPoint> Thinned(const std::vector<CanvasPoint>& points) {
  PixelPolyline polyline;
  for (const CanvasPoint& p : points) polyline.Add(p);
  return polyline.Points();
}

TEST(PixelPolylineTest, ShortRunsAreKept) {
  // The four-point run in column 1 is kept whole, duplicate point included.
  const std::vector<CanvasPoint> points = {{0, 5}, {1, 9}, {1, 3}, {1, 7}, {1, 7}, {2, 0}};
  EXPECT_EQ(Thinned(points), points);
}

TEST(PixelPolylineTest, LongRunsKeepFirstExtremesAndLast) {
  EXPECT_EQ(Thinned({{0, 5}, {1, 4}, {1, 9}, {1, 6}, {1, 1}, {1, 5}, {2, 0}}),
            (std::vector<CanvasPoint>{{0, 5}, {1, 4}, {1, 9}, {1, 1}, {1, 5}, {2, 0}}));
  // Extremes at the ends of the run are not repeated.
  EXPECT_EQ(Thinned({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}),
            (std::vector<CanvasPoint>{{1, 1}, {1, 5}}));
}

// What a polyline paints: the segments between columns, and per column the span its
// vertical segments cover.
struct Painted {
  std::vector<std::pair<CanvasPoint, CanvasPoint>> crossings;
  std::map<int, std::pair<int, int>> columns;
  CanvasPoint first, last;
  friend bool operator==(const Painted&, const Painted&) = default;
};

// Consecutive points in different columns are recorded in order as crossings; a pair in the same
// column widens that column's minimum-to-maximum span, so the order within a column does not
// matter.
Painted Paint(const std::vector<CanvasPoint>& points) {
  Painted painted{{}, {}, points.front(), points.back()};
  for (size_t i = 1; i < points.size(); ++i) {
    const CanvasPoint a = points[i - 1], b = points[i];
    if (a.x != b.x) {
      painted.crossings.emplace_back(a, b);
      continue;
    }
    auto [it, fresh] = painted.columns.try_emplace(a.x, std::min(a.y, b.y), std::max(a.y, b.y));
    // try_emplace inserts only for a new column; this line then merges, so an existing span
    // becomes the union with the new pair.
    it->second = {std::min({it->second.first, a.y, b.y}), std::max({it->second.second, a.y, b.y})};
  }
  return painted;
}

// The fixed seed makes each round reproducible. About one point in ten advances the column, so
// runs average ten points, and thinning must at least halve the count.
TEST(PixelPolylineTest, ThinningPaintsTheSame) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> y(0, 50);
  std::uniform_int_distribution<int> advance(0, 9);
  for (int round = 0; round < 20; ++round) {
    std::vector<CanvasPoint> points;
    int x = 0;
    for (int i = 0; i < 2000; ++i) {
      if (advance(rng) == 0) ++x;
      points.push_back({x, y(rng)});
    }
    const std::vector<CanvasPoint> thinned = Thinned(points);
    EXPECT_LT(thinned.size(), points.size() / 2);
    EXPECT_EQ(Paint(thinned), Paint(points));
  }
}

}  // namespace
}  // namespace tessaro
