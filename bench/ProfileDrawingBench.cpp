// Drawing the profile of a million-point track at 1200 x 600 on the recording canvas: the
// three curve styles, and the line with a heart-rate overlay.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "model/CTrack.h"
#include "settings/SettingKeys.h"
#include "view/ProfileDrawing.h"
#include "view/RecordingCanvas.h"

namespace tessaro {
namespace {

constexpr size_t kPoints = 1'000'000;
constexpr CanvasSize kSize{1200, 600};

// A 1 Hz ride of 5 m steps over rolling hills, with a heart rate.
std::unique_ptr<CTrack> MakeRide() {
  auto track = std::make_unique<CTrack>(AnalysisSettings{});
  TrackPoints& p = track->points;
  p.distance.resize(kPoints);
  p.altitude.resize(kPoints);
  p.time.resize(kPoints);
  p.heartRate.resize(kPoints);
  for (size_t i = 0; i < kPoints; ++i) {
    const double x = static_cast<double>(i);
    p.distance[i] = 5 * x;
    // The slow, medium and per-point waves keep the altitude between 457 and 1143 m, starting at
    // 800 m. The 3 m wobble changes from each point to the next.
    p.altitude[i] = 800 + 300 * std::sin(x / 20000) + 40 * std::sin(x / 700) + 3 * std::sin(x);
    // The points are one second apart, starting at Unix time 1.6e9, converted by DayFromUnix.
    p.time[i] = DayFromUnix(1.6e9 + x);
    // The heart rate swings between 100 and 160 around 130.
    p.heartRate[i] = 130 + 30 * std::sin(x / 3000);
  }
  // The first three values equal the highest, lowest and centre of the generated heart-rate curve.
  track->heartRate = {160, 100, 130, static_cast<int>(kPoints)};
  // Both distances equal the last point's distance: 5 × 999,999 = 4,999,995 m.
  track->stats.dist3d = track->stats.dist2d = p.distance.back();
  return track;
}

// Colours, fonts and axis flags come from the settings keys' default values. Only the curve style
// and the overlay differ between the four benchmarks.
ProfileSettings BenchSettings(CurveStyle style, int overlay) {
  ProfileSettings s;
  s.background = Rgb::FromColorRef(keys::Fons.defaultValue);
  s.curve = Rgb::FromColorRef(keys::Grafic.defaultValue);
  s.axes = Rgb::FromColorRef(keys::Eixos.defaultValue);
  s.textFont = keys::FontTexte.defaultFont;
  s.scaleFont = keys::FontEscala.defaultFont;
  s.waypointFont = keys::FontWaypoints.defaultFont;
  s.axisFlags = AxisFlags::FromBits(keys::ParamEixos.defaultValue);
  s.altitudeRange = {1200, 400, 100};
  s.curveStyle = style;
  s.overlayMode = overlay;
  s.textMode = TextMode::kHidden;
  return s;
}

void Run(benchmark::State& state, CurveStyle style, int overlay) {
  // The static track is built on the first call, before the timed loop, and is shared by all four
  // benchmarks, so later runs reuse it.
  static const std::unique_ptr<CTrack> track = MakeRide();
  const ProfileSettings settings = BenchSettings(style, overlay);
  RecordingCanvas canvas(kSize);
  for (auto _ : state) {
    // Clearing the canvas keeps primitives from piling up across iterations. The primitives
    // counter therefore reports the last frame alone.
    canvas.Clear();
    benchmark::DoNotOptimize(DrawProfile(canvas, {*track, settings}));
  }
  // Items processed are the iteration count times the 1,000,000 points drawn per frame.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kPoints));
  state.counters["primitives"] = static_cast<double>(canvas.Primitives().size());
}

void BM_Line(benchmark::State& state) { Run(state, CurveStyle::kLine, kOverlayNone); }
void BM_Filled(benchmark::State& state) { Run(state, CurveStyle::kFilled, kOverlayNone); }
void BM_LineAndPoints(benchmark::State& state) {
  Run(state, CurveStyle::kLineAndPoints, kOverlayNone);
}
void BM_LineWithHeartRate(benchmark::State& state) {
  Run(state, CurveStyle::kLine, kOverlayHeartRate);
}

BENCHMARK(BM_Line)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineAndPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineWithHeartRate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaro

BENCHMARK_MAIN();
