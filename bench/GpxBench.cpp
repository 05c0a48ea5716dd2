// A large generated GPX track through the GPX reader and writer: the whole load the command
// line makes (type check, parse, points, preparation, statistics), and the writing of the
// loaded track back as GPX.
//
// Input: $TESSARO_BENCH_GPX, else /tmp/bench-data/t1m.gpx, made by
//   python3 /work/shared/bench/make_track.py 1000000 -o /tmp/bench-data/t1m.gpx
// Whole conversions with their peak memory:
//   /usr/bin/time -v build/tessaro -C /tmp/bench-data/t1m.gpx /tmp/out.plt   (or /tmp/out.gpx)

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "formats/GpxFile.h"
#include "formats/TrackLoader.h"
#include "model/CTrack.h"

namespace {

std::filesystem::path BenchTrack() {
  const char* path = std::getenv("TESSARO_BENCH_GPX");
  return path != nullptr ? path : "/tmp/bench-data/t1m.gpx";
}

// Loads the bench track into `track`; false (the benchmark skipped) when it is missing.
bool LoadBenchTrack(benchmark::State& state, tessaro::CTrack& track) {
  const std::filesystem::path path = BenchTrack();
  if (LoadTrack(track, path)) return true;
  state.SkipWithError(
      ("cannot load " + path.string() + ": generate it with make_track.py").c_str());
  return false;
}

void BM_LoadGpx(benchmark::State& state) {
  const std::filesystem::path path = BenchTrack();
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  int points = 0;
  for (auto _ : state) {
    tessaro::CTrack track{tessaro::AnalysisSettings{}};
    if (!LoadBenchTrack(state, track)) return;
    points = track.Count();
  }
  state.counters["points"] = points;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void BM_WriteGpx(benchmark::State& state) {
  tessaro::CTrack track{tessaro::AnalysisSettings{}};
  if (!LoadBenchTrack(state, track)) return;
  const std::filesystem::path output = std::filesystem::temp_directory_path() / "GpxBench-out.gpx";
  for (auto _ : state) {
    if (!tessaro::WriteGpxFile(track, output, -1, {})) {
      state.SkipWithError(("cannot write " + output.string()).c_str());
      break;
    }
  }
  std::error_code error;
  const auto size = std::filesystem::file_size(output, error);
  if (!error) state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
  state.counters["points"] = track.Count();
  std::filesystem::remove(output, error);
}

BENCHMARK(BM_LoadGpx)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WriteGpx)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
