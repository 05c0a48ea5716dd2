// How long a load of a large track takes to stop once cancelled from another thread: the
// time from CancelToken::Cancel to LoadTrack's return, for a cancel that comes the given
// number of milliseconds into the load (reading, or preparing and measuring the points).
// A load that ends before its cancel counts in "finished_first" and not in the times.
//
// Inputs: /tmp/bench-data/t1m.{plt,gpx,kml,tcx}, made by
//   python3 /work/shared/bench/make_track.py 1000000 -f FORMAT -o /tmp/bench-data/t1m.FORMAT
// and /tmp/bench-data/t1m.trk, which this benchmark writes from the PLT when it is missing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "base/CancelToken.h"
#include "formats/TrackLoader.h"
#include "formats/TrkFile.h"
#include "model/CTrack.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::filesystem::path kFolder = "/tmp/bench-data";
const char* const kFormats[] = {"plt", "gpx", "kml", "tcx", "trk"};

std::filesystem::path Input(const std::string& format) { return kFolder / ("t1m." + format); }

bool MakeTrkFromPlt() {
  if (std::filesystem::exists(Input("trk"))) return true;
  tessaro::CTrack track{tessaro::AnalysisSettings{}};
  return tessaro::LoadTrack(track, Input("plt")) && tessaro::WriteTrkFile(track, Input("trk"), 0);
}

void BM_CancelLoad(benchmark::State& state) {
  const std::string format = kFormats[state.range(0)];
  const auto delay = std::chrono::milliseconds(state.range(1));
  const auto path = Input(format);
  if ((format == "trk" && !MakeTrkFromPlt()) || !std::filesystem::exists(path)) {
    state.SkipWithError("input track missing; see the header of this file");
    return;
  }
  state.SetLabel(format);
  double worstMs = 0;
  int finishedFirst = 0;
  for (auto _ : state) {
    tessaro::CTrack track{tessaro::AnalysisSettings{}};
    tessaro::CancelToken cancel;
    auto load = std::async(std::launch::async, [&] {
      return tessaro::LoadTrack(track, path, nullptr, {.cancel = &cancel});
    });
    if (load.wait_for(delay) == std::future_status::ready) {
      ++finishedFirst;
      state.SetIterationTime(0);
      continue;
    }
    const Clock::time_point cancelled = Clock::now();
    cancel.Cancel();
    const bool loaded = load.get();
    const double seconds = std::chrono::duration<double>(Clock::now() - cancelled).count();
    state.SetIterationTime(seconds);
    worstMs = std::max(worstMs, seconds * 1000);
    if (loaded || track.Count() != 0) state.SkipWithError("a cancelled load left a track");
  }
  state.counters["worst_ms"] = worstMs;
  state.counters["finished_first"] = finishedFirst;
}
BENCHMARK(BM_CancelLoad)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {20, 75, 150, 300, 600}})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
