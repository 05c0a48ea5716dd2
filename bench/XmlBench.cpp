// Parsing a large generated GPX track with CXXMLFile: the parse alone, and the parse plus the
// walk a GPX reader makes (every trkpt's lat, lon, ele and Garmin hr); and the streamed parse
// that the track readers use, each trkpt claimed and dropped.
//
// Input: $TESSARO_BENCH_GPX, else /tmp/bench-data/t1m.gpx, made by
//   python3 /work/shared/bench/make_track.py 1000000 -o /tmp/bench-data/t1m.gpx
// Peak memory: /usr/bin/time -v build/bench/XmlBench --benchmark_filter=BM_ParseGpx$
// (or BM_StreamGpx)

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "formats/xml/CXXMLFile.h"
#include "formats/xml/XmlStream.h"

namespace {

std::filesystem::path BenchTrack() {
  const char* path = std::getenv("TESSARO_BENCH_GPX");
  return path != nullptr ? path : "/tmp/bench-data/t1m.gpx";
}

// The input's size in bytes; nothing, with the benchmark skipped, when it is missing.
std::optional<std::uintmax_t> InputSize(benchmark::State& state, const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (!error) return size;
  state.SkipWithError(("no input " + path.string() + ": generate it with make_track.py").c_str());
  return std::nullopt;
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
  const std::optional<std::uintmax_t> size = InputSize(state, path);
  if (!size) return;
  for (auto _ : state) {
    tessaro::CXXMLFile file(path);
    const tessaro::XmlParseResult result = file.Parse();
    if (!result) {
      state.SkipWithError(result.message.c_str());
      return;
    }
    body(state, file);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * *size));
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

// Claims every trkpt and reads nothing of it.
class PointCounter final : public tessaro::XmlStreamHandler {
 public:
  bool Claims(std::span<const std::string_view>, tessaro::XmlPathNote, std::string_view name) const override {
    return name == "trkpt";
  }
  void Begin() override { points = 0; }
  void StartElement(std::string_view, size_t) override {}
  void EndElement(size_t) override {}
  void TakeElement(const tessaro::CElement&) override { ++points; }
  size_t points = 0;
};

void BM_StreamGpx(benchmark::State& state) {
  const std::filesystem::path path = BenchTrack();
  const std::optional<std::uintmax_t> size = InputSize(state, path);
  if (!size) return;
  for (auto _ : state) {
    PointCounter counter;
    std::vector<std::string> messages;
    if (!tessaro::StreamXmlFile(path, counter, messages)) {
      state.SkipWithError("parse failed");
      return;
    }
    state.counters["points"] = static_cast<double>(counter.points);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * *size));
}

BENCHMARK(BM_ParseGpx)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ParseGpxAndReadPoints)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_StreamGpx)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
