// Loading a 1,000,000-record FIT activity against the same track written as PLT: a watch's
// file must open at least as fast as the text formats. Both files are made here, in the
// temporary folder, so the benchmark needs no input.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "formats/FitBuilder.h"
#include "formats/PltFile.h"
#include "formats/TrackLoader.h"
#include "model/CTrack.h"

namespace {

namespace fs = std::filesystem;
using tessaro::testing::FitBuilder;
using tessaro::testing::FitPoint;

constexpr int kRecords = 1000000;
constexpr int kSecondsPerRecord = 1;

// A ride in a straight line north-east at about 5 m/s, every 16th record with its own time.
struct Inputs {
  fs::path fit = fs::temp_directory_path() / "tessaro-bench-1m.fit";
  fs::path plt = fs::temp_directory_path() / "tessaro-bench-1m.plt";

  Inputs() {
    FitBuilder builder(false, false);
    for (int i = 0; i < kRecords; ++i) {
      const FitPoint point{41.0 + i * 3e-5, 2.0 + i * 4e-5, 100.0 + (i % 500) * 0.2,
                           static_cast<uint32_t>(1000000000 + i * kSecondsPerRecord), 120};
      if (i % 16 == 0) {
        builder.Timed(point);
      } else {
        builder.Compressed(point);
      }
    }
    std::ofstream(fit, std::ios::binary) << builder.Bytes();
    tessaro::CTrack track{tessaro::AnalysisSettings{}};
    if (tessaro::LoadTrack(track, fit)) tessaro::WritePltFile(track, plt, -1);
  }
  ~Inputs() {
    fs::remove(fit);
    fs::remove(plt);
  }
};

const Inputs& TheInputs() {
  static const Inputs inputs;
  return inputs;
}

void Load(benchmark::State& state, const fs::path& path) {
  for (auto _ : state) {
    tessaro::CTrack track{tessaro::AnalysisSettings{}};
    if (!tessaro::LoadTrack(track, path)) state.SkipWithError("load failed");
    state.counters["points"] = static_cast<double>(track.Count());
  }
}

void BM_LoadFit(benchmark::State& state) { Load(state, TheInputs().fit); }
void BM_LoadSamePlt(benchmark::State& state) { Load(state, TheInputs().plt); }
BENCHMARK(BM_LoadFit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadSamePlt)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
