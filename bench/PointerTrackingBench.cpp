// What one mouse move over the profile of a million-point track costs at 1200 x 600: the
// track point under the pointer (insertion mode, a binary search on pixel columns) and the
// markers under the mouse among a thousand (the hover path). Each must stay far below the
// 2 ms a smooth pointer allows; neither may allocate once warmed up.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "model/CTrack.h"
#include "view/InsertionPointer.h"
#include "view/MarkersUnderPointer.h"
#include "view/ProfileLayout.h"

namespace tessaro {
namespace {

constexpr size_t kPoints = 1'000'000;
constexpr size_t kMarkers = 1'000;
constexpr CanvasSize kSize{1200, 600};
// Marker symbols are 9 pixels across.
constexpr int kHitReach = 4;

// 5 m steps over rolling hills, with markers spread along it.
std::unique_ptr<CTrack> MakeRide() {
  auto track = std::make_unique<CTrack>(AnalysisSettings{});
  TrackPoints& p = track->points;
  p.distance.resize(kPoints);
  p.altitude.resize(kPoints);
  for (size_t i = 0; i < kPoints; ++i) {
    const double x = static_cast<double>(i);
    p.distance[i] = 5 * x;
    p.altitude[i] = 800 + 300 * std::sin(x / 20000) + 40 * std::sin(x / 700);
  }
  track->stats.dist3d = track->stats.dist2d = p.distance.back();
  for (size_t k = 0; k < kMarkers; ++k) {
    auto marker = std::make_unique<CFotos>();
    marker->comment = "Wpt " + std::to_string(k);
    const int x = 60 + static_cast<int>(k % 1080);
    const int y = 100 + static_cast<int>(k % 7) * 50;
    marker->labelBox = {x - kHitReach, y - kHitReach, x + kHitReach + 1, y + kHitReach + 1};
    track->markers.push_back(std::move(marker));
  }
  return track;
}

const CTrack& Ride() {
  static const std::unique_ptr<CTrack> track = MakeRide();
  return *track;
}

ProfileLayout RideLayout() {
  ProfileSettings settings;
  settings.altitudeRange = {1200, 400, 100};
  ProfileLayout layout = ProfileLayout::ForSize(kSize, false);
  layout.FitTrack(Ride(), settings);
  return layout;
}

// The pointer sweeps the plot column by column, as a mouse dragged across it.
void PointerIndex(benchmark::State& state) {
  const ProfileLayout layout = RideLayout();
  int x = layout.left;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindPointerIndex(layout, Ride().points.distance, x));
    x = x < layout.right ? x + 1 : layout.left;
  }
}
BENCHMARK(PointerIndex);

void MarkerHover(benchmark::State& state) {
  MarkersUnderPointer under;
  int x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(under.Update(Ride(), x, 150));
    x = x < kSize.cx ? x + 1 : 0;
  }
}
BENCHMARK(MarkerHover);

}  // namespace
}  // namespace tessaro

BENCHMARK_MAIN();
