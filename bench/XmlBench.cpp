// Parsing a large generated GPX track with CXXMLFile: the parse alone, and the parse plus the
// walk a GPX reader makes (every trkpt's lat, lon, ele and Garmin hr).
//
// Input: $TESSARO_BENCH_GPX, else /tmp/bench-data/t1m.gpx, made by
//   python3 /work/shared/bench/make_track.py 1000000 -o /tmp/bench-data/t1m.gpx
// Peak memory: /usr/bin/time -v build/bench/XmlBench --benchmark_filter=BM_ParseGpx$

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "formats/CXXMLFile.h"

namespace {

std::filesystem::path BenchTrack() {
  const char* path = std::getenv("TESSARO_BENCH_GPX");
  return path != nullptr ? path : "/tmp/bench-data/t1m.gpx";
}

double Number(std::string_view text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Runs `body` once per iteration on a parsed file; reports bytes per second.
template <typename Body>
void OnParsedTrack(benchmark::State& state, Body body) {
  const std::filesystem::path path = BenchTrack();
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    state.SkipWithError(("no input " + path.string() + ": generate it with make_track.py").c_str());
    return;
  }
  for (auto _ : state) {
    tessaro::CXXMLFile file(path);
    const tessaro::XmlParseResult result = file.Parse();
    if (!result) {
      state.SkipWithError(result.message.c_str());
      return;
    }
    body(state, file);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void BM_ParseGpx(benchmark::State& state) {
  OnParsedTrack(state, [](benchmark::State&, const tessaro::CXXMLFile& file) {
    benchmark::DoNotOptimize(file.Root());
  });
}

void BM_ParseGpxAndReadPoints(benchmark::State& state) {
  OnParsedTrack(state, [](benchmark::State& s, const tessaro::CXXMLFile& file) {
    double sum = 0;
    size_t points = 0;
    file.Root().VisitDescendants([&](const tessaro::CElement& element) {
      if (element.Name() != "trkpt") return true;
      sum += Number(element.Attribute("lat").value_or("")) + Number(element.Attribute("lon").value_or(""));
      if (auto ele = element.FirstChildElement("ele")) sum += Number(tessaro::CXXMLFile::GetElementText(*ele));
      if (auto hr = element.FindDescendantByLocalName("hr")) sum += Number(tessaro::CXXMLFile::GetElementText(*hr));
      ++points;
      return false;
    });
    benchmark::DoNotOptimize(sum);
    s.counters["points"] = static_cast<double>(points);
  });
}

BENCHMARK(BM_ParseGpx)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ParseGpxAndReadPoints)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
