// Scanning a track library: every track loaded and summarised (on every core), and the same
// library again from its folders' caches. Compare one core with two by running under
// `taskset -c 0` and `taskset -c 0,1`.
// Input: $TESSARO_BENCH_LIBRARY, default /tmp/bench-data/library, made with
//   python3 ../shared/bench/make_library.py /tmp/bench-data/library
// The cached scan writes TrackExplorer.cache into each folder of the library first.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "explorer/LibraryScan.h"

namespace {

tessaro::LibraryScanOptions Options(bool useCache) {
  const char* env = std::getenv("TESSARO_BENCH_LIBRARY");
  tessaro::LibraryScanOptions options;
  options.library = env != nullptr ? env : "/tmp/bench-data/library";
  options.useCache = useCache;
  for (const tessaro::TrackFileType type : tessaro::kListingOrder) options.types.Set(type, true);
  return options;
}

void Scan(benchmark::State& state, bool useCache) {
  const tessaro::LibraryScanOptions options = Options(useCache);
  if (!std::filesystem::is_directory(options.library)) {
    state.SkipWithError("library missing; see the header of this file");
    return;
  }
  if (useCache) tessaro::ScanLibrary(options, tessaro::AnalysisSettings{});  // caches in place
  for (auto _ : state) {
    const auto entries = tessaro::ScanLibrary(options, tessaro::AnalysisSettings{});
    state.counters["tracks"] = static_cast<double>(entries.size());
  }
}

void BM_UncachedScan(benchmark::State& state) { Scan(state, false); }
void BM_CachedScan(benchmark::State& state) { Scan(state, true); }

}  // namespace

BENCHMARK(BM_UncachedScan)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_CachedScan)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

BENCHMARK_MAIN();
