// Reading (with the preparation and statistics every load runs) and writing large KML and
// TCX tracks. Inputs: $TESSARO_BENCH_KML and $TESSARO_BENCH_TCX, by default
// /tmp/bench-data/t1m.kml and /tmp/bench-data/t1m.tcx, made with
//   python3 /work/shared/bench/make_track.py 1000000
//       -o /tmp/bench-data/t1m.kml -o /tmp/bench-data/t1m.tcx
// Peak memory: /usr/bin/time -v build/bench/KmlTcxBench --benchmark_filter=BM_ReadTcx

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "formats/KmlFile.h"
#include "formats/TcxFile.h"
#include "model/CTrack.h"

namespace {

using Reader = std::optional<tessaro::TrackList> (*)(tessaro::CTrack&,
                                                     const std::filesystem::path&,
                                                     const tessaro::CancelToken*);
using Writer = bool (*)(const tessaro::CTrack&, const std::filesystem::path&, int,
                        std::span<const tessaro::CTrack* const>);

// The environment variable wins whenever it is set; otherwise the fixed path under /tmp/bench-data
// is used, so KML and TCX inputs can be moved separately.
std::filesystem::path Input(const char* variable, const char* fallback) {
  const char* path = std::getenv(variable);
  return path != nullptr ? path : fallback;
}

std::filesystem::path KmlInput() { return Input("TESSARO_BENCH_KML", "/tmp/bench-data/t1m.kml"); }
std::filesystem::path TcxInput() { return Input("TESSARO_BENCH_TCX", "/tmp/bench-data/t1m.tcx"); }

// The error_code overload of file_size does not throw, so a missing input skips the benchmark
// before any timed iteration runs. Each iteration builds a fresh track, so every read starts from
// an empty one. The reported point count is the one from the last iteration.
void Read(benchmark::State& state, const std::filesystem::path& path, Reader read) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    state.SkipWithError(("no input " + path.string() + "; see the top of this file").c_str());
    return;
  }
  int points = 0;
  for (auto _ : state) {
    tessaro::CTrack track{tessaro::AnalysisSettings{}};
    // The reader returns an optional track list; an empty optional counts as a failed read.
    if (!read(track, path, nullptr)) state.SkipWithError("read failed");
    points = track.Count();
  }
  state.counters["points"] = points;
  // kIsIterationInvariantRate multiplies the value by the iteration count and divides by the
  // elapsed time. For example, 3 TCX reads of 1,000,000 points in 1.5 s report 2,000,000 points
  // per second.
  state.counters["points_per_s"] =
      benchmark::Counter(points, benchmark::Counter::kIsIterationInvariantRate);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

// The input is read once, outside the timed loop, so only the writer is measured. The exists check
// lets a missing file skip the benchmark before the reader is called.
void Write(benchmark::State& state, const std::filesystem::path& path, Reader read, Writer write,
           const char* extension) {
  tessaro::CTrack track{tessaro::AnalysisSettings{}};
  if (!std::filesystem::exists(path) || !read(track, path, nullptr)) {
    state.SkipWithError(("no input " + path.string() + "; see the top of this file").c_str());
    return;
  }
  const auto out =
      std::filesystem::temp_directory_path() / (std::string("tessaro-bench-out.") + extension);
  for (auto _ : state) {
    // Every iteration writes to the same temporary path and overwrites the previous output.
    if (!write(track, out, -1, {})) state.SkipWithError("write failed");
  }
  state.counters["points_per_s"] =
      benchmark::Counter(track.Count(), benchmark::Counter::kIsIterationInvariantRate);
  // Bytes processed are the iteration count times the size of the last file written.
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations() * std::filesystem::file_size(out)));
  std::filesystem::remove(out);
}

void BM_ReadKml(benchmark::State& state) { Read(state, KmlInput(), tessaro::ReadKmlTracks); }
void BM_ReadTcx(benchmark::State& state) { Read(state, TcxInput(), tessaro::ReadTcxTracks); }
void BM_WriteKml(benchmark::State& state) {
  Write(state, KmlInput(), tessaro::ReadKmlTracks, tessaro::WriteKmlFile, "kml");
}
void BM_WriteTcx(benchmark::State& state) {
  Write(state, TcxInput(), tessaro::ReadTcxTracks, tessaro::WriteTcxFile, "tcx");
}

// The iteration counts are fixed at 5 for KML and 3 for TCX, and all four benchmarks report
// wall-clock time.
BENCHMARK(BM_ReadKml)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ReadTcx)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WriteKml)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_WriteTcx)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
