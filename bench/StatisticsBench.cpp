// ComputeStatistics on million-point tracks: an ordinary 1 Hz ride, one whose points all
// lie within the gradient span (no gradient window ever closes), and one whose clock never
// reaches the maximum-speed span (no speed window ever closes).

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

#include "model/CTrack.h"
#include "model/Statistics.h"

namespace tessaro {
namespace {

constexpr size_t kPoints = 1'000'000;
constexpr double kStartUnixSeconds = 1.6e9;

struct RideShape {
  double stepMetres;
  double secondsPerPoint;
  double reliefScale;  // 1: rolling hills of a few hundred metres; 0: flat
};

// A wandering ride in one zone; its steps, clock and hills follow `shape`.
std::unique_ptr<CTrack> MakeRide(const RideShape& shape) {
  auto track = std::make_unique<CTrack>(AnalysisSettings{});
  TrackPoints& p = track->points;
  p.latitude.assign(kPoints, 40.0);
  p.longitude.assign(kPoints, 3.0);
  p.zone.assign(kPoints, UtmZone::FromText("31T"));
  p.easting.resize(kPoints);
  p.northing.resize(kPoints);
  p.altitude.resize(kPoints);
  p.time.resize(kPoints);
  std::mt19937 rng(42);
  std::normal_distribution<double> turn(0.0, 0.05);
  std::normal_distribution<double> noise(0.0, 0.5);
  double heading = 0, east = 500000, north = 4400000;
  for (size_t i = 0; i < kPoints; ++i) {
    const double x = static_cast<double>(i);
    p.easting[i] = east;
    p.northing[i] = north;
    const double relief = 300 * std::sin(x / 20000) + 40 * std::sin(x / 700) + noise(rng);
    p.altitude[i] = 800 + shape.reliefScale * relief;
    p.time[i] = DayFromUnix(kStartUnixSeconds + x * shape.secondsPerPoint);
    heading += turn(rng);
    east += shape.stepMetres * std::cos(heading);
    north += shape.stepMetres * std::sin(heading);
  }
  return track;
}

void Run(benchmark::State& state, CTrack& track) {
  for (auto _ : state) {
    ComputeStatistics(track);
    benchmark::DoNotOptimize(track.stats);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kPoints));
  // Shows that the pathological shapes are what they claim.
  state.counters["metres"] = track.points.distance.back();
  state.counters["seconds"] = track.stats.totalTime;
}

void BM_OrdinaryRide(benchmark::State& state) {
  auto track = MakeRide({5.0, 1.0, 1.0});
  Run(state, *track);
}

// 1,000,000 flat steps of 0.2 mm: 200 m in all, below the 300 m gradient span.
void BM_PointsWithinGradientSpan(benchmark::State& state) {
  auto track = MakeRide({0.0002, 1.0, 0.0});
  Run(state, *track);
}

// Five seconds in all, below the 6 s maximum-speed span.
void BM_ClockWithinSpeedSpan(benchmark::State& state) {
  auto track = MakeRide({5.0, 5.0 / kPoints, 1.0});
  Run(state, *track);
}

BENCHMARK(BM_OrdinaryRide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointsWithinGradientSpan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClockWithinSpeedSpan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaro

BENCHMARK_MAIN();
