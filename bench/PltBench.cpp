// Reading and preparing a large PLT track, and writing it back.
// Input: $TESSARO_BENCH_PLT, default /tmp/bench-data/t1m.plt, made with
//   python3 ../shared/bench/make_track.py 1000000 -o /tmp/bench-data/t1m.plt

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "formats/PltFile.h"
#include "model/CTrack.h"

namespace {

// TESSARO_BENCH_PLT overrides the default path whenever it is set.
std::filesystem::path Input() {
  const char* env = std::getenv("TESSARO_BENCH_PLT");
  return env != nullptr ? env : "/tmp/bench-data/t1m.plt";
}

// A fresh track is made for every iteration, so each read starts empty and includes its
// preparation. Both counters are rewritten on every iteration, and the last values stand.
void BM_ReadPlt(benchmark::State& state) {
  const auto path = Input();
  if (!std::filesystem::exists(path)) {
    state.SkipWithError("input track missing; see the header of this file");
    return;
  }
  for (auto _ : state) {
    tessaro::CTrack track{tessaro::AnalysisSettings{}};
    if (!tessaro::ReadPltFile(track, path)) state.SkipWithError("read failed");
    state.counters["points"] = track.Count();
    // With an iteration-invariant rate, the value is multiplied by the iterations and divided by
    // the time. For example, 1,000,000 points read once in 0.5 s give 2,000,000 per second.
    state.counters["points_per_s"] =
        benchmark::Counter(track.Count(), benchmark::Counter::kIsIterationInvariantRate);
  }
}
BENCHMARK(BM_ReadPlt)->Unit(benchmark::kMillisecond)->UseRealTime();

// A failed read also covers a missing file. The track is read once before the loop, so only
// WritePltFile is timed, and each pass overwrites the same temporary file.
void BM_WritePlt(benchmark::State& state) {
  const auto path = Input();
  tessaro::CTrack track{tessaro::AnalysisSettings{}};
  if (!tessaro::ReadPltFile(track, path)) {
    state.SkipWithError("input track missing or unreadable; see the header of this file");
    return;
  }
  const auto out = std::filesystem::temp_directory_path() / "tessaro-bench-out.plt";
  for (auto _ : state) {
    if (!tessaro::WritePltFile(track, out, -1)) state.SkipWithError("write failed");
  }
  std::filesystem::remove(out);
}
BENCHMARK(BM_WritePlt)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
